// The interaction through the library's entry point, loaded at run time from the
// program directory: the delivered example with both moment signs and the interaction
// leaves every result file, "MN.OUT" agrees with the passes' results files, and an
// "MN.OUT" of an earlier joint never outlives a call that does not write one.
#include "jointfile.h"
#include "mnfile.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <dlfcn.h>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

class InteractionEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
        ASSERT_NE(joint, nullptr);
    }
    void TearDown() override
    {
        if (handle)
            dlclose(handle);
    }
    std::int32_t calc(const std::string& path)
    {
        return joint(path.data(), static_cast<std::int32_t>(path.size()));
    }
    // The delivered example with this machine's folders, as "Input.dat" in `work`.
    std::string example(const ScratchDir& work, const char* name)
    {
        return writeExample(work, name);
    }
    void* handle = nullptr;
    JointFn joint = nullptr;
};

// MjRd of a results file: its '5' line, tag and two blanks, then 7 columns.
double momentResistance(const std::string& path)
{
    for (const auto& l : readLinesOf(path))
        if (l.starts_with("5"))
            return std::atof(l.substr(3, 7).c_str());
    return NAN;
}

TEST_F(InteractionEntry, TheExampleLeavesEveryResultFile)
{
    ScratchDir work("mn-entry");
    ASSERT_EQ(calc(example(work, "interaction_ec3.dat")), 1) << readAll(work.file("PROTOCOL.OUT"));
    for (const char* name : {"PROTOCOL.OUT", "CALCNOTE1.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT"})
        EXPECT_TRUE(std::filesystem::exists(work.file(name))) << name;

    const auto f = readMnFile(work.file("MN.OUT"));
    ASSERT_TRUE(f.errors.empty()) << f.errors.front();
    const std::vector<std::string> keys = {"NjRdComp", "NjRdTens", "NbRdComp", "NbRdTens",
                                           "MjRdpos",  "MjRdneg",  "VjRdpos",  "VjRdneg"};
    EXPECT_EQ(f.keyOrder, keys);
    // the moment resistances are the design resistances that the two sign passes report
    // (after the weld check; one decimal in the results files)
    EXPECT_NEAR(f.resistances.at("MjRdpos"), momentResistance(work.file("RESULTS1.OUT")), 0.051);
    EXPECT_NEAR(f.resistances.at("MjRdneg"), -momentResistance(work.file("RESULTS2.OUT")), 0.051);
    EXPECT_GT(f.resistances.at("MjRdpos"), 0.0);
    // beam in tension, A fy (no partial factor in the beam's axial resistance), IPE 360:
    //   A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2
    //     = 2(170)(12.7) + (360 - 25.4)(8) + (4 - pi)(18^2) = 7272.94 mm2
    //   Npl = 7272.94 (235) = 1709.14 kN
    const double A = 2 * 170 * 12.7 + (360 - 25.4) * 8 + (4 - std::acos(-1.0)) * 18 * 18;
    EXPECT_NEAR(f.resistances.at("NbRdTens"), -A * 235.0 / 1000.0, 0.006);

    // load cases, all forces given: Mb1 150 kNm, Vb1 100 kN, Nb1 60 kN compression, and
    // for the negative moment -150 kNm, -100 kN, 60 kN. 60/1709.14 = 0.035 <= 0.1: the
    // axial force is neglected, eight values each.
    ASSERT_EQ(f.loadCases.size(), 2u);
    const double MjRdp = f.resistances.at("MjRdpos"), MjRdn = -f.resistances.at("MjRdneg");
    const double NjRdc = f.resistances.at("NjRdComp");
    const double VjRdp = f.resistances.at("VjRdpos"), VjRdn = -f.resistances.at("VjRdneg");
    const std::vector<double> lc1 = {150, 60, 100, 0.035, 0.1, 150 / MjRdp, 60 / NjRdc, 100 / VjRdp};
    const std::vector<double> lc2 = {-150, 60, -100, 0.035, 0.1, 150 / MjRdn, 60 / NjRdc, 100 / VjRdn};
    for (std::size_t lc = 0; lc < 2; ++lc) {
        const auto& expected = lc == 0 ? lc1 : lc2;
        ASSERT_EQ(f.loadCases[lc].size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(f.loadCases[lc][i], expected[i], 0.0006) << "load case " << lc + 1 << " value " << i + 1;
    }

    // the diagram closes on its first point; the polygon has 13 points
    const auto diagram = f.tagged(1);
    ASSERT_GE(diagram.size(), 4u);
    EXPECT_EQ(diagram.size() % 2, 0u);
    EXPECT_EQ(diagram.front().text, diagram.back().text);
    EXPECT_EQ(f.tagged(2).size(), 13u);
}

TEST_F(InteractionEntry, AnEarlierMnFileNeverOutlivesACallThatDoesNotWriteOne)
{
    ScratchDir work("mn-entry");
    ASSERT_EQ(calc(example(work, "interaction_ec3.dat")), 1);
    ASSERT_TRUE(std::filesystem::exists(work.file("MN.OUT")));

    // the same joint without the interaction
    ASSERT_EQ(calc(example(work, "both_signs_ec3.dat")), 1);
    EXPECT_FALSE(std::filesystem::exists(work.file("MN.OUT")));

    // a call that fails (the simplified model) after one that wrote the file, in any
    // spelling of its name
    ASSERT_EQ(calc(example(work, "interaction_ec3.dat")), 1);
    std::filesystem::rename(work.file("MN.OUT"), work.file("mn.out"));
    JointFile simplified;
    simplified.key("*MODEL=", "SIM").key("*MNINTER=", "1");
    EXPECT_EQ(calc(simplified.write(work)), 0);
    EXPECT_FALSE(std::filesystem::exists(work.file("mn.out")));
    EXPECT_FALSE(std::filesystem::exists(work.file("MN.OUT")));
}

TEST_F(InteractionEntry, OneMomentSignAfterBothDividesByNothingOfTheEarlierJoint)
{
    ScratchDir work("mn-entry");
    ASSERT_EQ(calc(example(work, "interaction_ec3.dat")), 1);

    // the positive moment alone, with the interaction: the negative resistances and
    // load case are this call's (none), not the earlier joint's
    JointFile positive;
    positive.key("*MNINTER=", "1").set(158, 60);
    ASSERT_EQ(calc(positive.write(work)), 1) << readAll(work.file("PROTOCOL.OUT"));
    const std::string text = readAll(work.file("MN.OUT"));
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    const auto f = readMnFile(work.file("MN.OUT"));
    ASSERT_TRUE(f.errors.empty()) << f.errors.front();
    EXPECT_EQ(f.resistances.at("MjRdneg"), 0.0);
    EXPECT_EQ(f.resistances.at("VjRdneg"), 0.0);
    ASSERT_EQ(f.loadCases.size(), 2u);
    const std::vector<double> empty = {0.0, 0.0, 0.0, 0.0, 0.1, 0.0, 0.0, 0.0};
    EXPECT_EQ(f.loadCases[1], empty);
    EXPECT_GT(f.resistances.at("MjRdpos"), 0.0);
}

// Moment sign 4 asks for the interaction alone: one pass on the data as given. Its
// moment of +150 kNm is a positive moment, so the pass is the positive one: MjRd+ is
// the resistance that the pass reports in RESULTS1.OUT, load case 1 is (+150 kNm, 0,
// +100 kN), and the negative side is this call's (none), not the positive pass with its
// signs turned.
TEST_F(InteractionEntry, MomentSignFourIsThePositivePass)
{
    ScratchDir work("mn-entry");
    JointFile alone;
    alone.key("*MOMENTSIGN=", "4").key("*MNINTER=", "1");
    ASSERT_EQ(calc(alone.write(work)), 1) << readAll(work.file("PROTOCOL.OUT"));
    EXPECT_FALSE(std::filesystem::exists(work.file("RESULTS2.OUT")));
    const auto f = readMnFile(work.file("MN.OUT"));
    ASSERT_TRUE(f.errors.empty()) << f.errors.front();
    const double MjRdp = f.resistances.at("MjRdpos");
    EXPECT_GT(MjRdp, 0.0);
    EXPECT_NEAR(MjRdp, momentResistance(work.file("RESULTS1.OUT")), 0.051);
    EXPECT_EQ(f.resistances.at("MjRdneg"), 0.0);
    ASSERT_EQ(f.loadCases.size(), 2u);
    // Nb1 = 0: |N|/Npl = 0 <= 0.1, eight values; M/MjRd+, N/NjRd = 0, V/VjRd+.
    const double VjRdp = f.resistances.at("VjRdpos");
    const std::vector<double> lc1 = {150, 0, 100, 0, 0.1, 150 / MjRdp, 0, 100 / VjRdp};
    ASSERT_EQ(f.loadCases[0].size(), lc1.size());
    for (std::size_t i = 0; i < lc1.size(); ++i)
        EXPECT_NEAR(f.loadCases[0][i], lc1[i], 0.0006) << "value " << i + 1;
    const std::vector<double> empty = {0.0, 0.0, 0.0, 0.0, 0.1, 0.0, 0.0, 0.0};
    EXPECT_EQ(f.loadCases[1], empty);
}

}  // namespace
}  // namespace zub::moment::test
