// Rows of a column flange stiffened on the tension side (end-plate joints).
//
// The web stiffener splits the bolt rows into the rows above it and the rows below
// it. The row just above and the row just below the stiffener are T-stubs held by the
// stiffener on one side: their distances m1, m2 (Fig. J.24), the ratios
// lambda1 = m1 / (m1 + e), lambda2 = m2 / (m1 + e) and the alpha factor read from
// Fig. J.27 give the non-circular length alpha m. The other rows form stretches with
// the lengths of an unstiffened flange. A first row at the end of the column that the
// stiffener holds is two T-stubs, each with its own alpha.
#include "engine/records.h"
#include "note/colside.h"
#include "note/notetexts.h"
#include "note/out_result1.h"

#include <string>

namespace zub::moment::colside {

namespace {

/// G(a, b): the stretch of bolt rows a to b.
std::string stretchLabel(int a, int b)
{
    return std::string(outtext(260)) + " " + std::to_string(a) + " " + std::string(outtext(263)) + " "
           + std::to_string(b);
}

/// The three layouts of a T-stub held by a stiffener (entries k to k + 4: m1, m2,
/// lambda1, lambda2, alpha): the label's colon in column 56, 56 or 56, the
/// continuation symbols from column 57, 58 or 58.
enum class StubLayout { A, B, C };

void heldStub(OutFile& note, StubLayout layout, int k, std::string_view reference)
{
    int labelColumn = 53, labelIndent = 3, ratioColumn = 50, ratioIndent = 6, continuation = 56;
    if (layout == StubLayout::B) {
        labelColumn = 50;
        labelIndent = 6;
        continuation = 57;
    } else if (layout == StubLayout::C) {
        labelColumn = 47;
        labelIndent = 9;
        ratioColumn = 47;
        ratioIndent = 9;
        continuation = 57;
    }
    lgen(note, 4, {textdottext(outtext(255), reference, labelColumn, labelIndent), textequ("m1", 8),
                   value(sorties(k)), kMm});
    lgen(note, 4, {textequ("m2", 8, continuation), value(sorties(k + 1)), kMm});
    lgen(note, 4, {textdot(outtext(283), ratioColumn - 1, ratioIndent), textequ("Lambda1", 9), value(sorties(k + 2))});
    lgen(note, 4, {textequ("Lambda2", 9, continuation - 1), value(sorties(k + 3))});
    lgen(note, 4, {textequ("ALPHA", 8, continuation), value(sorties(k + 4))});
}

/// L2(h, i, x): the circular and non-circular effective lengths of row i.
void rowLengthsHeld(OutFile& note, int h, int i, int x)
{
    lgen(note, 3, {wholeText(298, h), ":"});
    lgen(note, 3, {ltext("*", 1, x), wholeText(292, 0), ":"});
    lgen(note, 3, {textdot("2 Pi m", 51 - x, 5 + x), textequ("leff", 8), value(sorties(244 + i)), kMm});
    lgen(note, 3, {ltext("*", 1, x), wholeText(293, 0), ":"});
    lgen(note, 3, {textdot("Alpha m", 51 - x, 5 + x), textequ("leff", 8), value(sorties(254 + i)), kMm});
    spacer(note, 3);
}

/// A length of a row in a stretch: the pattern's name with its dot leader, "leff =".
void stretchLength(OutFile& note, int indent, int column, int patternText, int entry)
{
    lgen(note, 3, {ltext("*", 1, indent), textdot(outtext(patternText), column), textequ("leff", 8),
                   value(sorties(entry)), kMm});
}

/// A pattern length with its formula, dot leader to column 56: "l =" and the length.
void pattern(OutFile& note, std::string_view formula, int column, int indent, int entry)
{
    lgen(note, 4, {textdot(formula, column, indent), textequ("l", 8), value(sorties(entry)), kMm});
}

/// Step 1: row 1, when it lies above the stretch above the stiffener.
void firstRowAbove(OutFile& note, bool columnEnd)
{
    noteMarker(3);
    lgen(note, 3, {wholeLabel(rowLabel(1), 3)});
    lgen(note, 4, {ltext("*", 1, 6), wholeText(292, 0), ":"});
    pattern(note, "2 Pi m", 45, 11, 243);
    if (columnEnd) {
        noteMarker(4);
        lgen(note, 4, {ltext("*", 1, 6), wholeText(294, 0), ":"});
        pattern(note, "Pi m + 2 e1", 45, 11, 244);
    }
    noteMarker(5);
    lgen(note, 4, {ltext("*", 1, 6), wholeText(293, 0), ":"});
    pattern(note, "4 m + 1.25 e", 45, 11, 241);
    if (columnEnd) {
        noteMarker(6);
        lgen(note, 4, {ltext("*", 1, 6), wholeText(294, 0), ":"});
        pattern(note, "2 m + 0.625 e + e1", 45, 11, 242);
    }
    spacer(note, 4);
    noteMarker(7);
    lgen(note, 3, {ltext("=>", 2, 3), wholeText(298, 0), ":"});
    stretchLength(note, 6, 48, 292, 245);
    stretchLength(note, 6, 48, 293, 255);
    spacer(note, 3);
}

/// Step 2: the inner stretch above the stiffener.
void stretchAbove(OutFile& note, int rs, bool columnEnd)
{
    if (!columnEnd || rs >= 4) {
        noteMarker(columnEnd ? 9 : 8);
        lgen(note, 3, {wholeLabel(stretchLabel(1, rs - 1), 6)});
    }
    if (rs == 3 && columnEnd) {
        noteMarker(10);
        lgen(note, 3, {wholeLabel(rowLabel(2), 3)});
    }
    noteMarker(11);
    lgen(note, 3, {wholeText(298, 3), ":"});
    stretchLength(note, 6, 48, 292, 246);
    stretchLength(note, 6, 48, 293, 256);
}

/// One T-stub of the first row at the end of the column held by the stiffener.
struct EndRowStub {
    int name;                   //!< text naming the T-stub
    int lambda1, lambda2, alpha;  //!< entries of its ratios and alpha
    const char* alphaSymbol;
    const char* circular1; int circular1Entry;
    const char* circular2; int circular2Entry;
    const char* nonCircular1; int nonCircular1Entry;
    const char* nonCircular2; int nonCircular2Entry;
};

void endRowStub(OutFile& note, const EndRowStub& s)
{
    std::string ratios(outtext(283));
    ratios += ": ( Fig. J.27)";
    lgen(note, 4, {ltext("*", 1, 9), wholeText(s.name, 0)});
    lgen(note, 4, {wholeLabel(ratios, 14)});
    lgen(note, 4, {textequ("Lambda1", 9, 56), value(sorties(s.lambda1))});
    lgen(note, 4, {textequ("Lambda2", 9, 56), value(sorties(s.lambda2))});
    lgen(note, 4, {textequ(s.alphaSymbol, 8, 57), value(sorties(s.alpha))});
    lgen(note, 4, {wholeText(256, 9)});
    lgen(note, 4, {ltext("*", 1, 12), wholeText(292, 0), ":"});
    pattern(note, s.circular1, 39, 17, s.circular1Entry);
    pattern(note, s.circular2, 39, 17, s.circular2Entry);
    lgen(note, 4, {ltext("*", 1, 12), wholeText(293, 0), ":"});
    pattern(note, s.nonCircular1, 39, 17, s.nonCircular1Entry);
    pattern(note, s.nonCircular2, 39, 17, s.nonCircular2Entry);
    spacer(note, 4);
}

/// Step 3: the row just above the stiffener.
void rowAboveStiffener(OutFile& note, int rs, bool columnEnd)
{
    if (rs == 1 && columnEnd) {
        lgen(note, 3, {wholeLabel(rowLabel(1), 3)});
        lgen(note, 4, {textdottext(outtext(255), "( Fig. J.27 )", 47, 9), textequ("m1", 8), value(sorties(121)), kMm});
        lgen(note, 4, {textequ("m2", 8, 57), value(sorties(122)), kMm});
        spacer(note, 4);
        endRowStub(note, {332, 123, 124, 125, "Alpha1", "2 Pi m1", 285, "Pi m2 + 2 e1", 287, "Alpha1 m1", 241,
                          "A1.1 m1+e1-(2m1+0.625e)", 242});
        endRowStub(note, {331, 156, 157, 158, "Alpha2", "2 Pi m2", 286, "Pi m1 + 2 e", 288, "Alpha1 m2", 243,
                          "A1.2 m2+e-(2m2+0.625e1)", 244});
        return;
    }
    lgen(note, 3, {wholeLabel(rowLabel(rs), 3)});
    heldStub(note, StubLayout::B, 121, "( Form. J.24 )");
    spacer(note, 4);
    rowLengthsHeld(note, 6, rs, 6);
}

/// Step 4: the row just below the stiffener; between the two stiffeners when it is the
/// last row and the compression side is stiffened too.
void rowBelowStiffener(OutFile& note, int rs, int n, bool compressionStiffener)
{
    lgen(note, 3, {wholeLabel(rowLabel(rs + 1), 3)});
    if (compressionStiffener && rs + 1 == n) {
        noteMarker(17);
        lgen(note, 3, {wholeText(284, 6)});
        heldStub(note, StubLayout::A, 126, "( Fig. J.24 )");
        lgen(note, 4, {wholeText(285, 6)});
        heldStub(note, StubLayout::A, 131, "( Fig. J.24 )");
        lgen(note, 3, {ltext("=>", 2, 3), wholeText(298, 0)});
        lgen(note, 3, {ltext("*", 1, 6), wholeText(292, 0), ":"});
        lgen(note, 3, {textdot("2 Pi m", 45, 11), textequ("leff", 8), value(sorties(245 + rs)), kMm});
        lgen(note, 4, {ltext("*", 1, 6), wholeText(293, 0), ":"});
        lgen(note, 4, {textdot("(A1+A2) m-(4 m + 1.25 e)", 45, 11), textequ("leff", 8), value(sorties(255 + rs)),
                       kMm});
        spacer(note, 3);
        return;
    }
    heldStub(note, StubLayout::C, 126, "( Form. J.24 )");
    spacer(note, 4);
    rowLengthsHeld(note, 9, rs + 1, 12);
}

/// Step 5: the stretch below the stiffener, shown with the lengths of its first row.
void stretchBelow(OutFile& note, int rs, int n, bool compressionStiffener)
{
    const int first = rs + 2;
    if (!compressionStiffener && first < n) {
        noteMarker(18);
        lgen(note, 3, {wholeLabel(stretchLabel(first, n), 6)});
    } else if (!compressionStiffener && first == n) {
        lgen(note, 3, {wholeLabel(rowLabel(n), 3)});
    } else if (compressionStiffener && first < n - 1) {
        noteMarker(20);
        lgen(note, 3, {wholeLabel(stretchLabel(first, n - 1), 6)});
    } else if (compressionStiffener && first == n - 1) {
        noteMarker(21);
        lgen(note, 3, {wholeLabel(rowLabel(n - 1), 3)});
    } else {
        return;
    }
    lgen(note, 3, {wholeText(298, 9), ":"});
    stretchLength(note, 12, 42, 292, 244 + first);
    stretchLength(note, 12, 42, 293, 254 + first);
    spacer(note, 3);
}

/// Step 6: the last row, next to the compression stiffener.
void rowAtCompressionStiffener(OutFile& note, int n)
{
    lgen(note, 3, {wholeLabel(rowLabel(n), 3)});
    heldStub(note, StubLayout::B, 131, "( Form. J.24 )");
    spacer(note, 4);
    lgen(note, 3, {ltext("=>", 2, 6), wholeText(298, 0), ":"});
    lgen(note, 3, {ltext("*", 1, 6), wholeText(292, 0), ":"});
    lgen(note, 3, {textdot("2 Pi m", 45, 11), textequ("leff", 8), value(sorties(244 + n)), kMm});
    lgen(note, 3, {ltext("*", 1, 6), wholeText(293, 0), ":"});
    lgen(note, 3, {textdot("Alpha m", 45, 11), textequ("leff", 8), value(sorties(254 + n)), kMm});
    spacer(note, 3);
}

}  // namespace

void stiffenedFlangeRows(OutFile& note)
{
    const int n = boltRows();
    const int rs = rowsAboveStiffener();
    const bool columnEnd = configuration() >= 3;
    const bool compressionStiffener = raid2(1) == 1;

    if (rs == 2 || (rs >= 3 && columnEnd))
        firstRowAbove(note, columnEnd);
    if (rs >= 3)
        stretchAbove(note, rs, columnEnd);
    if (rs >= 1)
        rowAboveStiffener(note, rs, columnEnd);
    // A stiffener below the last row has no row below it.
    if (rs + 1 <= n)
        rowBelowStiffener(note, rs, n, compressionStiffener);
    stretchBelow(note, rs, n, compressionStiffener);
    if (compressionStiffener && rs + 1 != n)
        rowAtCompressionStiffener(note, n);
}

}  // namespace zub::moment::colside
