// Classification of the joint (EC3 Annex J.2.1).
//
// By stiffness, against boundaries drawn from the beam (Lb > 0 only):
//   Sj,ini >= Sj,rig            rigid
//   Sj,pin < Sj,ini < Sj,rig    semi-rigid
//   Sj,ini <= Sj,pin            nominally pinned
// By strength, against the full-strength boundary Mfs of the configuration, from the
// plastic moments Mb of the beam and Mc of the column, by the configuration code
// (negative in the mirrored pass):
//   1                       Mfs = min(2 Mc, Mb)
//   3, -2                   Mfs = min(Mc, Mb)
//   -4                      Mfs = min(0.5 Mc, Mb)
//   2, 4, 5                 Mfs = Mb
//   MjRd >= Mfs                      full strength, else partial strength.
// Writes the records 'B' and 'A' of the results file.
#include "engine/classboundaries.h"
#include "engine/classsections.h"
#include "engine/outfiles.h"
#include "engine/records.h"
#include "engine/resultsrecords.h"
#include "engine/steps.h"

#include <algorithm>

namespace zub::moment {

namespace {

// Mfs [N mm] for the configuration code (negative in the mirrored pass); false when
// the configuration has no boundary of its own.
bool fullStrengthBoundary(int configuration, double Mc, double Mb, double& Mfs)
{
    switch (configuration) {
    case 1:
        Mfs = std::min(2.0 * Mc, Mb);
        return true;
    case 3:
    case -2:
        Mfs = std::min(Mc, Mb);
        return true;
    case -4:
        Mfs = std::min(0.5 * Mc, Mb);
        return true;
    case 2:
    case 4:
    case 5:
        Mfs = Mb;
        return true;
    default:
        return false;
    }
}

}  // namespace

void classification(std::int32_t& classResult, std::int32_t& flag)
{
    double Mb = 0.0;  // M_b,pl,Rd of the beam [N mm]
    if (codes(1) > 0) {
        const SectionValues beam = beamSectionValues(flag);
        if (flag)
            return;
        Mb = beam.MRd;
        const double Lb = general(87);
        if (Lb > 0.0) {
            const StiffnessBoundaries S = stiffnessBoundaries(beam.I, Lb, general[gen::bracing]);
            sorties(2661) = S.rigid;
            sorties(2662) = S.pinned;
            const double SjIni = courbes(1);
            int text = curvetext::nominallyPinned;
            int stiffnessClass = 2;
            if (SjIni >= S.rigid) {
                text = curvetext::rigid;
                stiffnessClass = 0;
            } else if (SjIni > S.pinned) {
                text = curvetext::semiRigid;
                stiffnessClass = 1;
            }
            sorties(2663) = stiffnessClass;
            resultsFile.line(classRecord('B', text));
        } else {
            resultsFile.line(classRecord('B', curvetext::notClassified));
        }
    }

    double Mc = 0.0;  // M_c,pl,Rd of the column [N mm]
    if (codes(2) > 0) {
        const SectionValues column = columnSectionValues(flag);
        if (flag)
            return;
        Mc = column.MRd;
        sorties(2282) = column.A;
        sorties(2284) = column.I;
    }

    double Mfs = classif(1);
    if (fullStrengthBoundary(param(1), Mc, Mb, Mfs))
        classif(1) = Mfs;

    if (general[gen::designProc] == 1) {
        resultsFile.line(classRecord('A', curvetext::noStrengthClass));
        return;
    }
    const double M10 = courbes(10);  // MjRd after the weld check [N mm]
    // A joint as strong as its beam is full strength: the beam flange's resistance times
    // the lever arm gives the beam's moment back only to the last digit, so the two are
    // compared within the zero tolerance.
    if (M10 >= Mfs - crsss(1)) {
        resultsFile.line(classRecord('A', curvetext::fullStrength));
        classResult = 1;
        sorties(2664) = 0;
    } else {
        resultsFile.line(classRecord('A', curvetext::partialStrength));
        sorties(2664) = 1;
    }
}

}  // namespace zub::moment
