// Column web in transverse compression at the beam's second flange, component 18: the
// compression zone that the spring model needs when the second flange pushes into the
// column (same formulas as component 2, with the second flange's widths).
//
//   end plate, D1 = 5(tfc + s), D2 = 2.5(tfc + s):
//     b1 = tf2 + 2√2·a2 + 2tp + D1     b2 = tf2 + √2·a2 + ec + tp + D2   (ec to the column end)
//     flush plate: b1 = 0.5·tf2 + √2·a2 + tp + D1;  plate to the lower edge: also
//     b3 = tf2 + √2·a2 + ep + tp + D1;  plate of kind 4 from the length x210
//   k18 = 0.7·beff·twc,eff/dwc                                                      [mm]
//   F   = kwc·ω·fy,wc·twc,eff·beff/γM0, kwc = 0.5(1.25 − 0.5·σcom,Ed/fy,wc + kwc) until the
//         force changes by less than 1 N; 0.75·… when the web stress reaches fy,wc;
//         λp > 0.673: F = ω·ρ·beff·twc,eff·fy,wc/γM0                                    [N]
// With a stiffener at the second flange: k18 = -1.0 and F = 1e10.
#include "components/comp2.h"

#include "components/contraintesnormales.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

namespace {

constexpr int kComponent = 18;
constexpr int kTextNoConvergence = 200;
constexpr int kTextNoConvergence2 = 201;

double secondFlangeWidth()
{
    const CompressionWidth first = compressionWidth();
    if (!first.endPlate)
        return first.beff;
    const double r2 = std::sqrt(2.0);
    const double tfc = colonne(3), s = colonne(9);
    const double D1 = 5.0 * (tfc + s), D2 = 2.5 * (tfc + s);
    const double tf2 = poutre(7), a2 = soudure(3) != 0.0 ? soudure(3) : soudure(1);
    const double tp = pdabout(3), ep = pdabout(8), ec = general(97), x210 = epst(2);
    double b1 = tf2 + 2.0 * r2 * a2 + 2.0 * tp + D1;
    double b2 = tf2 + r2 * a2 + ec + tp + D2;
    if (general[gen::endPlateGiven] == 4 && codes(3) == 1) {
        b1 = 0.4 * x210 + 2.0 * tp + D1;
        b2 = (ep - x210) + 0.4 * x210 + tp + D1;
        const double b3 = (ec - x210) + 0.4 * x210 + tp + D2;
        return std::min({b1, b2, b3});
    }
    if (codes(3) == 2) {
        b1 = 0.5 * tf2 + r2 * a2 + tp + D1;
        return std::min(b1, b2);
    }
    if (codes(3) == 3) {
        const double b3 = tf2 + r2 * a2 + ep + tp + D1;
        return std::min({b1, b2, b3});
    }
    return std::min(b1, b2);
}

}  // namespace

void comp18(double& beta, double& z, std::int32_t& flag)
{
    const int model = param(5);
    if (model != 1 && model != 3)
        return;
    double beff = secondFlangeWidth();
    const double twc = compressionWebThickness(colonne(4), codes(8));  // twc,eff [mm]
    const double dwc = colonne(1) - 2.0 * (colonne(3) + colonne(9));
    double fy = general(93);  // fy,wc [N/mm²]
    const double gM0 = gamma(1);
    const bool stiffened = raid2(5) == 1;

    if (logique(23) == 1)
        ec3(18) = stiffened ? kNotComputed : 0.7 * beff * twc / dwc;

    if (logique(24) == 1) {
        double omega = 1.0;
        calrho(beta, beff, omega);
        double F = 0.0, kwc = 1.0, difference = 101.0;
        std::int32_t component = kComponent;
        const auto yielded = [&] { return std::fabs(contr(5) - fy) < crsss(1); };
        for (int n = 1; difference > 1.0; ++n) {
            const double previous = F;
            F = kwc * omega * fy * twc * beff / gM0;
            contraintesnormales(z, F, fy, component, flag);
            if (flag)
                return;
            if (yielded())
                break;
            kwc = 0.5 * (1.25 - 0.5 * contr(5) / fy + kwc);
            difference = std::fabs(previous - F);
            if (n > kMaxKwcIterations - 1) {
                protocol::lineA(kLevelWarning, kTextNoConvergence);
                protocol::lineH(kLevelWarning, kTextNoConvergence2, kComponent);
                break;
            }
        }
        if (kwc > 1.0)
            F = omega * fy * twc * beff / gM0;
        if (yielded())
            F = 0.75 * omega * fy * twc * beff / gM0;
        const double lambdaP = webSlenderness(beff, dwc, fy, twc);
        if (lambdaP > 0.673)
            F = omega * bucklingFactor(lambdaP) * beff * twc * fy / gM0;
        if (stiffened)
            F = kResistanceUnset;
        sprint(39) = F;
        zut(18, 18, 1) = F;
    }
}

}  // namespace zub::moment
