// The results file of the example joint (extended end plate, IPE 360 to HEB 300, design
// procedure 1), written by the library loaded at run time as the main program loads
// it, read back by a small parser and checked record by record against the joint's
// assembled values. The same joint is calculated inside the test as well, so that the
// assembled values (stiffness, resistances, rotation capacity) are at hand.
#include "engine/driver.h"
#include "engine/records.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

std::string exampleIn(const ScratchDir& work)
{
    return writeExample(work, "extended_endplate_ec3.dat");
}

// A record of the results file by its columns.
struct Record {
    char tag;
    std::string line;
    double field(int from, int to) const
    {
        return std::atof(line.substr(from - 1, to - from + 1).c_str());
    }
};

// The assembled values of the joint, as the library left them.
struct Assembled {
    double SjIni, SjEta, M5, M10, VjRd, SjRig, SjPin, phiCd;
    int stiffnessClass, bracing;
};

class ExampleResults : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Inside: the joint calculated by the linked library objects.
        static ScratchDir inner("results-inner");
        innerResult = calculateJoint(exampleIn(inner));
        a = {courbes(1), courbes(2), courbes(5) * 1e-6, courbes(10) * 1e-6, courbes(9) * 1e-3,
             sorties(2661), sorties(2662), sorties(1450), int(sorties(2663)),
             general[gen::bracing]};

        // Through the entry point of the built library.
        static ScratchDir outer("results-entry");
        void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
        ASSERT_NE(joint, nullptr);
        const std::string path = exampleIn(outer);
        entryResult = joint(path.data(), static_cast<std::int32_t>(path.size()));
        dlclose(handle);
        for (const auto& l : readLinesOf(outer.file("RESULTS1.OUT")))
            records.push_back({l.empty() ? ' ' : l[0], l});
        protocol = readAll(outer.file("PROTOCOL.OUT"));
    }

    const Record& first(char tag) const
    {
        for (const auto& r : records)
            if (r.tag == tag)
                return r;
        static const Record none{' ', std::string(40, ' ')};
        ADD_FAILURE() << "no record " << tag;
        return none;
    }
    std::vector<Record> all(char tag) const
    {
        std::vector<Record> v;
        for (const auto& r : records)
            if (r.tag == tag)
                v.push_back(r);
        return v;
    }

    static inline std::int32_t innerResult = -1, entryResult = -1;
    static inline Assembled a{};
    static inline std::vector<Record> records;
    static inline std::string protocol;
};

TEST_F(ExampleResults, RunsToItsEndInsideAndThroughTheEntryPoint)
{
    EXPECT_EQ(innerResult, 1);
    EXPECT_EQ(entryResult, 1) << protocol;
}

TEST_F(ExampleResults, RecordsInTheirOrder)
{
    std::string tags;
    for (const auto& r : records)
        tags += r.tag;
    // 'B', 'A'; 'C' (with 'P' for a limited capacity); the curve of design procedure 1;
    // the boundary lines; the resistances and stiffnesses; the failure mode records.
    std::size_t i = 0;
    auto take = [&](const std::string& part) {
        const bool there = tags.compare(i, part.size(), part) == 0;
        if (there)
            i += part.size();
        return there;
    };
    EXPECT_TRUE(take("BAC")) << tags;
    take("P");
    int points = 0;
    while (take("1"))
        ++points;
    EXPECT_TRUE(points == 2 || points == 3) << tags;
    EXPECT_TRUE(take("88EE99NN567F")) << tags;
    take("WV");
    EXPECT_EQ(tags.find_first_not_of('D', i), std::string::npos) << tags;
}

TEST_F(ExampleResults, ClassesAgainstTheBoundariesOfTheBeam)
{
    // IPE 360: Ib = 16 270 cm4 (tabulated), Lb = 6000 mm, E Ib / Lb = 5694.5 kNm/rad:
    //   Sj,rig = 8 E Ib / Lb = 45 556 kNm/rad for a braced frame (record 177 = 1),
    //            25 E Ib / Lb = 142 362.5 kNm/rad otherwise (unbraced, or not given)
    //   Sj,pin = 0.5 E Ib / Lb = 2847.25 kNm/rad
    const double EIL = 210000.0 * 162.7e6 / 6000.0 * 1e-6;
    const double rigid = (a.bracing == 1 ? 8.0 : 25.0) * EIL;
    EXPECT_NEAR(a.SjRig, rigid, 0.01 * rigid);
    EXPECT_NEAR(a.SjPin, 0.5 * EIL, 0.01 * 0.5 * EIL);
    const int want = a.SjIni >= a.SjRig ? 490 : a.SjIni > a.SjPin ? 491 : 492;
    EXPECT_EQ(int(first('B').field(4, 6)), want);
    EXPECT_EQ(a.stiffnessClass, want - 490);
    EXPECT_EQ(first('A').line, "A    0");  // design procedure 1: no strength class
}

TEST_F(ExampleResults, RotationCapacityRecord)
{
    const int c = int(first('C').field(5, 7));
    if (a.phiCd == 1000.0)
        EXPECT_TRUE(c == 495 || c == 502) << c;
    else if (a.phiCd == 0.0)
        EXPECT_TRUE(c == 496 || c == 497) << c;
    else
        EXPECT_EQ(c, 498);
}

TEST_F(ExampleResults, CurveOfDesignProcedure1)
{
    // (0, 0) and (phi_el, M10) with phi_el = M5 / Sj,ini.
    const auto curve = all('1');
    ASSERT_GE(curve.size(), 2u);
    EXPECT_EQ(curve[0].field(4, 15), 0.0);
    EXPECT_EQ(curve[0].field(17, 26), 0.0);
    EXPECT_NEAR(curve[1].field(4, 15), a.M5 / a.SjIni, 6e-9);
    EXPECT_NEAR(curve[1].field(17, 26), a.M10, 6e-5);
}

TEST_F(ExampleResults, BoundaryLines)
{
    // Rigid: 0.75 M10 at Sj,rig; nominally pinned: 0.35 M10 at Sj,pin; '9' and 'N'
    // the same with the boundaries divided by eta = 2 (a column).
    const double Mr = 0.75 * a.M10, Mp = 0.35 * a.M10;
    struct End {
        char tag;
        double phi, M;
    } ends[] = {{'8', Mr / a.SjRig, Mr}, {'E', Mp / a.SjPin, Mp},
                {'9', Mr / (a.SjRig / 2.0), Mr}, {'N', Mp / (a.SjPin / 2.0), Mp}};
    for (const auto& e : ends) {
        const auto line = all(e.tag);
        ASSERT_EQ(line.size(), 2u) << e.tag;
        EXPECT_EQ(line[0].field(4, 15), 0.0);
        EXPECT_NEAR(line[1].field(4, 15), e.phi, 6e-9) << e.tag;
        EXPECT_NEAR(line[1].field(17, 26), e.M, 6e-5) << e.tag;
    }
}

TEST_F(ExampleResults, ResistancesAndStiffnesses)
{
    // '5': MjRd against MSd = 150 kNm of the data file; '6': VjRd against VSd = 100 kN.
    const Record& r5 = first('5');
    EXPECT_NEAR(r5.field(4, 10), a.M10, 0.05 + 1e-9);
    EXPECT_EQ(r5.line.substr(11, 3), "kNm");
    const Record& r6 = first('6');
    EXPECT_NEAR(r6.field(4, 10), a.VjRd, 0.05 + 1e-9);
    // '7' and 'F': Sj,ini and Sj,ini / eta cut to whole kNm/rad.
    EXPECT_EQ(first('7').line, "7  " + [](double S) {
        std::string s = std::to_string(static_cast<long long>(std::trunc(S)));
        return std::string(8 - s.size(), ' ') + s;
    }(a.SjIni) + " kNm/rad ");
    EXPECT_EQ(std::atoll(first('F').line.substr(4, 8).c_str()), static_cast<long long>(std::trunc(a.SjEta)));
    EXPECT_NEAR(a.SjEta, a.SjIni / 2.0, 1e-9 * a.SjIni);
}

TEST_F(ExampleResults, CurveTextsOfTheFileExistInTheLanguageFile)
{
    const std::string plf = readAll(ZUB_PROGRAM_DIR "/UK.PLF");
    const auto curves = plf.find("[OutputCurves]");
    ASSERT_NE(curves, std::string::npos);
    for (char tag : {'B', 'A', 'C'}) {
        const Record& r = first(tag);
        const int n = int(tag == 'C' ? r.field(5, 7) : r.field(4, 6));
        if (n == 0)
            continue;
        EXPECT_NE(plf.find("\n" + std::to_string(n) + "=", curves), std::string::npos) << n;
    }
}

}  // namespace
}  // namespace zub::moment::test
