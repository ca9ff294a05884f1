// Collector of input-check lines: every component's Check writes its errors, warnings
// and hints into it, sheet by sheet (one sheet per page of the input form), as report
// lines in the "&" dialect of the report markup. A report line is the output level
// digit followed by its text.
#pragma once

#include "common/jointbounds.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TJointData;

/// What the check says of a value of the form that the calculation libraries would
/// refuse (common/jointbounds.h): beyond the bound of its kind, or, for the size or
/// strength of a part that is given (`part`, greater than 0), below the least a real
/// joint has: "t = 1e+29 mm lies beyond 500 mm: no steel joint has such a value", named
/// by `field`. Empty when the value may be calculated; a part's 0 or less is left to the
/// completeness rules.
std::string BoundProblem(const std::string& field, zub::bounds::Quantity kind, double value, bool part = false);

class TCheckData {
public:
    /// Reads the texts of section [CheckData] and writes the title line.
    TCheckData(TJointData* joint, int designCode);

    std::vector<std::string> Lines;                      //!< all report lines, in order
    std::optional<std::vector<std::string>> SheetLines;  //!< the open sheet's lines
    std::string Filter = "all";  //!< "all" or the one sheet to examine (compared exactly)
    TJointData* Joint = nullptr;
    int DesignCode = 0;          //!< 1 Eurocode 3, 2 DIN 18800, 3 BS 5950-1
    bool Corrosive = false;
    /// Warnings of the whole joint (what the start said of a file handed over with it):
    /// said under the joint's head, its ID and name, before the findings of its pages.
    std::vector<std::string> JointWarnings;
    /// The part that the findings made now belong to, where a component has two of a
    /// kind (a cleat's legs): each error and warning then begins with it and ": ".
    std::string Subject;

    // Texts of [CheckData], read once at creation.
    std::string NotSelected, NotComplete, NotGiven, Error, Errors, Warning, Warnings,
        Required, See;

    int ErrorCount = 0;
    int WarningCount = 0;
    int SheetErrorCount = 0;
    int SheetWarningCount = 0;
    /// The open sheet's errors that leave its data incomplete (every error but the
    /// findings of `AddFinding`): the rules that need the sheet's data whole wait for them.
    int SheetIncompleteCount = 0;
    /// Of those, the errors of a material's own strengths (an f_y not given or beyond its
    /// bound), made while `OfStrengths` is set: where the parts stand and how large they
    /// are is given whole all the same, so the rules of their places still judge them.
    int SheetStrengthIncompleteCount = 0;
    bool OfStrengths = false;
    /// The open sheet's errors that leave its sizes and places incomplete.
    int SheetPlacesIncomplete() const { return SheetIncompleteCount - SheetStrengthIncompleteCount; }

    void AddLine(int level, const std::string& text);
    /// Into the open sheet; nothing when no sheet is open.
    void AddSheetLine(int level, const std::string& text);
    /// A finding (error, warning, hint) goes into the open sheet. Made right after a
    /// sheet closed (a rule that needs the sheet's own data whole), it goes under that
    /// sheet's heading and counts in its totals; after a sheet the filter left out, it
    /// is not written and not counted, as that page is not being checked.
    void AddError(const std::string& text);
    /// An error of a rule broken by data given whole (a hole past the plate's edge, a
    /// pitch short of the code's least): counted as any error, yet the rules after it
    /// still judge the sheet, so that every finding of it is told at once.
    void AddFinding(const std::string& text);
    /// An error "not complete (name <= 0)".
    void AddNotComplete(const std::string& name);
    void AddWarning(const std::string& text);
    /// An error of `BoundProblem`, when there is one.
    void AddBounded(const std::string& field, zub::bounds::Quantity kind, double value, bool part = false);
    /// A hint; counts nothing. A hint the sheet gives already (two findings that one
    /// value clears) is not given again.
    void AddRequired(const std::string& text);
    /// Opens a sheet unless the filter excludes it.
    bool BeginSheet(const std::string& name);
    /// Closes the open sheet with its heading and totals (or "... OK." when empty).
    void EndSheet(const std::string& title);
    /// Closes the open sheet as `EndSheet`; where that sheet was closed before, what it
    /// found now stands under the earlier heading (`AddToSheet`) and nothing new leaves
    /// the earlier verdict as it was: a page has one heading, whichever check speaks.
    void EndSheetInto(const std::string& title);
    /// Report lines of another check of the closed sheet `name` under its heading
    /// `heading` (its last heading where none is given): after its own, its totals
    /// counting `errors` and `warnings` too (not the collector's, which the caller
    /// counts); a heading that said "... OK." takes its findings there. False where the
    /// sheet was not closed in the report under that heading.
    bool AddToSheet(const std::string& name, const std::vector<std::string>& lines, int errors, int warnings,
                    const std::string& heading = {});
    /// `LangText`("CheckData", key).
    std::string CheckText(const std::string& key) const;

    bool SheetOpen() const { return SheetLines.has_value(); }

    /// The verdict each closed sheet got, by sheet name: its error count, those of them
    /// that leave its data incomplete, and where its "... OK." lines begin in `Lines`
    /// (none when it found something).
    struct TSheetVerdict {
        int errors = 0;
        int incomplete = 0;
        std::optional<std::size_t> okLine;
        int strengths = 0;  //!< of `incomplete`, those of a material's strengths alone
        int warnings = 0;
        std::string title;  //!< its heading
        int placesIncomplete() const { return incomplete - strengths; }
    };
    std::map<std::string, TSheetVerdict> Verdicts;
    /// The text of every hint given, whichever sheet it stands in.
    std::set<std::string> RequiredTexts;
    /// Takes a sheet's "... OK." lines out of `Lines`: another check gives that part's
    /// verdict. Nothing when the sheet found something or was not closed.
    void DropOkVerdict(const std::string& name);
    /// No error and no warning in the whole collector.
    bool Clean() const { return ErrorCount == 0 && WarningCount == 0; }

private:
    std::string sheetName_;
    /// The sheet closed last, as long as nothing was written after it.
    struct TClosedSheet {
        std::string name, title;
        std::vector<std::string> lines;
        std::size_t start = 0, end = 0;  //!< its block in `Lines`
    };
    std::optional<TClosedSheet> closed_;
    bool examined_ = true;  //!< the sheet begun last was examined (the filter took it)
    /// False for a finding of a sheet that the filter left out.
    bool takesFinding() const { return SheetLines.has_value() || examined_; }
    void addToSheetOrLines(int level, const std::string& text);
    void addError(const std::string& text, bool incomplete);
    /// A finding's text, begun with the subject when there is one.
    std::string subjectOf(const std::string& text) const;
    /// A sheet's totals line, its level digit left out.
    std::string totalsText(int errors, int warnings) const;
};
