#include "stiffenerlayout.h"

namespace zub::stiffeners {

Layout layoutOf(int code)
{
    constexpr bool o = false, X = true;
    // compression, tension, rigid panel, frame, haunch, diagonal, own length
    static constexpr Layout kLayouts[28] = {
        {},                          // 0 none
        {X, o, o, o, o, 0, o},       // 1
        {o, X, o, o, o, 0, o},       // 2
        {o, o, X, o, o, -1, o},      // 3
        {o, o, X, o, o, 1, o},       // 4
        {X, X, o, X, o, 0, o},       // 5
        {o, X, X, o, o, -1, o},      // 6
        {o, X, X, o, o, 1, o},       // 7
        {X, o, X, o, o, -1, o},      // 8
        {X, o, X, o, o, 1, o},       // 9
        {X, X, X, o, o, -1, o},      // 10
        {X, X, X, o, o, 1, o},       // 11
        {X, o, o, o, o, 0, X},       // 12
        {o, X, o, o, o, 0, X},       // 13
        {X, X, o, o, o, 0, X},       // 14
        {X, o, o, o, o, 0, o},       // 15
        {X, o, o, o, X, 0, o},       // 16
        {o, X, o, o, o, 0, o},       // 17
        {o, o, X, o, o, -1, o},      // 18
        {o, o, X, o, o, 1, o},       // 19
        {X, X, o, o, o, 0, o},       // 20
        {X, o, X, o, o, -1, o},      // 21
        {X, o, X, o, o, 1, o},       // 22
        {o, X, X, o, o, -1, o},      // 23
        {o, X, X, o, o, 1, o},       // 24
        {X, X, X, o, o, 1, o},       // 25
        {X, X, X, o, o, -1, o},      // 26
        {X, X, o, o, X, 0, o},       // 27
    };
    return code >= 0 && code <= 27 ? kLayouts[code] : Layout{};
}

}  // namespace zub::stiffeners
