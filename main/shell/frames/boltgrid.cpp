#include "boltgrid.h"

#include "model/boltdata.h"
#include "model/mylib.h"
#include "model/spacinggiveway.h"
#include "frameedit.h"

#include <algorithm>
#include <cmath>

namespace {

/// Lengths closer than this are one [mm].
constexpr double kSame = 1e-6;

}  // namespace

void TBoltGrid::Attach(TBoltData* group)
{
    group_ = group;
    ClearEdited();
    saved_ = {};
    refusal_.reset();
    gaveWay_.reset();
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

std::array<unsigned, 12>& TBoltGrid::typed(int grid) const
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
    const int n = std::clamp(Count(grid), 1, TBoltData::MaxBolts);
    const std::array<unsigned, 12>& t = typed(grid);
    // The mirror of an entry typed in a pair stays with it.
    const int mirror = Paired(grid) && index >= 0 && index <= n ? n - index : index;
    return t.at(static_cast<size_t>(index)) > 0 || t.at(static_cast<size_t>(mirror)) > 0;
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
    std::array<unsigned, 12>& t = typed(grid);
    // A count the list cannot hold (from an old table) is laid out as far as it goes.
    const int n = std::clamp(countOf(grid), 1, TBoltData::MaxBolts);
    const double E = Extent(grid);
    const auto at = [&s](int k) -> double& { return s[static_cast<size_t>(k)]; };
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
            t[0] = t[1] = 0;
            return {};
        }
        // Symmetric about the axis: the half typed in is mirrored onto the other. The
        // mirror was not typed: the pair stays (or gives way) as the entry typed does.
        const bool upper = typedIndex >= 0 && 2 * typedIndex > n;
        for (int k = 0; 2 * k < n; ++k) {
            const int from = upper ? n - k : k, to = upper ? k : n - k;
            at(to) = at(from);
            if (from == typedIndex)
                t[static_cast<size_t>(to)] = 0;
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
            return {true, sum, 0.0, -1};
        return {};
    }
    if (!(E > 0) || std::fabs(sum - E) <= kSame)
        return {};

    const TGiveWay g = GiveWay(s, t, n, E, paired, typedIndex, countChanged);
    if (g.room)
        return {true, std::nullopt, 0.0, g.typedEntry};
    return {false, std::nullopt, g.least, -1};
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

void TBoltGrid::noteGaveWay(int grid, const TCompletion& c)
{
    if (c.gaveWay < 0)
        return;
    const int n = std::clamp(Count(grid), 1, TBoltData::MaxBolts);
    gaveWay_ = LangFormat("Endplate", "TypedGaveWay",
                          {GridEntryName(grid, c.gaveWay, n), FrameNumberText(Entry(grid, c.gaveWay))});
}

void TBoltGrid::Complete()
{
    if (!group_)
        return;
    gaveWay_.reset();
    // A count below its direction's least (1, or 2 for bolts paired either side of a
    // web) is raised to it through the group's setters.
    group_->RaiseCountsToLeast();
    TCompletion done[2];
    for (int grid : {gridHorizontal, gridVertical})
        done[grid - 1] = completeDirection(grid, editedGrid_ == grid ? editedRow_ - 1 : -1, false);
    for (int grid : {gridHorizontal, gridVertical})
        noteGaveWay(grid, done[grid - 1]);
    for (int grid : {gridHorizontal, gridVertical})
        deriveExtent(grid, done[grid - 1]);
}

void TBoltGrid::finishEntry(int grid, int row, const TCompletion& c)
{
    editedRow_ = row;
    editedGrid_ = grid;
    const int other = grid == gridHorizontal ? gridVertical : gridHorizontal;
    const TCompletion o = completeDirection(other, -1, false);
    noteGaveWay(grid, c);
    noteGaveWay(other, o);
    deriveExtent(grid, c);
    deriveExtent(other, o);
}

bool TBoltGrid::TypeEntry(int grid, int row, double value)
{
    refusal_.reset();
    gaveWay_.reset();
    if (!group_ || (grid != gridHorizontal && grid != gridVertical) || row < 1 ||
        row > std::min(Count(grid), TBoltData::MaxBolts) + 1)
        return false;
    group_->RaiseCountsToLeast();
    const auto d = static_cast<size_t>(Direction(grid) - 1);
    std::array<double, 12>& s = list(grid);
    std::array<unsigned, 12>& t = typed(grid);
    const std::array<double, 12> before = s;
    const std::array<unsigned, 12> typedBefore = t;
    const bool asRead = group_->ListAsRead[d];
    const int n = std::clamp(Count(grid), 1, TBoltData::MaxBolts);
    const auto k = static_cast<size_t>(row - 1);
    group_->ListAsRead[d] = false;
    if (!(value > 0)) {
        // An entry typed as 0 (or cleared) is given back: it (with its mirror, where the
        // bolts are paired) has no value and takes up what the others leave. Where they
        // leave nothing, it keeps its value, no longer typed: it gives way first.
        const auto mirror = static_cast<size_t>(Paired(grid) ? n - (row - 1) : row - 1);
        s[k] = s[mirror] = 0.0;
        t[k] = t[mirror] = 0;
        TCompletion c = completeDirection(grid, -1, false);
        if (!c.room) {
            s[k] = before[k];
            s[mirror] = before[mirror];
            c = {};
        }
        finishEntry(grid, row, c);
        return true;
    }
    s[k] = value;
    t[k] = ++group_->Typings;
    const TCompletion c = completeDirection(grid, row - 1, false);
    if (!c.room) {
        refusal_ = LangFormat("Endplate", "EntryDoesNotFit",
                              {GridEntryName(grid, row - 1, n), FrameNumberText(value), FrameNumberText(c.least),
                               FrameNumberText(Extent(grid))});
        s = before;
        t = typedBefore;
        --group_->Typings;
        group_->ListAsRead[d] = asRead;
        return false;
    }
    finishEntry(grid, row, c);
    return true;
}

std::optional<std::string> TBoltGrid::ChangeCount(int grid, int n)
{
    ClearEdited();
    refusal_.reset();
    gaveWay_.reset();
    if (!group_)
        return std::nullopt;
    const int min = MinCount(grid), max = MaxCount(grid);
    if (n < min || n > max)
        return "Data error (OUT OF RANGE): Min=" + std::to_string(min) + " , Max=" +
               std::to_string(max);
    const auto d = static_cast<size_t>(Direction(grid) - 1);
    std::array<double, 12>& s = list(grid);
    std::array<unsigned, 12>& t = typed(grid);
    std::array<double, 12>& saved = saved_[grid == gridVertical];
    const std::array<double, 12> before = s, savedBefore = saved;
    const std::array<unsigned, 12> typedBefore = t;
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
        t[k] = 0;
    }
    // The last edge distance moves to the new last position, where it takes up the rest.
    if (old >= 1 && lastEdge > 0)
        s[static_cast<size_t>(n)] = lastEdge;
    for (int k = n; k < 12; ++k)
        t[static_cast<size_t>(k)] = 0;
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
    noteGaveWay(grid, c);
    deriveExtent(grid, c);
    return std::nullopt;
}

std::optional<std::string> TBoltGrid::ExtentRefusal(int grid, double extent, const std::string& field) const
{
    if (!group_ || (grid != gridHorizontal && grid != gridVertical) || !(extent > 0))
        return std::nullopt;
    const int n = std::clamp(Count(grid), 1, TBoltData::MaxBolts);
    // The grid as the new extent would leave it, on copies: nothing changes here.
    std::array<double, 12> s = list(grid);
    std::array<unsigned, 12> t = typed(grid);
    double sum = 0.0;
    for (int k = 0; k <= n; ++k)
        sum += s[static_cast<size_t>(k)];
    if (std::fabs(sum - extent) <= kSame || (Paired(grid) && n == 1))
        return std::nullopt;
    if (GiveWay(s, t, n, extent, Paired(grid), -1, false).room)
        return std::nullopt;
    // No entry can give way: where the entries kept as typed (a pair whole) take the
    // extent, it is refused naming them; otherwise the entries stand as they are (the
    // check then finds the bolts outside), as for an extent changed another way.
    std::vector<int> kept;
    double take = 0.0;
    for (int k = 0; k <= n; ++k)
        if (Typed(grid, k) && s[static_cast<size_t>(k)] > 0) {
            kept.push_back(k);
            take += s[static_cast<size_t>(k)];
        }
    if (kept.empty() || take < extent - kSame)
        return std::nullopt;
    return LangFormat("Endplate", "ExtentDoesNotFit",
                      {field, FrameNumberText(extent), typedEntries(grid, kept, n), FrameNumberText(take)});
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
