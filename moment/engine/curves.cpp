// Moment-rotation curve of the joint for its design procedure, the boundary lines of
// the classification and the summary records of the results file.
//
// Moments in kNm, rotations in rad, stiffnesses in kNm/rad:
//   phi_el = M5 / Sj,ini               elastic limit
//   phi_nl = M6 / (Sj,ini / mu)        non-linear curve at MjRd, mu = 1.5^psi
//   phi_b  = M6 / (Sj,ini / eta)       bi-linear curve at MjRd
//   phi_d  = M10 / (Sj,ini / eta)
// (all 0 for a rigid joint, whose Sj,ini has no bound)
// Non-linear curve between M5 and M6 (EC3 J.2.1.2):
//   phi = M mu(M) / Sj,ini,  mu(M) = (1.5 M / M6)^psi
// Boundary lines: rigid (0.75 M10 at Sj,rig) and nominally pinned (0.35 M10 at Sj,pin),
// and the same divided by eta.
#include "engine/classboundaries.h"
#include "engine/classsections.h"
#include "engine/outfiles.h"
#include "engine/records.h"
#include "engine/resultsrecords.h"
#include "engine/steps.h"
#include "engine/weldsgovern.h"

#include <cmath>

namespace zub::moment {

namespace {

constexpr double kNmmTokNm = 1.0e-6;
constexpr double kNTokN = 1.0e-3;
constexpr double kSufficient = 1000.0;  // phi_Cd of a sufficient rotation capacity
constexpr double kDrop = 0.9;           // a curve without rotation capacity ends at 0.9 M

void point(char tag, double phi, double M) { resultsFile.line(pointRecord(tag, phi, M)); }

// phi = M / S [rad]: a rigid joint (S without bound) does not rotate.
double rotation(double M, double S) { return isRigid(S) ? 0.0 : M / S; }

void line(char tag, double phiEnd, double MEnd)
{
    point(tag, 0.0, 0.0);
    point(tag, phiEnd, MEnd);
}

}  // namespace

void curves(double& psi, double& phiCd, std::int32_t& flag)
{
    const double SjIni = courbes(1);                // Sj,ini
    const double M5 = courbes(5) * kNmmTokNm;       // elastic limit
    const double M6 = courbes(6) * kNmmTokNm;       // MjRd of the assembly
    const double M10 = courbes(10) * kNmmTokNm;     // MjRd after the weld check
    const double Mw = courbes(11) * kNmmTokNm;      // moment resistance of the flange welds
    const int procedure = general[gen::designProc];

    // 1 reference rotations
    const double phiEl = rotation(M5, SjIni);
    const double phiNl = rotation(M6, courbes(3));
    const double phiB = rotation(M6, courbes(2));
    const double phiD = rotation(M10, courbes(2));

    // 2 conditions
    const bool weldsGovern = flangeWeldsGovern();
    const bool weldsBelowElastic = procedure == 2 && codes(6) != 0 && weldsBelowElasticLimit(courbes(6), courbes(11));

    // 3 end of the curve
    const bool sufficient = std::abs(phiCd - kSufficient) < kTolerance;
    double phiEnd = phiNl;
    if (sufficient)
        phiEnd = phiNl > 0.02 ? 2.0 * phiNl : 0.025;
    else if (phiCd > 0.0)
        phiEnd = phiCd;
    const bool undetermined = std::abs(sorties(1461) - 1.0) <= kTolerance;
    const double MEnd = phiCd == 0.0 && !undetermined ? kDrop * M6 : M6;

    // 4 the curve
    if (procedure == 1) {
        point('1', 0.0, 0.0);
        point('1', phiEl, M10);
        if (weldsGovern)
            point('1', phiEl, kDrop * M10);
    } else if (procedure == 2) {
        point('1', 0.0, 0.0);
        if (weldsBelowElastic) {
            point('1', phiEl, Mw);
            point('1', phiEl, kDrop * Mw);
        } else {
            point('1', phiD, M10);
            if (weldsGovern || phiCd == 0.0)
                point('1', phiD, kDrop * M10);
        }
    } else if (procedure == 3) {
        // bi-linear
        point('1', 0.0, 0.0);
        point('1', phiB, M6);
        if (phiCd != 0.0) {
            point('1', phiEnd, M6);
            point('1', phiEnd, MEnd);
        } else {
            point('1', phiB, MEnd);
        }
        // tri-linear
        point('2', 0.0, 0.0);
        point('2', phiEl, M5);
        point('2', phiNl, M6);
        if (phiCd != 0.0)
            point('2', phiEnd, M6);
        point('2', phiEnd, MEnd);
        // non-linear
        point('3', 0.0, 0.0);
        point('3', phiEl, M5);
        double Mbefore = M5;
        for (int i = 1; i <= 9 && M6 >= Mbefore; ++i) {
            const double Mi = M5 + i * (M6 - M5) / 10.0;
            const double mui = std::pow(1.5 * Mi / M6, psi);
            point('3', rotation(Mi * mui, SjIni), Mi);
            Mbefore = Mi;
        }
        point('3', phiNl, M6);
        if (phiCd != 0.0)
            point('3', phiEnd, M6);
        point('3', phiEnd, MEnd);
    }

    // 5 boundary lines
    if (codes(1) > 0) {
        const SectionValues beam = beamSectionValues(flag);
        const StiffnessBoundaries S = stiffnessBoundaries(beam.I, general(87), general[gen::bracing]);
        const double Mr = 0.75 * M10, Mp = 0.35 * M10;
        const double eta = boundaryEta();
        line('8', Mr / S.rigid, Mr);
        line('E', Mp / S.pinned, Mp);
        if (weldsBelowElastic) {
            line('9', Mr / S.rigid, Mr);
            line('N', Mp / S.pinned, Mp);
        } else {
            line('9', Mr / (S.rigid / eta), Mr);
            line('N', Mp / (S.pinned / eta), Mp);
        }
    }

    // 6, 7 resistances against the design forces of the pass: the negative pass has
    // its own (records 256 and 257, negative), which its mirrored data file leaves
    // out of records 156 and 157.
    const bool negativePass = general[gen::momentSign] == 2;
    resultsFile.line(momentRecord(M10, passDesignMoment()));
    resultsFile.line(shearRecord(courbes(9) * kNTokN, negativePass ? general(186) : general(180)));

    // 8 stiffnesses
    resultsFile.line(stiffnessRecord('7', SjIni));
    resultsFile.line(stiffnessRecord('F', weldsBelowElastic ? SjIni : courbes(2)));

    // 9 designed throats, in every pass that ends a weld design
    const int state = general[gen::weldSignState], sign = general[gen::momentSign];
    if (state != 0 && (state == sign || (state == 1 && (sign == 2 || sign == 3)))) {
        resultsFile.line(throatRecord('W', soudure(2)));
        resultsFile.line(throatRecord('V', soudure(4)));
    }
}

}  // namespace zub::moment
