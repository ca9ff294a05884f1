// What the main window decides without a widget: its command states by joint kind,
// moment sign and design procedure, its captions, the pane layout and the working
// directory's check.
#include "shell/mainwin/mainrules.h"

#include "shelltest.h"

#include "common/ini.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct EnableCase {
    const char* name;
    int framing, momentSign, designProc;
    bool results, mnDown;
    // Expected: mpos, mneg, mn, curves shown, curves enabled, M-phi curve, multiple curves shown.
    bool mpos, mneg, mn, curvesVisible, curvesEnabled, mphi, multipleVisible;
};

const EnableCase enableCases[] = {
    // name                               frm sign dp  res    mnDn   +M     -M     MN     crvVis crvEn  Mphi   multi
    {"moment, positive, results",          2, 1, 1, true,  false, true,  false, false, false, true,  true,  false},
    {"moment, negative, results",          2, 2, 1, true,  false, false, true,  false, false, true,  true,  false},
    {"moment, both signs, results",        2, 3, 2, true,  false, true,  true,  false, false, true,  true,  false},
    {"moment, interaction, results",       2, 4, 1, true,  false, true,  true,  true,  false, true,  true,  false},
    {"moment, interaction shown",          2, 4, 3, true,  true,  true,  true,  true,  true,  false, true,  true},
    {"moment, procedure 3, results",       2, 1, 3, true,  false, true,  false, false, true,  true,  true,  true},
    {"moment, procedure 3, no results",    2, 3, 3, false, false, false, false, false, true,  false, false, true},
    {"moment, no results",                 2, 3, 1, false, false, false, false, false, false, false, false, false},
    {"simple joint, results",              1, 1, 3, true,  false, false, false, false, false, true,  false, false},
    {"simple joint, no results",           1, 0, 0, false, false, false, false, false, false, false, false, false},
    {"no joint",                           0, 0, 0, false, false, false, false, false, false, false, false, false},
};

}  // namespace

// The result and curve commands follow the joint kind, the moment sign, the design
// procedure and whether there are results.
TEST(MainRules, ResultCommandsFollowJointKindMomentSignAndProcedure)
{
    for (const EnableCase& c : enableCases) {
        SCOPED_TRACE(c.name);
        TMainWindowFacts f;
        f.framing = c.framing;
        f.momentSign = c.momentSign;
        f.designProc = c.designProc;
        f.resultsAvailable = c.results;
        f.mnDown = c.mnDown;
        const TMainCommands s = MainCommandStates(f);
        EXPECT_EQ(s.mpos, c.mpos);
        EXPECT_EQ(s.mneg, c.mneg);
        EXPECT_EQ(s.mn, c.mn);
        EXPECT_EQ(s.curvesVisible, c.curvesVisible);
        EXPECT_EQ(s.curvesEnabled, c.curvesEnabled);
        EXPECT_EQ(s.mphiCurve, c.mphi);
        // The curves command is named "M-N interaction" where it opens that view.
        EXPECT_EQ(s.curvesShowInteraction, c.mphi && c.mnDown);
        EXPECT_EQ(s.multipleCurveVisible, c.multipleVisible);
        EXPECT_EQ(s.multipleCurveEnabled, c.results);
        EXPECT_EQ(s.resultsMenu, c.results);
    }
}

// The curve buttons: with results of a moment joint a marked curve presses its button
// and an unmarked one keeps its state; the interaction view or no results release all.
TEST(MainRules, CurveButtonsPressMarkedCurvesOnly)
{
    TMainWindowFacts f;
    f.framing = 2;
    f.momentSign = 1;
    f.designProc = 3;
    f.resultsAvailable = true;
    f.curveChoice = {true, false, true};
    using Down = std::array<std::optional<bool>, 3>;
    EXPECT_EQ(MainCommandStates(f).curveDown, (Down{true, std::nullopt, true}));
    f.mnDown = true;
    EXPECT_EQ(MainCommandStates(f).curveDown, (Down{false, false, false}));
    f.mnDown = false;
    f.resultsAvailable = false;
    EXPECT_EQ(MainCommandStates(f).curveDown, (Down{false, false, false}));
}

// The file-bound commands: the results button needs the calculation note, the protocol
// its file, the input an open joint table; the back-to button shows in interface mode.
TEST(MainRules, FileBoundCommands)
{
    TMainWindowFacts f;
    f.resultsAvailable = true;
    EXPECT_FALSE(MainCommandStates(f).resultsButton);
    f.calcNoteExists = true;
    EXPECT_TRUE(MainCommandStates(f).resultsButton);
    f.resultsAvailable = false;
    EXPECT_FALSE(MainCommandStates(f).resultsButton);

    EXPECT_FALSE(MainCommandStates(f).protocol);
    EXPECT_FALSE(MainCommandStates(f).input);
    EXPECT_FALSE(MainCommandStates(f).load);
    EXPECT_FALSE(MainCommandStates(f).backToVisible);
    f.protocolExists = f.jointTableOpen = f.jointTableFileExists = f.interfaceMode = true;
    const TMainCommands s = MainCommandStates(f);
    EXPECT_TRUE(s.protocol);
    EXPECT_TRUE(s.input);
    EXPECT_TRUE(s.load);
    EXPECT_TRUE(s.backToVisible);

    for (int kind : {1, 2, 3}) {
        f.viewKind = kind;
        EXPECT_EQ(MainCommandStates(f).viewDown, kind);
    }
}

// Names that stand for "none chosen" stay out of the caption and the title.
TEST(MainRules, CaptionsLeaveOutUnchosenNames)
{
    const struct {
        const char* project;
        const char* joint;
        const char* caption;
        const char* title;
    } cases[] = {
        {"<Project not specified>", "<Joint not specified>", "Zub", "Zub"},
        {"Hall", "<Joint not specified>", "Zub", "Zub [Hall]"},
        {"Hall", "J1", "Zub [J1]", "Zub [Hall - J1]"},
        {"", "", "Zub", "Zub"},
    };
    for (const auto& c : cases) {
        const TMainCaptions t = MainCaptions("Zub", c.project, c.joint);
        EXPECT_EQ(t.caption, c.caption) << c.project << " " << c.joint;
        EXPECT_EQ(t.applicationTitle, c.title) << c.project << " " << c.joint;
    }
    EXPECT_EQ(StatusText("Project:", "Hall"), "Project: Hall");
    EXPECT_EQ(StatusText("Project", "Hall"), "Project: Hall");
}

// Swapping two panes exchanges their contents; a drop on the pane itself changes
// nothing; codes of a damaged settings file give the default layout, so no content is
// lost.
TEST(MainRules, PaneLayoutSwapsAndRefusesDamagedCodes)
{
    TPaneLayout panes;
    EXPECT_EQ(panes.Code(TPane::LeftTop), kPaneDrawing);
    EXPECT_EQ(panes.Code(TPane::Right), kPaneResultBox);
    EXPECT_EQ(panes.Code(TPane::LeftBottom), kPaneCurves);
    panes.Swap(TPane::LeftTop, TPane::Right);
    EXPECT_EQ(panes.Code(TPane::LeftTop), kPaneResultBox);
    EXPECT_EQ(panes.Code(TPane::Right), kPaneDrawing);
    EXPECT_EQ(panes.PaneOf(kPaneDrawing), TPane::Right);
    const TPaneLayout before = panes;
    panes.Swap(TPane::Right, TPane::Right);
    EXPECT_EQ(panes, before);

    EXPECT_EQ(TPaneLayout(3, 1, 2).Code(TPane::LeftBottom), 1);
    for (auto codes : {std::array{1, 1, 1}, std::array{1, 2, 4}, std::array{0, 2, 3}})
        EXPECT_EQ(TPaneLayout(codes[0], codes[1], codes[2]), TPaneLayout());
}

// The close puts every value into the settings and keeps what else they hold.
TEST(MainRules, ClosingWritesTheSettings)
{
    zub::IniFile ini;
    ini.parse("[Program]\nProgramLanguage=DE\n");
    TMainWindowSettings s;
    s.workDir = "/home/eng/Zub/";
    s.project = "Hall";
    s.joint = "J1";
    s.relWidthLeft = 0.355;
    s.relHeightLeftTop = 0.625;
    s.panes.Swap(TPane::LeftTop, TPane::LeftBottom);
    s.highlightComponents = false;
    PutMainWindowSettings(ini, s);
    EXPECT_EQ(ini.readString("Program", "ProgramLanguage", ""), "DE");
    EXPECT_EQ(ini.readString("Program", "WorkDirectory", ""), "/home/eng/Zub/");
    EXPECT_EQ(ini.readString("Program", "Project", ""), "Hall");
    EXPECT_EQ(ini.readString("Program", "Joint", ""), "J1");
    EXPECT_EQ(ini.readString("Desktop", "RelWidthLeft", ""), "36");
    EXPECT_EQ(ini.readString("Desktop", "RelHeightLeftTop", ""), "62");  // half to even
    EXPECT_EQ(ini.readString("Desktop", "PanLeftTop", ""), "3");
    EXPECT_EQ(ini.readString("Desktop", "PanLeftBottom", ""), "1");
    EXPECT_EQ(ini.readString("Desktop", "PanRight", ""), "2");
    EXPECT_EQ(ini.readString("GraphicOptions", "HighlightComponents", ""), "0");
}

// What stands for no project or no joint is no name: it is never written back, or the
// next start would look for a project of that name. A language the start refused and
// replaced is written as the one taken; one the settings name in another case is kept.
TEST(MainRules, ClosingWritesNeitherPlaceholdersNorRefusedValues)
{
    zub::IniFile ini;
    ini.parse("[Program]\nProgramLanguage=" + std::string(100000, 'x') + "\nOutputLanguage=uk\n");
    TMainWindowSettings s;
    s.workDir = "/home/eng/Zub/";
    s.project = "<Project not specified>";
    s.joint = "<Joint not specified>";
    s.programLanguage = "UK";
    s.outputLanguage = "UK";
    PutMainWindowSettings(ini, s);
    EXPECT_EQ(ini.readString("Program", "Project", "?"), "");
    EXPECT_EQ(ini.readString("Program", "Joint", "?"), "");
    EXPECT_EQ(ini.readString("Program", "ProgramLanguage", ""), "UK");
    EXPECT_EQ(ini.readString("Program", "OutputLanguage", ""), "uk");

    // Names as the project's files are named: in UTF-8.
    s.project = "B\xfcrohaus S\xfc" "d";
    s.joint = "\xc4" "1";
    PutMainWindowSettings(ini, s);
    EXPECT_EQ(ini.readString("Program", "Project", ""), "B\xc3\xbcrohaus S\xc3\xbc" "d");
    EXPECT_EQ(ini.readString("Program", "Joint", ""), "\xc3\x84" "1");
}

// A folder that is gone, a file, and a folder in which nothing can be written are
// refused, each with its reason; a writable folder is taken and left as it was.
TEST(MainRules, WorkingDirectoryMustBeAWritableFolder)
{
    shelltest::UserFolders user;
    SetProgramLanguage("UK");
    shelltest::TempFolder folder;
    folder.write("plain.txt", "x");
    EXPECT_EQ(WorkDirProblem(folder.dir()), "");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path))
        ++entries;
    EXPECT_EQ(entries, 1);  // the probe file is gone again

    EXPECT_EQ(WorkDirProblem(folder.file("gone")),
              "The folder " + folder.file("gone") + " does not exist.");
    EXPECT_EQ(WorkDirProblem(folder.file("plain.txt")), folder.file("plain.txt") + " is not a folder.");
    // A pseudo file system refuses new files even to the superuser.
    const std::string refused = WorkDirProblem("/proc/self/");
    EXPECT_EQ(refused.rfind("No file can be written in the folder /proc/self/", 0), 0u) << refused;
    if (geteuid() != 0) {
        const std::string locked = folder.file("locked");
        std::filesystem::create_directory(locked);
        chmod(locked.c_str(), 0555);
        EXPECT_NE(WorkDirProblem(locked), "");
        chmod(locked.c_str(), 0755);
    }
    SetProgramLanguage("none-open");
}
