// Plastic moment of a column flange for the frame action of the flanges around a web
// panel closed by stiffeners at both beam flanges (ENV 1993-1-1 Annex J, J.3.5.1).
//
// The section is a T: the flange b × tf over a strip of the web of height r and thickness
// tw with its two root fillets (each the square r × r less a quarter circle of radius r).
// y is measured from the free edge of the web strip; the flange lies in r ≤ y ≤ r + tf.
//   Af = b·tf      A0 = r·tw + 2r²(1 − π/4)
//   plastic neutral axis y: area above = area below, found on a 0.1 mm grid from r + 0.1
//   c1 = [r²·tw/2 + r³/3 + (y² − r²)·b/2] / [(y − r)·b + A0]   centroid below y
//   c2 = (r + tf + y)/2                                         centroid above y
//   Mpl,fc = (Af + A0)/2 · fy,f · (c2 − c1)/γM0                 [N mm]
// When the web strip with its fillets is the larger part (A0 > Af, not met by real
// sections) the neutral axis lies in the fillets; it is found by halving the area there,
// and the two centroids by integrating the width of the section.
#include "components/comp1.h"

#include "engine/records.h"

#include <cmath>

namespace zub::moment {

namespace {

// Width of the T at height y: web and fillets below r, the flange above [mm].
double widthAt(double y, double b, double tw, double r)
{
    if (y >= r)
        return b;
    const double fillet = r - std::sqrt(std::max(r * r - y * y, 0.0));
    return tw + 2.0 * fillet;
}

// Area and first moment (about y = 0) of the T between heights a and c, by Simpson's rule
// on a fine grid [mm², mm³].
void slice(double a, double c, double b, double tw, double r, double& A, double& S)
{
    constexpr int n = 2000;  // even
    const double h = (c - a) / n;
    A = 0.0;
    S = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double y = a + i * h;
        const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        const double width = widthAt(y, b, tw, r);
        A += w * width;
        S += w * width * y;
    }
    A *= h / 3.0;
    S *= h / 3.0;
}

}  // namespace

double flangePlasticMoment(double b, double tf, double tw, double r, double fy, double gammaM0,
                           double pi)
{
    const double Af = b * tf;
    const double A0 = r * tw + 2.0 * r * r * (1.0 - pi / 4.0);
    const double half = (Af + A0) / 2.0;
    double c1 = 0.0, c2 = 0.0;  // centroids below and above the neutral axis [mm]
    if (A0 <= Af) {
        double y = r;
        if (A0 < Af) {
            // At y = r + tf nothing lies above, so the grid always stops within the flange.
            for (int k = 1;; ++k) {
                y = r + 0.1 * k;
                const double above = (r + tf - y) * b;
                const double below = (y - r) * b + A0;
                if (above <= below || y >= r + tf)
                    break;
            }
        }
        c1 = (r * r * tw / 2.0 + r * r * r / 3.0 + (y * y - r * r) * b / 2.0) / ((y - r) * b + A0);
        c2 = (r + tf + y) / 2.0;
    } else {
        // Neutral axis within the web strip and fillets: halve the area there.
        double lo = 0.0, hi = r;
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2.0;
            double A = 0.0, S = 0.0;
            slice(0.0, mid, b, tw, r, A, S);
            (A < half ? lo : hi) = mid;
        }
        const double y = (lo + hi) / 2.0;
        double Ab = 0.0, Sb = 0.0, At = 0.0, St = 0.0;
        slice(0.0, y, b, tw, r, Ab, Sb);
        slice(y, r, b, tw, r, At, St);
        const double Atop = At + Af;
        const double Stop = St + Af * (r + tf / 2.0);
        c1 = Sb / Ab;
        c2 = Stop / Atop;
    }
    return half * fy * (c2 - c1) / gammaM0;
}

void col_flange(double& M)
{
    M = flangePlasticMoment(colonne(2), colonne(3), colonne(4), colonne(5), general(95), gamma(1),
                            param.pi);
}

}  // namespace zub::moment
