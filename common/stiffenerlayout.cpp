/*
 * Looks up each stiffener code's Layout in one fixed table and derives from that table the first
 * and last code of each haunch state. codesOf walks codes 1 to 27 through layoutOf, so both
 * functions read the same rows, and fitsHaunch in the header depends on each state's codes being
 * contiguous.
 */
#include "stiffenerlayout.h"

namespace zub::stiffeners {

Layout layoutOf(int code)
{
    // o and X stand for false and true so the rows line up as columns; each row's values follow
    // the field order of Layout.
    constexpr bool o = false, X = true;
    // compression, tension, rigid panel, frame, haunch, diagonal, own length, with a haunch
    static constexpr Layout kLayouts[28] = {
        {},                          // 0 none
        {X, o, o, o, o, 0, o, o},    // 1
        {o, X, o, o, o, 0, o, o},    // 2
        {o, o, X, o, o, -1, o, o},   // 3
        {o, o, X, o, o, 1, o, o},    // 4
        {X, X, o, X, o, 0, o, o},    // 5
        {o, X, X, o, o, -1, o, o},   // 6
        {o, X, X, o, o, 1, o, o},    // 7
        {X, o, X, o, o, -1, o, o},   // 8
        {X, o, X, o, o, 1, o, o},    // 9
        {X, X, X, o, o, -1, o, o},   // 10
        {X, X, X, o, o, 1, o, o},    // 11
        {X, o, o, o, o, 0, X, o},    // 12
        {o, X, o, o, o, 0, X, o},    // 13
        {X, X, o, o, o, 0, X, o},    // 14
        {X, o, o, o, o, 0, o, X},    // 15
        {X, o, o, o, X, 0, o, X},    // 16
        {o, X, o, o, o, 0, o, X},    // 17
        {o, o, X, o, o, -1, o, X},   // 18
        {o, o, X, o, o, 1, o, X},    // 19
        {X, X, o, o, o, 0, o, X},    // 20
        {X, o, X, o, o, -1, o, X},   // 21
        {X, o, X, o, o, 1, o, X},    // 22
        {o, X, X, o, o, -1, o, X},   // 23
        {o, X, X, o, o, 1, o, X},    // 24
        {X, X, X, o, o, 1, o, X},    // 25
        {X, X, X, o, o, -1, o, X},   // 26
        {X, X, o, o, X, 0, o, X},    // 27
    };
    // A code below 0 or above 27 gives the all-default Layout, the same as code 0.
    return code >= 0 && code <= 27 ? kLayouts[code] : Layout{};
}

Codes codesOf(bool haunch)
{
    Codes c;
    for (int code = 1; code <= 27; ++code) {
        if (layoutOf(code).withHaunch != haunch)
            continue;
        // first stays 0 until a matching code is met, so a state with no codes gives {0, 0}. With
        // the table as it is, haunch false gives 1 to 14 and true gives 15 to 27.
        if (c.first == 0)
            c.first = code;
        c.last = code;
    }
    return c;
}

}  // namespace zub::stiffeners
