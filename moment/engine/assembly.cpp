#include "engine/assembly.h"

#include "engine/protocol.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zub::moment {

BoltRowValues boltrows;

namespace {

constexpr double kNmmTokNm = 1.0e-6;  // N mm -> kNm
constexpr double psiBoltedCleats = 3.1;
constexpr double psiOther = 2.7;
constexpr int kCandidates = 80;
constexpr int kTableRows = 19;

// Components of the tension zone of a joint without end plate.
constexpr int tensionZone[] = {3, 4, 5, 6, 8, 9, 10, 11, 12};

bool on(int n) { return logique(n) != 0; }

void fail(std::int32_t& flag, int text, std::initializer_list<std::string_view> values = {})
{
    protocol::lineFilled(kLevelError, {text}, values);
    flag = 1;
}

// c_k of bolt row r in the candidate table.
double& candidate(int k, int r) { return results(19 * (k - 1) + r); }

// Resistances of the tension-side components for row r alone (j = r) and for the
// group of rows j..r (N): column web in tension (3), column flange (4), end plate (5),
// beam web in tension (8).
double F3(int j, int r) { return j == r ? zut(3, r, 1) : ec3(5 + 19 * r + j); }
double F4(int j, int r) { return j == r ? general.flangerow(r) : general.flangegroup(j, r); }
double F5(int j, int r) { return j == r ? general.plateres(r, 0) : general.plateres(j, r); }
double F8(int j, int r) { return j == r ? general.beamres(r, 0) : general.beamres(j, r); }

}  // namespace

double leverArmOfRow(int r)
{
    const double hb = poutre(1);     // h_b, beam height [mm]
    const double t1 = poutre(6);     // t1, flange 1 (compression) thickness [mm]
    const double ep = pdabout(8);    // e_p, beam flange to the top of the end plate [mm]
    const double e1 = general(102);  // e_1, top of the plate to the first bolt row [mm]
    double h = hb - t1 / 2.0 + ep - e1;
    if (general[gen::haunchCode] != 0) {
        const double hh = jaret(1), th = jaret(4), theta = jaret(9);
        h = hb + hh - th / (2.0 * std::cos(theta)) + ep - e1;
    }
    for (int k = 1; k < r; ++k)
        h -= general(102 + k);  // p_k, pitch below row k
    return h;
}

int tensionRows() { return std::clamp<int>(param(2), 0, kMaxBoltRows); }

void stiffnessWithoutEndPlate(double z, Stiffness& s)
{
    const bool column = codes(2) != 0;
    // A splice has bolts on both sides: component 6 counts with twice its stiffness in
    // the sums and shares, and the joint's flexibility is doubled afterwards.
    const double k6own = ec3(6);
    if (!column)
        ec3(6) = 2.0 * k6own;

    double S1 = 0.0, S2 = 0.0;  // flexibility of the joint and of its tension zone [1/mm]
    for (int n = 1; n <= 21; ++n)
        if (ec3(n) > 0.0 && on(n))
            S1 += 1.0 / ec3(n);
    for (int n : tensionZone)
        if (ec3(n) > 0.0 && on(n))
            S2 += 1.0 / ec3(n);
    // A rigid joint (S1 = 0: nothing deforms) has no flexibility to share out.
    const bool flexible = S1 > 0.0;
    if (ec3(1) > 0.0 && flexible)
        biece(476) = 1.0 / (S1 * ec3(1));
    double compression = 0.0;
    for (int n : {2, 13, 14, 15})
        if (ec3(n) > 0.0 && flexible)
            compression += 1.0 / (S1 * ec3(n));
    biece(477) = compression;
    biece(478) = 1.0 - biece(476) - biece(477);
    biece(457) = 1.0;

    double largest = 0.0;
    for (int n : tensionZone)
        if (ec3(n) > 0.0 && on(n)) {
            const double share = 1.0 / (S2 * ec3(n));
            biece(19 * (n + 2) + 1) = share;
            largest = std::max(largest, share);
        }
    if (largest < crsss(1))
        biece(478) = kRigidShare;

    if (!column) {
        ec3(6) = k6own;
        S1 = 2.0 * S1;
    }
    // No switched-on component deforms (a stiffened web panel, stiffeners at both beam
    // flanges): the joint is rigid; its resistance still comes from its components.
    s.SjIni = flexible ? z * z * E_steel * kNmmTokNm / S1 : kRigidJoint;
    s.psi = codes(4) == 1 ? psiBoltedCleats : psiOther;
    if (column)
        s.eta = 2.0;
    else
        s.eta = (codes(4) == 1 && codes(5) <= 2) ? 3.5 : 3.0;
}

bool rowStiffnesses(double& z, std::int32_t& flag)
{
    const bool column = codes(2) != 0;
    const int rows = tensionRows();
    const double k6 = ec3(6), k20 = ec3(20);

    for (int r = 1; r <= rows; ++r) {
        const double k3 = biece(r), k4 = biece(19 + r), k5 = biece(38 + r);
        const double plates = column ? 1.0 : 2.0;  // a splice has two end plates in a row
        double flexibility = 0.0;                   // 1/k_eff,r [1/mm]
        if (k3 > 0.0) flexibility += 1.0 / k3;
        if (k4 > 0.0) flexibility += 1.0 / k4;
        if (k5 > 0.0) flexibility += plates / k5;
        if (k6 > 0.0) flexibility += 1.0 / k6;
        if (k20 > 0.0) flexibility += 1.0 / k20;
        if (!(flexibility > 0.0)) {
            fail(flag, protocol::text::kRowWithoutStiffness, {std::to_string(r)});
            return false;
        }
        const double keff = 1.0 / flexibility;
        boltrows.keff(r) = keff;
        if (k3 > 0.0) biece(95 + r) = keff / k3;
        if (k4 > 0.0) biece(114 + r) = keff / k4;
        if (k5 > 0.0) biece(133 + r) = plates * keff / k5;
        if (k6 > 0.0) biece(152 + r) = keff / k6;
        if (k20 > 0.0) biece(418 + r) = keff / k20;
        boltrows.h(r) = leverArmOfRow(r);
    }
    for (int r = 1; r <= kMaxBoltRows; ++r) {
        sorties(84 + r) = boltrows.h(r);
        sorties(94 + r) = boltrows.keff(r);
    }

    double sumKh2 = 0.0, sumKh = 0.0, K = 0.0;
    for (int r = 1; r <= rows; ++r) {
        const double k = boltrows.keff(r), h = boltrows.h(r);
        sumKh2 += k * h * h;
        sumKh += k * h;
        K += 1.0 / k;
    }
    if (!(sumKh > 0.0) || !(sumKh2 > 0.0)) {
        fail(flag, protocol::text::kNoLeverArm);
        return false;
    }
    const double zeq = sumKh2 / sumKh;  // z_eq, equivalent lever arm [mm]
    const double keq = sumKh / zeq;     // k_eq, equivalent stiffness coefficient [mm]
    z = zeq;
    sorties(105) = zeq;
    sorties(106) = keq;
    for (int r = 1; r <= rows; ++r)
        biece(456 + r) = 1.0 / (K * boltrows.keff(r));
    return true;
}

void jointStiffness(Stiffness& s)
{
    const double zeq = sorties(105), keq = sorties(106);
    const double k1 = ec3(1), k2 = ec3(2), k21 = ec3(21);
    double S1 = 1.0 / keq;  // flexibility of the joint [1/mm]
    if (k1 > 0.0) S1 += 1.0 / k1;
    if (k2 > 0.0) S1 += 1.0 / k2;
    if (k21 > 0.0) S1 += 1.0 / k21;

    if (k1 > 0.0)
        biece(476) = 1.0 / (S1 * k1);
    if (general[gen::columnAxis] == 1 && k2 > 0.0)
        biece(477) = 1.0 / (S1 * k2);
    if (general[gen::columnAxis] == 2 && k21 > 0.0)
        biece(477) = 1.0 / (S1 * k21);
    biece(478) = 1.0 - biece(476) - biece(477);

    s.SjIni = zeq * zeq * E_steel / S1 * kNmmTokNm;
    s.psi = psiOther;
    s.eta = codes(2) != 0 ? 2.0 : 3.0;
}

void storeStiffness(const Stiffness& s)
{
    const double mu = std::pow(1.5, s.psi);  // mu = 1.5^psi
    // A rigid joint's Sj,ini/eta and Sj,ini/mu are rigid too (kRigidJoint is infinite).
    courbes(1) = s.SjIni;
    courbes(8) = mu;
    courbes(3) = s.SjIni / mu;
    courbes(2) = s.SjIni / s.eta;
    sorties(107) = courbes(1);
    sorties(108) = courbes(2);
    sorties(109) = courbes(3);
}

double leastResistance()
{
    double FRd = kResistanceUnset;  // whatever the sign of a stored value [N]
    for (int n = 22; n <= 42; ++n)
        FRd = std::min(FRd, sprint(n));
    general.FRd = FRd;
    sorties(1702) = FRd;
    return FRd;
}

void presetRowResistances()
{
    for (int c = 1; c <= kCandidates; ++c)
        for (int r = 1; r <= kTableRows; ++r)
            candidate(c, r) = kResistanceUnset;
    for (int r = 1; r <= kTableRows; ++r)
        results(1520 + r) = kResistanceUnset;
}

bool rowResistance(int r, RowLimit& limit)
{
    const bool column = codes(2) != 0;
    const int axis = general[gen::columnAxis];
    const bool haunched = general[gen::haunchCode] != 0;

    // S_j = F_j + ... + F_(r-1): what the rows j..r-1 above already took [N]
    double S[kMaxBoltRows + 2] = {};
    for (int j = r - 1; j >= 1; --j)
        S[j] = S[j + 1] + results(1520 + j);
    const double S1 = S[1];  // 0 for the first row

    // Candidates of row r: compression side less S_1, tension side alone and in groups.
    if (column && axis == 1) {
        candidate(1, r) = sprint(22) - S1;  // web panel in shear, V_wp,Rd / beta
        candidate(2, r) = ec3(23) - S1;     // column web in compression
        candidate(3, r) = F3(r, r);
        candidate(4, r) = F4(r, r);
    }
    if (column && axis == 2) {
        candidate(10, r) = sprint(41);       // weak-axis column, tension side
        candidate(11, r) = sprint(42) - S1;  // weak-axis column, compression side
    }
    candidate(5, r) = F5(r, r);
    candidate(7, r) = F8(r, r);
    if (haunched) {
        candidate(8, r) = haunch(1) - S1;
        candidate(9, r) = haunch(2) - S1;
    } else {
        candidate(6, r) = general.beamres(0, 0) - S1;  // beam flange and web in compression
    }
    for (int j = 1; j <= r - 1; ++j) {
        if (column && axis == 1) {
            candidate(4 * j + 8, r) = F3(j, r) - S[j];
            candidate(4 * j + 9, r) = F4(j, r) - S[j];
        }
        candidate(4 * j + 10, r) = F5(j, r) - S[j];
        candidate(4 * j + 11, r) = F8(j, r) - S[j];
    }

    double Fr = kResistanceUnset;  // F_r, force of bolt row r [N]
    for (int k = 1; k <= 4 * r + 7; ++k)
        Fr = std::min(Fr, candidate(k, r));
    results(1520 + r) = Fr;

    // Rule of 1.9 Bt,Rd: a row governed by plate bending (column flange or end plate)
    // at or above 1.9 Bt,Rd limits the rows below it to F_x h_r / h_x.
    auto governs = [&](int k) { return std::abs(Fr - candidate(k, r)) < crsss(1); };
    bool plate = governs(4) || governs(5);
    for (int j = 1; j <= r - 1 && !plate; ++j)
        plate = governs(4 * j + 9) || governs(4 * j + 10);
    const double BtRd = sprint(43);  // tension resistance of one bolt [N]
    if (1.9 * BtRd <= Fr && limit.x == 0 && plate) {
        limit.x = r;
        limit.hx = leverArmOfRow(r);
    }
    if (limit.x > 0 && r > limit.x && limit.hx != 0.0) {
        const double Flim = leverArmOfRow(r) * results(1520 + limit.x) / limit.hx;
        if (Flim < Fr) {
            Fr = Flim;
            results(1520 + r) = Fr;
            sorties(1761) = limit.x;
        }
    }

    // A row left with no more than the tolerance is no row in tension: what the rows
    // above took from the compression side comes back from the subtraction with a
    // rounding rest of either sign, and that rest must not decide whether the row's
    // bolts count as tension bolts in the joint's shear resistance.
    if (Fr > crsss(1)) {
        sorties(1740 + r) = Fr;
        return true;
    }
    param(3) = r - 1;
    return false;
}

double momentOfRows()
{
    for (int k = std::max(param(3), 0) + 1; k <= kTableRows; ++k)
        results(1520 + k) = 0.0;
    for (int k = 1; k <= tensionRows(); ++k)
        sorties(1750 + k) = results(1520 + k);
    double MjRd = 0.0;  // [N mm]
    for (int k = 1; k <= std::min(param(3), kMaxBoltRows); ++k)
        MjRd += results(1520 + k) * boltrows.h(k);
    return MjRd;
}

void storeMoment(double MjRd)
{
    courbes(6) = MjRd;
    courbes(5) = 2.0 / 3.0 * MjRd;
    sorties(110) = courbes(6);
    sorties(111) = courbes(5);
}

}  // namespace zub::moment
