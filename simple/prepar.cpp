/*
 * Derives the bolt-group layouts that the checks work on, and the group's elastic response to
 * eccentric shear. BuildBoltGroup copies a group into another part's view with that part's
 * material, thickness and edge distances, optionally reversing the rows or doubling the columns.
 * TransposePlate swaps rows and columns. Both renumber rows and columns through PlateNumber, so
 * every row and column keeps the plate's own numbering. BoltGroupStressCoefficient turns the two
 * distance lists into bolt coordinates, finds the centroid and I_r, and evaluates the corner
 * bolts. It stores each intermediate value in the current check section through WriteCheckValue
 * and WriteCheckInt.
 */
#include "prepar.h"

#include "checkrecord.h"
#include "readdat.h"
#include "units.h"

#include <algorithm>
#include <cmath>

namespace simple {

int PlateNumber(const std::vector<int>& Numbers, int k)
{
    // Entry k-1 names row or column k. A k out of range (zero, negative, past the end or an empty
    // list) passes through unchanged: with Numbers {3,4}, k = 2 gives 4 and k = 5 gives 5.
    return k >= 1 && static_cast<size_t>(k) <= Numbers.size() ? Numbers[static_cast<size_t>(k - 1)] : k;
}

TPlateRec BuildBoltGroup(const TPlateRec& Source, const TMetalRec& Material,
                         const TMemberRec& Member, bool Reverse, double E1, double E2Last,
                         double E2First, double Thickness, int Columns)
{
    // Starts from a copy, so every field not set below (bolts, counts, numbers) carries over from
    // Source.
    TPlateRec Target = Source;
    Target.Mat = Material;
    Target.t = Thickness;
    // A negative column count is taken as zero, so p2 always gets at least one entry.
    Columns = std::max(Columns, 0);
    const int n1 = Source.n1, n2 = Source.n2;
    // Resize rather than assign keeps the source's pitches when the group is not reversed. Entry 0
    // is overwritten with E1 below.
    Target.p1.resize(static_cast<size_t>(n1 + 1), 0.0);
    // Rebuilt at Columns+1 entries and filled from the source as far as both reach. With fewer
    // columns than the source, the extra pitches are dropped.
    Target.p2.assign(static_cast<size_t>(Columns + 1), 0.0);
    for (size_t i = 0; i < Target.p2.size() && i < Source.p2.size(); ++i)
        Target.p2[i] = Source.p2[i];
    if (Reverse) {
        // Entry i takes the source's entry n1-i, so the list reads bottom up: n1 = 2 and p1
        // {40,70,35} become {35,70,40}.
        for (int i = 0; i <= n1 && static_cast<size_t>(n1 - i) < Source.p1.size(); ++i)
            Target.p1[static_cast<size_t>(i)] = Source.p1[static_cast<size_t>(n1 - i)];
        // Row i read from the bottom is the source's row n1 + 1 - i.
        Target.RowNumbers.clear();
        for (int i = 1; i <= n1; ++i)
            Target.RowNumbers.push_back(PlateNumber(Source.RowNumbers, n1 + 1 - i));
    }
    Target.n2 = Columns;
    // The first condition rules out only n2 = 0; the last requires that the source holds entry n2.
    if (Columns != n2 / 2 && Columns == 2 * n2 && static_cast<size_t>(n2) < Source.p2.size()) {
        // Doubled across the supported beam's web: the gap between the two halves spans
        // both inner edge distances and the web.
        Target.p2[static_cast<size_t>(n2)] =
            2 * Source.p2[static_cast<size_t>(n2)] + Member.Profile.tw;
        // The second half mirrors the first. With n2 = 2 and Columns = 4, p2[3] takes the source's
        // p2[1] and p2[4] takes its p2[0], which E2Last then overwrites.
        for (int i = n2 + 1; i <= Columns; ++i)
            Target.p2[static_cast<size_t>(i)] = Source.p2[static_cast<size_t>(Columns - i)];
    }
    // The part's own edge distances are set last, so they override whatever the copy, the reversal
    // or the doubling left at the ends.
    Target.p1[0] = E1;
    Target.p2[0] = E2First;
    Target.p2[static_cast<size_t>(Columns)] = E2Last;
    return Target;
}

TPlateRec TransposePlate(const TPlateRec& Source)
{
    // Built from a default record, so only the fields set below come from Source.
    TPlateRec Target;
    Target.n1 = Source.n2;
    Target.n2 = Source.n1;
    Target.p1.assign(static_cast<size_t>(std::max(Source.n2, 0) + 1), 0.0);
    Target.p2.assign(static_cast<size_t>(std::max(Source.n1, 0) + 1), 0.0);
    // The new vertical list is the source's horizontal list read from its last edge: p2 {25,60,35}
    // gives p1 {35,60,25}. The new horizontal list is the source's vertical list as it stands.
    for (int i = 0; i <= Source.n2 && static_cast<size_t>(Source.n2 - i) < Source.p2.size(); ++i)
        Target.p1[static_cast<size_t>(i)] = Source.p2[static_cast<size_t>(Source.n2 - i)];
    for (int i = 0; i <= Source.n1 && static_cast<size_t>(i) < Source.p1.size(); ++i)
        Target.p2[static_cast<size_t>(i)] = Source.p1[static_cast<size_t>(i)];
    Target.h = Source.b;
    Target.b = Source.h;
    Target.t = Source.t;
    Target.Mat = Source.Mat;
    Target.Bolts = Source.Bolts;
    Target.Transposed = 1;
    // The turned group's row i is the source's column n2 + 1 - i, its column j the
    // source's row j.
    for (int i = 1; i <= Source.n2; ++i)
        Target.RowNumbers.push_back(PlateNumber(Source.ColumnNumbers, Source.n2 + 1 - i));
    for (int j = 1; j <= Source.n1; ++j)
        Target.ColumnNumbers.push_back(PlateNumber(Source.RowNumbers, j));
    return Target;
}

double BoltGroupStressCoefficient(const std::vector<double>& Vertical,
                                  const std::vector<double>& Horizontal, zub::IniFile& Ini,
                                  double BRdV, double BRdH, bool FromFirstEdge)
{
    // Each list holds one entry more than its bolts: {40,70,40} gives n1 = 2 rows.
    const int n1 = static_cast<int>(Vertical.size()) - 1;
    const int n2 = static_cast<int>(Horizontal.size()) - 1;
    // Bolt coordinates from the top edge (rows) and from the first edge (columns).
    std::vector<double> y(static_cast<size_t>(std::max(n1, 0) + 1), 0.0);
    std::vector<double> x(static_cast<size_t>(std::max(n2, 0) + 1), 0.0);
    for (int i = 1; i <= n1; ++i)
        y[static_cast<size_t>(i)] = y[static_cast<size_t>(i - 1)] + Vertical[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= n2; ++j)
        x[static_cast<size_t>(j)] = x[static_cast<size_t>(j - 1)] + Horizontal[static_cast<size_t>(j - 1)];
    // Width is the last bolt's coordinate plus the closing edge: {40,70,40} gives y = 40, 110 and
    // b1 = 150. An empty list gives n = -1 and a width of 0.
    const double b1 = n1 >= 0 ? y[static_cast<size_t>(std::max(n1, 0))] + Vertical.back() : 0.0;
    const double b2 = n2 >= 0 ? x[static_cast<size_t>(std::max(n2, 0))] + Horizontal.back() : 0.0;
    double yg = 0.0, xg = 0.0;
    for (int i = 1; i <= n1; ++i)
        yg += y[static_cast<size_t>(i)];
    for (int j = 1; j <= n2; ++j)
        xg += x[static_cast<size_t>(j)];
    // The means of the row and column coordinates; y = 40, 110 gives yg = 75.
    yg = n1 >= 1 ? yg / n1 : 0.0;
    xg = n2 >= 1 ? xg / n2 : 0.0;
    // I_r = sum of r² over all bolts
    double Ir = 0.0;
    // Each bolt adds its squared distance from the centroid. Rows at 40 and 110 in one column give
    // I_r = 35² + 35² = 2450 mm².
    for (int i = 1; i <= n1; ++i)
        for (int j = 1; j <= n2; ++j)
            Ir += std::pow(y[static_cast<size_t>(i)] - yg, 2) + std::pow(x[static_cast<size_t>(j)] - xg, 2);
    const double z = FromFirstEdge ? xg : b2 - xg;  // lever arm of the shear [mm]

    double result = -1.0;
    // A single bolt (I_r = 0) cannot take the moment of the eccentric shear.
    const bool coefficientOnly = BRdV == 0.0 || BRdH == 0.0;
    // A bolt resistance that failed (-1) fails the group as well.
    const bool defined = n1 >= 1 && n2 >= 1 && Ir > 0.0 &&
                         (coefficientOnly || (BRdV > 0.0 && BRdH > 0.0));
    // No row or column, I_r = 0, or a resistance below zero while the other is nonzero leaves
    // result at -1.
    if (defined) {
        double worst = 0.0;
        // Only rows 1 and n1 against columns 1 and n2 are tried; a single row or column repeats
        // them.
        for (int i : {1, n1}) {
            for (int j : {1, n2}) {
                // force per unit shear: vertical v and horizontal h parts
                const double v = 1.0 / (n1 * n2) - z * (x[static_cast<size_t>(j)] - xg) / Ir;
                const double h = z * (y[static_cast<size_t>(i)] - yg) / Ir;
                // With resistances, each part is divided by the resistance in its direction, so
                // 1/worst is the shear in N: a worst of 2e-5 gives 50000 N.
                const double r = coefficientOnly ? std::sqrt(v * v + h * h)
                                                 : std::sqrt(std::pow(v / BRdV, 2) + std::pow(h / BRdH, 2));
                worst = std::max(worst, r);
            }
        }
        result = coefficientOnly ? worst : 1.0 / worst;
    }
    // The coefficient is written as result stands (-1 when undefined). The resistance is written
    // in kN.
    if (coefficientOnly) {
        WriteCheckValue("fto", "f#D#St#d = #S\xD6 ( max [ ( 1 / ( n#D1#d * n#D2#d ) - z * r#Dx#d / I#Dr#d ) \xB2 + ( z * r#Dy#d / I#Dr#d ) \xB2 ] )", "", Ini, result);
    } else {
        // The same corner terms as the coefficient above, each part divided by the
        // bolt's bearing resistance for a force in its direction.
        WriteCheckValue("FbRd", "F#Db,Rd#d = 1 / #S\xD6 ( max [ ( ( 1 / ( n#D1#d * n#D2#d ) - z * r#Dx#d / I#Dr#d ) / B#DRd V#d ) \xB2 + ( ( z * r#Dy#d / I#Dr#d ) / B#DRd H#d ) \xB2 ] )", Unit_kN, Ini, defined ? result / N_per_kN : -1.0);
    }
    // These accessors give 0 for an index outside the lists, so the values below are written even
    // for an empty group.
    auto X = [&](int j) { return j >= 1 && j <= n2 ? x[static_cast<size_t>(j)] : 0.0; };
    auto Y = [&](int i) { return i >= 1 && i <= n1 ? y[static_cast<size_t>(i)] : 0.0; };
    auto V = [&](int i) { return i >= 0 && i <= n1 ? Vertical[static_cast<size_t>(i)] : 0.0; };
    auto H = [&](int j) { return j >= 0 && j <= n2 ? Horizontal[static_cast<size_t>(j)] : 0.0; };
    WriteCheckInt("n1", "n#D1#d", n1, Ini);
    WriteCheckInt("n2", "n#D2#d", n2, Ini);
    // Distances of the outer columns and rows from the centroid: y = 40, 110 with yg = 75 give ry0
    // = -35 and ryn1 = 35.
    WriteCheckValue("rx0", "r#Dx 0#d = e#D21#d - x#Dg#d", Unit_mm, Ini, X(1) - xg);
    WriteCheckValue("rxn2", "r#Dx n2#d = b#D2#d - e#D2n#d - x#Dg#d", Unit_mm, Ini, X(n2) - xg);
    WriteCheckValue("ry0", "r#Dy 0#d = e#D11#d - y#Dg#d", Unit_mm, Ini, Y(1) - yg);
    WriteCheckValue("ryn1", "r#Dy n1#d = b#D1#d - e#D1n#d - y#Dg#d", Unit_mm, Ini, Y(n1) - yg);
    WriteCheckValue("e21", "e#D21#d", Unit_mm, Ini, H(0));
    WriteCheckValue("b2", "b#D2#d", Unit_mm, Ini, b2);
    WriteCheckValue("e2n", "e#D2n#d", Unit_mm, Ini, H(n2));
    WriteCheckValue("e11", "e#D11#d", Unit_mm, Ini, V(0));
    WriteCheckValue("b1", "b#D1#d", Unit_mm, Ini, b1);
    WriteCheckValue("e1n", "e#D1n#d", Unit_mm, Ini, V(n1));
    WriteCheckValue("z", "z", Unit_mm, Ini, z);
    WriteCheckValue("xg", "x#Dg#d = ( #S\xE5 x#Di#d ) / n#D2#d", Unit_mm, Ini, xg);
    WriteCheckValue("yg", "y#Dg#d = ( #S\xE5 y#Di#d ) / n#D1#d", Unit_mm, Ini, yg);
    WriteCheckValue("Ir", "I#Dr#d = #S\xE5 r#Di#d \xB2 = #S\xE5 ( ( x#Di#d - x#Dg#d ) \xB2 + ( y#Di#d - y#Dg#d ) \xB2 )", Unit_mm2, Ini, Ir);
    return result;
}

}  // namespace simple
