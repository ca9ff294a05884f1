/*
 * Maps a stiffener code to its layout by its membership in fixed code sets; a code in no set
 * leaves every field at the layout type's default.
 */
#include "stiffeners.h"

#include <algorithm>
#include <initializer_list>

TStiffenerLayout StiffenerLayout(int code)
{
    const auto in = [code](std::initializer_list<int> set) {
        return std::find(set.begin(), set.end(), code) != set.end();
    };
    TStiffenerLayout l;
    l.compression = in({1, 5, 8, 9, 10, 11, 12, 14, 15, 16, 20, 21, 22, 25, 26, 27});
    l.tension = in({2, 5, 6, 7, 10, 11, 13, 14, 17, 20, 23, 24, 25, 26, 27});
    l.haunch = in({16, 27});
    // Codes in neither diagonal set keep the default.
    if (in({4, 7, 9, 11, 19, 22, 24, 25}))
        l.diagonal = 1;
    else if (in({3, 6, 8, 10, 18, 21, 23, 26}))
        l.diagonal = -1;
    l.ownLength = in({12, 13, 14});
    return l;
}
