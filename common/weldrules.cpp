#include "weldrules.h"

#include "rounding.h"

#include <algorithm>
#include <cmath>

namespace zub::welds {
namespace {

constexpr double kLegPerThroat = 1.0 / 0.7;  // s = a / 0.7 of an equal-leg fillet
constexpr double kLegStep = 0.1;             // legs are given to the tenth [mm]
constexpr double kFinPlateLegPerThickness = 0.8;  // s ≥ 0.8 t_p
constexpr double kThroatStep = 0.01;         // the throat that clears, to the hundredth [mm]
constexpr int kMostSteps = 50;
// What a product leaves beside a tenth (0.8 x 7 = 5.6000000000000005): a leg on the
// tenth of 0.8 t_p meets it.
constexpr double kNoise = 1.0e-9;

bool legHolds(double s, double least) { return !(s < least - kNoise); }

}  // namespace

double filletLeg(double aw) { return RoundToMultiple(aw * kLegPerThroat, kLegStep); }

FinPlateWeldLeg finPlateWeldLeg(double tp, double aw)
{
    FinPlateWeldLeg r;
    r.s = filletLeg(aw);
    r.least = kFinPlateLegPerThickness * tp;
    r.holds = legHolds(r.s, r.least);
    // The leg rounds to its tenth: the least throat lies within a tenth of a leg below
    // 0.7 x 0.8 t_p; taken in hundredths from below, the first whose leg clears.
    // Beyond a few dozen steps (a plate no joint has, where a hundredth is lost in the
    // figure) the throat of the leg 0.8 t_p itself stands.
    double a = std::max(0.0, std::floor((r.least - kLegStep) / kLegPerThroat / kThroatStep) * kThroatStep);
    for (int step = 0; step < kMostSteps && !legHolds(filletLeg(a), r.least); ++step)
        a = std::round((a + kThroatStep) / kThroatStep) * kThroatStep;
    r.leastThroat = legHolds(filletLeg(a), r.least) ? a : r.least / kLegPerThroat;
    return r;
}

namespace {

// α_w past its table: 0.80 at 360 N/mm², falling 0.1345 per 80 N/mm².
constexpr double kAlphaTableEnd = 360.0;    // [N/mm²]
constexpr double kAlphaAtTableEnd = 0.80;
constexpr double kAlphaFall = 0.1345;
constexpr double kAlphaFallStep = 80.0;     // [N/mm²]

}  // namespace

double alphaW(double fy)
{
    if (fy <= 240.0) return 0.95;
    if (fy <= 275.0) return 0.95 - 0.0155 * (fy - 240.0) / 35.0;
    if (fy <= 355.0) return 0.9345 - 0.1345 * (fy - 275.0) / 80.0;
    if (fy <= kAlphaTableEnd) return kAlphaAtTableEnd;
    return kAlphaAtTableEnd - kAlphaFall * (fy - kAlphaTableEnd) / kAlphaFallStep;
}

double alphaWEnds() { return kAlphaTableEnd + kAlphaFallStep * kAlphaAtTableEnd / kAlphaFall; }

}  // namespace zub::welds
