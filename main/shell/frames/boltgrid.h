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
// entries once every entry has a value. Otherwise one entry takes up the difference (the
// model's give-way rule): an entry without a value first, then one that was not typed,
// then the one typed longest ago; no entry goes below its least (its holes on the plate
// and apart). An entry with a value that gives way is said, with its new value, every
// time (`GaveWay`). An entry typed as 0 is given back: it takes up the rest, and that is
// said too. Where no entry can take the difference, the entry or count typed is refused
// naming the entry that would have to give way, what the entries take with it at its
// least, and what to type instead (at most so much for the entry, or the owner's
// dimension at least so much); the owner's dimension typed is refused alike, naming the
// entries kept as typed where they alone take it (see `ExtentRefusal`). An extent that
// changed another way and that no entry can give way to leaves the entries as they
// stand, and that is said (the check then finds the bolts outside).
#pragma once

#include "model/pitchlabels.h"
#include "model/spacinggiveway.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class TBoltData;

/// The pitch that new positions take where there is no pitch before them to copy (a
/// count raised from one bolt): the least pitch of the joint's design code `designCode`
/// (2.2 d0, or 2.5 d under BS 5950-1) and no less than the group's washers, in whole
/// millimetres up [mm]; 0 while the holes are not known.
double LeastNewPitch(const TBoltData& group, int designCode);

class TBoltGrid {
public:
    /// Binds the rules to a group: nothing typed in a cell, the saved spacing lists
    /// cleared (what the engineer typed stays with the group).
    /// `designCode` is the code the joint is calculated by, whose least pitch new rows
    /// take (LeastNewPitch); SetDesignCode changes it, the group's entries as they are.
    void Attach(TBoltData* group, int designCode = 0);
    void SetDesignCode(int designCode) { designCode_ = designCode; }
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
    /// before the count was lowered, else a copy of the pitch before it (from one bolt,
    /// `LeastNewPitch`, said in `GaveWay`, and a refusal names the count with it); the
    /// last edge
    /// distance keeps its value while the extent follows the entries, else takes up the
    /// rest. A count whose bolts the extent given cannot hold is refused (the text
    /// returned, nothing changed).
    std::optional<std::string> ChangeCount(int grid, int count);
    /// A new extent of the grid's direction (the owner's dimension `field` typed): an
    /// entry gives way to it as to a typed entry. Refused where no entry can give way,
    /// with the text returned naming the entries kept as typed and what they take where
    /// those alone take the extent, else the entry that would have to give way and what
    /// the entries take with it at its least, and the least extent to type; nothing
    /// changes here either way.
    std::optional<std::string> ExtentRefusal(int grid, double extent, const std::string& field) const;
    /// Why the last entry or count was refused for want of room; none when it was taken.
    const std::optional<std::string>& Refusal() const { return refusal_; }
    /// What the last typing, count or completion did beyond what was typed, for the
    /// status line: each entry with a value that gave way with its new value, an entry
    /// given back by a 0, entries that stood where none could give way; none when it did
    /// nothing more.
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
        /// What the give-way rule came to, where it ran (with room: the entry that gave
        /// way; without: the entry that would have to and what the entries then take).
        TGiveWay giveWay;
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
    /// The least of each entry of the grid's direction, from the group's holes.
    TSpacingLeast least() const;
    /// The name of the owner's dimension behind the grid's direction; empty where the
    /// owner has no field for it.
    std::string extentName(int grid) const;
    /// Why `what` ("Vertical e1n = 440 mm", "Rows 4") was not taken, the completion `c`
    /// having found no room in the extent `E` of the owner's dimension `dimension` (none:
    /// the owner has no field for it), and what to type instead: at most `atMost` mm for
    /// entry `entry` (none where no such value serves), or the dimension at least what
    /// the entries take.
    std::string noRoom(int grid, const std::string& what, const TCompletion& c, int entry,
                       std::optional<double> atMost, double E, const std::string& dimension) const;
    /// Gives the owner the extents derived.
    void deriveExtent(int grid, const TCompletion& c);
    /// Adds to the status text what the completion did beyond what was typed.
    void noteGaveWay(int grid, const TCompletion& c);
    void note(const std::string& text);
    /// After an entry of the grid's row `row` was typed (or given back) and its direction
    /// completed as `c` from the list `before`: marks the entry edited, completes the
    /// other direction, and notes what gave way, every other entry of the typed direction
    /// whose value changed with it (the mirror of a paired entry), and the extents
    /// derived, the typed direction first.
    void finishEntry(int grid, int row, const TCompletion& c, const std::array<double, 12>& before);

    TBoltData* group_ = nullptr;
    int designCode_ = 0;  //!< the joint's design code, whose least pitch new rows take
    int editedRow_ = 0;
    int editedGrid_ = gridNone;
    std::array<std::array<double, 12>, 2> saved_{};
    std::optional<std::string> refusal_;
    std::optional<std::string> gaveWay_;
    /// Per grid, the extent at which the entries were last said to stand as they were
    /// (said once for each extent, not at every refresh).
    std::array<double, 2> stoodAt_{};
};
