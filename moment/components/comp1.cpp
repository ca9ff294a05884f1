// Column web panel in shear, component 1 (ENV 1993-1-1 Annex J, J.3.5.1 and table J.4).
//
//   k1     = 0.38·Avc/(β·z)                     stiffness coefficient [mm]
//            0.38·Avc in the iterative method (the spring model brings β and z itself)
//   Vwp,Rd = 0.9·fy,w·Avc/(√3·γM0)              shear resistance [N]
//            + 4·Mpl,fc/ds with stiffeners at both beam flanges (frame action of the
//            column flanges), limited by the tension field of a slender welded panel
//   F      = Vwp,Rd/β                           the force it allows in the beam flanges [N]
// A web panel stiffened by itself (diagonal stiffener, plate) is rigid: k1 = -1.0 and
// Vwp,Rd = 1e10.
#include "components/comp1.h"

#include "engine/records.h"
#include "engine/steps.h"

#include <cmath>

namespace zub::moment {

double panelStiffness(double Avc, double beta, double z)
{
    if (beta == 0.0 || z == 0.0)
        return kNotComputed;  // no shear in the panel, or no lever arm: nothing to add
    return 0.38 * Avc / (beta * z);
}

double panelShearResistance(double fyw, double Avc, double gammaM0)
{
    return 0.9 * fyw * Avc / (std::sqrt(3.0) * gammaM0);
}

void comp1(double& beta, double& z, std::int32_t& flag)
{
    const int model = param(5);
    if (model != 1 && model != 3)
        return;
    const bool iterative = general[gen::iterative] == 1;
    const bool rigidPanel = raid2(3) == 1;
    const double Avc = colonne(8);  // Avc, shear area with the web plates [mm²]

    if (logique(24) == 1) {
        const double h = colonne(1), tf = colonne(3), tw = colonne(4), r = colonne(5);
        const double fyw = general(93), gM0 = gamma(1);
        const bool welded = codes(2) == 2;
        const double d = welded ? h - 2.0 * tf : h - 2.0 * (tf + r);  // web depth [mm]
        const double eps = std::sqrt(235.0 / fyw);
        if (general[gen::weldedPanel] == 1 && tw > 0.0 && d / tw > 69.0 * eps) {
            wpfc(z, beta, flag);
            if (flag)
                return;
        }
        double Vwp = panelShearResistance(fyw, Avc, gM0);
        double Mplfc = 0.0;  // Mpl,fc, plastic moment of one column flange [N mm]
        const double ds = raid1(5);  // ds, distance between the stiffeners [mm]
        // Without a distance between the stiffeners the frame has no arm: no contribution.
        if (raid2(4) == 1 && ds > 0.0) {
            col_flange(Mplfc);
            Vwp += 4.0 * Mplfc / ds;
        }
        sorties(3) = Mplfc;
        if (sorties(3403) != 0.0)
            Vwp = std::min(Vwp, sorties(3403));
        if (rigidPanel)
            Vwp = kResistanceUnset;
        double F = Vwp;  // force of the component in the beam flanges [N]
        if (!iterative)
            F = beta == 0.0 ? kResistanceUnset : Vwp / beta;
        ec3(22) = Vwp;
        sorties(4) = Vwp;
        sorties(2404) = Vwp;
        sprint(22) = F;
        zut(1, 1, 1) = F;
        sorties(5) = F;
        sorties(2405) = F;
    }

    if (logique(23) == 1) {
        double k1 = iterative ? 0.38 * Avc : panelStiffness(Avc, beta, z);
        if (rigidPanel)
            k1 = kNotComputed;
        ec3(1) = k1;
        sorties(6) = k1;
        ecritureoutdes();
    }
}

}  // namespace zub::moment
