// Couplings of the spring model that the load steps run between their solutions:
//
// Row groups. For every group c..r of consecutive bolt rows and each component m of
// 3, 4, 5, 8, the fraction of the step's force increment at which the group reaches
// its resistance:
//   X(m) = (Frgr(m, c, r) - sf) / sasf,   sf = sum of the rows' forces at the start of
//   the step, sasf = sum of their increments within the step
// The group with the smallest fraction below 1 governs; when it has more than one row,
// each of its rows is capped at F_start + Y dF, the force it has at that fraction.
//
// Lever arm. Hp is the force-weighted distance of the bolt rows from the compression
// spring that carries force:  Hp = sum F_i (L_i - L_c) / sum F_i.
//
// Web panel. Shear force V = (M1 - M2)/Hp + (N1 - N2)/2 + V_c2 with given forces,
// V = M/Hp otherwise; its deformation gamma follows from law 13.
#include "engine/springmodel.h"

#include "components/comp2.h"
#include "components/comp3.h"
#include "engine/outfiles.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zub::moment {

namespace {

constexpr int kGroupComponents[4] = {3, 4, 5, 8};
constexpr double kNoFraction = 1.0e9;
constexpr double kRigidCoefficient = 1000.0;  // [mm]
constexpr double kTensionThreshold = 1.0e-4;  // a row carrying more is in tension [N]

double& Frgr(int m, int c, int r) { return zut(m, c, r + 1); }

void traceLine(const std::string& text)
{
    if (iterTrace.isOpen())
        iterTrace.line(text);
}

std::string number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.6g", v);
    return buf;
}

void stiffenUnset(int m)
{
    if (std::fabs(1.0 + ec3(m)) < crsss(1))
        ec3(m) = kRigidCoefficient;
}

// Fpla, the single-row group and the elastic limits of row r from zut(m, r, 1).
void rowFromComponents(int r)
{
    const int c = r + 2;
    for (int m : kGroupComponents) {
        Fpla(m) = zut(m, r, 1);
        Frgr(m, r, r) = zut(m, r, 1);
    }
    couress.Fe(c) = 2.0 / 3.0 * std::min({zut(3, r, 1), zut(4, r, 1), zut(5, r, 1), Fpla(6)});
}

}  // namespace

void rowgroupcheck(SpringState& s)
{
    const int rows = s.n - 2;
    double X[4], Y[4];
    int I[4];
    for (int k = 0; k < 4; ++k) {
        X[k] = Y[k] = kNoFraction;
        I[k] = 0;
    }
    auto dF = [&](int r) { return s.Fress(r + 2) - s.FressStart(r + 2); };

    for (int c = 1; c <= rows; ++c) {
        for (int r = c; r <= rows; ++r) {
            double sf = 0.0, sasf = 0.0;  // [N]
            for (int k = c; k <= r; ++k) {
                sf += s.FressStart(k + 2);
                sasf += dF(k);
            }
            traceLine("c,r " + std::to_string(c) + " " + std::to_string(r) + " sasf" + number(sasf)
                      + " sf" + number(sf) + " Frgr(3,c,r)" + number(Frgr(3, c, r)) + " Frgr(4,c,r)"
                      + number(Frgr(4, c, r)) + " Frgr(5,c,r)" + number(Frgr(5, c, r))
                      + " Frgr(8,c,r)" + number(Frgr(8, c, r)));
            for (int k = 0; k < 4; ++k) {
                if (sasf != 0.0) {
                    X[k] = (Frgr(kGroupComponents[k], c, r) - sf) / sasf;
                    if (sasf < 0.0 && X[k] < -1.0)
                        X[k] = kNoFraction;
                } else {
                    // The group's force does not change within the step: it cannot
                    // reach its resistance in it.
                    X[k] = kNoFraction;
                }
            }
            if (std::any_of(X, X + 4, [](double x) { return x > 1.0 && x < 1.0001; }))
                std::fill(X, X + 4, 1.0);
            for (int k = 0; k < 4; ++k) {
                if (std::fabs(X[k]) <= std::fabs(Y[k]) && X[k] < 1.0) {
                    Y[k] = X[k];
                    if (r == c) {
                        I[k] = 0;
                    } else {
                        I[k] = 1;
                        s.governFirst[k] = c;
                        s.governLast[k] = r;
                    }
                }
            }
        }
    }

    for (int r = 1; r <= rows; ++r) {
        const int c = r + 2;
        double W[4];
        for (int k = 0; k < 4; ++k) {
            const int m = kGroupComponents[k];
            W[k] = Fpla(m) = Frgr(m, r, r);
        }
        couress.Fe(c) = 2.0 / 3.0 * std::min({Frgr(3, r, r), Frgr(4, r, r), Frgr(5, r, r), Fpla(6)});
        s.Fe8(r) = 2.0 / 3.0 * Frgr(8, r, r);
        for (int k = 0; k < 4; ++k)
            if (I[k] == 1 && s.governFirst[k] <= r && r <= s.governLast[k])
                W[k] = s.FressStart(c) + Y[k] * dF(r);
        const double cap = *std::min_element(W, W + 4);
        Fplagg(r) = cap;
        for (int k = 0; k < 4; ++k)
            if (W[k] == cap) {
                s.H(r) = kGroupComponents[k];
                break;
            }
        traceLine("Fplagg(nl),nl" + number(cap) + " " + std::to_string(r));
        resst(c);
    }
}

void posame(SpringState& s, std::int32_t& flag)
{
    const int n = s.n;
    const double F1 = s.Fress(1), F2 = s.Fress(2);
    double sumF = 0.0, sumFL = 0.0;
    auto sum = [&](int last, auto arm) {
        for (int i = 3; i <= last; ++i) {
            sumF += s.Fress(i);
            sumFL += s.Fress(i) * arm(i);
        }
    };
    double& Hp = dimpan(4);
    if (F1 < 0.0 && F2 == 0.0) {
        sum(n, [](int i) { return levier(1) - levier(i); });
        if (sumF != 0.0) Hp = sumFL / sumF;
    } else if (F1 == 0.0 && F2 < 0.0) {
        sum(n, [](int i) { return levier(i) - levier(2); });
        if (sumF != 0.0) Hp = sumFL / sumF;
    } else if (F1 == 0.0 && F2 == 0.0) {
        const double lowest = std::fabs(levier(n));
        sum(n - 1, [lowest](int i) { return levier(i) + lowest; });
        if (sumF != 0.0) Hp = sumFL / sumF;
    } else if (F1 < 0.0 && F2 < 0.0) {
        Hp = levier(1) - levier(2);
    }
    // Rows that carry nothing leave the lever arm as it was.
    pann(flag);
}

void rotame(SpringState& s, std::int32_t& flag)
{
    const int n = s.n;
    posame(s, flag);
    const double Hp = dimpan(4);
    dimpan(6) = s.Fress(2) < 0.0 ? -levier(2) : Hp - levier(1);
    if (flag)
        return;
    if (!(std::fabs(Hp) > 0.0)) {
        couress.stepStatus = 2;  // no lever arm: the panel's force is not defined
        return;
    }
    double V = charge(4) / Hp;  // shear force of the panel [N]
    if (general[gen::givenForces] >= 1)
        V = (charge(4) - charge(6)) / Hp + 0.5 * (charge(5) - charge(7)) + charge(8);
    s.Fress(n + 1) = V;
    courbforce(V, s.dcum(n + 1), kPanelLaw);
    s.gamma = s.dcum(n + 1);
    traceLine("Fress(Nbrs)" + number(V) + " z" + number(Hp));
}

void influ(SpringState& s, std::int32_t& flag)
{
    const int n = s.n;
    posame(s, flag);
    if (flag)
        return;
    double Hp = dimpan(4);
    const double V = s.Fress(n + 1);
    traceLine("Fress(Nbrs)" + number(V));

    if (s.Fress(2) < 0.0) {
        double Betac2 = std::fabs(V / s.Fress(2));
        comp2(Betac2, Hp, flag);
        if (flag)
            return;
        stiffenUnset(2);
        Fpla(2) = zut(2, 2, 1);
        couress.Fe(2) = 2.0 / 3.0 * Fpla(2);
        ressci();
        traceLine("Betac2" + number(Betac2) + " z" + number(Hp));
    }
    if (s.Fress(1) < 0.0) {
        double Betac1 = std::fabs(V / s.Fress(1));
        comp18(Betac1, Hp, flag);
        if (flag)
            return;
        stiffenUnset(18);
        Fpla(18) = zut(18, 18, 1);
        couress.Fe(1) = 2.0 / 3.0 * Fpla(18);
        resscs();
        traceLine("Betac1" + number(Betac1) + " z" + number(Hp));
    }
    if (s.Fress(3) > kTensionThreshold || s.Fress(n) > kTensionThreshold) {
        double sumRows = 0.0;  // [N]
        for (int c = 3; c <= n; ++c)
            sumRows += s.Fress(c);
        double Betat = std::fabs(V / sumRows);
        logique(23) = 0;
        logique(24) = 1;
        comp4(Hp, flag);
        if (flag)
            return;
        comp3(Betat);
        for (int r = 1; r <= n - 2; ++r) {
            rowFromComponents(r);
            resst(r + 2);
        }
        traceLine("Betat" + number(Betat) + " z" + number(Hp));
    }
}

}  // namespace zub::moment
