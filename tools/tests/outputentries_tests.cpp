// Both calculation libraries, called at their entry points, and both command-line tools
// that call them, meet at one of their output names in the working folder something that
// is not a file of their own: a device node, a FIFO, a link to a user's file elsewhere, a
// folder, a second name of a user's file elsewhere (a hard link). Each must refuse to
// write there and say so, naming it, and leave it exactly as it was: not removed, not
// replaced, not opened for writing, nothing written through it.
//
// The device is one made in the test's own folder (a null device: what a faulty writer
// puts into it goes nowhere); where the system allows no device to be made, those rows
// are skipped. No device of the machine is ever used.
#include "common/tests/foreignentry.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using zubtest::Foreign;

enum class Caller { MomentLibrary, SimpleLibrary, Momentcalc, Simplecalc };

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
    Foreign kind;
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.output.role << " " << row.output.name << " as " << zubtest::foreignName(row.kind);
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
        entry_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Nothing of a writer's own is left beside the entry.
    void expectNothingLeftBeside() const
    {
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

    fs::path root_, work_, outside_;
    std::optional<zubtest::ForeignEntry> entry_;
};

TEST_P(OutputEntries, AreRefusedNamedAndLeftAsTheyWere)
{
    const Row row = GetParam();
    const Output& out = row.output;
    const std::string example = std::string(ZUB_SOURCE_DIR) + "/data/examples/" + out.example;
    entry_.emplace(row.kind, work_ / out.name, outside_ / "mine.txt");
    if (!entry_->made())
        GTEST_SKIP() << "no device node may be made here";
    const std::string entry = entry_->path().string();
    const bool protocolIsEntry = zub::equalsNoCase(out.name, "protocol.out");

    if (out.caller == Caller::Momentcalc || out.caller == Caller::Simplecalc) {
        std::string printed;
        const int status = runTool(out.caller == Caller::Momentcalc ? "momentcalc" : "simplecalc", example, printed);
        EXPECT_NE(status, 0) << printed;
        EXPECT_NE(printed.find(entry), std::string::npos) << printed;
    } else {
        const fs::path data = work_ / "Input.dat";
        if (out.caller == Caller::MomentLibrary) {
            zub::MomentLibrary lib;
            ASSERT_TRUE(lib.load(ZUB_PROGRAM_DIR)) << lib.error();
            writeAll(data, momentDataFile(example, work_));
            EXPECT_EQ(lib.calcJoint(data.string()), 0);
        } else {
            zub::SimpleLibrary lib;
            ASSERT_TRUE(lib.load(ZUB_PROGRAM_DIR)) << lib.error();
            fs::copy_file(example, data);
            EXPECT_EQ(lib.calcJoint(std::string(ZUB_PROGRAM_DIR) + "/", work_.string() + "/", data.string()), false);
        }
        // A protocol that cannot be written says nothing: the tools' rows tell why.
        if (!protocolIsEntry) {
            const std::string protocol = readAll(zub::findFileNoCase(work_.string(), "protocol.out"));
            EXPECT_NE(protocol.find(entry), std::string::npos) << protocol;
        }
    }
    entry_->expectUnchanged();
    expectNothingLeftBeside();
}

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const Output& output : kOutputs) {
        for (Foreign kind : zubtest::kForeignKinds)
            all.push_back({output, kind});
        all.push_back({output, Foreign::HardLink});
    }
    return all;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    static const char* const callers[] = {"momentLibrary", "simpleLibrary", "momentcalc", "simplecalc"};
    static const char* const kinds[] = {"device", "fifo", "link", "folder", "hardlink"};
    std::string name = std::string(callers[static_cast<int>(info.param.output.caller)]) + "_" + info.param.output.name +
                       "_" + kinds[static_cast<int>(info.param.kind)];
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, OutputEntries, ::testing::ValuesIn(rows()), rowName);

}  // namespace
