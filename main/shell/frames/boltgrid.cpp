#include "boltgrid.h"

#include "model/boltdata.h"
#include "model/mylib.h"
#include "frameedit.h"

#include <algorithm>
#include <cmath>

namespace {

/// Lengths closer than this are one [mm].
constexpr double kSame = 1e-6;

/// One unknown of a list: an entry, or with paired bolts an entry and its mirror.
struct TUnit {
    int k;     //!< the entry (the first of a pair)
    int mult;  //!< 1, or 2 for a pair
};

}  // namespace

void TBoltGrid::Attach(TBoltData* group)
{
    group_ = group;
    ClearEdited();
    saved_ = {};
    refusal_.reset();
}

int TBoltGrid::Direction(int grid) const { return group_->DirectionShown(grid); }

int& TBoltGrid::countOf(int grid) const
{
    return Direction(grid) == 1 ? group_->n1 : group_->n2;
}

std::array<double, 12>& TBoltGrid::list(int grid) const
{
    return Direction(grid) == 1 ? group_->p1 : group_->p2;
}

std::array<bool, 12>& TBoltGrid::typed(int grid) const
{
    return group_->Typed[static_cast<size_t>(Direction(grid) - 1)];
}

int TBoltGrid::Count(int grid) const { return countOf(grid); }

int TBoltGrid::MinCount(int grid) const { return group_->LeastCount(grid); }

int TBoltGrid::MaxCount(int grid) const
{
    return std::min(TBoltData::MaxBolts, grid == gridHorizontal ? group_->MaxColumns : group_->MaxRows);
}

bool TBoltGrid::Paired(int grid) const
{
    return grid == gridHorizontal ? group_->ColumnsPaired : group_->RowsPaired;
}

double TBoltGrid::Extent(int grid) const
{
    return Direction(grid) == 1 ? group_->Extent1 : group_->Extent2;
}

double TBoltGrid::Entry(int grid, int index) const
{
    return list(grid).at(static_cast<size_t>(index));
}

bool TBoltGrid::Typed(int grid, int index) const
{
    return typed(grid).at(static_cast<size_t>(index));
}

bool TBoltGrid::CountEditable(int grid) const
{
    const bool editable = grid == gridHorizontal ? group_->ColumnsEditable : group_->RowsEditable;
    const int max = grid == gridHorizontal ? group_->MaxColumns : group_->MaxRows;
    return editable && !(Paired(grid) && max == 2);
}

bool TBoltGrid::extentFollows(int grid) const
{
    const auto d = static_cast<size_t>(Direction(grid) - 1);
    return group_->SetOwnerExtent[d] && (!(Extent(grid) > 0) || group_->ExtentDerived[d]);
}

TBoltGrid::TCompletion TBoltGrid::completeDirection(int grid, int typedIndex, bool countChanged)
{
    std::array<double, 12>& s = list(grid);
    std::array<bool, 12>& t = typed(grid);
    // A count the list cannot hold (from an old table) is laid out as far as it goes.
    const int n = std::clamp(countOf(grid), 1, TBoltData::MaxBolts);
    const double E = Extent(grid);
    const auto at = [&s](int k) -> double& { return s[static_cast<size_t>(k)]; };
    const auto wasTyped = [&t](int k) { return t[static_cast<size_t>(k)]; };
    // A whole list as read from the record is shown as it stands: nothing it follows
    // from has changed since (a stored last edge distance is never made up anew).
    bool whole = true;
    for (int k = 0; k <= n; ++k)
        whole = whole && at(k) > 0;
    if (typedIndex < 0 && !countChanged && whole && group_->ListAsRead[static_cast<size_t>(Direction(grid) - 1)])
        return {};

    const bool paired = Paired(grid);
    const bool follows = extentFollows(grid);
    if (paired) {
        if (n == 1 && E > 0 && !follows) {
            // One bolt on the axis of symmetry: the two edge distances are equal.
            at(0) = at(1) = E / 2;
            t[0] = t[1] = false;
            return {};
        }
        // Symmetric about the axis: the half typed in is mirrored onto the other.
        const bool upper = typedIndex >= 0 && 2 * typedIndex > n;
        for (int k = 0; 2 * k < n; ++k) {
            const int from = upper ? n - k : k, to = upper ? k : n - k;
            at(to) = at(from);
            t[static_cast<size_t>(to)] = wasTyped(from);
        }
    }

    double sum = 0.0;
    bool given = true;
    for (int k = 0; k <= n; ++k) {
        sum += at(k);
        given = given && at(k) > 0;
    }
    if (follows) {
        // The extent follows the entries once each has a value.
        if (given && std::fabs(sum - E) > kSame)
            return {true, sum, 0.0, {}};
        return {};
    }
    if (!(E > 0) || std::fabs(sum - E) <= kSame)
        return {};

    // The unknowns in the order they take up the rest.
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
    const auto holds = [&](const TUnit& u, int k) { return k == u.k || (u.mult == 2 && k == n - u.k); };
    const auto typedUnit = [&](const TUnit& u) { return wasTyped(u.k) || (u.mult == 2 && wasTyped(n - u.k)); };
    // Only what the engineer did not type gives way: an entry without a value first,
    // then one copied, read or derived. A typed entry is changed by its own typing only.
    std::vector<TUnit> order;
    std::vector<int> kept;  // the typed entries that stay, by index
    for (int pass = 0; pass < 2; ++pass)
        for (const TUnit& u : units) {
            if (typedIndex >= 0 && holds(u, typedIndex))
                continue;  // what was just typed stays
            const bool isTyped = typedUnit(u);
            if (isTyped && pass == 0) {
                kept.push_back(u.k);
                if (u.mult == 2 && n - u.k != u.k)
                    kept.push_back(n - u.k);
            }
            if (!isTyped && (pass == 0) == !(at(u.k) > 0))
                order.push_back(u);
        }
    for (const TUnit& u : order) {
        const double v = (E - (sum - u.mult * at(u.k))) / u.mult;
        if (v > kSame) {
            at(u.k) = v;
            t[static_cast<size_t>(u.k)] = false;
            if (u.mult == 2) {
                at(n - u.k) = v;
                t[static_cast<size_t>(n - u.k)] = false;
            }
            return {};
        }
    }
    // The figure that decides: what stays when the entry that could give way most is
    // taken to nothing (everything, where no entry may give way).
    double least = sum;
    for (const TUnit& u : order)
        least = std::min(least, sum - u.mult * at(u.k));
    std::sort(kept.begin(), kept.end());
    return {false, std::nullopt, least, kept};
}

void TBoltGrid::deriveExtent(int grid, const TCompletion& c)
{
    if (!c.extent)
        return;
    const auto d = static_cast<size_t>(Direction(grid) - 1);
    // The owner's setter gives the extent (and refreshes the editor, which finds the
    // list complete); it is marked as derived after.
    group_->SetOwnerExtent[d](*c.extent);
    group_->ExtentDerived[d] = true;
}

void TBoltGrid::Complete()
{
    if (!group_)
        return;
    // A count below its direction's least (1, or 2 for bolts paired either side of a
    // web) is raised to it through the group's setters.
    group_->RaiseCountsToLeast();
    TCompletion done[2];
    for (int grid : {gridHorizontal, gridVertical})
        done[grid - 1] = completeDirection(grid, editedGrid_ == grid ? editedRow_ - 1 : -1, false);
    for (int grid : {gridHorizontal, gridVertical})
        deriveExtent(grid, done[grid - 1]);
}

bool TBoltGrid::TypeEntry(int grid, int row, double value)
{
    refusal_.reset();
    if (!group_ || (grid != gridHorizontal && grid != gridVertical) || row < 1 ||
        row > std::min(Count(grid), TBoltData::MaxBolts) + 1)
        return false;
    group_->RaiseCountsToLeast();
    const auto d = static_cast<size_t>(Direction(grid) - 1);
    std::array<double, 12>& s = list(grid);
    std::array<bool, 12>& t = typed(grid);
    const std::array<double, 12> before = s;
    const std::array<bool, 12> typedBefore = t;
    const bool asRead = group_->ListAsRead[d];
    const auto k = static_cast<size_t>(row - 1);
    s[k] = value;
    // An entry cleared (or typed as 0) is not given: it gives way first.
    t[k] = value > 0;
    group_->ListAsRead[d] = false;
    const TCompletion c = completeDirection(grid, row - 1, false);
    if (!c.room) {
        const int n = std::clamp(Count(grid), 1, TBoltData::MaxBolts);
        const std::string entry = GridEntryName(grid, row - 1, n);
        if (c.kept.empty())
            refusal_ = LangFormat("Endplate", "EntryDoesNotFit",
                                  {entry, FrameNumberText(value), FrameNumberText(c.least),
                                   FrameNumberText(Extent(grid))});
        else
            refusal_ = LangFormat("Endplate", "EntryMeetsTyped",
                                  {entry, FrameNumberText(value), typedEntries(grid, c.kept, n),
                                   FrameNumberText(c.least), FrameNumberText(Extent(grid))});
        s = before;
        t = typedBefore;
        group_->ListAsRead[d] = asRead;
        return false;
    }
    editedRow_ = row;
    editedGrid_ = grid;
    const int other = grid == gridHorizontal ? gridVertical : gridHorizontal;
    const TCompletion o = completeDirection(other, -1, false);
    deriveExtent(grid, c);
    deriveExtent(other, o);
    return true;
}

std::optional<std::string> TBoltGrid::ChangeCount(int grid, int n)
{
    ClearEdited();
    refusal_.reset();
    if (!group_)
        return std::nullopt;
    const int min = MinCount(grid), max = MaxCount(grid);
    if (n < min || n > max)
        return "Data error (OUT OF RANGE): Min=" + std::to_string(min) + " , Max=" +
               std::to_string(max);
    const auto d = static_cast<size_t>(Direction(grid) - 1);
    std::array<double, 12>& s = list(grid);
    std::array<bool, 12>& t = typed(grid);
    std::array<double, 12>& saved = saved_[grid == gridVertical];
    const std::array<double, 12> before = s, savedBefore = saved;
    const std::array<bool, 12> typedBefore = t;
    const int countBefore = countOf(grid);
    const bool asRead = group_->ListAsRead[d];
    const int old = std::clamp(countBefore, 0, TBoltData::MaxBolts);
    for (int k = 0; k < old; ++k)
        saved[k] = s[k];
    const double lastEdge = s[static_cast<size_t>(old)];
    countOf(grid) = n;
    group_->ListAsRead[d] = false;
    // Each new position, one after the other as if the count rose one at a time: the
    // pitch it had before the count was lowered, else a copy of the pitch before it.
    // (Its old entry is the old last edge distance, or nothing: never a pitch.)
    for (int k = std::max(old, 1); k <= n - 1; ++k) {
        s[k] = saved[k] > 0 ? saved[k] : s[k - 1];
        t[k] = false;
    }
    // The last edge distance moves to the new last position, where it takes up the rest.
    if (old >= 1 && lastEdge > 0)
        s[static_cast<size_t>(n)] = lastEdge;
    for (int k = n; k < 12; ++k)
        t[static_cast<size_t>(k)] = false;
    const TCompletion c = completeDirection(grid, -1, true);
    if (!c.room) {
        double take = 0.0;  // from the edge to the last bolt
        for (int k = 0; k < n; ++k)
            take += s[static_cast<size_t>(k)];
        const std::string refused =
            LangFormat("Endplate", "CountDoesNotFit",
                       {GridCountLabel(grid), static_cast<long long>(n), FrameNumberText(take),
                        FrameNumberText(Extent(grid))});
        s = before;
        saved = savedBefore;
        t = typedBefore;
        countOf(grid) = countBefore;
        group_->ListAsRead[d] = asRead;
        refusal_ = refused;
        return refused;
    }
    deriveExtent(grid, c);
    return std::nullopt;
}

std::optional<std::string> TBoltGrid::ExtentRefusal(int grid, double extent, const std::string& field) const
{
    if (!group_ || (grid != gridHorizontal && grid != gridVertical) || !(extent > 0))
        return std::nullopt;
    const int n = std::clamp(Count(grid), 1, TBoltData::MaxBolts);
    const std::array<double, 12>& s = list(grid);
    const std::array<bool, 12>& t = typed(grid);
    double kept = 0.0;  // the typed entries
    bool free = false;  // an entry that may give way, and must keep some room
    std::vector<int> typedOnes;
    for (int k = 0; k <= n; ++k) {
        const auto i = static_cast<size_t>(k);
        if (t[i] && s[i] > 0) {
            kept += s[i];
            typedOnes.push_back(k);
        } else {
            free = true;
        }
    }
    const std::string named = typedEntries(grid, typedOnes, n);
    // Entries that give way must keep some room; typed ones alone fill it exactly, as
    // none of them gives way to a wider plate either.
    const bool fits = free ? kept < extent - kSame : std::fabs(kept - extent) <= kSame;
    if (named.empty() || fits)
        return std::nullopt;
    return LangFormat("Endplate", "ExtentDoesNotFit",
                      {field, FrameNumberText(extent), named, FrameNumberText(kept)});
}

std::string TBoltGrid::typedEntries(int grid, const std::vector<int>& indices, int n) const
{
    std::string named;
    for (const int k : indices)
        named += (named.empty() ? "" : ", ") + GridEntryName(grid, k, n) + " = " + FrameNumberText(Entry(grid, k));
    return named;
}

std::vector<TBoltGrid::Row> TBoltGrid::Rows(int grid, const std::string& heading) const
{
    std::vector<Row> rows;
    rows.push_back({heading, "mm"});
    if (!group_)
        return rows;
    const int n = std::clamp(Count(grid), 0, TBoltData::MaxBolts);
    for (int k = 0; k <= n; ++k)
        rows.push_back({GridEntryLabel(grid, k, n), FrameNumberText(Entry(grid, k))});
    return rows;
}
