#include "checkreport.h"

#include "checkdata.h"
#include "detailing.h"
#include "jointdata.h"
#include "mylib.h"
#include "table.h"

#include "common/files.h"
#include "common/ini.h"

namespace {

/// A text of the report language's [CheckReport] section; the English text when the
/// file or the key is missing.
std::string ReportText(const char* key, const char* english)
{
    const std::string code = OutputLanguageCode().empty() ? "UK" : OutputLanguageCode();
    zub::IniFile olf;
    olf.load(zub::findFileNoCase(AppDir, code + ".olf"));
    return olf.readString("CheckReport", key, english);
}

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
    joint.Check(data);

    // One verdict per part: a part whose own checks failed is not judged again by the
    // detailing rules, and one the rules judge loses its "... OK." of the first pass.
    TDetailingForm form = TDetailingForm::FromLanguage();
    form.Corrosive = inputs.Corrosive;
    form.ForcesGiven = inputs.ForcesGiven;
    for (const auto& [sheet, verdict] : data.Verdicts)
        if (verdict.errors > 0)
            form.IncompleteSheets.insert(sheet);
    const TDetailingResult detailing = CheckDetailingRules(joint, filter, form);
    for (const std::string& sheet : detailing.Sheets)
        data.DropOkVerdict(sheet);
    for (const std::string& line : data.Lines)
        report.Text += line + "\n";
    report.Text += detailing.Text;

    report.Errors = data.ErrorCount + detailing.Errors;
    report.Warnings = data.WarningCount + detailing.Warnings;

    const auto text = [](const char* key) { return LangText("CheckData", key); };
    report.Text += "1\n";
    report.Text += "1\\pard\\plain\\fs24\\b\\fi-4000\\li4000\\ri400 " + text("All") + ": \\tab " +
                   std::to_string(report.Errors) + " " + text("Errors") + ", " +
                   std::to_string(report.Warnings) + " " + text("Warnings") + ".\\par \n";
    report.Text += "1\\pard\\plain\\fs24\\b " + ReportText("References", "References") + "\\b0\n";
    report.Text += "1\n";
    if (designCode == 3) {
        report.Text += "1\\fs20 " + ReportText("Ref1", "[1] BS 5950") + "\n";
        report.Text += "1\n";
        report.Text += "1" + ReportText("Ref2", "[2] Simple joints") + "\n";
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
    report.Written = zub::writeFileBytes(report.Path, report.Text);
    if (!report.Written)  // an old report must never pass for this one
        zub::removeFileNoCase(folder, CheckReportFileName);
    return report;
}
