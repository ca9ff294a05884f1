// What the stiffener arrangement code says about the column: stiffeners in the
// compression zone (1) and the tension zone (2), a web panel rigid in shear (3), and
// the frame action of the column flanges between the stiffeners (4). The arrangements
// stand in the one table of layouts that the program's form and drawing read too.
#include "engine/steps.h"

#include "common/stiffenerlayout.h"

namespace zub::moment {

void stiffenerflags()
{
    const std::int32_t code = codes(9);
    if (code < 1 || code > 27) return;  // the code check has refused any other value
    const stiffeners::Layout f = stiffeners::layoutOf(code);
    if (f.compression) raid2(1) = 1;
    if (f.tension) raid2(2) = 1;
    if (f.rigidPanel) raid2(3) = 1;
    if (f.frame) raid2(4) = 1;
}

}  // namespace zub::moment
