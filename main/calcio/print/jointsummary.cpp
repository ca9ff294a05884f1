#include "jointsummary.h"

#include "plainreport.h"

#include "calcio/curvestore.h"
#include "calcio/markuptext.h"
#include "calcio/resultreader.h"

#include "common/callfiles.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "common/regularfile.h"
#include "common/simplefile.h"
#include "model/mylib.h"
#include "model/wintext.h"

#include <QString>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

std::string collapsedBlanks(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (out.empty() || out.back() == ' '))
            continue;
        out += blank ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

/// A text of the program language, decoded and without its "&" and "#".
std::string text(const char* section, const char* key)
{
    return FromWin1252(LangText(section, key)).toStdString();
}

/// "Failure mode" of "Failure mode:" and the like: a label without its colon.
std::string label(const char* section, const char* key)
{
    std::string t = text(section, key);
    while (!t.empty() && (t.back() == ':' || t.back() == ' '))
        t.pop_back();
    return t;
}

namespace mf = zub::momentfile;
namespace sf = zub::simplefile;

/// A text of a star line as the library reads it (the last line of the key counts),
/// without blanks at either end; empty when no line gives the key.
std::string starText(const mf::DataFile& file, std::string_view key)
{
    return std::string(zub::trim(file.LibraryStar(key).value_or("")));
}

std::string heading(const std::string& id, const std::string& name, const std::string& dataFile)
{
    const std::string file = std::filesystem::path(dataFile).filename().string();
    std::string h = FromWin1252(id).toStdString();
    if (!name.empty())
        h += (h.empty() ? "" : ": ") + FromWin1252(name).toStdString();
    return h + "  (" + file + ")";
}

/// The protocol of the calculation in `workDir`, read as the calculation wrote it; none
/// where what stands at its name cannot be read as its protocol, or nothing does: then
/// why, in `problem`. Every calculation of a folder that holds results or a protocol
/// (`CalculationFolderProblem`) wrote one: one not there was removed since.
std::optional<std::string> protocolOf(const std::string& workDir, std::string& problem)
{
    std::string bytes;
    problem = zub::readCallFileIn(workDir, "protocol.out", bytes);
    if (problem.empty())
        return bytes;
    return std::nullopt;
}

/// The lines of a calculation that stopped, from its protocol as `protocolOf` read it; a
/// protocol that cannot be read tells nothing of why, and is named in `s.Unread`.
void addStopped(TJointSummary& s, const std::optional<std::string>& protocol, const std::string& problem)
{
    if (!protocol) {
        s.Unread.push_back(problem);
        return;
    }
    if (zub::protocolMessages(*protocol, 1).empty()) {
        s.Lines.push_back("Calculation stopped; its protocol names no error.");
        return;
    }
    s.Lines.push_back("Calculation stopped:");
    for (const std::string& message : ProtocolPlainLines(*protocol, 1))
        s.Lines.push_back("  " + collapsedBlanks(message));
}

/// The calculation's file `name` in `workDir` as it wrote it: none where nothing stands
/// at the name (named in `s.Unread` where the calculation wrote it, `written`); where
/// what stands cannot be read so, none and why in `s.Unread`.
std::optional<std::string> callFile(TJointSummary& s, const std::string& workDir, const std::string& name,
                                    bool written = false)
{
    std::string bytes;
    bool absent = false;
    if (const std::string problem = zub::readCallFileIn(workDir, name, bytes, &absent); !problem.empty()) {
        if (!absent || written)
            s.Unread.push_back(problem);
        return std::nullopt;
    }
    return bytes;
}

/// The lines of a data file as its library reads them, to tell whether two are the same
/// joint: without the folder lines that the command-line tools set to this machine's
/// folders, the blanks at the ends of a line and empty lines.
std::vector<std::string> calculatedLines(const std::string& bytes, bool moment)
{
    std::vector<std::string> lines;
    const std::vector<std::string> read =
        moment ? mf::lineTexts(bytes) : zub::splitLines(sf::ReadableText(bytes));
    for (const std::string& line : read) {
        const std::string_view text = zub::trim(line);
        const std::string key = zub::toUpperAscii(std::string(text.substr(0, text.find('='))));
        if (text.empty() || (moment && (key == "*APPDIR" || key == "*WORKDIR")))
            continue;
        lines.emplace_back(text);
    }
    return lines;
}

/// The results of one moment sign as `ReadResultCurves` read them. The classes are
/// those the design procedure gives (1: stiffness; 2: and strength; 3: and rotation
/// capacity), as the result box shows them.
void addMomentResults(TJointSummary& s, const char* sign, int designProc)
{
    const TResultTexts& r = ResultTexts();
    QString heading = QString::fromStdString(label("Results", sign));
    if (!heading.isEmpty())
        heading[0] = heading[0].toUpper();
    s.Lines.push_back(heading.toStdString() + ":");
    s.Lines.push_back("  M_j,Rd  = " + WithActingValue(FromWin1252(r.MjRdText).toStdString(), "M_j,Sd"));
    if (!r.VjRdText.empty())
        s.Lines.push_back("  V_j,Rd  = " + WithActingValue(FromWin1252(r.VjRdText).toStdString(), "V_j,Sd"));
    s.Lines.push_back("  S_j,ini = " + collapsedBlanks(r.SjIniText));
    const struct {
        const std::string& key;
        const std::string& shown;
        const char* caption;
        bool given;
    } classes[] = {{r.StrengthClassKey, r.StrengthClassText, "StrenClass", designProc >= 2},
                   {r.StiffnessClassKey, r.StiffnessClassText, "StiffClass", true},
                   {r.RotationClassKey, r.RotationClassText, "RotClass", designProc == 3}};
    for (const auto& c : classes)
        if (c.given && !c.key.empty())
            s.Lines.push_back("  " + label("Results", c.caption) + ": " +
                              collapsedBlanks(FromWin1252(c.shown).toStdString()));
    if (!r.FailureModeKey.empty())
        s.Lines.push_back("  " + label("Results", "Failure") + ": " +
                          FromWin1252(r.FailureModeText).toStdString());
}

TJointSummary momentSummary(const std::string& dataFile, const std::string& workDir)
{
    std::string bytes;
    zub::readFileBytes(dataFile, bytes);
    // The file as the library read it for the calculation.
    const mf::DataFile file(bytes);
    std::string name = starText(file, "*TITLE=");
    if (name.empty())
        name = starText(file, "*JOINT=");
    // A file without the star line of the design procedure shows every class.
    const int designProc = file.SwitchGiven(mf::Switch::DesignProc) ? file.switchValue(mf::Switch::DesignProc) : 0;
    TJointSummary s;
    s.Heading = heading(starText(file, "*JOINT_ID="), name, dataFile);
    // A calculation that ran to its end wrote the results of each moment sign of the
    // file (positive where it names none).
    const int momentSign = file.SwitchGiven(mf::Switch::MomentSign) ? file.switchValue(mf::Switch::MomentSign) : 1;
    const struct {
        const char* file;
        int mode;
        const char* sign;
        bool written;
    } signs[] = {{"results1.out", 0, "PosMoment", momentSign == 1 || momentSign == 3},
                 {"results2.out", 1, "NegMoment", momentSign == 2 || momentSign == 3}};
    // An error in the protocol stopped the calculation, whatever result files the
    // passes before it left (the pass that stopped leaves its results file empty).
    std::string problem;
    const std::optional<std::string> protocol = protocolOf(workDir, problem);
    if (!protocol || !zub::protocolMessages(*protocol, 1).empty()) {
        addStopped(s, protocol, problem);
        return s;
    }
    for (const auto& sign : signs)
        if (callFile(s, workDir, sign.file, sign.written) && ReadResultCurves(sign.mode, false)) {
            addMomentResults(s, sign.sign, designProc >= 1 && designProc <= 3 ? designProc : 3);
            s.Calculated = true;
        }
    if (const std::optional<std::string> interaction = callFile(s, workDir, "MN.out")) {
        zub::IniFile mn;
        mn.parse(*interaction);
        const auto kN = [&mn](const char* key) {
            return zub::formatFixed(std::abs(mn.readReal("Results", key)), 1) + " kN";
        };
        s.Lines.push_back("Moment-axial force interaction:");
        s.Lines.push_back("  N_j,Rd  = " + kN("NjRdComp") + " (compression), " + kN("NjRdTens") +
                          " (tension)");
    }
    // A results file that cannot be read as written gives no summary of its sign, and
    // says nothing of whether the calculation stopped.
    if (!s.Unread.empty())
        s.Calculated = false;
    else if (!s.Calculated)
        addStopped(s, protocol, problem);
    return s;
}

std::vector<TJointSummary> simpleSummaries(const std::string& dataFile, const std::string& workDir)
{
    // The joints as the library read them for the calculation: the same count, the
    // same sections and the same texts.
    zub::IniFile file;
    sf::Load(dataFile, file);
    const sf::Values values(file, dataFile);
    std::vector<TJointSummary> all;
    std::string problem;
    const std::optional<std::string> protocol = protocolOf(workDir, problem);
    const int count = values.Entries("Joints", sf::Part::Joints, "Count");
    for (int n = 1; n <= count; ++n) {
        const std::string key = std::to_string(n);
        const std::string section =
            file.hasKey("Joints", key) ? values.Items("Joints", key, 1)[0] : std::string();
        const bool listed = !section.empty() && file.hasSection(section);
        TJointSummary s;
        s.FileNumber = n;
        s.Heading = heading(listed ? values.Text(section, sf::Part::Joint, "Name") : std::string(),
                            listed ? values.Text(section, sf::Part::Joint, "Caption") : std::string(), dataFile);
        const std::string results = "results" + std::to_string(n) + ".out";
        if (const std::optional<std::string> bytes = callFile(s, workDir, results)) {
            zub::IniFile r;
            r.parse(*bytes);
            s.Lines.push_back(ResultTextPlain(r.readString("Results", "Vrd")));
            s.Lines.push_back("Governing check: " + ResultTextPlain(r.readString("Results", "FailureMode")));
            // BS 5950-1: the structural integrity (tying) and what fails it.
            for (const char* key : {"F_Tie", "SIFailure"})
                if (const std::string v = ResultTextPlain(r.readString("Results", key)); !v.empty())
                    s.Lines.push_back(v);
            s.Calculated = true;
        } else if (s.Unread.empty()) {
            addStopped(s, protocol, problem);
        }
        all.push_back(s);
    }
    if (all.empty()) {
        TJointSummary s;
        s.Heading = heading("", "", dataFile);
        addStopped(s, protocol, problem);
        all.push_back(s);
    }
    return all;
}

}  // namespace

std::string ResultTextPlain(const std::string& markup)
{
    std::string subscripts;
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '#' && i + 1 < markup.size() && markup[i + 1] == 'T') {
            subscripts += "_";
            ++i;
        } else {
            subscripts += markup[i];
        }
    }
    const std::u32string plain = MarkupPlainText(subscripts);
    return collapsedBlanks(QString::fromUcs4(plain.data(), static_cast<qsizetype>(plain.size())).toStdString());
}

bool HoldsSimpleJoints(const std::string& dataFile)
{
    std::string bytes;
    if (!zub::readFileBytes(dataFile, bytes))
        return false;
    if (sf::IsSimpleFile(bytes))
        return true;
    if (mf::namesFormat(bytes))
        return false;
    // A file whose first line names neither form (another program's, the moment
    // library's own form): simple joints where the simple reader finds their list.
    zub::IniFile ini;
    sf::Parse(bytes, ini);
    return ini.hasSection("Joints");
}

std::string WithActingValue(const std::string& comparison, const std::string& acting)
{
    const std::string text = collapsedBlanks(comparison);
    const auto sign = text.find_first_of("<>=");
    if (sign == std::string::npos)
        return text;
    return text.substr(0, sign + 1) + " " + acting + " = " + collapsedBlanks(text.substr(sign + 1));
}

std::string CalculationFolderProblem(const std::string& dataFile, const std::string& workDir,
                                     bool moment)
{
    std::string given;
    if (const zub::FileRead read = zub::readRegularFile(dataFile, zub::kReadFileLimit, given);
        read != zub::FileRead::Read)
        return zub::fileReadProblem(dataFile, read, zub::kReadFileLimit);
    std::error_code ec;
    if (!std::filesystem::exists(workDir, ec))
        return "The working folder '" + workDir + "' does not exist.";
    if (!std::filesystem::is_directory(workDir, ec))
        return "'" + workDir + "' is not a folder.";
    if (!zub::fileExistsNoCase(workDir, "Input.dat"))
        return "Nothing was calculated in '" + workDir + "': it holds no \"Input.dat\".";
    std::string calculated;
    zub::readFileBytes(zub::findFileNoCase(workDir, "Input.dat"), calculated);
    if (calculatedLines(calculated, moment) != calculatedLines(given, moment))
        return "'" + workDir + "' holds the calculation of another data file: its \"Input.dat\" is not '" +
               dataFile + "'.";
    // Every calculation leaves its protocol, or its results where it ran to its end: a
    // folder with neither holds a data file that was never calculated there.
    // Whatever stands at their names tells that it was (it is read, or named, later).
    const auto stands = [&workDir](const char* name) {
        int error = 0;
        return zub::fileExistsNoCase(workDir, name) || !zub::entryNotAFile(workDir, name, error).empty();
    };
    if (!stands("protocol.out") && !stands("results1.out"))
        return "Nothing was calculated in '" + workDir + "': it holds \"Input.dat\" but no protocol and no results.";
    return {};
}

std::vector<TJointSummary> SummariseCalculation(const std::string& dataFile,
                                                const std::string& workDir, bool moment)
{
    WorkDir = workDir;
    if (!WorkDir.empty() && WorkDir.back() != '/')
        WorkDir += '/';
    if (moment)
        return {momentSummary(dataFile, WorkDir)};
    return simpleSummaries(dataFile, WorkDir);
}
