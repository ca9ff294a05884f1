#include "flangeweldrows.h"

#include "boltholes.h"
#include "momentgeometry.h"

namespace zub::flangerows {

namespace {

/// The bound of the record of value v that moves its row clear by least − c: down from a
/// flange above it (a least, rounded up), up from one below it (a largest, rounded down).
double clearingBound(double v, double shortfall, bool flangeAbove)
{
    return momentfile::roundedBound(flangeAbove ? v + shortfall : v - shortfall, flangeAbove);
}

}  // namespace

double PlateRows::value(int k) const
{
    return k == 1 ? depths.at(0) : depths.at(k - 1) - depths.at(k - 2);
}

std::optional<RowInWeld> rowInWeld(const PlateRows& rows, int k, const Flange& flange, double d0)
{
    const double y = rows.depths.at(k - 1);
    const double c = flange.above ? y - flange.face : flange.face - y;
    if (!holes::inWeld(c, d0, flange.a))
        return std::nullopt;
    RowInWeld r;
    r.row = k;
    r.record = PlateRows::record(k);
    r.value = rows.value(k);
    r.flangeAbove = flange.above;
    r.upperFlange = flange.upper;
    r.clear = c;
    r.least = holes::leastFromWeldedFace(d0, flange.a);
    r.a = flange.a;
    r.bound = clearingBound(r.value, r.least - c, r.flangeAbove);
    return r;
}

std::optional<RowInWeld> washerInWeld(const PlateRows& rows, int k, const Flange& flange, double width)
{
    // The washer is a round part beside the weld as the hole is: the one rule, wider.
    return rowInWeld(rows, k, flange, width);
}

RowInWeld turnedBack(const RowInWeld& upsideDown, const PlateRows& mirrored)
{
    const int n = mirrored.count();
    RowInWeld r = upsideDown;
    r.row = n + 1 - upsideDown.row;
    r.record = PlateRows::record(r.row);
    // e_1 as given lies h_p − y_n above the plate's lower edge; a pitch as given is the
    // mirrored pitch below the mirrored row.
    r.value = r.row == 1 ? mirrored.hp - mirrored.depths.at(n - 1) : mirrored.value(upsideDown.row + 1);
    r.flangeAbove = !upsideDown.flangeAbove;
    r.upperFlange = !upsideDown.upperFlange;
    r.bound = clearingBound(r.value, r.least - r.clear, r.flangeAbove);
    return r;
}

}  // namespace zub::flangerows
