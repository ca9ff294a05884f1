// The command line: switches in any case and in order, the caller's title, the
// interface file found in the working directory or in the folder it names, told by its
// first line, and every bad parameter reported while the start goes on.
#include "shell/road/commandline.h"

#include "shelltest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Case {
    const char* name;
    std::vector<std::string> args;  //!< "%W" stands for the temporary folder
    std::string title;              //!< the final title
    bool interfaceMode;
    std::string callerFile;         //!< relative to the temporary folder; "" none
    std::string workDir;            //!< relative to the temporary folder
    std::vector<std::string> messages;  //!< beginnings of the messages, in order
    std::string project, joint;
};

const char* const simpleFile = "; Zub Interface2 (for simple joints)\r\n[Project]\r\nName=Hall\r\n"
                               "[Joint1]\r\nName=J7\r\n";
const char* const momentFile = "*Zub Interface1 V 1.0 12.12.2026\n*Project=Hall B\n*JOINT_ID=M1\n"
                               "   2      1.00           configuration\n";

std::string expand(std::string text, const std::string& dir)
{
    for (auto at = text.find("%W"); at != std::string::npos; at = text.find("%W"))
        text.replace(at, 2, dir);
    return text;
}

}  // namespace

TEST(CommandLine, Table)
{
    shelltest::TempFolder tmp;
    tmp.write("work/joint.dat", simpleFile);
    tmp.write("sub/moment.dat", momentFile);
    tmp.write("sub/bad.dat", "[Project]\nName=Hall\n");
    tmp.write("sub/tricky.dat", "; Zub Interface2\n[Project]\nName=../outside\n[Joint1]\nName=J1\n");
    tmp.write("sub/nojoint.dat", "*Zub Interface1\n*Project=Hall\n");
    tmp.write("sub/long.dat", "*Zub Interface1\n*Project=" + std::string(330, 'P') + "\n*JOINT_ID=M1\n");
    tmp.write("sub/library.dat", "\xEF\xBB\xBF*ZUB INTERFACE1\r*TITLE=Eaves\r*JOINT=  Joint 1\r   2      1.00\r");
    tmp.write("sub/slash.dat", "*Zub Interface1\n*Project=Hall\n*JOINT=E/1\n");
    std::filesystem::create_directories(tmp.path / "sub/folder.dat");
    ASSERT_EQ(::mkfifo(tmp.file("sub/pipe.dat").c_str(), 0600), 0);
    const std::string d = tmp.dir();

    const Case cases[] = {
        {"agree in lower case is no bad parameter", {"/agree_disclaimer"}, "Zub", false, "", "work/", {}, "P0", "J0"},
        {"caller gives its title", {"/C-CAD"}, "CAD-Zub", false, "", "work/", {}, "P0", "J0"},
        {"caller and development mode", {"/c-CAD", "/dev"}, "CAD-Zub-DEV", false, "", "work/", {}, "P0", "J0"},
        {"research mode", {"/RES"}, "Zub-Research", false, "", "work/", {}, "P0", "J0"},
        {"unknown switch reported, the rest goes on", {"/X", "/C-CAD"}, "CAD-Zub", false, "", "work/",
         {"ERROR: Invalid command line parameter:\r\n'/X'"}, "P0", "J0"},
        {"file without folder is found in the working directory", {"/C-CAD", "/F-joint.dat"}, "CAD-Zub", true,
         "work/joint.dat", "work/", {}, "Hall", "J7"},
        {"file with folder makes it the working directory", {"/C-CAD", "/F-%Wsub/moment.dat"}, "CAD-Zub", true,
         "sub/moment.dat", "sub/", {}, "Hall B", "M1"},
        {"backslashes are folder separators", {"/C-CAD", "/F-%Wsub\\moment.dat"}, "CAD-Zub", true,
         "sub/moment.dat", "sub/", {}, "Hall B", "M1"},
        {"file before caller", {"/F-joint.dat", "/C-CAD"}, "CAD-Zub", true, "work/joint.dat", "work/", {}, "Hall", "J7"},
        {"file without caller selects its project only", {"/F-joint.dat"}, "Zub", false, "work/joint.dat", "work/", {},
         "Hall", "J7"},
        {"missing file ends interface mode, folder kept", {"/C-CAD", "/F-%Wsub/none.dat"}, "CAD-Zub", false, "",
         "work/", {"COMMAND LINE ERROR: Specified input file not found:\r\n'" + d + "sub/none.dat'"}, "P0", "J0"},
        // What exists but is no regular file is named as such: it was found.
        {"a folder is no file", {"/C-CAD", "/F-%Wsub/folder.dat"}, "CAD-Zub", false, "", "work/",
         {"COMMAND LINE ERROR: Specified input file is not a regular file:\r\n'" + d + "sub/folder.dat'"}, "P0",
         "J0"},
        {"a character device is no file", {"/C-CAD", "/F-/dev/null"}, "CAD-Zub", false, "", "work/",
         {"COMMAND LINE ERROR: Specified input file is not a regular file:\r\n'/dev/null'"}, "P0", "J0"},
        {"a FIFO is no file", {"/C-CAD", "/F-%Wsub/pipe.dat"}, "CAD-Zub", false, "", "work/",
         {"COMMAND LINE ERROR: Specified input file is not a regular file:\r\n'" + d + "sub/pipe.dat'"}, "P0",
         "J0"},
        {"empty file name", {"/C-CAD", "/F-"}, "CAD-Zub", false, "", "work/",
         {"COMMAND LINE ERROR: Specified input file not found"}, "P0", "J0"},
        {"file of neither form", {"/C-CAD", "/F-%Wsub/bad.dat"}, "CAD-Zub", false, "", "work/",
         {"COMMAND LINE ERROR: Invalid input file:\r\nFormat error in '" + d + "sub/bad.dat'"}, "P0", "J0"},
        {"a project name reaching outside the folder", {"/C-CAD", "/F-%Wsub/tricky.dat"}, "CAD-Zub", false, "",
         "work/", {"COMMAND LINE ERROR: Invalid input file:\r\nThe name '../outside'"}, "P0", "J0"},
        // No file system takes a file name of 330 characters: no project can be made of it.
        {"a project name too long for a file name", {"/C-CAD", "/F-%Wsub/long.dat"}, "CAD-Zub", false, "", "work/",
         {"COMMAND LINE ERROR: Invalid input file:\r\nThe name '" + std::string(330, 'P') + "' of the line *Project= in '" + d +
          "sub/long.dat' cannot be used: The name is 330 characters long; a name holds at most 200."},
         "P0", "J0"},
        // A moment file in the library's own form names its joint by "*JOINT=", else the
        // joint and the project are named as the file.
        {"a file naming no joint", {"/C-CAD", "/F-%Wsub/nojoint.dat"}, "CAD-Zub", true, "sub/nojoint.dat", "sub/", {},
         "Hall", "nojoint"},
        {"the library's own form", {"/C-CAD", "/F-%Wsub/library.dat"}, "CAD-Zub", true, "sub/library.dat", "sub/", {},
         "library", "Joint 1"},
        {"a joint's name that cannot be a file's", {"/C-CAD", "/F-%Wsub/slash.dat"}, "CAD-Zub", false, "", "work/",
         {"COMMAND LINE ERROR: Invalid input file:\r\nThe name 'E/1' of the line *JOINT= in '" + d + "sub/slash.dat'"},
         "P0", "J0"},
        {"a failing file after a good one keeps the good one's folder but ends interface mode",
         {"/C-CAD", "/F-joint.dat", "/F-none.dat"}, "CAD-Zub", false, "", "work/",
         {"COMMAND LINE ERROR: Specified input file not found"}, "Hall", "J7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStartState s;
        s.workDir = d + "work/";
        s.selectedProject = "P0";
        s.selectedJoint = "J0";
        std::vector<std::string> args;
        for (const std::string& a : c.args)
            args.push_back(expand(a, d));
        const auto messages = EvaluateCommandLine(args, s);
        EXPECT_EQ(s.FinalTitle(), c.title);
        EXPECT_EQ(s.InterfaceMode(), c.interfaceMode);
        EXPECT_EQ(s.callerFile, c.callerFile.empty() ? "" : d + c.callerFile);
        EXPECT_EQ(s.workDir, d + c.workDir);
        ASSERT_EQ(messages.size(), c.messages.size());
        for (size_t i = 0; i < messages.size(); ++i)
            EXPECT_EQ(messages[i].text.substr(0, c.messages[i].size()), c.messages[i]);
        EXPECT_EQ(s.selectedProject, c.project);
        EXPECT_EQ(s.selectedJoint, c.joint);
    }
}

// The usage is asked for as terminals ask for it, in any case; it names every switch.
// A machine without any display is told so before the window kit would abort.
TEST(CommandLine, UsageAndTheDisplay)
{
    const struct {
        std::vector<std::string> args;
        bool help;
    } asked[] = {{{"--help"}, true}, {{"/AGREE_DISCLAIMER", "-h"}, true}, {{"/?"}, true},
                 {{"/help"}, true},  {{"--HELP"}, true},                   {{"/C-CAD", "/F-help"}, false},
                 {{"help"}, false},  {{}, false}};
    for (const auto& a : asked)
        EXPECT_EQ(HelpAsked(a.args), a.help) << (a.args.empty() ? std::string() : a.args.back());
    const std::string usage = CommandLineUsage();
    for (const char* known : {"/AGREE_DISCLAIMER", "/C-<program>", "/F-<data file>", "/DEV", "/RES", "--help"})
        EXPECT_NE(usage.find(known), std::string::npos) << known;

    const struct {
        const char* platform;
        const char* display;
        const char* wayland;
        bool refused;
    } displays[] = {{"", "", "", true},        {"", ":0", "", false}, {"", "", "wayland-0", false},
                    {"offscreen", "", "", false}, {"xcb", ":1", "", false}};
    for (const auto& d : displays)
        EXPECT_EQ(NoDisplayMessage(d.platform, d.display, d.wayland).empty(), !d.refused)
            << d.platform << "/" << d.display << "/" << d.wayland;
}

// Without a display no window names a switch the program does not know: the text for
// the terminal names each one, then the usage; known switches in any case say nothing.
TEST(CommandLine, UnknownSwitchesNamedForTheTerminal)
{
    EXPECT_EQ(UnknownSwitches({"/agree_disclaimer", "/FOO", "/c-CAD", "/F-x.dat", "/Dev", "bar"}),
              (std::vector<std::string>{"/FOO", "bar"}));
    const std::string text = UnknownSwitchesMessage({"/AGREE_DISCLAIMER", "/FOO"});
    EXPECT_EQ(text.rfind("Invalid command line parameter: '/FOO'\n\n", 0), 0u) << text;
    EXPECT_NE(text.find(CommandLineUsage()), std::string::npos) << text;
    EXPECT_EQ(UnknownSwitchesMessage({"/RES", "/C-CAD"}), "");
}

TEST(CommandLine, DisclaimerSwitchInAnyCase)
{
    EXPECT_TRUE(DisclaimerAgreed({"/C-X", "/Agree_Disclaimer"}));
    EXPECT_FALSE(DisclaimerAgreed({"/AGREE_DISCLAIMER2", "AGREE_DISCLAIMER"}));
    EXPECT_FALSE(DisclaimerAgreed({}));
}

// The first line tells the form (whatever follows it on that line); a file that
// begins with its [Project] section, an empty file and a missing one are neither. Before,
// a simple file with a byte order mark was of neither form, and one of CR line ends
// named no project.
TEST(CommandLine, InterfaceFileForms)
{
    shelltest::TempFolder tmp;
    const struct {
        const char* bytes;
        TInterfaceForm form;
        const char* project;
        const char* joint;
    } cases[] = {
        {"; Zub Interface2 (for simple joints)\n[Project]\nname=P\n[JOINT1]\nName=A\n", TInterfaceForm::Simple, "P", "A"},
        // The joint's section is the one that the first joint entry names.
        {"; Zub Interface2 (for simple joints)\n[Project]\nName=P\n[Joints]\nCount=1\n1=JointB,4,13\n"
         "[Joint1]\nName=A\n[JointB]\nName=B1\n",
         TInterfaceForm::Simple, "P", "B1"},
        {"*Zub Interface1 V 3.2 12.12.2026\r\n*project=Q\r\n*Joint_ID=B\r\n", TInterfaceForm::Moment, "Q", "B"},
        // A simple file that names no project is a project named as the file is.
        {"; Zub Interface2\n[Project]\n", TInterfaceForm::Simple, "f", ""},
        // Read as the simple library reads it: a byte order mark first, a CR alone ending
        // a line, the names up to a comment.
        {"\xEF\xBB\xBF; Zub Interface2\n[Project]\nName=P\n[Joint1]\nName=A\n", TInterfaceForm::Simple, "P", "A"},
        {"; Zub Interface2\r[Project]\rName=P\r[Joint1]\rName=A\r", TInterfaceForm::Simple, "P", "A"},
        {"; Zub Interface2\n[Project]\nName=P   ! the hall\n[Joint1]\nName=A\n", TInterfaceForm::Simple, "P", "A"},
        {"[Project]\nName=P\n; Zub Interface2\n", TInterfaceForm::None, "", ""},
        {" *Zub Interface1\n", TInterfaceForm::None, "", ""},
        {"", TInterfaceForm::None, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        tmp.write("f.dat", c.bytes);
        const TInterfaceFileFacts facts = SniffInterfaceFile(tmp.file("f.dat"));
        EXPECT_EQ(facts.form, c.form);
        EXPECT_EQ(facts.project, c.project);
        EXPECT_EQ(facts.joint, c.joint);
    }
    EXPECT_EQ(SniffInterfaceFile(tmp.file("missing.dat")).form, TInterfaceForm::None);
}
