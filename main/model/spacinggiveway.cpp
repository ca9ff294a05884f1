#include "spacinggiveway.h"

#include "common/boltholes.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

/// Lengths closer than this are one [mm].
constexpr double kSame = 1e-6;

/// One unknown of a list: an entry, or with paired bolts an entry and its mirror.
struct TUnit {
    int k;     //!< the entry (the first of a pair)
    int mult;  //!< 1, or 2 for a pair
};

}  // namespace

TSpacingLeast SpacingLeast(double d0)
{
    if (!(d0 > 0))
        return {};
    return {zub::holes::leastEdge(d0), zub::holes::leastPitch(d0)};
}

TGiveWay GiveWay(std::array<double, 12>& s, std::array<unsigned, 12>& t, int n, double E, bool paired,
                 int typedIndex, bool countChanged, const TSpacingLeast& least)
{
    const auto at = [&s](int k) -> double& { return s[static_cast<size_t>(k)]; };
    const auto stamp = [&t](int k) { return t[static_cast<size_t>(k)]; };
    double sum = 0.0;
    for (int k = 0; k <= n; ++k)
        sum += at(k);
    std::vector<TUnit> units;
    if (paired) {
        units.push_back({0, n == 0 ? 1 : 2});
        for (int k = n / 2; k >= 1; --k)
            units.push_back({k, 2 * k == n ? 1 : 2});
    } else {
        units.push_back({n, 1});
        if (!countChanged) {
            units.push_back({0, 1});
            for (int k = n - 1; k >= 1; --k)
                units.push_back({k, 1});
        }
    }
    const auto mirror = [n](const TUnit& u) { return u.mult == 2 ? n - u.k : u.k; };
    const auto holds = [&](const TUnit& u, int k) { return k == u.k || k == mirror(u); };
    const auto typedAt = [&](const TUnit& u) { return std::max(stamp(u.k), stamp(mirror(u))); };
    std::vector<TUnit> order;
    for (const bool valued : {false, true})
        for (const TUnit& u : units)
            if (!(typedIndex >= 0 && holds(u, typedIndex)) && typedAt(u) == 0 && (at(u.k) > 0) == valued)
                order.push_back(u);
    std::vector<TUnit> typedUnits;
    for (const TUnit& u : units)
        if (!(typedIndex >= 0 && holds(u, typedIndex)) && typedAt(u) > 0)
            typedUnits.push_back(u);
    std::stable_sort(typedUnits.begin(), typedUnits.end(),
                     [&](const TUnit& a, const TUnit& b) { return typedAt(a) < typedAt(b); });
    order.insert(order.end(), typedUnits.begin(), typedUnits.end());

    const auto leastOf = [&](const TUnit& u) { return least.Of(u.k, n); };
    for (const TUnit& u : order) {
        const double v = (E - (sum - u.mult * at(u.k))) / u.mult;
        if (!(v > kSame) || v < leastOf(u) - kSame)
            continue;
        TGiveWay done;
        const bool typed = typedAt(u) > 0;
        done.entry = typed && stamp(mirror(u)) > stamp(u.k) ? mirror(u) : u.k;
        done.typedEntry = typed ? done.entry : -1;
        done.before = at(u.k);
        at(u.k) = at(mirror(u)) = v;
        t[static_cast<size_t>(u.k)] = t[static_cast<size_t>(mirror(u))] = 0;
        return done;
    }
    // The figures that decide: what the entries take with the one that leaves most room
    // at its least (everything, where no entry may give way).
    TGiveWay refused;
    refused.room = false;
    refused.least = sum;
    for (const TUnit& u : order) {
        const double take = sum - u.mult * (at(u.k) - leastOf(u));
        if (refused.wouldGiveWay < 0 || take < refused.least) {
            refused.least = take;
            refused.wouldGiveWay = u.k;
        }
    }
    // A shorter extent with the holes known: the entries give way in turn, each to its
    // least, the last taking what is left. (Entries of no least have no floor to give
    // way to but nothing, which none may reach.)
    bool known = !order.empty();
    for (const TUnit& u : order)
        known = known && leastOf(u) > 0;
    if (!known || !(sum > E))
        return refused;
    double room = 0.0;
    for (const TUnit& u : order)
        room += u.mult * std::max(0.0, at(u.k) - leastOf(u));
    if (sum - room > E + kSame) {
        refused.least = sum - room;
        refused.every = std::count_if(order.begin(), order.end(),
                                      [&](const TUnit& u) { return at(u.k) > leastOf(u) + kSame; }) > 1;
        return refused;
    }
    TGiveWay done;
    double rest = sum - E;
    for (const TUnit& u : order) {
        const double give = std::min(rest, u.mult * std::max(0.0, at(u.k) - leastOf(u)));
        if (!(give > kSame))
            continue;
        const bool typed = typedAt(u) > 0;
        const int entry = typed && stamp(mirror(u)) > stamp(u.k) ? mirror(u) : u.k;
        const TGiveWay::TFurther said{entry, typed ? entry : -1, at(u.k)};
        if (done.entry < 0)
            done.entry = said.entry, done.typedEntry = said.typedEntry, done.before = said.before;
        else
            done.further.push_back(said);
        at(u.k) = at(mirror(u)) = at(u.k) - give / u.mult;
        t[static_cast<size_t>(u.k)] = t[static_cast<size_t>(mirror(u))] = 0;
        rest -= give;
        if (rest <= kSame)
            break;
    }
    return done;
}
