// The bolt rows of an end-plate joint in the assembly chapter.
//
// For each bolt row i the resistance that every component allows it, the resistances
// of the groups of rows j..i that end at it, and the row's effective resistance
//   FRd(i) = min of the row's candidates, less what the rows above already took;
// then the rows' resistances (limited in proportion to their lever arms from a row on
// when the 1.9 Bt,Rd rule applied) and the moment resistance
//   MRdj = sum FRd(i) h(i),  MRd = min(MRdj, MRdw),  Me = 2/3 MRd.
#include "engine/assembly.h"
#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/assembly.h"
#include "note/linegen.h"
#include "note/notetexts.h"
#include "note/rowgroupflags.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zub::moment {

namespace {

constexpr int kLevelAll = 1;
constexpr int kLevelDetail = 2;
constexpr double Nmm_to_kNm = 1.0e-6;

std::string F(double value) { return realtotext(value, 11, 2); }

/// Row number without blanks.
std::string rowNumber(int i) { return std::string(trimRight(inttotext(i, 0))); }

/// Entry (i, k) of the row-resistance table: row i's resistance for candidate k [kN].
double rowTable(int i, int k) { return results(19 * (k - 1) + i); }

/// "Row i" label of the language.
std::string rowLabel(int i) { return std::string(outtext(260)) + " " + rowNumber(i); }

/// "Resistance of bolt row 1": the number right after the text, as in every other
/// label that names a row.
std::string rowForceLabel(int i) { return std::string(outtext(371)) + " " + rowNumber(i); }

void componentLine(OutFile& note, int label, double value)
{
    lgen(note, kLevelDetail, {textdot(outtext(label), 62, 3), resistanceText(value)});
}

void rowComponents(OutFile& note, int i)
{
    if (logique(1) && raid2(3) == 0 && param(1) != 2 && param(1) != 4)
        componentLine(note, 11, rowTable(i, 1));
    if (logique(2) && raid2(1) == 0)
        componentLine(note, 12, rowTable(i, 2));
    if (logique(20))
        componentLine(note, 67, rowTable(i, 11));
    if (logique(4))
        componentLine(note, 14, rowTable(i, 4));
    if (logique(3))
        componentLine(note, 13, rowTable(i, 3));
    if (logique(5))
        componentLine(note, 15, rowTable(i, 5));
    if (logique(6))
        componentLine(note, 16, sorties(12));
    if (logique(7))
        componentLine(note, 17, rowTable(i, 6));
    if (logique(8) && sorties(1500 + i) > 0.0)
        componentLine(note, 18, rowTable(i, 7));
    if (logique(16))
        componentLine(note, 26, rowTable(i, 8));
    if (logique(17))
        componentLine(note, 27, rowTable(i, 9));
    if (logique(20))
        componentLine(note, 66, rowTable(i, 10));
}

bool groupFlagged(int j, int i)
{
    return rowgroupflags.flange(j, i) || rowgroupflags.web(j, i) || rowgroupflags.plate(j, i)
           || rowgroupflags.beamweb(j, i);
}

// The groups of rows j..i that end at row i and have a resistance.
void groupBlock(OutFile& note, int i)
{
    bool any = false;
    for (int j = 1; j <= i; ++j)
        any = any || groupFlagged(j, i);
    if (!any)
        return;
    lgen(note, kLevelDetail, {outtext(1)});
    lgen(note, kLevelDetail, {ltext("2)", 2, 3), outtext(258)});
    lgen(note, kLevelDetail, {outtext(1)});
    for (int j = 1; j < i; ++j) {
        if (!groupFlagged(j, i))
            continue;
        const std::string label = std::string(outtext(262)) + " " + rowNumber(j) + " "
                                  + std::string(outtext(263)) + " " + rowNumber(i);
        lgen(note, kLevelDetail, {ltext(label, 80, 3)});
        lgen(note, kLevelDetail, {outtext(1)});
        auto line = [&](int text, int column) {
            lgen(note, kLevelDetail, {textdot(outtext(text), 59, 6), resistanceText(rowTable(i, column))});
        };
        if (rowgroupflags.flange(j, i))
            line(14, 4 * j + 9);
        if (rowgroupflags.web(j, i))
            line(13, 4 * j + 8);
        if (rowgroupflags.plate(j, i))
            line(15, 4 * j + 10);
        if (rowgroupflags.beamweb(j, i))
            line(18, 4 * j + 11);
        lgen(note, kLevelDetail, {outtext(1)});
    }
}

void rowBlock(OutFile& note, int i)
{
    lgen(note, kLevelDetail, {"#h4", rowLabel(i)});
    lgen(note, kLevelDetail, {outtext(1)});
    // From the second row on, the row alone (1) and the groups it ends (2) are two
    // lists under the row's heading, marked as the column side marks them: as lines,
    // not as headings, which the printed note would number a second time. The column
    // heading stands right above the values it heads.
    if (i != 1)
        lgen(note, kLevelDetail, {ltext("1)", 2, 3), outtext(257)});
    lgen(note, kLevelDetail, {ctext(outtext(36), outtextLength(36), 68), "(kN)"});
    lgen(note, kLevelDetail, {outtext(1)});
    rowComponents(note, i);
    if (i >= 2)
        groupBlock(note, i);
    lgen(note, kLevelDetail, {ltext("---------", 9, 68)});
    lgen(note, kLevelDetail, {textdot(rowForceLabel(i), 53, 3), textequ("FRd(" + rowNumber(i) + ")", 8),
                              F(sorties(1740 + i)), "kN"});
    lgen(note, kLevelDetail, {outtext(1)});
}

}  // namespace

void assemblyRows(OutFile& note)
{
    lgen(note, kLevelDetail, {"#h3", outtext(36), "( Fig. J.34 )"});
    lgen(note, kLevelDetail, {outtext(1)});

    // The table of candidates holds ten rows: the assembly takes no more.
    const int rows = std::min(param(3), kMaxBoltRows);
    for (int i = 1; i <= rows; ++i)
        rowBlock(note, i);

    // From the limiting row on, the forces of the rows below follow their lever arms.
    const double limitRow = sorties(1761);
    const bool limited = limitRow != 0.0;
    lgen(note, kLevelDetail, {outtext(1)});
    if (!limited)
        lgen(note, kLevelDetail, {outtext(375)});
    else
        lgen(note, kLevelDetail, {"#b1", ltext(outtext(376), outtextLength(376), 3),
                                  inttotext(static_cast<long long>(std::trunc(limitRow)), 1), "#b0"});
    lgen(note, kLevelDetail, {outtext(1)});
    lgen(note, kLevelDetail, {"#h4", outtext(9)});
    lgen(note, kLevelDetail, {outtext(1)});
    const int plateRows = std::min(param(2), kMaxBoltRows);
    for (int i = 1; i <= plateRows; ++i)
        lgen(note, kLevelAll, {textdot(rowForceLabel(i), 53, 3), textequ("FRd(" + rowNumber(i) + ")", 8),
                               F(sorties((limited ? 1750 : 1740) + i)), "kN"});
    lgen(note, kLevelAll, {outtext(1)});

    const double MRdj = courbes(6) * Nmm_to_kNm;
    lgen(note, kLevelAll, {textdot(outtext(393), 53, 3), textequ("MRdj", 8), F(MRdj), "kNm"});
    // The flange welds limit the moment only when they were checked.
    const bool weldsChecked = codes(6) != 0;
    const double MRdw = courbes(11) * Nmm_to_kNm;
    if (weldsChecked) {
        lgen(note, kLevelAll, {textdot(outtext(394), 53, 3), textequ("MRdw", 8), F(MRdw), "kNm"});
        weldMomentSources(note, kLevelDetail);
    }
    lgen(note, kLevelAll, {ltext("---------", 9, 68)});
    const double MRd = weldsChecked ? std::min(MRdw, MRdj) : MRdj;
    lgen(note, kLevelAll, {textdottext(outtext(388), "( J.3.6 )", 53, 3), realtotext(MRd, 20, 2), "kNm"});
    lgen(note, kLevelAll, {outtext(1)});
    lgen(note, kLevelAll,
         {textdottext(outtext(389), "( J.2.1.2 )", 53, 3), textequ("Me", 8), F(courbes(5) * Nmm_to_kNm), "kNm"});
    lgen(note, kLevelAll, {outtext(1)});
}

}  // namespace zub::moment
