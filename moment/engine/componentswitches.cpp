// Which basic components take part in the joint.
#include "engine/steps.h"

namespace zub::moment {

void componentswitches()
{
    const bool beam = codes(1) != 0;
    const bool column = codes(2) != 0;
    const bool endPlate = codes(3) != 0;
    const bool topCleat = codes(4) != 0;
    const bool bottomCleat = codes(5) != 0;
    const bool haunched = general[gen::haunchCode] != 0;
    const bool iterative = general[gen::iterative] == 1;
    const std::int32_t axis = general[gen::columnAxis];
    const std::int32_t shear = general[gen::boltsShear];
    const bool simplified = param(5) == 2;

    auto set = [](int n, bool on) { logique(n) = on ? 1 : 0; };
    // Column on its strong axis: web panel in shear, web in compression and in
    // tension, flange in bending; axis 2: the column on its weak axis; axis 0: none.
    const bool strongAxis = column && axis == 1;
    for (int n = 1; n <= 4; ++n) set(n, strongAxis);
    set(18, strongAxis && iterative);
    set(20, column && axis == 2);
    // Beam.
    set(19, beam && iterative);
    set(7, beam && !haunched);
    // End plate and bolts in tension.
    set(5, endPlate);
    set(8, endPlate && beam && !(simplified && codes(3) == 1));
    set(6, general[gen::boltsTension] != 0);
    // Flange cleats and their bolts.
    set(9, codes(4) == 1);
    set(10, topCleat);
    set(12, topCleat && beam);
    set(11, shear == 1 || shear == 2);
    set(13, bottomCleat);
    set(15, bottomCleat && beam);
    set(14, shear == 1 || shear == 3);
    // Haunch.
    set(16, haunched);
    set(17, haunched);
    logique(21) = 0;
}

}  // namespace zub::moment
