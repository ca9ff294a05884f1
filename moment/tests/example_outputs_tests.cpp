// Every delivered moment example, calculated by the loaded library, leaves result files
// and a calculation note identical byte for byte to the stored reference set; a second
// round in the same folders, in the opposite order, leaves them identical again, so
// nothing kept by the library from one call changes the next.
#include "common/calclibs.h"
#include "common/files.h"
#include "common/tests/referenceoutputs.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

namespace fs = std::filesystem;

struct Example {
    std::string name;       // reference folder
    std::string file;       // under data/examples/moment
    bool springModel = false;
};

// The data file with this machine's folders; the spring model with curved laws in
// steps of 0.1 where asked.
std::string dataFileFor(const Example& e, const std::string& workdir)
{
    std::string out;
    for (const auto& line : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/" + e.file)) {
        std::string l = line;
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.starts_with("*APPDIR="))
            out += std::string("*APPDIR=") + ZUB_PROGRAM_DIR + "/\n";
        else if (l.starts_with("*WORKDIR="))
            out += "*WORKDIR=" + workdir + "\n";
        else if (!(e.springModel && l.starts_with("  16 ")))
            out += l + "\n";
    }
    if (e.springModel)
        out += "  16      1.00\n  17      1.00\n 180      0.10\n";
    return out;
}

TEST(ExampleOutputs, EveryExampleWritesItsReferenceFilesOnEveryCall)
{
    std::vector<Example> examples;
    for (const auto& entry : fs::directory_iterator(ZUB_SOURCE_DIR "/data/examples/moment"))
        if (entry.path().extension() == ".dat")
            examples.push_back({entry.path().stem().string(), entry.path().filename().string()});
    std::sort(examples.begin(), examples.end(), [](const Example& a, const Example& b) { return a.name < b.name; });
    ASSERT_GE(examples.size(), 7u);
    examples.push_back({"extended_endplate_ec3_springs", "extended_endplate_ec3.dat", true});

    MomentLibrary lib;
    ASSERT_TRUE(lib.load(ZUB_PROGRAM_DIR)) << lib.error();
    ScratchDir root("reference");
    const fs::path reference = fs::path(ZUB_SOURCE_DIR) / "moment/tests/reference";
    for (int round = 0; round < 2; ++round) {
        if (round == 1 && zub::test::writingReferences())
            break;
        for (std::size_t i = 0; i < examples.size(); ++i) {
            const Example& e = examples[round == 0 ? i : examples.size() - 1 - i];
            SCOPED_TRACE(e.name + (round == 0 ? " (first call)" : " (again, after the others)"));
            const fs::path work = fs::path(root.str()) / e.name;
            fs::create_directories(work);
            const std::string input = (work / "Input.dat").string();
            ASSERT_TRUE(writeOwnFile(input, dataFileFor(e, work.string() + "/")));
            EXPECT_EQ(lib.calcJoint(input).value_or(-1), 1);
            zub::test::expectReference(reference / e.name,
                                       zub::test::outputsOf(work, "Input.dat", ZUB_PROGRAM_DIR "/"));
        }
    }
}

}  // namespace
}  // namespace zub::moment::test
