// The check report "chkdata.out": the components' input checks of a joint and, for a
// moment joint, its detailing rules, with the totals of both and the references, as
// report lines (an output level digit and a text) that the report converter turns
// into rich text. Writing it is the plain part of the input-check run; the check
// window shows it.
#pragma once

#include "project.h"
#include "recordfindings.h"

#include "common/callfiles.h"

#include <string>
#include <vector>

class TJointData;
class TTable;

/// The report's file name in the working directory, one of the names a calculation there
/// writes anew.
inline constexpr const char* CheckReportFileName = zub::kCheckReportName;

/// What the check needs of the joint's record beside the joint itself.
struct TCheckInputs {
    bool Corrosive = false;    //!< joint-table column corrosive (the input form's ChBoxCorr)
    bool ForcesGiven = false;  //!< joint-table column flag_force
    /// The project's design code is the program's default, taken for data that named
    /// none (TProject::DesignCodeAssumed): the check says so.
    bool DesignCodeAssumed = false;
    /// The project's partial safety factors that the calculation takes
    /// (`CalculationFactors`): one that no project has stops the calculation, named.
    std::vector<TProjectFactor> Factors{};
    /// What the start said of the data file that another program handed over with the
    /// joint, each finding in a line: the check says it again, as warnings, so that the
    /// start and the check say the same of the joint.
    std::vector<std::string> HandedOver{};
    /// What the moment library's reader refuses of the file the form writes of the joint
    /// (the interface code's `FormCheckInputs` works it out): each an error of its sheet.
    std::vector<TRecordFinding> RecordFindings{};
};

/// The two columns of the table's current record (false when the table lacks one).
TCheckInputs CheckInputsFromRecord(TTable& jointTable);

struct TCheckReport {
    int Errors = 0;    //!< of the components' checks and the detailing rules together
    int Warnings = 0;
    std::string Text;      //!< the report lines, each ended by a line break
    bool Written = false;  //!< the report file was written whole
    std::string Path;      //!< the report file
    std::string Failure;   //!< why it was not written, as every writer says it; "" when written
};

/// The check of `joint` with the sheet `filter` ("all" or one input sheet's name) for
/// the project's design code: the components' check lines, the detailing rules' lines,
/// the totals and the references. The joint is left as it was.
TCheckReport CheckJoint(TJointData& joint, int designCode, const std::string& filter,
                        const TCheckInputs& inputs);

/// `CheckJoint`, and the report written into `folder` (replacing any spelling of the
/// name). A report that cannot be written leaves no old report behind and gives
/// `Written` false.
TCheckReport WriteCheckReport(TJointData& joint, int designCode, const std::string& filter,
                              const TCheckInputs& inputs, const std::string& folder);
