// Both moment signs through the exported entry point, the library loaded at run time
// from the program directory as the main program loads it.
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

// The example joint with this machine's folders, as "Input.dat" in `work`.
std::string exampleIn(const ScratchDir& work, const char* example)
{
    return writeExample(work, example);
}

// The data file of `work` asking for the given moment sign (1, 2 or 3).
void askForSign(const ScratchDir& work, int sign)
{
    auto lines = readLinesOf(work.file("Input.dat"));
    for (auto& l : lines)
        if (l.starts_with("*MOMENTSIGN="))
            l = "*MOMENTSIGN=" + std::to_string(sign);
    writeLines(work.file("Input.dat"), lines);
}

int count(const std::vector<std::string>& lines, std::string_view text)
{
    int n = 0;
    for (const auto& l : lines)
        n += l.find(text) != std::string::npos;
    return n;
}

TEST(MirrorEntry, TheBothSignsExampleGivesBothResultsFiles)
{
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    ASSERT_NE(joint, nullptr);

    ScratchDir work("mirror-entry");
    const std::string path = exampleIn(work, "both_signs_ec3.dat");
    EXPECT_EQ(joint(path.c_str(), static_cast<std::int32_t>(path.size())), 1)
        << readAll(work.file("PROTOCOL.OUT"));
    EXPECT_TRUE(std::filesystem::exists(work.file("RESULTS1.OUT")));
    EXPECT_TRUE(std::filesystem::exists(work.file("RESULTS2.OUT")));
    EXPECT_TRUE(std::filesystem::exists(work.file("negM.DAT")));
    const auto protocol = readLinesOf(work.file("PROTOCOL.OUT"));
    EXPECT_EQ(count(protocol, "Data file read."), 2);              // the file and "negM.DAT"
    EXPECT_EQ(count(protocol, "Moment resistance assembled."), 2);  // one per sign
    dlclose(handle);
}

// A call for one sign leaves no results file of the other sign from an earlier call: the
// caller would take it for this joint's.
TEST(MirrorEntry, ACallForOneSignLeavesNoResultsOfTheOther)
{
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    ASSERT_NE(joint, nullptr);

    const struct {
        int sign;
        const char* kept;
        const char* gone;
    } cases[] = {{1, "RESULTS1.OUT", "RESULTS2.OUT"}, {2, "RESULTS2.OUT", "RESULTS1.OUT"}};
    for (const auto& c : cases) {
        ScratchDir work("mirror-onesign");
        const std::string path = exampleIn(work, "both_signs_ec3.dat");
        ASSERT_EQ(joint(path.c_str(), static_cast<std::int32_t>(path.size())), 1);
        ASSERT_TRUE(std::filesystem::exists(work.file(c.gone)));
        askForSign(work, c.sign);
        EXPECT_EQ(joint(path.c_str(), static_cast<std::int32_t>(path.size())), 1)
            << readAll(work.file("PROTOCOL.OUT"));
        EXPECT_TRUE(std::filesystem::exists(work.file(c.kept))) << c.sign;
        EXPECT_FALSE(std::filesystem::exists(work.file(c.gone))) << c.sign;
    }
    dlclose(handle);
}

}  // namespace
}  // namespace zub::moment::test
