// What the bolt-group editor calls its grids, counts and entries, in the program
// language, and what the input check calls them: one table for both, so that a finding
// names a distance by the words beside its box.
//
// The editor shows a group in two grids: across (horizontal, the bolt columns) and down
// (vertical, the rows). Each lists a direction's spacing: the edge distance before the
// first bolt ("e2" across, "e1" down), the pitches ("p1", "p2", ...) and the edge
// distance after the last ("e2n", "e1n").
#pragma once

#include <string>

/// The grids: 1 horizontal (bolt columns), 2 vertical (rows).
enum TPitchGrid : int { gridNone = 0, gridHorizontal = 1, gridVertical = 2 };

/// The label of entry `k` (0 .. n) of a grid listing `n` bolts.
std::string GridEntryLabel(int grid, int k, int n);
/// The grid's heading, "Horizontal" or "Vertical".
std::string GridHeading(int grid);
/// The label of the grid's bolt count, "Columns" or "Rows".
std::string GridCountLabel(int grid);
/// An entry as a finding names it: its grid's heading and its label, as the page shows
/// them ("Horizontal e2", "Vertical p2").
std::string GridEntryName(int grid, int k, int n);
