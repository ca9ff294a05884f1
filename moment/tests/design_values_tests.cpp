// The joint's design moment resistance under each design procedure, for each kind of
// connection and whatever the file says of the flange welds: one rule, whose figure
// the results file (which the result box and the summary read) and the note's summary
// both give. A beam welded to the column or to its end plate whose welds the file
// leaves out is refused, naming record 8.
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

// Hand values of the three shipped examples (IPE 360 beams, S235, γM0 = 1.1):
//   welded (welded_ec3.dat): the beam flange in compression governs,
//     MjRd,0 = b·tf·fy/γM0 · z = 170·12.7·235/1.1 · 347.3 = 160.19 kNm
//   extended end plate (extended_endplate_ec3.dat), every component by hand in
//     endplate_joint_tests.cpp: MjRd,0 = 208 685·403.65 + 317 805·303.65 = 180.737 kNm
//   flange cleats (flange_cleats_ec3.dat), the cleat's leg on the column governs
//     (cleat_joint_tests.cpp): Mpl = 0.25·125·15²·235/1.1, F = 4·Mpl/37.2,
//     z = (360 − 12.7/2) + (120 − 55) + (12.7 + 15)/2,  MjRd,0 = F·z = 69.86 kNm
// The flange welds, throat a = 8 mm on the 170 mm flanges (the plate or the column
// flange being wider), fu = 360 (βw = 0.80), zf = 360 − 12.7 = 347.3:
//   Mw,Rd = 2·a·zf·b·fu / (βw·√3·γMw)  = 245.43 kNm with γMw = 1.0 (strong welds),
//                                          81.81 kNm with γMw = 3.0 (weak welds)
// (γMw, record 173, bounds the welds alone: every component keeps its resistance.)
// Design procedure 3 keeps MjRd,0 and checks the throat against the one the welds need
// to carry min(1.4·MjRd,0, Mc,Rd), Mc,Rd = 1 019 147·235/1.1 = 217.73 kNm:
//   a_req = √3·γMw·βw/(b·fu) / (2·zf) · M
//   strong welds: 7.10 mm (welded, end plate), 3.19 mm (cleats: 1.4·69.86 = 97.8 kNm)
//   weak welds: 21.3 and 9.56 mm: more than the 8 mm given, the joint is refused.
constexpr double gM0 = 1.1, zf = 347.3;
const double welded0 = 170 * 12.7 * 235 / gM0 * zf * 1e-6;
constexpr double extended0 = (208685 * 403.65 + 317805 * 303.65) * 1e-6;
const double cleats0 = 4 * (0.25 * 125 * 15 * 15 * 235 / gM0) / 37.2 *
                       ((360 - 12.7 / 2) + (120 - 55) + (12.7 + 15) / 2) * 1e-6;
double weldMoment(double gMw) { return 2 * 8 * zf * 170 * 360 / (0.80 * std::sqrt(3.0) * gMw) * 1e-6; }

enum class Welds { Strong, Weak, None };

struct Joint {
    const char* name;
    const char* file;
    double M0;            // MjRd,0 [kNm]
    bool weldedBeam;      // welded to the column or to its end plate
};

/// The example `file` with this test's folders, the design procedure and the welds.
void writeJoint(const ScratchDir& work, const Joint& j, int procedure, Welds welds)
{
    std::map<int, double> records;
    if (welds == Welds::None) {
        records[8] = 0;
    } else {
        records = {{8, 1}, {120, 8}, {121, 5}, {173, welds == Welds::Strong ? 1.0 : 3.0}};
    }
    std::vector<std::string> lines;
    for (auto l : exampleLines(j.file, work.dir())) {
        if (l.starts_with("*DESIGNPROC="))
            l = "*DESIGNPROC=" + std::to_string(procedure);
        int n = 0;
        if (!l.starts_with("*") && std::sscanf(l.c_str(), "%d", &n) == 1 && records.contains(n))
            continue;
        lines.push_back(l);
    }
    for (const auto& [n, v] : records)
        lines.push_back(record(n, v));
    writeLines(work.file("Input.dat"), lines);
}

/// The moment of the results file's record '5' [kNm]; -1 when there is none.
double resultsMoment(const std::string& path)
{
    for (const auto& l : readLinesOf(path)) {
        double v = 0;
        if (l.starts_with("5 ") && std::sscanf(l.c_str() + 1, "%lf", &v) == 1)
            return v;
    }
    return -1;
}

/// The design moment resistance of the note's summary, the "MRd" line after its
/// heading [kNm]; -1 when there is none.
double summaryMoment(const std::string& path)
{
    bool summary = false;
    for (const auto& l : readLinesOf(path)) {
        if (l.find("#h2 DESIGN VALUES") != std::string::npos)
            summary = true;
        const auto at = l.find("MRd    =");
        double v = 0;
        if (summary && at != std::string::npos && std::sscanf(l.c_str() + at + 8, "%lf", &v) == 1)
            return v;
    }
    return -1;
}

TEST(DesignValues, EveryJointTakesTheRuleOfItsDesignProcedure)
{
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const auto calc = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));

    const Joint joints[] = {
        {"welded", "welded_ec3.dat", welded0, true},
        {"extended end plate", "extended_endplate_ec3.dat", extended0, true},
        {"flange cleats", "flange_cleats_ec3.dat", cleats0, false},
    };
    const struct {
        const char* name;
        Welds welds;
        double Mw;  // [kNm]; infinite without welds to check
    } weldCases[] = {
        {"welds given", Welds::Strong, weldMoment(1.0)},
        {"weak welds", Welds::Weak, weldMoment(3.0)},
        {"no weld data", Welds::None, INFINITY},
    };
    for (const Joint& j : joints) {
        for (const auto& w : weldCases) {
            for (int procedure = 1; procedure <= 3; ++procedure) {
                SCOPED_TRACE(std::string(j.name) + ", " + w.name + ", design procedure " + std::to_string(procedure));
                ScratchDir work("design-values");
                writeJoint(work, j, procedure, w.welds);
                const std::string path = work.file("Input.dat");
                const int result = calc(path.c_str(), static_cast<std::int32_t>(path.size()));
                const std::string protocol = readAll(work.file("PROTOCOL.OUT"));

                if (w.welds == Welds::None && j.weldedBeam) {
                    EXPECT_EQ(result, 0);
                    EXPECT_NE(protocol.find(" 1   Data error: record 8 (welds) = 0 gives no welds, yet the beam is welded to the " +
                                            std::string(j.file[0] == 'w' ? "column" : "end plate")),
                              std::string::npos)
                        << protocol;
                    EXPECT_EQ(resultsMoment(work.file("RESULTS1.OUT")), -1);
                    continue;
                }
                // Design procedure 3 with weak welds: the throat falls short of the one needed.
                if (procedure == 3 && w.welds == Welds::Weak) {
                    EXPECT_EQ(result, 0);
                    EXPECT_NE(protocol.find("Required a"), std::string::npos) << protocol;
                    continue;
                }
                ASSERT_EQ(result, 1) << protocol;
                double MjRd = j.M0;  // design procedure 3
                if (procedure == 1)
                    MjRd = std::min(2.0 / 3.0 * j.M0, w.Mw);
                if (procedure == 2)
                    MjRd = std::min(j.M0, w.Mw);
                // one decimal in the results file
                EXPECT_NEAR(resultsMoment(work.file("RESULTS1.OUT")), MjRd, 0.05 + 0.002 * MjRd);
                EXPECT_NEAR(summaryMoment(work.file("CALCNOTE1.OUT")), MjRd, 0.002 * MjRd);
            }
        }
    }
    dlclose(handle);
}

// Welds given (record 8 = 1) without a throat: the throats default to half the plates
// they join, a1 = a2 = 12.7/2 = 6.35 mm, a3 = 8/2 = 4 mm, and the protocol names them;
// the joint is the one whose file gives those throats, with the same results.
TEST(DesignValues, ThroatsLeftOutAreNamedDefaults)
{
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const auto calc = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    auto run = [&](const ScratchDir& work, bool throats) {
        std::vector<std::string> lines;
        for (const auto& l : exampleLines("extended_endplate_ec3.dat", work.dir()))
            if (!l.starts_with(" 120 ") && !l.starts_with(" 121 "))
                lines.push_back(l);
        if (throats) {
            lines.push_back(record(120, 6.35));
            lines.push_back(record(121, 4));
        }
        writeLines(work.file("Input.dat"), lines);
        const std::string path = work.file("Input.dat");
        return calc(path.c_str(), static_cast<std::int32_t>(path.size()));
    };
    ScratchDir defaults("throat-defaults"), given("throats-given");
    ASSERT_EQ(run(defaults, false), 1);
    ASSERT_EQ(run(given, true), 1);
    const std::string protocol = readAll(defaults.file("PROTOCOL.OUT"));
    EXPECT_NE(protocol.find(" 2   Weld throats not given (records 120, 209, 121): the defaults a1 = 6.35, a2 = 6.35, "
                            "a3 = 4 mm, half the plates they join, are taken.\n"),
              std::string::npos)
        << protocol;
    EXPECT_EQ(readAll(given.file("PROTOCOL.OUT")).find("Weld throats not given"), std::string::npos);
    EXPECT_EQ(readAll(defaults.file("RESULTS1.OUT")), readAll(given.file("RESULTS1.OUT")));
    dlclose(handle);
}

}  // namespace
}  // namespace zub::moment::test
