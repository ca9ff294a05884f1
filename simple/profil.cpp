/*
 * Computes section properties and resistances of an I-shaped beam. SplitProfile breaks a profile
 * into strips: flanges, web, and for a rolled profile its root fillets. Each strip holds its
 * height z above the underside, its area, its own inertia and its yield strength.
 * AddPlateProperties folds strips one at a time into area, centroid and inertia.
 * GrossSectionProperties sums the whole section. EffectiveSectionProperties removes what a notch
 * cuts away and classifies flange and web by slenderness. It reduces class 4 plates to effective
 * widths, takes a plastic or elastic moment resistance and a shear resistance, and divides both by
 * the design code's factor.
 */
#include "profil.h"

#include <algorithm>
#include <cmath>

namespace simple {

namespace {

constexpr double FilletCentroidFactor = 1.28761101961531;  // 3 (4 - pi) / 2
constexpr double FilletAreaFactor = 0.2146018366025517;    // 1 - pi / 4
constexpr double FilletInertiaFactor = 0.0150902;
const double sqrt2 = std::sqrt(2.0);

bool rolled(const TProfile& P)
{
    // Any other ProfileType is treated as welded: strips 4 to 7 are skipped and the weld throats
    // a1, a2 take the place of the radii.
    return P.ProfileType == 1;
}

double epsilon(double fy)
{
    // fy = 235 gives 1; fy = 355 gives 0.814.
    return std::sqrt(235.0 / fy);
}

/// The factor that turns a characteristic resistance of the section into a design one.
double sectionGamma()
{
    if (DesignCode == CodeEurocode3)
        return GammaM0;
    if (DesignCode == CodeDIN18800)
        return GammaMDIN;
    // Any other code yields -1, which EffectiveSectionProperties turns into resistances of -1.
    return -1.0;
}

/// Adds plates 0 to 3 and, for a rolled section, the root fillets 4 and 5.
TSectionSum sumPlates(const TSplitProfile& s, bool isRolled)
{
    TSectionSum sum;
    // Strips 6 and 7 are never summed here; only the plastic moment and the shear area use them.
    for (int k = 0; k <= (isRolled ? 5 : 3); ++k) {
        const auto& p = s.plates[static_cast<size_t>(k)];
        AddPlateProperties(sum, p.z, p.A, p.I);
    }
    return sum;
}

}  // namespace

int PlateClass(int L1, int L2, int L3, double c, double t, double fy)
{
    // A zero thickness counts as class 1 rather than dividing by zero.
    if (t == 0.0)
        return 1;
    const double slenderness = c / t;
    const double eps = epsilon(fy);
    // c/t is compared with each limit times epsilon in turn. Web limits 72, 83 and 124 at fy = 355
    // give 58.6, 67.5 and 100.9, so c/t = 62 is class 2.
    if (slenderness <= L1 * eps)
        return 1;
    if (slenderness <= L2 * eps)
        return 2;
    if (slenderness <= L3 * eps)
        return 3;
    return 4;
}

double EffectiveWidthFactor(double b, double t, double fy, double ksigma)
{
    // lambda_p = (b / t) / (28.4 eps sqrt(k_sigma)); rho = (lambda_p - 0.22) / lambda_p²
    if (t == 0.0)
        return 1.0;
    const double lambda_p = (b / t) / (28.4 * epsilon(fy) * std::sqrt(ksigma));
    // Up to 0.673 the plate is fully effective. Above it, lambda_p = 1 gives rho = 0.78, and rho
    // never exceeds 1.
    if (lambda_p <= 0.673)
        return 1.0;
    return std::min(1.0, (lambda_p - 0.22) / (lambda_p * lambda_p));
}

double BucklingFactor(double psi)
{
    // Internal compression element. Between psi = 1 and -3 one formula each range; a
    // ratio above 1 (not possible for a bent web) is taken as 1, below -3 as -3.
    if (psi > 0.0)
        return 8.2 / (1.05 + std::min(psi, 1.0));
    // At psi = 0 this gives 7.81, matching the first formula's limit 8.2/1.05. At psi = -1 the
    // third formula gives 23.92.
    if (psi > -1.0)
        return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    const double p = std::max(psi, -3.0);
    return 5.98 * (1.0 - p) * (1.0 - p);
}

void AddPlateProperties(TSectionSum& s, double zp, double Ap, double Ip)
{
    // A strip without area changes nothing, and this also keeps an empty sum from dividing 0 by 0.
    if (Ap == 0.0)
        return;
    // Must precede the updates of zc and A, since it uses their old values. Adding 100 mm² at z =
    // 0 to 100 mm² at z = 10 adds 100·100·100/200 = 5000 mm⁴ and moves zc to 5.
    s.I = s.I + Ip + Ap * s.A * (s.zc - zp) * (s.zc - zp) / (Ap + s.A);
    s.zc = (Ap * zp + s.A * s.zc) / (Ap + s.A);
    s.A = s.A + Ap;
}

TSplitProfile SplitProfile(const TProfile& P)
{
    TSplitProfile s;
    const double fy1 = P.Mat1.fy, fy2 = P.Mat2.fy, fyw = P.Matw.fy;
    const double h = P.h, t1 = P.t1, t2 = P.t2, b1 = P.b1, b2 = P.b2, tw = P.tw;
    const double r = P.r, r2 = P.r2;
    // dw is the clear web between the flanges. hw below is its straight part after the radii, or
    // after √2 times each weld throat; classification and shear use hw.
    const double dw = h - t1 - t2;  // web between the flanges [mm]
    auto& pl = s.plates;
    pl[0] = {h - t1 / 2, b1 * t1, b1 * t1 * t1 * t1 / 12, fy1};
    pl[1] = {t2 / 2, b2 * t2, b2 * t2 * t2 * t2 / 12, fy2};
    pl[2] = {t2 + dw / 2, dw * tw, tw * dw * dw * dw / 12, fyw};
    // Strip 3 starts empty; EffectiveSectionProperties fills it for the lower effective web or for
    // the plastic split.
    pl[3] = {0.0, 0.0, 0.0, fyw};
    if (rolled(P)) {
        // Both fillets at a flange form one strip: r = 20 gives 2·0.2146·400 = 171.7 mm².
        pl[4] = {h - t1 - r + r / FilletCentroidFactor, 2 * FilletAreaFactor * r * r,
                 FilletInertiaFactor * r * r * r * r, fyw};
        pl[5] = {t2 + r2 - r2 / FilletCentroidFactor, 2 * FilletAreaFactor * r2 * r2,
                 FilletInertiaFactor * r2 * r2 * r2 * r2, fyw};
        // These strips have no inertia, and their strength is fyw less the flange's fy. They enter
        // only the plastic moment and the shear area.
        pl[6] = {h - t1 / 2 - t1 / 4, (2 * r + tw) * t1 / 2, 0.0, fyw - fy1};
        pl[7] = {0.75 * t2, (2 * r2 + tw) * t2 / 2, 0.0, fyw - fy2};
        s.hw = h - t1 - t2 - (r + r2);
    } else {
        // h = 300, t1 = t2 = 12 and a1 = a2 = 4 give hw = 276 − 11.3 = 264.7 mm.
        s.hw = h - t1 - t2 - sqrt2 * (P.a1 + P.a2);
    }
    return s;
}

TGrossSection GrossSectionProperties(const TProfile& P)
{
    const TSplitProfile s = SplitProfile(P);
    const TSectionSum sum = sumPlates(s, rolled(P));
    TGrossSection g;
    g.A = sum.A;
    g.I = sum.I;
    if (rolled(P))
        g.Av = sum.A - (P.b1 * P.t1 + P.b2 * P.t2) +
               ((2 * P.r + P.tw) * P.t1 + (2 * P.r2 + P.tw) * P.t2) / 2;
    else
        g.Av = s.hw * P.tw;
    return g;
}

TEffectiveSection EffectiveSectionProperties(const TProfile& B)
{
    // The notched section: depth h' and the flanges the notch cuts away.
    TProfile P = B;
    const double hn = B.Notch.h, rn = B.Notch.r;
    const bool isRolled = rolled(P);
    auto cutUpper = [&] {
        P.b1 = P.t1 = 0.0;
        (isRolled ? P.r : P.a1) = 0.0;
    };
    auto cutLower = [&] {
        P.b2 = P.t2 = 0.0;
        (isRolled ? P.r2 : P.a2) = 0.0;
    };
    // Types 1 and 2 cut the upper flange, 5 and 6 the lower, 3 and 4 both; the even types also
    // take rn off the depth. A cut flange loses width, thickness and radius or throat, so its
    // strips come out empty. Any other type leaves the profile whole.
    switch (B.Notch.NotchType) {
    case 1: P.h = B.h - hn; cutUpper(); break;
    case 2: P.h = B.h - (hn + rn); cutUpper(); break;
    case 3: P.h = B.h - 2 * hn; cutUpper(); cutLower(); break;
    case 4: P.h = B.h - 2 * (hn + rn); cutUpper(); cutLower(); break;
    case 5: P.h = B.h - hn; cutLower(); break;
    case 6: P.h = B.h - (hn + rn); cutLower(); break;
    default: break;
    }
    const double hd = P.h;  // h', notched depth [mm]
    const double t1 = P.t1, t2 = P.t2, b1 = P.b1, b2 = P.b2, tw = P.tw;
    const double fy1 = P.Mat1.fy, fy2 = P.Mat2.fy, fyw = P.Matw.fy;

    TSplitProfile s = SplitProfile(P);
    auto& pl = s.plates;
    const double hw = s.hw;

    // The flange's c is half of b1; rolled and welded sections use different limits.
    const int flangeClass = isRolled ? PlateClass(10, 11, 15, b1 / 2, t1, fy1)
                                     : PlateClass(9, 10, 14, b1 / 2, t1, fy1);
    const int webClass = PlateClass(72, 83, 124, hw, tw, fyw);
    TEffectiveSection out;
    out.Class = std::max(flangeClass, webClass);

    if (out.Class == 4) {
        // Effective upper flange (outstand, k_sigma = 0.43) and effective web in bending.
        const double rho_f = EffectiveWidthFactor(b1 / 2, t1, fy1, 0.43);
        const double beff_f = rho_f * b1;
        pl[0].A = beff_f * t1;
        pl[0].I = t1 * t1 * t1 * beff_f / 12;
        const double zc = sumPlates(s, isRolled).zc;
        const double dc = isRolled ? hd - t1 - P.r - zc : hd - t1 - sqrt2 * P.a1 - zc;
        // dc is the compressed web depth above the centroid. dc = hw/2 gives psi = -1 and k_sigma
        // = 23.92.
        const double psi = -(hw - dc) / dc;
        const double ksigma = BucklingFactor(psi);
        const double rho_w = EffectiveWidthFactor(hw, tw, fyw, ksigma);
        const double beff_w = rho_w * dc;
        auto webPlate = [&](TSectionPlate& p, double L, double z) {
            p.z = z;
            p.A = L * tw;
            p.I = L * L * L * tw / 12;
            p.fy = fyw;
        };
        if (isRolled) {
            const double L2 = P.r + (hw - dc) + 0.4 * beff_w;
            const double L3 = P.r2 + 0.6 * beff_w;
            webPlate(pl[2], L2, (hd - t2) - L2 / 2);
            webPlate(pl[3], L3, t1 + P.r2 + 0.3 * beff_w);
        } else {
            const double L2 = sqrt2 * P.a1 + (hw - dc) + 0.4 * beff_w;
            const double L3 = sqrt2 * P.a1 + 0.6 * beff_w;
            webPlate(pl[2], L2, (hd - t2) - L2 / 2);
            webPlate(pl[3], L3, (sqrt2 * P.a1 + 0.6 * beff_w + t1) / 2);
        }
    }

    const TSectionSum sum = sumPlates(s, isRolled);
    out.I = sum.I;
    const double zc = sum.zc;

    // Strengths of the plates.
    double sk[8] = {fy1, fy2, fyw, 0.0, fyw, fyw, fyw - fy1, fyw - fy2};
    double M = 0.0;  // moment resistance [N mm]
    // Classes 1 and 2 take the plastic moment; classes 3 and 4 take the elastic one.
    if (out.Class <= 2) {
        auto A = [&](int k) { return pl[static_cast<size_t>(k)].A; };
        // First guess: the axis at mid-web, shifted by the flanges' force difference over 2 fyw
        // tw. Equal flanges leave it at (hd - t1 + t2)/2.
        double z_pl = isRolled ? (hd - t1 + t2) / 2 + (A(0) * sk[0] + A(6) * sk[6] - A(1) * sk[1] -
                                                       A(7) * sk[7]) / (2 * sk[2] * tw)
                               : (hd - t1 + t2) / 2 + (A(0) * sk[0] - A(1) * sk[1]) / (2 * sk[2] * tw);
        // When the axis falls outside the web, it is recomputed inside that flange. Strip 3
        // becomes the flange's band between the axis and its inner face, with strength -2 fy, so
        // the sum subtracts it.
        if (z_pl < t2) {
            // Plastic axis in the lower flange.
            z_pl = isRolled ? t2 / 2 + (A(0) * sk[0] + A(4) * sk[4] + A(6) * sk[6] + A(5) * sk[5] +
                                        A(2) * sk[2]) / (2 * b2 * sk[1])
                            : t2 / 2 + (A(0) * sk[0] + A(2) * sk[2]) / (2 * b2 * sk[1]);
            pl[3].z = z_pl + (t2 - z_pl) / 2;
            pl[3].A = (t2 - z_pl) * b2;
            sk[3] = -2 * sk[1];
        } else if (z_pl > hd - t1) {
            // Plastic axis in the upper flange.
            z_pl = isRolled ? (hd - t1 / 2) - (A(1) * sk[1] + A(5) * sk[5] + A(7) * sk[7] +
                                               A(4) * sk[4] + A(2) * sk[2]) / (2 * b1 * sk[0])
                            : (hd - t1 / 2) - (A(1) * sk[1] + A(2) * sk[2]) / (2 * b1 * sk[0]);
            pl[3].z = z_pl + (hd - z_pl) / 2;
            pl[3].A = (hd - z_pl) * b1;
            sk[3] = -2 * sk[0];
        } else {
            // Plastic axis in the web: web above and below it.
            pl[2].z = z_pl + (hd - z_pl - t1) / 2;
            pl[2].A = (hd - z_pl - t1) * tw;
            pl[3].z = t2 + (z_pl - t2) / 2;
            pl[3].A = (z_pl - t2) * tw;
            sk[3] = fyw;
        }
        // Welded sections stop at strip 3; strips 4 to 7 exist only for rolled ones.
        for (int k = 0; k <= (isRolled ? 7 : 3); ++k) {
            const auto& p = pl[static_cast<size_t>(k)];
            M += std::fabs(z_pl - p.z) * p.A * sk[k];
        }
    } else {
        const double I = out.I;
        M = isRolled ? std::min({sk[0] * I / (hd - zc), sk[1] * I / zc, fyw * I / (hd - t2 / 2 - zc),
                                 fyw * I / (zc - t1 / 2)})
                     : std::min({sk[0] * I / (hd - zc), sk[1] * I / zc, fyw * I / (hd - t2 - zc),
                                 fyw * I / (zc - t1)});
    }

    const double gamma = sectionGamma();
    // Uses the notched strips, and for class 4 the reduced ones, as summed before the plastic
    // split changed strips 2 and 3.
    const double Av = isRolled ? sum.A - (pl[0].A + pl[1].A) + pl[6].A + pl[7].A : hw * tw;
    if (gamma < 0.0) {
        out.MRd = -1.0;
        out.VRd = -1.0;
    } else {
        out.MRd = M / gamma;
        // Av = 2000 mm², fyw = 235 and γ = 1.1 give 470000/√3/1.1 = 246686 N.
        out.VRd = Av * fyw / std::sqrt(3.0) / gamma;
    }
    return out;
}

}  // namespace simple
