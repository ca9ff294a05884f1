// Bending of an I section about its strong axis: class, moment resistance, second
// moment of area and area (ENV 1993-1-1 5.3, 5.4.5; effective section of class 4).
#include "engine/section.h"

#include "common/numtext.h"
#include "engine/protocol.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using zub::formatFixed;

namespace zub::moment {

namespace {

// Outstand limits of flanges in compression (c = b/2): rolled 10, 11, 15; welded 9, 10, 14.
void flangeLimits(int32_t code, int32_t& k1, int32_t& k2, int32_t& k3)
{
    if (code == kRolledSection) {
        k1 = 10, k2 = 11, k3 = 15;
    } else {
        k1 = 9, k2 = 10, k3 = 14;
    }
}

// Parts 1 to 4, and the fillets 5 and 6 of a rolled section, into one section.
void combine(const SectionParts& p, int32_t code, double& zc, double& A, double& I)
{
    zc = A = I = 0.0;
    const int last = code == kRolledSection ? 6 : 4;
    for (int i = 1; i <= last; ++i) sectio(p.z(i), p.A(i), p.I(i), zc, A, I);
}

}  // namespace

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
        if (why) *why = std::string(kGammaM0Name.english) + " = " + formatFixed(gammaM0, 2);
        return false;
    }
    const double h = s.h, b1 = s.b1, t1 = s.t1, t2 = s.t2, tw = s.tw, fyw = s.fyw;
    const bool rolled = s.code == kRolledSection;

    SectionParts p;
    dimpro(s, p);
    const double d = p.d;

    // Flange 1 as an outstand in compression, the web in bending.
    int32_t k1, k2, k3;
    flangeLimits(s.code, k1, k2, k3);
    const int32_t flangeClass = clas(b1 / 2.0, t1, s.fy1, k1, k2, k3);
    const int32_t webClass = clas(d, tw, fyw, 72, 83, 124);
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
            if (why) *why = std::string(kCompressionZoneName.english) + " = " + formatFixed(sc, 2);
            return false;
        }
        const double psi = -(d - sc) / sc;
        double ksigma = 0.0;
        if (!kSigmaWeb(psi, ksigma)) {
            if (why) *why = std::string(kStressRatioName.english) + " = " + formatFixed(psi, 3);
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
            if (why) *why = std::string(kNeutralAxisName.english) + " = " + formatFixed(zpl, 2);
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

}  // namespace zub::moment

namespace zub::moment {

namespace {

// A call asks the same section many times (the column's at each bolt row and for each
// component): the last section computed is kept with what it gave.
struct LastSection {
    bool kept = false;
    ISection s;
    double gammaM0 = 0.0;
    SectionBending bending;
};
LastSection lastSection;

}  // namespace

// MRd, I and A of a section, by reference as the callers pass them. A section that
// cannot be computed sets the caller's flag and says why in the protocol; a plastic
// neutral axis in a flange still leaves the gross A and I.
void profil(double& h, double& b1, double& b2, double& t1, double& t2, double& tw, double& fy1,
            double& fy2, double& fyw, double& r, double& a1, double& a2, std::int32_t& code,
            double& gammaM0, std::int32_t& flag, double& MRd, double& I, double& A)
{
    MRd = I = A = 0.0;
    const ISection s{h, b1, b2, t1, t2, tw, fy1, fy2, fyw, r, a1, a2, code};
    if (lastSection.kept && lastSection.s == s && lastSection.gammaM0 == gammaM0) {
        I = lastSection.bending.I;
        A = lastSection.bending.A;
        MRd = lastSection.bending.MRd;
        return;
    }
    SectionBending bending;
    std::string why;
    const bool ok = sectionBending(s, gammaM0, bending, &why);
    // Only a section that could be computed: one that cannot says so at every call.
    lastSection = {ok, s, gammaM0, bending};
    I = bending.I;
    A = bending.A;
    if (!ok) {
        // A value named in words is named in the screen language; a plate's symbol
        // ("tw = 0.00") stands as it is.
        for (const SectionValueName& name : kSectionValueNames)
            if (why.starts_with(std::string(name.english) + " = ")) {
                why = protocol::filled({name.text}) + why.substr(name.english.size());
                break;
            }
        // Its figure as the screen writes figures.
        if (const auto at = why.rfind(" = "); at != std::string::npos)
            why = why.substr(0, at + 3) + protocol::onScreen(why.substr(at + 3));
        protocol::lineFilled(kLevelError, {protocol::text::kSection}, {why});
        flag = 1;
        return;
    }
    MRd = bending.MRd;
}

}  // namespace zub::moment
