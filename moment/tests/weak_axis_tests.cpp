// Column connected on its weak axis (component 20): the web's mechanisms against hand
// values, the joint number, the table of stiffness coefficients and a whole call.
#include "components/weakaxis.h"
#include "engine/driver.h"
#include "engine/records.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <dlfcn.h>

namespace zub::moment::test {
namespace {

// The same value goes into the hand formulas below and into weakAxisMechanisms, so both sides
// compute with one π and can be compared within a relative 1e-6.
constexpr double pi = 3.1415927410125732;

// Only the first three characters count, and blanks on either side are ignored. Three blanks or
// three NULs give joint 0, while a letter or a decimal point gives no number at all.
TEST(WeakAxis, JointNumberFromTheFirstThreeCharactersOfTheJointId)
{
    struct Case {
        std::string_view id3;
        std::optional<int> number;
    };
    const Case cases[] = {
        {"7  ", 7}, {"  7", 7}, {" 7 ", 7}, {"123", 123} /* of "1234" */, {"   ", 0},
        {std::string_view("\0\0\0", 3), 0}, {"J1 ", std::nullopt}, {"1.5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jointNumber(c.id3), c.number) << c.id3;
}

TEST(WeakAxis, TheTableGivesTheCoefficientsOfItsJointAndNoOther)
{
    // Comment lines and empty lines are passed over, text after the two coefficients is ignored,
    // and a CRLF ending is accepted. Joint 7 is listed twice, so the case for 7 shows which line
    // wins.
    const std::string table = "; comment\n"
                              "  3     111.1      222.2\n"
                              "\n"
                              "7    1234.5     2345.6   rest ignored\r\n"
                              "  7       1.0        2.0\n";
    struct Case {
        int joint;
        bool found;
        double k1, k2;
    };
    const Case cases[] = {
        {7, true, 1234.5, 2345.6},  // the first line of the number
        {3, true, 111.1, 222.2},
        {8, false, 0.0, 0.0},       // not listed: not found, nothing taken over
    };
    // A joint that is not found must leave k1 and k2 at 0.0, not at the values of some other line.
    for (const auto& c : cases) {
        const WeakAxisLookup r = lookUpWeakAxisStiffness(table, c.joint);
        EXPECT_EQ(r.found, c.found) << c.joint;
        EXPECT_EQ(r.k1, c.k1) << c.joint;
        EXPECT_EQ(r.k2, c.k2) << c.joint;
    }
    // Joint 9 is not listed, so the scan reaches the unparseable second line, and badLine reports
    // it counting from 1.
    EXPECT_EQ(lookUpWeakAxisStiffness("  3     111.1      222.2\nxx  bad line\n", 9).badLine, 2);
}

TEST(WeakAxis, MechanismsAgainstHandValues)
{
    // HEB 300 web: b = 300 − 2·19 − 1.5·27 = 221.5, mpl = 11²·235/4 = 7108.75 N mm/mm
    WeakAxisWeb w;
    w.h = 300;
    w.tf = 19;
    w.tw = 11;
    w.r = 27;
    w.fy = 235;
    w.hp = 400;
    w.e1 = 90;
    w.dw = 33.53;
    // b and mpl follow from the fields above as in the heading comment; they are typed in by hand
    // so that the check stays independent of the library.
    const double b = 221.5, mpl = 7108.75;
    const double hPrime = 0.95 * 310 - 0.0225 * 33.53;  // 293.746
    struct Case {
        const char* name;
        double b1, c1;
        double kf;
    };
    // kf is 1 from (b1 + c1)/b ≥ 0.5 upward and 0.7 + 0.6·ratio below that. At a ratio of 0.4 this
    // gives 0.94, the third case.
    const Case cases[] = {
        {"bolt group", 100 + 0.9 * 33.53, 0.9 * 33.53, 1.0},              // (b1 + c1)/b = 0.72
        {"end plate", 200, 0.1 * (310 + 0.45 * 33.53), 1.0},              // (b1 + c1)/b > 1
        {"small area", 0.3 * 221.5, 0.1 * 221.5, 0.7 + 0.6 * 0.4},        // (b1 + c1)/b = 0.4: 0.94
    };
    for (const auto& c : cases) {
        const double beta = c.b1 / b;
        const double L = 4 * (2 * c.c1 / b + pi * std::sqrt(1 - beta)) / (1 - beta);
        // q never drops below 1. For the bolt group, b − b1 = 91.3, so q = 293.746/91.3 ≈ 3.22.
        const double q = std::max(1.0, hPrime / (b - c.b1));
        const double N1 = c.kf * L * mpl;
        const double N2 = (pi + 0.5 * c.kf * L + 2 * c.b1 / hPrime + 2 * q) * mpl;
        const WeakAxisMechanisms m = weakAxisMechanisms(w, c.b1, c.c1, pi);
        ASSERT_TRUE(m.valid) << c.name;
        EXPECT_NEAR(m.N1, N1, 1e-6 * N1) << c.name;
        EXPECT_NEAR(m.N2, N2, 1e-6 * N2) << c.name;
        // N3 must equal N1 bit for bit, so the result F is simply the smaller of N1 and N2.
        EXPECT_EQ(m.N3, m.N1) << c.name;
        EXPECT_NEAR(m.F, std::min(N1, N2), 1e-6 * N1) << c.name;
    }
    // With b1 = b, β is 1 and the divisor 1 − β in L is zero, so the call must report the
    // mechanisms invalid instead of returning numbers.
    EXPECT_FALSE(weakAxisMechanisms(w, 221.5, 10, pi).valid);  // as wide as the web
}

// Only the *JOINT_ID= star line of the example is replaced. Each call rewrites Input.dat in `work`
// and returns its path.
std::string exampleIn(const ScratchDir& work, const std::string& jointId)
{
    std::vector<std::string> lines = exampleLines("weak_axis_ec3.dat", work.dir());
    for (auto& l : lines)
        if (l.starts_with("*JOINT_ID="))
            l = "*JOINT_ID=" + jointId;
    writeLines(work.file("Input.dat"), lines);
    return work.file("Input.dat");
}

TEST(WeakAxisCall, TheExampleJointTakesItsTableLineAndItsMechanisms)
{
    ScratchDir work("weak");
    EXPECT_EQ(calculateJoint(exampleIn(work, "101")), 1) << readAll(work.file("PROTOCOL.OUT"));
    // the delivered table's line for joint 101
    EXPECT_EQ(ec3(20), 0.4932);
    EXPECT_EQ(ec3(21), 0.4978);
    // pass 1: b1 = w + 0.9 dw = 100 + 30.177, c1 = 30.177 (mechanisms as above)
    const double b = 221.5, mpl = 7108.75, dw = 33.53;
    const double hPrime = 0.95 * 310 - 0.0225 * dw;
    // This is the same hand formula as in the mechanisms test, with kf chosen from the width ratio
    // in the same way.
    auto F = [&](double b1, double c1) {
        const double beta = b1 / b;
        const double kf = (b1 + c1) / b < 0.5 ? 0.7 + 0.6 * (b1 + c1) / b : 1.0;
        const double L = 4 * (2 * c1 / b + pi * std::sqrt(1 - beta)) / (1 - beta);
        const double q = std::max(1.0, hPrime / (b - b1));
        return std::min(kf * L * mpl, (pi + 0.5 * kf * L + 2 * b1 / hPrime + 2 * q) * mpl);
    };
    // These two checks are the bolt group case and the end plate case of the mechanisms test, now
    // reached through a whole call.
    EXPECT_NEAR(sprint(41), F(100 + 0.9 * dw, 0.9 * dw), 1e-6 * sprint(41));
    EXPECT_NEAR(sprint(42), F(200, 0.1 * (310 + 0.45 * dw)), 1e-6 * sprint(42));
}

TEST(WeakAxisCall, AJointTheTableDoesNotHoldIsRefusedThroughTheEntryPoint)
{
    // The library is loaded by path the way the main program loads it, and only its exported
    // CalcMomentJoint is used. A result of 0 means the joint was refused.
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    using JointFn = std::int32_t (*)(const char*, std::int32_t);
    auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    ASSERT_NE(joint, nullptr);
    struct Case {
        const char* id;
        int result;
        const char* protocolLine;
    };
    const Case cases[] = {
        {"101", 1, " 3   Data file read."},
        {"102", 0, " 1   Column on its weak axis: joint not in the table"},
        // An ID that begins with no number: the refusal names the record that asks for
        // the table, the ID, and what clears it (the strong axis, or a number held).
        {"A12", 0, " 1   Record 220 (column axis) = 2 joins the beam to the column's web, which is calculated "
                   "only for a joint of the table WeakAxis.txt, found by the number the joint ID begins with; "
                   "the joint ID \"A12\" begins with no number.\n"
                   " 1   Give record 220 = 1 (strong axis), or a joint ID that begins with a joint number of the "
                   "table: 101.\n"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh scratch directory, so a protocol line left by an earlier case
        // cannot satisfy the find.
        ScratchDir work("weak-entry");
        const std::string path = exampleIn(work, c.id);
        EXPECT_EQ(joint(path.c_str(), static_cast<std::int32_t>(path.size())), c.result) << c.id;
        const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
        EXPECT_NE(protocol.find(c.protocolLine), std::string::npos) << c.id << "\n" << protocol;
    }
    // The library is closed only after every case has run through the one loaded handle.
    dlclose(handle);
}

}  // namespace
}  // namespace zub::moment::test
