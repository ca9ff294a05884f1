// Force-deformation laws of the springs of the iterative model, built from the
// stiffness coefficients k and resistances Fpl that the components left.
//
//   A   = 2/3 Fpl                          elastic limit                      [N]
//   dF  = 0.02 (Fpl - A)                   force step of a curved law         [N]
//   mu  = (1.5 |F| / Fpl)^2.7              curvature factor, 1 at A
//   d   = F / (E k)                        up to A                            [mm]
//   d   = F mu / (E k)                     above A, curved law (record 17 = 1)
//   d   = A/(E k) + 7 (|F| - A)/(E k)      above A, tri-linear law (record 17 = 2)
// A law ends with a plateau at a deformation of 400 mm (the panel's at 200 rad).
// Compression springs: negative forces and deformations; a beam-side resistance B
// limits the force without adding deformation. Bolt rows: components 3, 4, 5, 6 in
// series, limited by the beam web in tension (component 8) and by the row's cap.
#include "engine/springmodel.h"

#include "engine/outfiles.h"
#include "engine/steps.h"
#include "engine/trace.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

namespace {

constexpr double kShapeExponent = 2.7;
constexpr double kMuAtFpl = 2.9885;      // 1.5^2.7, mu at the full resistance
constexpr double kTrilinearSlope = 7.0;  // the plastic branch is 7 times softer
constexpr double kFirstStepFactor = 0.02;
constexpr int kCurvedSteps = 50;         // steps of dF from A to Fpl
constexpr double kRigidCoefficient = 1000.0;  // [mm], a coefficient the component left at -1

int shape() { return general[gen::springVariant]; }

// Points are written one after the other from point 1.
class LawWriter {
public:
    explicit LawWriter(int law) : j_(law)
    {
        for (int i = 1; i <= kLawPoints; ++i) {
            couress.F(i, j_) = 0.0;
            couress.d(i, j_) = 0.0;
        }
    }
    void add(double F, double d)
    {
        if (count_ >= kLawPoints)
            return;  // cannot happen: the longest law has 104 points
        ++count_;
        couress.F(count_, j_) = F;
        couress.d(count_, j_) = d;
    }
    /// Replaces the last point.
    void replaceLast(double F, double d)
    {
        couress.F(count_, j_) = F;
        couress.d(count_, j_) = d;
    }
    double lastF() const { return couress.F(count_, j_); }

private:
    int j_;
    int count_ = 0;
};

// The n-th force of a curved branch from A towards Fpl; the 50th is Fpl itself.
double curvedForce(double A, double Fpl, int n)
{
    return n >= kCurvedSteps ? Fpl : A + n * kFirstStepFactor * (Fpl - A);
}

// Compression law j (1 upper, 2 lower) from Fpl, the beam-side limit B and k.
void compressionLaw(int j, double Fpl, double B, double k)
{
    const double A = 2.0 / 3.0 * Fpl;
    const double Ek = E_steel * k;
    couress.elastic(j) = A;
    LawWriter law(j);
    law.add(0.0, kPlateauEnd);  // an opening spring carries nothing
    law.add(0.0, 0.0);
    if (shape() != 1 && shape() != 2)
        return;
    if (B < A) {  // elastic - perfectly plastic at B
        law.add(-B, -B / Ek);
        law.add(-B, -kPlateauEnd);
        return;
    }
    law.add(-A, -A / Ek);
    if (shape() == 1) {
        for (int n = 1; -law.lastF() < Fpl && -law.lastF() < B; ++n) {
            const double F = curvedForce(A, Fpl, n);
            law.add(-F, -curvedDeformation(F, Fpl, k));
        }
        if (-law.lastF() >= Fpl && -law.lastF() < B) {
            law.add(-Fpl, -kPlateauEnd);
        } else {
            law.replaceLast(-B, -B * curvatureFactor(B, Fpl) / Ek);
            law.add(-B, -kPlateauEnd);
        }
        return;
    }
    if (B > Fpl) {
        law.add(-Fpl, -kMuAtFpl * Fpl / Ek);
        law.add(-Fpl, -kPlateauEnd);
    } else {
        law.add(-B, -A / Ek - kTrilinearSlope * (B - A) / Ek);
        law.add(-B, -kPlateauEnd);
    }
}

void traceLaw(const char* name, int j)
{
    if (!iterTrace.isOpen())
        return;
    iterTrace.line(name);
    for (int i = 1; i <= kLawPoints; ++i) {
        if (i > 2 && couress.F(i, j) == 0.0 && couress.d(i, j) == 0.0)
            break;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%14.6f ; %14.2f", couress.d(i, j), couress.F(i, j));
        iterTrace.line(buf);
    }
}

}  // namespace

double curvatureFactor(double F, double Fpl)
{
    if (!(Fpl > 0.0))
        return 1.0;  // a component without resistance has no curved branch
    return std::pow(1.5 * std::fabs(F) / Fpl, kShapeExponent);
}

double curvedDeformation(double F, double Fpl, double k)
{
    const double A = 2.0 / 3.0 * Fpl;
    const double Ek = E_steel * k;
    return std::fabs(F) <= A ? F / Ek : F * curvatureFactor(F, Fpl) / Ek;
}

double trilinearDeformation(double F, double Fpl, double k)
{
    const double A = 2.0 / 3.0 * Fpl;
    const double Ek = E_steel * k;
    if (std::fabs(F) <= A)
        return F / Ek;
    const double d = A / Ek + kTrilinearSlope * (std::fabs(F) - A) / Ek;
    return F < 0.0 ? -d : d;
}

double rowDeformation(double F, const double Fpl[4], const double k[4], int law)
{
    double delta = 0.0;  // components in series: their deformations add [mm]
    for (int m = 0; m < 4; ++m) {
        if (!(k[m] > 0.0))
            continue;  // a component without flexibility adds nothing
        delta += law == 1 ? curvedDeformation(F, Fpl[m], k[m]) : trilinearDeformation(F, Fpl[m], k[m]);
    }
    return delta;
}

void resscs()
{
    compressionLaw(1, Fpla(18), Fpla(19), ec3(18));
    traceLaw("law 1 (upper compression)", 1);
}

void ressci()
{
    compressionLaw(2, Fpla(2), Fpla(7), ec3(2));
    traceLaw("law 2 (lower compression)", 2);
}

void resst(int c)
{
    const int r = c - 2;
    LawWriter law(c);
    const bool column = codes(2) != 0;
    const double k6own = ec3(6);
    if (!column) {
        ec3(6) = 2.0 * k6own;  // a splice: two end plates, the bolts twice as long
        biece(r) = kRigidShare;
        biece(19 + r) = kRigidShare;
    }
    ec3(3) = biece(r);
    ec3(4) = biece(19 + r);
    ec3(5) = biece(38 + r);
    const double k[4] = {ec3(3), ec3(4), ec3(5), ec3(6)};
    const double Fpl[4] = {Fpla(3), Fpla(4), Fpla(5), Fpla(6)};
    double s[4];
    for (int m = 0; m < 4; ++m) {
        s[m] = 2.0 / 3.0 * Fpl[m];
        couress.elastic(3 + m) = s[m];
    }
    std::sort(s, s + 4);
    const double s1 = s[0];
    const double Fplmin = 1.5 * s1;  // the smallest of the four resistances [N]
    const double B = Fpla(8);        // beam web in tension
    const int lawShape = shape();
    auto delta = [&](double F) { return rowDeformation(F, Fpl, k, lawShape); };

    law.add(0.0, -kPlateauEnd);
    law.add(0.0, 0.0);
    if (lawShape == 1 || lawShape == 2) {
        if (B < s1) {
            law.add(B, delta(B));
            law.add(B, kPlateauEnd);
        } else if (lawShape == 1) {
            law.add(s1, delta(s1));
            for (int n = 1; law.lastF() < Fplmin && law.lastF() < B; ++n) {
                const double F = curvedForce(s1, Fplmin, n);
                law.add(F, delta(F));
            }
            if (law.lastF() >= Fplmin && law.lastF() < B) {
                law.add(Fplmin, kPlateauEnd);
            } else {
                law.replaceLast(B, delta(B));
                law.add(B, kPlateauEnd);
            }
        } else {
            const double C = std::min(Fplmin, B);
            law.add(s1, delta(s1));
            bool ended = false;
            for (int knee = 1; knee <= 3 && !ended; ++knee) {
                if (s[knee] > C) {
                    law.add(C, delta(C));
                    law.add(C, kPlateauEnd);
                    ended = true;
                } else {
                    law.add(s[knee], delta(s[knee]));
                }
            }
            if (!ended) {
                law.add(C, delta(C));
                law.add(C, kPlateauEnd);
            }
        }
    }
    if (!column)
        ec3(6) = k6own;

    // The cap: the law ends at Fd with a plateau.
    const double Fd = Fplagg(r);
    if (Fd <= 0.0) {
        // A row capped at nothing carries no tension.
        LawWriter empty(c);
        empty.add(0.0, -kPlateauEnd);
        empty.add(0.0, 0.0);
        empty.add(0.0, kPlateauEnd);
    } else {
        for (int i = 2; i < kLawPoints; ++i) {
            const double Fi = couress.F(i, c), Fprev = couress.F(i - 1, c);
            if (i > 2 && Fi == Fprev && couress.d(i, c) == 0.0)
                break;  // past the last point: the cap lies above the law
            if (Fd <= Fi) {
                const double dprev = couress.d(i - 1, c);
                couress.d(i, c) = dprev + (couress.d(i, c) - dprev) * (Fd - Fprev) / (Fi - Fprev);
                couress.F(i, c) = Fd;
                couress.F(i + 1, c) = Fd;
                couress.d(i + 1, c) = kPlateauEnd;
                for (int k2 = i + 2; k2 <= kLawPoints; ++k2) {
                    couress.F(k2, c) = 0.0;
                    couress.d(k2, c) = 0.0;
                }
                break;
            }
        }
    }
    traceLaw(("law " + std::to_string(c) + " (bolt row " + std::to_string(r) + ")").c_str(), c);
}

void pann(std::int32_t& flag)
{
    logique(23) = 1;
    logique(24) = 1;
    double beta = 1.0;
    comp1(beta, dimpan(4), flag);
    if (flag)
        return;
    // A panel that the component finds rigid keeps the stiff coefficient of the set-up,
    // as every other rigid component of the spring model does.
    if (std::fabs(1.0 + ec3(1)) < crsss(1))
        ec3(1) = kRigidCoefficient;
    const double Fpl = Fpla(1), k = ec3(1);
    const double A = 2.0 / 3.0 * Fpl;
    const double Ek = E_steel * k;
    const double dF = kFirstStepFactor * (Fpl - A);
    couress.elastic(1) = A;
    LawWriter law(kPanelLaw);
    if (shape() == 1) {
        law.add(-Fpl, -kPanelPlateauEnd);
        law.add(-Fpl, -kMuAtFpl * Fpl / Ek);
        for (int n = 2; law.lastF() < -A; ++n) {
            const double F = n >= kCurvedSteps ? -A : -Fpl + n * dF;
            law.add(F, curvedDeformation(F, Fpl, k));
        }
        law.add(0.0, 0.0);
        law.add(A, A / Ek);
        for (int n = 1; law.lastF() < Fpl; ++n) {
            const double F = curvedForce(A, Fpl, n);
            law.add(F, curvedDeformation(F, Fpl, k));
        }
        law.add(Fpl, kPanelPlateauEnd);
    } else if (shape() == 2) {
        law.add(-Fpl, -kPanelPlateauEnd);
        law.add(-Fpl, -3.0 * Fpl / Ek);
        law.add(-A, -A / Ek);
        law.add(0.0, 0.0);
        law.add(A, A / Ek);
        law.add(Fpl, 3.0 * Fpl / Ek);
        law.add(Fpl, kPanelPlateauEnd);
    }
    traceLaw("law 13 (web panel)", kPanelLaw);
}

void courbdelta(double d, double& F, int j)
{
    const double d1 = couress.d(1, j), d2 = couress.d(2, j);
    if (d2 == d1)
        return;  // an empty law
    const bool compression = d2 < d1;
    if (compression ? d > 0.0 : d < 0.0) {
        F = 0.0;  // an opening compression spring, a closing bolt row
        return;
    }
    double last = couress.F(2, j);
    for (int i = 2; i <= kLawPoints; ++i) {
        const double di = couress.d(i, j), dprev = couress.d(i - 1, j);
        const double Fi = couress.F(i, j), Fprev = couress.F(i - 1, j);
        if (i > 2 && di == 0.0 && Fi == 0.0)
            break;  // past the last point
        last = Fi;
        if (compression ? d >= di : d <= di) {
            F = di == dprev ? Fi : Fprev + (Fi - Fprev) * (d - dprev) / (di - dprev);
            return;
        }
    }
    F = last;  // beyond the end of the plateau: the plateau force
}

void courbforce(double F, double& d, int j)
{
    for (int i = 2; i <= kLawPoints; ++i) {
        const double Fi = couress.F(i, j), Fprev = couress.F(i - 1, j);
        if (i > 2 && Fi == Fprev) {
            couress.stepStatus = 2;  // the plateau, or the end of the law
            return;
        }
        if (F <= Fi) {
            if (i == 2) {
                couress.stepStatus = 2;  // below the law
                trace::console(" j = 2 ds Courbe Forces ");
                return;
            }
            const double dprev = couress.d(i - 1, j);
            d = dprev + (couress.d(i, j) - dprev) * (F - Fprev) / (Fi - Fprev);
            return;
        }
    }
    couress.stepStatus = 2;
}

}  // namespace zub::moment
