// Where the lists of additional stiffeners keep their counts.
//
// `ist_c` (column) and `ist_b` (end-plate side) each hold 22 reals: (1) thickness,
// (2) weld throat, (3) distance of the first stiffener from the centre of compression,
// (4)..(11) distances between consecutive stiffeners, the first nearest the tension
// side. Their integers:
//   [1]..[19]  row count of stiffener j: the bolt rows that lie above it
//   [20]       number of separators after merging
//   [21]       number n of stiffeners
//   ist_c [22]..[40]  merged row counts of the column
//   ist_b [22]        row count before the end plate's first separator
// The merged distances of the column are general(191)..(209) with the first
// separator's distance in general(210); those of the end-plate side are the row
// counts general[421].., the distances general(221).. and the first distance
// general(240).
#pragma once

namespace zub::moment::istpos {
inline constexpr int rowCounts = 1;     // [1]..[19]
inline constexpr int mergedCount = 20;
inline constexpr int count = 21;
inline constexpr int mergedRows = 22;   // ist_c [22]..[40]
inline constexpr int firstCount = 22;   // ist_b [22]
inline constexpr int maxEntries = 19;
}  // namespace zub::moment::istpos
