#include "commandline.h"

#include "calcio/momentrecords.h"
#include "model/mylib.h"
#include "model/project.h"

#include "common/codepage.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "common/regularfile.h"
#include "common/simplefile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace {

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// Whether a parameter is one of the program's switches.
bool knownSwitch(const std::string& arg)
{
    const std::string head = upper(arg.substr(0, 3));
    const std::string whole = upper(arg);
    return head == "/C-" || head == "/F-" || whole == "/DEV" || whole == "/RES" ||
           whole == "/AGREE_DISCLAIMER";
}

/// A text of the start in the program's language, "#" a line break; `english` where the
/// language file has none (no language chosen yet).
std::string startText(const char* key, const std::string& english)
{
    const zub::IniFile* file = ProgramLanguageFile();
    const auto given = file ? file->value("Welcome", key) : std::nullopt;
    std::string text = given ? std::string(*given) : english;
    for (std::size_t at = 0; (at = text.find('#', at)) != std::string::npos; at += 2)
        text.replace(at, 1, "\r\n");
    return text;
}

bool isRegularFile(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

TInterfaceFileFacts SniffInterfaceFile(const std::string& path)
{
    TInterfaceFileFacts facts;
    std::string bytes;
    if (!isRegularFile(path))
        return facts;
    // Read as the libraries read a data file: one beyond its bound is no joint's.
    if (const zub::FileRead read = zub::readRegularFile(path, zub::kDataFileLimit, bytes); read != zub::FileRead::Read) {
        facts.unread = zub::fileReadProblem(zub::PathAsText(path), read, zub::kDataFileLimit);
        return facts;
    }
    const std::vector<std::string> lines = zub::splitLines(bytes);
    const std::string first = lines.empty() ? std::string() : lines.front();
    // A simple file as the simple library reads it (a byte order mark, a CR alone ending
    // a line).
    if (zub::simplefile::IsSimpleFile(bytes)) {
        zub::IniFile ini;
        zub::simplefile::Parse(bytes, ini);
        facts.form = TInterfaceForm::Simple;
        // Names as the import takes them: up to a "!", without the blanks around them.
        const auto text = [&ini](std::string_view section, std::string_view key) {
            return std::string(zub::trim(zub::simplefile::RawValue(ini, section, key).value_or("")));
        };
        facts.project = text("Project", "Name");
        // A file that names no project is a project of its own, named as the file is.
        if (facts.project.empty()) {
            facts.project = ProjectNameOfFile(fs::path(path).stem().string());
            facts.unkeptOfName = UnkeptInFileName(fs::path(path).stem().string());
        }
        // The joint's section is the one that the first joint entry names ("Joint1" in
        // the program's own files, any name in another program's).
        const std::string entry = text("Joints", "1");
        const std::string section(zub::trim(std::string_view(entry).substr(0, entry.find(','))));
        facts.joint = text(!section.empty() && ini.hasSection(section) ? section : "Joint1", "Name");
    } else if (zub::momentfile::namesFormat(bytes)) {
        // Read as the moment library reads it.
        const zub::momentfile::DataFile file(bytes);
        // A name taken from the file's own name is the program's text of it, as the
        // project's files are named from that text.
        const std::string stem = ProjectNameOfFile(fs::path(path).stem().string());
        const TMomentName project = MomentProjectName(file, stem), joint = MomentJointId(file, stem);
        facts.form = TInterfaceForm::Moment;
        facts.project = project.name;
        facts.projectLine = project.line;
        facts.joint = joint.name;
        facts.jointLine = joint.line;
        if (project.line.empty() || joint.line.empty())
            facts.unkeptOfName = UnkeptInFileName(fs::path(path).stem().string());
    }
    return facts;
}

bool DisclaimerAgreed(const std::vector<std::string>& args)
{
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& a) { return upper(a) == "/AGREE_DISCLAIMER"; });
}

bool HelpAsked(const std::vector<std::string>& args)
{
    return std::any_of(args.begin(), args.end(), [](const std::string& a) {
        const std::string u = upper(a);
        return u == "--HELP" || u == "-H" || u == "/?" || u == "/HELP";
    });
}

std::string CommandLineUsage()
{
    return "Usage: Zub [/AGREE_DISCLAIMER] [/C-<program> /F-<data file>] [/DEV | /RES]\n"
           "\n"
           "  /AGREE_DISCLAIMER   the disclaimer is agreed to and not shown\n"
           "  /C-<program>        started by another program, named in the title; with\n"
           "                      /F- its joint is edited and \"Back to <program>\" writes\n"
           "                      it back into the data file\n"
           "  /F-<data file>      a moment or simple joint's data file: its folder becomes\n"
           "                      the working directory, its project and joint the current\n"
           "                      ones\n"
           "  /DEV                development mode\n"
           "  /RES                research mode (with development mode)\n"
           "  --help              this text\n"
           "\n"
           "A switch and its value are one word, without a blank (/F-joint.dat); switches\n"
           "are read in any case.\n";
}

std::vector<std::string> UnknownSwitches(const std::vector<std::string>& args)
{
    std::vector<std::string> unknown;
    for (const std::string& arg : args)
        if (!knownSwitch(arg))
            unknown.push_back(arg);
    return unknown;
}

std::string UnknownSwitchesMessage(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& arg : UnknownSwitches(args))
        text += "Invalid command line parameter: '" + arg + "'\n";
    return text.empty() ? text : text + "\n" + CommandLineUsage();
}

std::string NoDisplayMessage(const std::string& platform, const std::string& x11Display,
                             const std::string& waylandDisplay)
{
    if (!platform.empty() || !x11Display.empty() || !waylandDisplay.empty())
        return {};
    return "Zub shows windows and needs a display for them: none is set (DISPLAY and\n"
           "WAYLAND_DISPLAY are empty). On a machine without a display, scripts/run.sh\n"
           "calculates the example joints instead and prints their results.\n";
}

std::string TStartState::FinalTitle() const
{
    if (research)
        return programTitle + "-Research";
    if (development)
        return programTitle + "-DEV";
    return programTitle;
}

namespace {

/// "/F-" + file: the file found in the working directory or in the folder it names,
/// its form told, and the project and joint it names taken for the start. A file that
/// is missing, of neither form or naming a project or joint that cannot be a file name
/// changes nothing but ends interface mode; only a good file's folder becomes the
/// working directory, so a mistyped path never leaves the start in a folder that does
/// not exist.
void interfaceFile(const std::string& value, TStartState& s,
                   std::vector<TCommandLineMessage>& messages)
{
    const std::string given = zub::normalizeDir(value);
    std::string file, folder = s.workDir;
    if (given.find('/') == std::string::npos) {
        file = s.workDir + given;
    } else {
        std::error_code ec;
        file = fs::absolute(fs::path(given), ec).string();
        if (ec)
            file = given;
        folder = zub::parentDir(file) + "/";
    }
    auto fail = [&](const std::string& text) {
        messages.push_back({s.programTitle, text, {}});
        s.callerName.clear();
        s.callerFile.clear();
        s.form = TInterfaceForm::None;
    };
    std::error_code ec;
    if (!given.empty() && fs::exists(file, ec) && !isRegularFile(file)) {
        // A device, a FIFO or a folder was found: it is no file to read a joint from.
        fail("COMMAND LINE ERROR: Specified input file is not a regular file:\r\n'" + zub::PathAsText(file) + "'");
        return;
    }
    if (given.empty() || !isRegularFile(file)) {
        fail("COMMAND LINE ERROR: Specified input file not found:\r\n'" + zub::PathAsText(file) + "'");
        return;
    }
    const TInterfaceFileFacts facts = SniffInterfaceFile(file);
    // A file that cannot be read (one far larger than any joint's) is no fault of the
    // command line: said as it is, without that heading.
    if (facts.form == TInterfaceForm::None) {
        fail(facts.unread.empty()
                 ? "COMMAND LINE ERROR: Invalid input file:\r\nFormat error in '" + zub::PathAsText(file) + "'"
                 : facts.unread);
        return;
    }
    // A project or joint named as the file is, whose name its files cannot keep: said
    // before anything is made, naming the characters as the file's name has them. A name
    // put in their stead would be one the caller never gave.
    if (!facts.unkeptOfName.empty()) {
        const bool project = facts.projectLine.empty();
        const bool joint = facts.form == TInterfaceForm::Moment && facts.jointLine.empty();
        const char* named = project && joint ? "neither project nor joint" : project ? "no project" : "no joint";
        const char* what = project && joint ? "the project and its joint" : project ? "the project" : "the joint";
        const char* line = facts.form == TInterfaceForm::Simple ? "[Project] Name="
                           : project && joint                   ? "*Project= and *JOINT_ID="
                           : project                            ? "*Project="
                                                                : "*JOINT_ID=";
        // Nor is a name the project's files cannot keep: the file is as the caller made it.
        fail("The file '" + file + "' names " + named + ", and " + what +
             " would take the file's name, '" + fs::path(file).stem().string() +
             "'; but a project's files keep their names in Windows-1252, which lacks the characters " +
             facts.unkeptOfName + ". Rename the file, or name " + what + " in it (" + line + ").");
        messages.back().utf8 = true;
        return;
    }
    // The project and joint name files in the working directory: a name that is empty
    // or holds a path separator would reach outside it.
    const std::pair<std::string, std::string> names[] = {{facts.project, facts.projectLine},
                                                         {facts.joint, facts.jointLine}};
    for (const auto& [name, line] : names) {
        if (const std::string problem = FileNameProblem(name); !problem.empty()) {
            // The line that gave the name, where one did.
            fail("COMMAND LINE ERROR: Invalid input file:\r\nThe name '" + name + "'" +
                 (line.empty() ? "" : " of the line " + line) + " in '" + zub::PathAsText(file) +
                 "' cannot be used: " + problem);
            return;
        }
    }
    s.callerFile = file;
    s.workDir = folder;
    s.form = facts.form;
    s.selectedProject = facts.project;
    s.selectedJoint = facts.joint;
}

}  // namespace

std::vector<TCommandLineMessage> EvaluateCommandLine(const std::vector<std::string>& args,
                                                     TStartState& s)
{
    std::vector<TCommandLineMessage> messages;
    for (const std::string& arg : args) {
        const std::string head = upper(arg.substr(0, 3));
        const std::string whole = upper(arg);
        if (head == "/C-") {
            s.callerName = arg.substr(3);
            s.programTitle = s.callerName + "-" + s.programTitle;
        } else if (whole == "/DEV") {
            s.development = true;
        } else if (whole == "/RES") {
            s.development = true;
            s.research = true;
        } else if (whole == "/AGREE_DISCLAIMER") {
            // Taken before the disclaimer would be shown.
        } else if (head == "/F-") {
            interfaceFile(arg.substr(3), s, messages);
        } else {
            // The switches the program knows follow, line for line as the list sets
            // them out, so that the next try can use one.
            std::string text = startText("InvalidParameter",
                                         "ERROR: Invalid command line parameter:#'%s'");
            if (const auto at = text.find("%s"); at != std::string::npos)
                text.replace(at, 2, arg);
            std::string usage = startText("Usage", CommandLineUsage());
            for (std::size_t at = 0; (at = usage.find("\r\n", at)) != std::string::npos;)
                usage.erase(at, 1);
            messages.push_back({s.programTitle, text, usage});
        }
    }
    return messages;
}
