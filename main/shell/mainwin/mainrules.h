// What the main window decides, without the window: which of its commands are enabled
// or shown for the current joint and its results, its caption and the application's
// title, where each of its three panes' contents stands, and the settings it writes
// when it closes.
#pragma once

#include "calcio/resultstate.h"

#include "common/ini.h"

#include <array>
#include <optional>
#include <string>

class TJointData;

/// What the command states depend on.
struct TMainWindowFacts {
    int framing = 0;               //!< 1 simple joint, 2 moment joint
    int momentSign = 0;            //!< 1 positive, 2 negative, 3 both, 4 moment-axial interaction
    int designProc = 0;            //!< design procedure 1..3
    bool resultsAvailable = false;
    bool calcNoteExists = false;   //!< the working directory holds "calcnote1.out"
    bool protocolExists = false;   //!< the working directory holds "protocol.out"
    bool jointTableFileExists = false;  //!< the project's joint table is a file of the working directory
    bool jointTableOpen = false;   //!< the project's joint table is open on a record
    bool interfaceMode = false;
    bool mnDown = false;           //!< the interaction button is down
    int viewKind = 1;              //!< view kind of drawing slot 0
    TCurveChoice curveChoice;      //!< curves marked in the curves window
};

/// Enabled, visible and down states of the main window's commands.
struct TMainCommands {
    bool load = false;             //!< Load1, TBtnLoad and mmDbConvrt
    bool protocol = false;         //!< Protocol1
    bool input = false;            //!< BtnInput, Joint1 and DoPrint
    bool resultsButton = false;    //!< BtnResults
    bool resultsMenu = false;      //!< Results1
    bool backToVisible = false;    //!< BtnBackTo
    bool mpos = false, mneg = false, mn = false;  //!< TBtnMpos, TBtnMneg, TBtnMN
    bool curvesVisible = false;    //!< TBtnCurveBL, TBtnCurveTL, TBtnCurveNL
    bool curvesEnabled = false;
    /// Down state of each curve button (bi-linear, tri-linear, non-linear); nothing
    /// where a button keeps the state it has.
    std::array<std::optional<bool>, 3> curveDown;
    bool mphiCurve = false;        //!< MphiCurve1
    /// MphiCurve1 opens the M-N interaction (its view is shown) and is named so.
    bool curvesShowInteraction = false;
    bool multipleCurveVisible = false;  //!< MultipleCurve1 and LineMultipleCurve
    bool multipleCurveEnabled = false;
    int viewDown = 1;              //!< TBtnView1..3: the one that is down (0 none)

    bool operator==(const TMainCommands&) const = default;
};

TMainCommands MainCommandStates(const TMainWindowFacts& facts);

/// What the print command answers for a simple joint, whose results the summary sheet
/// cannot lay out; nothing is printed. It sends the user to the results button when
/// that is enabled (`resultsButton`), else to the calculation that gives the results.
std::string SimpleJointPrintMessage(bool resultsButton);

/// What the print command answers for a moment joint that is not described yet (no
/// beam section or no connection, as a new joint starts): its sheet would show nothing
/// of it, so nothing is printed. Empty when the sheet can be printed; a joint that is
/// described but not calculated prints, and its sheet says that it is not calculated.
std::string EmptyJointPrintMessage(const TJointData& joint);

/// The window's caption and the application's title for the project `projectName`
/// and its current joint; names beginning with "<" (none chosen) are left out.
struct TMainCaptions {
    std::string caption;
    std::string applicationTitle;
};
TMainCaptions MainCaptions(const std::string& programTitle, const std::string& projectName,
                           const std::string& currentJoint);

/// A status-bar text: the label, ": " unless the label ends with a colon already, the
/// value.
std::string StatusText(const std::string& label, const std::string& value);
/// The project as the status line names it: `noProject`, the screen language's words,
/// while none is chosen (the project's name then stands for "none").
std::string ProjectStatusName(const std::string& projectName, const std::string& noProject);

/// Pane contents: 1 joint drawing, 2 result box, 3 curve diagram.
enum : int { kPaneDrawing = 1, kPaneResultBox = 2, kPaneCurves = 3 };
/// The three panes.
enum class TPane { LeftTop, LeftBottom, Right };

/// Which pane shows what: the three codes are always a permutation of 1, 2, 3.
class TPaneLayout {
public:
    TPaneLayout() = default;
    /// The codes as read from the settings; anything but a permutation of 1, 2, 3 (a
    /// damaged file) gives the default layout, so no content is ever lost.
    TPaneLayout(int leftTop, int leftBottom, int right);

    int Code(TPane pane) const { return codes_[static_cast<int>(pane)]; }
    /// The pane that shows `code`.
    TPane PaneOf(int code) const;
    /// The drop of pane `from` onto pane `to`: the two exchange their contents; a drop
    /// on the pane itself changes nothing.
    void Swap(TPane from, TPane to);

    bool operator==(const TPaneLayout&) const = default;

private:
    std::array<int, 3> codes_{kPaneDrawing, kPaneCurves, kPaneResultBox};
};

/// What the main window keeps in the settings file when it closes.
struct TMainWindowSettings {
    std::string workDir;
    std::string project;
    std::string joint;
    /// Started on a caller's file: the folder, project and joint are the caller's, not
    /// the user's own, and the user's stay for the next ordinary start.
    bool handedOver = false;
    /// The languages in effect: where the settings name another (one the start refused
    /// and replaced), the one in effect is written, so the refusal is not said again.
    std::string programLanguage;
    std::string outputLanguage;
    double relWidthLeft = 0.40;
    double relHeightLeftTop = 0.50;
    TPaneLayout panes;
    bool highlightComponents = true;
};
/// Puts them into the settings `ini`, which keeps what else it holds; the window
/// saves them in one go. A "<...>" text that stands for no project or no joint is
/// written as no name; names are written in UTF-8. After a hand-over the working
/// directory, project and joint are left as the settings hold them.
void PutMainWindowSettings(zub::IniFile& ini, const TMainWindowSettings& s);

/// Why `dir` cannot be the working directory (it does not exist, is no folder, or no
/// file can be created in it), in the program language; empty when it can.
std::string WorkDirProblem(const std::string& dir);
