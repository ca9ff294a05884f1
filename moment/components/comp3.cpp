// Column web in transverse tension, component 3 (ENV 1993-1-1 Annex J, J.3.5.3 and
// table J.5).
//
//   dwc      = h − 2(tfc + s)                                                     [mm]
//   k3       = 0.7·leff·twc,eff/dwc                                               [mm]
//   Ft,wc,Rd = ω·fy,wc·twc,eff·leff/γM0, ω from the web panel's shear (calrho)    [N]
//   leff:  welded flange         tf2 + 2√2·a2 + 5(tfc + s)   (cleat of kind 3: c5 in place of tf2)
//          end plate, each row and row group: the effective length that the column
//          flange found for it (its stiffness length in the stiffness stage)
//          top flange cleat      min(2π·m, 4m + 1.25e)
//   twc,eff: 2·twc (web plates code 4), 1.5·twc (code 3), 1.4·twc (codes 1, 2; in the
//          resistance 1.3·twc when fy,wc > 355 N/mm²)
// T-stub of the column flange: end plate e = (bc − bp)/2 + ep,e, m = (w − twc − 1.6s)/2;
// top flange cleat e = (bc − g)/2, m = (g − twc − 1.6s)/2.
// With a stiffener at the tensioned flange the web is rigid: k3 = -1.0, Ft,wc,Rd = 1e10.
#include "components/comp3.h"

#include "components/contraintesnormales.h"
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

namespace {

// Rows with report positions; the tables hold no more rows than a joint can have.
constexpr int kReportRows = 10;

enum class Case { EndPlate, Cleat, Welded };

}  // namespace

double tensionWebThicknessStiffness(double twc, int webPlateCode)
{
    switch (webPlateCode) {
    case 4: return 2.0 * twc;
    case 3: return 1.5 * twc;
    case 1: case 2: return 1.4 * twc;
    default: return twc;
    }
}

double tensionWebThicknessResistance(double twc, int webPlateCode, double fy)
{
    if (webPlateCode == 1 || webPlateCode == 2)
        return (fy <= 355.0 ? 1.4 : 1.3) * twc;
    return tensionWebThicknessStiffness(twc, webPlateCode);
}

int groupReportPosition(int i, int j) { return 10 + (i - 1) * (20 - i) / 2 + (j - i); }

void comp3(double& beta)
{
    const int model = param(5);
    if (model != 1 && model != 3)
        return;
    const Case kind = codes(3) != 0 ? Case::EndPlate : (codes(4) == 1 ? Case::Cleat : Case::Welded);
    const double h = colonne(1), bc = colonne(2), tfc = colonne(3), twc = colonne(4);
    const double s = colonne(9), fy = general(93), gM0 = gamma(1), pi = param.pi;
    const double dwc = h - 2.0 * (tfc + s);
    const bool stiffened = raid2(2) == 1;
    const int webPlates = codes(8);
    const int n = std::clamp<int>(param(3), 0, kReportRows);  // bolt rows of the assembly

    // T-stub of the column flange.
    double e = 0.0, m = 0.0;  // [mm]
    if (kind == Case::EndPlate) {
        e = (bc - pdabout(2)) / 2.0 + pdabout(6);
        m = (pdabout(7) - twc - 1.6 * s) / 2.0;
    } else if (kind == Case::Cleat) {
        const double g = general(147);
        e = (bc - g) / 2.0;
        m = (g - twc - 1.6 * s) / 2.0;
    }
    if (kind != Case::Welded) {
        mod_ruine(9) = m;
        sorties(2441) = e;
        sorties(2442) = m;
    } else {
        const double r2 = std::sqrt(2.0);
        const double flange = codes(4) == 3 ? corn_s(5) : poutre(7);
        const double leff = flange + 2.0 * r2 * soudure(3) + 5.0 * (tfc + s);
        leffec(723) = leff;
        sorties(83) = leff;
    }

    if (logique(23) == 1) {
        const double t = tensionWebThicknessStiffness(twc, webPlates);  // twc,eff [mm]
        if (kind != Case::Welded)
            leffec(723) = std::min(2.0 * pi * m, 4.0 * m + 1.25 * e);
        if (kind == Case::EndPlate) {
            for (int i = 1; i <= n; ++i) {
                biece(i) = 0.7 * general.tstubleff(i, 0) * t / dwc;
                sorties(72 + i) = biece(i);
            }
        } else {
            const double k3 = stiffened ? kNotComputed : 0.7 * leffec(723) * t / dwc;
            ec3(3) = k3;
            sorties(73) = k3;
        }
        ecritureoutdes();
    }

    if (logique(24) == 1) {
        const double t = tensionWebThicknessResistance(twc, webPlates, fy);  // twc,eff [mm]
        auto resistance = [&](double leff, double& omega) {
            calrho(beta, leff, omega);
            return fy * omega * t * leff / gM0;
        };
        if (kind == Case::EndPlate) {
            for (int i = 1; i <= n; ++i) {
                double omega = 1.0, leff = general.tstubleff(i, 0);
                const double Ft = resistance(leff, omega);
                zut(3, i, 1) = Ft;
                sorties(840 + i) = Ft;
                sorties(900 + i) = omega;
            }
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    ec3(5 + 19 * j + i) = 0.0;
            for (int i = 1; i < n; ++i)
                for (int j = i + 1; j <= n; ++j) {
                    double omega = 1.0, leff = general.tstubleff(i, j);
                    if (leff == 0.0)
                        continue;  // no group formed by the column flange
                    const double Ft = resistance(leff, omega);
                    ec3(5 + 19 * j + i) = Ft;
                    const int p = groupReportPosition(i, j);
                    sorties(840 + p) = Ft;
                    sorties(900 + p) = omega;
                }
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) {
                    if (ec3(5 + 19 * j + i) == 0.0)
                        ec3(5 + 19 * j + i) = kNoLimit;
                    zut(3, i, j + 1) = ec3(5 + 19 * j + i);
                }
        } else {
            double Ft = kResistanceUnset;
            if (!stiffened) {
                double omega = 1.0, leff = leffec(723);
                Ft = resistance(leff, omega);
                sorties(71) = omega;
            }
            ec3(24) = Ft;
            sprint(24) = Ft;
            sorties(72) = Ft;
        }
        ecritureoutdes();
    }
}

}  // namespace zub::moment
