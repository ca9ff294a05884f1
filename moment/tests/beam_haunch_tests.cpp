// Beam flange and web in compression, beam web in tension and the haunch components,
// checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "jointfile.h"

namespace zub::moment::test {
namespace {

void load(const JointFile& jf, const ScratchDir& work) {
  std::int32_t flag = 0;
  crsss(1) = kTolerance;
  iniinc();
  std::string appdir, workdir;
  donnees(jf.write(work), appdir, workdir, flag);
  ASSERT_EQ(flag, 0);
  param(3) = param(2);
  logique(23) = 0;
  logique(24) = 1;
}

// A welded beam without fillets, 400 × 200, flanges 15, web 10, S235 (class 1):
//   Mc,Rd = (b·tf·(h − tf) + tw·(h − 2tf)²/4)·fy/γM0 = (200·15·385 + 10·370²/4)·235/1.1
//   Fc,fb,Rd = Mc,Rd/(h − tf) = Mc,Rd/385
JointFile weldedBeam() {
  return JointFile{}.set(3, 2).set(20, 400).set(270, 400).set(21, 200).set(22, 15).set(23, 10)
      .set(24, 0).set(25, 5).set(206, 5);
}

TEST(BeamInCompression, FlangeAndWebWithoutHaunch) {
  ScratchDir work("beam-c");
  load(weldedBeam(), work);
  std::int32_t flag = 0;
  comp7(flag);
  ASSERT_EQ(flag, 0);
  const double McRd = (200.0 * 15 * 385 + 10.0 * 370 * 370 / 4) * 235 / 1.1;
  EXPECT_NEAR(sorties(1441), McRd, 1e-6 * McRd);
  EXPECT_NEAR(general.beamres(0, 0), McRd / 385, 1e-6 * McRd / 385);
  EXPECT_DOUBLE_EQ(sprint(28), general.beamres(0, 0));
  EXPECT_DOUBLE_EQ(zut(7, 7, 1), general.beamres(0, 0));
  protocol::close();
}

// Haunch 300 deep, 1000 long under a level beam: θ = atan(300/1000); flange 170 × 12.7,
// S235, weld throat 5.
//   comp16: beff,h = min(170, 42·12.7·√(235/235) = 533.4) = 170
//           Fh,Rd = 170·12.7·235·cos θ/1.1
//   comp17: s' = r = 18; beff = 12.7/sin θ + 5·(12.7 + 18) (+ 2√2·5 with haunch code 2)
//           dwb = 360 − 2·12.7 − 2·18 = 298.6
//           λp = 0.93·√(beff·298.6·235/(210000·8²)); ρ = (1 − 0.22/λp)/λp above 0.673
//           Fcwb,Rd = ρ·beff·8·235·cos θ/(sin θ·1.1)
//   the beam flange does not limit the compression: Fc,fb,Rd = 1e15
TEST(BeamInCompression, HaunchComponentsTakeTheCompression) {
  const double theta = std::atan(0.3);
  struct Case { int code; double weld; double awh; };
  for (const Case c : {Case{1, 0.0, 5.0}, Case{2, 2 * std::sqrt(2.0) * 5, 5.0}, Case{2, 0.0, 0.0}}) {
    SCOPED_TRACE(c.code);
    ScratchDir work("haunch");
    load(JointFile{}.set(15, c.code).set(162, 300).set(163, 1000).set(164, 8).set(165, 12.7)
             .set(166, 170).set(167, 235).set(170, c.awh),
         work);
    ASSERT_NEAR(jaret(9), theta, 1e-12);
    std::int32_t flag = 0;
    comp7(flag);
    comp16();
    comp17();
    ASSERT_EQ(flag, 0);
    EXPECT_EQ(general.beamres(0, 0), kNoLimit);
    EXPECT_NEAR(haunch(1), 170 * 12.7 * 235 * std::cos(theta) / 1.1, 1e-6);
    EXPECT_NEAR(sorties(1684), 533.4, 1e-9);
    const double beff = 12.7 / std::sin(theta) + 5 * (12.7 + 18) + c.weld;
    const double lp = 0.93 * std::sqrt(beff * 298.6 * 235 / (210000.0 * 64));
    const double rho = lp <= 0.673 ? 1.0 : (1 - 0.22 / lp) / lp;
    EXPECT_NEAR(sorties(1688), lp, 1e-12);
    EXPECT_NEAR(haunch(2), rho * beff * 8 * 235 * std::cos(theta) / (std::sin(theta) * 1.1), 1e-6);
    EXPECT_DOUBLE_EQ(zut(17, 17, 1), haunch(2));
    protocol::close();
  }
}

// Beam web in tension: Ft,wb,Rd = leff·tw·fy,wb/γM0 = leff·8·235/1.1, leff the end plate's
// governing length of the row or group; the extension row is not on the web.
TEST(BeamWebInTension, RowsAndGroupsOfAnExtendedPlate) {
  ScratchDir work("beam-t");
  load(JointFile{}, work);
  general.tstubleff(2, 0) = 180.0;
  general.tstubleff(3, 0) = 200.0;
  general.tstubleff(2, 3) = 290.0;
  comp8();
  EXPECT_EQ(general.beamres(1, 0), kNoLimit);
  EXPECT_NEAR(general.beamres(2, 0), 180.0 * 8 * 235 / 1.1, 1e-6);
  EXPECT_NEAR(general.beamres(3, 0), 200.0 * 8 * 235 / 1.1, 1e-6);
  EXPECT_NEAR(general.beamres(2, 3), 290.0 * 8 * 235 / 1.1, 1e-6);
  EXPECT_NEAR(sorties(1520), general.beamres(2, 3), 0.0);  // group (2,3) is place 1510 + 10
  EXPECT_EQ(general.beamres(1, 2), kNoLimit);
  EXPECT_EQ(general.beamres(3, 2), kNoLimit);
  EXPECT_DOUBLE_EQ(zut(8, 2, 4), general.beamres(2, 3));
  protocol::close();
}

TEST(BeamWebInTension, NothingForAWeldedJoint) {
  ScratchDir work("beam-t0");
  load(JointFile{}.set(5, 0).set(12, 0), work);
  general.beamres.clear();
  comp8();
  EXPECT_EQ(general.beamres(2, 0), 0.0);
  protocol::close();
}

}  // namespace
}  // namespace zub::moment::test
