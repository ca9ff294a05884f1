// Every delivered simple-joint example, calculated by the loaded library, leaves its
// protocol, results and calculation note identical byte for byte to the stored
// reference set; a second round in the same folders, in the opposite order, leaves them
// identical again, so nothing kept by the library from one call changes the next.
#include "common/calclibs.h"
#include "common/tests/referenceoutputs.h"
#include "simple_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace simpletest;

TEST(SimpleExampleOutputs, EveryExampleWritesItsReferenceFilesOnEveryCall)
{
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(ZUB_SOURCE_DIR "/data/examples/simple"))
        if (entry.path().extension() == ".ini")
            examples.push_back(entry.path());
    std::sort(examples.begin(), examples.end());
    ASSERT_GE(examples.size(), 4u);

    zub::SimpleLibrary lib;
    ASSERT_TRUE(lib.load(ZUB_PROGRAM_DIR)) << lib.error();
    TempDir root;
    const fs::path reference = fs::path(ZUB_SOURCE_DIR) / "simple/tests/reference";
    for (int round = 0; round < 2; ++round) {
        if (round == 1 && zub::test::writingReferences())
            break;
        for (std::size_t i = 0; i < examples.size(); ++i) {
            const fs::path& example = examples[round == 0 ? i : examples.size() - 1 - i];
            const std::string name = example.stem().string();
            SCOPED_TRACE(name + (round == 0 ? " (first call)" : " (again, after the others)"));
            const fs::path work = root.path / name;
            fs::create_directories(work);
            const std::string input = (work / "Input.dat").string();
            fs::copy_file(example, input, fs::copy_options::overwrite_existing);
            EXPECT_EQ(lib.calcJoint(ZUB_PROGRAM_DIR "/", work.string() + "/", input), std::optional<bool>(true));
            zub::test::expectReference(reference / name,
                                       zub::test::outputsOf(work, "Input.dat", ZUB_PROGRAM_DIR "/"));
        }
    }
}
