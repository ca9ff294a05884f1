// What the tools read back after a library call: the files the call wrote, at once and
// only while they are the very files it wrote. Something put at a name between the
// call's end and the read-back (the note removed, a FIFO, a link, an old file of
// another's moved there) is named on standard error and never shown as the call's, and
// the tool neither says that the calculation finished nor ends with status 0. Before,
// momentcalc ended with 0 and an empty note, and simplecalc printed another's file as
// the note. A new file of another program's put at a name, after the call or as it
// begins (before the library writes there), is as much another's: momentcalc printed it
// as the call's results with "Calculation finished.", and simplecalc the library's
// results after the other's lines. The seam is the tools' own read-back, called around
// the real library's call with the entry swapped in between.
#include "tools/protocolcheck.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/momentfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace readbacktest {
namespace {

const std::string kExampleFolder = std::string(ZUB_SOURCE_DIR) + "/data/examples/";

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

enum class Swap { None, Removed, Fifo, Link, OldFile, NewFile };

const char* swapName(Swap s)
{
    switch (s) {
        case Swap::None: return "nothing";
        case Swap::Removed: return "removed";
        case Swap::Fifo: return "a FIFO";
        case Swap::Link: return "a link";
        case Swap::OldFile: return "an old file of another's";
        case Swap::NewFile: return "a new file of another's";
    }
    return "";
}

/// Puts `swap` at `path` in place of what the call wrote there.
void swapIn(Swap swap, const fs::path& path, const fs::path& elsewhere)
{
    if (swap == Swap::None)
        return;
    fs::remove(path);
    if (swap == Swap::Fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    } else if (swap == Swap::Link) {
        writeAll(elsewhere, "a user's file\n");
        fs::create_symlink(elsewhere, path);
    } else if (swap == Swap::OldFile) {
        // Written an hour ago and moved here, as a rename keeps its time.
        writeAll(elsewhere, "3 an old note of another joint\n");
        const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, elsewhere.c_str(), hourAgo, 0), 0);
        fs::rename(elsewhere, path);
    } else if (swap == Swap::NewFile) {
        // Made just now, as another program writes a file beside and renames it over.
        writeAll(elsewhere, "5  999.9 kNm\n[Results]\nVrd=777.7\n");
        fs::rename(elsewhere, path);
    }
}

}  // namespace

TEST(ReadBack, AFileGoneOrNotTheCallsIsNamedAndTheToolFails)
{
    zub::MomentLibrary moment;
    zub::SimpleLibrary simple;
    ASSERT_TRUE(moment.load(ZUB_PROGRAM_DIR)) << moment.error();
    ASSERT_TRUE(simple.load(ZUB_PROGRAM_DIR)) << simple.error();
    const struct {
        bool moment;
        const char* name;  //!< the file swapped after the call
        Swap swap;
        bool during = false;  //!< swapped as the call begins, before the library writes it
    } cases[] = {
        {true, "CALCNOTE1.OUT", Swap::None},     {true, "CALCNOTE1.OUT", Swap::Removed},
        {true, "CALCNOTE1.OUT", Swap::Fifo},     {true, "RESULTS1.OUT", Swap::Link},
        {true, "CALCNOTE1.OUT", Swap::OldFile},  {true, "RESULTS1.OUT", Swap::NewFile},
        {true, "RESULTS1.OUT", Swap::NewFile, true},
        {false, "calcnote1.out", Swap::None},    {false, "calcnote1.out", Swap::Removed},
        {false, "results1.out", Swap::Fifo},     {false, "calcnote1.out", Swap::Link},
        {false, "calcnote1.out", Swap::OldFile}, {false, "results1.out", Swap::NewFile},
        {false, "results1.out", Swap::NewFile, true},
    };
    const fs::path root = fs::temp_directory_path() / ("zub-readback-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + swapName(c.swap));
        fs::remove_all(root);
        const fs::path work = root / "work";
        fs::create_directories(work);
        const std::string dir = work.string() + "/";
        std::ostringstream out, err;
        zubtools::CallOutputs outputs(c.moment ? "momentcalc" : "simplecalc", err);
        int argc = 1;
        char tool[] = "tool";
        char* argv[] = {tool, nullptr};
        zubtools::NotePrinter notes(c.moment ? "momentcalc" : "simplecalc", argc, argv, err);
        int status = -1;
        if (c.moment) {
            const std::string data = zub::momentfile::withFolders(
                readAll(kExampleFolder + "moment/extended_endplate_ec3.dat"), std::string(ZUB_PROGRAM_DIR) + "/", dir);
            writeAll(work / "Input.dat", data);
            outputs.begin(dir, zubtools::kMomentCallFiles);
            if (c.during)
                swapIn(c.swap, work / c.name, root / "elsewhere");
            ASSERT_EQ(moment.calcJoint((work / "Input.dat").string()), std::optional<std::int32_t>(1));
            if (!c.during)
                swapIn(c.swap, work / c.name, root / "elsewhere");
            status = zubtools::showMomentCall(outputs, dir, 1, notes, out, err);
        } else {
            fs::copy_file(kExampleFolder + "simple/finplate-ec3.ini", work / "Input.dat");
            outputs.begin(dir, zubtools::kSimpleCallFiles);
            if (c.during)
                swapIn(c.swap, work / c.name, root / "elsewhere");
            ASSERT_EQ(simple.calcJoint(std::string(ZUB_PROGRAM_DIR) + "/", dir, (work / "Input.dat").string()),
                      std::optional<bool>(true));
            if (!c.during)
                swapIn(c.swap, work / c.name, root / "elsewhere");
            status = zubtools::showSimpleCall(outputs, dir, true, {}, notes, out, err);
        }
        const std::string finished = c.moment ? "Calculation finished.\n" : "Calculated.\n";
        if (c.swap == Swap::None) {
            EXPECT_EQ(status, 0) << err.str();
            EXPECT_NE(out.str().find(finished), std::string::npos);
            EXPECT_NE(out.str().find(std::string("==== ") + c.name + " ===="), std::string::npos);
            EXPECT_EQ(err.str(), "");
            continue;
        }
        EXPECT_EQ(status, 1);
        EXPECT_EQ(out.str().find(finished), std::string::npos) << out.str().substr(0, 300);
        EXPECT_EQ(out.str().find(std::string("==== ") + c.name + " ===="), std::string::npos);
        EXPECT_EQ(out.str().find("another"), std::string::npos);
        EXPECT_EQ(out.str().find("999.9"), std::string::npos);
        const std::string said = err.str(), path = (work / c.name).string();
        EXPECT_NE(said.find(c.swap == Swap::Removed ? path + " is missing"
                                                    : path + " is not the file the calculation wrote"),
                  std::string::npos)
            << said;
        if (c.swap == Swap::OldFile) {
            EXPECT_NE(said.find("(a file older than the calculation)"), std::string::npos) << said;
        }
        // What was put there stays as it was.
        if (c.swap == Swap::Link) {
            EXPECT_EQ(readAll(root / "elsewhere"), "a user's file\n");
        }
    }
    fs::remove_all(root);
}

// The moment library's results swapped once for a new file of another program's at a
// moment that moves through the call, from its start to after its end (as a loop of
// another program swapping the name would meet it): the tool never shows the other's
// file as the call's results nor says that the calculation finished; it names the file.
TEST(ReadBack, AResultsNameSwappedDuringTheCallIsNeverTheCallsResults)
{
    zub::MomentLibrary moment;
    ASSERT_TRUE(moment.load(ZUB_PROGRAM_DIR)) << moment.error();
    const fs::path root = fs::temp_directory_path() / ("zub-race-" + std::to_string(::getpid()));
    for (int delayMs = 0; delayMs <= 600; delayMs += 75) {
        SCOPED_TRACE("swapped after " + std::to_string(delayMs) + " ms");
        fs::remove_all(root);
        const fs::path work = root / "work";
        fs::create_directories(work);
        const std::string dir = work.string() + "/";
        writeAll(work / "Input.dat",
                 zub::momentfile::withFolders(readAll(kExampleFolder + "moment/extended_endplate_ec3.dat"),
                                              std::string(ZUB_PROGRAM_DIR) + "/", dir));
        std::ostringstream out, err;
        zubtools::CallOutputs outputs("momentcalc", err);
        int argc = 1;
        char tool[] = "tool";
        char* argv[] = {tool, nullptr};
        zubtools::NotePrinter notes("momentcalc", argc, argv, err);
        outputs.begin(dir, zubtools::kMomentCallFiles);
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            swapIn(Swap::NewFile, work / "RESULTS1.OUT", root / "elsewhere");
        });
        const std::optional<std::int32_t> result = moment.calcJoint((work / "Input.dat").string());
        other.join();
        ASSERT_EQ(result, std::optional<std::int32_t>(1));
        EXPECT_EQ(zubtools::showMomentCall(outputs, dir, 1, notes, out, err), 1);
        EXPECT_EQ(out.str().find("999.9"), std::string::npos) << out.str().substr(0, 600);
        EXPECT_FALSE(out.str().starts_with("Calculation finished.")) << out.str().substr(0, 200);
        EXPECT_EQ(out.str().find("==== RESULTS1.OUT ===="), std::string::npos);
        EXPECT_NE(err.str().find((work / "RESULTS1.OUT").string() + " is not the file the calculation wrote"),
                  std::string::npos)
            << err.str();
    }
    fs::remove_all(root);
}

// A new file of another program's put at the results name after the folder was cleared
// and before the tool holds its names, then swapped again while the call runs: the name
// is the call's all the same (what stood there is not the call's file and goes), so the
// second swap is told from the call's results. Before, the name was left unheld and the
// other's file, as new as the call, was printed as its results with "Calculation
// finished.".
TEST(ReadBack, AFileAtTheResultsNameAsTheCallBeginsIsNeverTheCallsResults)
{
    zub::MomentLibrary moment;
    ASSERT_TRUE(moment.load(ZUB_PROGRAM_DIR)) << moment.error();
    const fs::path root = fs::temp_directory_path() / ("zub-early-" + std::to_string(::getpid()));
    for (const int delayMs : {0, 200, 800}) {
        SCOPED_TRACE("swapped again after " + std::to_string(delayMs) + " ms");
        fs::remove_all(root);
        const fs::path work = root / "work";
        fs::create_directories(work);
        const std::string dir = work.string() + "/";
        writeAll(work / "Input.dat",
                 zub::momentfile::withFolders(readAll(kExampleFolder + "moment/extended_endplate_ec3.dat"),
                                              std::string(ZUB_PROGRAM_DIR) + "/", dir));
        std::ostringstream out, err;
        zubtools::CallOutputs outputs("momentcalc", err);
        int argc = 1;
        char tool[] = "tool";
        char* argv[] = {tool, nullptr};
        zubtools::NotePrinter notes("momentcalc", argc, argv, err);
        swapIn(Swap::NewFile, work / "RESULTS1.OUT", root / "elsewhere");
        outputs.begin(dir, zubtools::kMomentCallFiles);
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            swapIn(Swap::NewFile, work / "RESULTS1.OUT", root / "elsewhere");
        });
        const std::optional<std::int32_t> result = moment.calcJoint((work / "Input.dat").string());
        other.join();
        ASSERT_EQ(result, std::optional<std::int32_t>(1));
        EXPECT_EQ(zubtools::showMomentCall(outputs, dir, 1, notes, out, err), 1);
        EXPECT_EQ(out.str().find("999.9"), std::string::npos) << out.str().substr(0, 600);
        EXPECT_FALSE(out.str().starts_with("Calculation finished.")) << out.str().substr(0, 200);
        EXPECT_NE(err.str().find((work / "RESULTS1.OUT").string() + " is not the file the calculation wrote"),
                  std::string::npos)
            << err.str();
    }
    fs::remove_all(root);
}

}  // namespace readbacktest
