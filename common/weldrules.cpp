#include "weldrules.h"

#include "momentfile.h"
#include "momentgeometry.h"
#include "numtext.h"
#include "rounding.h"
#include "rowlevers.h"
#include "sectionbending.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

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

constexpr double kNoBound = std::numeric_limits<double>::infinity();

// β_w by f_u: 0.80 to 390, + 0.05 per 40 to 430, + 0.05 per 60 to 490, 0.90 to 510,
// then + 0.05 per 60.
constexpr FactorPiece kBetaW[] = {
    {390.0, 0.80, 0.0, 1.0, 0.0},
    {430.0, 0.80, 390.0, 40.0, 0.05},
    {490.0, 0.85, 430.0, 60.0, 0.05},
    {510.0, 0.90, 0.0, 1.0, 0.0},
    {kNoBound, 0.90, 510.0, 60.0, 0.05},
};

// β_w of a simple joint's welds by f_u: 0.80 to 360, + 0.05 per 70 to 430, + 0.05 per 80
// to 510, then 0.80 + 0.1 per 150 from 360.
constexpr FactorPiece kBetaWOfSimpleJoints[] = {
    {360.0, 0.80, 0.0, 1.0, 0.0},
    {430.0, 0.80, 360.0, 70.0, 0.05},
    {510.0, 0.85, 430.0, 80.0, 0.05},
    {kNoBound, 0.80, 360.0, 150.0, 0.1},
};

// α_w past its table: 0.80 at 360 N/mm², falling 0.1345 per 80 N/mm².
constexpr double kAlphaTableEnd = 360.0;    // [N/mm²]
constexpr double kAlphaAtTableEnd = 0.80;
constexpr double kAlphaFall = 0.1345;
constexpr double kAlphaFallStep = 80.0;     // [N/mm²]

// α_w by f_y: 0.95 to 240, - 0.0155 per 35 to 275, - 0.1345 per 80 to 355, 0.80 to 360,
// then - 0.1345 per 80.
constexpr FactorPiece kAlphaW[] = {
    {240.0, 0.95, 0.0, 1.0, 0.0},
    {275.0, 0.95, 240.0, 35.0, -0.0155},
    {355.0, 0.9345, 275.0, 80.0, -0.1345},
    {kAlphaTableEnd, kAlphaAtTableEnd, 0.0, 1.0, 0.0},
    {kNoBound, kAlphaAtTableEnd, kAlphaTableEnd, kAlphaFallStep, -kAlphaFall},
};

template <std::size_t N>
const FactorPiece& pieceOf(const FactorPiece (&table)[N], double f)
{
    for (const FactorPiece& p : table)
        if (f <= p.upTo)
            return p;
    // A strength that is no number stands beyond every bound: the last piece.
    return table[N - 1];
}

}  // namespace

const FactorPiece& betaWPiece(double fu) { return pieceOf(kBetaW, fu); }

double betaW(double fu) { return betaWPiece(fu).at(fu); }

const FactorPiece& betaWOfSimpleJointsPiece(double fu) { return pieceOf(kBetaWOfSimpleJoints, fu); }

const FactorPiece& alphaWPiece(double fy) { return pieceOf(kAlphaW, fy); }

double alphaW(double fy) { return alphaWPiece(fy).at(fy); }

double alphaWEnds() { return kAlphaTableEnd + kAlphaFallStep * kAlphaAtTableEnd / kAlphaFall; }

double throatPerMoment(const FlangeWelds& w)
{
    if (w.eurocode) {
        const double beta0 = betaW(w.strength[0]), beta1 = betaW(w.strength[1]);
        return std::sqrt(3.0) * w.gammaMw *
               std::max(beta0 / (w.b[0] * w.strength[0]), beta1 / (w.b[1] * w.strength[1])) / (2.0 * w.zf);
    }
    const double alpha0 = alphaW(w.strength[0]), alpha1 = alphaW(w.strength[1]);
    return w.gammaMw *
           std::max(1.0 / (w.b[0] * alpha0 * w.strength[0]), 1.0 / (w.b[1] * alpha1 * w.strength[1])) / (2.0 * w.zf);
}

double overStrength(bool unbraced) { return unbraced ? 1.7 : 1.4; }

double requiredThroat(double C, double M) { return std::max(C * M, momentfile::kLeastThroat); }

bool throatShort(double a, double aRequired) { return std::trunc(10.0 * (a - aRequired)) < 0.0; }

double throatAtTheTenth(double aRequired) { return roundedTo(aRequired, 1, true); }

ThroatClearing flangeThroatClearing(const momentfile::Source& f, double aRequired)
{
    constexpr int kFlange1 = 120, kFlange2 = 209;
    const momentfile::Throats t = momentfile::weldThroats(f);
    const double typed = throatAtTheTenth(aRequired);
    // Flange 2 not given takes flange 1's throat, once flange 1's is typed: that one
    // clears both (of the throats the library takes from the plates where none is given).
    const bool follows = f.value(kFlange2) == 0.0;
    const bool short1 = throatShort(follows ? std::min(t.a1, t.a2) : t.a1, aRequired);
    const bool short2 = !follows && throatShort(t.a2, aRequired);
    ThroatClearing c;
    if (short1 && short2)
        c.together.push_back({{kFlange1, true, typed}, {kFlange2, true, typed}});
    else if (short1)
        c.alone.push_back({kFlange1, true, typed});
    else if (short2)
        c.alone.push_back({kFlange2, true, typed});
    return c;
}

std::vector<momentfile::Bound> throatsTyped(const ThroatClearing& clearing)
{
    std::vector<momentfile::Bound> typed = clearing.alone;
    for (const auto& [first, second] : clearing.together) {
        typed.push_back(first);
        typed.push_back(second);
    }
    return typed;
}

namespace {

/// A file with the throats of a clearing typed.
class ThroatsTyped final : public momentfile::Source {
public:
    ThroatsTyped(const momentfile::Source& file, const std::vector<momentfile::Bound>& typed)
        : file_(file), typed_(typed)
    {
    }
    bool given(int n) const override { return typedOf(n) || file_.given(n); }
    double value(int n) const override { return typedOf(n) ? typedOf(n)->value : file_.value(n); }
    double first(int n) const override { return typedOf(n) ? typedOf(n)->value : file_.first(n); }
    int switchValue(momentfile::Switch s) const override { return file_.switchValue(s); }

private:
    const momentfile::Bound* typedOf(int n) const
    {
        for (const momentfile::Bound& b : typed_)
            if (b.record == n)
                return &b;
        return nullptr;
    }
    const momentfile::Source& file_;
    const std::vector<momentfile::Bound>& typed_;
};

}  // namespace

double throatToClear(const momentfile::Source& file, double aRequired, double ceiling,
                     const std::function<std::optional<double>(const std::vector<momentfile::Bound>&)>& askedWith)
{
    double required = aRequired;
    for (int ask = 0; ask < kThroatAsks; ++ask) {
        const std::vector<momentfile::Bound> typed = throatsTyped(flangeThroatClearing(file, required));
        if (typed.empty())
            return required;
        const std::optional<double> again = askedWith(typed);
        if (!again)
            return required;
        const ThroatsTyped variant(file, typed);
        const ThroatClearing still = flangeThroatClearing(variant, *again);
        if (still.alone.empty() && still.together.empty())
            return required;
        required = std::max(required, *again);
    }
    return std::max(required, ceiling);
}

namespace {

/// A record's value, or that of `instead` where it is 0 (a second flange as the first).
double valueOr(const momentfile::Source& f, int n, int instead)
{
    const double v = f.value(n);
    return v != 0.0 ? v : f.value(instead);
}

/// A partial factor: the file's where above 0, else the library's own.
double factorOf(const momentfile::Source& f, int n)
{
    const double v = f.value(n);
    if (v > 0.0)
        return v;
    const momentfile::Record* r = momentfile::recordOf(n);
    return r ? r->standard : 0.0;
}

constexpr int kProcedurePlastic = 3;  // design procedure 3, plastic global analysis
constexpr int kThroatsGiven = 1;      // *WELDDESIGN=1, the throats checked as given

}  // namespace

std::optional<FlangeThroatNeed> flangeThroatNeed(const momentfile::Source& f, int model)
{
    using momentfile::Switch;
    if (f.switchValue(Switch::DesignProc) != kProcedurePlastic || f.switchValue(Switch::WeldDesign) != kThroatsGiven ||
        f.code(8) != 1 || !momentfile::beamWelded(f))
        return std::nullopt;
    // The beam square to its axis, as the library reads it: an inclined beam's depth and
    // flanges are given vertical, the section of record 270 square to the axis.
    const double alpha = f.value(56) * std::numbers::pi / 180.0;
    const double c = std::cos(alpha);
    const double h = f.value(20) / c, tf1 = f.value(22) / c, tf2 = valueOr(f, 205, 22) / c;
    const int haunch = f.code(15);
    double zf = h - (tf1 + tf2) / 2.0;
    if (haunch == 1 || haunch == 2) {
        const double theta = levers::haunchAngle(f.value(162), f.value(163), alpha);
        zf = h + f.value(162) - f.value(165) / (2.0 * std::cos(theta)) - tf2 / 2.0;
    }
    const bool endPlate = f.code(5) != 0;
    const bool eurocode = model == 1;
    const double bOther = endPlate ? f.value(50) : f.value(35);
    FlangeWelds w{eurocode, {std::min(bOther, f.value(21)), std::min(bOther, valueOr(f, 204, 21))}, {}, factorOf(f, 173), zf};
    const double fu[2] = {f.value(33), valueOr(f, 208, 33)}, fy[2] = {f.value(32), valueOr(f, 207, 32)};
    for (int i = 0; i < 2; ++i)
        w.strength[static_cast<std::size_t>(i)] = eurocode ? std::min(endPlate ? f.value(54) : f.value(47), fu[i])
                                                           : std::min(endPlate ? f.value(53) : f.value(46), fy[i]);
    if (!(w.zf > 0.0) || !(w.b[0] > 0.0) || !(w.b[1] > 0.0) || !(w.strength[0] > 0.0) || !(w.strength[1] > 0.0) ||
        !(w.gammaMw > 0.0))
        return std::nullopt;
    const sections::ISection beam{f.value(270), f.value(21), valueOr(f, 204, 21), f.value(22), valueOr(f, 205, 22),
                                  f.value(23), f.value(32), valueOr(f, 207, 32), f.value(30), f.value(24),
                                  f.value(25), valueOr(f, 206, 25), f.code(3)};
    sections::SectionBending bending;
    if (!sections::sectionBending(beam, factorOf(f, 171), bending, nullptr))
        return std::nullopt;
    FlangeThroatNeed need;
    const momentfile::Throats given = momentfile::weldThroats(f);
    need.given = std::min(given.a1, given.a2);
    need.C = throatPerMoment(w);
    need.McRd = bending.MRd;
    need.K = overStrength(momentfile::bracingTaken(f.code(177)) == momentfile::kUnbracedFrameCode);
    need.required = requiredThroat(need.C, need.McRd);
    need.shortOf = throatShort(need.given, need.required);
    return need;
}

}  // namespace zub::welds
