// Bolts in tension: resistance of one bolt and stiffness of a bolt row, against values
// worked out by hand.
#include <gtest/gtest.h>

#include <numbers>

#include "components/comp6.h"
#include "engine/records.h"
#include "engine/steps.h"

namespace {

using namespace zub::moment;

// gamma_Mb = 1.25. Stress areas: M20 245 mm², M24 353 mm².
//   Eurocode 3:  Bt = 0.9 fub As / 1.25
//   DIN 18800:   Bt = min(0.8 As fub, pi (d/2)² fyb / 1.1) / 1.25
TEST(BoltsInTension, ResistanceForTwoSizesAndTwoGrades) {
  struct Case { const char* what; int model; double As, d, fub, fyb, Bt; };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {"M20 8.8 EC3", 1, 245, 20, 800, 640, 0.9 * 800 * 245 / 1.25},     // 141120
      {"M20 10.9 EC3", 1, 245, 20, 1000, 900, 0.9 * 1000 * 245 / 1.25},  // 176400
      {"M24 8.8 EC3", 1, 353, 24, 800, 640, 0.9 * 800 * 353 / 1.25},     // 203328
      {"M24 10.9 EC3", 1, 353, 24, 1000, 900, 0.9 * 1000 * 353 / 1.25},  // 254160
      // 0.8*245*800 = 156800 < pi*100*640/1.1 = 182783.6 -> 125440
      {"M20 8.8 DIN", 3, 245, 20, 800, 640, 156800 / 1.25},
      // 0.8*353*1000 = 282400 < pi*144*900/1.1 = 370148.6 -> 225920
      {"M24 10.9 DIN", 3, 353, 24, 1000, 900, 282400 / 1.25},
      // grade 4.6: 0.8*353*400 = 112960 > pi*144*240/1.1 = 98703.9: the shank governs,
      // pi d² fyb / (4.4 gamma_Mb)
      {"M24 4.6 DIN shank", 3, 353, 24, 400, 240, pi * 24 * 24 * 240 / (4.4 * 1.25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(boltTensionResistance(c.model, c.As, c.d, c.fub, c.fyb, 1.25, pi), c.Bt, 1e-6);
  }
}

// A splice with a 20 mm end plate, no washers, nut 13, head 10: Lb = 40 + 0 + 11.5 = 51.5,
// k6 = 1.6*245/51.5 = 7.6117 mm (M20); with a 16 mm column flange, 20 mm plate and two
// 4 mm washers: Lb = 36 + 8 + 11.5 = 55.5, k6 = 1.6*353/55.5 = 10.1766 (M24).
TEST(BoltsInTension, ElongationLengthAndStiffness) {
  EXPECT_DOUBLE_EQ(boltElongationLength(2 * 20, 0, 13, 10), 51.5);
  EXPECT_NEAR(boltStiffness(245, 51.5), 7.611650, 1e-6);
  EXPECT_DOUBLE_EQ(boltElongationLength(16 + 20, 8, 13, 10), 55.5);
  EXPECT_NEAR(boltStiffness(353, 55.5), 10.176577, 1e-6);
}

}  // namespace

namespace {

using namespace zub::moment;

// The grip by the joint's codes, on the records: end plate 20, column flange 19, cleat
// leg 12, backing plate 8, washers 6, nut 16, head 12.5: Lb = grip + 6 + 14.25.
TEST(BoltsInTension, GripByTheJointsCodes) {
  struct Case { const char* what; int column, endPlate, cleat; double grip; };
  const Case cases[] = {
      {"splice with end plate", 0, 1, 0, 2 * 20},
      {"splice with flange cleats", 0, 0, 1, 2 * 12},
      {"column and end plate", 1, 2, 0, 19 + 20 + 8},
      {"column and flange cleats", 1, 1, 1, 19 + 12 + 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    iniinc();
    codes(2) = c.column;
    codes(3) = c.endPlate;
    codes(4) = c.cleat;
    pdabout(3) = 20;
    colonne(3) = 19;
    corn_s(4) = 12;
    general(98) = 8;
    general(175) = 6;
    boulons(5) = 16;
    general(174) = 12.5;
    param(5) = 1;
    logique(23) = 0;
    logique(24) = 0;
    comp6();
    EXPECT_DOUBLE_EQ(sorties(83), c.grip + 6 + 14.25);
    EXPECT_DOUBLE_EQ(sorties(2501), c.grip + 6 + 14.25);
  }
}

// The resistance stage of an extended end plate: 4 Bt,Rd for the component, 2 Bt,Rd for
// the bolt row of the spring model; Bt,Rd = 0.9·800·353/1.25 = 203328 (M24 8.8).
TEST(BoltsInTension, ResistanceStageOnTheRecords) {
  iniinc();
  codes(2) = 1;
  codes(3) = 1;
  boulons(1) = 353;
  boulons(3) = 24;
  general(177) = 800;
  general(178) = 640;
  zub::moment::gamma(3) = 1.25;
  param(5) = 1;
  logique(23) = 0;
  logique(24) = 1;
  comp6();
  EXPECT_DOUBLE_EQ(sprint(43), 203328.0);
  EXPECT_DOUBLE_EQ(sorties(22), 203328.0);
  EXPECT_DOUBLE_EQ(sprint(27), 4 * 203328.0);
  EXPECT_DOUBLE_EQ(zut(6, 6, 1), 2 * 203328.0);
  codes(3) = 2;  // flush end plate
  comp6();
  EXPECT_DOUBLE_EQ(sprint(27), 2 * 203328.0);
}

}  // namespace
