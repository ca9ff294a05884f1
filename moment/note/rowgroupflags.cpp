// Row-group flags: see rowgroupflags.h.
#include "note/rowgroupflags.h"

#include <algorithm>

namespace zub::moment {

RowGroupFlags rowgroupflags;

void buildRowGroupFlags(int nt)
{
    // All four tables are cleared for rows 1 to 10 first, so flags from an earlier pass with more
    // rows do not survive.
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
            rowgroupflags.flange(i, j) = 0;
            rowgroupflags.web(i, j) = 0;
            rowgroupflags.plate(i, j) = 0;
            rowgroupflags.beamweb(i, j) = 0;
        }
    // Group numbers exist for ten rows at most.
    const int last = std::min(nt, 10);
    for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= last; ++j) {
            // For rows 2 to 3, p = 10 + 1 x 18 / 2 + 1 = 20, so the flange flag reads
            // sorties(200). Only a positive value sets a flag.
            const int p = rowGroupNumber(i, j);
            if (sorties(180 + p) > 0.0)
                rowgroupflags.flange(i, j) = 1;
            if (sorties(840 + p) > 0.0)
                rowgroupflags.web(i, j) = 1;
            if (sorties(960 + p) > 0.0)
                rowgroupflags.plate(i, j) = 1;
            if (sorties(1500 + p) > 0.0)
                rowgroupflags.beamweb(i, j) = 1;
        }
}

}  // namespace zub::moment
