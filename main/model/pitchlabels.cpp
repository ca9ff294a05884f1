/*
 * Builds the texts the bolt-group editor and the input check use for a grid's entries, heading and
 * bolt count; every grid other than gridHorizontal, gridNone included, gets the vertical words.
 */
#include "pitchlabels.h"

#include "mylib.h"

std::string GridEntryLabel(int grid, int k, int n)
{
    const std::string edge = grid == gridHorizontal ? "e2" : "e1";
    if (k == 0)
        return edge;
    // Across with n = 3: k = 0 gives "e2", k = 1 and 2 give "p1" and "p2", and k = 3 or more gives
    // "e2n".
    if (k >= n)
        return edge + "n";
    return "p" + std::to_string(k);
}

std::string GridHeading(int grid)
{
    return LangText("Endplate", grid == gridHorizontal ? "Horiz" : "Verti");
}

std::string GridCountLabel(int grid)
{
    return LangText("Endplate", grid == gridHorizontal ? "Columns" : "Rows");
}

std::string GridEntryName(int grid, int k, int n)
{
    return GridHeading(grid) + " " + GridEntryLabel(grid, k, n);
}
