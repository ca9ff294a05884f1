// The column flange and the bolts in tension of the example joint as the main program
// reaches them: the built library loaded at run time, the joint calculated through its
// exported entry, the report values read back from the library's trace of them.
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

// " OutDes( i; j) =       value": report value 60 (j − 1) + i.
std::map<int, double> reportValues(const std::string& path) {
  std::map<int, double> values;
  for (const auto& line : readLinesOf(path)) {
    int i = 0, j = 0;
    double v = 0;
    if (std::sscanf(line.c_str(), " OutDes(%d;%d) =%lf", &i, &j, &v) == 3)
      values[60 * (j - 1) + i] = v;
  }
  return values;
}

// The hand values of the example joint's column flange (see example_flange_tests.cpp):
// m = 22.9, e = 100; the first row alone 2 Bt,Rd = 352800 N (the bolts govern);
// E(1) = E(3) = 2π·m = 143.88, E(2) = 95; Bt,Rd = 0.9·1000·245/1.25 = 176400 N.
// (The rows after the first are reached only as far as the assembly takes them.)
TEST(LoadedLibraryFlange, ExampleJointThroughTheEntry) {
  void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
  ASSERT_NE(joint, nullptr);

  ScratchDir work("entryflange");
  std::vector<std::string> lines;
  for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/extended_endplate_ec3.dat")) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.starts_with("*APPDIR=")) l = "*APPDIR=" ZUB_PROGRAM_DIR "/";
    if (l.starts_with("*WORKDIR=")) l = "*WORKDIR=" + work.dir();
    lines.push_back(l);
  }
  writeLines(work.file("Input.dat"), lines);
  const std::string path = work.file("Input.dat");
  setenv("ZUB_MOMENT_TRACE", "1", 1);
  const std::int32_t result = joint(path.c_str(), static_cast<std::int32_t>(path.size()));
  unsetenv("ZUB_MOMENT_TRACE");
  dlclose(handle);
  EXPECT_EQ(result, 1) << readAll(work.file("PROTOCOL.OUT"));

  const auto v = reportValues(work.file("OutDes.OUT"));
  const double twoPiM = 2 * 3.1415927 * 22.9;
  struct Value { int n; double hand; const char* what; };
  const Value values[] = {
      {10, 22.9, "m"},
      {8, 100.0, "e"},
      {22, 176400.0, "Bt,Rd"},
      {181, 352800.0, "FtRd row 1"},
      {265, twoPiM, "E(1)"},
      {266, 95.0, "E(2)"},
      {267, twoPiM, "E(3)"},
      {275, 0.85 * twoPiM * 6859 / (22.9 * 22.9 * 22.9), "k4 row 1"},
      {276, 0.85 * 95 * 6859 / (22.9 * 22.9 * 22.9), "k4 row 2"},
  };
  for (const Value& x : values) {
    SCOPED_TRACE(x.what);
    ASSERT_TRUE(v.count(x.n)) << "report value " << x.n << " missing";
    EXPECT_NEAR(v.at(x.n), x.hand, 0.006);
  }
}

// A welded joint of an IPE 360 (flange 170 x 12.7, fy 235) on a HEA 200 column (tfc = 10,
// twc = 6.5, r = 18, fy 235), calculated through the entry:
//   kw = min(1, 10·235/(12.7·235)) = 0.787402;  beff = 2·18 + 6.5 + 7·0.787402·10 = 97.618110
//   F = min(beff, 170)·12.7·235/1.1 = 264858.1 N;  0.7·170·12.7·235/1.1 = 322870.5 N > F
TEST(LoadedLibraryFlange, WeakWeldedColumnFlange) {
  void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
  ASSERT_NE(joint, nullptr);

  ScratchDir work("weakflange");
  // The example's beam on a lighter column, welded: no end plate, no bolts.
  const std::map<int, double> changed = {{5, 0}, {12, 0}, {34, 190}, {35, 200},
                                         {36, 10}, {37, 6.5}, {38, 18}, {999, 1}};
  std::vector<std::string> lines;
  for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/extended_endplate_ec3.dat")) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.starts_with("*APPDIR=")) l = "*APPDIR=" ZUB_PROGRAM_DIR "/";
    if (l.starts_with("*WORKDIR=")) l = "*WORKDIR=" + work.dir();
    if (!l.starts_with("*") && l.size() >= 4) {
      const int n = std::atoi(l.substr(0, 4).c_str());
      if ((n >= 49 && n <= 59) || (n >= 131 && n <= 143)) continue;  // plate and bolts
      if (changed.count(n)) l = record(n, changed.at(n));
    }
    lines.push_back(l);
  }
  writeLines(work.file("Input.dat"), lines);
  const std::string path = work.file("Input.dat");
  setenv("ZUB_MOMENT_TRACE", "1", 1);
  joint(path.c_str(), static_cast<std::int32_t>(path.size()));
  unsetenv("ZUB_MOMENT_TRACE");
  dlclose(handle);

  const auto v = reportValues(work.file("OutDes.OUT"));
  const double kw = 10.0 / 12.7;
  const double beff = 36 + 6.5 + 7 * kw * 10;
  ASSERT_TRUE(v.count(196) && v.count(197)) << readAll(work.file("PROTOCOL.OUT"));
  EXPECT_NEAR(v.at(181), kw, 0.006);
  EXPECT_NEAR(v.at(196), beff * 12.7 * 235 / 1.1, 0.006);
  EXPECT_NEAR(v.at(197), 0.7 * 170 * 12.7 * 235 / 1.1, 0.006);
}

}  // namespace
}  // namespace zub::moment::test
