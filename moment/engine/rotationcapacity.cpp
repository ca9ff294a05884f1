// Rotation capacity of the joint for a plastic global analysis (EC3 Annex J.4).
//
// phi_Cd [rad]: 1000 stands for a sufficient capacity, 0 for none, else the limited value.
//   - welds governing, or M6 >= 1.2 Mfs: not required when the joint is stronger than
//     1.2 times the full-strength boundary, else none (welds);
//   - bolts in shear governing: none; web panel in shear or a column on its weak axis:
//     sufficient;
//   - welded joint (no bolts in tension): compression stiffener only
//     phi_Cd = 0.025 hc / hb; unstiffened and governed by components 1..9
//     phi_Cd = 0.015;
//   - end plate or column flange governing an end-plate joint: sufficient when
//     t <= 0.36 d sqrt(fub / fy) for the column flange or the end plate;
//   - the same for a flange-cleat joint with the cleat in place of the end plate;
//   - bolts governing: none; anything else: not determined.
// Writes the records 'C' and 'P' of the results file.
#include "engine/outfiles.h"
#include "engine/records.h"
#include "engine/resultsrecords.h"
#include "engine/steps.h"
#include "engine/weldsgovern.h"

#include <cmath>

namespace zub::moment {

namespace {

constexpr double kSufficient = 1000.0;  // phi_Cd of a sufficient rotation capacity
constexpr double kNotRequired = 1000.0;  // report value of a capacity not required

// 0.36 d sqrt(fub / fy) [mm]: the plate thickness below which a plate, not the bolts,
// yields first. A plate without a positive strength has no such limit.
double ductileThickness(double d, double fub, double fy)
{
    if (fy <= 0.0 || fub <= 0.0)
        return 0.0;
    return 0.36 * d * std::sqrt(fub / fy);
}

bool anyOf(int m, std::initializer_list<int> list)
{
    for (int k : list)
        if (m == k)
            return true;
    return false;
}

}  // namespace

void rotationcapacity(std::int32_t& m, std::int32_t& /*classResult*/, double& phiCd,
                      std::int32_t& /*flag*/)
{
    sorties(1450) = 0.0;
    phiCd = 0.0;
    sorties(1461) = 0.0;

    const double M6 = courbes(6);   // MjRd of the assembly [N mm]
    const double M10 = courbes(10);  // MjRd after the weld check [N mm]
    const double Mfs = classif(1);   // full-strength boundary [N mm]

    if (flangeWeldsGovern()) {
        if (M10 >= 1.2 * Mfs) {
            resultsFile.line(capacityRecord(curvetext::notRequired));
            sorties(1450) = kNotRequired;
        } else {
            resultsFile.line(capacityRecord(curvetext::none));
        }
        return;
    }
    if (M6 >= 1.2 * Mfs) {
        resultsFile.line(capacityRecord(curvetext::notRequired));
        sorties(1450) = kNotRequired;
        return;
    }

    const bool boltsInTension = general[gen::boltsTension] > 0;
    const bool boltsInShear = general[gen::boltsShear] > 0;
    const bool column = codes(2) > 0;
    const double d = boulons(3), fub = general(177);
    const double Tc = column ? ductileThickness(d, fub, general(95)) : 0.0;  // column flange
    const double tfc = colonne(3);

    // The limited capacity of a welded joint: its record, and its value for design
    // procedure 3.
    auto limited = [&](double phi) {
        phiCd = phi;
        resultsFile.line(capacityRecord(curvetext::limited));
        if (general[gen::designProc] == 3)
            resultsFile.line(limitedRotationRecord(phiCd));
    };

    bool decided = true;
    if ((boltsInTension || boltsInShear) && anyOf(m, {11, 14})) {
        phiCd = 0.0;
    } else if (anyOf(m, {1, 56, 57})) {
        phiCd = kSufficient;
    } else if (!boltsInTension && raid2(1) == 1 && raid2(2) == 0) {
        const double hc = colonne(1), hb = poutre(1);
        limited(hb > 0.0 ? 0.025 * hc / hb : 0.0);
    } else if (!boltsInTension && codes(9) == 0 && m <= 9) {
        limited(0.015);
    } else if (codes(3) >= 1 && anyOf(m, {4, 5})) {
        const double tp = pdabout(3), Tp = ductileThickness(d, fub, pdabout(4));
        phiCd = (column && tfc <= Tc) || tp <= Tp ? kSufficient : 0.0;
    } else if (codes(3) < 1 && codes(4) == 1 && codes(5) >= 1 && anyOf(m, {4, 9})) {
        const double tcl = corn_s(4), Tcl = ductileThickness(d, fub, general(124));
        phiCd = (column && tfc <= Tc) || tcl <= Tcl ? kSufficient : 0.0;
    } else {
        decided = false;
    }
    if (!decided) {
        if (anyOf(m, {6, 11, 14})) {
            phiCd = 0.0;
        } else {
            resultsFile.line(capacityRecord(curvetext::notDetermined));
            sorties(1461) = 1.0;
        }
    }

    sorties(1450) = phiCd;
    if (phiCd == 0.0 && sorties(1461) == 0.0)
        resultsFile.line(capacityRecord(curvetext::none));
    else if (std::abs(phiCd - kSufficient) < kTolerance)
        resultsFile.line(capacityRecord(curvetext::sufficient));
}

}  // namespace zub::moment
