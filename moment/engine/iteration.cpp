// Load-step analysis of the spring model: the design forces grow in steps of
// dlambda = increm(1) times their values; in every step the translation u and rotation
// Phi of the rigid beam end that balance the applied moment and axial force are found
// by Newton-Raphson on the tangent stiffnesses of the springs:
//
//   K11 = sum Kt_s,  K12 = sum Kt_s L_s,  K22 = sum Kt_s L_s^2       (s = 1..n)
//   u    = (K22 dN - K12 dM) / det,  dPhi = (K11 dM - K12 dN) / det,  det = K11 K22 - K12^2
//   d_s += u + dPhi L_s;   Mint = sum F_s L_s,  Nint = sum F_s
//
// The rotation of the joint adds the shear deformation of the column web panel:
// phi_t = Phi + gamma. A step that cannot be completed (singular system, a spring past
// a limit that calls for a finer step) is taken back and repeated with a third of the
// increment; the analysis ends when the increment has fallen below 1/10000 of the
// first, that is when the joint takes no further load.
//
//   Sj,ini = M / phi_t after the first (elastic) step          courbes(1) [N mm/rad]
//   Sj     = M / phi_t at the end (joints with a column)        courbes(2) [N mm/rad]
#include "engine/springmodel.h"

#include "engine/outfiles.h"
#include "engine/protocol.h"
#include "engine/steps.h"
#include "engine/trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zub::moment {

IterationSummary iterationSummary;

namespace {

constexpr double kRigidRotation = 1.0e-10;  // [rad], no more counts as rigid
constexpr double kRigidStiffness = 1.0e20;  // [N mm/rad]
constexpr double kSmallestStep = 1.0e-4;    // of the first increment
constexpr double kStepDivisor = 3.0;
constexpr double kPlasticShare = 0.999;
constexpr double kSingular = 1.0e-15;

// The loads that grow with the load factor: charge(k) = lambda * force(loadSource[k]).
struct Load {
    int charge;
    int force;
};
constexpr Load kLoads[] = {{4, 7}, {5, 9}, {6, 10}, {7, 11}, {8, 5},
                           {9, 4}, {10, 6}, {11, 1}, {12, 3}, {13, 2}};

void trace(const std::string& text)
{
    if (iterTrace.isOpen())
        iterTrace.line(text);
}

std::string num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.6g", v);
    return buf;
}

bool panelModelled() { return logique(1) != 0; }

void fail(std::int32_t& flag, int text, std::initializer_list<std::string_view> values = {})
{
    protocol::lineFilled(kLevelError, {text}, values);
    flag = 1;
}

class Analysis {
public:
    explicit Analysis(std::int32_t& flag) : flag_(flag) {}

    void run();
    // The parts of the run, in this order; each returns false when the analysis ends.
    bool start();
    bool firstStep();
    bool loadSteps();
    void finish();

    SpringState s;

private:
    void effint();
    void rigtangente();
    void rigsol();
    /// Newton-Raphson to equilibrium. False when it gave up (the flag is then set) or,
    /// in a load step, when a solution found the system singular (step status 2).
    bool equilibrium(bool loadStep);
    bool anySpringAboveElastic() const;
    bool anyRowPlastic() const;
    void saveStart();
    void takeBack(double dlambda);
    void addLoad(double dlambda);
    void curvePoint();

    std::int32_t& flag_;
    double lambda_ = 0.0;
    double dlambda0_ = 0.0;
    bool elasticRefined_ = false;
    bool plasticRefined_ = false;
};

void Analysis::effint()
{
    s.Mint = 0.0;
    s.Nint = 0.0;
    for (int j = 1; j <= s.n; ++j) {
        courbdelta(s.dcum(j), s.Fress(j), j);
        s.Mint += s.Fress(j) * levier(j);
        s.Nint += s.Fress(j);
        trace("spring " + std::to_string(j) + num(s.dcum(j)) + num(s.Fress(j)));
    }
}

void Analysis::rigtangente()
{
    for (int j = 1; j <= s.n; ++j) {
        const double F = std::fabs(s.Fress(j));
        int i = 2;
        for (int k = 2; k <= kLawPoints; ++k)
            if (std::fabs(couress.F(k, j)) >= F) {
                i = k;
                const double dd = couress.d(k, j) - couress.d(k - 1, j);
                if (dd != 0.0)
                    s.Kt(j) = (couress.F(k, j) - couress.F(k - 1, j)) / dd;
                break;
            }
        // On a plateau, or carrying nothing while deformed: no stiffness.
        if (std::fabs(couress.F(i, j)) <= F && std::fabs(couress.d(i, j)) < std::fabs(s.dcum(j)))
            s.Kt(j) = 0.0;
        trace("Kt " + std::to_string(j) + num(s.Kt(j)));
    }
}

void Analysis::rigsol()
{
    double K11 = 0.0, K12 = 0.0, K22 = 0.0;
    for (int j = 1; j <= s.n; ++j) {
        K11 += s.Kt(j);
        K12 += s.Kt(j) * levier(j);
        K22 += s.Kt(j) * levier(j) * levier(j);
    }
    const double det = K11 * K22 - K12 * K12;
    if (std::fabs(det) <= kSingular * K11 * K22) {
        couress.stepStatus = 2;  // the springs cannot take the increment
        return;
    }
    const double dM = charge(1), dN = charge(2);
    const double u = (K22 * dN - K12 * dM) / det;     // translation [mm]
    const double dPhi = (K11 * dM - K12 * dN) / det;  // rotation [rad]
    for (int j = 1; j <= s.n; ++j) {
        s.dD(j) = u + dPhi * levier(j);
        s.dcum(j) += s.dD(j);
    }
    s.dD(s.n + 1) = u;
    s.dcum(s.n + 1) += u;
    s.Phicum += dPhi;
    if (s.Kt(1) <= 0.001 && s.Kt(2) <= 0.001)
        trace("Plastification du ressort comprime");
}

bool Analysis::equilibrium(bool loadStep)
{
    double MHE = charge(4) - s.Mint, NHE = charge(5) - s.Nint;  // residuals [N mm], [N]
    const double tolM = std::max(1.0e-4 * std::fabs(MHE), 0.001);
    const double tolN = std::max(1.0e-4 * std::fabs(NHE), 0.01);
    for (int count = 0;;) {
        if (std::fabs(MHE) <= tolM && std::fabs(NHE) <= tolN)
            return true;
        ++count;
        ++iterationSummary.iterations;
        if (count >= kMaxEquilibriumIterations) {
            trace(" Trop d'iterations ");
            fail(flag_, protocol::text::kNoEquilibrium, {std::to_string(kMaxEquilibriumIterations)});
            return false;
        }
        charge(1) = MHE;
        charge(2) = NHE;
        rigtangente();
        rigsol();
        if (loadStep) {
            if (couress.stepStatus == 2)
                return false;
            couress.stepStatus = 1;
            effint();
            rowgroupcheck(s);
        } else {
            effint();
        }
        MHE = charge(4) - s.Mint;
        NHE = charge(5) - s.Nint;
        trace("residuals" + num(MHE) + num(NHE));
    }
}

bool Analysis::anySpringAboveElastic() const
{
    for (int j = 1; j <= s.n + 1; ++j)
        if (std::fabs(s.Fress(j)) > couress.Fe(j))
            return true;
    return false;
}

bool Analysis::anyRowPlastic() const
{
    for (int c = 3; c <= s.n; ++c) {
        const int r = c - 2;
        const double F = std::fabs(s.Fress(c));
        if (F > kPlasticShare * Fplagg(r) || F > 1.5 * kPlasticShare * s.Fe8(r)) {
            trace(" Changer pas pour plast ");
            trace(" Fress,Fp,c =" + num(F) + num(kPlasticShare * Fplagg(r)) + " " + std::to_string(c));
            return true;
        }
    }
    return false;
}

void Analysis::addLoad(double dlambda)
{
    for (const Load& l : kLoads)
        charge(l.charge) += dlambda * force(l.force);
    lambda_ += dlambda;
}

void Analysis::saveStart()
{
    for (int j = 1; j <= s.n + 1; ++j) {
        s.dcumStart(j) = s.dcum(j);
        s.FressStart(j) = s.Fress(j);
    }
    s.PhicumStart = s.Phicum;
    s.gammaStart = s.gamma;
}

void Analysis::takeBack(double dlambda)
{
    addLoad(-dlambda);
    for (int j = 1; j <= s.n + 1; ++j) {
        s.dcum(j) = s.dcumStart(j);
        s.Fress(j) = s.FressStart(j);
    }
    s.Phicum = s.PhicumStart;
    s.gamma = s.gammaStart;
}

void Analysis::curvePoint()
{
    s.phit = s.Phicum + s.gamma;
    iterationSummary.lambda = lambda_;
    iterationSummary.M = charge(4);
    iterationSummary.N = charge(5);
    iterationSummary.phit = s.phit;
    for (int j = 1; j <= s.n + 1; ++j)
        iterationSummary.FressLast(j) = s.Fress(j);
    trace("point" + num(s.phit) + num(charge(4) / 1.0e6));
}

bool Analysis::start()
{
    trace(" METHODE ITERATIVE ");
    trace::console(" METHODE ITERATIVE ");
    s.n = ranboul(1);
    for (int m : {1, 2, 6, 7, 18, 19})
        Fpla(m) = zut(m, m, 1);
    ressci();
    resscs();
    for (int r = 1; r <= s.n - 2; ++r) {
        for (int m : {3, 4, 5, 8})
            Fpla(m) = zut(m, r, 1);
        Fplagg(r) = std::min({zut(3, r, 1), zut(4, r, 1), zut(5, r, 1), zut(8, r, 1)});
        resst(r + 2);
    }
    if (panelModelled()) {
        pann(flag_);
        if (flag_)
            return false;
    }
    couress.Fe(1) = 2.0 / 3.0 * std::min(Fpla(18), Fpla(19));
    couress.Fe(2) = 2.0 / 3.0 * std::min(Fpla(2), Fpla(7));
    for (int r = 1; r <= s.n - 2; ++r) {
        for (int m : {3, 4, 5, 8})
            zut(m, r, r + 1) = zut(m, r, 1);
        couress.Fe(r + 2) = 2.0 / 3.0 * std::min({zut(3, r, 1), zut(4, r, 1), zut(5, r, 1), Fpla(6)});
        s.Fe8(r) = 2.0 / 3.0 * zut(8, r, r + 1);
    }
    couress.Fe(s.n + 1) = 2.0 / 3.0 * Fpla(1);
    for (int j = 1; j <= s.n; ++j) {
        const double d3 = couress.d(3, j);
        s.Kt(j) = d3 != 0.0 ? couress.F(3, j) / d3 : 0.0;  // the first loaded segment
    }
    return true;
}

bool Analysis::firstStep()
{
    dlambda0_ = increm(1);
    ++iterationSummary.loadSteps;
    addLoad(dlambda0_);
    charge(1) = charge(4);
    charge(2) = charge(5);
    rigsol();
    effint();
    if (!equilibrium(false))
        return false;
    effint();
    if (panelModelled()) {
        rotame(s, flag_);
        if (flag_)
            return false;
    }
    if (anySpringAboveElastic()) {
        trace("Reduire de la valeur de l'increment");
        fail(flag_, protocol::text::kFirstStepNotElastic);
        return false;
    }
    ++iterationSummary.acceptedSteps;
    curvePoint();
    iterationSummary.phitFirst = s.phit;
    iterationSummary.FressFirst = iterationSummary.FressLast;
    courbes(1) = s.phit > kRigidRotation ? charge(4) / s.phit : kRigidStiffness;
    return true;
}

bool Analysis::loadSteps()
{
    double dlambda = dlambda0_;
    while (dlambda >= kSmallestStep * dlambda0_) {
        for (int j = 1; j <= s.n + 1; ++j)
            if (s.dcum(j) > kMaxSpringDeformation) {
                fail(flag_, protocol::text::kSpringDeformed, {std::to_string(j)});
                return false;
            }
        if (iterationSummary.loadSteps >= kMaxLoadSteps) {
            fail(flag_, protocol::text::kNoCollapse, {std::to_string(kMaxLoadSteps)});
            return false;
        }
        saveStart();
        ++iterationSummary.loadSteps;
        trace("load step " + std::to_string(iterationSummary.loadSteps) + num(dlambda));
        charge(1) = dlambda * force(7);
        charge(2) = dlambda * force(9);
        addLoad(dlambda);
        if (general[gen::givenForces] >= 1 && panelModelled()) {
            influ(s, flag_);
            if (flag_)
                return false;
        }
        // Predictor.
        rigtangente();
        rigsol();
        effint();
        rowgroupcheck(s);
        couress.stepStatus = 1;
        if (equilibrium(true)) {
            if (panelModelled()) {
                rotame(s, flag_);
                if (flag_)
                    return false;
            }
            if (!elasticRefined_) {
                bool above = anySpringAboveElastic();
                for (int r = 1; r <= s.n - 2 && !above; ++r)
                    above = std::fabs(s.Fress(r + 2)) > s.Fe8(r);
                if (above) {
                    trace(" Changer pas pour elast ");
                    couress.stepStatus = 2;
                    elasticRefined_ = true;
                }
            }
            if (!plasticRefined_ && anyRowPlastic()) {
                couress.stepStatus = 2;
                plasticRefined_ = true;
            }
            if (couress.stepStatus != 2) {
                ++iterationSummary.acceptedSteps;
                curvePoint();
                continue;
            }
        } else if (flag_) {
            return false;
        }
        takeBack(dlambda);
        dlambda /= kStepDivisor;
    }
    return true;
}

void Analysis::finish()
{
    if (codes(2) != 0)
        courbes(2) = s.phit > kRigidRotation ? charge(4) / s.phit : kRigidStiffness;
    trace("MECHANICAL PROPERTIES OF THE JOINT");
    trace("Sj,ini [kNm/rad]" + num(courbes(1) / 1.0e6));
    trace("Mj reached [kNm]" + num(charge(4) / 1.0e6) + " Nj reached [kN]" + num(charge(5) / 1.0e3));
    trace("load steps " + std::to_string(iterationSummary.loadSteps) + " iterations "
          + std::to_string(iterationSummary.iterations));
}

void Analysis::run()
{
    if (start() && firstStep() && loadSteps())
        finish();
}

}  // namespace

void iteration(std::int32_t& flag)
{
    iterationSummary = IterationSummary{};
    if (!(increm(1) > 0.0)) {
        fail(flag, protocol::text::kNoLoadIncrement);
        return;
    }
    const int shape = general[gen::springVariant];
    if (shape != 1 && shape != 2) {
        fail(flag, protocol::text::kSpringLaw);
        return;
    }
    const int n = ranboul(1);
    if (n < 2 || n > kSpringRows + 2) {
        fail(flag, protocol::text::kRowsNotModelled, {std::to_string(n - 2)});
        return;
    }
    // The loads of the analysis start from nothing (a component of the set-up may have
    // left its own values there).
    charge.clear(1, 2);
    charge.clear(4, 13);
    couress.stepStatus = 1;
    Analysis analysis(flag);
    analysis.run();
}

}  // namespace zub::moment
