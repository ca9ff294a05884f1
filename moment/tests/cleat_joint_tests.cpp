// A flange-cleat joint (the delivered example: IPE 360 to HEB 300, L 120x150x15 cleats,
// M20 10.9 on the column) at a column end and under negative moment.
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <dlfcn.h>
#include <map>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

// The example joint with the given records replaced (a value < 0 drops the record) and
// the moment sign asked for, as "Input.dat" in `work`.
std::string cleatJoint(const ScratchDir& work, const std::map<int, double>& changed, int sign = 1)
{
    std::vector<std::string> lines;
    for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/flange_cleats_ec3.dat")) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.starts_with("*APPDIR=")) l = "*APPDIR=" ZUB_PROGRAM_DIR "/";
        if (l.starts_with("*WORKDIR=")) l = "*WORKDIR=" + work.dir();
        if (l.starts_with("*MOMENTSIGN=")) l = "*MOMENTSIGN=" + std::to_string(sign);
        int n = 0;
        if (!l.starts_with("*") && std::sscanf(l.c_str(), "%d", &n) == 1 && changed.count(n)) {
            if (changed.at(n) >= 0) lines.push_back(record(n, changed.at(n)));
            continue;
        }
        lines.push_back(l);
    }
    writeLines(work.file("Input.dat"), lines);
    return work.file("Input.dat");
}

struct Library {
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    JointFn joint = handle ? reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint")) : nullptr;
    ~Library()
    {
        if (handle) dlclose(handle);
    }
    int run(const std::string& path) const { return joint(path.c_str(), static_cast<std::int32_t>(path.size())); }
};

// The first value of record `tag` of a results file ("5" MjRd, "6" VjRd, ...), -1 when none.
double resultOf(const std::string& path, const char* tag)
{
    for (const auto& l : readLinesOf(path)) {
        double v = 0;
        if (l.starts_with(tag) && l.size() > 1 && l[1] == ' ' && std::sscanf(l.c_str() + 1, "%lf", &v) == 1)
            return v;
    }
    return -1;
}

// Column flange of the example at a column end (configuration 3), record 48 = 80 mm from
// the upper beam flange to the column end:
//   HEB 300: bc = 300, tfc = 19, twc = 11, r = 27; cleat gauge on the column w = 100
//   m = (w − twc − 1.6·r)/2 = (100 − 11 − 43.2)/2 = 22.9     e = (bc − w)/2 = 100
//   top cleat: leg L1 = 120, bolt row e = 55 from its end: the row is 65 above the flange
//   e1c = 80 − (120 − 55) = 15
//   leff,cp = min(2π·m, π·m + 2·e1c) = π·22.9 + 30 = 101.942
//   leff,nc = min(4m + 1.25e, 2m + 0.625e + e1c) = min(216.6, 123.3) = 123.3
//   continuous column: leff,cp = 2π·m = 143.885, leff,nc = 216.6
//   k4 = 0.85·leff·tfc³/m³
TEST(CleatJoint, ColumnFlangeAtTheColumnEnd)
{
    constexpr double pi = 3.1415927410125732;  // the library's single-precision π
    constexpr double m = 22.9;
    const struct {
        const char* what;
        std::map<int, double> records;
        double cp, nc;
    } cases[] = {
        {"column end", {{2, 3}, {48, 80}}, pi * m + 30, 123.3},
        {"continuous column", {}, 2 * pi * m, 216.6},
    };
    for (const auto& c : cases) {
        ScratchDir work("cleat-end");
        const std::string path = cleatJoint(work, c.records);
        std::int32_t flag = 0;
        crsss(1) = kTolerance;
        iniinc();
        std::string appdir, workdir;
        donnees(path, appdir, workdir, flag);
        ASSERT_EQ(flag, 0) << c.what;
        colonne(9) = colonne(5);  // the driver's radius-or-leg value
        double z = 300;
        logique(23) = 1;
        logique(24) = 0;
        comp4(z, flag);
        protocol::close();
        ASSERT_EQ(flag, 0) << c.what;
        EXPECT_NEAR(sorties(10), m, 1e-9) << c.what;
        EXPECT_NEAR(mod_ruine(1), c.cp, 1e-6) << c.what;
        EXPECT_NEAR(mod_ruine(2), c.nc, 1e-6) << c.what;
        const double L = std::min(c.cp, c.nc);
        EXPECT_NEAR(sorties(181), L, 1e-6) << c.what;
        EXPECT_NEAR(ec3(4), 0.85 * L * 19 * 19 * 19 / (m * m * m), 1e-6) << c.what;
    }
}

// A column end the data cannot place, or one that leaves the cleat's bolt hole outside
// the column, refuses the joint with a protocol line instead of a result that ignores it.
TEST(CleatJoint, ColumnEndsThatCannotBeCalculatedAreRefused)
{
    Library lib;
    ASSERT_NE(lib.joint, nullptr) << dlerror();
    const struct {
        const char* what;
        std::map<int, double> records;
        const char* line;
    } cases[] = {
        // e1c = 70 − 65 = 5 is not more than d0/2 = 11: the hole is not within the column
        {"hole beyond the end", {{2, 3}, {48, 70}}, " 1   Column flange: first bolt row not within the column end"},
        {"inclined beam", {{2, 3}, {48, 80}, {56, 5}},
         " 1   Flange cleats at a column end: the data do not give the distance"},
        {"no bolt row distance", {{2, 3}, {48, 80}, {77, -1}},
         " 1   Data error: record 77 (top cleat end distance on the column) = 0 mm places the hole"},
    };
    for (const auto& c : cases) {
        ScratchDir work("cleat-end-refused");
        EXPECT_EQ(lib.run(cleatJoint(work, c.records)), 0) << c.what;
        const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
        EXPECT_NE(protocol.find(c.line), std::string::npos) << c.what << "\n" << protocol;
        EXPECT_EQ(resultOf(work.file("RESULTS1.OUT"), "5"), -1) << c.what;
    }
    // The same joint 80 mm from the column end calculates.
    ScratchDir work("cleat-end-ok");
    EXPECT_EQ(lib.run(cleatJoint(work, {{2, 3}, {48, 80}})), 1) << readAll(work.file("PROTOCOL.OUT"));
}

// Eurocode 3 asks the two bolts across a cleat's leg 3.0 d0 apart where it can ("should
// not normally be less than") and the program refuses them below its least pitch 2.2 d0.
// The example's top cleat on the column: M20 in holes d0 = 22 (record 132), the
// column's root radius made r = 5 (record 38), so that its web asks no more than
// t_w + 2 (r + d0/2) = 11 + 2 x 16 = 43 of the gauge (record 75):
//   3.0 d0 = 66.0, 2.5 d0 = 55.0, 2.2 d0 = 48.4, 2.1 d0 = 46.2
//   g = 55: calculated, the note warns 55.00 mm < 3.0 d0 = 66.00 mm after its verdict
//   g = 46.2: refused, "at least 48.4 mm"; typed, calculated, and warned as well
TEST(CleatJoint, AGaugeBelowTheNormalIsCalculatedWithAWarning)
{
    Library lib;
    ASSERT_NE(lib.joint, nullptr) << dlerror();
    const double d0 = 22.0;
    const auto warned = [](const std::string& note, double gauge) {
        const auto at = note.find("Gauge of the top cleat's bolts on the column (record 75) =");
        if (at == std::string::npos)
            return false;
        const std::string line = note.substr(at, note.find('\n', at) - at);
        double g = 0, normal = 0;
        const auto after = line.find(") =");
        const auto formula = line.find("< 3.0 d0 =");
        return formula != std::string::npos && std::sscanf(line.c_str() + after + 3, "%lf", &g) == 1 &&
               std::sscanf(line.c_str() + formula + 10, "%lf", &normal) == 1 && std::abs(g - gauge) < 0.005 &&
               std::abs(normal - 3.0 * 22.0) < 0.005 && line.find("mm") != std::string::npos &&
               // after the joint's resistance and its verdict
               note.rfind("Design moment resistance", at) != std::string::npos;
    };
    {
        ScratchDir work("cleat-gauge-normal");
        ASSERT_EQ(lib.run(cleatJoint(work, {{38, 5}, {75, 3.0 * d0}})), 1) << readAll(work.file("PROTOCOL.OUT"));
        EXPECT_EQ(readAll(work.file("CALCNOTE1.OUT")).find("Gauge of the top cleat"), std::string::npos);
    }
    {
        ScratchDir work("cleat-gauge-below-normal");
        ASSERT_EQ(lib.run(cleatJoint(work, {{38, 5}, {75, 2.5 * d0}})), 1) << readAll(work.file("PROTOCOL.OUT"));
        const std::string note = readAll(work.file("CALCNOTE1.OUT"));
        EXPECT_TRUE(warned(note, 55.0)) << note;
        EXPECT_NE(note.find("(ENV 1993-1-1, 6.5.1.5(2))"), std::string::npos);
    }
    ScratchDir work("cleat-gauge-refused");
    EXPECT_EQ(lib.run(cleatJoint(work, {{38, 5}, {75, 2.1 * d0}})), 0);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    EXPECT_NE(protocol.find("record 75"), std::string::npos) << protocol;
    EXPECT_NE(protocol.find("2.2 d0 = 48.4 mm"), std::string::npos) << protocol;
    EXPECT_NE(protocol.find("at least 48.4 mm"), std::string::npos) << protocol;
    ScratchDir typed("cleat-gauge-typed");
    ASSERT_EQ(lib.run(cleatJoint(typed, {{38, 5}, {75, 48.4}})), 1) << readAll(typed.file("PROTOCOL.OUT"));
    EXPECT_TRUE(warned(readAll(typed.file("CALCNOTE1.OUT")), 48.4));
}

// Under negative moment the mirrored joint of the example is the joint itself: IPE 360
// has equal flanges and both cleats are L 120x150x15, so the negative pass keeps its
// cleats and gives the positive resistance. The cleat's leg on the column governs:
//   leff = ba/2 = 250/2 = 125;  gap g = 5 <= 0.4·t = 6: m = L1 − e − t − 0.8·r
//        = 120 − 55 − 15 − 0.8·16 = 37.2
//   Mpl,Rd = 0.25·leff·t²·fy/γM0 = 0.25·125·15²·235/1.1 = 1 502 131 N mm
//   F1 = 4·Mpl,Rd/m = 161 519 N   (mode 2: 231.9 kN, bolts: 352.8 kN)
//   z = (hb − tf/2) + (L1 − e) + (tf + t_cb)/2 = 353.65 + 65 + 13.85 = 432.5 mm
//   MjRd,0 = F1·z = 69.86 kNm; the example's elastic global analysis (design procedure
//   1) takes two thirds of it, MjRd = 46.57 kNm, as for any joint
TEST(CleatJoint, NegativeMomentKeepsTheSameCleats)
{
    Library lib;
    ASSERT_NE(lib.joint, nullptr) << dlerror();
    const double Mpl = 0.25 * 125 * 15 * 15 * 235 / 1.1;
    const double F1 = 4 * Mpl / 37.2;
    const double z = (360 - 12.7 / 2) + (120 - 55) + (12.7 + 15) / 2;
    const double MjRd = 2.0 / 3.0 * F1 * z / 1e6;  // [kNm]
    for (int sign : {2, 3}) {
        ScratchDir work("cleat-negative");
        ASSERT_EQ(lib.run(cleatJoint(work, {}, sign)), 1) << readAll(work.file("PROTOCOL.OUT"));
        EXPECT_NEAR(resultOf(work.file("RESULTS2.OUT"), "5"), MjRd, 0.05) << sign;
        // The mirrored data file keeps both cleats and the bolts in shear at both.
        std::map<int, double> neg;
        for (const auto& l : readLinesOf(work.file("negM.DAT"))) {
            int n = 0;
            double v = 0;
            if (!l.starts_with("*") && std::sscanf(l.c_str(), "%d %lf", &n, &v) == 2) neg[n] = v;
        }
        EXPECT_EQ(neg[6], 1.0);
        EXPECT_EQ(neg[7], 1.0);
        EXPECT_EQ(neg[13], 1.0);
        if (sign == 3) {
            EXPECT_NEAR(resultOf(work.file("RESULTS1.OUT"), "5"), MjRd, 0.05);
        }
    }
}

// Cleats that differ at the two flanges cannot be turned upside down by the records:
// the negative pass is refused with a protocol line, never calculated without them.
TEST(CleatJoint, NegativeMomentWithDifferentCleatsIsRefused)
{
    Library lib;
    ASSERT_NE(lib.joint, nullptr) << dlerror();
    ScratchDir work("cleat-negative-differ");
    EXPECT_EQ(lib.run(cleatJoint(work, {{97, 12}}, 2)), 0);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    EXPECT_NE(protocol.find(" 1   Negative moment: the joint's flange cleats differ"), std::string::npos)
        << protocol;
    EXPECT_EQ(resultOf(work.file("RESULTS2.OUT"), "5"), -1);
}

}  // namespace
}  // namespace zub::moment::test
