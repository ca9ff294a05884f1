// Both calculation libraries, called at their entry points, and both command-line tools
// that call them, meet at one of their output names in the working folder something that
// is not a file of their own: a device node, a FIFO, a link to a user's file elsewhere, a
// folder. Each must refuse to write there and say so, naming it, and leave it exactly as
// it was: not removed, not replaced, not opened for writing, nothing written through it.
//
// The device is one made in the test's own folder (a null device: what a faulty writer
// puts into it goes nowhere); where the system allows no device to be made, those rows
// are skipped. No device of the machine is ever used.
#include "common/calclibs.h"
#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum class Caller { MomentLibrary, SimpleLibrary, Momentcalc, Simplecalc };
enum class Kind { Device, Fifo, LinkOutside, Folder };

// One output of one caller: what it is, its name in the working folder and the joint
// whose calculation writes it.
struct Output {
    Caller caller;
    const char* role;
    const char* name;
    const char* example;  // under data/examples
};

constexpr const char* kExtended = "moment/extended_endplate_ec3.dat";
constexpr const char* kBothSigns = "moment/both_signs_ec3.dat";     // a negative pass: "negM.DAT", "RESULTS2.OUT"
constexpr const char* kInteraction = "moment/interaction_ec3.dat";  // "MN.DAT", "MN.OUT"
constexpr const char* kFinPlate = "simple/finplate-ec3.ini";

const Output kOutputs[] = {
    {Caller::Momentcalc, "data file", "Input.dat", kExtended},
    {Caller::Momentcalc, "results", "RESULTS1.OUT", kExtended},
    {Caller::Momentcalc, "protocol", "PROTOCOL.OUT", kExtended},
    {Caller::Momentcalc, "note", "CALCNOTE1.OUT", kExtended},
    {Caller::Momentcalc, "note in another spelling", "calcnote1.out", kExtended},
    {Caller::MomentLibrary, "data file of the negative pass", "negM.DAT", kBothSigns},
    {Caller::MomentLibrary, "data file of the interaction", "MN.DAT", kInteraction},
    {Caller::MomentLibrary, "results", "RESULTS1.OUT", kExtended},
    {Caller::MomentLibrary, "results of the negative pass", "RESULTS2.OUT", kBothSigns},
    {Caller::MomentLibrary, "results of the interaction", "MN.OUT", kInteraction},
    {Caller::MomentLibrary, "protocol", "PROTOCOL.OUT", kExtended},
    {Caller::MomentLibrary, "note", "CALCNOTE1.OUT", kExtended},
    {Caller::Simplecalc, "data file", "Input.dat", kFinPlate},
    {Caller::Simplecalc, "results", "results1.out", kFinPlate},
    {Caller::Simplecalc, "results in another spelling", "RESULTS1.OUT", kFinPlate},
    {Caller::Simplecalc, "first results", "firstresults1.out", kFinPlate},
    {Caller::Simplecalc, "protocol", "protocol.out", kFinPlate},
    {Caller::Simplecalc, "note", "calcnote1.out", kFinPlate},
    {Caller::SimpleLibrary, "results", "results1.out", kFinPlate},
    {Caller::SimpleLibrary, "first results", "firstresults1.out", kFinPlate},
    {Caller::SimpleLibrary, "protocol", "protocol.out", kFinPlate},
    {Caller::SimpleLibrary, "note", "calcnote1.out", kFinPlate},
};

struct Row {
    Output output;
    Kind kind;
};

void PrintTo(const Row& row, std::ostream* os)
{
    static const char* const kinds[] = {"a device node", "a FIFO", "a link to a file elsewhere", "a folder"};
    *os << row.output.role << " " << row.output.name << " as " << kinds[static_cast<int>(row.kind)];
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The moment example as the main program hands it to the library: its folders made to
// name the program directory and the working folder.
std::string momentDataFile(const std::string& example, const fs::path& work)
{
    std::string out;
    for (const std::string& line : zub::splitLines(readAll(example))) {
        const std::string up = zub::toUpperAscii(line);
        if (up.starts_with("*APPDIR="))
            out += std::string("*APPDIR=") + ZUB_PROGRAM_DIR + "/\n";
        else if (up.starts_with("*WORKDIR="))
            out += "*WORKDIR=" + work.string() + "/\n";
        else
            out += line + "\n";
    }
    return out;
}

// What stands at a name, its links not followed.
struct Standing {
    bool exists = false;
    ino_t inode = 0;
    mode_t mode = 0;
    dev_t rdev = 0;
    std::string linkTarget;
};

Standing standing(const fs::path& path)
{
    Standing s;
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0)
        return s;
    s = {true, st.st_ino, st.st_mode, st.st_rdev, {}};
    if (S_ISLNK(st.st_mode))
        s.linkTarget = fs::read_symlink(path).string();
    return s;
}

class OutputEntries : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override
    {
        static int serial = 0;
        root_ = fs::temp_directory_path() / ("zub-outputentries-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::remove_all(root_);
        work_ = root_ / "work";
        outside_ = root_ / "elsewhere";
        fs::create_directories(work_);
        fs::create_directories(outside_);
    }
    void TearDown() override
    {
        if (fifoReader_ >= 0)
            ::close(fifoReader_);
        if (watch_ >= 0)
            ::close(watch_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Puts the entry of `kind` at `name` in the working folder; false where the system
    // does not allow it (a device node without the right to make one).
    bool place(Kind kind, const std::string& name)
    {
        entry_ = work_ / name;
        switch (kind) {
        case Kind::Device:
            if (::mknod(entry_.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                return false;
            break;
        case Kind::Fifo:
            EXPECT_EQ(::mkfifo(entry_.c_str(), 0666), 0);
            // A reader waits on it from the start, so that a writer that opens it is not
            // kept waiting and what it writes can be seen.
            fifoReader_ = ::open(entry_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            EXPECT_GE(fifoReader_, 0);
            break;
        case Kind::LinkOutside:
            writeAll(outside_ / "mine.txt", kOutsideText);
            fs::create_symlink(outside_ / "mine.txt", entry_);
            break;
        case Kind::Folder:
            fs::create_directory(entry_);
            break;
        }
        before_ = standing(entry_);
        // Every write into the entry, or through the link into the file it points to, or
        // into the folder, is seen; opening it to read is not a write.
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(watch_, 0);
        EXPECT_GE(::inotify_add_watch(watch_, entry_.c_str(),
                                      IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_MOVED_TO |
                                          IN_DELETE_SELF | IN_MOVE_SELF),
                  0);
        return true;
    }

    // What the writers did to the entry, for the test to assert on.
    void expectUnchanged(Kind kind)
    {
        const Standing after = standing(entry_);
        ASSERT_TRUE(after.exists) << entry_ << " was removed";
        EXPECT_EQ(after.inode, before_.inode) << entry_ << " was replaced";
        EXPECT_EQ(after.mode, before_.mode) << entry_ << " is no longer what it was";
        EXPECT_EQ(after.rdev, before_.rdev);
        EXPECT_EQ(after.linkTarget, before_.linkTarget);
        alignas(struct inotify_event) char events[4096];
        const ssize_t n = ::read(watch_, events, sizeof events);
        std::string seen;
        for (ssize_t at = 0; n > 0 && at < n;) {
            const auto* ev = reinterpret_cast<const struct inotify_event*>(events + at);
            seen += std::string(seen.empty() ? "" : ", ") + "mask " + std::to_string(ev->mask) +
                    (ev->len ? " " + std::string(ev->name) : std::string());
            at += static_cast<ssize_t>(sizeof(struct inotify_event) + ev->len);
        }
        EXPECT_TRUE(seen.empty()) << "written into or changed: " << seen;
        if (kind == Kind::Fifo) {
            char byte = 0;
            EXPECT_LE(::read(fifoReader_, &byte, 1), 0) << "the FIFO's reader got data";
        }
        if (kind == Kind::LinkOutside) {
            EXPECT_EQ(readAll(outside_ / "mine.txt"), kOutsideText);
        }
        if (kind == Kind::Folder) {
            EXPECT_TRUE(fs::is_empty(entry_));
        }
        // Nothing of a writer's own is left beside it.
        for (const auto& e : fs::directory_iterator(work_)) {
            const std::string name = e.path().filename().string();
            EXPECT_FALSE(name.starts_with(".zubtmp") || name.ends_with(".tmp") || name.ends_with(".part")) << name;
        }
    }

    // Runs a command-line tool on the example; its exit status and what it printed.
    int runTool(const char* tool, const std::string& example, std::string& printed)
    {
        const fs::path out = root_ / "printed.txt";
        const std::string command = std::string("timeout 300 '") + ZUB_PROGRAM_DIR + "/" + tool + "' '" + example +
                                    "' '" + work_.string() + "' > '" + out.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        printed = readAll(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static constexpr const char* kOutsideText = "A user's own file, elsewhere.\n";
    fs::path root_, work_, outside_, entry_;
    Standing before_;
    int fifoReader_ = -1;
    int watch_ = -1;
};

TEST_P(OutputEntries, AreRefusedNamedAndLeftAsTheyWere)
{
    const Row row = GetParam();
    const Output& out = row.output;
    const std::string example = std::string(ZUB_SOURCE_DIR) + "/data/examples/" + out.example;
    if (!place(row.kind, out.name))
        GTEST_SKIP() << "no device node may be made here";
    const std::string entry = entry_.string();
    const bool protocolIsEntry = zub::equalsNoCase(out.name, "protocol.out");

    switch (out.caller) {
    case Caller::Momentcalc:
    case Caller::Simplecalc: {
        std::string printed;
        const int status = runTool(out.caller == Caller::Momentcalc ? "momentcalc" : "simplecalc", example, printed);
        EXPECT_NE(status, 0) << printed;
        EXPECT_NE(printed.find(entry), std::string::npos) << printed;
        break;
    }
    case Caller::MomentLibrary: {
        zub::MomentLibrary lib;
        ASSERT_TRUE(lib.load(ZUB_PROGRAM_DIR)) << lib.error();
        const fs::path data = work_ / "Input.dat";
        writeAll(data, momentDataFile(example, work_));
        EXPECT_EQ(lib.calcJoint(data.string()), 0);
        // A protocol that cannot be written says nothing: the tools' rows tell why.
        if (!protocolIsEntry) {
            const std::string protocol = readAll(zub::findFileNoCase(work_.string(), "PROTOCOL.OUT"));
            EXPECT_NE(protocol.find(entry), std::string::npos) << protocol;
        }
        break;
    }
    case Caller::SimpleLibrary: {
        zub::SimpleLibrary lib;
        ASSERT_TRUE(lib.load(ZUB_PROGRAM_DIR)) << lib.error();
        const fs::path data = work_ / "Input.dat";
        fs::copy_file(example, data);
        EXPECT_EQ(lib.calcJoint(std::string(ZUB_PROGRAM_DIR) + "/", work_.string() + "/", data.string()), false);
        if (!protocolIsEntry) {
            const std::string protocol = readAll(zub::findFileNoCase(work_.string(), "protocol.out"));
            EXPECT_NE(protocol.find(entry), std::string::npos) << protocol;
        }
        break;
    }
    }
    expectUnchanged(row.kind);
}

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const Output& output : kOutputs)
        for (Kind kind : {Kind::Device, Kind::Fifo, Kind::LinkOutside, Kind::Folder})
            all.push_back({output, kind});
    return all;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    static const char* const callers[] = {"momentLibrary", "simpleLibrary", "momentcalc", "simplecalc"};
    static const char* const kinds[] = {"device", "fifo", "link", "folder"};
    std::string name = std::string(callers[static_cast<int>(info.param.output.caller)]) + "_" + info.param.output.name +
                       "_" + kinds[static_cast<int>(info.param.kind)];
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, OutputEntries, ::testing::ValuesIn(rows()), rowName);

}  // namespace
