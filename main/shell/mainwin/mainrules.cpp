/*
 * Turns the main window's state into what its controls, captions, status bar, settings file and
 * messages show, without touching any widget. Command states and captions are derived from plain
 * facts and names passed in. A pane layout keeps three pane codes as a permutation of 1, 2 and 3.
 * Settings are written to an ini file, and the working directory is tested by creating a file in
 * it.
 */
#include "mainrules.h"

#include "common/files.h"

#include "model/jointdata.h"
#include "model/member.h"
#include "model/mylib.h"

#include "common/codepage.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/rounding.h"

#include <algorithm>
#include <utility>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

// Each command follows from the facts alone; a curve button that no rule below presses keeps the
// value it starts with in TMainCommands.
TMainCommands MainCommandStates(const TMainWindowFacts& f)
{
    TMainCommands c;
    c.load = f.jointTableFileExists;
    c.protocol = f.protocolExists;
    c.input = f.jointTableOpen;
    c.resultsButton = f.resultsAvailable && f.calcNoteExists;
    c.resultsMenu = f.resultsAvailable;
    c.backToVisible = f.interfaceMode;

    const bool momentJoint = f.framing == 2;
    const bool m = momentJoint && f.resultsAvailable;
    // Sign 3 and 4 enable both moment views and only 4 the interaction: momentSign 3 gives mpos
    // and mneg true, mn false.
    c.mpos = m && (f.momentSign == 1 || f.momentSign == 3 || f.momentSign == 4);
    c.mneg = m && (f.momentSign == 2 || f.momentSign == 3 || f.momentSign == 4);
    c.mn = m && f.momentSign == 4;

    const bool procedure3 = momentJoint && f.designProc == 3;
    c.curvesVisible = procedure3;
    c.curvesEnabled = f.resultsAvailable && !f.mnDown;
    if (m && !f.mnDown) {
        // A marked curve presses its button; an unmarked one leaves its button as it is.
        const bool marked[3] = {f.curveChoice.BiLinear, f.curveChoice.TriLinear,
                                f.curveChoice.NonLinear};
        for (int i = 0; i < 3; ++i)
            if (marked[i])
                c.curveDown[i] = true;
    } else {
        c.curveDown = {false, false, false};
    }
    c.mphiCurve = m;
    c.curvesShowInteraction = m && f.mnDown;
    c.multipleCurveVisible = procedure3;
    c.multipleCurveEnabled = f.resultsAvailable;
    // Any view kind outside 1 to 3, such as 0 or 5, presses no view button.
    c.viewDown = f.viewKind >= 1 && f.viewKind <= 3 ? f.viewKind : 0;
    return c;
}

namespace {

// An empty name, or one beginning with '<', counts as nothing chosen.
bool chosen(const std::string& name)
{
    return !name.empty() && name.front() != '<';
}

}  // namespace

TMainCaptions MainCaptions(const std::string& programTitle, const std::string& projectName,
                           const std::string& currentJoint)
{
    // For project "P" and joint "J" the caption becomes programTitle + " [J]" and the application
    // title "Zub [P - J]"; with neither chosen, they stay programTitle and "Zub".
    TMainCaptions t{programTitle, "Zub"};
    if (chosen(projectName))
        t.applicationTitle = "Zub [" + projectName + "]";
    if (chosen(currentJoint)) {
        t.caption = programTitle + " [" + currentJoint + "]";
        t.applicationTitle = "Zub [" + projectName + " - " + currentJoint + "]";
    }
    return t;
}

std::string ProjectStatusName(const std::string& projectName, const std::string& noProject)
{
    return chosen(projectName) ? projectName : noProject;
}

std::string StatusText(const std::string& label, const std::string& value)
{
    // Label "Project:" gives "Project: X", and label "Project" gives the same.
    if (!label.empty() && label.back() == ':')
        return label + " " + value;
    return label + ": " + value;
}

// The codes are kept only when they are 1, 2 and 3 in some order; otherwise codes_ keeps its
// initial value.
TPaneLayout::TPaneLayout(int leftTop, int leftBottom, int right)
{
    std::array<int, 3> codes{leftTop, leftBottom, right};
    std::array<int, 3> sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    if (sorted == std::array<int, 3>{1, 2, 3})
        codes_ = codes;
}

TPane TPaneLayout::PaneOf(int code) const
{
    // A code held by no pane maps to the left top one.
    for (int i = 0; i < 3; ++i)
        if (codes_[i] == code)
            return static_cast<TPane>(i);
    return TPane::LeftTop;
}

void TPaneLayout::Swap(TPane from, TPane to)
{
    // Exchanging two codes keeps the layout a permutation.
    std::swap(codes_[static_cast<int>(from)], codes_[static_cast<int>(to)]);
}

void PutMainWindowSettings(zub::IniFile& ini, const TMainWindowSettings& s)
{
    // Once handed over, the working directory, project and joint entries are left as the file has
    // them.
    if (!s.handedOver) {
        ini.setValue("Program", "WorkDirectory", s.workDir);
        const auto named = [](const std::string& name) {
            return !name.empty() && name.front() == '<' ? std::string() : name;
        };
        // In UTF-8, as the project's files are named: the settings are read by people too.
        ini.setValue("Program", "Project", zub::Win1252AsUtf8(named(s.project)));
        ini.setValue("Program", "Joint", zub::Win1252AsUtf8(named(s.joint)));
    }
    // A language is written only when it is set and differs from the stored one apart from ASCII
    // case, so "de" over "DE" leaves the file unchanged.
    for (const auto& [key, code] : {std::pair{"ProgramLanguage", &s.programLanguage},
                                    std::pair{"OutputLanguage", &s.outputLanguage}})
        if (!code->empty() && zub::toUpperAscii(ini.readString("Program", key, "")) != zub::toUpperAscii(*code))
            ini.setValue("Program", key, *code);
    // Fractions are stored as whole percents, rounded half to even: 0.625 gives 62.5, stored as
    // 62.
    ini.setInteger("Desktop", "RelWidthLeft", static_cast<long long>(zub::RoundHalfEven(s.relWidthLeft * 100)));
    ini.setInteger("Desktop", "RelHeightLeftTop",
                   static_cast<long long>(zub::RoundHalfEven(s.relHeightLeftTop * 100)));
    ini.setInteger("Desktop", "PanLeftTop", s.panes.Code(TPane::LeftTop));
    ini.setInteger("Desktop", "PanLeftBottom", s.panes.Code(TPane::LeftBottom));
    ini.setInteger("Desktop", "PanRight", s.panes.Code(TPane::Right));
    ini.setValue("GraphicOptions", "HighlightComponents", s.highlightComponents ? "1" : "0");
}

std::string WorkDirProblem(const std::string& dir)
{
    namespace fs = std::filesystem;
    auto withPath = [&dir](const char* key) {
        return ReplaceFirst(LangText("WorkDir", key), "%s", dir);
    };
    std::error_code ec;
    // A check that fails with an error counts as a missing folder.
    if (dir.empty() || !fs::exists(dir, ec))
        return withPath("Missing");
    if (!fs::is_directory(dir, ec))
        return withPath("NoFolder");
    // Permission bits do not tell (a read-only mount, a pseudo file system, root): try
    // to create a file there, which is what the program will do.
    if (const int failure = zub::probeWrite(dir); failure != 0)
        return withPath("NotWritable") + " (" + std::strerror(failure) + ")";
    // An empty text means the folder can be used.
    return {};
}

std::string SimpleJointPrintMessage(bool resultsButton)
{
    // One kind of line break in the whole message: the texts' own ones are "\r\n".
    const auto text = [](const char* key) {
        std::string t = LangText("Main", key);
        // Removing only the '\r' leaves the '\n', so "a\r\nb" becomes "a\nb".
        for (size_t at; (at = t.find("\r\n")) != std::string::npos;)
            t.erase(at, 1);
        return t;
    };
    return text("SimplePrint") + "\n" + text(resultsButton ? "SimplePrintResults" : "SimplePrintCalculate") +
           "\n\n" + text("SimplePrintNothing");
}

std::string EmptyJointPrintMessage(const TJointData& joint)
{
    // The message is empty only when the joint has a beam with a profile or a section size and a
    // nonzero connection code.
    const bool beam = joint.b && (joint.b->proftyp != TMember::kNone || !joint.b->SectionSize.empty());
    if (beam && joint.Cod_Conn != 0)
        return {};
    return LangText("Main", "SummaryEmptyJoint") + "\n\n" + LangText("Main", "SimplePrintNothing");
}
