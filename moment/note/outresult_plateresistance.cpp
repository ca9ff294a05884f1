// End plate in bending, second half: the design resistance of the equivalent T-stub of
// every bolt row the assembly counts and of every row group with a resistance (plastic
// moments, modes 1 to 3, the resulting resistance), then the effective length and the
// stiffness coefficient k5 of every bolt row of the plate.
//
// The mode-3 resistance of a group is its number of rows times that of one row; it is
// not stored.
#include "note/out_result2.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/linegen.h"
#include "note/notetexts.h"
#include "note/rowgroupflags.h"

#include <algorithm>
#include <string>

namespace zub::moment {

using namespace beamside;

namespace {

/// The T-stub values of one row, group or part of row 1 [N m, kN].
struct TStub {
    double Mpl1Rd, Mpl2Rd, F1Rd, F2Rd, F3Rd;
};

/// Row or group k (k = i for row i, 10 + p for a group).
TStub plateTStub(int k, int rows)
{
    return {sorties(1200 + k), sorties(1260 + k), sorties(1320 + k), sorties(1380 + k), rows * sorties(12)};
}

bool anyGroupFlag()
{
    for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= 10; ++j)
            if (rowgroupflags.plate(i, j) != 0)
                return true;
    return false;
}

/// The heading of one T-stub: the row, group or part, then the T-stub title.
void tstubHeading(OutFile& note, const std::string& what)
{
    lgen(note, 3, {whole(what, 3)});
    spacer(note, 3);
    lgen(note, 3, {whole(316, 6), "( J.3.2.1 )"});
    spacer(note, 3);
}

/// Plastic moments and the three modes; the formula line after them when `formulaWidth`
/// is not 0.
void tstubModes(OutFile& note, const TStub& t, int formulaWidth)
{
    lgen(note, 4, {whole(317, 6), "( Form. J.7 )"});
    lgen(note, 4, {textdot(outtext(319), 47, 9), textequ("Mpl1Rd", 8, 0), F(t.Mpl1Rd), kNm});
    lgen(note, 4, {textdot(outtext(320), 47, 9), textequ("Mpl2Rd", 8, 0), F(t.Mpl2Rd), kNm});
    spacer(note, 4);
    lgen(note, 3, {textdot(outtext(321), 50, 6), textequ("F1Rd", 8, 0), F(t.F1Rd), kKN});
    lgen(note, 3, {textdot(outtext(322), 50, 6), textequ("F2Rd", 8, 0), F(t.F2Rd), kKN});
    lgen(note, 3, {textdot(outtext(323), 50, 6), textequ("F3Rd", 8, 0), F(t.F3Rd), kKN});
    if (formulaWidth != 0) {
        if (logique(22) == 1)
            variantMarker(note, 5);
        lgen(note, 3, {ltext(tstubFormulas(), formulaWidth, 15)});
    }
    spacer(note, 3);
}

void resistanceLine(OutFile& note, int column, const std::string& symbol, double FtRd)
{
    lgen(note, 3, {textdot(outtext(36), column - 1, 6), textequ(symbol, 11, 0), F(FtRd), kKN});
    spacer(note, 3);
}

/// Row 1 of a stiffened extension: a T-stub on each side of the stiffener.
void twoPartRow1(OutFile& note)
{
    tstubHeading(note, "*  " + std::string(outtext(260)) + " 1");
    const double F3Rd = sorties(12);
    lgen(note, 3, {ltext("*", 1, 6), outtext(330)});
    spacer(note, 3);
    tstubModes(note, {sorties(1694), sorties(1695), sorties(1696), sorties(1697), F3Rd}, 30);
    lgen(note, 3, {ltext("*", 1, 6), outtext(331)});
    spacer(note, 3);
    tstubModes(note, {sorties(1698), sorties(1699), sorties(1700), sorties(1701), F3Rd}, 0);
    resistanceLine(note, 45, "FtepRd(1)", sorties(961));
}

std::string rowLabel(int i)
{
    return label80(std::string(outtext(260)) + " " + num(i));
}

void stiffness(OutFile& note, int n)
{
    lgen(note, 3, {"#h4", outtext(37)});
    spacer(note, 3);
    lgen(note, 4, {ltext("*", 1, 3), whole(256, 1)});
    lgen(note, 4, {whole(270, 6)});
    spacer(note, 4);
    for (int i = 1; i <= n; ++i)
        lgen(note, 4, {textdot(rowLabel(i), 49, 6), textequ("leff(" + num(i) + ")", 9, 0), F(sorties(1048 + i)), kMm});
    spacer(note, 4);
    lgen(note, 3, {ltext("*", 1, 3), whole(269, 1), "( Form. J.43 )"});
    spacer(note, 3);
    for (int i = 1; i <= n; ++i)
        lgen(note, 3, {textdot(rowLabel(i), 50, 6), textequ("k5(" + num(i) + ")", 8, 0), F(sorties(1058 + i)), kMm});
    spacer(note, 3);
}

}  // namespace

void outresultPlateResistance(OutFile& note)
{
    const int n = std::clamp<int>(param(2), 1, 10);
    const int m = std::clamp<int>(param(3), 0, 10);
    const bool twoParts = codes(3) == 1 && general[gen::rowVariant] == 1;
    const bool groups = anyGroupFlag();

    lgen(note, 3, {"#h4", outtext(36)});
    spacer(note, 3);
    if (groups) {
        lgen(note, 3, {ltext("1)", 2, 3), outtext(257)});
        spacer(note, 3);
    }
    if (twoParts)
        twoPartRow1(note);
    for (int i = twoParts ? 2 : 1; i <= m; ++i) {
        tstubHeading(note, "*  " + std::string(outtext(260)) + " " + num(i));
        tstubModes(note, plateTStub(i, 1), i == 1 ? 40 : 0);
        resistanceLine(note, 48, "FtepRd(" + num(i) + ")", sorties(960 + i));
    }
    if (groups) {
        lgen(note, 3, {ltext("2)", 2, 3), outtext(258)});
        spacer(note, 3);
        for (int i = 1; i <= m - 1; ++i)
            for (int j = i + 1; j <= m; ++j) {
                if (rowgroupflags.plate(i, j) == 0)
                    continue;
                const int k = rowGroupNumber(i, j);
                tstubHeading(note, label80("*  " + std::string(outtext(262)) + " " + num(i) + " "
                                           + std::string(outtext(263)) + " " + num(j)));
                tstubModes(note, plateTStub(k, j - i + 1), 0);
                resistanceLine(note, 48, "FtRd(" + num(i) + "," + num(j) + ")", sorties(960 + k));
            }
    }
    stiffness(note, n);
}

}  // namespace zub::moment
