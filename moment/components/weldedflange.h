// Column flange of a welded joint under the beam's tension flange (component 4): the
// rule of common/sectionrules.h with the pass's column and beam flange, which the
// component's resistance and the note's refusal both take.
#pragma once

#include "common/sectionrules.h"

namespace zub::moment {

/// The rule with the pass's values: the column's flange, web and root radius or weld leg
/// (colonne 3, 4, 9), its flange strength; the beam's second flange (or the plate in its
/// place), its thickness as the joint meets it.
sections::WeldedColumnFlange weldedColumnFlangeOfPass();

}  // namespace zub::moment
