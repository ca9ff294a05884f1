// Vertical shear of a joint with bolted flange cleats, through the library's exported
// entry: the delivered example joint, loaded at run time as the main program loads it.
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

// The example joint with the given records replaced (a value < 0 drops the record).
std::string exampleWith(const ScratchDir& work, const std::map<int, double>& changed)
{
    std::vector<std::string> lines;
    for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/flange_cleats_ec3.dat")) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.starts_with("*APPDIR=")) l = "*APPDIR=" ZUB_PROGRAM_DIR "/";
        if (l.starts_with("*WORKDIR=")) l = "*WORKDIR=" + work.dir();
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

// VjRd of the "6" record of the results file [kN], -1 when there is none.
double shearOfResults(const std::string& path)
{
    for (const auto& l : readLinesOf(path)) {
        double v = 0;
        if (l.starts_with("6") && std::sscanf(l.c_str() + 1, "%lf", &v) == 1) return v;
    }
    return -1;
}

// The example: bolts on the column M20 10.9 (fub = 1000, fyb = 900, As = 245, d0 = 22),
// sheared in the thread; column flange tfc = 19, fuc = 360; bottom cleat's leg on the
// column t = 15, fu = 360; γMb = 1.25; end distance e = 55 (record 118), one row (119 = 0).
//   bolt shear of a row   Fv = 2·0.5·fub·As/γMb = 2·0.5·1000·245/1.25        = 196000 N
//     (10.9 is not one of the grades 4.6, 5.6, 8.8 that keep 0.6 in the thread)
//   column flange         αc = min(fub/fuc, 1) = 1
//                         Fb,c = 5·αc·fuc·d·tfc/γMb = 5·1·360·20·19/1.25      = 547200 N
//   cleat                 αcl = min(e/(3·d0), fub/fu, 1) = min(55/66, 2.78, 1) = 0.8333
//                         Fb,cl = 5·αcl·fu·d·t/γMb = 5·0.8333·360·20·15/1.25  = 360000 N
//   VjRd = min(Fb,c, Fv, Fb,cl) = 196000 N (bolt shear governs)
// End distance 27 (at least 1.2·d0 = 26.4):  αcl = 27/66 = 0.40909,
//   Fb,cl = 5·0.40909·360·20·15/1.25 = 176727 N governs:  VjRd = 176727 N.
// Two rows 70 apart (record 119):  pitch term 70/66 − 1/4 = 0.81061 bounds both α:
//   Fb,c = 5·0.81061·360·20·19/1.25 = 443564 N, Fb,cl = 5·0.81061·360·20·15/1.25 = 350182 N,
//   each row min(443564, 196000, 350182) = 196000:  VjRd = 2·196000 = 392000 N.
TEST(CleatShearThroughEntry, BoltShearOrBearingOfTheCleatRowsOnTheColumn)
{
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    ASSERT_NE(joint, nullptr);

    const double aCl27 = 27.0 / 66.0;
    const struct {
        const char* name;
        std::map<int, double> records;
        double VjRd;  // [N]
    } cases[] = {
        {"as delivered", {}, 2 * 0.5 * 1000 * 245 / 1.25},
        {"short end distance", {{118, 27}}, 5 * aCl27 * 360 * 20 * 15 / 1.25},
        {"two rows", {{119, 70}}, 2 * (2 * 0.5 * 1000 * 245 / 1.25)},
        // The gap of the top cleat (record 78) has no part in the shear of the bottom one.
        {"gap 20 mm", {{78, 20}}, 2 * 0.5 * 1000 * 245 / 1.25},
    };
    for (const auto& c : cases) {
        ScratchDir work("cleatshear");
        const std::string path = exampleWith(work, c.records);
        ASSERT_EQ(joint(path.c_str(), static_cast<std::int32_t>(path.size())), 1)
            << c.name << "\n" << readAll(work.file("PROTOCOL.OUT"));
        EXPECT_NEAR(shearOfResults(work.file("RESULTS1.OUT")), c.VjRd / 1000.0, 0.005 * c.VjRd / 1000.0) << c.name;
    }
    dlclose(handle);
}

// Without the end distance of the bolts (record 118), or with a bottom cleat thinner
// than the top one, the joint's shear resistance would come out as 0: the run ends as a
// failure with a protocol line instead of reporting it. Without the shear plane of the
// bolts (record 271) the reader refuses the file, naming it. A file without the cleat's strength (record 105) lacks a record its
// codes call for: the reader already says it is incomplete.
TEST(CleatShearThroughEntry, MissingShearDataStopsTheRunWithAProtocolLine)
{
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    ASSERT_NE(joint, nullptr);

    const std::pair<std::map<int, double>, const char*> cases[] = {
        {{{118, -1}}, " 1   Flange cleats: no end distance or fu of the cleat for shear"},
        {{{105, -1}}, " 1   The data file is incomplete: it ends before records the joint needs: 105 (bottom cleat fu 1)"},
        {{{271, -1}}, " 1   Data error: record 271 (shear plane) = 0: give 1 (shank) or 2 (thread)."},
        // The bottom cleat's leg on the column (96) thinner than the top cleat's (70).
        {{{96, 12}}, " 1   Flange cleats: bottom cleat thinner than the top cleat."},
    };
    for (const auto& [records, line] : cases) {
        const int missing = records.begin()->first;
        ScratchDir work("cleatshear-missing");
        const std::string path = exampleWith(work, records);
        EXPECT_EQ(joint(path.c_str(), static_cast<std::int32_t>(path.size())), 0) << missing;
        const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
        EXPECT_NE(protocol.find(line), std::string::npos) << missing << "\n" << protocol;
        EXPECT_EQ(shearOfResults(work.file("RESULTS1.OUT")), -1) << missing;
    }
    dlclose(handle);
}

}  // namespace
}  // namespace zub::moment::test
