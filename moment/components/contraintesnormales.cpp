// Longitudinal normal stress in the column at the joint (ENV 1993-1-1 Annex J, J.3.5.3
// and J.3.5.4.2: the stress that reduces kwc and kfc).
//
//   W = 2·I/h                                   elastic section modulus of the column [mm³]
//   forces not given:  σ1 = −z·F/(2W) (single-sided), −z·F/W (single-sided at the column
//                      end), 0 (double-sided);  σ2 = 0
//   forces given:      σ1 = z·F/W (× Mc/Mb1 for column moments given at the column ends),
//                      σ2 = N/A;  the spring model takes the column forces of its load step
//   σ(flange centre) = (h − tfc)/h·σ1 + σ2      σcom,Ed(web root) = (h − 2(tfc + s))/h·σ1 + σ2
// each kept within 0 and fy [N/mm²].
#include "components/contraintesnormales.h"

#include <algorithm>
#include <limits>

#include "engine/records.h"
#include "engine/steps.h"

namespace zub::moment {

FlangeWebStress flangeWebStress(double bending, double axial, double h, double tfc, double s,
                                double fy) {
  FlangeWebStress out;
  out.flange = std::clamp((h - tfc) / h * bending + axial, 0.0, fy);
  out.webRoot = std::clamp((h - 2.0 * (tfc + s)) / h * bending + axial, 0.0, fy);
  // A negative fy cannot bound anything; clamp asks lo <= hi.
  return out;
}

void contraintesnormales(double& z, double& F, double& fy, std::int32_t& component,
                         std::int32_t& flag) {
  double h = colonne(1), b = colonne(2), tfc = colonne(3), twc = colonne(4);
  double fyf = general(95), fyw = general(93), r = colonne(5), a = colonne(6);
  std::int32_t code = codes(2);
  double gM0 = gamma(1);
  double MRd = 0, I = 0, A = 0;
  std::int32_t sectionFlag = 0;
  profil(h, b, b, tfc, tfc, twc, fyf, fyf, fyw, r, a, a, code, gM0, sectionFlag, MRd, I, A);
  if (sectionFlag != 0) {
    flag = 1;
    return;
  }
  const double W = 2.0 * I / h;
  const int forcesCode = general[gen::givenForces];
  const bool iterative = general[gen::iterative] == 1;
  // The factor on z F / W of the bending part, kept for the note (comp2's side).
  double factor = 0.0;
  if (forcesCode == 0) {
    switch (param(1)) {
      case 1: factor = -0.5; contr(1) = -z * F / (2.0 * W); break;
      case 2:
      case 4: contr(1) = 0.0; break;
      case 3: factor = -1.0; contr(1) = -z * F / W; break;
      default:  // mirrored configurations keep the stress they had: no formula gives it
        factor = std::numeric_limits<double>::quiet_NaN();
        break;
    }
    contr(2) = 0.0;
  } else if (!iterative) {
    // The reader refuses column moments given at the ends with a beam moment of 0.
    const double Mb1 = force(7);
    if (component == 4) {
      contr(1) = z * F / W * (forcesCode == 2 ? force(4) / Mb1 : 1.0);
      contr(2) = force(6) / A;
    } else if (component == 2) {
      factor = forcesCode == 2 ? force(1) / Mb1 : 1.0;
      panelsources(23) = force(1);
      panelsources(24) = Mb1;
      contr(1) = z * F / W * factor;
      contr(2) = force(3) / A;
    }
  } else {
    if (component == 4) {
      contr(1) = charge(9) / W;
      contr(2) = charge(10) / A;
    } else if (component == 2) {
      contr(1) = charge(11) / W;
      contr(2) = charge(12) / A;
    }
  }
  if (component == 2) {
    panelsources(12) = factor;
    panelsources(13) = W;
    panelsources(14) = A;
  }
  const FlangeWebStress s = flangeWebStress(contr(1), contr(2), h, tfc, colonne(9), std::max(fy, 0.0));
  contr(3) = s.flange;
  contr(5) = s.webRoot;
}

}  // namespace zub::moment
