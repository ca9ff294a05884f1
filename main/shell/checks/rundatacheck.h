// The input check of a joint, before every calculation and on the user's request.
#pragma once

#include "model/checkreport.h"

#include <string>

class TJointData;
class TProject;

/// Checks `joint` with the components' input checks and, for a moment joint, the
/// detailing rules (only the input sheet `filter` is written, "all" for every sheet;
/// every sheet is counted), writes the check report "chkdata.out" into the working
/// directory and shows it in the check window when `interactive` (the user asked for
/// the check) or when something was found. `inputs` are the joint record's corrosive
/// and forces flags (`CheckInputsFromRecord` of the joint table).
///
/// Returns 1 (nothing found, the window not shown), or the window's answer: 5 go on
/// despite the findings, 2 cancel, 3 stop. A report that cannot be written is a failed
/// check: a message names it and the result is 3. Callers go on only for 1 and 5.
/// The joint is left as it was.
int RunDataCheck(const TProject& project, TJointData& joint, const std::string& filter,
                 bool interactive, const TCheckInputs& inputs);
