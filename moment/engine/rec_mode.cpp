// The governing component of the joint, its failure mode m.
//
// Joint without end plate: the first component n = 1..21 whose flange force sprint(21+n)
// equals the least resistance F_Rd; the column flange (4) becomes the bolts (6) when
// F_Rd equals 2 Bt,Rd.
// End-plate joint: for each bolt row the first candidate of the assembly that equals
// the row's force gives the row's code; a column flange or end plate (4, 5) becomes the
// bolts (6) when the force equals 2 Bt,Rd; m is the code of the last row in use.
// The flange welds (21) govern when Mw and MjRd agree within 0.1 %.
#include "engine/assembly.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "engine/weldsgovern.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

namespace {

constexpr int kCodedRows = 9;   // report values 1451..1459 hold the row codes
constexpr int kNoCandidate = 20;  // a row force that matches no candidate
constexpr int kBoltsInTension = 6;
constexpr int kFlangeWelds = 21;

bool same(double a, double b) { return std::abs(a - b) < kTolerance; }

// Row code of candidate c of the assembly's table.
int codeOfCandidate(int c)
{
    static constexpr int single[12] = {0, 1, 2, 3, 4, 5, 7, 8, 16, 17, 56, 57};
    if (c <= 11)
        return single[c];
    static constexpr int group[4] = {3, 4, 5, 8};  // 4j+8 .. 4j+11 of the group j..r
    return group[(c - 8) % 4];
}

int rowCode(int r)
{
    const double Fr = results(1520 + r);
    int code = kNoCandidate;
    for (int c = 1; c <= 4 * r + 7; ++c)
        if (same(results(19 * (c - 1) + r), Fr)) {
            code = codeOfCandidate(c);
            break;
        }
    if ((code == 4 || code == 5) && same(Fr, 2.0 * sprint(43)))
        code = kBoltsInTension;
    return code;
}

}  // namespace

void rec_mode(std::int32_t& m)
{
    m = 0;
    if (codes(3) == 0) {
        const double FRd = general.FRd;
        for (int n = 1; n <= 21; ++n)
            if (same(FRd, sprint(21 + n))) {
                m = (n == 4 && same(FRd, 2.0 * sprint(43))) ? kBoltsInTension : n;
                sorties(1451) = m;
                break;
            }
    } else {
        // The rows in use, at most the assembly's bolt rows (a tenth row has no
        // report value of its own).
        const int rows = std::min(param(3), kMaxBoltRows);
        int code = 0;
        for (int r = 1; r <= rows; ++r) {
            code = rowCode(r);
            if (r <= kCodedRows)
                sorties(1450 + r) = code;
        }
        m = code;
    }
    if (flangeWeldsGovern()) {
        m = kFlangeWelds;
        sorties(1451) = kFlangeWelds;
    }
}

}  // namespace zub::moment
