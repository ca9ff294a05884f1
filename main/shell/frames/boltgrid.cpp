#include "boltgrid.h"

#include "model/boltdata.h"
#include "frameedit.h"

#include <algorithm>

void TBoltGrid::Attach(TBoltData* group)
{
    group_ = group;
    ClearEdited();
    saved_ = {};
}

int TBoltGrid::Direction(int grid) const
{
    const bool horizontal = grid == gridHorizontal;
    return (horizontal == group_->AxesSwapped) ? 2 : 1;
}

int& TBoltGrid::countOf(int grid) const
{
    return Direction(grid) == 1 ? group_->n1 : group_->n2;
}

std::array<double, 12>& TBoltGrid::list(int grid) const
{
    return Direction(grid) == 1 ? group_->p1 : group_->p2;
}

int TBoltGrid::Count(int grid) const { return countOf(grid); }

int TBoltGrid::MinCount(int grid) const
{
    return std::max(1, grid == gridHorizontal ? group_->MinColumns : group_->MinRows);
}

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

bool TBoltGrid::CountEditable(int grid) const
{
    const bool editable = grid == gridHorizontal ? group_->ColumnsEditable : group_->RowsEditable;
    const int max = grid == gridHorizontal ? group_->MaxColumns : group_->MaxRows;
    return editable && !(Paired(grid) && max == 2);
}

void TBoltGrid::completeDirection(int grid)
{
    std::array<double, 12>& s = list(grid);
    // A count the list cannot hold (from an old table) is laid out as far as it goes.
    const int n = std::clamp(countOf(grid), 1, TBoltData::MaxBolts);
    const double E = Extent(grid);
    // Only the grid typed in keeps its typed entry; the other direction is completed
    // as if nothing was typed in it.
    const int r = editedGrid_ == grid ? editedRow_ : 0;
    // A whole list as read from the record is shown as it stands: nothing it follows
    // from has changed since (a stored last edge distance is never made up anew).
    bool whole = true;
    for (int k = 0; k <= n; ++k)
        whole = whole && s[static_cast<size_t>(k)] > 0;
    if (r == 0 && whole && group_->ListAsRead[static_cast<size_t>(Direction(grid) - 1)])
        return;
    const int m = n / 2;
    if (Paired(grid)) {
        if (n == 1) {
            // One bolt on the axis of symmetry: the two edge distances are equal.
            s[0] = s[1] = E / 2;
        } else if (r - 1 == m) {
            // The middle entry was typed: the edge distances share what is left.
            double S = s[m];
            for (int k = 1; k <= m - 1; ++k)
                S += 2 * s[k];
            s[0] = s[n] = (E - S) / 2;
        } else {
            for (int k = 0; k <= m - 1; ++k) {
                if (r > m)
                    s[k] = s[n - k];
                else
                    s[n - k] = s[k];
            }
            double S = 0;
            for (int k = 0; k <= m - 1; ++k)
                S += s[k];
            s[m] = E - 2 * S;
        }
    } else if (r == n + 1) {
        double S = 0;
        for (int k = 1; k <= n; ++k)
            S += s[k];
        s[0] = E - S;
    } else {
        double S = 0;
        for (int k = 0; k <= n - 1; ++k)
            S += s[k];
        s[n] = E - S;
    }
}

void TBoltGrid::Complete()
{
    if (!group_)
        return;
    // A count below its direction's least (1, or 2 for bolts paired either side of a
    // web) is raised to it through the group's setters.
    for (int grid : {gridHorizontal, gridVertical}) {
        const int least = MinCount(grid);
        if (Count(grid) < least)
            Direction(grid) == 1 ? group_->SetRows(least) : group_->SetColumns(least);
    }
    completeDirection(gridHorizontal);
    completeDirection(gridVertical);
}

bool TBoltGrid::TypeEntry(int grid, int row, double value)
{
    if (!group_ || (grid != gridHorizontal && grid != gridVertical) || row < 1 ||
        row > std::min(Count(grid), TBoltData::MaxBolts) + 1)
        return false;
    editedRow_ = row;
    editedGrid_ = grid;
    group_->ListAsRead[static_cast<size_t>(Direction(grid) - 1)] = false;
    list(grid)[static_cast<size_t>(row - 1)] = value;
    Complete();
    return true;
}

std::optional<std::string> TBoltGrid::ChangeCount(int grid, int n)
{
    ClearEdited();
    if (!group_)
        return std::nullopt;
    const int min = MinCount(grid), max = MaxCount(grid);
    if (n < min || n > max)
        return "Data error (OUT OF RANGE): Min=" + std::to_string(min) + " , Max=" +
               std::to_string(max);
    std::array<double, 12>& s = list(grid);
    std::array<double, 12>& saved = saved_[grid == gridVertical];
    const int old = std::clamp(countOf(grid), 0, TBoltData::MaxBolts);
    for (int k = 0; k < old; ++k)
        saved[k] = s[k];
    countOf(grid) = n;
    group_->ListAsRead[static_cast<size_t>(Direction(grid) - 1)] = false;
    // Each new position, one after the other as if the count rose one at a time: the
    // pitch it had before the count was lowered, else a copy of the pitch before it.
    // (Its old entry is the old last edge distance, or nothing: never a pitch.)
    for (int k = std::max(old, 1); k <= n - 1; ++k)
        s[k] = saved[k] > 0 ? saved[k] : s[k - 1];
    Complete();
    return std::nullopt;
}

std::vector<TBoltGrid::Row> TBoltGrid::Rows(int grid, const std::string& heading) const
{
    std::vector<Row> rows;
    rows.push_back({heading, "mm"});
    if (!group_)
        return rows;
    const int n = std::clamp(Count(grid), 0, TBoltData::MaxBolts);
    const std::string edge = grid == gridHorizontal ? "e2" : "e1";
    for (int k = 0; k <= n; ++k) {
        std::string label = k == 0 ? edge : (k == n ? edge + "n" : "p" + std::to_string(k));
        rows.push_back({label, FrameNumberText(Entry(grid, k))});
    }
    return rows;
}
