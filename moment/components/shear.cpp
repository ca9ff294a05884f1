// Vertical shear resistance of the joint VjRd: the bolt rows (bolt shear, bearing on the
// end plate and on the column flange, the rows in tension reduced), bolted flange cleats,
// and the beam-web welds, which bound it. Every bolt row holds two bolts.
//
// Bolt shear of a row:  Fv,row = 2·k·fub·A/γMb, A = π·d²/4 (shank) or As (thread),
//   k = 0.6 (EC3 shank; standard grades), 0.5 (EC3 thread), 0.55 / 0.44 (DIN shank / thread)
// Eurocode 3 bearing of a row:  Fb = 2·k1·αb·fu·d·t/γMb
//   column flange  αc = min(pmin/(3d0) − 1/4, fub/fuc, 1),  k1c = min(2.8·e2c/d0 − 1.7, 2.5)
//   end row        αe = min(e1/(3d0), fub/fup, 1),  k1e = min(1.4·w/d0 − 1.7, 2.8·e2p/d0 − 1.7, 2.5)
//   inner rows     αi = min(pp/(3d0) − 1/4, fub/fup, 1),  k1i = min(2.8·e2p/d0 − 1.7, 2.5)
//   rows in tension keep 0.4·Fv,row/1.4 beside their full tension
// DIN 18800 bearing of a row: 2·αl·fy·t·d/γ (fbdin); rows in tension keep Fv,row/4.
// Web welds:  lw = h − tf1 − tf2 − 2s (+ hh − tfh/cos θ with a haunch)
//   EC3 Vw,Rd = 2·lw·fu·aw/(√3·βw·γMw);  DIN Vw,Rd = 2·αw·lw·fy·aw/γMw   [N]
//   designed: aw = VjRd/(Vw,Rd per mm of throat) ≥ 3 mm, raised to the next 0.1 mm
#include "components/weldsflange.h"

#include "common/boltholes.h"

#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

double fbdin(double& e1, double& e2, double& e3, double& e, double& d, double& dL, double& t,
             double& fy, double& gamma);

namespace {

constexpr double kNoPitch = holes::kNoNextRow;  // a pitch that does not limit [mm]
constexpr int kTextCleatShear = 649;
constexpr int kTextCleatShearData = 658;
constexpr int kTextBoltShearData = 659;
constexpr int kRows = 19;

bool standardGrade(double fyb, double fub) {
  const double tol = 1.0e-5;
  const double grades[3][2] = {{240, 400}, {300, 500}, {640, 800}};
  for (const auto& g : grades)
    if (std::fabs(fyb - g[0]) < tol && std::fabs(fub - g[1]) < tol) return true;
  return false;
}

// A bearing resistance whose factors fall below 0 (a pitch or an edge distance too short
// for the hole) is a row that carries nothing in bearing: never a negative share of the
// joint's shear resistance.
double carried(double F) { return std::max(F, 0.0); }

// Shear resistance of the two bolts of one row [N].
double boltRowShear(bool ec3model) {
  const double d = boulons(3), As = boulons(1), fub = general(177), fyb = general(178);
  const double A = param.pi * d * d / 4.0, gMb = gamma(3);
  const bool standard = standardGrade(fyb, fub);
  const int plane = general[gen::shearPlane];
  double k = 0.0, area = 0.0;
  if (plane == 1) {
    k = ec3model ? 0.6 : (standard ? 0.60 : 0.55);
    area = A;
  } else if (plane == 2) {
    k = ec3model ? (standard ? 0.6 : 0.5) : (standard ? 0.60 : 0.44);
    area = As;
  }
  return 2.0 * k * fub * area / gMb;
}

double pitch(int k) { return k >= 1 && k <= 9 ? general(102 + k) : 0.0; }

double ec3Rows(double Fvrow, double A[]) {
  const bool column = codes(2) != 0, extended = codes(3) == 1;
  const int n = std::clamp<int>(general[gen::boltRows], 0, 10);
  const int nt = std::clamp<int>(param(3), 0, n);
  const int nd = param(2), nh = param(4);
  const double d = boulons(3), fub = general(177), gMb = gamma(3);
  const double bp = pdabout(2), tp = pdabout(3), fup = pdabout(5), w = pdabout(7);
  const double e1 = general(102);
  double FbC = kNoLimit;
  if (column) {
    double pmin = kNoPitch;
    if (n > 1) {
      pmin = pitch(1);
      for (int k = 2; k <= n - 1; ++k) pmin = std::min(pmin, pitch(k));
    }
    if (!(boulons(2) > 0.0)) boulons(2) = d + 2.0;
    const double d0 = boulons(2), fuc = general(96), tfc = colonne(3);
    const double term = pmin / (3.0 * d0) - 0.25;
    const double alphac = std::min({term, fub / fuc, 1.0});
    const double e2c = (colonne(2) - w) / 2.0;
    const double k1c = std::min(holes::bearingEdgeFactor(e2c, d0), 2.5);
    FbC = carried(2.0 * k1c * alphac * fuc * d * tfc / gMb);
    sorties(1774) = term;
    sorties(1775) = fub / fuc;
    sorties(1776) = alphac;
    sorties(1777) = FbC;
  }
  const double d0 = boulons(2);
  const double e2p = (bp - w) / 2.0;
  double FbE = kNoLimit;
  int s = 1;
  if (extended) {
    const double alphae = std::min({e1 / (3.0 * d0), fub / fup, 1.0});
    const double k1e = std::min({1.4 * w / d0 - 1.7, holes::bearingEdgeFactor(e2p, d0), 2.5});
    FbE = carried(2.0 * k1e * alphae * fup * d * tp / gMb);
    sorties(1778) = e1 / (3.0 * d0);
    sorties(1781) = alphae;
    sorties(1783) = FbE;
    s = 2;
  }
  double pp = kNoPitch;
  const bool single = nd + nh == 1 || (nd + nh == 2 && (nh >= 1 || s == 2));
  if (!single && s <= n - 1) {
    pp = pitch(s);
    for (int k = s + 1; k <= n - 1; ++k) pp = std::min(pp, pitch(k));
  }
  const double alphai = std::min({pp / (3.0 * d0) - 0.25, fub / fup, 1.0});
  const double k1i = std::min(holes::bearingEdgeFactor(e2p, d0), 2.5);
  const double FbI = carried(2.0 * k1i * alphai * fup * d * tp / gMb);
  const double Fvt = 0.4 * Fvrow / 1.4;
  sorties(1779) = pp / (3.0 * d0) - 0.25;
  sorties(1780) = fub / fup;
  sorties(1782) = alphai;
  sorties(1784) = FbI;
  sorties(1785) = Fvt;
  double V = 0.0;
  for (int r = 1; r <= n; ++r) {
    if (r <= nt)
      A[r] = std::min({FbC, Fvt, (r == 1 && extended) ? FbE : FbI});
    else
      A[r] = std::min({FbC, Fvrow, FbI});
    V += A[r];
  }
  return V;
}

double dinRows(double Fvrow, double A[]) {
  const bool column = codes(2) != 0, extended = codes(3) == 1;
  const int n = std::clamp<int>(general[gen::boltRows], 0, 10);
  const int nt = param(3), nd = param(2), nh = param(4);
  double d = boulons(3), d0 = boulons(2), gMb = gamma(3);
  double tp = pdabout(3), fyp = pdabout(4), e = pdabout(6), w = pdabout(7);
  double tfc = colonne(3), fyc = general(95);
  const double e1 = general(102);
  double V = 0.0;
  for (int r = 1; r <= n; ++r) {
    A[r] = Fvrow;
    double pr = r < n ? pitch(r) : kNoPitch;
    double a1 = 0, a3 = 0, ae = 0, V1 = 0;
    if (column) {
      double zero = 0, e2 = (colonne(2) - w) / 2.0;
      V1 = fbdin(zero, e2, zero, pr, d, d0, tfc, fyc, gMb);
    } else {
      if (r == 1 && extended) {
        a1 = 0, a3 = w, ae = kNoPitch;
      } else if (r == nd || (nh > 0 && r == nh)) {
        a1 = 0, a3 = 0, ae = kNoPitch;
      } else if (r < n) {
        a1 = 0, a3 = 0, ae = pr;
      } else {
        double sum = 0;
        for (int k = 1; k <= n - 1; ++k) sum += pitch(k);
        a1 = pdabout(1) - e1 - sum, a3 = w, ae = 0;
      }
      V1 = fbdin(a1, e, a3, ae, d, d0, tp, fyp, gMb);
    }
    A[r] = std::min(V1, A[r]);
    if (r == 1 && extended) {
      a1 = e1, a3 = w, ae = 0;
    } else if ((r == 2 && extended) || (r == 1 && !extended) || r == nd + 1 || (nh > 0 && r == nh + 1)) {
      a1 = 0, a3 = 0, ae = kNoPitch;
    } else {
      a1 = 0, a3 = 0, ae = pitch(r - 1);
    }
    const double V2 = fbdin(a1, e, a3, ae, d, d0, tp, fyp, gMb);
    A[r] = std::min(V2, A[r]);
    if (r <= nt) A[r] = std::min(0.25 * Fvrow, A[r]);
    if (r <= 10) {
      sorties(1805 + r) = V1;
      sorties(1815 + r) = V2;
    }
    V += A[r];
  }
  return V;
}

double cleatRows(double Fvrow, double A[], std::int32_t& flag) {
  const double d = boulons(3), d0 = boulons(2), fub = general(177), gMb = gamma(3);
  A[1] = 0.0;
  // The bottom cleat's leg on the column (record 96) carries the shear and must be at
  // least as thick as the top cleat's (record 70). A joint that fails this has no shear
  // resistance of its cleats: the run stops instead of reporting VjRd = 0.
  if (corn_i(4) < corn_s(4)) {
    sorties(1797) = 1.0;
    protocol::lineA(kLevelError, kTextCleatShear);
    lineInputs({96, 70});
    flag = 1;
    return 0.0;
  }
  const double p = general(173), end = general(172), fucl = general(151), t96 = corn_i(4);
  // Without the end distance of the bolts or the cleat's strength the cleat's bearing
  // would come out as 0 and pass for the joint's shear resistance: the run stops instead.
  if (!(end > 0.0) || !(fucl > 0.0)) {
    protocol::lineA(kLevelError, kTextCleatShearData);
    lineInputs({118});
    flag = 1;
    return 0.0;
  }
  const bool column = codes(2) != 0;
  double FbC = kNoLimit;
  if (column) {
    const double fuc = general(96);
    double alphac = std::min(fub / fuc, 1.0);
    if (p > 0) alphac = std::min(alphac, p / (3.0 * d0) - 0.25);
    FbC = carried(5.0 * alphac * fuc * d * colonne(3) / gMb);
    // The note prints α beside the terms it is the least of.
    sorties(1774) = p > 0 ? p / (3.0 * d0) - 0.25 : 0.0;
    sorties(1775) = fub / fuc;
    sorties(1776) = alphac;
    sorties(1777) = FbC;
  }
  double alphacl = std::min({end / (3.0 * d0), fub / fucl, 1.0});
  if (p > 0) alphacl = std::min(alphacl, p / (3.0 * d0) - 0.25);
  const double FbCl = carried(5.0 * alphacl * fucl * d * t96 / gMb);
  sorties(1778) = end / (3.0 * d0);
  sorties(1779) = p > 0 ? p / (3.0 * d0) - 0.25 : 0.0;
  sorties(1780) = fub / fucl;
  sorties(1781) = alphacl;
  sorties(1783) = FbCl;
  A[2] = column ? std::min({FbC, Fvrow, FbCl}) : 0.0;
  A[3] = p > 0 ? A[2] : 0.0;
  sorties(1787) = A[2];
  sorties(1788) = A[3];
  return A[1] + A[2] + A[3];
}

}  // namespace

double fbdin(double& e1, double& e2, double& e3, double& e, double& d, double& dL, double& t,
             double& fy, double& gamma) {
  static holes::DinBearingFactors alpha;  // kept for a bolt without distances
  if (e1 != 0.0)
    alpha = holes::dinFactorsByEnd(e1, dL);
  else if (e != 0.0)
    alpha = holes::dinFactorsByPitch(e, dL);
  const double e2p = e3 != 0.0 ? std::min(e2, e3 / 2.0) : e2;
  const double alphal = holes::dinBearingFactor(alpha, e2p, dL);
  return carried(2.0 * alphal * fy * t * d / gamma);
}

void shear(std::int32_t& flag) {
  const bool ec3model = param(5) == 1;
  const bool endPlate = codes(3) >= 1;
  const bool boltedCleats = codes(4) == 1 && (codes(5) == 1 || codes(5) == 2);
  double A[kRows + 1] = {};  // shear resistance of row r [N]
  double Fvrow = 0.0, VjRd = 0.0;
  if (endPlate || boltedCleats) {
    Fvrow = boltRowShear(ec3model);
    sorties(1773) = Fvrow;
    // No shear plane (or no bolt) would give every row 0 and the joint a shear
    // resistance of 0: the run stops with the reason instead.
    if (!(Fvrow > 0.0)) {
      protocol::lineA(kLevelError, kTextBoltShearData);
      flag = 1;
      return;
    }
  }
  if (endPlate) VjRd = ec3model ? ec3Rows(Fvrow, A) : dinRows(Fvrow, A);
  if (boltedCleats) {
    VjRd = cleatRows(Fvrow, A, flag);
    if (flag != 0) return;
  }

  const bool welded = !endPlate && general[gen::boltsTension] == 0;
  if (endPlate || welded) {
    const double h = poutre(1), tf1 = poutre(6), tf2 = poutre(7), s = general(88);
    double lw = h - tf1 - tf2 - 2.0 * s;
    if (general[gen::haunchCode] != 0) lw += jaret(1) - jaret(4) / std::cos(jaret(9));
    lw = std::max(lw, 0.0);  // no web left between the flanges: no weld to carry shear
    const double aw = soudure(4), gMw = gamma(4);
    double Vw = 0.0, factor = 0.0, strength = 0.0;
    if (ec3model) {
      strength = std::min(welded ? general(96) : pdabout(5), general(80));
      factor = betaw(strength);
      Vw = 2.0 * lw * strength * aw / (std::sqrt(3.0) * factor * gMw);
    } else {
      strength = std::min(welded ? general(95) : pdabout(4), general(79));
      factor = alphaw(strength);
      Vw = 2.0 * factor * lw * strength * aw / gMw;
    }
    if (welded) VjRd = Vw;
    VjRd = std::min(Vw, VjRd);
    if (general[gen::weldDesign] == 2) {
      soudure(4) = orderableThroat(
          ec3model ? std::max(std::sqrt(3.0) * factor * gMw * VjRd / (2.0 * lw * strength), 3.0)
                   : std::max(gMw * VjRd / (2.0 * lw * factor * strength), 3.0));
    }
    sorties(1770) = factor;
    sorties(1771) = lw;
    sorties(1772) = Vw;
  }
  for (int r = 1; r <= 10; ++r)
    if (!(boltedCleats && (r == 2 || r == 3))) sorties(1785 + r) = A[r];
  sorties(1796) = VjRd;
  courbes(9) = VjRd;
}

}  // namespace zub::moment
