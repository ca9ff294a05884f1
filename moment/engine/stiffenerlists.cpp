// Bolt rows above the tension stiffener and the additional stiffeners, and the lists
// of separators (stiffeners) that cut the column flange and the end plate into the
// T-stubs of their row groups.
#include "engine/stifflists.h"
#include "engine/steps.h"

#include "common/rowlevers.h"

#include <cmath>
#include <vector>

namespace zub::moment {

namespace {

struct Separator {
    std::int32_t rows;  // bolt rows above it
    double distance;    // from the centre of compression [mm]
};

// The bolt rows (of the param(2) rows above the beam's lower edge) that lie above a
// separator at distance X from the centre of compression: the rows from the first
// down to the last one still at X or above.
std::int32_t rowsAbove(double D, double X)
{
    if (D < X) return 0;
    const int rows = param(2);
    double T = D;
    for (int k = 1; k <= rows - 1; ++k) {
        T -= general(102 + k);
        if (T < X) return k;
    }
    return rows;
}

// Number of stiffeners of a list: the first plus one per positive distance.
template <int NI>
int stiffenerCount(const StiffenerList<NI>& list)
{
    int n = 1;
    for (int k = 4; k <= 11; ++k)
        if (list(k) > 0.0) ++n;
    return n;
}

// The separators of a list in their order, the first nearest the tension side:
// X_1 = value 3, X_j = X_(j−1) − value (j + 2).
template <int NI>
std::vector<Separator> separators(const StiffenerList<NI>& list, int n, double D)
{
    std::vector<Separator> s;
    double X = list(3);
    for (int j = 1; j <= n; ++j) {
        s.push_back({rowsAbove(D, X), X});
        X -= list(3 + j);
    }
    return s;
}

}  // namespace

double firstRowLever()
{
    const levers::Haunch haunch{jaret(1), jaret(4), jaret(9)};
    return levers::firstRow(poutre(1), poutre(6), general[gen::haunchCode] != 0 ? &haunch : nullptr, pdabout(8),
                            general(102));
}

void stiffenerlists()
{
    const bool stiffeners = codes(9) != 0;
    const bool tensionStiffener = stiffeners && raid2(2) == 1;
    const double D = firstRowLever();
    const double ds = raid1(5);

    // Rows above the tension stiffener, r_s.
    raid1.rowsAbove = tensionStiffener ? rowsAbove(D, ds) : 0;

    const std::int32_t extra = general[gen::extraStiffeners];

    // Column list, with the tension stiffener merged in.
    if (extra == 1 || extra == 2) {
        const int n = stiffenerCount(ist_c);
        const std::vector<Separator> own = separators(ist_c, n, D);
        ist_c[istpos::count] = n;
        for (int j = 1; j <= n; ++j) ist_c[istpos::rowCounts + j - 1] = own[j - 1].rows;

        std::vector<Separator> merged = own;
        if (tensionStiffener) {
            const Separator t{raid1.rowsAbove, ds};
            // Before the first stiffener with at least as many rows above it; the first
            // stiffener only when it has more.
            std::size_t at = merged.size();
            if (t.rows < own[0].rows) {
                at = 0;
            } else {
                for (std::size_t k = 1; k < own.size(); ++k)
                    if (own[k].rows >= t.rows) {
                        at = k;
                        break;
                    }
            }
            merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(at), t);
            general(210) = merged.front().distance;
            for (std::size_t m = 0; m + 1 < merged.size(); ++m)
                general(191 + static_cast<int>(m)) = merged[m].distance - merged[m + 1].distance;
        }
        ist_c[istpos::mergedCount] = static_cast<std::int32_t>(merged.size());
        for (std::size_t m = 0; m < merged.size(); ++m)
            ist_c[istpos::mergedRows + static_cast<int>(m)] = merged[m].rows;
    }

    // End-plate list: the beam's tension flange is its first separator.
    if (codes(3) != 0 && (extra == 2 || extra == 3)) {
        const int n = stiffenerCount(ist_b);
        const std::vector<Separator> own = separators(ist_b, n, D);
        ist_b[istpos::count] = n;
        for (int j = 1; j <= n; ++j) ist_b[istpos::rowCounts + j - 1] = own[j - 1].rows;
        ist_b[istpos::mergedCount] = n + 1;
        const std::int32_t first = codes(3) == 1 ? 1 : 0;  // the extension's row
        ist_b[istpos::firstCount] = first;

        const levers::Haunch haunch{jaret(1), jaret(4), jaret(9)};
        const double P = levers::beamTop(poutre(1), poutre(6), general[gen::haunchCode] != 0 ? &haunch : nullptr) -
                         0.5 * poutre(7);
        general[gen::mergedRowsBeam] = first;
        for (int j = 1; j <= n; ++j) general[gen::mergedRowsBeam + j] = own[j - 1].rows;
        general(gen::mergedDistBeam) = P - ist_b(3);
        for (int j = 1; j <= n - 1; ++j) general(gen::mergedDistBeam + j) = ist_b(3 + j);
        general(gen::mergedDistBeam + istpos::maxEntries) = P;
    }
}

}  // namespace zub::moment
