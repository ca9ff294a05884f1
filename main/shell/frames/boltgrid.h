// The rules of the bolt-group editor, without widgets: which direction each grid and
// count shows, how the spacing lists are completed after an entry was typed, what a
// new bolt count does to them, and what the grids' cells read.
//
// A direction's spacing list s has n + 1 entries for n bolts: s[0] the edge distance
// before the first bolt, s[1] .. s[n-1] the pitches, s[n] the edge distance after the
// last; they add up to the extent E of the plate or leg in that direction.
//
// What the engineer typed stays; what follows from it is what was not typed. While the
// owner's dimension behind E is not given (0, or derived here before), E follows the
// entries once every entry has a value. Otherwise one entry takes up the difference: an
// entry without a value first, then one that was not typed; among them the last edge
// distance, the first, then the pitches from the last (with paired bolts either side of
// an axis, the pair of edge distances, then the pitches from the middle out). Where
// every other entry was typed (or none not typed can take it), the one typed longest
// ago gives way, and `GaveWay` says so. An entry typed as 0 is given back: it takes up
// the rest. No entry is made zero or negative: where no entry can take the difference,
// the entry or count typed is refused with what the others would take, and the owner's
// dimension where the entries kept as typed take it (see `ExtentRefusal`); otherwise an
// extent no entry can give way to leaves the entries as they stand (the check then
// finds the bolts outside).
#pragma once

#include "model/pitchlabels.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class TBoltData;

class TBoltGrid {
public:
    /// Binds the rules to a group: nothing typed in a cell, the saved spacing lists
    /// cleared (what the engineer typed stays with the group).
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
    /// The entry was typed by the engineer, or is the mirror of one typed in a pair (it
    /// stays when another is typed, until every other entry was typed after it).
    bool Typed(int grid, int index) const;
    /// The count edit is editable (it cannot be for a paired direction of at most two).
    bool CountEditable(int grid) const;

    /// Counts below their least become it (through the group's setters), then each
    /// direction's list is completed (see above) after the entry typed in row
    /// `EditedRow` of `EditedGrid`, if any. The lists are written straight into the
    /// group; an extent derived goes to the owner's dimension.
    void Complete();
    /// The entry of row `row` (1 = s[0]) of the grid was typed: stored, the lists
    /// completed. False when the row is no entry of the grid, or when the entry leaves no
    /// room for the others in the extent given (then nothing changes and `Refusal` says
    /// why). A value of 0 gives the entry back to the grid and is always taken.
    bool TypeEntry(int grid, int row, double value);
    /// A new count for the grid's direction. A count outside the limits is refused with
    /// the status text returned and nothing changes. Otherwise the list as it was is
    /// saved, the count stored, and the new last pitch is the one this position had
    /// before the count was lowered, else a copy of the pitch before it; the last edge
    /// distance keeps its value while the extent follows the entries, else takes up the
    /// rest. A count whose bolts the extent given cannot hold is refused (the text
    /// returned, nothing changed).
    std::optional<std::string> ChangeCount(int grid, int count);
    /// A new extent of the grid's direction (the owner's dimension `field` typed): an
    /// entry gives way to it as to a typed entry. Refused, with the text returned naming
    /// the entries kept as typed and what they take, where no entry can give way and
    /// those alone take the extent; nothing changes here either way.
    std::optional<std::string> ExtentRefusal(int grid, double extent, const std::string& field) const;
    /// Why the last entry or count was refused for want of room; none when it was taken.
    const std::optional<std::string>& Refusal() const { return refusal_; }
    /// The typed entry that gave way in the last typing, count or completion, with its
    /// new value, for the status line; none when no typed entry gave way.
    const std::optional<std::string>& GaveWay() const { return gaveWay_; }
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
    /// What completing a direction came to: done, an extent for the owner, or no room.
    struct TCompletion {
        bool room = true;
        std::optional<double> extent;
        /// Without room: what the entries that stay take at the least, with the one that
        /// would give way most at nothing [mm].
        double least = 0.0;
        /// With room: the typed entry that gave way (index), -1 none.
        int gaveWay = -1;
    };
    int& countOf(int grid) const;
    std::array<double, 12>& list(int grid) const;
    std::array<unsigned, 12>& typed(int grid) const;
    bool extentFollows(int grid) const;
    /// Completes the grid's list; `typedIndex` the entry just typed (-1 none); after a
    /// count change only the last edge distance takes up the rest of a free direction.
    TCompletion completeDirection(int grid, int typedIndex, bool countChanged);
    /// The entries `indices` of the grid as a refusal names them ("Horizontal e2 = 35, ...").
    std::string typedEntries(int grid, const std::vector<int>& indices, int n) const;
    /// Gives the owner the extents derived.
    void deriveExtent(int grid, const TCompletion& c);
    /// Keeps the status text naming a typed entry that gave way.
    void noteGaveWay(int grid, const TCompletion& c);
    /// After an entry of the grid's row `row` was typed (or given back) and its direction
    /// completed as `c`: marks the entry edited, completes the other direction, and notes
    /// what gave way and the extents derived, the typed direction first.
    void finishEntry(int grid, int row, const TCompletion& c);

    TBoltData* group_ = nullptr;
    int editedRow_ = 0;
    int editedGrid_ = gridNone;
    std::array<std::array<double, 12>, 2> saved_{};
    std::optional<std::string> refusal_;
    std::optional<std::string> gaveWay_;
};
