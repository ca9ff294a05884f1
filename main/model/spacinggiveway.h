// Which entry of a bolt group's spacing list gives way when the list no longer adds up
// to its extent: the one rule that the bolt-group editor completes its grids by and
// that the input check follows when it works out what a finding asks to be typed.
//
// A direction's spacing list s has n + 1 entries for n bolts (s[0] the edge distance
// before the first bolt, s[1] .. s[n-1] the pitches, s[n] the edge distance after the
// last); t holds the number of each entry's typing, 0 where the engineer did not type it.
#pragma once

#include <array>

/// What taking up a difference to the extent came to.
struct TGiveWay {
    bool room = true;
    /// With room: the typed entry that gave way (the one typed of a pair), -1 where one
    /// not typed did.
    int typedEntry = -1;
    /// Without room: what the entries that stay take, with the one that would give way
    /// most at nothing [mm].
    double least = 0.0;
};

/// The spacing list s (n + 1 entries, typed as the numbers t say) made to add up to E
/// [mm] through one entry (with paired bolts, one pair) that gives way: an entry without
/// a value first, then one that was not typed, then the one typed longest ago; among the
/// entries alike the last edge distance, the first, then the pitches from the last
/// (paired: the pair of edge distances, then the pitches from the middle out). The entry
/// `typedIndex` (just typed; -1 none) never gives way; after a count change only the
/// last edge distance of a free list does. The entry that gives way is no longer typed.
/// No entry is made zero or negative: where none can take the difference, nothing
/// changes and the figure that decides is returned.
TGiveWay GiveWay(std::array<double, 12>& s, std::array<unsigned, 12>& t, int n, double E, bool paired,
                 int typedIndex, bool countChanged);
