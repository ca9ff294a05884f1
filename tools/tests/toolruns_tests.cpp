// The command-line tools run as a user runs them, in sequences and with the inputs that
// tell whether they say what the library says: two calculations in one folder never
// mix, the user's file is named as given, the results read as the result box shows
// them, and what went wrong goes to standard error with a status that says so.
#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kExamples = std::string(ZUB_SOURCE_DIR) + "/data/examples/";

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

struct ToolRun {
    int status = -1;
    std::string out, err;
};

class ToolRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int serial = 0;
        root_ = fs::temp_directory_path() / ("zub-toolruns-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Runs `tool` with `args` (each quoted), after the shell words `before` (a limit, an
    // environment); what it printed on either stream.
    ToolRun run(const std::string& tool, const std::vector<std::string>& args, const std::string& before = "") const
    {
        std::string command = before + " timeout 300 '" + std::string(ZUB_PROGRAM_DIR) + "/" + tool + "'";
        for (const std::string& a : args)
            command += " '" + a + "'";
        const fs::path out = root_ / "out.txt", err = root_ / "err.txt";
        command += " > '" + out.string() + "' 2> '" + err.string() + "' < /dev/null";
        const int status = std::system(command.c_str());
        ToolRun r;
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readAll(out);
        r.err = readAll(err);
        return r;
    }

    // Every file of `folder` but the data file the tools copy there, by name.
    static std::map<std::string, std::string> outputs(const fs::path& folder)
    {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename() != "Input.dat")
                files[e.path().filename().string()] = readAll(e.path());
        return files;
    }

    fs::path root_;
};

// One tool after the other in one folder, in either order: the folder then holds what
// the second tool alone leaves in a fresh folder, byte for byte, and the second tool
// prints what it prints there: no file, and no print, holds lines of both calculations.
TEST_F(ToolRuns, ACalculationNeverMixesWithTheOneBeforeInItsFolder)
{
    const struct {
        const char* tool;
        std::string example;
    } moment{"momentcalc", kExamples + "moment/welded_ec3.dat"}, simple{"simplecalc", kExamples + "simple/finplate-ec3.ini"};
    for (const auto& [first, second] : {std::pair(moment, simple), std::pair(simple, moment)}) {
        SCOPED_TRACE(std::string(first.tool) + " then " + second.tool);
        const fs::path work = root_ / "work";
        fs::remove_all(work);
        const ToolRun alone = run(second.tool, {second.example, work.string()});
        ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
        const auto fresh = outputs(work);
        fs::remove_all(work);

        ASSERT_EQ(run(first.tool, {first.example, work.string()}).status, 0);
        const ToolRun after = run(second.tool, {second.example, work.string()});
        EXPECT_EQ(after.status, 0) << after.err;
        EXPECT_EQ(after.out, alone.out);
        const auto left = outputs(work);
        EXPECT_EQ(left, fresh);
    }
}

// The tools' messages: the file the user gave is named as given and as what it is; the
// results are printed as they read, without markup; what cannot be written is said on
// standard error with its reason and a status that is not 0.
TEST_F(ToolRuns, MessagesNameWhatTheUserGaveAndSayWhy)
{
    const fs::path work = root_ / "work";
    // A missing file and a folder, to either tool: named as what they are. A valid
    // example with comment lines past the bound of a data file (1 MiB): refused at once,
    // named, nothing made (a file of 50 MB took 78 s in each tool).
    const fs::path missing = root_ / "missing.dat", folder = root_ / "adir";
    fs::create_directories(folder);
    const std::pair<const char*, std::string> tools[] = {
        {"momentcalc", readAll(kExamples + "moment/extended_endplate_ec3.dat") + "*" + std::string(1 << 20, 'c') + "\r\n"},
        {"simplecalc", readAll(kExamples + "simple/finplate-ec3.ini") + ";" + std::string(1 << 20, 'c') + "\n"}};
    for (const auto& [tool, large] : tools) {
        SCOPED_TRACE(tool);
        const ToolRun none = run(tool, {missing.string(), work.string()});
        EXPECT_EQ(none.status, 2);
        EXPECT_NE(none.err.find("'" + missing.string() + "' does not exist"), std::string::npos) << none.err;
        const ToolRun dir = run(tool, {folder.string(), work.string()});
        EXPECT_EQ(dir.status, 2);
        EXPECT_NE(dir.err.find("'" + folder.string() + "' is not a regular file"), std::string::npos) << dir.err;
        const fs::path big = root_ / "large.dat";
        writeAll(big, large);
        const ToolRun tooLarge = run(tool, {big.string(), (root_ / "large-work").string()});
        EXPECT_EQ(tooLarge.status, 2);
        EXPECT_NE(tooLarge.err.find("The file '" + big.string() + "' is larger than 1 MiB and is not read."),
                  std::string::npos)
            << tooLarge.err;
        EXPECT_TRUE(!fs::exists(root_ / "large-work") || fs::is_empty(root_ / "large-work"));
    }

    // A value the library cannot read: the user's file is named, not the tool's copy.
    std::string fin = readAll(kExamples + "simple/finplate-ec3.ini");
    const auto tw = fin.find("\ntw=9");
    ASSERT_NE(tw, std::string::npos);
    fin.replace(tw, 5, "\ntw=nan");
    const fs::path nan = root_ / "nan.ini";
    writeAll(nan, fin);
    const ToolRun bad = run("simplecalc", {nan.string(), work.string()});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("simplecalc: Error reading file " + nan.string() + ": Section=Column, Key=tw"),
              std::string::npos)
        << bad.err;
    EXPECT_EQ((bad.out + bad.err).find("Input.dat"), std::string::npos) << bad.out << bad.err;

    // The results and the note as the result box and the printed note show them: the
    // fin plate's V_j,Rd = 107.0 kN (bearing of the beam web, see the library's tests)
    // with its subscripts, no markup, only UTF-8.
    const ToolRun good = run("simplecalc", {kExamples + "simple/finplate-ec3.ini", work.string()});
    ASSERT_EQ(good.status, 0) << good.err;
    EXPECT_NE(good.out.find("Vrd=V_j,Rd = 107.0 kN >= V_Sd = 100.0 kN OK"), std::string::npos) << good.out;
    EXPECT_NE(good.out.find("t_w  ="), std::string::npos) << good.out;  // its stop 10 mm wide
    EXPECT_NE(good.out.find("cm²"), std::string::npos) << good.out;
    for (const char* markup : {"#t", "#T", "#S", "#h1&", "\xef\xbf\xbd"})
        EXPECT_EQ(good.out.find(markup), std::string::npos) << markup;
    EXPECT_EQ(good.err, "");

    // The summary's note where a FIFO or a link stands: refused, with the reason.
    const fs::path note = work / "calcnote1.txt";
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO at the note" : "a link at the note");
        fs::remove(note);
        if (fifo)
            ASSERT_EQ(::mkfifo(note.c_str(), 0666), 0);
        else
            fs::create_symlink(root_ / "mine.txt", note);
        const ToolRun summary = run("jointsummary", {kExamples + "simple/finplate-ec3.ini", work.string()});
        EXPECT_EQ(summary.status, 1) << summary.out;
        EXPECT_NE(summary.err.find("'" + note.string() + (fifo ? "' is not a regular file" : "' is a link")),
                  std::string::npos)
            << summary.err;
        EXPECT_EQ(fifo ? fs::is_fifo(fs::symlink_status(note)) : fs::is_symlink(note), true);
    }
}

// What the program says of a file, the tools say too: a key given on two lines with
// different values is named with the one calculated with (momentcalc took the last
// without a word), each value with the number of its line (the values alone were read
// as the lines). The working folder's own data file, under any of its names, is not
// calculated there: the tool would write its copy over it (momentcalc rewrote it).
TEST_F(ToolRuns, TheToolsSayWhatTheFileGivesAndKeepTheUsersFile)
{
    std::string twice = readAll(kExamples + "moment/extended_endplate_ec3.dat");
    const auto at = twice.find("*DESIGNPROC=1\r\n");
    ASSERT_NE(at, std::string::npos);
    twice.insert(at + 15, "*DESIGNPROC=2\r\n");
    writeAll(root_ / "twice.dat", twice);
    const ToolRun r = run("momentcalc", {(root_ / "twice.dat").string(), (root_ / "w1").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("*DESIGNPROC= is given on 2 lines (line 17: 1, line 18: 2): the library calculates with 2.\n"),
              std::string::npos)
        << r.out.substr(0, 400);
    EXPECT_EQ(r.out.find("given on 2 lines", r.out.find("given on 2 lines") + 1), std::string::npos);

    const struct {
        const char* tool;
        std::string example;
    } cases[] = {{"momentcalc", kExamples + "moment/extended_endplate_ec3.dat"},
                 {"simplecalc", kExamples + "simple/finplate-ec3.ini"}};
    for (const auto& c : cases)
        for (const char* name : {"Input.dat", "mine.dat"}) {
            SCOPED_TRACE(std::string(c.tool) + " on " + name);
            const fs::path work = root_ / "own";
            fs::remove_all(work);
            fs::create_directories(work);
            const std::string handed = readAll(c.example);
            writeAll(work / "Input.dat", handed);
            if (std::string(name) != "Input.dat")
                fs::create_hard_link(work / "Input.dat", work / name);
            const ToolRun own = run(c.tool, {(work / name).string(), work.string()});
            EXPECT_EQ(own.status, 2) << own.out;
            EXPECT_NE(own.err.find(std::string(c.tool) + ": '" + (work / name).string() +
                                   "' is the file \"Input.dat\" that a calculation in " + work.string() +
                                   " writes anew"),
                      std::string::npos)
                << own.err;
            EXPECT_EQ(readAll(work / "Input.dat"), handed);
            EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()),
                      std::string(name) == "Input.dat" ? 1 : 2);
        }
}

// The note is shown as text without a file on the way: a folder with room for the
// library's files and not for more is no failure of the tool (simplecalc said
// "Calculated." and ended with 0 while its conversion of the note into "calcnote1.rtf"
// failed). The tools print no note of the window kit's (a runtime folder it chose).
TEST_F(ToolRuns, TheNoteIsShownWhereTheLibraryHadRoom)
{
    const struct {
        const char* tool;
        std::string example;
        const char* note;
    } cases[] = {{"simplecalc", kExamples + "simple/finplate-ec3.ini", "calcnote1.out"},
                 {"momentcalc", kExamples + "moment/extended_endplate_ec3.dat", "CALCNOTE1.OUT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        const fs::path work = root_ / (std::string(c.tool) + "-work");
        // Without a runtime folder the window kit makes one in the temporary folder: the
        // test's own, removed with it.
        const ToolRun free =
            run(c.tool, {c.example, work.string()}, "env -u XDG_RUNTIME_DIR TMPDIR='" + root_.string() + "'");
        ASSERT_EQ(free.status, 0) << free.err;
        EXPECT_EQ(free.err, "");
        EXPECT_EQ(free.out.find("QStandardPaths"), std::string::npos) << free.out.substr(0, 400);
        // The working folder a file system of its own (a tmpfs in a user and mount
        // namespace, which needs no privilege) with room for the library's files and a
        // page more: not for a second copy of the note.
        std::uintmax_t pages = 1;
        for (const auto& e : fs::directory_iterator(work))
            pages += (fs::file_size(e.path()) + 4095) / 4096;
        const std::string small = "unshare -Urm sh -c 'mount -t tmpfs -o size=" + std::to_string(pages * 4096) +
                                  " tmpfs \"" + work.string() + "\" || exit 77; exec \"$@\"' sh";
        const ToolRun tight = run(c.tool, {c.example, work.string()}, small);
        if (tight.status == 77)
            GTEST_SKIP() << "the system allows no file system of a test's own";
        EXPECT_EQ(tight.status, 0) << tight.err;
        EXPECT_EQ(tight.err, "");
        EXPECT_EQ(tight.out, free.out);
        EXPECT_NE(tight.out.find(std::string("==== ") + c.note + " ===="), std::string::npos);
    }
}

}  // namespace

// What jointsummary reads of a calculation, each file a table row: the results, the
// note and the protocol, with something put at its name after the calculation (a FIFO,
// a folder, a link to a FIFO or to a file, a sparse file of 200 MB) or removed. Each is
// named with its reason within seconds (the time limit ends the run otherwise), nothing
// of it is shown as the calculation's (no results block, no "Note:" line, no "stopped"),
// and the tool ends with status 1. Before, it left a block out without a word and ended
// with 0, read 200 MB into a one-byte note and took a FIFO protocol for a stop.
TEST_F(ToolRuns, JointSummaryNamesEveryFileItCannotReadAsTheCalculationWroteIt)
{
    const std::string example = kExamples + "moment/extended_endplate_ec3.dat";
    const fs::path work = root_ / "work";
    ASSERT_EQ(run("momentcalc", {example, work.string()}).status, 0);
    const ToolRun clean = run("jointsummary", {example, work.string()}, "timeout 60");
    ASSERT_EQ(clean.status, 0) << clean.err;
    ASSERT_NE(clean.out.find("Positive moment"), std::string::npos) << clean.out;
    ASSERT_NE(clean.out.find("Note: "), std::string::npos) << clean.out;
    const std::map<std::string, std::string> calculated = outputs(work);

    const struct Read {
        const char* file;
        const char* left;  // what is no longer printed
    } reads[] = {{"RESULTS1.OUT", "Positive moment"}, {"CALCNOTE1.OUT", "Note: "}, {"PROTOCOL.OUT", "M_j,Rd"}};
    const struct Kind {
        const char* name;
        std::function<void(const fs::path&)> put;
        const char* said;
    } kinds[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "' is not a regular file"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "' is not a regular file"},
        {"a link to a FIFO",
         [this](const fs::path& p) {
             ASSERT_EQ(::mkfifo((root_ / "fifo").c_str(), 0600), 0);
             fs::create_symlink(root_ / "fifo", p);
         },
         "' is a link"},
        {"a link to a file",
         [this](const fs::path& p) {
             writeAll(root_ / "elsewhere", readAll(root_ / "kept"));
             fs::create_symlink(root_ / "elsewhere", p);
         },
         "' is a link"},
        {"a sparse file of 200 MB",
         [](const fs::path& p) {
             std::ofstream{p};
             fs::resize_file(p, std::uintmax_t(200) << 20);
         },
         "' is larger than 16 MiB"},
        {"removed", [](const fs::path&) {}, "' is not there"},
    };
    for (const Read& r : reads) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(r.file) + ": " + k.name);
            const fs::path path = work / r.file;
            fs::rename(path, root_ / "kept");
            k.put(path);
            const ToolRun summary = run("jointsummary", {example, work.string()}, "timeout 60");
            EXPECT_EQ(summary.status, 1) << summary.out << summary.err;
            // Named as the reader spells it where nothing stands ("results1.out").
            EXPECT_NE(zub::toUpperAscii(summary.err).find(zub::toUpperAscii("'" + path.string() + k.said)),
                      std::string::npos)
                << summary.err;
            EXPECT_EQ(summary.out.find(r.left), std::string::npos) << summary.out;
            EXPECT_EQ(summary.out.find("stopped"), std::string::npos) << summary.out;
            fs::remove_all(path);
            for (const char* left : {"fifo", "elsewhere"})
                fs::remove(root_ / left);
            fs::rename(root_ / "kept", path);
        }
    }
    // The calculation's files are as they were: nothing was written into or through them.
    fs::remove(work / "calcnote1.txt");
    auto after = outputs(work);
    after.erase("calcnote1.txt");
    auto before = calculated;
    before.erase("calcnote1.txt");
    EXPECT_EQ(after, before);
}
