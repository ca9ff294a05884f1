// Column web in transverse compression, component 2 (ENV 1993-1-1 Annex J, J.3.5.2 and
// table J.5).
//
//   beff    effective width where the compressed beam flange enters the web (below) [mm]
//   twc,eff = twc, 1.5·twc (web-plate codes 1, 3), 2·twc (codes 2, 4)               [mm]
//   dwc     = h − 2(tfc + s)                                                         [mm]
//   k2      = 0.7·beff·twc,eff/dwc                                                   [mm]
//   kwc     = 1.25 − 0.5·σcom,Ed/fy,wc, within 0.75..1.0, found together with the force
//             that causes σcom,Ed (averaged from step to step so that it settles)
//   Fc,wc,Rd = ω·kwc·fy,wc·twc,eff·beff/γM0                                          [N]
//   λp = 0.93·√(beff·dwc·fy,wc/(E·twc,eff²))   ρ = (λp − 0.22)/λp²
//   λp > 0.673:  Fc,wc,Rd = ω·kwc·ρ·beff·twc,eff·fy,wc/γM1                           [N]
// ω from the web panel's shear (calrho). With a stiffener at the compressed flange the
// web is rigid: k2 = -1.0 and Fc,wc,Rd = 1e10.
//
// Effective width, D = 5(tfc + s):
//   welded flange       tfb + 2√2·af + D   (haunch: tfh/cos α + D, with its weld + 2√2·ah)
//   end plate           min(b1, b2), b1 = tfb + 2√2·af + 2tp + D, b2 = tfb + √2·af + tp + u + D
//                       (flush plate b2 = 0.5·tfb + √2·af + tp + D; haunch flange in place
//                       of the beam flange; plate of kind 4 from the length x210)
//   bottom flange cleat c4 + c5 + 0.6·c3 + D      cleat of kind 3   2√2·af + c5 + D
#include "components/comp2.h"

#include "components/contraintesnormales.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

namespace {

constexpr int kComponent = 2;
constexpr int kTextNoConvergence = 200;   // the factor kwc did not settle
constexpr int kTextNoConvergence2 = 201;  // ... with the component number

}  // namespace

CompressionWidth compressionWidth()
{
    const double r2 = std::sqrt(2.0);
    const double D = 5.0 * (colonne(3) + colonne(9));
    const double tfb = poutre(5), af = soudure(1), tp = pdabout(3), ep = pdabout(8);
    const double u = general(122), x210 = epst(2);
    const double tfh = jaret(4), ah = jaret(7), alpha = jaret(9);
    const int plate = codes(3), bottomCleat = codes(5), haunchCode = general[gen::haunchCode];

    CompressionWidth w;
    if (plate >= 1 && bottomCleat < 1) {
        w.endPlate = true;
        if (haunchCode == 1) {
            w.b1 = tfh / std::cos(alpha) + 2.0 * tp + D;
            w.b2 = tfh / std::cos(alpha) + tp + u + D;
        } else if (haunchCode == 2) {
            w.b1 = tfh / std::cos(alpha) + 2.0 * r2 * ah + 2.0 * tp + D;
            w.b2 = tfh / std::cos(alpha) + r2 * ah + tp + u + D;
        } else if (general[gen::endPlateGiven] == 4) {
            w.b1 = 0.4 * x210 + 2.0 * tp + D;
            w.b2 = (ep - x210) + 0.4 * x210 + tp + D;
        } else if (plate == 2) {
            w.b1 = tfb + 2.0 * r2 * af + 2.0 * tp + D;
            w.b2 = 0.5 * tfb + r2 * af + tp + D;
        } else {
            w.b1 = tfb + 2.0 * r2 * af + 2.0 * tp + D;
            w.b2 = tfb + r2 * af + tp + u + D;
        }
        w.beff = std::min(w.b1, w.b2);
    } else if (bottomCleat == 1 || bottomCleat == 2) {
        w.beff = corn_i(4) + corn_i(5) + 0.6 * corn_i(3) + D;
    } else if (plate == 0 && bottomCleat == 0) {
        if (haunchCode == 1)
            w.beff = tfh / std::cos(alpha) + D;
        else if (haunchCode == 2)
            w.beff = tfh / std::cos(alpha) + 2.0 * r2 * ah + D;
        else
            w.beff = tfb + 2.0 * r2 * af + D;
    } else {
        w.beff = 2.0 * r2 * af + corn_i(5) + D;
    }
    return w;
}

double compressionWebThickness(double twc, int webPlateCode)
{
    switch (webPlateCode) {
    case 1: case 3: return 1.5 * twc;
    case 2: case 4: return 2.0 * twc;
    default: return twc;
    }
}

double webSlenderness(double beff, double dwc, double fy, double t)
{
    return 0.93 * std::sqrt(beff * dwc * fy / (E_steel * t * t));
}

double bucklingFactor(double lambdaP)
{
    // Only asked for above 0.673; a slenderness of 0 would not reduce anything.
    return lambdaP > 0.0 ? (lambdaP - 0.22) / (lambdaP * lambdaP) : 1.0;
}

double nextKwc(double kwc, double sigma, double fy)
{
    return std::clamp(0.5 * (kwc + 1.25 - 0.5 * sigma / fy), 0.75, 1.0);
}

void comp2(double& beta, double& z, std::int32_t& flag)
{
    const int model = param(5);
    if (model != 1 && model != 3)
        return;
    const CompressionWidth w = compressionWidth();
    double beff = w.beff;
    if (w.endPlate) {
        sorties(61) = w.b1;
        sorties(62) = w.b2;
        sorties(21) = w.beff;
    } else {
        sorties(61) = w.beff;
    }
    const double h = colonne(1), tfc = colonne(3), s = colonne(9);
    const double twc = compressionWebThickness(colonne(4), codes(8));  // twc,eff [mm]
    const double dwc = h - 2.0 * (tfc + s);
    double fy = general(93);  // fy,wc [N/mm²]
    const double gM0 = gamma(1), gM1 = gamma(2);
    const bool stiffened = raid2(1) == 1;

    if (logique(23) == 1) {
        const double k2 = stiffened ? kNotComputed : 0.7 * beff * twc / dwc;
        ec3(2) = k2;
        sorties(70) = k2;
        ecritureoutdes();
    }

    if (logique(24) == 1) {
        double omega = 1.0;
        calrho(beta, beff, omega);
        double F = 0.0, kwc = 1.0;  // force in the flange [N]; factor of the stress
        std::int32_t component = kComponent;
        for (int n = 1;; ++n) {
            contraintesnormales(z, F, fy, component, flag);
            if (flag)
                return;
            kwc = nextKwc(kwc, contr(5), fy);
            const double Fnew = omega * kwc * fy * twc * beff / gM0;
            if (std::fabs(F - Fnew) <= crsss(1))
                break;
            F = Fnew;
            // A stress that grows strongly with the force can keep kwc swinging between
            // its bounds; the last value stands then.
            if (n >= kMaxKwcIterations) {
                protocol::lineA(kLevelWarning, kTextNoConvergence);
                protocol::lineH(kLevelWarning, kTextNoConvergence2, kComponent);
                break;
            }
        }
        double Fc = omega * kwc * fy * twc * beff / gM0;  // Fc,wc,Rd [N]
        sorties(68) = Fc;
        sorties(63) = omega;
        sorties(64) = contr(5);
        // The parts of that stress and the force and lever arm they came from, so that
        // the note can show how it follows.
        panelsources(8) = contr(1);
        panelsources(9) = contr(2);
        panelsources(10) = F;
        panelsources(11) = z;
        sorties(65) = kwc;
        const double lambdaP = webSlenderness(beff, dwc, fy, twc);
        sorties(66) = lambdaP;
        const double Fb = omega * kwc * bucklingFactor(lambdaP) * beff * twc * fy / gM1;
        sorties(67) = Fb;
        if (lambdaP > 0.673)
            Fc = Fb;
        if (stiffened)
            Fc = kResistanceUnset;
        ec3(23) = Fc;
        sprint(23) = Fc;
        zut(2, 2, 1) = Fc;
        sorties(69) = Fc;
        ecritureoutdes();
    }
}

}  // namespace zub::moment
