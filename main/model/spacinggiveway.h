// Which entry of a bolt group's spacing list gives way when the list no longer adds up
// to its extent: the one rule that the bolt-group editor completes its grids by and
// that the input check follows when it works out what a finding asks to be typed.
//
// A direction's spacing list s has n + 1 entries for n bolts (s[0] the edge distance
// before the first bolt, s[1] .. s[n-1] the pitches, s[n] the edge distance after the
// last); t holds the number of each entry's typing, 0 where the engineer did not type it.
#pragma once

#include <array>
#include <vector>

/// The least an entry may be given when it gives way [mm]: the holes it moves stay
/// wholly on the plate (an edge distance at least the hole's radius) and apart (a pitch
/// at least the hole's diameter), the geometry every road takes for a bolt group at all;
/// 0 where the hole is not known. The codes' own spacing rules are the check's.
struct TSpacingLeast {
    double edge = 0.0;   //!< an edge distance, entries 0 and n [mm]
    double pitch = 0.0;  //!< a pitch [mm]
    /// The least of entry k of a list of n bolts.
    double Of(int k, int n) const { return k == 0 || k == n ? edge : pitch; }
};

/// The least of the entries of a group whose holes have the diameter d0 [mm].
TSpacingLeast SpacingLeast(double d0);

/// What taking up a difference to the extent came to.
struct TGiveWay {
    bool room = true;
    /// With room: the entry that gave way (the one typed of a pair, else the first of
    /// it), -1 where none did; `typedEntry` the same where it had been typed, else -1;
    /// `before` its value before [mm] (0: it had none and only took up the rest).
    int entry = -1;
    int typedEntry = -1;
    double before = 0.0;
    /// Where no one entry could take the difference: the entries that gave way after
    /// `entry`, in turn, each as `entry` is said (entry, typed entry, value before).
    struct TFurther {
        int entry = -1;
        int typedEntry = -1;
        double before = 0.0;
    };
    std::vector<TFurther> further;
    /// Without room: the entry that would have to give way (the first of a pair), the one
    /// that leaves most room, -1 where no entry may; and what the entries take with it at
    /// its least (everything, where none may) [mm]. With the holes known, every entry
    /// that may give way would have to, each to its least (`every`), and `least` is what
    /// the entries then take: the least extent the list can be given.
    int wouldGiveWay = -1;
    double least = 0.0;
    bool every = false;
};

/// The spacing list s (n + 1 entries, typed as the numbers t say) made to add up to E
/// [mm] through one entry (with paired bolts, one pair) that gives way: an entry without
/// a value first, then one that was not typed, then the one typed longest ago; among the
/// entries alike the last edge distance, the first, then the pitches from the last
/// (paired: the pair of edge distances, then the pitches from the middle out). The entry
/// `typedIndex` (just typed; -1 none) never gives way; after a count change only the
/// last edge distance of a free list does. The entry that gives way is no longer typed.
/// No entry is made zero or negative, nor less than its least. Where no one entry can
/// take a shorter extent but the holes are known, the entries give way in that order,
/// each down to its least, until the difference is taken: as they would one after the
/// other were the extent typed in steps. Where even that leaves no room, nothing changes
/// and the figures that decide are returned.
TGiveWay GiveWay(std::array<double, 12>& s, std::array<unsigned, 12>& t, int n, double E, bool paired,
                 int typedIndex, bool countChanged, const TSpacingLeast& least = {});
