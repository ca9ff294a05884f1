// The one table of stiffener layouts: which codes belong to a joint with a haunch.
#include "common/stiffenerlayout.h"

#include <gtest/gtest.h>

namespace st = zub::stiffeners;

namespace {

// The form's two rows of buttons, the reader, the drawing and the checks all take the
// haunch states from here: 1 to 14 without a haunch, 15 to 27 with one, every code in
// exactly one of them; 0 (no stiffeners) and a code beyond the table in none.
TEST(StiffenerLayout, EachCodeBelongsToOneHaunchState)
{
    EXPECT_EQ(st::codesOf(false).first, 1);
    EXPECT_EQ(st::codesOf(false).last, 14);
    EXPECT_EQ(st::codesOf(true).first, 15);
    EXPECT_EQ(st::codesOf(true).last, 27);
    for (int code = 1; code <= 27; ++code)
        EXPECT_NE(st::fitsHaunch(code, false), st::fitsHaunch(code, true)) << code;
    for (int code : {0, 28, -1}) {
        EXPECT_FALSE(st::fitsHaunch(code, false)) << code;
        EXPECT_FALSE(st::fitsHaunch(code, true)) << code;
    }
}

}  // namespace
