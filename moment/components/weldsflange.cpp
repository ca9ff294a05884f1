// Welds of the beam flanges to the end plate (or to the column flange of a welded
// joint): checked against the joint's moment, or their throat designed.
//
//   zf = h − (tf1 + tf2)/2   (with a haunch h + hh − tfh/(2 cos θ) − tf2/2)      [mm]
//   b_i = min(bp, b_i) (min(bc, b_i) welded to the column); fu_i, fy_i the weaker part
//   Eurocode 3: Mw,Rd = 2·a·zf·min(b_i·fu_i/βw_i) / (√3·γMw)
//               C     = √3·γMw·max(βw_i/(b_i·fu_i)) / (2·zf)     throat per N mm [mm/(N mm)]
//   DIN 18800:  Mw,Rd = 2·a·zf·min(b_i·αw_i·fy_i) / γMw
//               C     = γMw·max(1/(b_i·αw_i·fy_i)) / (2·zf)
//   Checking: Mw,Rd, which the design values of procedures 1 and 2 take (designvalues);
//   procedure 3 keeps MjRd,0 and the welds must carry min(K·MjRd,0, Mc,Rd):
//   a_req = C·M ≥ 3 mm, K = 1.4 braced, 1.7 unbraced (over-strength of the joint).
//   C, a_req, K and the check of a throat are the rules of common/weldrules.h, which the
//   program's form takes with Mc,Rd, the most the welds carry.
//   Designing: a = max(C·M, 3 mm) for both flanges, raised to the next 0.1 mm (a weld
//   that can be ordered); the repetitions of the pass then take the throat as printed.
//   For the note: Mw,Rd = a · 2b · f_vw,d · zf of the weaker flange, with
//               f_vw,d = fu/(√3·βw·γMw) (Eurocode 3), αw·fy/γMw (DIN 18800).
#include "components/weldsflange.h"

#include "engine/classboundaries.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"

#include "common/weldrules.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {
namespace {

constexpr double kNmmPerkNm = 1.0e6;    // kNm -> N mm (design moment as read)
constexpr double kTenthsPerMm = 10.0;   // throats are ordered in tenths of a mm
constexpr double kThroatNoise = 1.0e-6; // what the arithmetic leaves above a tenth [mm]
constexpr int kTextTooSmall = 530;
constexpr int kTextRequired = 625;

// Set at every call before use.
double K = 1.4;  // over-strength factor
double zf = 0;   // lever arm between the flange centres [mm]
double C = 0;    // throat per N mm of moment [mm/(N mm)]

}  // namespace

FlangeThroatAsked& flangeThroatAsked()
{
  static FlangeThroatAsked asked;
  return asked;
}

double betaw(double& fu) { return welds::betaW(fu); }

double alphaw(double& fy) { return welds::alphaW(fy); }

double orderableThroat(double a) {
  // Divided, not multiplied by 0.1: the tenth is then the number a data file's "4.4" reads.
  return std::ceil((a - kThroatNoise) * kTenthsPerMm) / kTenthsPerMm;
}

void weldsflange(double& /*z*/, std::int32_t& flag) {
  // The reader leaves only 1 (braced) or 2 (unbraced).
  K = welds::overStrength(general[gen::bracing] == kUnbracedFrame);

  const double h = poutre(1), tf1 = poutre(6), tf2 = poutre(7);
  const int haunchCode = general[gen::haunchCode];
  zf = (haunchCode == 1 || haunchCode == 2)
           ? h + jaret(1) - jaret(4) / (2.0 * std::cos(jaret(9))) - tf2 / 2.0
           : h - (tf1 + tf2) / 2.0;

  const bool endPlate = codes(3) != 0;
  const bool ec3model = param(5) == 1;
  const double bOther = endPlate ? pdabout(2) : colonne(2);  // plate or column flange width
  const double b[2] = {std::min(bOther, poutre(3)), std::min(bOther, poutre(4))};
  double strength[2], factor[2];  // fu_i and βw_i (EC3), fy_i and αw_i (DIN)
  for (int i = 0; i < 2; ++i) {
    if (ec3model) {
      strength[i] = std::min(endPlate ? pdabout(5) : general(96), general(85 + i));
      factor[i] = betaw(strength[i]);
    } else {
      strength[i] = std::min(endPlate ? pdabout(4) : general(95), general(82 + i));
      factor[i] = alphaw(strength[i]);
    }
  }
  const double gMw = gamma(4);
  C = welds::throatPerMoment({ec3model, {b[0], b[1]}, {strength[0], strength[1]}, gMw, zf});

  // The flange whose welds carry least, as the note follows Mw,Rd = a · 2b · f_vw,d · zf.
  double fvwd[2];  // f_vw,d [N/mm²]
  for (int i = 0; i < 2; ++i)
    fvwd[i] = ec3model ? strength[i] / (std::sqrt(3.0) * factor[i] * gMw) : factor[i] * strength[i] / gMw;
  const int weaker = b[1] * fvwd[1] < b[0] * fvwd[0] ? 1 : 0;
  weldsources(1) = soudure(2);
  weldsources(2) = 2.0 * b[weaker];
  weldsources(3) = fvwd[weaker];
  weldsources(4) = zf;
  weldsources(5) = strength[weaker];
  weldsources(6) = factor[weaker];
  weldsources(7) = gMw;

  // The beam's own moment resistance bounds what the welds must carry.
  double hs = 0, t1 = 0, t2 = 0, McRd = 0, I = 0, A = 0;
  talphab(general(92), poutre(6), poutre(7), general(91), hs, t1, t2);
  profil(hs, poutre(3), poutre(4), t1, t2, poutre(8), general(82), general(83), general(79),
         poutre(9), general(89), general(90), codes(1), gamma(1), flag, McRd, I, A);

  const double MjRd0 = courbes(6);  // [N mm]
  const int procedure = general[gen::designProc];
  const double Mcarry = std::min(K * MjRd0, McRd);
  if (general[gen::weldDesign] == 1) {
    const double a = soudure(2);
    const double Mw =
        ec3model ? 2.0 * a * zf * std::min(b[0] * strength[0] / factor[0], b[1] * strength[1] / factor[1]) /
                       (std::sqrt(3.0) * gMw)
                 : 2.0 * a * zf * std::min(b[0] * factor[0] * strength[0], b[1] * factor[1] * strength[1]) / gMw;
    courbes(11) = Mw;  // the design values of the procedure take it (designvalues)
    if (procedure == 3) {
      const double areq = welds::requiredThroat(C, Mcarry);
      sorties(1461) = areq;
      const double amin = std::min(soudure(2), soudure(3));
      FlangeThroatAsked& asked = flangeThroatAsked();
      asked.ceiling = std::max(asked.ceiling, welds::requiredThroat(C, McRd));
      if (asked.asking) {
        asked.required = std::max(asked.required, areq);
      } else if (welds::throatShort(amin, areq)) {
        protocol::lineF(kLevelError, kTextTooSmall);
        protocol::lineG(kLevelError, kTextRequired, areq);
        // The throats to type follow once the passes are over: the throat typed must be
        // asked again (calculateJoint).
        asked.refused = areq;
        flag = 1;
      }
    }
  } else if (general[gen::weldDesign] == 2) {
    const int given = general[gen::givenForces];
    double M = 0.0;  // the moment the welds are designed for [N mm]
    if (given == 0) {
      if (procedure == 1) {
        M = 2.0 / 3.0 * MjRd0;
      } else if (procedure == 2) {
        M = MjRd0;
      } else {
        M = Mcarry;
      }
    } else if (given > 0) {
      M = procedure == 3 ? Mcarry : std::max(general(179) * kNmmPerkNm, force(7));
    }
    if (given >= 0) soudure(2) = orderableThroat(welds::requiredThroat(C, M));
    // Every component that reads a flange throat (soudure(1) as well: the column web in
    // compression) takes the designed one in the next repetition, as it would take the
    // same throat given in the data file.
    soudure(3) = soudure(2);
    soudure(1) = soudure(2);
  }
}

}  // namespace zub::moment
