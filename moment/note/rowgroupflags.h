// Row-group flags of a moment-sign pass: which groups of bolt rows have a resistance.
//
// The column-side chapter builds them once per pass from the report values; that
// chapter and the end-plate and assembly chapters of the same pass print a group's
// lines only when its flag is set.
#pragma once

#include "engine/records.h"

#include <array>
#include <cstdint>

namespace zub::moment {

/// p, the report-value offset of bolt row i alone (p = i) or of the group of rows i to
/// j (i < j <= 10): the groups take 11 to 55 in the order (1,2) .. (1,10), (2,3) .. (9,10).
constexpr int rowGroupNumber(int i, int j)
{
    return j <= i ? i : 10 + (i - 1) * (20 - i) / 2 + (j - i);
}

/// One 19 x 19 table of flags, entry (i, j) for the group of rows i to j.
class GroupFlagTable {
public:
    std::int32_t& operator()(int i, int j)
    {
        ZUB_CHECK_INDEX("row-group flag row", i, 1, 19);
        ZUB_CHECK_INDEX("row-group flag column", j, 1, 19);
        return v_[static_cast<std::size_t>((i - 1) * 19 + (j - 1))];
    }
    std::int32_t operator()(int i, int j) const
    {
        ZUB_CHECK_INDEX("row-group flag row", i, 1, 19);
        ZUB_CHECK_INDEX("row-group flag column", j, 1, 19);
        return v_[static_cast<std::size_t>((i - 1) * 19 + (j - 1))];
    }

private:
    std::array<std::int32_t, 19 * 19> v_{};
};

struct RowGroupFlags {
    GroupFlagTable flange;    //!< column flange in bending: sorties(180 + p) > 0
    GroupFlagTable web;       //!< column web in tension: sorties(840 + p) > 0
    GroupFlagTable plate;     //!< end plate in bending: sorties(960 + p) > 0
    GroupFlagTable beamweb;   //!< beam web in tension: sorties(1500 + p) > 0
};

extern RowGroupFlags rowgroupflags;

/// Clears the flags of rows 1..10 and sets those of the groups (i, j), j <= nt, whose
/// report value is positive.
void buildRowGroupFlags(int nt);

}  // namespace zub::moment
