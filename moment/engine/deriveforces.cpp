// Design forces of the pass: turned into the beam's axes, checked for sign, completed
// from equilibrium and moved to the faces of the members.
//
// force: (1) Mc1 (2) Vc1 (3) Nc1 (4) Mc2 (5) Vc2 (6) Nc2 (7) Mb1 (8) Vb1 (9) Nb1 reversed
//        (10) Mb2 (11) Nb2 reversed (12) Vb2, in N mm and N.
#include "engine/checkbounds.h"
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "common/momentfile.h"
#include "common/nodeforces.h"
#include "common/numtext.h"
#include "engine/steps.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace zub::moment {

namespace {
// Residuals of the equilibrium of the node that count as balanced.
constexpr double kForceResidual = momentfile::kForceResidual * 1000.0;       // N
constexpr double kMomentResidual = momentfile::kMomentResidual * 1000000.0;  // N mm

// The protocol texts that say which sum of the node is out of balance, with its terms,
// and their names.
constexpr int kTextSumOutOfBalance = 894;  // 894, 895
constexpr int kTextVerticalForces = 896;
constexpr int kTextHorizontalForces = 897;
constexpr int kTextMoments = 898;
constexpr int kTextDerivedForces = 899;  // 899, 900

// One term of a sum of the node, in the caller's words: its symbol, its sign in the
// sum, and where the pass holds it: the positive moment's pass reads it from `force`
// (records 150..161); the negative moment's pass reads the mirrored joint, in which the
// column ends change places and the beam's moments and shears change their signs, from
// `mirrored` times `mirroredSign` (the caller's records 250..261).
struct Term {
    const char* symbol;
    int sign;
    int place;
    int mirrored;
    int mirroredSign;
    int record;  // of the positive moment; the negative moment's is 100 higher
};

// R_N = N_c2 + V_b1 + V_b2 - N_c1, R_V = V_c1 + N_b2 + V_c2 - N_b1,
// R_M = M_b1 - M_c1 - M_b2 + M_c2, as `force` holds them (N_b reversed: force(9) = -N_b1,
// force(11) = -N_b2).
constexpr Term kVertical[] = {{"N_c2", +1, 6, 3, +1, 155}, {"V_b1", +1, 8, 8, -1, 157},
                              {"V_b2", +1, 12, 12, -1, 160}, {"N_c1", -1, 3, 6, +1, 152}};
constexpr Term kHorizontal[] = {{"V_c1", +1, 2, 5, +1, 151}, {"N_b2", +1, -11, -11, +1, 161},
                                {"V_c2", +1, 5, 2, +1, 154}, {"N_b1", -1, -9, -9, +1, 158}};
constexpr Term kMoment[] = {{"M_b1", +1, 7, 7, -1, 156}, {"M_c1", -1, 1, 4, +1, 150},
                            {"M_b2", -1, 10, 10, -1, 159}, {"M_c2", +1, 4, 1, +1, 153}};

// The value of a term in kN or kNm, as the caller gave it (a negative place is the
// reversed axial force).
double termValue(const Term& t, bool mirrored, double perUnit)
{
    const int place = mirrored ? t.mirrored : t.place;
    const double v = place < 0 ? -force(-place) : force(place);
    return (mirrored ? t.mirroredSign : 1) * v / perUnit;
}

// The forces of the pass as the rules of the node take them (common/nodeforces.h), and
// back: `force` holds the beams' axial forces reversed.
nodeforces::Forces nodeForces()
{
    return {force(1), force(2), force(3), force(4), force(5), force(6),
            force(7), force(8), -force(9), force(10), force(12), -force(11)};
}

void setNodeForces(const nodeforces::Forces& f)
{
    force(1) = f.Mc1, force(2) = f.Vc1, force(3) = f.Nc1;
    force(4) = f.Mc2, force(5) = f.Vc2, force(6) = f.Nc2;
    force(7) = f.Mb1, force(8) = f.Vb1, force(9) = -f.Nb1;
    force(10) = f.Mb2, force(12) = f.Vb2, force(11) = -f.Nb2;
}

std::string figure(double v) { return formatShortest(std::round(v * 100.0) / 100.0 + 0.0); }

// "V_c1 + N_b2 + V_c2 - N_b1 = 20 + 0 + 10 - 20 = 10 kN", its records, and the residual
// below which it counts as balanced.
void sayOutOfBalance(int name, const Term (&terms)[4], bool mirrored, double perUnit, const char* unit,
                     double residual)
{
    std::string symbols, values, records;
    double sum = 0.0;
    for (const Term& t : terms) {
        const double v = termValue(t, mirrored, perUnit);
        sum += t.sign * v;
        const bool first = symbols.empty();
        const char* op = t.sign > 0 ? (first ? "" : " + ") : (first ? "-" : " - ");
        symbols += op + std::string(t.symbol);
        values += op + (v < 0.0 ? "(" + figure(v) + ")" : figure(v));
        records += (records.empty() ? "" : ", ") + std::to_string(t.record + (mirrored ? 100 : 0));
    }
    const std::string with = std::string(" ") + unit;
    protocol::lineFilled(kLevelError, {kTextSumOutOfBalance, kTextSumOutOfBalance + 1},
                         {protocol::filled({name}), symbols + " = " + values + " = " + figure(sum) + with, records,
                          figure(residual) + with});
}
}  // namespace

bool deriveforces(std::int32_t& flag)
{
    const std::int32_t givenForces = general[gen::givenForces];
    const std::int32_t configuration = param(1);

    // 1. An inclined beam: its shear and axial forces into the beam's axes.
    {
        nodeforces::Forces f = nodeForces();
        nodeforces::intoBeamAxes(f, general(91));
        setNodeForces(f);
    }

    // 2. The iterative method works with a positive moment only; otherwise the beam
    //    moment must not be negative (the negative case has its own pass).
    if (general[gen::iterative] == 1) {
        general[gen::momentSign] = 1;
    } else if (force(7) < 0.0) {
        protocol::lineA(kLevelError, 670);
        protocol::lineA(kLevelError, 671);
        flag = 1;
    }

    // 3. All forces given at the node: the moment of the sign to be calculated is needed.
    //    The caller's file is asked for the moment of every pass at once, by the rule
    //    the program's form takes too, each record named; a pass's own file is asked
    //    for its own.
    if (readingCallersFile()) {
        for (const int r : momentfile::designMomentsOfNone(recordsRead())) {
            protocol::lineFilled(kLevelError, {momentfile::kTextMomentNeeded, momentfile::kTextMomentNeeded + 1},
                                 {recordNamed(r)});
            flag = 1;
        }
    } else if (givenForces == 2) {
        const std::int32_t sign = general[gen::momentSign];
        if (((sign == 1 || sign == 3) && force(7) == 0.0) || (sign == 2 && general(185) == 0.0)) {
            protocol::lineA(kLevelError, 676);
            protocol::lineA(kLevelError, 677);
            flag = 1;
        }
    }

    // 4. Second beam over the first; 0 when the first carries nothing.
    pan(1) = force(7) != 0.0 ? force(10) / force(7) : 0.0;
    pan(2) = force(8) != 0.0 ? force(12) / force(8) : 0.0;
    pan(3) = force(9) != 0.0 ? force(11) / force(9) : 0.0;

    // 5. Beam forces and the second column end given: the rest by configuration and
    //    from the equilibrium of the node.
    if (givenForces == 1) {
        nodeforces::Forces f = nodeForces();
        nodeforces::completeByConfiguration(f, configuration);
        setNodeForces(f);
    }

    // 6. Equilibrium of the node:
    //    R_N = Nc2 + Vb1 + Vb2 − Nc1, R_V = Vc1 − Nb2 + Vc2 + Nb1, R_M = Mb1 − Mc1 − Mb2 + Mc2.
    if (givenForces > 0) {
        const nodeforces::Residuals R = nodeforces::residuals(nodeForces());
        const double RN = R.N, RV = R.V, RM = R.M;
        using nodeforces::outOfBalance;
        if (outOfBalance(RN, kForceResidual) || outOfBalance(RV, kForceResidual) || outOfBalance(RM, kMomentResidual)) {
            // Each sum out of balance with its terms, as the caller gave them: the
            // negative moment's pass reads them mirrored. The forces named are those
            // of the moment this read checks.
            const bool mirrored = readingMirroredData();
            protocol::lineA(kLevelError, 602);
            if (outOfBalance(RN, kForceResidual))
                sayOutOfBalance(kTextVerticalForces, kVertical, mirrored, 1000.0, "kN", momentfile::kForceResidual);
            if (outOfBalance(RV, kForceResidual))
                sayOutOfBalance(kTextHorizontalForces, kHorizontal, mirrored, 1000.0, "kN",
                                momentfile::kForceResidual);
            if (outOfBalance(RM, kMomentResidual))
                sayOutOfBalance(kTextMoments, kMoment, mirrored, 1000000.0, "kNm", momentfile::kMomentResidual);
            // Forces the file does not give stand in the sums: say where they come from.
            if (givenForces == 1)
                protocol::lineFilled(kLevelError, {kTextDerivedForces, kTextDerivedForces + 1});
            protocol::lineA(kLevelError, mirrored ? 627 : 626);
            flag = 1;
            return false;
        }
    }

    // 7. All forces given at the node: the moments at the faces of the members.
    if (givenForces == 2) {
        charge(14) = force(1);
        charge(15) = force(4);
        const std::int32_t haunchCode = general[gen::haunchCode];
        double e1 = 0.0;  // from the node to the flange where Mc1 is taken [mm]
        if (haunchCode == 0) {
            // Column ends at the beam flanges, z = hb − (tf1 + tf2)/2 apart.
            const double z = poutre(1) - (poutre(6) + poutre(7)) / 2.0;
            e1 = 0.5 * z;
            force(1) -= 0.5 * force(2) * z;
            force(4) -= 0.5 * force(5) * z;
        } else if (haunchCode == 1 || haunchCode == 2) {
            // Lower column end at the haunch flange.
            e1 = 0.5 * poutre(1) + jaret(1) - jaret(4) / (2.0 * std::cos(jaret(9)));
            force(1) -= force(2) * e1;
            force(4) -= 0.5 * force(5) * (poutre(1) - poutre(7));
        }
        // Mc1 = Mc1,given − Vc1·e1: the note prints what the web stress takes.
        panelsources(20) = charge(14);
        panelsources(21) = force(2);
        panelsources(22) = e1;
        // Beam moments at the column flange's mid-plane, (hc − tfc)/2 from the column's
        // axis: Mb = Mb,given − Vb·(hc − tfc)/2. The note prints what they came from.
        const double hcf = colonne(1) - colonne(3);
        panelsources(15) = force(7);
        panelsources(16) = force(10);
        panelsources(17) = force(8);
        panelsources(18) = force(12);
        panelsources(19) = 0.5 * hcf;
        force(7) -= 0.5 * force(8) * hcf;
        if (std::abs(configuration) == 2 || std::abs(configuration) == 4)
            force(10) -= 0.5 * force(12) * hcf;
    }
    return true;
}

}  // namespace zub::moment
