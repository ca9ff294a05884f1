// The last guard of a pass before anything of it is written as a result (the results
// file, the note, the result box that reads them): every resistance that the joint's
// result rests on is a number above 0. The reader's checks keep every part's geometry
// within what a shop can build, so that no component should give one of 0 or below; a
// value that is one all the same stops the joint with a protocol line that names the
// check as the note labels it, with its value, and the records it comes from, rather
// than let "0.0 kNm" or a negative resistance pass for a result.
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include "common/momentfile.h"
#include "common/numtext.h"

#include <cmath>
#include <string>
#include <vector>

namespace zub::moment {

namespace {

constexpr int kTextNoResistance = 844;  // 845 follows: the check, its value
constexpr double kNperkN = 1.0e3;
constexpr double kNmmPerkNm = 1.0e6;

bool isResistance(double v) { return std::isfinite(v) && v > 0.0; }

/// A resistance as the note labels it, with the records its component reads.
struct Guarded {
    int label;                //!< the note's text of the check
    int row;                  //!< the bolt row, 0 for one of the joint
    double value;             //!< [kN] or [kNm]
    const char* unit;
    std::vector<int> inputs;  //!< the data file's records it comes from
};

// The records each component of the assembly reads (the column's fillet is its root
// radius or its welds' throat).
std::vector<int> componentInputs(int candidate)
{
    const int root = rootRecordOfColumn();
    switch (candidate) {
        case 1: return {34, 36, 37, root, 44, 124, 125};
        case 2: return {22, 34, 36, 37, root, 44, 51, 120};
        case 4: return {35, 36, 37, root, 46, 50, 55, 131, 143};
        case 5: return {23, 49, 50, 51, 52, 53, 55, 57, 58, 59, 120, 121, 131, 143, 209};
        case 6: return {20, 21, 22, 23, 24, 30, 32};
        case 7: return {23, 30, 50, 55};
        case 8:
        case 9: return {162, 163, 164, 165, 166, 167};
        case 3:
        default: return {34, 36, 37, root, 44, 50, 55};
    }
}

// The note's label of each candidate of a row in the assembly (its row table).
constexpr int kCandidateLabel[12] = {0, 11, 12, 13, 14, 15, 17, 18, 26, 27, 66, 67};

double candidateOf(int k, int r) { return results(19 * (k - 1) + r); }

bool refuse(const Guarded& g, std::int32_t& flag)
{
    std::string check(trimRight(outtext(g.label)));
    if (g.row > 0)
        check += ", " + std::string(trimRight(outtext(260))) + " " + std::to_string(g.row);
    const std::string value = std::isfinite(g.value) ? formatFixed(g.value, 2) + " " + g.unit : formatShortest(g.value);
    protocol::lineFilled(kLevelError, {kTextNoResistance, kTextNoResistance + 1}, {check, value});
    lineInputs(g.inputs);
    flag = 1;
    return false;
}

// The shear resistance and what it is summed from: the bolts' shear, their bearing on
// the column flange and on the end plate (Eurocode 3), the web welds.
bool shearSound(std::int32_t& flag)
{
    const std::vector<int> bolts = {131, 132, 133, 142, 143, 271};
    std::vector<Guarded> parts;
    const bool endPlate = codes(3) != 0;
    if (endPlate && param(5) == 1) {
        parts.push_back({453, 0, sorties(1773), "kN", bolts});
        if (codes(2) != 0)
            parts.push_back({455, 0, sorties(1777), "kN", {35, 36, 47, 50, 55, 58, 59, 132, 133, 143}});
        if (codes(3) == 1)
            parts.push_back({456, 0, sorties(1783), "kN", {50, 51, 54, 55, 57, 132, 133, 143}});
        parts.push_back({456, 0, sorties(1784), "kN", {50, 51, 54, 55, 58, 59, 132, 133, 143}});
    }
    if (endPlate || general[gen::boltsTension] == 0)
        parts.push_back({452, 0, sorties(1772), "kN", {20, 22, 23, 31, 54, 121}});
    for (const Guarded& g : parts)
        if (!isResistance(g.value))
            return refuse(g, flag);
    const double VjRd = courbes(9) / kNperkN;
    if (!isResistance(VjRd))
        return refuse({464, 0, VjRd, "kN", {35, 36, 50, 55, 57, 58, 59, 121, 131, 132, 133, 143, 271}}, flag);
    return true;
}

}  // namespace

bool guardresistances(std::int32_t& flag)
{
    // The tension side of every row of an end plate taken in tension, alone: each
    // component's own resistance of the row.
    const bool column = codes(2) != 0 && general[gen::columnAxis] == 1;
    const int rows = codes(3) != 0 ? param(3) : 0;
    for (int r = 1; r <= rows; ++r) {
        const std::pair<int, double> own[] = {
            {3, column && logique(3) ? zut(3, r, 1) : 1.0},
            {4, column && logique(4) ? general.flangerow(r) : 1.0},
            {5, logique(5) ? general.plateres(r, 0) : 1.0},
            {7, logique(8) && sorties(1500 + r) > 0.0 ? general.beamres(r, 0) : 1.0},
        };
        for (const auto& [k, F] : own)
            if (!isResistance(F))
                return refuse({kCandidateLabel[k], r, F / kNperkN, "kN", componentInputs(k)}, flag);
    }
    if (logique(6) && !isResistance(sprint(43)))
        return refuse({16, 0, 2.0 * sprint(43) / kNperkN, "kN", {131, 142, 143, 172}}, flag);
    // The moment resistance: where it is none, the component of the first row that
    // gives none (what it allows the first row is its own resistance).
    const double MRdj = courbes(6) / kNmmPerkNm;
    if (!isResistance(MRdj)) {
        for (int k = 1; k <= 11 && codes(3) != 0; ++k) {
            const double F = candidateOf(k, 1);
            if (F != kResistanceUnset && !isResistance(F))
                return refuse({kCandidateLabel[k], 1, F / kNperkN, "kN", componentInputs(k)}, flag);
        }
        return refuse({393, 0, MRdj, "kNm", {20, 22, 49, 50, 51, 52, 57, 58, 59}}, flag);
    }
    if (codes(6) != 0 && general[gen::weldDesign] == 1 && !isResistance(courbes(11) / kNmmPerkNm))
        return refuse({394, 0, courbes(11) / kNmmPerkNm, "kNm", {21, 33, 50, 54, 120, 204, 208, 209}}, flag);
    if (!isResistance(courbes(10) / kNmmPerkNm))
        return refuse({388, 0, courbes(10) / kNmmPerkNm, "kNm", {20, 22, 49, 50, 51, 52, 57, 120, 209}}, flag);
    return shearSound(flag);
}

}  // namespace zub::moment
