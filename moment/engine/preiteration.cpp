// Set-up of the spring model: the springs and their heights, the lever arm Hp of the
// joint, and the stiffness coefficients and resistances of every active component from
// a stiffness stage and a resistance stage run with that lever arm.
//
//   levier(1) = (h_b - t2)/2                   upper compression spring   [mm]
//   levier(2) = -(h_b - t1)/2                  lower compression spring   [mm]
//   levier(3) = h_b/2 + e_p - e_1              first bolt row             [mm]
//   levier(i) = levier(i - 1) - p_(i - 3)      the next rows              [mm]
//   k_eff,i   = 1 / (1/k3 + 1/k4 + 1/k5 + 1/k6)   (k5 twice for a splice) [mm]
//   h_i       = h_b - t1/2 + e_p - e_1 - sum of the pitches above row i   [mm]
//   Hp        = sum k_eff,i h_i^2 / sum k_eff,i h_i                        [mm]
#include "engine/springmodel.h"

#include "engine/steps.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

namespace {

constexpr double kRigidCoefficient = 1000.0;  // [mm], for a coefficient left at -1

// beta of the web panel, kept from one set-up to the next (recomputed before any use).
double betaPanel = 0.0;

bool on(int m) { return logique(m) != 0; }

// A coefficient of -1 (not computed, or no flexibility) becomes stiff.
void stiffenUnset(int m)
{
    if (std::fabs(1.0 + ec3(m)) < crsss(1))
        ec3(m) = kRigidCoefficient;
}

void springHeights(int n)
{
    const double hb = poutre(1), t1 = poutre(6), t2 = poutre(7);
    const double ep = pdabout(8), x210 = epst(2);
    const int rowVariant = general[gen::rowVariant];
    const int plateGiven = general[gen::endPlateGiven];

    levier(1) = (hb - t2) / 2.0;
    if (rowVariant == 1)
        levier(1) = hb / 2.0 + 0.8 * std::min(x210, ep);
    levier(2) = -(hb - t1) / 2.0;
    if (plateGiven == 4 && rowVariant == 1)
        levier(2) = -hb / 2.0 - 0.8 * std::min(x210, ep);
    if ((plateGiven == 5 || plateGiven == 3) && rowVariant == 2)
        levier(2) = -hb / 2.0 - 0.8 * x210;
    levier(3) = hb / 2.0 + ep - general(102);
    for (int i = 4; i <= n; ++i)
        levier(i) = levier(i - 1) - general(99 + i);
}

// Step 6: the rows' effective coefficients and heights, and the lever arm they give.
void endPlateLeverArm(double& Hp)
{
    const int rows = param(2);
    const bool column = codes(2) != 0;
    const double k6 = ec3(6);
    double keff[kSpringRows + 1] = {};
    double h[kSpringRows + 1] = {};
    const double h1 = firstRowLever();
    double sumKh2 = 0.0, sumKh = 0.0;
    for (int i = 1; i <= rows; ++i) {
        const double k3 = biece(i), k4 = biece(19 + i), k5 = biece(38 + i);
        double flexibility = 0.0;  // [1/mm]
        if (k3 > 0.0) flexibility += 1.0 / k3;
        if (k4 > 0.0) flexibility += 1.0 / k4;
        if (k5 > 0.0) flexibility += (column ? 1.0 : 2.0) / k5;
        if (k6 > 0.0) flexibility += 1.0 / k6;
        keff[i] = flexibility > 0.0 ? 1.0 / flexibility : 0.0;
        h[i] = i == 1 ? h1 : h[i - 1] - general(101 + i);
        sumKh2 += keff[i] * h[i] * h[i];
        sumKh += keff[i] * h[i];
    }
    for (int i = 1; i <= kSpringRows; ++i) {
        sorties(84 + i) = h[i];
        sorties(94 + i) = keff[i];
    }
    if (sumKh > 0.0)
        Hp = sumKh2 / sumKh;  // rows without stiffness keep the arm of the flanges
}

// The components of the rows and of the compression side, in the order both stages of
// the spring model's set-up run them; the stage is chosen by logique(23) and (24).
void runRowComponents(double& Hp, std::int32_t& flag)
{
    if (on(6)) comp6();
    if (on(4)) comp4(Hp, flag);
    if (on(3)) comp3(betaPanel);
    if (on(5)) comp5(flag);
    if (on(7)) comp7(flag);
    if (on(8)) comp8();
    if (on(9)) comp9(flag);
    if (on(10)) comp10(flag);
    if (on(11)) comp11();
    if (on(12)) comp12(flag);
    if (on(13)) comp13(flag);
    if (on(14)) comp14();
    if (on(15)) comp15(flag);
    if (on(18)) comp18(betaPanel, Hp, flag);
    if (on(19)) comp19(flag);
}

}  // namespace

void preiteration(std::int32_t& flag)
{
    const int rows = std::clamp<int>(param(2), 0, kSpringRows);
    const int n = rows + 2;
    logique(23) = 1;
    logique(24) = 1;
    ranboul(1) = n;
    ranboul(2) = n + 1;

    springHeights(n);
    double& Hp = dimpan(4);
    Hp = levier(3) - levier(2);
    effortpanneau(betaPanel, Hp);
    param(3) = param(2);
    for (int r = 1; r <= rows; ++r)
        for (int m = 1; m <= 21; ++m)
            zut(m, r, 1) = 0.0;

    // Stiffness stage.
    logique(23) = 1;
    logique(24) = 0;
    runRowComponents(Hp, flag);
    if (flag)
        return;
    for (int m : {1, 2, 3, 4, 18})
        stiffenUnset(m);

    if (codes(3) > 0) {
        endPlateLeverArm(Hp);
        effortpanneau(betaPanel, Hp);
        if (on(1)) comp1(betaPanel, Hp, flag);
        if (on(2)) comp2(betaPanel, Hp, flag);
        if (flag)
            return;
        stiffenUnset(1);
        stiffenUnset(2);
    }

    // Resistance stage.
    logique(23) = 0;
    logique(24) = 1;
    if (on(1)) comp1(betaPanel, Hp, flag);
    if (on(2)) comp2(betaPanel, Hp, flag);
    runRowComponents(Hp, flag);
    if (flag)
        return;

    if (codes(2) == 0) {
        // A beam splice: no column side that could limit.
        zut(1, 1, 1) = kNoLimit;
        zut(2, 2, 1) = kNoLimit;
        zut(18, 18, 1) = kNoLimit;
        for (int r = 1; r <= rows; ++r) {
            zut(3, r, 1) = kNoLimit;
            zut(4, r, 1) = kNoLimit;
            for (int c = 1; c <= rows; ++c) {
                zut(3, c, r + 1) = kNoLimit;
                zut(4, c, r + 1) = kNoLimit;
            }
        }
    }
}

}  // namespace zub::moment
