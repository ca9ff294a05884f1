// The column flange and the bolts in tension of the example joint (extended end plate,
// IPE 360 to HEB 300, M20 10.9), read from its data file and run in both stages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "momentfiles.h"

namespace zub::moment::test {
namespace {

// HEB 300: bc = 300, tfc = 19, twc = 11, r = 27, fy = 235; end plate 200 wide, bolts 50
// from its edges (w = 100); rows at e1 = 50 with pitches 100 and 90; continuous column.
//   m = (100 − 11 − 1.6·27)/2 = 22.9    e = (300 − 200)/2 + 50 = 100    emin = 50
//   n = min(50, 1.25·22.9) = 28.625      ew = 37/4 = 9.25
//   rows alone: 2π·m = 143.884946, 4m + 1.25e = 216.6
//   groups: (1,2) ΣA = 2π·m + 200, ΣB = 216.6 + 100; (2,3) ΣB = 216.6 + 90; (1,3) ΣB = 216.6 + 190
//   stiffness lengths: E(1) = min(2π·m, π·m + 100, 2m + 0.625e + 50 = 158.3) = 143.884946
//                      E(2) = (100 + 90)/2 = 95;  E(3) = min(2π·m, 153.3, 161.94) = 143.884946
//   k4 = 0.85·E·19³/22.9³
//   Bt,Rd = 0.9·1000·245/1.25 = 176400;  Lb = 19 + 20 + 0 + 6 + (16 + 12.5)/2 = 59.25
//   row alone: Mpl,1 = 0.25·143.884946·19²·235/1.1, FT1 = 4·Mpl,1/22.9 = 484578
//              Mpl,2 = 0.25·216.6·361·235/1.1, FT2 = (2·Mpl,2 + 2·28.625·176400)/51.525 = 358106
//              FT3 = 352800: the bolts govern every row
//   groups: Mpl = 0.25·ΣB·361·235/1.1 (ΣB < ΣA), mode 2 governs each:
//              FT2 = (2·Mpl + 2·28.625·rows·176400)/51.525
constexpr double pi = 3.1415927410125732;  // the library's constant, single-precision π
constexpr double m = 22.9, n = 28.625;

double mpl(double leff) { return 0.25 * leff * 19 * 19 * 235 / 1.1; }
double mode2(double leff, int rows) { return (2 * mpl(leff) + 2 * n * rows * 176400.0) / (m + n); }

TEST(ExampleJoint, ColumnFlangeAndBoltsInBothStages) {
  ScratchDir work("flange");
  std::vector<std::string> lines;
  for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/extended_endplate_ec3.dat")) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.starts_with("*APPDIR=")) l = "*APPDIR=" ZUB_PROGRAM_DIR "/";
    if (l.starts_with("*WORKDIR=")) l = "*WORKDIR=" + work.dir();
    lines.push_back(l);
  }
  writeLines(work.file("Input.dat"), lines);

  std::int32_t flag = 0;
  crsss(1) = kTolerance;
  iniinc();
  std::string appdir, workdir;
  donnees(work.file("Input.dat"), appdir, workdir, flag);
  ASSERT_EQ(flag, 0);
  ASSERT_EQ(param(2), 3);
  ASSERT_EQ(logique(4), 1);
  ASSERT_EQ(logique(6), 1);
  colonne(9) = colonne(5);  // the driver's radius-or-leg value

  double z = 300;
  param(3) = param(2);
  logique(23) = 1;
  logique(24) = 0;
  comp6();
  comp4(z, flag);
  ASSERT_EQ(flag, 0);
  EXPECT_NEAR(sorties(83), 59.25, 1e-9);
  EXPECT_NEAR(ec3(6), 1.6 * 245 / 59.25, 1e-9);
  EXPECT_NEAR(sorties(10), m, 1e-9);
  EXPECT_NEAR(sorties(11), n, 1e-9);
  EXPECT_NEAR(sorties(7), 9.25, 1e-9);
  const double twoPiM = 2 * pi * m;
  const double E[] = {twoPiM, 95, twoPiM};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(sorties(244 + i), twoPiM, 1e-9);
    EXPECT_NEAR(sorties(254 + i), 216.6, 1e-9);
    EXPECT_NEAR(sorties(264 + i), E[i - 1], 1e-9);
    EXPECT_NEAR(biece(19 + i), 0.85 * E[i - 1] * 6859 / (m * m * m), 1e-9);
  }
  EXPECT_NEAR(sorties(301), twoPiM + 200, 1e-9);  // group (1,2)
  EXPECT_NEAR(sorties(361), 316.6, 1e-9);
  EXPECT_NEAR(sorties(370), 306.6, 1e-9);         // group (2,3) is number 10
  EXPECT_NEAR(sorties(362), 406.6, 1e-9);         // group (1,3) is number 2

  logique(23) = 0;
  logique(24) = 1;
  comp6();
  comp4(z, flag);
  ASSERT_EQ(flag, 0);
  EXPECT_DOUBLE_EQ(sprint(43), 176400.0);
  EXPECT_DOUBLE_EQ(sprint(27), 4 * 176400.0);
  EXPECT_DOUBLE_EQ(zut(6, 6, 1), 2 * 176400.0);
  EXPECT_NEAR(sorties(661), 4 * mpl(twoPiM) / m, 1e-6);
  EXPECT_NEAR(sorties(721), mode2(216.6, 1), 1e-6);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(general.flangerow(i), 352800.0);
    EXPECT_NEAR(general.tstubleff(i, 0), 216.6, 1e-9);
  }
  struct Group { int i, j; double leff; };
  for (const Group g : {Group{1, 2, 316.6}, Group{2, 3, 306.6}, Group{1, 3, 406.6}}) {
    SCOPED_TRACE(testing::Message() << g.i << "," << g.j);
    EXPECT_NEAR(general.flangegroup(g.i, g.j), mode2(g.leff, g.j - g.i + 1), 1e-6);
    EXPECT_NEAR(zut(4, g.i, g.j + 1), general.flangegroup(g.i, g.j), 0.0);
    EXPECT_NEAR(general.tstubleff(g.i, g.j), g.leff, 1e-9);
  }
  EXPECT_EQ(general.flangegroup(2, 1), kNoLimit);
  protocol::close();
}

}  // namespace
}  // namespace zub::moment::test
