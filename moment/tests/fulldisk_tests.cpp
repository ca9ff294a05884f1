// A working directory that fills up during a calculation, through the exported entry
// point: the call fails, says so in the protocol when there is room for it, and leaves
// no note or results file of its own that could pass for results; once there is room
// again the next call calculates as before.
#include "momentfiles.h"

#include "common/tests/filesizelimit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include <dlfcn.h>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

class FullDisk : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    }
    static void TearDownTestSuite() { dlclose(handle); }

    // The example joint in the working directory as "INPUT.DAT".
    std::string prepare(const std::string& name)
    {
        const std::string path = work.file("INPUT.DAT");
        writeLines(path, exampleLines(name, work.dir()));
        return path;
    }

    std::int32_t calculate(const std::string& path)
    {
        return joint(path.c_str(), static_cast<std::int32_t>(path.size()));
    }

    bool exists(const char* name) const { return std::filesystem::exists(work.file(name)); }

    ScratchDir work{"fulldisk"};
    static inline void* handle = nullptr;
    static inline JointFn joint = nullptr;
};

// The note of the example (about 25 kB) does not fit; the protocol and the results
// file (about 1 kB each) would. Before, the call reported success with the note cut at
// the limit and an empty protocol.
TEST_F(FullDisk, ANoteThatDoesNotFitFailsTheCallAndNamesTheFile)
{
    ASSERT_NE(joint, nullptr);
    for (const char* example : {"extended_endplate_ec3.dat", "both_signs_ec3.dat", "interaction_ec3.dat"}) {
        SCOPED_TRACE(example);
        const std::string path = prepare(example);
        std::int32_t result = -1;
        {
            const zubtest::FileSizeLimit full(8 * 1024);
            result = calculate(path);
        }
        EXPECT_EQ(result, 0);
        const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
        EXPECT_NE(protocol.find(" 1   The disk is full: the file " + work.file("CALCNOTE1.OUT")
                                + " could not be written."),
                  std::string::npos)
            << protocol;
        EXPECT_EQ(protocol.find("Calculation finished."), std::string::npos) << protocol;
        for (const char* name : {"CALCNOTE1.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT"})
            EXPECT_FALSE(exists(name)) << name;

        // Room again: the same joint calculates to its end.
        EXPECT_EQ(calculate(path), 1) << readAll(work.file("PROTOCOL.OUT"));
        EXPECT_TRUE(exists("CALCNOTE1.OUT"));
        EXPECT_TRUE(exists("RESULTS1.OUT"));
    }
}

// No room even for the protocol: the call still fails, whatever it could report.
TEST_F(FullDisk, NoRoomAtAllStillFailsTheCall)
{
    ASSERT_NE(joint, nullptr);
    const std::string path = prepare("welded_ec3.dat");
    std::int32_t result = -1;
    {
        const zubtest::FileSizeLimit full(0);
        result = calculate(path);
    }
    EXPECT_EQ(result, 0);
    for (const char* name : {"CALCNOTE1.OUT", "RESULTS1.OUT"})
        EXPECT_FALSE(exists(name)) << name;
}

}  // namespace
}  // namespace zub::moment::test
