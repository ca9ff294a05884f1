// Bolt rows of the end plate and the kind of plate.
#include "engine/steps.h"

namespace zub::moment {

void deriveendplate()
{
    const bool haunched = general[gen::haunchCode] > 0;

    // Rows: the first row (when bolts take tension), then one per positive pitch.
    // A = depth of the beam's lower edge below the top of the plate, H = that of the
    // haunch's lower edge; a row above A counts in param(2), above H in param(4).
    const std::int32_t firstRow = general[gen::boltsTension] > 0 ? 1 : 0;
    general[gen::boltRows] = firstRow;
    param(2) = firstRow;
    if (haunched) param(4) = 1;
    const double A = poutre(1) + pdabout(8);
    const double H = A + jaret(1);
    double y = general(102);  // e1, the first row below the top of the plate
    for (int i = 1; i <= 9; ++i) {
        const double p = general(102 + i);
        if (p > 0.0) {
            general[gen::boltRows] += 1;
            if (y + p < A) param(2) += 1;
            if (haunched && y + p < H) param(4) += 1;
        }
        y += p;  // a pitch that is not positive still moves the position
    }
    if (haunched) param(4) -= param(2);  // the rows in the haunch zone alone

    // How far the plate reaches below the lower edge of the beam or haunch.
    general(122) = pdabout(1) - pdabout(8) - poutre(1);
    if (haunched) general(122) -= jaret(1);

    // Kind of plate: a flush plate that reaches the lower edge is kind 3; kinds 4 and 5
    // are variants of 1 and 2, remembered in general[145].
    std::int32_t kind = codes(3);
    if (kind == 2 && general(122) >= 0.0) kind = 3;
    general[gen::endPlateGiven] = kind;
    if (kind == 4) {
        kind = 1;
        general[gen::endPlateGiven] = 4;
    } else if (kind == 5) {
        kind = 2;
        general[gen::endPlateGiven] = 5;
    }
    codes(3) = kind;

    // Distance from the end of the column to the first bolt row (about 1e10 for a
    // continuous column).
    general(123) = general(97) - pdabout(8) + general(102);
}

}  // namespace zub::moment
