// The stiffener arrangements of a moment joint's column (codes 1 to 27, those of a joint
// with a haunch apart from the others): one table, read by the moment library's reader,
// the program's input form and checks, its data file writer and the joint drawing, so
// that no two of them can come to ask for or draw a stiffener differently.
#pragma once

namespace zub::stiffeners {

/// What a stiffener code puts into the column's web panel. The calculation takes the
/// first four: a stiffener in the compression zone (at the compressed beam flange), one
/// in the tension zone at the distance d_s above it, a web panel rigid in shear (a
/// diagonal), and the frame of the column flanges between the stiffeners counted in the
/// panel. The drawing places besides: a pair at the haunch's flange, the diagonal's
/// direction (rising to the beam's side +1, falling -1) and stiffeners that run their own
/// length l_s from the column flange at the beam instead of the column's clear depth.
struct Layout {
    bool compression = false;
    bool tension = false;
    bool rigidPanel = false;
    bool frame = false;
    bool haunch = false;
    int diagonal = 0;
    bool ownLength = false;
    /// The layout belongs to a joint with a haunch (its levels count from the haunch's
    /// flange, and its compression stiffener is no column flange's for the effective
    /// lengths); every other layout to a joint without one.
    bool withHaunch = false;

    /// The layout has a level at d_s above the compressed flange: its tension stiffener,
    /// or the upper end of its diagonal. The calculation places the tension stiffener
    /// there, and the negative moment's pass turns a diagonal layout into one with a
    /// tension stiffener at that distance; the drawing ends the diagonal there. Such a
    /// layout is no whole joint without d_s above 0.
    bool hasDistance() const { return tension || diagonal != 0; }
    /// The stiffeners have their own length l_s.
    bool hasLength() const { return ownLength; }
};

/// The layout of code `code` (1..27); nothing for 0 and any code out of range.
Layout layoutOf(int code);

/// The codes of the layouts of a joint without a haunch, or of one with a haunch: the
/// first and the last (each state's codes follow one another in the table).
struct Codes {
    int first = 0;
    int last = 0;
};
Codes codesOf(bool haunch);

/// The layout of `code` belongs to a joint of this haunch state (0, no layout, to none).
inline bool fitsHaunch(int code, bool haunch)
{
    const Codes c = codesOf(haunch);
    return code >= c.first && code <= c.last;
}

/// d_s is part of the layout of `code` (`Layout::hasDistance`).
inline bool distanceNeeded(int code) { return layoutOf(code).hasDistance(); }

}  // namespace zub::stiffeners
