/*
 * Writes the one-page summary sheet of a joint as up to four small RTF files. `WriteSummaryFiles`
 * turns heading numbering off and opens the output language. It then builds the markup lines of
 * each page (general data, components, and the results of each moment sign or a not-calculated
 * note), and `SummaryRtf` wraps each page into a document. The result pages rely on shared state:
 * `ResultsMarkup` reads `ResultTexts()`, so the matching `ReadResultCurves` call must come first.
 * The global `HeadingNumbering` is put back at the end.
 */
#include "summarysheet.h"

#include "curvestore.h"
#include "resultreader.h"
#include "rtfconvert.h"

#include "model/boltdata.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/plate.h"
#include "model/project.h"
#include "model/table.h"

#include "common/files.h"

#include <cerrno>

namespace {

// Width of the label column [characters]: general data, components, welds.
constexpr int GeneralLabelWidth = 30;
constexpr int ComponentLabelWidth = 20;
constexpr int WeldLabelWidth = 18;

std::string Out(std::string_view section, std::string_view key)
{
    return OutLangText(section, key);
}

std::string Num(double value)
{
    return FloatToDotStr(value);
}

// A column missing from the table gives an empty text, 0 or 0.0 rather than failing, so the line
// still prints with an empty value.
std::string ColumnText(TTable& table, std::string_view column)
{
    TField* f = table.FindField(column);
    return f ? f->AsString() : std::string();
}

long long ColumnInteger(TTable& table, std::string_view column)
{
    TField* f = table.FindField(column);
    return f ? f->AsInteger() : 0;
}

double ColumnFloat(TTable& table, std::string_view column)
{
    TField* f = table.FindField(column);
    return f ? f->AsFloat() : 0.0;
}

// No material gives an empty text; otherwise the first name of the material is used, escaped
// because it is user text.
std::string MaterialName(const TMetal* metal)
{
    return metal ? MarkupEscape(metal->GetMaterialName(0)) : std::string();
}

// "Key" + n of section for n in 1..count, else empty.
std::string Numbered(std::string_view section, const std::string& key, long long n, int count)
{
    // Example: key "Config", n = 3, count = 5 reads the text "Config3"; n = 0 or n = 6 gives an
    // empty value.
    return n >= 1 && n <= count ? Out(section, key + std::to_string(n)) : std::string();
}

std::string GeneralLine(std::string_view section, std::string_view key, const std::string& value)
{
    return DottedLabel(Out(section, key), GeneralLabelWidth) + value;
}

std::string ComponentLine(std::string_view key, const std::string& value)
{
    return DottedLabel(Out("ComponentInput", key), ComponentLabelWidth) + value;
}

std::string WeldLine(std::string_view key, const std::string& value)
{
    // DottedLabel returns exactly `width` characters, so two blanks plus 18 make 20 columns, the
    // same as ComponentLine, and the weld values line up with the component values.
    return "  " + DottedLabel(Out("ComponentInput", key), WeldLabelWidth) + value;
}

// The throats of the beam's (and the haunch's) welds on the end plate.
std::string BeamWeldText(const TJointData& joint)
{
    const TPlate& ep = *joint.ep;
    if (!joint.WeldOptim)
        return "a#Down f #EndDown = " + Num(ep.afb_w) + " mm, a#Down w #EndDown = " +
               Num(ep.awb_w) + " mm";
    if (ep.afb_w_opt > 0)
        return "a#Down f #EndDown = " + Num(ep.afb_w_opt) + " mm, " + "a#Down w #EndDown = " +
               Num(ep.awb_w_opt) + " mm";
    // To be optimised by the calculation, and not yet calculated.
    return "a#Down f #EndDown = ?? mm, a#Down w #EndDown = ?? mm";
}

}  // namespace

std::string DottedLabel(std::string_view label, int width)
{
    // Example: "Bracing", width 30: "Bracing " plus 42 dots is cut to 28 characters (8 letters and
    // blank, 20 dots), then ": " makes 30. Labels of 28 characters or more are cut, and a width
    // below 2 leaves only ": ".
    const std::string dotted = std::string(label) + " " + std::string(42, '.');
    return dotted.substr(0, static_cast<std::size_t>(std::max(0, width - 2))) + ": ";
}

std::string SummaryRtf(const std::vector<std::string>& markup)
{
    TabDefinitions.clear();
    std::string out = RtfDocumentHead(true) + RtfPlainTextStart() + "\n";
    for (const std::string& line : markup)
        out += BlankMarkupToRtf("1" + line).substr(1) + "\n";
    out += "}\n";
    return out;
}

std::vector<std::string> GeneralDataMarkup(const TJointData& joint, TTable& table, int designCode)
{
    std::vector<std::string> lines;
    lines.push_back("#h2 " + Out("MainInput", "GeneralData"));
    // Braced 1 and 2 name the bracing; any other value, including 0 from a missing column, leaves
    // the value empty.
    const long long braced = ColumnInteger(table, "Braced");
    lines.push_back(GeneralLine("MainInput", "Bracing",
                                braced == 1   ? Out("MainInput", "Braced")
                                : braced == 2 ? Out("MainInput", "Unbraced")
                                              : std::string()));
    // A missing column prints as "No".
    TField* corrosive = table.FindField("Corrosive");
    lines.push_back(GeneralLine("MainInput", "Corrosive",
                                Out("MainInput", corrosive && corrosive->AsBoolean() ? "Yes" : "No")));
    lines.push_back(GeneralLine("MainInput", "Configuration",
                                Numbered("MainInput", "Config", joint.Cod_Cfg, 5)));
    lines.push_back(GeneralLine(
        "MainInput", "beam",
        MarkupEscape(ColumnText(table, "type_b")) + " " + MarkupEscape(ColumnText(table, "size_b")) +
            ", " + MaterialName(joint.b->Material.get()) + ", #SymSmallA  = " +
            Num(ColumnFloat(table, "al_deg_b")) + "\xB0" + ", L#Down b #EndDown = " +
            Num(ColumnFloat(table, "l_b")) + " mm"));
    if (joint.c && joint.c->Present)
        lines.push_back(GeneralLine("MainInput", "column",
                                    MarkupEscape(ColumnText(table, "type_c")) + " " +
                                        MarkupEscape(ColumnText(table, "size_c")) + ", " +
                                        MaterialName(joint.c->Material.get())));
    lines.push_back(GeneralLine("MainInput", "Connection",
                                Numbered("MainInput", "Connec", joint.Cod_Conn, 5)));
    // The code the joint was calculated to (a moment joint of a BS 5950-1 project: Eurocode 3).
    const int code = CalculationCode(designCode, joint.Framing == 2);
    lines.push_back(GeneralLine("Project", "DesignCode",
                                code >= 1 && code <= 3 ? DesignCodeNames[code] : std::string()));
    lines.push_back(GeneralLine("MainInput", "DesignProc",
                                Numbered("MainInput", "DesignProc",
                                         ColumnInteger(table, "DesignProc"), 3)));
    return lines;
}

std::vector<std::string> ComponentsMarkup(const TJointData& joint)
{
    std::vector<std::string> lines;
    lines.push_back("#h2 " + Out("ComponentInput", "Components"));
    const TPlate& ep = *joint.ep;
    if (ep.Present) {
        // The plate's caption reads height first (as the drawings label it): the
        // sheet's label names the width first, and so do its numbers.
        const std::string bht = ep.Caption.empty() ? std::string()
                                                   : Num(ep.b) + "/" + Num(ep.h) + "/" + Num(ep.t);
        // An empty caption prints no dimensions, only "b/h/t= mm".
        lines.push_back(ComponentLine("EndPlate", "b/h/t=" + bht + " mm, " +
                                                      MaterialName(ep.Material.get())));
        const TBoltData& bolts = *ep.Bolts;
        // The count printed is twice n1: n1 = 3 gives "6 …".
        lines.push_back(ComponentLine("Bolts", std::to_string(2 * bolts.n1) + " " +
                                                   MarkupEscape(bolts.Bolt.name) + " " +
                                                   MaterialName(bolts.Bolt.grade)));
    }
    if (joint.flag_st)
        lines.push_back(ComponentLine("Stiffener", "l/b/t=" + joint.StCaption + " mm, " +
                                                       MaterialName(joint.MatSt.get())));
    if (joint.flag_wp)
        lines.push_back(ComponentLine("WebPlate", "b/h/t=" + joint.WpCaption + " mm, " +
                                                      MaterialName(joint.MatWp.get())));
    if (joint.flag_bp)
        lines.push_back(ComponentLine("BackingPlate", "b/h/t=" + joint.BpCaption + " mm, " +
                                                          MaterialName(joint.MatBp.get())));
    const bool haunch = joint.hb && joint.hb->Present;
    if (haunch)
        lines.push_back(ComponentLine("Haunch", "b#Down f #EndDown = " + Num(joint.hb->b) +
                                                    " mm, t#Down f #EndDown = " +
                                                    Num(joint.hb->tf) + " mm, " +
                                                    MaterialName(joint.hb->Material.get())));
    // Only connection codes 1 to 3 get the welds block; for other codes no weld line is written
    // even when stiffeners or web plates are present.
    if (joint.Cod_Conn >= 1 && joint.Cod_Conn <= 3) {
        lines.push_back(Out("ComponentInput", "Welds"));
        lines.push_back(WeldLine("Beam", BeamWeldText(joint)));
        if (haunch)
            lines.push_back(WeldLine("Haunch", BeamWeldText(joint)));
        if (joint.flag_st)
            lines.push_back(WeldLine("Stiffener", "a = " + Num(joint.a_s) + " mm"));
        if (joint.flag_wp)
            lines.push_back(WeldLine("WebPlate", "a = " + Num(joint.a_wp) + " mm"));
    }
    return lines;
}

std::vector<std::string> ResultsMarkup(const TJointData& joint, bool negative)
{
    const TResultTexts& r = ResultTexts();
    // Paragraph formats [twips]: the failure line and the value lines.
    const std::string p1 = negative ? "\\fi-300\\li300\\tx300\\tx1000\\tx2000"
                                    : "\\fi-200\\li200\\tx200\\tx700\\tx1700";
    const std::string p3 = negative ? "\\fi-2000\\li2000\\tx300\\tx1000\\tx2000"
                                    : "\\fi-1700\\li1700\\tx200\\tx700\\tx1700";
    const std::string t = "\\tab ";
    // Each value line starts with the value format. On the negative page a tab follows it, on the
    // positive page a blank.
    const std::string s = negative ? p3 + t : p3 + " ";
    // An empty key gives an empty text instead of a lookup.
    const auto classText = [](const std::string& key) {
        return key.empty() ? std::string() : OutLangText("OutputCurves", key);
    };
    std::vector<std::string> lines;
    lines.push_back("#h4 " + Out("Results", negative ? "NegMoment" : "PosMoment"));
    lines.push_back("#b1 " + Out("Results", "Resist") + " #b0");
    // The verdicts in the sheet's language, whatever language the screen reads.
    const auto verdict = [&classText](const std::string& comparison, const std::string& key) {
        // With no class key only the comparison text shows, e.g. the value alone.
        return key.empty() ? comparison : comparison + " " + classText(key);
    };
    lines.push_back(s + "M#Down j,Rd#EndDown " + t + "=  " + verdict(r.MjRdComparison, r.MjRdKey));
    lines.push_back(s + "V#Down j,Rd#EndDown " + t + "=  " + verdict(r.VjRdComparison, r.VjRdKey));
    lines.push_back("#b1 " + Out("Results", "Stiff") + " #b0");
    // Without a key the stiffness is printed as its text. With one, the class text replaces it.
    lines.push_back(s + "S#Down j,ini#EndDown " + t + "=  " +
                    (r.SjIniKey.empty() ? r.SjIniText : classText(r.SjIniKey)));
    lines.push_back("#b1 " + Out("Results", "Class") + " #b0");
    // The strength class shows for design procedures 2 and 3, the rotation class only for 3, and
    // the stiffness class always.
    if (joint.DesignProc == 2 || joint.DesignProc == 3)
        lines.push_back(s + Out("Results", "StrenClass") + t + classText(r.StrengthClassKey));
    lines.push_back(s + Out("Results", "StiffClass") + t + classText(r.StiffnessClassKey));
    if (joint.DesignProc == 3)
        lines.push_back(s + Out("Results", "RotClass") + t +
                        WithRotationValue(classText(r.RotationClassKey), r.RotationValue));
    lines.push_back("#b1 " + Out("Results", "Failure") + " #b0");
    lines.push_back(p1 + (negative ? t : std::string(" ")) + classText(r.FailureModeKey));
    return lines;
}

std::vector<std::string> NotCalculatedMarkup()
{
    return {"#b1 " + Out("Results", "NotCalculated") + " #b0"};
}

std::vector<std::string> WriteSummaryFiles(const std::string& folder, const TJointData& joint,
                                           TTable& table, int designCode,
                                           bool resultsAvailable, bool& ok, bool* resultsRead,
                                           std::string* problem)
{
    // Any failed write sets ok to false; successful writes never set it back to true.
    ok = true;
    // A result page of what could not be read would print the results' words without
    // their values; once one could not be read, the other is not tried (one message).
    bool allRead = true;
    // Once a read has failed, later calls return false without reading. With MomentSign 3 and
    // read(0) failing, read(1) is never attempted, so only one message appears.
    const auto read = [&allRead](int mode) {
        allRead = allRead && ReadResultCurves(mode, false);
        return allRead;
    };
    std::vector<std::string> written;
    const auto write = [&](const char* name, const std::vector<std::string>& markup) {
        const std::string path = zub::pathForNewFile(folder, name);
        if (zub::writeOwnFile(path, SummaryRtf(markup))) {
            written.push_back(name);
            return;
        }
        // ok is still true only before the first failure, so `problem` keeps the first failed
        // file's message.
        if (ok && problem)
            *problem = zub::writeFailureMessage(path, errno);
        ok = false;
    };
    // Headings of the sheet are not numbered.
    const bool numbering = HeadingNumbering;
    // The previous value is restored after the output language is closed.
    HeadingNumbering = false;
    OpenOutputLanguageFile();
    write(SummaryFileNames[0], GeneralDataMarkup(joint, table, designCode));
    write(SummaryFileNames[1], ComponentsMarkup(joint));
    // Both result pages are deleted before any is written, so switching from moment sign 3 to 1
    // leaves no stale result4.rtf.
    zub::removeFileNoCase(folder, SummaryFileNames[2]);
    zub::removeFileNoCase(folder, SummaryFileNames[3]);
    // A moment sign outside 1 to 3 writes no result page.
    if (resultsAvailable) {
        if ((joint.MomentSign == 1 || joint.MomentSign == 3) && read(0))
            write(SummaryFileNames[2], ResultsMarkup(joint, false));
        if ((joint.MomentSign == 2 || joint.MomentSign == 3) && read(1))
            write(SummaryFileNames[3], ResultsMarkup(joint, true));
    } else {
        // Without results only result3.rtf is written, and result4.rtf stays deleted.
        write(SummaryFileNames[2], NotCalculatedMarkup());
    }
    CloseOutputLanguageFile();
    HeadingNumbering = numbering;
    // allRead stays true when no read was attempted, e.g. without results.
    if (resultsRead)
        *resultsRead = allRead;
    return written;
}

void RemoveSummaryFiles(const std::string& folder)
{
    // Removes all four names, whether or not they exist.
    for (const char* name : SummaryFileNames)
        zub::removeFileNoCase(folder, name);
}
