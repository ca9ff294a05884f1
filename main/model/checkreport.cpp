#include "checkreport.h"

#include <cerrno>

#include "checkdata.h"
#include "detailing.h"
#include "jointdata.h"
#include "mylib.h"
#include "project.h"
#include "table.h"

#include "common/files.h"
#include "common/jointbounds.h"
#include "common/numtext.h"
#include "common/rtftext.h"

namespace {

bool BooleanColumn(TTable& table, const char* name)
{
    const TField* field = table.FindField(name);
    return field && field->AsBoolean();
}

}  // namespace

TCheckInputs CheckInputsFromRecord(TTable& jointTable)
{
    return {BooleanColumn(jointTable, "corrosive"), BooleanColumn(jointTable, "flag_force")};
}

TCheckReport CheckJoint(TJointData& joint, int designCode, const std::string& filter,
                        const TCheckInputs& inputs)
{
    TCheckReport report;
    TCheckData data(&joint, designCode);
    data.Corrosive = inputs.Corrosive;
    data.Filter = filter;
    // The moment library knows no BS 5950-1: the user is told which code the result follows.
    const bool moment = joint.Framing == 2;
    if (moment && designCode == 3 && filter == "all")
        data.AddWarning(data.CheckText("MomentJointToEC3"));
    if (inputs.DesignCodeAssumed && filter == "all")
        data.AddWarning(data.CheckText("DesignCodeAssumed"));
    if (filter == "all")
        for (const std::string& finding : inputs.HandedOver)
            data.JointWarnings.push_back(LangFormat("CheckData", "HandedOver", {zub::markupEscaped(finding)}));
    // What the project gives the calculation: a code, and factors that a project has
    // (never a default put in place of one the project file did not hold).
    if (filter == "all") {
        using zub::bounds::Quantity;
        if (designCode < 1 || designCode > 3)
            data.AddError(LangFormat("CheckData", "ProjectNoDesignCode", {"DesignCode"}));
        for (const TProjectFactor& f : inputs.Factors)
            if (!zub::bounds::within(Quantity::Factor, f.value) || !zub::bounds::notBelowLeast(Quantity::Factor, f.value))
                data.AddError(LangFormat("CheckData", "ProjectFactorOutside",
                                         {f.key, zub::formatShortest(f.value), zub::bounds::leastText(Quantity::Factor),
                                          zub::bounds::boundText(Quantity::Factor)}));
    }
    joint.Check(data);

    // A part whose sizes or places its own checks found incomplete is not judged by the
    // detailing rules; a part whose rules they found broken, or whose material lacks a
    // strength, is, so that every finding of it is told at once; one the rules judge
    // loses its "... OK." of the first pass.
    TDetailingForm form = TDetailingForm::FromLanguage();
    form.Corrosive = inputs.Corrosive;
    form.ForcesGiven = inputs.ForcesGiven;
    for (const auto& [sheet, verdict] : data.Verdicts)
        if (verdict.placesIncomplete() > 0)
            form.IncompleteSheets.insert(sheet);
    form.Asked = data.RequiredTexts;
    // What the library's reader refuses, where neither the components' checks nor the
    // detailing rules say it already; the detailing rules then give no "... OK." where
    // it found something.
    if (!inputs.RecordFindings.empty()) {
        const TDetailingResult first = CheckDetailingRules(joint, filter, form);
        form.FoundSheets = AddRecordFindings(data, inputs.RecordFindings, first.Text, first.Rules);
    }
    const TDetailingResult detailing = CheckDetailingRules(joint, filter, form);
    // A page has one heading: what the rules find on a page the components' checks gave
    // a heading stands under it, and their "... OK." is not said beside the page's
    // findings.
    std::string rules;
    for (const TDetailingBlock& block : detailing.Blocks) {
        const auto verdict = data.Verdicts.find(block.name);
        const bool pageFound = verdict != data.Verdicts.end() && !verdict->second.okLine;
        if (block.lines.empty() ? pageFound : data.AddToSheet(block.name, block.lines, block.errors, block.warnings))
            continue;
        data.DropOkVerdict(block.name);
        rules += block.text;
    }
    for (const std::string& line : data.Lines)
        report.Text += line + "\n";
    report.Text += rules;

    report.Errors = data.ErrorCount + detailing.Errors;
    report.Warnings = data.WarningCount + detailing.Warnings;

    const auto text = [](const char* key) { return LangText("CheckData", key); };
    report.Text += "1\n";
    report.Text += "1\\pard\\plain\\fs24\\b\\fi-4000\\li4000\\ri400 " + text("All") + ": \\tab " +
                   std::to_string(report.Errors) + " " + text("Errors") + ", " +
                   std::to_string(report.Warnings) + " " + text("Warnings") + ".\\par \n";
    report.Text += "1\\pard\\plain\\fs24\\b " + text("References") + "\\b0\n";
    report.Text += "1\n";
    // The code the joint is calculated to.
    switch (CalculationCode(designCode, moment)) {
        case 1: report.Text += "1\\fs20 " + text("RefEC3") + "\n"; break;
        case 2: report.Text += "1\\fs20 " + text("RefDIN") + "\n"; break;
        case 3:
            report.Text += "1\\fs20 " + text("RefBS") + "\n";
            report.Text += "1\n";
            report.Text += "1" + text("RefSimple") + "\n";
            break;
        default: break;
    }
    // The converter closes the document itself: a closing brace of our own here would
    // end it early.
    return report;
}

TCheckReport WriteCheckReport(TJointData& joint, int designCode, const std::string& filter,
                              const TCheckInputs& inputs, const std::string& folder)
{
    TCheckReport report = CheckJoint(joint, designCode, filter, inputs);
    report.Path = zub::pathForNewFile(folder, CheckReportFileName);
    report.Written = zub::writeOwnFile(report.Path, report.Text);
    if (!report.Written) {
        report.Failure = zub::writeFailureMessage(report.Path, errno);
        // An old report must never pass for this one.
        zub::removeFileNoCase(folder, CheckReportFileName);
    }
    return report;
}
