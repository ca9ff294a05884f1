// Where a stiffener code puts its stiffeners in the column's web panel: one table, read
// by the joint drawing and by the pictures of the codes on the input form.
#pragma once

/// The stiffeners a stiffener code puts into the column's web panel, as the calculation
/// and the drawing of the joint place them: a pair at the compressed beam flange, a pair
/// d above it at the tensioned flange, a diagonal between those levels (rising to the
/// beam's side: +1, falling: -1), a pair at the haunch's flange. The horizontal ones
/// span the column's clear depth, or (own length) run the stiffeners' own length l_s
/// from the column flange at the beam.
struct TStiffenerLayout {
    bool compression = false, tension = false, haunch = false;
    int diagonal = 0;
    bool ownLength = false;
};

/// The layout of stiffener code `code` (1-27); nothing for any other code.
TStiffenerLayout StiffenerLayout(int code);
