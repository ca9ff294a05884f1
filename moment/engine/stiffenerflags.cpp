// What the stiffener arrangement code says about the column: stiffeners in the
// compression zone (1) and the tension zone (2), a web panel rigid in shear (3), and
// the frame action of the column flanges between the stiffeners (4).
#include "engine/steps.h"

namespace zub::moment {

namespace {

struct Flags {
    bool compression, tension, rigidPanel, frame;
};

// Flags of the arrangement codes 1..27. Several codes set the same flags; the
// components that read the code itself tell them apart.
constexpr Flags kArrangement[28] = {
    {false, false, false, false},  // 0 none
    {true, false, false, false},   // 1
    {false, true, false, false},   // 2
    {false, false, true, false},   // 3
    {false, false, true, false},   // 4
    {true, true, false, true},     // 5
    {false, true, true, false},    // 6
    {false, true, true, false},    // 7
    {true, false, true, false},    // 8
    {true, false, true, false},    // 9
    {true, true, true, false},     // 10
    {true, true, true, false},     // 11
    {true, false, false, false},   // 12
    {false, true, false, false},   // 13
    {true, true, false, false},    // 14
    {true, false, false, false},   // 15
    {true, false, false, false},   // 16
    {false, true, false, false},   // 17
    {false, false, true, false},   // 18
    {false, false, true, false},   // 19
    {true, true, false, false},    // 20
    {true, false, true, false},    // 21
    {true, false, true, false},    // 22
    {false, true, true, false},    // 23
    {false, true, true, false},    // 24
    {true, true, true, false},     // 25
    {true, true, true, false},     // 26
    {true, true, false, false},    // 27
};

}  // namespace

void stiffenerflags()
{
    const std::int32_t code = codes(9);
    if (code < 1 || code > 27) return;  // the code check has refused any other value
    const Flags& f = kArrangement[code];
    if (f.compression) raid2(1) = 1;
    if (f.tension) raid2(2) = 1;
    if (f.rigidPanel) raid2(3) = 1;
    if (f.frame) raid2(4) = 1;
}

}  // namespace zub::moment
