// Beam-flange welds (check and design) and the vertical shear resistance of the joint,
// checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "components/weldsflange.h"
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "jointfile.h"

namespace zub::moment {
double fbdin(double& e1, double& e2, double& e3, double& e, double& d, double& dL, double& t,
             double& fy, double& gamma);
}

namespace zub::moment::test {
namespace {

const double sqrt3 = std::sqrt(3.0);

void load(const JointFile& jf, const ScratchDir& work) {
  std::int32_t flag = 0;
  crsss(1) = kTolerance;
  iniinc();
  std::string appdir, workdir;
  donnees(jf.write(work), appdir, workdir, flag);
  ASSERT_EQ(flag, 0);
  param(3) = param(2);
}

TEST(WeldFactors, BetaAndAlphaAtTheCornersOfTheirLines) {
  struct Case { double f, beta, alpha; };
  const Case cases[] = {{360, 0.80, 0.80}, {430, 0.85, 0.80 - 0.1345 * 70 / 80},
                        {510, 0.90, 0.80 - 0.1345 * 150 / 80}, {570, 0.95, 0.80 - 0.1345 * 210 / 80}};
  for (Case c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_NEAR(betaw(c.f), c.beta, 1e-12);
    EXPECT_NEAR(alphaw(c.f), c.alpha, 1e-12);
  }
  struct Fy { double fy, alpha; };
  for (Fy c : {Fy{240, 0.95}, Fy{275, 0.9345}, Fy{355, 0.80}, Fy{360, 0.80}}) {
    SCOPED_TRACE(c.fy);
    EXPECT_NEAR(alphaw(c.fy), c.alpha, 1e-12);
  }
}

// Example joint, EC3: both flange welds b = min(bp 200, b 170) = 170, fu = min(360, 360),
// βw = 0.80; zf = 360 − 12.7 = 347.3; γMw = 1.25; braced (K = 1.4).
//   C = √3·1.25·0.80/(170·360) / (2·347.3)                         [mm per N mm]
// Design procedure 3 with MjRd,0 = 100 kNm: K·MjRd,0 = 140 kNm < Mc,Rd of the IPE 360
// (≥ Wel·fy/γM0 = 904 cm³·235/1.1 = 193 kNm), so a_req = C·140·10⁶.
struct WeldCase {
  double C = sqrt3 * 1.25 * 0.80 / (170.0 * 360.0) / (2 * 347.3);
};

TEST(FlangeWelds, CheckOfTheGivenThroatAgainstTheRequiredOne) {
  const WeldCase w;
  const double areq = w.C * 140.0e6;
  struct Case { double a; bool passes; };
  for (Case c : {Case{areq + 1.0, true}, Case{areq - 0.05, true}, Case{areq - 0.15, false}}) {
    SCOPED_TRACE(c.a);
    ScratchDir work("welds-check");
    load(JointFile{}.key("*DESIGNPROC=", "3").set(177, 1), work);
    soudure(2) = soudure(3) = c.a;
    courbes(6) = 100.0e6;
    double z = 0;
    std::int32_t flag = 0;
    weldsflange(z, flag);
    designvalues();
    protocol::close();
    EXPECT_NEAR(sorties(1461), areq, 1e-9);
    EXPECT_EQ(flag, c.passes ? 0 : 1);
    EXPECT_DOUBLE_EQ(courbes(10), 100.0e6);
    const auto lines = readLinesOf(work.file("PROTOCOL.OUT"));
    bool found = false;
    char value[32];
    std::snprintf(value, sizeof value, "%6.2f mm", areq);
    for (const auto& l : lines)
      if (l.find("Required a    =" + std::string(value)) != std::string::npos) found = true;
    EXPECT_EQ(found, !c.passes);
  }
}

// Design procedure 1, given throat 8: Mw,Rd = 2·8·347.3·170·360/0.80/(√3·1.25);
// MjRd = min(2/3·MjRd,0, Mw,Rd), also the elastic limit.
TEST(FlangeWelds, ProcedureOneTakesTwoThirdsUnlessTheWeldsAreWeaker) {
  const double Mw = 2 * 8 * 347.3 * 170 * 360 / 0.80 / (sqrt3 * 1.25);
  for (double M0 : {200.0e6, 600.0e6}) {
    SCOPED_TRACE(M0);
    ScratchDir work("welds-p1");
    load(JointFile{}, work);
    courbes(6) = M0;
    double z = 0;
    std::int32_t flag = 0;
    weldsflange(z, flag);
    designvalues();
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(courbes(11), Mw, 1e-6);
    EXPECT_NEAR(courbes(10), std::min(2.0 / 3.0 * M0, Mw), 1e-6);
    EXPECT_NEAR(courbes(5), courbes(10), 0.0);
    protocol::close();
  }
}

// Designing (procedure 1, no given forces): a = max(C·2/3·MjRd,0, 3 mm) for both flanges,
// raised to the next 0.1 mm (a weld that can be ordered); the throat that the column web
// in compression reads (soudure(1)) is the designed one too.
TEST(FlangeWelds, DesignedThroatIsAtLeastThreeMillimetres) {
  const WeldCase w;
  for (double M0 : {300.0e6, 10.0e6}) {
    SCOPED_TRACE(M0);
    ScratchDir work("welds-design");
    load(JointFile{}.key("*WELDDESIGN=", "2"), work);
    courbes(6) = M0;
    double z = 0;
    std::int32_t flag = 0;
    weldsflange(z, flag);
    const double exact = std::max(w.C * 2.0 / 3.0 * M0, 3.0);
    const double a = std::ceil(10.0 * exact) / 10.0;
    EXPECT_GE(a, exact);
    EXPECT_NEAR(soudure(2), a, 1e-9);
    EXPECT_NEAR(soudure(3), a, 1e-9);
    EXPECT_NEAR(soudure(1), a, 1e-9);
    protocol::close();
  }
}

// Vertical shear, EC3, example joint: M20 10.9 sheared in the thread (not a standard
// grade): Fv,row = 2·0.5·1000·245/1.25 = 196000; in tension 0.4·196000/1.4 = 56000.
//   column flange: pmin = 90, d0 = 22, αc = min(90/66 − 1/4, 1000/360, 1) = 1,
//     k1c = min(2.8·100/22 − 1.7, 2.5) = 2.5: Fb,c = 2·2.5·1·360·20·19/1.25 = 547200
//   end row (t_p): αe = 50/66, k1e = 2.5: Fb,e = 2·2.5·(50/66)·360·20·t_p/1.25
//   inner rows (pp = 90): αi = 1, k1i = 2.5: Fb,i = 2·2.5·360·20·t_p/1.25
// Web welds: lw = 360 − 2·12.7 − 2·18 = 298.6, Vw = 2·298.6·360·5/(√3·0.80·1.25)
//   all rows in tension (tp = 20): VjRd = 3·56000 (bolt shear governs)
//   one row in tension, tp = 5: VjRd = min(56000, Fb,e) + 2·min(196000, Fb,i) = 56000 + 2·144000
//   (bearing on the plate governs the lower rows)
TEST(VerticalShear, BoltShearOrBearingGovernsTheRows) {
  const double Vw = 2 * 298.6 * 360 * 5 / (sqrt3 * 0.80 * 1.25);
  struct Case { double tp; int nt; double VjRd; };
  for (Case c : {Case{20, 3, 3 * 56000.0}, Case{5, 1, 56000.0 + 2 * 144000.0}}) {
    SCOPED_TRACE(c.tp);
    ScratchDir work("shear");
    load(JointFile{}.set(51, c.tp), work);
    param(3) = c.nt;
    std::int32_t flag = 0;
    shear(flag);
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(sorties(1773), 196000.0, 1e-6);
    EXPECT_NEAR(sorties(1777), 547200.0, 1e-6);
    EXPECT_NEAR(sorties(1783), 2 * 2.5 * (50.0 / 66) * 360 * 20 * c.tp / 1.25, 1e-6);
    EXPECT_NEAR(sorties(1784), 2 * 2.5 * 360 * 20 * c.tp / 1.25, 1e-6);
    EXPECT_NEAR(sorties(1772), Vw, 1e-6);
    EXPECT_NEAR(courbes(9), c.VjRd, 1e-6);
    protocol::close();
  }
}

// A welded joint: VjRd = Vw with the column flange and beam web (fu 360, βw 0.80).
// Designing the web weld: aw = max(√3·βw·γMw·VjRd/(2·lw·fu), 3).
TEST(VerticalShear, WeldedJointIsItsWebWelds) {
  ScratchDir work("shear-welded");
  load(JointFile{}.set(5, 0).set(12, 0).key("*WELDDESIGN=", "2"), work);
  std::int32_t flag = 0;
  shear(flag);
  const double Vw = 2 * 298.6 * 360 * 5 / (sqrt3 * 0.80 * 1.25);
  EXPECT_NEAR(courbes(9), Vw, 1e-6);
  EXPECT_NEAR(soudure(4), 5.0, 1e-9);  // the weld that carries exactly itself
  protocol::close();
}

// DIN bearing of one row: inner bolt e = 70, dL = 22:
//   αa = min(1.08·70/22 − 0.77, 3), αb = min(0.72·70/22 − 0.51, 2)
//   e2 ≥ 1.5·dL: αl = αa;  1.2·dL ≤ e2 < 1.5·dL: αl = αb + (αa − αb)(e2 − 26.4)/6.6
//   result 2·αl·235·20·20/1.1
TEST(VerticalShear, DinBearingInterpolatesAtTheEdge) {
  const double aa = 1.08 * 70 / 22 - 0.77, ab = 0.72 * 70 / 22 - 0.51;
  struct Case { double e2, alpha; };
  for (Case c : {Case{40, aa}, Case{30, ab + (aa - ab) * 3.6 / 6.6}, Case{26.4, ab}}) {
    SCOPED_TRACE(c.e2);
    double e1 = 0, e3 = 0, e = 70, d = 20, dL = 22, t = 20, fy = 235, g = 1.1;
    EXPECT_NEAR(fbdin(e1, c.e2, e3, e, d, dL, t, fy, g), 2 * c.alpha * 235 * 20 * 20 / 1.1, 1e-6);
  }
}

}  // namespace
}  // namespace zub::moment::test
