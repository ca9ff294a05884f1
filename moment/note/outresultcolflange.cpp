// outresultColumnFlange: the column flange in bending, modelled at each bolt row and
// each group of rows as an equivalent T-stub.
//
// The section opens with the geometry of the T-stub (e, emin, m, n, ew) and the
// effective lengths of the yield-line patterns: circular 2 pi m (pi m + 2 e1 for a row
// at the end of the column) and non-circular 4 m + 1.25 e (2 m + 0.625 e + e1), then
// the effective lengths of the rows and of the row groups. The resistance and the
// stiffness follow (colflangeresistance.cpp); the rows of a flange stiffened on the
// tension side have their own file (colflangestiffened.cpp). A welded joint goes from
// the heading straight to its resistance, whose check may stop the note.
#include "note/notesections.h"

#include "engine/records.h"
#include "note/colside.h"
#include "note/notetexts.h"
#include "note/out_result1.h"
#include "note/rowgroupflags.h"

#include <string>

namespace zub::moment {

namespace {

using namespace colside;

void geometry(OutFile& note)
{
    const double ew = sorties(7), e = sorties(8), emin = sorties(9), m = sorties(10), n = sorties(11);
    lgen(note, 4, {textdottext(outtext(255), "( Fig. J.25 )", 53, 3), textequ("e", 8), value(e), kMm});
    // "emin" under "e": the label of the line above underlined with "=".
    const std::string underline(static_cast<size_t>(outtextLength(255)), '=');
    lgen(note, 4, {ltext(underline, 40, 3), textequ("emin", 8, 13), value(emin), kMm});
    lgen(note, 4, {textequ("m", 8, 57), value(m), kMm});
    lgen(note, 4, {textequ("n", 8, 57), value(n), kMm});
    lgen(note, 4, {textequ("ew", 8, 57), value(ew), kMm});
    spacer(note, 4);
}

/// A pattern length: the formula with its dot leader to column 56, "l =", the length.
void patternLine(OutFile& note, int level, std::string_view formula, int entry)
{
    lgen(note, level, {textdot(formula, 45, 11), textequ("l", 8), value(sorties(entry)), kMm});
}

/// A pattern length of a row at the end of the column: the name of such patterns
/// (text 294), then the formula, the dot leader still ending in column 56.
void columnEndPatternLine(OutFile& note, std::string_view formula, int entry)
{
    lgen(note, 4, {wholeText(294, 11), textdot(formula, 44 - outtextLength(294)), textequ("l", 8),
                   value(sorties(entry)), kMm});
}

/// F for row i: the circular and the non-circular effective length of bolt row i.
void rowLengths(OutFile& note, int i)
{
    lgen(note, 3, {ltext("*", 1, 6), textdot(outtext(292), 48), textequ("leff", 8), value(sorties(244 + i)), kMm});
    lgen(note, 3, {ltext("*", 1, 6), textdot(outtext(293), 48), textequ("leff", 8), value(sorties(254 + i)), kMm});
}

/// T(131): the T-stub of the row next to the compression stiffener (Fig. J.24, J.27).
void compressionStiffenerStub(OutFile& note)
{
    lgen(note, 4, {textdottext(outtext(255), "( Fig. J.24 )", 53, 3), textequ("m1", 8), value(sorties(131)), kMm});
    lgen(note, 4, {textequ("m2", 8, 56), value(sorties(132)), kMm});
    lgen(note, 4, {textdot(outtext(283), 49, 6), textequ("Lambda1", 9), value(sorties(133))});
    lgen(note, 4, {textequ("Lambda2", 9, 55), value(sorties(134))});
    lgen(note, 4, {textequ("ALPHA", 8, 56), value(sorties(135))});
}

/// E(k): the effective lengths of row k, next to the compression stiffener.
void stiffenedRowLengths(OutFile& note, int k)
{
    lgen(note, 3, {wholeText(298, 6), ":"});
    lgen(note, 3, {ltext("*", 1, 6), wholeText(292, 0), ":"});
    lgen(note, 3, {textdot("2 Pi m", 45, 11), textequ("leff", 8), value(sorties(244 + k)), kMm});
    lgen(note, 3, {ltext("*", 1, 6), wholeText(293, 0), ":"});
    lgen(note, 3, {textdot("Alpha m", 45, 11), textequ("leff", 8), value(sorties(254 + k)), kMm});
    spacer(note, 3);
}

/// End plate on a column flange without tension stiffener: the patterns and the
/// effective lengths of the outer rows.
void unstiffenedRows(OutFile& note)
{
    const bool columnEnd = configuration() >= 3;
    const bool compressionStiffener = raid2(1) == 1;
    const int n = boltRows();

    lgen(note, 4, {ltext("*", 1, 6), wholeText(292, 0), ":"});
    patternLine(note, 4, "2 Pi m", 243);
    if (columnEnd)
        columnEndPatternLine(note, ": Pi m + 2 e1", 244);
    lgen(note, 4, {ltext("*", 1, 6), wholeText(293, 0), ":"});
    patternLine(note, 4, "4 m + 1.25 e", 241);
    if (columnEnd)
        columnEndPatternLine(note, ": 2 m + 0.625 e + e1", 242);
    spacer(note, 4);

    if (!columnEnd) {
        if (compressionStiffener) {
            noteMarker(1);
            lgen(note, 3, {outtext(281)});
        }
        lgen(note, 3, {wholeText(295, 6), ":"});
        rowLengths(note, 1);
        spacer(note, 3);
        if (compressionStiffener) {
            lgen(note, 3, {outtext(282)});
            compressionStiffenerStub(note);
            stiffenedRowLengths(note, n);
        }
        return;
    }
    lgen(note, 3, {wholeText(296, 6), ":"});
    rowLengths(note, 1);
    spacer(note, 3);
    if (!compressionStiffener) {
        lgen(note, 3, {wholeText(297, 6), ":"});
        rowLengths(note, 2);
        spacer(note, 3);
    } else {
        noteMarker(2);
        lgen(note, 3, {wholeText(281, 6), ":"});
        rowLengths(note, 2);
        spacer(note, 3);
        lgen(note, 3, {wholeText(282, 6), ":"});
        compressionStiffenerStub(note);
        stiffenedRowLengths(note, n);
    }
}

/// The alpha factor of a row next to a stiffener, under the row's label.
void alphaOfRow(OutFile& note, int row, int entry)
{
    lgen(note, 4, {wholeLabel(rowLabel(row), 3)});
    lgen(note, 4, {textdot(outtext(299), 50, 6), textequ("ALPHA", 8), value(sorties(entry))});
}

/// The effective lengths of the row groups whose column flange has a resistance.
void rowGroups(OutFile& note)
{
    const bool tensionStiffener = raid2(2) == 1;
    const bool compressionStiffener = raid2(1) == 1;
    const int n = boltRows();
    const int rs = rowsAboveStiffener();

    lgen(note, 3, {ltext("2)", 2, 3), outtext(258)});
    spacer(note, 3);
    if (tensionStiffener && rs > 0)
        alphaOfRow(note, rs, 125);
    if (tensionStiffener && rs + 1 <= n)
        alphaOfRow(note, rs + 1, 130);
    if (compressionStiffener)
        alphaOfRow(note, n, 135);
    if (tensionStiffener || compressionStiffener)
        spacer(note, 4);
    lgen(note, 3, {ctext(outtext(262), 40, 3)});
    lgen(note, 3, {ctext(outtext(292), 30, 31), ctext(outtext(293), 25)});
    lgen(note, 3, {ctext("(mm)", 10, 41), ctext("(mm)", 10, 15)});
    spacer(note, 3);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j) {
            if (rowgroupflags.flange(i, j) == 0)
                continue;
            // The component keeps the lengths of group (i, j) under g = 1..45, the
            // row-group number less the ten single rows.
            const int g = rowGroupNumber(i, j) - 10;
            // The non-circular length gets a cell as wide as its number field, ending
            // where the 10-character cell under its heading ends, so that no digit is cut.
            lgen(note, 3, {ctext(inttotext(i, 2), 3, 10), " -", inttotext(j, 2),
                           ctext(value(sorties(300 + g)), 11, 19), ctext(value(sorties(360 + g)), 11, 14)});
        }
    spacer(note, 3);
}

/// A flange cleat on the column flange: the patterns of its one bolt row.
void flangeCleatLengths(OutFile& note)
{
    if (configuration() >= 3) {
        noteMarker(27);
        lgen(note, 4, {ltext("*", 1, 6), wholeText(292, 0), ":"});
        patternLine(note, 4, "2 Pi m", 243);
        lgen(note, 4, {ltext("*", 1, 6), wholeText(294, 0), ":"});
        patternLine(note, 4, "Pi m + 2 e1", 244);
        lgen(note, 4, {ltext("*", 1, 6), wholeText(293, 0), ":"});
        patternLine(note, 4, "4 m + 1.25 e", 241);
        columnEndPatternLine(note, "2 m + 0.625 e + e1", 242);
        spacer(note, 4);
        lgen(note, 3, {ltext("=>", 2, 3), wholeText(298, 0), ":"});
        rowLengths(note, 1);
        return;
    }
    lgen(note, 3, {ltext("*", 1, 6), wholeText(292, 0), ":"});
    patternLine(note, 3, "2 Pi m", 243);
    lgen(note, 3, {ltext("*", 1, 6), wholeText(293, 0), ":"});
    patternLine(note, 3, "4 m + 1.25 e", 241);
    spacer(note, 3);
}

/// The whole section; false when the column flange of a welded joint is too weak.
bool columnFlange(OutFile& note)
{
    lgen(note, 3, {"#h3", outtext(14)});
    spacer(note, 3);
    const TensionSideConnection connection = tensionSideConnection();
    if (connection != TensionSideConnection::Welded) {
        geometry(note);
        lgen(note, 3, {"#h4", outtext(256), ltext("( Tables J.6 - J.7 )", 30, 14)});
        spacer(note, 3);
        if (connection == TensionSideConnection::FlangeCleat) {
            flangeCleatLengths(note);
        } else {
            const bool groups = anyGroup(rowgroupflags.flange);
            if (groups) {
                lgen(note, 3, {ltext("1)", 2, 3), outtext(257)});
                spacer(note, 3);
            }
            if (raid2(2) == 1)
                colside::stiffenedFlangeRows(note);
            else
                unstiffenedRows(note);
            if (groups)
                rowGroups(note);
        }
    }
    if (!columnFlangeResistance(note))
        return false;
    columnFlangeStiffness(note);
    return true;
}

}  // namespace

void outresultColumnFlange(std::int32_t& errorFlag)
{
    const FlangeCompressionStiffenerView view;
    const bool weldedWithTensionStiffener =
        tensionSideConnection() == TensionSideConnection::Welded && raid2(2) == 1;
    if (logique(4) != 1 || weldedWithTensionStiffener)
        return;
    if (!columnFlange(noteFile))
        errorFlag = 1;
}

}  // namespace zub::moment
