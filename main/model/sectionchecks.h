// The form's check of a moment joint's sections by the rules the moment library
// computes them by (common/sectionrules.h) and of a column on its weak axis by the
// library's table of stiffness coefficients (common/weakaxistable.h): what the library
// would refuse after Calculate is found here, named by the field that holds it, with a
// value that clears it.
#pragma once

class TJointData;
class TCheckData;

/// Adds the findings of the sections' rules to the sheet open in `data` (the joint's):
/// each member's clear web depth, the column web's slenderness, the column flange of a
/// welded joint, a column web on its weak axis against the end plate.
void CheckMomentSections(const TJointData& joint, TCheckData& data);

/// A moment joint's column on its weak axis: the weak-axis table's line of the joint, in
/// the general data's sheet.
void CheckWeakAxisTable(const TJointData& joint, TCheckData& data);
