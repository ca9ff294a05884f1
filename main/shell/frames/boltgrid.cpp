#include "boltgrid.h"

#include "model/boltdata.h"
#include "model/mylib.h"
#include "model/spacinggiveway.h"
#include "frameedit.h"

#include "common/boltholes.h"
#include "common/simpledetailing.h"

#include <algorithm>
#include <cmath>

namespace {

/// Lengths closer than this are one [mm].
constexpr double kSame = 1e-6;

}  // namespace

double LeastNewPitch(const TBoltData& group, int designCode)
{
    namespace sd = zub::simpledetailing;
    const double d0 = group.Bolt.d0;
    if (!(d0 > 0))
        return 0.0;
    // The code's least pitch of two bolts, of the hole as the code takes it (BS 5950-1's
    // D = d + 2 or d + 3); the washers keep it wider. In whole millimetres, as a pitch is
    // typed.
    const double hole = designCode == sd::CodeBS5950 ? sd::BSHoleDiameter(group.Bolt.d) : d0;
    const double least = std::max(sd::LeastPitch(designCode, group.Bolt.d, hole), group.Bolt.WasherDiameter);
    return std::ceil(least - 1e-9);
}

void TBoltGrid::Attach(TBoltData* group, int designCode)
{
    group_ = group;
    designCode_ = designCode;
    ClearEdited();
    saved_ = {};
    stoodAt_ = {};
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
            return {true, sum, {}};
        return {};
    }
    if (!(E > 0) || std::fabs(sum - E) <= kSame)
        return {};

    const TGiveWay g = GiveWay(s, t, n, E, paired, typedIndex, countChanged, least());
    return {g.room, std::nullopt, g};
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

TSpacingLeast TBoltGrid::least() const { return SpacingLeast(group_->Bolt.d0); }

std::string TBoltGrid::extentName(int grid) const
{
    const auto& name = group_->OwnerExtentName[static_cast<size_t>(Direction(grid) - 1)];
    return name ? name() : std::string();
}

void TBoltGrid::note(const std::string& text)
{
    gaveWay_ = gaveWay_ ? *gaveWay_ + " " + text : text;
}

void TBoltGrid::noteGaveWay(int grid, const TCompletion& c)
{
    const int n = std::clamp(Count(grid), 1, TBoltData::MaxBolts);
    const TGiveWay& g = c.giveWay;
    double& said = stoodAt_[grid == gridVertical];
    if (c.room) {
        said = 0.0;
        // An entry that only took up the rest had nothing the engineer saw to give.
        if (g.entry < 0 || !(g.before > 0))
            return;
        note(LangFormat("Endplate", g.typedEntry >= 0 ? "TypedGaveWay" : "GaveWay",
                        {GridEntryName(grid, g.entry, n), FrameNumberText(Entry(grid, g.entry))}));
        for (const TGiveWay::TFurther& f : g.further)
            note(LangFormat("Endplate", f.typedEntry >= 0 ? "TypedGaveWay" : "GaveWay",
                            {GridEntryName(grid, f.entry, n), FrameNumberText(Entry(grid, f.entry))}));
        return;
    }
    // The entries stand as they were: said once for the extent they do not fit.
    double take = 0.0;
    for (int k = 0; k <= n; ++k)
        take += Entry(grid, k);
    const double E = Extent(grid);
    if (said == E)
        return;
    said = E;
    const std::string dimension = extentName(grid);
    note(dimension.empty()
             ? LangFormat("Endplate", "StoodHere", {GridHeading(grid), FrameNumberText(E), FrameNumberText(take)})
             : LangFormat("Endplate", "Stood",
                          {GridHeading(grid), dimension, FrameNumberText(E), FrameNumberText(take)}));
}

std::string TBoltGrid::noRoom(int grid, const std::string& what, const TCompletion& c, int entry,
                              std::optional<double> atMost, double E, const std::string& dimension) const
{
    const int n = std::clamp(Count(grid), 1, TBoltData::MaxBolts);
    const TGiveWay& g = c.giveWay;
    const double giverLeast = g.wouldGiveWay >= 0 ? least().Of(g.wouldGiveWay, n) : 0.0;
    // An entry of no least must stay above nothing: the bounds keep a millimetre clear.
    const double strict = giverLeast > 0 ? 1e-6 : -1e-6;
    std::string why;
    if (g.wouldGiveWay < 0) {
        why = LangFormat("Endplate", "NotTakenNoEntry", {what, FrameNumberText(g.least), FrameNumberText(E)});
    } else if (g.every) {
        // Every entry that may give way would have to, each to its least.
        why = dimension.empty()
                  ? LangFormat("Endplate", "NotTakenEveryHere", {what, FrameNumberText(g.least), FrameNumberText(E)})
                  : LangFormat("Endplate", "NotTakenEvery",
                               {what, FrameNumberText(g.least), dimension, FrameNumberText(E)});
    } else {
        // The entry that would give way at its least (at nothing, where the holes are not
        // known yet), and what the entries then take of the owner's dimension.
        std::vector<TFormatArg> args{what, GridEntryName(grid, g.wouldGiveWay, n)};
        if (giverLeast > 0)
            args.emplace_back(FrameNumberText(giverLeast));
        args.emplace_back(FrameNumberText(g.least));
        if (!dimension.empty())
            args.emplace_back(dimension);
        args.emplace_back(FrameNumberText(E));
        why = LangFormat("Endplate",
                         giverLeast > 0 ? (dimension.empty() ? "NotTakenHere" : "NotTaken")
                                        : (dimension.empty() ? "NotTakenAtNothingHere" : "NotTakenAtNothing"),
                         args);
    }
    // What to type instead, in whole millimetres rounded the safe way.
    const std::optional<double> most =
        atMost && std::floor(*atMost + strict) >= std::max(1.0, std::ceil(least().Of(entry, n) - 1e-6))
            ? std::optional<double>(std::floor(*atMost + strict))
            : std::nullopt;
    const std::string atLeast = FrameNumberText(std::ceil(g.least - strict));
    const std::string name = entry >= 0 ? GridEntryName(grid, entry, n) : std::string();
    if (most && !dimension.empty())
        return why + " " + LangFormat("Endplate", "TypeAtMostOrExtent", {FrameNumberText(*most), name, dimension, atLeast});
    if (most)
        return why + " " + LangFormat("Endplate", "TypeAtMost", {FrameNumberText(*most), name});
    if (!dimension.empty())
        return why + " " + LangFormat("Endplate", "TypeExtentAtLeast", {dimension, atLeast});
    return why;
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

void TBoltGrid::finishEntry(int grid, int row, const TCompletion& c, const std::array<double, 12>& before)
{
    editedRow_ = row;
    editedGrid_ = grid;
    const int other = grid == gridHorizontal ? gridVertical : gridHorizontal;
    const TCompletion o = completeDirection(other, -1, false);
    noteGaveWay(grid, c);
    // An entry that had a value and changed with the one typed (the mirror of a paired
    // entry) is named too: the grid shows it changed, and the line says why.
    const int n = std::clamp(Count(grid), 1, TBoltData::MaxBolts);
    for (int k = 0; k <= n; ++k) {
        const double was = before[static_cast<size_t>(k)];
        const auto gave = [&c](int e) {
            return e == c.giveWay.entry ||
                   std::any_of(c.giveWay.further.begin(), c.giveWay.further.end(),
                               [e](const TGiveWay::TFurther& f) { return f.entry == e; });
        };
        if (k == row - 1 || gave(k) || !(was > 0) || std::fabs(Entry(grid, k) - was) <= kSame)
            continue;
        note(LangFormat("Endplate", "ChangedWith", {GridEntryName(grid, k, n), FrameNumberText(Entry(grid, k))}));
    }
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
        const bool kept = !c.room;
        if (kept) {
            s[k] = before[k];
            s[mirror] = before[mirror];
            c = {};
        }
        note(LangFormat("Endplate", kept ? "GivenBackKept" : "GivenBack",
                        {GridEntryName(grid, row - 1, n), FrameNumberText(s[k])}));
        finishEntry(grid, row, c, before);
        return true;
    }
    s[k] = value;
    t[k] = ++group_->Typings;
    const TCompletion c = completeDirection(grid, row - 1, false);
    if (!c.room) {
        // The entry typed, and its mirror where the bolts are paired, make the room.
        const int mirrors = Paired(grid) && 2 * (row - 1) != n ? 2 : 1;
        refusal_ = noRoom(grid, GridEntryName(grid, row - 1, n) + " = " + FrameNumberText(value) + " mm", c, row - 1,
                          value - (c.giveWay.least - Extent(grid)) / mirrors, Extent(grid), extentName(grid));
        s = before;
        t = typedBefore;
        --group_->Typings;
        group_->ListAsRead[d] = asRead;
        return false;
    }
    finishEntry(grid, row, c, before);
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
    // (Its old entry is the old last edge distance, or nothing: never a pitch.) Behind
    // one bolt there is no pitch to copy, only the first edge distance: the new pitches
    // are then the least that two rows of these holes and washers keep apart, and as
    // the grid showed no such pitch, it is said.
    const double leastPitch = LeastNewPitch(*group_, designCode_);
    std::optional<double> madeUp;
    for (int k = std::max(old, 1); k <= n - 1; ++k) {
        if (saved[k] > 0) {
            s[k] = saved[k];
        } else if (k == 1 && leastPitch > 0) {
            s[k] = leastPitch;
            madeUp = s[k];
        } else {
            s[k] = s[k - 1];
        }
        t[k] = 0;
    }
    // The last edge distance moves to the new last position, where it takes up the rest.
    if (old >= 1 && lastEdge > 0)
        s[static_cast<size_t>(n)] = lastEdge;
    for (int k = n; k < 12; ++k)
        t[static_cast<size_t>(k)] = 0;
    const TCompletion c = completeDirection(grid, -1, true);
    if (!c.room) {
        // The count is named with the pitch its new positions took: that is what the
        // entries would take the room with.
        const std::string count = GridCountLabel(grid) + " " + std::to_string(n);
        const std::string refused =
            noRoom(grid,
                   madeUp ? LangFormat("Endplate", "CountWithPitch", {count, FrameNumberText(*madeUp)}) : count, c,
                   -1, std::nullopt, Extent(grid), extentName(grid));
        s = before;
        saved = savedBefore;
        t = typedBefore;
        countOf(grid) = countBefore;
        group_->ListAsRead[d] = asRead;
        refusal_ = refused;
        return refused;
    }
    if (madeUp)
        note(LangFormat("Endplate", "NewPitches", {FrameNumberText(*madeUp)}));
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
    const TGiveWay g = GiveWay(s, t, n, extent, Paired(grid), -1, false, least());
    if (g.room)
        return std::nullopt;
    // No entry can give way, and the extent is refused: where the entries kept as typed
    // (a pair whole), with the others at their least, take it, naming them; otherwise
    // naming the entry that would have to give way and the least extent it gives way to.
    // Taken, the plate would be drawn and stored with its holes past its edge.
    const TSpacingLeast at = least();
    std::vector<int> kept;
    double take = 0.0;
    bool anyLeast = false;
    for (int k = 0; k <= n; ++k) {
        if (Typed(grid, k) && s[static_cast<size_t>(k)] > 0) {
            kept.push_back(k);
            take += s[static_cast<size_t>(k)];
        } else {
            take += at.Of(k, n);
            anyLeast = anyLeast || at.Of(k, n) > 0;
        }
    }
    // Entries of no least must stay above nothing: then the extent must exceed the take.
    // With the holes known every entry gives way in turn, typed or not, and the least
    // extent is what they take each at its least.
    const bool strict = !anyLeast && static_cast<int>(kept.size()) <= n;
    if (kept.empty() || anyLeast || (strict ? take < extent - kSame : take <= extent + kSame))
        return noRoom(grid, field + " = " + FrameNumberText(extent) + " mm", {false, std::nullopt, g}, -1,
                      std::nullopt, extent, field);
    const double atLeast = strict ? std::floor(take) + 1 : std::ceil(take - kSame);
    return LangFormat("Endplate", "ExtentNotTaken",
                      {field, FrameNumberText(extent), typedEntries(grid, kept, n), FrameNumberText(take)}) +
           " " + LangFormat("Endplate", "TypeExtentAtLeast", {field, FrameNumberText(atLeast)});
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
