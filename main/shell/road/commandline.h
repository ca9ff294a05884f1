// The command line of Zub and the interface file another program hands over with it.
//
// Switches are compared in upper case and evaluated in command-line order; a switch and
// its value are one parameter ("/C-CAD", "/F-joint.dat"). "/C-" names the calling
// program, "/F-" its interface file, "/DEV" and "/RES" switch development and research
// mode on, "/AGREE_DISCLAIMER" skips the disclaimer. Anything else is reported and
// skipped; the start goes on.
//
// Interface mode needs both the caller and a readable interface file of one of the two
// forms: "/C-" without one only puts the caller's name into the title, and the start is
// an ordinary one (nothing is created, imported or written back).
#pragma once

#include <string>
#include <vector>

/// The form of an interface file, told by its first line.
enum class TInterfaceForm {
    None,    //!< neither form
    Simple,  //!< "; Zub Interface2 ...": the INI form of the simple-joint library
    Moment,  //!< "*Zub Interface1 ...": the record form of the moment-joint library
};

/// What the start needs of an interface file: its form and the project and joint it
/// names ([Project] Name and [Joint1] Name of the simple form; of the moment form as
/// MomentProjectName and MomentJointId take them, a file in the library's own form
/// naming its project and joint after the file), and the lines of the moment form that
/// gave them (empty where a name is the file's).
struct TInterfaceFileFacts {
    TInterfaceForm form = TInterfaceForm::None;
    std::string project;
    std::string joint;
    std::string projectLine;
    std::string jointLine;
    /// Where the project or its joint takes the file's own name: the characters of that
    /// name the project's files cannot keep (UTF-8, "UnkeptInFileName"); else empty.
    std::string unkeptOfName;
    /// Why the file was not read (one beyond the bound of a data file); else empty.
    std::string unread;
};

/// Reads the first line of `path` and the names; form None for a file that cannot be
/// read or is of neither form.
TInterfaceFileFacts SniffInterfaceFile(const std::string& path);

/// True when one parameter is "/AGREE_DISCLAIMER" in any case.
bool DisclaimerAgreed(const std::vector<std::string>& args);

/// True when one parameter asks for the usage: "--help", "-h", "/?" or "/HELP" (any
/// case). The program then prints `CommandLineUsage` and ends, before it opens a window
/// (so it needs no display for it).
bool HelpAsked(const std::vector<std::string>& args);

/// The switches of the command line, one a line, for a terminal and for the message of
/// a switch the program does not know.
std::string CommandLineUsage();

/// Why the program cannot open its windows, "" when it can try: no window platform is
/// chosen (`platform`, the value of QT_QPA_PLATFORM) and no display is named
/// (`x11Display` and `waylandDisplay`, the values of DISPLAY and WAYLAND_DISPLAY), where
/// the window kit would abort with a message of its own that names no cause.
std::string NoDisplayMessage(const std::string& platform, const std::string& x11Display,
                             const std::string& waylandDisplay);

/// What the command line decides, starting from what the settings file gave.
struct TStartState {
    std::string workDir;                 //!< ends with "/"; "/F-" with a folder replaces it
    std::string programTitle = "Zub";    //!< "/C-" puts the caller and "-" in front
    std::string callerName;              //!< text after "/C-"
    std::string callerFile;              //!< the "/F-" file as a full path
    TInterfaceForm form = TInterfaceForm::None;
    bool development = false;            //!< "/DEV" or "/RES"
    bool research = false;               //!< "/RES"
    std::string selectedProject;         //!< project to open at the start
    std::string selectedJoint;           //!< its joint to open

    /// A caller and its interface file, read without error.
    bool InterfaceMode() const { return !callerName.empty() && !callerFile.empty(); }
    /// The title once the modes are known: "-Research" or "-DEV" appended.
    std::string FinalTitle() const;
};

/// One message of the evaluation: shown as an error box with the title at that moment.
struct TCommandLineMessage {
    std::string caption;
    std::string text;
    std::string fixedLines;  //!< shown below the text line for line (the switch list)
    bool utf8 = false;       //!< the text is UTF-8: it names characters the code page lacks
};

/// The parameters that name no switch of the program, in command-line order.
std::vector<std::string> UnknownSwitches(const std::vector<std::string>& args);

/// For a terminal: each parameter that names no switch, then the usage; "" when every
/// parameter is known.
std::string UnknownSwitchesMessage(const std::vector<std::string>& args);

/// Evaluates the parameters (without the program's own name) in order into `state`;
/// returns the messages to show, in order.
std::vector<TCommandLineMessage> EvaluateCommandLine(const std::vector<std::string>& args,
                                                     TStartState& state);
