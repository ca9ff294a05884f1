// The rules of the bolt-group editor, without widgets: which direction each grid and
// count shows, how the spacing lists are completed after an entry was typed, what a
// new bolt count does to them, and what the grids' cells read.
//
// A direction's spacing list s has n + 1 entries for n bolts: s[0] the edge distance
// before the first bolt, s[1] .. s[n-1] the pitches, s[n] the edge distance after the
// last; they add up to the extent E of the plate or leg in that direction.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class TBoltData;

/// The grids: 1 horizontal (StringGrid1, bolt columns), 2 vertical (StringGrid2, rows).
enum TPitchGrid : int { gridNone = 0, gridHorizontal = 1, gridVertical = 2 };

class TBoltGrid {
public:
    /// Binds the rules to a group: nothing typed, the saved spacing lists cleared.
    void Attach(TBoltData* group);
    TBoltData* Group() const { return group_; }

    /// The group's direction (1 or 2) that the grid shows: the horizontal grid shows
    /// direction 2 when the axes are swapped, else direction 1.
    int Direction(int grid) const;
    int Count(int grid) const;
    /// The count's limits (the group's, never beyond the spacing list's 1 .. MaxBolts).
    int MinCount(int grid) const;
    int MaxCount(int grid) const;
    bool Paired(int grid) const;
    double Extent(int grid) const;
    double Entry(int grid, int index) const;
    /// The count edit is editable (it cannot be for a paired direction of at most two).
    bool CountEditable(int grid) const;

    /// Counts below their least become it (through the group's setters), then each direction's
    /// list is completed after the entry typed in row `EditedRow` of `EditedGrid`:
    /// a free direction lets the last edge distance take up the rest of the extent (the
    /// first when the last was typed); a paired direction is laid out symmetrically.
    /// The lists are written straight into the group; no event fires.
    void Complete();
    /// The entry of row `row` (1 = s[0]) of the grid was typed: stored, the lists
    /// completed. False when the row is no entry of the grid.
    bool TypeEntry(int grid, int row, double value);
    /// A new count for the grid's direction. A count outside the limits is refused
    /// with the status text returned and nothing changes. Otherwise the list as it was
    /// is saved, the count stored, and the new last pitch is the one this position had
    /// before the count was lowered, else a copy of the pitch before it; then the lists
    /// are completed.
    std::optional<std::string> ChangeCount(int grid, int count);
    /// Ends the typing (after every refresh).
    void ClearEdited() { editedRow_ = 0; editedGrid_ = gridNone; }

    int EditedRow() const { return editedRow_; }
    int EditedGrid() const { return editedGrid_; }
    const std::array<double, 12>& Saved(int grid) const { return saved_[grid == gridVertical]; }

    /// The grid's cells: row 0 the heading, rows 1 .. n + 1 label and value.
    struct Row {
        std::string label;
        std::string value;
    };
    std::vector<Row> Rows(int grid, const std::string& heading) const;

private:
    int& countOf(int grid) const;
    std::array<double, 12>& list(int grid) const;
    void completeDirection(int grid);

    TBoltData* group_ = nullptr;
    int editedRow_ = 0;
    int editedGrid_ = gridNone;
    std::array<std::array<double, 12>, 2> saved_{};
};
