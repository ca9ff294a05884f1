// Shear resistance of a slender web panel of a welded column: tension field with shear
// buckling, the flanges, the stiffeners and a further plate as boundary members.
//
//   t = tw (2·tw with web plates)   d = h − tf − t2   θ = atan(z/d)
//   Mf1 = tf²·b·fy,f/(4γM0)   Mf2 = t2²·b2·fy2/(4γM0)   Mp = p7²·p6·p5/(4γM0)   [N mm]
//   k   = min(70·2b·tf³/(t³·d), 70·2bs·ts³/(t³·z), 600)       restraint of the edges
//   r = z/d:  d > z  kτ1 = 8.98 + 5.6r², kτ4 = 5.34 + 4r²
//             d ≤ z  kτ1 = 5.6 + 8.98r², kτ4 = 4 + 5.34r²
//   kτ  = (k/600)·kτ1 + (1 − k/600)·kτ4
//   τcr = kτ·π²·E/(12(1 − ν²))·(t/z)²,  ν = 0.3              [N/mm²]
//   λ   = √(fy,w/(√3·τcr));  τb = 0.9·fy,w/(√3γM0) (λ < 0.925),
//         (1 − 0.8(λ − 0.8))·fy,w/(√3γM0) (λ ≤ 1.25), fy,w/(λ²·√3·γM0) (λ > 1.25)
//   σbt = −1.5·τb·sin2θ + √((fy,w/γM0)² − 3τb² + (1.5·τb·sin2θ)²)
//   MKb = d·z·t·τb   MKy = 0.9·z·d·t·fy,w/(√3γM0)
//   band g and tension-field moment T from the anchorage lengths c1, c2, c3 in the
//   boundary members; Vwc,Rd = (frame term + min(MKb + T, MKy))/z         [N]
// The panel's shear force only chooses the direction of the tension diagonal. The panel
// is the same at both beam flanges, so the diagonal of a negative shear meets boundary
// members of the same strength and the same formulas hold for it.
#include "components/comp1.h"

#include "common/numtext.h"
#include "engine/outfiles.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/trace.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zub::moment {

namespace {

constexpr double kPiPanel = 3.14159265359;  // π that this model sets for the library
constexpr double kNmmTokNm = 1.0e-6;
constexpr double kNTokN = 1.0e-3;

// Anchorage length of the tension field in a boundary member of plastic moments M:
// 2/trig·√(M/(2σbt·t)), at most `limit` [mm].
double anchorage(double trig, double M, double sigmaBt, double t, double limit)
{
    return std::min(2.0 / trig * std::sqrt(M / (2.0 * sigmaBt * t)), limit);
}

// M·arm/c, 0 when the member has no moment (and so no anchorage length) [N mm].
double frameTerm(double M, double arm, double c) { return c > 0.0 ? M * arm / c : 0.0; }

void writeTrace(const WeldedPanel& p, const TensionField& f)
{
    if (!trace::enabled())
        return;
    OutFile out;
    if (!out.create(trace::folder(), "resWP96FC.OUT"))
        return;
    const double root3 = std::sqrt(3.0);
    out.line("Welded column web panel: tension field with shear buckling");
    out.line("z [mm]            " + formatField(p.z, 12, 2));
    out.line("MKb [kNm]         " + formatField(f.MKb * kNmmTokNm, 12, 2));
    out.line("MKy [kNm]         " + formatField(f.MKy * kNmmTokNm, 12, 2));
    out.line("frame [kNm]       " + formatField(f.frame * kNmmTokNm, 12, 2));
    out.line("T [kNm]           " + formatField(f.T * kNmmTokNm, 12, 2));
    out.line("k                 " + formatField(f.k, 12, 2));
    out.line("ktau1             " + formatField(f.ktau1, 12, 2));
    out.line("ktau4             " + formatField(f.ktau4, 12, 2));
    out.line("tau,cr [N/mm2]    " + formatField(f.tauCr, 12, 2));
    out.line("tau,b [N/mm2]     " + formatField(f.tauB, 12, 2));
    out.line("tau,y [N/mm2]     " + formatField(p.fyw / (root3 * p.gammaM0), 12, 2));
    out.line("100 lambda        " + formatField(100.0 * f.lambda, 12, 2));
    out.line("g [mm]            " + formatField(f.g, 12, 2));
    out.line("sigma,bt [N/mm2]  " + formatField(f.sigmaBt, 12, 2));
    out.line("Vwc,Rd [kN]       " + formatField(f.Vwc * kNTokN, 12, 2));
    out.line("Vy,Rd [kN]        " + formatField(f.MKy / p.z * kNTokN, 12, 2));
    out.close();
}

}  // namespace

TensionField tensionField(const WeldedPanel& p)
{
    TensionField f;
    const double z = p.z, d = p.d, t = p.t, fyw = p.fyw, gM0 = p.gammaM0;
    const double root3 = std::sqrt(3.0);
    const double theta = std::atan(z / d);
    const double s = std::sin(theta), c = std::cos(theta);

    f.k = std::min({70.0 * 2.0 * p.b * std::pow(p.tf, 3) / (std::pow(t, 3) * d),
                    70.0 * 2.0 * p.bs * std::pow(p.ts, 3) / (std::pow(t, 3) * z), 600.0});
    const double r = z / d;
    if (d > z) {
        f.ktau1 = 8.98 + 5.6 * r * r;
        f.ktau4 = 5.34 + 4.0 * r * r;
    } else {
        f.ktau1 = 5.6 + 8.98 * r * r;
        f.ktau4 = 4.0 + 5.34 * r * r;
    }
    const double ktau = f.k / 600.0 * f.ktau1 + (1.0 - f.k / 600.0) * f.ktau4;
    f.tauCr = ktau * p.pi * p.pi * E_steel / (12.0 * (1.0 - 0.3 * 0.3)) * (t / z) * (t / z);
    f.lambda = std::sqrt(fyw / (root3 * f.tauCr));
    const double tauY = fyw / (root3 * gM0);
    if (f.lambda < 0.925)
        f.tauB = 0.9 * tauY;
    else if (f.lambda <= 1.25)
        f.tauB = (1.0 - 0.8 * (f.lambda - 0.8)) * tauY;
    else
        f.tauB = tauY / (f.lambda * f.lambda);

    const double s2 = std::sin(2.0 * theta);
    const double a = 1.5 * f.tauB * s2;
    const double fd = fyw / gM0;
    f.sigmaBt = -a + std::sqrt(fd * fd - 3.0 * f.tauB * f.tauB + a * a);
    f.MKb = d * z * t * f.tauB;
    f.MKy = 0.9 * z * d * t * fyw / (root3 * gM0);

    const double Mf1 = p.Mf1, Mf2 = p.Mf2, Mp = p.Mp;
    const bool field = f.sigmaBt > kTolerance;
    if (!p.endPlate) {
        const double M1 = Mp, M2 = Mp, M3 = Mf2, M4 = Mf2, M5 = Mf1;
        double c3 = z;
        if (field) {
            const double c1 = anchorage(s, M1 + M2, f.sigmaBt, t, d);
            const double c2 = anchorage(c, M3 + M4, f.sigmaBt, t, z);
            c3 = std::min(0.5 * z * std::sqrt(fyw / (2.0 * f.sigmaBt)), z);
            f.g = c3 * c + std::min(c2 * c, c1 * s);
            f.frame = c2 * c <= c1 * s ? frameTerm(M3 + M4, z, c2) + M1 + M5
                                       : frameTerm(M1 + M2, d, c1) + M3 + M5;
        } else {
            f.g = 2.0 * d * s;
            f.frame = Mf2 + M1 + M3 + M5;
        }
        f.T = ((z - c3) * c + 0.5 * f.g) * f.g * t * f.sigmaBt;
    } else {
        const double M1 = Mf1, M3 = Mf2, M4 = Mf2, M5 = Mf1;
        if (field) {
            const double c2 = anchorage(c, M3 + M4, f.sigmaBt, t, z);
            const double c3 = anchorage(c, Mf1 + M1, f.sigmaBt, t, z);
            f.g = (c2 + c3) * c;
            f.frame = frameTerm(Mf1 + M1, z, c3) + frameTerm(M3 + M4, z, c2);
        } else {
            f.g = 2.0 * d * s;
            f.frame = Mf2 + M1 + M3 + M5;
        }
        f.T = z * c * f.g * t * f.sigmaBt;
    }
    const double MKRd = std::min(f.MKb + f.T, f.MKy);
    f.Vwc = (f.frame + MKRd) / z;
    return f;
}

void wpfc(double& z, double& beta, std::int32_t& flag)
{
    param.pi = kPiPanel;  // kept by the library from here on
    (void)beta;  // the shear force's sign only picks the diagonal, see above

    const double gM0 = gamma(1);
    WeldedPanel p;
    p.z = z;
    p.t = codes(8) != 0 ? 2.0 * colonne(4) : colonne(4);
    p.d = colonne(1) - colonne(3) - wp96(2);
    p.fyw = general(93);
    p.gammaM0 = gM0;
    p.pi = param.pi;
    p.b = colonne(2);
    p.tf = colonne(3);
    p.bs = raid1(4);
    p.ts = raid1(6);
    p.Mf1 = p.tf * p.tf * p.b * general(95) / (4.0 * gM0);
    p.Mf2 = wp96(2) * wp96(2) * wp96(1) * wp96(3) / (4.0 * gM0);
    p.Mp = wp96(7) * wp96(7) * wp96(6) * wp96(5) / (4.0 * gM0);
    p.endPlate = codes(3) != 0;

    // A panel without depth, lever arm or web has no tension field to speak of.
    int bad = 0;
    double value = 0.0;
    if (!(p.z > 0.0)) { bad = protocol::text::kWebPanelLeverArm; value = p.z; }
    else if (!(p.d > 0.0)) { bad = protocol::text::kWebPanelDepth; value = p.d; }
    else if (!(p.t > 0.0)) { bad = protocol::text::kWebPanelThickness; value = p.t; }
    else if (!(p.fyw > 0.0)) { bad = protocol::text::kWebPanelYield; value = p.fyw; }
    else if (!(gM0 > 0.0)) { bad = protocol::text::kWebPanelGamma; value = gM0; }
    if (bad != 0) {
        protocol::lineFilled(kLevelError, {protocol::text::kWebPanel},
                             {protocol::filled({bad}), formatFixed(value, 2)});
        flag = 1;
        return;
    }
    const TensionField f = tensionField(p);
    // A boundary member without stiffeners or flanges gives no restraint and no buckling
    // strength; the panel then keeps its plain shear resistance.
    if (!std::isfinite(f.Vwc)) {
        sorties(3403) = 0.0;
        return;
    }
    sorties(3403) = f.Vwc;
    writeTrace(p, f);
}

}  // namespace zub::moment
