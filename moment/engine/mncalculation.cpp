// Moment–axial force interaction of the joint, every bolt row taken as ductile.
//
// The diagram is built on levels z (upward from the beam's centre line): the bolt rows
// and the two compression centres. Each level l gets an effective resistance, from the
// top FT(l) and from the bottom FB(l):
//
//   GM(a, b) = min(1e8 N, non-zero component values G(a, b, c))        levels a..b
//   FT(l)    = min(GM(l, l), GM(a, l) - sum FT(k), a < l, k = a..l-1 rows only)
//   FB(l)    = min(GM(l, l), GM(l, b) - sum FB(k), b > l, k = l+1..b rows only)
//
// Start with both compression centres in full compression,
//   N0 = -FT(s1) - FT(s2),   M0 = -FT(s1) z(s1) - FT(s2) z(s2),
// and release the levels one by one, from the top (N += FT(k), M += FT(k) z(k)) and from
// the bottom (with FB); the two paths close the diagram. Where it crosses M = 0 it gives
// the joint's axial resistances, the tension one no larger than what the column web
// panel leaves: 2 V_wp - Vc2 - Nb2.
#include "engine/interaction.h"

#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zub::moment {

namespace {

constexpr double kNoLevelLimit = 1.0e8;  // GM of a level pair that no component limits [N]
constexpr double kZero = 1.0e-5;         // |x| below this counts as 0

// The tension components of a row or row group in `zut` and their slots in G.
struct TensionSlot {
    int component;
    int slot;
};
constexpr TensionSlot kTensionSlots[] = {
    {8, 1},  // beam web in tension
    {5, 2},  // end plate in bending
    {4, 3},  // column flange in bending
    {3, 4},  // column web in tension
};

double& G(int a, int b, int c) { return groupresistances(groupIndex(a, b, c)); }
double& FT(int l) { return rowresistances(20 + l); }
double& FB(int l) { return rowresistances(30 + l); }
double& z(int l) { return rowcharacterisic(l); }

// A level of the diagram: a bolt row (its number) or a compression centre (0).
struct Level {
    double z;  //!< z, level above the beam's centre line [mm]
    int row;   //!< bolt row, 0 for a compression centre
};

// The bolt-row number of each level, kept between the two routines of a pass (0 for a
// compression centre).
int rowOfLevel[kMaxInteractionLevels + 1] = {};

bool isCentre(int l) { return l == supinf(1) || l == supinf(2); }

// A component value that limits (stored), or 0 (the slot stays empty).
double limiting(double value) { return value > kInteractionIgnoreAbove ? 0.0 : value; }

}  // namespace

std::int32_t yes0(double& a, double& b)
{
    return (std::abs(a) < kZero || b / a <= 0.0) ? 1 : 0;
}

double y0(double& x, double& x1, double& x2, double& y1, double& y2)
{
    if (std::abs(x2 - x1) < kZero)
        return y1;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

void mntreatdata(std::int32_t&)
{
    const double h = poutre(1);    // h, beam height [mm]
    const double tf1 = poutre(6);  // t_f1, lower flange [mm]
    const double tf2 = poutre(7);  // t_f2, upper flange [mm]
    const double ep = pdabout(8);  // e_p, upper beam flange to the top of the end plate [mm]
    const double e1 = general(102);  // e_1, top of the end plate to row 1 [mm]

    // The bolt rows above the centre of the lower flange, from the top.
    const double zb = -(h - tf1) / 2.0;  // centre of the lower flange [mm]
    std::vector<Level> levels;
    double zr = h / 2.0 + ep - e1;  // row 1 [mm]
    for (int r = 1; r <= 10; ++r) {
        if (r > 1) {
            const double p = general(101 + r);  // pitch from row r-1 to row r [mm]
            if (p == 0.0)
                break;
            zr -= p;
        }
        if (zr <= zb)
            break;
        levels.push_back({zr, r});
    }
    if (static_cast<int>(levels.size()) > kMaxInteractionRows) {
        // The lowest rows lie next to the compression centre and carry the least
        // moment; leaving them out keeps the diagram on the safe side.
        levels.resize(kMaxInteractionRows);
        protocol::lineFilled(kLevelWarning, {protocol::text::kUpperRowsOnly}, {std::to_string(kMaxInteractionRows)});
    }

    // The compression centres, each in its place of the descending list: the upper one
    // below every row at or above it, the lower one above every row at or below it.
    const double zt = (h - tf2) / 2.0;  // centre of the upper flange [mm]
    const bool haunched = general[gen::haunchCode] != 0;
    const double hh = jaret(1), tfh = jaret(4), theta = jaret(9);
    // centre of the haunch flange [mm]
    const double zc = haunched ? -(h / 2.0 + hh + tfh / (2.0 * std::cos(theta))) : zb;
    auto upper = std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.z < zt; });
    const int s1 = static_cast<int>(upper - levels.begin()) + 1;
    levels.insert(upper, Level{zt, 0});
    auto lower = std::find_if(levels.begin() + s1, levels.end(), [&](const Level& l) { return l.z <= zc; });
    const int s2 = static_cast<int>(lower - levels.begin()) + 1;
    levels.insert(lower, Level{zc, 0});

    const int n = static_cast<int>(levels.size());
    utilities(5) = n;
    supinf(1) = s1;
    supinf(2) = s2;
    for (int l = 1; l <= kMaxInteractionLevels; ++l) {
        z(l) = l <= n ? levels[static_cast<std::size_t>(l - 1)].z : 0.0;
        rowOfLevel[l] = l <= n ? levels[static_cast<std::size_t>(l - 1)].row : 0;
    }

    // Component values of the level pairs.
    for (int c = 1; c <= 10; ++c)
        for (int b = 1; b <= kMaxInteractionLevels; ++b)
            for (int a = 1; a <= b; ++a)
                G(a, b, c) = 0.0;
    for (int a = 1; a <= n; ++a) {
        const int r = rowOfLevel[a];
        if (r == 0)
            continue;
        for (const auto& t : kTensionSlots)
            zut(t.component, r, r + 1) = zut(t.component, r, 1);
    }
    for (int a = 1; a <= n; ++a) {
        const int r = rowOfLevel[a];
        if (r == 0)
            continue;
        for (int b = a; b <= n; ++b) {
            const int s = rowOfLevel[b];
            if (s == 0)
                continue;
            for (const auto& t : kTensionSlots)
                G(a, b, t.slot) = limiting(zut(t.component, r, s + 1));
        }
    }
    G(s1, s1, 5) = limiting(zut(19, 19, 1));  // beam flange in compression, beam upside down
    G(s1, s1, 6) = limiting(zut(18, 18, 1));  // column web in compression, upper centre
    G(s2, s2, 6) = limiting(zut(2, 2, 1));    // column web in compression, lower centre
    if (haunched) {
        G(s2, s2, 8) = limiting(zut(16, 16, 1));  // haunch flange in compression
        G(s2, s2, 9) = limiting(zut(17, 17, 1));  // beam web at the haunch
    } else {
        G(s2, s2, 5) = limiting(zut(7, 7, 1));  // beam flange in compression
    }

    // The column web panel passes at most 2 V_wp,Rd of axial force, less what the
    // column's shear and the second beam already put into it. A panel that is not a
    // component of this joint (no value computed) sets no limit.
    const double Vwp = zut(1, 1, 1);  // V_wp,Rd, column web panel in shear [N]
    const double Vc2 = force(5), Nb2 = force(11);
    if (Vwp > 0.0 && Vwp <= kInteractionIgnoreAbove) {
        manyvariables(28) = 2.0 * Vwp - Vc2 - Nb2;
        manyvariables(29) = -2.0 * Vwp - Vc2 - Nb2;
    } else {
        manyvariables(28) = kNoLimit;
        manyvariables(29) = -kNoLimit;
    }
}

void mnductile(std::int32_t&)
{
    const int n = utilities(5);
    const int s1 = supinf(1), s2 = supinf(2);

    // 1. the governing value of each level pair
    for (int b = 1; b <= n; ++b)
        for (int a = 1; a <= b; ++a) {
            double gm = kNoLevelLimit;
            for (int c = 1; c <= 9; ++c)
                if (G(a, b, c) != 0.0)
                    gm = std::min(gm, G(a, b, c));
            G(a, b, 10) = gm;
        }

    // 2. effective resistances from the top
    for (int l = 1; l <= n; ++l) {
        FT(l) = G(l, l, 10);
        for (int a = 1; a < l; ++a) {
            double above = 0.0;  // what the levels a..l-1 already carry [N]
            for (int k = a; k < l; ++k)
                if (!isCentre(k))
                    above += FT(k);
            FT(l) = std::min(FT(l), G(a, l, 10) - above);
        }
    }
    // 3. effective resistances from the bottom
    for (int l = n; l >= 1; --l) {
        FB(l) = G(l, l, 10);
        for (int b = l + 1; b <= n; ++b) {
            double below = 0.0;  // what the levels l+1..b already carry [N]
            for (int k = l + 1; k <= b; ++k)
                if (!isCentre(k))
                    below += FB(k);
            FB(l) = std::min(FB(l), G(l, b, 10) - below);
        }
    }

    // 4. both compression centres in full compression
    const double N0 = -FT(s1) - FT(s2);
    const double M0 = -FT(s1) * z(s1) - FT(s2) * z(s2);

    // 5.-7. the diagram: points 1..n+1 from the top, n+2..2n+2 back from the bottom
    std::vector<double> M(static_cast<std::size_t>(2 * n + 3)), N(M.size());
    M[1] = M0;
    N[1] = N0;
    for (int k = 1; k <= n; ++k) {
        M[static_cast<std::size_t>(k + 1)] = M[static_cast<std::size_t>(k)] + FT(k) * z(k);
        N[static_cast<std::size_t>(k + 1)] = N[static_cast<std::size_t>(k)] + FT(k);
    }
    double Mb = M0, Nb = N0;
    M[static_cast<std::size_t>(2 * n + 2)] = Mb;
    N[static_cast<std::size_t>(2 * n + 2)] = Nb;
    for (int k = 1; k <= n; ++k) {
        const int l = n - k + 1;
        Mb += FB(l) * z(l);
        Nb += FB(l);
        M[static_cast<std::size_t>(2 * n + 2 - k)] = Mb;
        N[static_cast<std::size_t>(2 * n + 2 - k)] = Nb;
    }
    for (int k = 1; k <= 2 * n + 2; ++k) {
        mnresults(2 * k + 1) = M[static_cast<std::size_t>(k)];
        mnresults(2 * k + 2) = N[static_cast<std::size_t>(k)];
    }

    // 8. the axial resistances where the diagram crosses M = 0. Set afresh here: a side
    // without a crossing has no axial resistance in this joint, never one of an
    // earlier joint.
    mnresults(1) = 0.0;
    mnresults(2) = 0.0;
    for (int l = 1; l <= 2 * n + 1; ++l) {
        double& Ml = M[static_cast<std::size_t>(l)];
        double& Mn = M[static_cast<std::size_t>(l + 1)];
        if (!yes0(Ml, Mn))
            continue;
        double zero = 0.0;
        const double Nx = y0(zero, Ml, Mn, N[static_cast<std::size_t>(l)], N[static_cast<std::size_t>(l + 1)]);
        // A crossing at N = 0 (a joint that carries no axial force on one side) tells
        // nothing of the other side's resistance.
        if (Nx > 0.0)
            mnresults(1) = std::min(Nx, manyvariables(28));
        else if (Nx < 0.0)
            mnresults(2) = std::max(Nx, manyvariables(29));
    }
    // 9.
    mnresults(47) = n;
}

void mncalculation(std::int32_t& flag)
{
    mntreatdata(flag);
    mnductile(flag);
}

}  // namespace zub::moment
