// Flange cleats: the leg on the column in bending (component 9) and the bolts of the
// legs on the beam in bearing and shear (components 10 to 15), against hand values.
#include "components/flangecleat.h"
#include "engine/driver.h"
#include "engine/langtexts.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "jointfile.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <functional>

namespace zub::moment::test {
namespace {

// Top cleat L 120x120x12 (r = 13), 200 mm long, e = 50, gap g = 10, two rows at a pitch
// of 60, e_b = 40; bottom cleat t = 10, one row. Cleat bolts M20, d0 = 22, fub = 800,
// fyb = 640, As = 245; bolts in tension Bt,Rd = 0.9·1000·245/1.25 = 176400 N, washer 37.
// Beam flanges 12.7 mm, fu = 360; S235 cleats (fy 235, fu 360); γM0 = 1.1, γMb = 1.25.
void cleatRecords()
{
    iniinc();
    crsss(1) = kTolerance;
    param(5) = 1;
    corn_s(1) = 120;  // L1
    corn_s(2) = 120;  // L2
    corn_s(3) = 13;   // r
    corn_s(4) = 12;   // t1
    corn_s(5) = 12;   // t2
    corn_s(6) = 200;  // ba
    corn_s(7) = 200;  // b
    corn_s(8) = 50;   // e
    corn_s(9) = 10;   // g
    general(124) = 235;
    general(125) = 235;
    general(126) = 360;
    general(127) = 360;
    general(128) = 60;  // pitch
    general(137) = 40;  // e_b
    param(6) = 2;
    corn_i(5) = 10;
    corn_i(7) = 200;
    general(149) = 235;
    general(150) = 235;
    general(151) = 360;
    general(152) = 360;
    param(7) = 1;
    soudure(5) = 20;
    soudure(6) = 22;
    soudure(7) = 800;
    soudure(8) = 640;
    soudure(9) = 245;
    boulons(7) = 37;
    sprint(43) = 176400;
    poutre(6) = 12.7;
    poutre(7) = 12.7;
    general(85) = 360;
    general(86) = 360;
    gamma(1) = 1.1;
    gamma(3) = 1.25;
}

void allComponents(int stage, std::int32_t& flag)
{
    logique(23) = stage == 1;
    logique(24) = stage == 2;
    comp9(flag);
    comp10(flag);
    comp11();
    comp12(flag);
    comp13(flag);
    comp14();
    comp15(flag);
}

struct Value {
    const char* what;
    std::function<double()> value;
    double expected;
};

TEST(FlangeCleat, StiffnessesAgainstHandValues)
{
    cleatRecords();
    std::int32_t flag = 0;
    allComponents(1, flag);
    ASSERT_EQ(flag, 0);
    const Value values[] = {
        // g = 10 > 0.4·12: m = m' = 120 − 50 − 12/2 = 64; k9 = 0.85·100·(12³ + 12³)/(2·64³)
        {"m", [] { return sorties(1561); }, 64.0},
        {"k9", [] { return ec3(9); }, 0.85 * 100 * 1728.0 / 262144.0},
        // kb1 = 0.25·40/20 + 0.5 = 1, kb2 = 0.25·60/20 + 0.375 = 1.125, kt = 1.5·12/16 = 1.125
        // k10 = 24·2·1·1.125·20·360/210000
        {"kb1", [] { return sorties(1622); }, 1.0},
        {"kb2", [] { return sorties(1623); }, 1.125},
        {"kb", [] { return sorties(1625); }, 1.0},
        {"k10", [] { return ec3(10); }, 24.0 * 2 * 1.0 * 1.125 * 20 * 360 / 210000},
        // k11 = n d² fub / E = 2·400·800/210000
        {"k11", [] { return ec3(11); }, 2.0 * 400 * 800 / 210000},
        // e = L2 − g − Σp − e_b = 120 − 10 − 60 − 40 = 10: kb1 = 0.625; kt = 1.5·12.7/16
        {"k12", [] { return ec3(12); }, 24.0 * 2 * 0.625 * (1.5 * 12.7 / 16) * 20 * 360 / 210000},
        // one row, no pitch: kb2 = 1.25; kt = 1.5·10/16 = 0.9375
        {"k13", [] { return ec3(13); }, 24.0 * 1 * 1.25 * 0.9375 * 20 * 360 / 210000},
        {"k14", [] { return ec3(14); }, 1.0 * 400 * 800 / 210000},
        {"k15", [] { return ec3(15); }, 24.0 * 1 * 1.25 * (1.5 * 12.7 / 16) * 20 * 360 / 210000},
    };
    for (const auto& v : values)
        EXPECT_NEAR(v.value(), v.expected, 1e-9 * std::max(1.0, v.expected)) << v.what;
}

TEST(FlangeCleat, ResistancesAgainstHandValues)
{
    cleatRecords();
    std::int32_t flag = 0;
    allComponents(2, flag);
    ASSERT_EQ(flag, 0);
    // Mpl,Rd = 0.25·100·(144·235 + 144·235)/(2·1.1) = 769090.909 N mm, n = min(80, 50) = 50
    const double Mpl = 0.25 * 100 * (144.0 * 235 * 2) / (2 * 1.1);
    const double F1 = 4 * Mpl / 64;                         // 48068.18 N
    const double F2 = (2 * Mpl + 2 * 176400.0 * 50) / 114;  // 168229.67 N
    // α = min(40/66, 60/66 − 1/4, 800/360, 1) = 40/66
    const double Fb10 = 5 * 2 * (40.0 / 66) * 360 * 20 * 12 / 1.25;  // 418909.1 N
    const double Nnet = 0.9 * (200 - 44) * 12 * 360 / 1.25;         // 485222.4 N
    const Value values[] = {
        {"Mpl", [] { return sorties(1565); }, Mpl},
        {"F1", [] { return sorties(1566); }, F1},
        {"F2", [] { return sorties(1567); }, F2},
        {"F3", [] { return mod_ruine(8); }, 2 * 176400.0},
        {"F9", [] { return sprint(30); }, F1},
        {"alpha 10", [] { return sorties(1631); }, 40.0 / 66},
        {"Fb 10", [] { return sorties(1663); }, Fb10},
        {"sections 10", [] { return sorties(1664); }, Nnet},
        {"F10", [] { return sprint(31); }, Fb10},
        // f = 0.6 (fyb 640): 0.6·2·2·800·245/1.25
        {"F11", [] { return sprint(32); }, 0.6 * 2 * 2 * 800 * 245 / 1.25},
        // α = 10/66: 5·2·(10/66)·360·20·12.7/1.25
        {"F12", [] { return sprint(33); }, 5 * 2 * (10.0 / 66) * 360 * 20 * 12.7 / 1.25},
        // α = 1: 5·1·360·20·10/1.25 = 288000 < Npl = 200·10·235/1.1
        {"F13", [] { return sprint(34); }, 288000.0},
        {"Npl 13", [] { return sorties(1666); }, 200.0 * 10 * 235 / 1.1},
        {"F14", [] { return sprint(35); }, 0.6 * 2 * 1 * 800 * 245 / 1.25},
        {"F15", [] { return sprint(36); }, 5 * 1.0 * 360 * 20 * 12.7 / 1.25},
    };
    for (const auto& v : values)
        EXPECT_NEAR(v.value(), v.expected, 1e-9 * std::max(1.0, v.expected)) << v.what;
}

TEST(FlangeCleat, VariantsChangeWhatTheyShould)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        int stage;
        std::function<double()> value;
        double expected;
    };
    const Case cases[] = {
        // g = 0.4·12 = 4.8: small gap, m = 120 − 50 − 12 − 0.8·13 = 47.6
        {"small gap m", [] { corn_s(9) = 4.8; }, 1, [] { return mod_ruine(9); }, 47.6},
        {"small gap k9", [] { corn_s(9) = 4.8; }, 1, [] { return ec3(9); },
         0.85 * 100 * 1728.0 / (47.6 * 47.6 * 47.6)},
        // alternative mode 1: (8·50 − 2·9.25)·Mpl/(2·64·50 − 9.25·114)
        {"alternative F1", [] { logique(22) = 1; }, 2, [] { return mod_ruine(6); },
         (400 - 18.5) * (0.25 * 100 * 144.0 * 235 / 1.1) / (6400 - 9.25 * 114)},
        {"alternative F2 unchanged", [] { logique(22) = 1; }, 2, [] { return mod_ruine(7); },
         (2 * 0.25 * 100 * 144.0 * 235 / 1.1 + 2 * 176400.0 * 50) / 114},
        // no washer: ew = 33.53/4 from the across-points dimension
        {"ew without washer", [] { boulons(7) = 0; boulons(6) = 33.53; }, 1, [] { return sorties(2563); },
         33.53 / 4},
        // weak bolts, Bt,Rd = 10000: F3 = 20000 < F2 = (1538181.8 + 2·10000·50)/114 = 22264.8
        {"2 Bt,Rd governs", [] { sprint(43) = 10000; }, 2, [] { return sprint(30); }, 20000.0},
        {"2 Bt,Rd reported", [] { sprint(43) = 10000; }, 2, [] { return sorties(12); }, 20000.0},
        // no hole given: d0 = d + 2 = 22 is kept
        {"hole d + 2", [] { soudure(6) = 0; }, 2, [] { return soudure(6); }, 22.0},
        // net section governs: b = 120 -> 0.9·(120 − 44)·12·360/1.25
        {"net section", [] { corn_s(7) = 120; }, 2, [] { return sprint(31); },
         0.9 * (120 - 44) * 12 * 360 / 1.25},
        // grade 10.9 (fyb 900): f = 0.5
        {"grade 10.9", [] { soudure(8) = 900; }, 2, [] { return sprint(32); }, 0.5 * 2 * 2 * 800 * 245 / 1.25},
        // fyb = 500 names no grade: f = 0.5 and the flag of the note
        {"unknown grade", [] { soudure(8) = 500; }, 2, [] { return sorties(2601); }, 1.0},
        // a longer leg on the beam changes the beam flange's end distance, not the bottom cleat
        {"L2 leaves 13", [] { corn_s(2) = 200; }, 2, [] { return sprint(34); }, 288000.0},
    };
    for (const auto& c : cases) {
        cleatRecords();
        c.change();
        std::int32_t flag = 0;
        allComponents(c.stage, flag);
        EXPECT_EQ(flag, 0) << c.name;
        EXPECT_NEAR(c.value(), c.expected, 1e-9 * std::max(1.0, std::abs(c.expected))) << c.name;
    }
}

TEST(FlangeCleat, ABoltOfNoDiameterOrACleatWithoutLeverFailsInOrder)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        int stage;
        const char* protocolLine;
    };
    const Case cases[] = {
        {"no diameter", [] { soudure(5) = 0; }, 1, " 1   Bolts in shear at the flange cleats not valid"},
        {"no diameter, no hole", [] { soudure(5) = 0; soudure(6) = 0; }, 2,
         " 1   Bolts in bearing at the flange cleats: no bolt diameter"},
        // m = 120 − 110 − 12 − 10.4 < 0
        {"no lever", [] { corn_s(8) = 110; corn_s(9) = 0; }, 1, " 1   Flange cleat in bending: distance m <= 0"},
    };
    for (const auto& c : cases) {
        ScratchDir work("cleat");
        cleatRecords();
        loadtexts(ZUB_PROGRAM_DIR "/");
        ASSERT_TRUE(protocol::create(work.dir()));
        c.change();
        std::int32_t flag = 0;
        allComponents(c.stage, flag);
        protocol::close();
        EXPECT_EQ(flag, 1) << c.name;
        EXPECT_NE(readAll(work.file("PROTOCOL.OUT")).find(c.protocolLine), std::string::npos)
            << c.name << "\n" << readAll(work.file("PROTOCOL.OUT"));
    }
}

// A joint with bolted flange cleats and no end plate, as a data file; the bottom cleat's
// leg on the column (96) is as thick as the top cleat's (70), as the shear check asks, and
// the top cleat's leg on the beam (69) keeps its first row 140 - 60 - 40 - 10 = 30 from
// the beam's end (at least 1.2 d0 = 26.4).
JointFile cleatJoint()
{
    JointFile j;
    j.set(5, 0).set(6, 1).set(7, 1).set(8, 0).set(13, 1);
    const std::pair<int, double> cleats[] = {
        {68, 120}, {69, 140}, {72, 13}, {70, 12}, {71, 12}, {73, 200}, {74, 200}, {77, 50}, {78, 10},
        {75, 120}, {79, 235}, {80, 235}, {81, 360}, {82, 360}, {83, 60}, {92, 40},
        {94, 120}, {95, 120}, {98, 13}, {96, 12}, {97, 10}, {99, 200}, {100, 200}, {101, 50}, {102, 10},
        {103, 235}, {104, 235}, {105, 360}, {106, 360}, {118, 50},
        {145, 245}, {146, 20}, {147, 22}, {148, 800}, {149, 640},
    };
    for (const auto& [r, v] : cleats)
        j.set(r, v);
    return j;
}

TEST(FlangeCleatCall, BothSignsWithTheFirstPassFailingRunNoSecondPass)
{
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    using JointFn = std::int32_t (*)(const char*, std::int32_t);
    auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    ASSERT_NE(joint, nullptr);

    ScratchDir work("cleat-call");
    JointFile ok = cleatJoint();
    ok.key("*MOMENTSIGN=", "1");
    std::string path = ok.write(work);
    EXPECT_EQ(joint(path.c_str(), static_cast<std::int32_t>(path.size())), 1)
        << readAll(work.file("PROTOCOL.OUT"));

    // No cleat bolt diameter: the positive pass stops at the reading of its data.
    JointFile bad = cleatJoint();
    bad.set(146, 0).key("*MOMENTSIGN=", "3");
    path = bad.write(work);
    std::filesystem::remove(work.file("RESULTS1.OUT"));
    EXPECT_EQ(joint(path.c_str(), static_cast<std::int32_t>(path.size())), 0);
    EXPECT_FALSE(std::filesystem::exists(work.file("negM.DAT")));
    EXPECT_FALSE(std::filesystem::exists(work.file("RESULTS1.OUT")));
    EXPECT_FALSE(std::filesystem::exists(work.file("RESULTS2.OUT")));
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    EXPECT_NE(protocol.find(" 1   Data error: record 146 (cleat bolt diameter) = 0 must be greater than 0."),
              std::string::npos)
        << protocol;
    EXPECT_EQ(protocol.find("Data file read."), std::string::npos);
    dlclose(handle);
}

}  // namespace
}  // namespace zub::moment::test
