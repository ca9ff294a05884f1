// The library as the main program sees it: loaded at run time from the program
// directory, its two entry points found by name.
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <dlfcn.h>

namespace zub::moment::test {
namespace {

using VersionFn = std::int32_t (*)(std::int32_t*, std::int32_t*, std::int32_t*);
using JointFn = std::int32_t (*)(const char*, std::int32_t);

class LoadedLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        version = reinterpret_cast<VersionFn>(dlsym(handle, "CalcMomentVersion"));
        joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
        ASSERT_NE(version, nullptr);
        ASSERT_NE(joint, nullptr);
    }
    void TearDown() override
    {
        if (handle)
            dlclose(handle);
    }
    void* handle = nullptr;
    VersionFn version = nullptr;
    JointFn joint = nullptr;
};

TEST_F(LoadedLibrary, VersionIs512)
{
    std::int32_t major = 0, minor = 0, release = 0;
    EXPECT_EQ(version(&major, &minor, &release), 0);
    EXPECT_EQ(major, 5);
    EXPECT_EQ(minor, 1);
    EXPECT_EQ(release, 2);
}

TEST_F(LoadedLibrary, OnlyTheTwoEntryPointsAreVisible)
{
    // Internal routines and records stay hidden behind the two C entry points.
    EXPECT_EQ(dlsym(handle, "_ZN3zub6moment7donneesERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERS7_S9_Ri"), nullptr);
    EXPECT_EQ(dlsym(handle, "_ZN3zub6moment6iniincEv"), nullptr);
    EXPECT_EQ(dlsym(handle, "_ZN3zub6moment7generalE"), nullptr);
}

TEST_F(LoadedLibrary, CalculatesTheExampleJointFromAPathWithoutZeroByte)
{
    ScratchDir work("entry");
    writeExample(work, "extended_endplate_ec3.dat");

    // The path followed by characters that are not part of it.
    std::string buffer = work.file("Input.dat") + "XXXX";
    const auto length = static_cast<std::int32_t>(buffer.size() - 4);
    EXPECT_EQ(joint(buffer.data(), length), 1);
    const auto protocol = readLinesOf(work.file("PROTOCOL.OUT"));
    ASSERT_FALSE(protocol.empty());
    EXPECT_EQ(protocol.front().substr(0, 20), " 3   Data file read.");
    EXPECT_EQ(protocol.back().substr(0, 41), "3   Results written to the results files.");
}

TEST_F(LoadedLibrary, RefusesAMissingPath)
{
    EXPECT_EQ(joint(nullptr, 10), 0);
    EXPECT_EQ(joint("x", 0), 0);
    EXPECT_EQ(joint("x", -5), 0);
}

}  // namespace
}  // namespace zub::moment::test
