// The parts of an I section: flanges, web, root fillets and the strength correction
// of the flange zone over web and fillets.
#include "engine/section.h"

#include "common/sectionrules.h"

#include <cmath>
#include <numbers>

namespace zub::moment {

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
        p.d = sections::clearWebDepth(h, t1, t2, r, s.a1, s.a2, s.code == kWeldedSection);
}

}  // namespace zub::moment
