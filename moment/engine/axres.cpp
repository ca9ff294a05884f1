// Axial resistances of an I section in tension and in compression.
#include "engine/section.h"
#include "engine/steps.h"

#include <algorithm>
#include <numbers>

namespace zub::moment {

bool sectionAxial(const ISection& s, SectionAxial& out, std::string* why)
{
    out = SectionAxial{};
    if (!sectionIsComputable(s, why)) return false;
    const bool rolled = s.code == kRolledSection;
    const int last = rolled ? 8 : 4;

    SectionParts p;
    dimpro(s, p);
    const double d = p.d;

    // N_t = Σ fy(i)·A(i) over the gross parts.
    for (int i = 1; i <= last; ++i) out.Nt += p.fy(i) * p.A(i);

    // Classes in uniform compression: flanges as outstands (c = b/2), the web 33, 38, 42.
    const int32_t k1 = rolled ? 10 : 9, k2 = rolled ? 11 : 10, k3 = rolled ? 15 : 14;
    const int32_t flange1 = clas(s.b1 / 2.0, s.t1, s.fy1, k1, k2, k3);
    const int32_t flange2 = clas(s.b2 / 2.0, s.t2, s.fy2, k1, k2, k3);
    const int32_t web = clas(d, s.tw, s.fyw, 33, 38, 42);
    out.sectionClass = std::max({flange1, flange2, web});

    if (out.sectionClass == 4) {
        // Effective areas: flanges ρ(b/2, t, fy, 0.43)·b·t, web (ρ(d, tw, fyw, 4)·d + root zones)·tw.
        p.A(1) = rho(s.b2 / 2.0, s.t2, s.fy2, 0.43) * s.b2 * s.t2;
        p.A(2) = rho(s.b1 / 2.0, s.t1, s.fy1, 0.43) * s.b1 * s.t1;
        const double rootZones = rolled ? 2.0 * s.r : std::numbers::sqrt2 * (s.a1 + s.a2);
        p.A(3) = (rho(d, s.tw, s.fyw, 4.0) * d + rootZones) * s.tw;
    }
    // N_c = Σ fy(i)·A(i), with the effective areas of class 4.
    for (int i = 1; i <= last; ++i) out.Nc += p.fy(i) * p.A(i);
    return true;
}

}  // namespace zub::moment

namespace zub::moment {

// Nt and Nc of a section; γM0 is taken and not applied. A section that cannot be
// computed gives 0 for both (its `profil` call has already reported it).
void axres(double& h, double& b1, double& b2, double& t1, double& t2, double& tw, double& fy1,
           double& fy2, double& fyw, double& r, double& a1, double& a2, std::int32_t& code,
           double& /*gammaM0*/, double& Nt, double& Nc)
{
    const ISection s{h, b1, b2, t1, t2, tw, fy1, fy2, fyw, r, a1, a2, code};
    SectionAxial axial;
    sectionAxial(s, axial, nullptr);
    Nt = axial.Nt;
    Nc = axial.Nc;
}

}  // namespace zub::moment
