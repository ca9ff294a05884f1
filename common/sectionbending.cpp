// Bending of an I section about its strong axis: its parts, classes, effective section
// of class 4, moment resistance, second moment of area and area (ENV 1993-1-1 5.3,
// 5.4.5).
#include "sectionbending.h"

#include "numtext.h"
#include "sectionrules.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace zub::sections {

namespace {

// Outstand limits of flanges in compression (c = b/2): rolled 10, 11, 15; welded 9, 10, 14.
void flangeLimits(std::int32_t code, std::int32_t& k1, std::int32_t& k2, std::int32_t& k3)
{
    if (code == kRolledSection) {
        k1 = 10, k2 = 11, k3 = 15;
    } else {
        k1 = 9, k2 = 10, k3 = 14;
    }
}

// Parts 1 to 4, and the fillets 5 and 6 of a rolled section, into one section.
void combine(const SectionParts& p, std::int32_t code, double& zc, double& A, double& I)
{
    zc = A = I = 0.0;
    const int last = code == kRolledSection ? 6 : 4;
    for (int i = 1; i <= last; ++i) sectio(p.z(i), p.A(i), p.I(i), zc, A, I);
}

}  // namespace

// Every value below reaches a division or a root: a section with a zero or negative
// plate, strength or clear web depth has no properties, and the caller reports it.
bool sectionIsComputable(const ISection& s, std::string* why)
{
    auto fail = [why](std::string_view name, double value) {
        if (why) *why = std::string(name) + " = " + formatFixed(value, 2);
        return false;
    };
    if (s.code != kRolledSection && s.code != kWeldedSection) {
        if (why) *why = std::string(names::kSectionCode) + " = " + std::to_string(s.code);
        return false;
    }
    if (!(s.h > 0.0)) return fail("h", s.h);
    if (!(s.b1 > 0.0)) return fail("b1", s.b1);
    if (!(s.b2 > 0.0)) return fail("b2", s.b2);
    if (!(s.t1 > 0.0)) return fail("t1", s.t1);
    if (!(s.t2 > 0.0)) return fail("t2", s.t2);
    if (!(s.tw > 0.0)) return fail("tw", s.tw);
    if (!(s.fy1 > 0.0)) return fail("fy1", s.fy1);
    if (!(s.fy2 > 0.0)) return fail("fy2", s.fy2);
    if (!(s.fyw > 0.0)) return fail("fyw", s.fyw);
    if (s.code == kRolledSection && !(s.r >= 0.0)) return fail("r", s.r);
    if (s.code == kWeldedSection && !(s.a1 >= 0.0)) return fail("a1", s.a1);
    if (s.code == kWeldedSection && !(s.a2 >= 0.0)) return fail("a2", s.a2);
    SectionParts parts;
    dimpro(s, parts);
    if (!(parts.d > 0.0)) return fail(names::kClearWebDepth, parts.d);
    return true;
}

void dimpro(const ISection& s, SectionParts& p)
{
    const double h = s.h, b1 = s.b1, b2 = s.b2, t1 = s.t1, t2 = s.t2, tw = s.tw;
    const double r = s.r;
    p = SectionParts{};

    // Flanges: A = b·t, I = b·t³/12.
    p.A(1) = b2 * t2;
    p.z(1) = h - t2 / 2.0;
    p.I(1) = b2 * t2 * t2 * t2 / 12.0;
    p.fy(1) = s.fy2;

    p.A(2) = b1 * t1;
    p.z(2) = t1 / 2.0;
    p.I(2) = b1 * t1 * t1 * t1 / 12.0;
    p.fy(2) = s.fy1;

    // Web between the flanges: hw = h − t1 − t2, A = hw·tw, I = hw³·tw/12.
    const double hw = h - t1 - t2;
    p.A(3) = hw * tw;
    p.z(3) = (h - t2 + t1) / 2.0;
    p.I(3) = hw * hw * hw * tw / 12.0;
    p.fy(3) = s.fyw;

    // Second web strip, empty until a class 4 or plastic split.
    p.fy(4) = s.fyw;

    if (s.code == kRolledSection) {
        // Two root fillets (spandrels) at each flange:
        //   A = 2·(1 − π/4)·r², centroid 0.2234·r from the flange's inner face,
        //   written as r − r/(6·(1 − π/4)); own I of both = 0.0150902·r⁴.
        const double k = 1.0 - std::numbers::pi / 4.0;
        const double Afillets = 2.0 * k * r * r;
        const double Ifillets = 0.0150902 * r * r * r * r;
        p.A(5) = Afillets;
        p.z(5) = h - t2 - r + r / (6.0 * k);
        p.I(5) = Ifillets;
        p.fy(5) = s.fyw;

        p.A(6) = Afillets;
        p.z(6) = t1 + r - r / (6.0 * k);
        p.I(6) = Ifillets;
        p.fy(6) = s.fyw;

        // Inner half of each flange over web and fillets: the web strength there.
        p.A(7) = (2.0 * r + tw) * t2 / 2.0;
        p.z(7) = h - 3.0 * t2 / 4.0;
        p.fy(7) = s.fyw - s.fy2;

        p.A(8) = (2.0 * r + tw) * t1 / 2.0;
        p.z(8) = 3.0 * t1 / 4.0;
        p.fy(8) = s.fyw - s.fy1;
    }
    // Clear web depth between the fillets or the weld legs.
    if (s.code == kRolledSection || s.code == kWeldedSection)
        p.d = clearWebDepth(h, t1, t2, r, s.a1, s.a2, s.code == kWeldedSection);
}

// I  := I + I_i + (zc − z_i)²·A·A_i/(A + A_i)
// zc := (A·zc + A_i·z_i)/(A + A_i)
// A  := A + A_i
// An empty part added to an empty section changes nothing (no 0/0).
void sectio(double zi, double Ai, double Ii, double& zc, double& A, double& I)
{
    const double Asum = A + Ai;
    if (Asum == 0.0) {
        I += Ii;
        return;
    }
    I = I + Ii + (zc - zi) * (zc - zi) * A * Ai / Asum;
    zc = (A * zc + Ai * zi) / Asum;
    A = Asum;
}

// ε = √(235/fy); class 1 when c/t ≤ k1·ε, 2 when ≤ k2·ε, 3 when ≤ k3·ε, else 4.
std::int32_t clas(double c, double t, double fy, std::int32_t k1, std::int32_t k2, std::int32_t k3)
{
    const double eps = std::sqrt(235.0 / fy);
    const double slenderness = c / t;
    if (slenderness <= k1 * eps) return 1;
    if (slenderness <= k2 * eps) return 2;
    if (slenderness <= k3 * eps) return 3;
    return 4;
}

// λp = (b/t) / (28.4·ε·√kσ), ε = √(235/fy);
// ρ = 1 for λp ≤ 0.673, else ρ = min(1, (λp − 0.22)/λp²).
double rho(double b, double t, double fy, double ksigma)
{
    const double eps = std::sqrt(235.0 / fy);
    const double lambdaP = (b / t) / (28.4 * eps * std::sqrt(ksigma));
    if (lambdaP <= 0.673) return 1.0;
    return std::min(1.0, (lambdaP - 0.22) / (lambdaP * lambdaP));
}

// Buckling factor of a web in bending with the stress ratio ψ (ENV 1993-1-1 Table 5.3.2):
// kσ = 7.81 − 6.29ψ + 9.78ψ² for −1 < ψ ≤ 0, kσ = 5.98·(1 − ψ)² for −2 < ψ ≤ −1.
// A compression zone of a third of the web or less (ψ ≤ −2) takes the factor at
// ψ = −2, 53.82: it grows as the zone shrinks, so the bound is on the safe side.
// A web in compression throughout (ψ > 0) has no factor here.
bool kSigmaWeb(double psi, double& ksigma)
{
    if (psi > -1.0 && psi <= 0.0) {
        ksigma = 7.81 - 6.29 * psi + 9.78 * psi * psi;
        return true;
    }
    if (psi <= -1.0) {
        const double psiBounded = std::max(psi, -2.0);
        ksigma = 5.98 * (1.0 - psiBounded) * (1.0 - psiBounded);
        return true;
    }
    return false;
}

double grossArea(const ISection& s)
{
    SectionParts p;
    dimpro(s, p);
    double zc = 0.0, A = 0.0, I = 0.0;
    combine(p, s.code, zc, A, I);
    return A;
}

bool sectionBending(const ISection& s, double gammaM0, SectionBending& out, std::string* why)
{
    out = SectionBending{};
    if (!sectionIsComputable(s, why)) return false;
    if (!(gammaM0 > 0.0)) {
        if (why) *why = std::string(names::kGammaM0) + " = " + formatFixed(gammaM0, 2);
        return false;
    }
    const double h = s.h, b1 = s.b1, t1 = s.t1, t2 = s.t2, tw = s.tw, fyw = s.fyw;
    const bool rolled = s.code == kRolledSection;

    SectionParts p;
    dimpro(s, p);
    const double d = p.d;

    // Flange 1 as an outstand in compression, the web in bending.
    std::int32_t k1, k2, k3;
    flangeLimits(s.code, k1, k2, k3);
    const std::int32_t flangeClass = clas(b1 / 2.0, t1, s.fy1, k1, k2, k3);
    const std::int32_t webClass = clas(d, tw, fyw, 72, 83, 124);
    out.sectionClass = std::max(flangeClass, webClass);

    double zc = 0.0, A = 0.0, I = 0.0;
    if (out.sectionClass == 4) {
        // Effective flange 1: A(2) = ρf·b1·t1, I(2) = ρf·b1·t1³/12 (outstand, kσ = 0.43).
        const double rhof = rho(b1 / 2.0, t1, s.fy1, 0.43);
        p.A(2) = rhof * b1 * t1;
        p.I(2) = rhof * b1 * t1 * t1 * t1 / 12.0;
        combine(p, s.code, zc, A, I);

        // Root zones next to the flanges: r, or the weld legs √2·a.
        const double e1 = rolled ? s.r : std::numbers::sqrt2 * s.a1;
        const double e2 = rolled ? s.r : std::numbers::sqrt2 * s.a2;

        // Compression zone of the web s_c and stress ratio ψ = −(d − s_c)/s_c.
        const double sc = zc - t1 - e1;
        if (!(sc > 0.0)) {
            if (why) *why = std::string(names::kCompressionZone) + " = " + formatFixed(sc, 2);
            return false;
        }
        const double psi = -(d - sc) / sc;
        double ksigma = 0.0;
        if (!kSigmaWeb(psi, ksigma)) {
            if (why) *why = std::string(names::kStressRatio) + " = " + formatFixed(psi, 3);
            return false;
        }
        // Effective compression zone b_e = ρw·s_c: 0.4·b_e next to flange 1,
        // 0.6·b_e next to the neutral axis, the tension zone whole.
        const double rhow = rho(d, tw, fyw, ksigma);
        const double be = rhow * sc;
        const double L3 = (d - sc) + e2 + 0.6 * be;
        const double L4 = e1 + 0.4 * be;
        p.A(3) = L3 * tw;
        p.z(3) = h - t2 - L3 / 2.0;
        p.I(3) = L3 * L3 * L3 * tw / 12.0;
        p.A(4) = L4 * tw;
        p.z(4) = t1 + L4 / 2.0;
        p.I(4) = L4 * L4 * L4 * tw / 12.0;
    }

    // Gross section (classes 1 to 3) or effective section (class 4).
    combine(p, s.code, zc, A, I);
    out.A = A;
    out.I = I;
    out.zc = zc;

    double M = 0.0;
    if (out.sectionClass <= 2) {
        // Plastic neutral axis from the balance of the flange forces over the web:
        //   z_pl = (h + t1 − t2)/2 + ΔF/(2·fyw·tw),
        //   ΔF = fy(1)·A(1) − fy(2)·A(2) [+ fy(7)·A(7) − fy(8)·A(8) rolled];
        // the fillets 5 and 6 balance each other.
        double dF = p.fy(1) * p.A(1) - p.fy(2) * p.A(2);
        if (rolled) dF += p.fy(7) * p.A(7) - p.fy(8) * p.A(8);
        const double zpl = (h + t1 - t2) / 2.0 + dF / (2.0 * fyw * tw);
        out.zpl = zpl;
        if (zpl < t1 || zpl > h - t2) {
            out.neutralAxisInWeb = false;
            if (why) *why = std::string(names::kNeutralAxis) + " = " + formatFixed(zpl, 2);
            return false;
        }
        // The web split at z_pl into part 3 (tension side) and part 4 (compression side).
        p.A(3) = (h - t2 - zpl) * tw;
        p.z(3) = zpl + (h - t2 - zpl) / 2.0;
        p.A(4) = (zpl - t1) * tw;
        p.z(4) = t1 + (zpl - t1) / 2.0;
        // M_pl = Σ |z_pl − z(i)|·A(i)·fy(i)
        const int last = rolled ? 8 : 4;
        for (int i = 1; i <= last; ++i) M += std::fabs(zpl - p.z(i)) * p.A(i) * p.fy(i);
    } else {
        // Elastic moment, the least of the extreme fibres of flanges and web:
        //   I·fy2/(h − zc), I·fy1/zc, and I·fyw at the web's ends, which for a rolled
        //   section are taken at the flange mid-planes (the web strength holds over
        //   the inner half of the flange there).
        const double webTop = rolled ? h - t2 / 2.0 : h - t2;
        const double webBottom = rolled ? t1 / 2.0 : t1;
        M = std::min({I * p.fy(1) / (h - zc), I * p.fy(2) / zc, I * fyw / (webTop - zc),
                      I * fyw / (zc - webBottom)});
    }
    out.MRd = M / gammaM0;
    return true;
}

}  // namespace zub::sections
