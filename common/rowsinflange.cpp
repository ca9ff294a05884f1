#include "rowsinflange.h"

#include "boltholes.h"
#include "simpledetailing.h"

#include <cmath>

namespace zub::flangerows {

namespace {

/// The value of the record that places row k (1 the first) in `depths`.
double placing(const std::vector<double>& depths, int k)
{
    return k == 1 ? depths.at(0) : depths.at(k - 1) - depths.at(k - 2);
}

/// A distance between two depths held at hundredths: the hundredth it is, free of the
/// binary fraction of the subtraction.
double hundredths(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

bool inFlange(const RowInWeld& row, double d0) { return row.clear < d0 / 2.0; }

double clearDepth(const RowInWeld& row, const PlateRows& rows)
{
    const double y = rows.depths.at(row.row - 1);
    const double shortfall = row.least - row.clear;
    return momentfile::roundedBound(row.flangeAbove ? y + shortfall : y - shortfall, row.flangeAbove);
}

std::vector<double> movedDepths(const PlateRows& rows, const std::map<int, double>& moved)
{
    std::vector<double> depths = rows.depths;
    for (const auto& [k, y] : moved)
        depths.at(k - 1) = y;
    return depths;
}

bool inOrder(const std::vector<double>& moved)
{
    for (std::size_t k = 0; k < moved.size(); ++k)
        if (hundredths(k == 0 ? moved[0] : moved[k] - moved[k - 1]) <= 0.0)
            return false;
    return true;
}

RowMove moveOf(const PlateRows& rows, const std::vector<double>& moved, int k, double leastEdge)
{
    const auto bound = [](int record, double was, double now) {
        const double v = hundredths(now);
        return momentfile::Bound{record, v > was, v};
    };
    RowMove m{bound(PlateRows::record(k), rows.value(k), placing(moved, k)), std::nullopt};
    if (k < rows.count()) {
        // The next row moved as far: its pitch stays as it is, and nothing is typed beside.
        if (hundredths(placing(moved, k + 1)) != hundredths(rows.value(k + 1)))
            m.beside = bound(PlateRows::record(k + 1), rows.value(k + 1), placing(moved, k + 1));
    } else if (const double last = moved.at(k - 1);
               holes::shortOf(simpledetailing::LastDistance(0.0, last, rows.hp), leastEdge)) {
        m.beside = momentfile::Bound{49, true, momentfile::roundedBound(last + leastEdge, true)};
    }
    return m;
}

std::map<int, double> layoutRecords(const PlateRows& rows, const std::vector<double>& moved, double leastEdge)
{
    std::map<int, double> records;
    for (int k = 1; k <= rows.count(); ++k)
        if (const double v = hundredths(placing(moved, k)); v != hundredths(rows.value(k)))
            records[PlateRows::record(k)] = v;
    const double last = moved.back();
    if (holes::shortOf(simpledetailing::LastDistance(0.0, last, rows.hp), leastEdge))
        records[49] = momentfile::roundedBound(last + leastEdge, true);
    return records;
}

}  // namespace zub::flangerows
