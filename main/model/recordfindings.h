// What the moment library's reader refuses of the data file the form writes of a joint:
// each fault of the reader's rules (common/momentgeometry.h, the code ranges of
// common/momentfile.h), worded as the library words it, with the fields named as the
// form's pages label them. The interface code works them out from the file it writes
// (the model cannot write it) and hands them to the check, which says each as an
// error of the page its field stands on.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

class TCheckData;

struct TRecordFinding {
    std::string sheet;  //!< the input sheet the field stands on ("SheetEndPlate")
    std::string title;  //!< that sheet's heading in the report
    std::string text;   //!< the reason and the bounds that clear it, as the report shows it
    /// Each bound as it is said: the field's label and its value with unit ("Vertical
    /// e1", "72.31 mm"). A finding the report gives already with each of these (the
    /// form's own rule asking the same value of the same field) is not said again.
    std::vector<std::pair<std::string, std::string>> bounds;
    /// The form's own rules that find the same fault, by their keys of [CheckData] (the
    /// wrench's room beside a flange is more than the weld's): where one of them found
    /// something, this finding is not said again.
    std::vector<std::string> saidBy;
    /// A warning rather than an error: what the calculation alone can decide (a throat
    /// short of what the beam's own resistance needs, where the joint's may need less).
    bool warning = false;
};

/// A bound of a field as a finding says it: the field's label, "at least" or "at most",
/// the value in mm with the screen's decimal sign ("Horizontal e2 at least 26.4 mm").
/// The form's own rule that asks the same of the field says its bound so, and the
/// reader's finding of it is then not said again.
std::string FieldBoundText(const std::string& label, bool atLeast, double millimetres);
/// The value of such a bound alone ("26.4 mm").
std::string FieldBoundValue(double millimetres);

/// The report gives the finding already: one of the form's own rules that find the same
/// fault found something (`rules`, their keys), or a line of the report `text` names
/// each of its bounds' fields with that value.
bool RecordFindingSaid(const TRecordFinding& finding, const std::string& text, const std::set<std::string>& rules);

/// Each finding an error of its sheet (a sheet the filter leaves out takes none), after
/// the components' own checks, unless they or the detailing rules (their report
/// `detailing`) give it already: a sheet whose "... OK." they gave loses it. A sheet
/// whose data the components' checks find incomplete keeps that finding, and the findings
/// of rules that take none of the values missing (the interface code leaves those out)
/// are said beside it, on whichever sheet: the user sees every bound at once. Returns the
/// sheets given a finding.
std::set<std::string> AddRecordFindings(TCheckData& data, const std::vector<TRecordFinding>& findings,
                                        const std::string& detailing, const std::set<std::string>& rules);
