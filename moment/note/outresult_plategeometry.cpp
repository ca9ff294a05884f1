// End plate in bending, first half: the T-stub distances of the plate and of its bolt
// rows, and the effective lengths of the rows and row groups for both kinds of yield
// pattern.
//
// Rows: the row in the extension of an extended plate (row 1), the first row below the
// tension flange (r0: 2 when extended, else 1), the inner rows (printed once, with the
// values of the first inner row, as they share them), the last row n. A row that the
// plate does not have gets no lines: a plate whose first row below the flange is also
// its last shows that row once.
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

// Report values of the end plate [mm, lambda and alpha without unit].
// e is the plate's own edge distance, the e of the lengths printed below (Pi mx + 2 e,
// 4 m1 + 1.25 e). The component's report place 13 holds ec instead, the distance that
// the column flange leaves beside the plate ((bc - bp)/2 + e), which enters only the
// lever n of the bolts.
double e() { return pdabout(6); }
double m() { return sorties(14); }
double ex() { return sorties(15); }
double mx() { return sorties(16); }
double leffCp(int r) { return sorties(1028 + r); }   //!< row r, circular patterns
double leffNc(int r) { return sorties(1038 + r); }   //!< row r, non-circular patterns
double groupCp(int i, int j) { return sorties(1070 + rowGroupNumber(i, j)); }
double groupNc(int i, int j) { return sorties(1130 + rowGroupNumber(i, j)); }

/// Whether any of the 45 row groups has a circular effective length.
bool anyGroupLength()
{
    for (int p = 1; p <= 45; ++p)
        if (sorties(1080 + p) > 0.0)
            return true;
    return false;
}

/// m1, m2, lambda1, lambda2 and alpha of one row, from `first` on.
void rowTStub(OutFile& note, int row, int qualifier, int first)
{
    lgen(note, 4, {textdot(rowHeading(row, qualifier), 50, 6), textequ("m1", 8, 0), F(sorties(first)), kMm});
    lgen(note, 4, {textequ("m2", 8, 57), F(sorties(first + 1)), kMm});
    lgen(note, 4, {textdot(outtext(283), 46, 9), textequ("Lambda1", 9, 0), F(sorties(first + 2))});
    lgen(note, 4, {ltext("( Fig. J.27 )", 13, 12), textequ("Lambda2", 9, 30), F(sorties(first + 3))});
    lgen(note, 4, {textequ("ALPHA", 8, 57), F(sorties(first + 4))});
    spacer(note, 4);
}

void twoPartRowTStub(OutFile& note)
{
    lgen(note, 4, {textdot(rowHeading(1, 286), 50, 6), textequ("m1", 8, 0), F(sorties(146)), kMm});
    lgen(note, 4, {textequ("m2", 8, 57), F(sorties(147)), kMm});
    lgen(note, 4, {whole(283, 9), ":", "( Form. J.24 )"});
    lgen(note, 4, {ltext("*", 1, 12), textdot(outtext(330), 41, 0), textequ("Lambda1", 9, 0), F(sorties(148))});
    lgen(note, 4, {textequ("Lambda2", 9, 56), F(sorties(149))});
    lgen(note, 4, {textequ("Alpha1", 8, 57), F(sorties(150))});
    lgen(note, 4, {ltext("*", 1, 12), textdot(outtext(331), 41, 0), textequ("Lambda1", 9, 0), F(sorties(151))});
    lgen(note, 4, {textequ("Lambda2", 9, 56), F(sorties(152))});
    lgen(note, 4, {textequ("Alpha2", 8, 57), F(sorties(153))});
    spacer(note, 4);
}

/// One candidate length of a yield pattern: formula, dot leader, "l =", value.
void pattern(OutFile& note, std::string_view formula, int column, int indent, int entry)
{
    lgen(note, 4, {textdot(formula, column, indent), textequ("l", 8, 0), F(sorties(entry)), kMm});
}

void patternKind(OutFile& note, int level, int text)
{
    lgen(note, level, {ltext("*", 1, 6), outtext(text), ":"});
}

/// The governing lengths of a row, circular and non-circular.
void governing(OutFile& note, int indent, int column, double cp, double nc)
{
    lgen(note, 3, {ltext("*", 1, indent), textdot(outtext(292), column, 0), textequ("leff", 8, 0), F(cp), kMm});
    lgen(note, 3, {ltext("*", 1, indent), textdot(outtext(293), column, 0), textequ("leff", 8, 0), F(nc), kMm});
}

void extensionRow(OutFile& note)
{
    lgen(note, 3, {whole(std::string(outtext(260)) + " 1", 6)});
    spacer(note, 3);
    patternKind(note, 4, 292);
    pattern(note, "2 Pi mx", 45, 11, 1025);
    pattern(note, "Pi mx + w", 45, 11, 1026);
    pattern(note, "Pi mx + 2 e", 45, 11, 1027);
    patternKind(note, 4, 293);
    pattern(note, "4 mx + 1.25 ex", 45, 11, 1021);
    pattern(note, "e + 2 mx + 0.625 ex", 45, 11, 1022);
    pattern(note, "0.5 w + 2 mx + 0.625 ex", 45, 11, 1024);
    pattern(note, "0.5 Bep", 45, 11, 1023);
    lgen(note, 3, {whole("=> " + std::string(outtext(298)) + " :", 6)});
    governing(note, 6, 48, leffCp(1), leffNc(1));
    spacer(note, 3);
}

/// The extension row in two parts, each bounded by the extension's stiffener.
void twoPartExtensionRow(OutFile& note)
{
    lgen(note, 4, {ltext("*", 1, 6), outtext(292)});
    lgen(note, 4, {whole(330, 9)});
    pattern(note, "2 Pi mx", 44, 12, 1025);
    pattern(note, "Pi mx + 2 e", 44, 12, 1026);
    lgen(note, 4, {whole(331, 9)});
    pattern(note, "2 Pi m1", 44, 12, 1027);
    pattern(note, "Pi m1 + 2 e", 44, 12, 1028);
    lgen(note, 4, {ltext("*", 1, 6), outtext(293)});
    lgen(note, 4, {whole(330, 9)});
    pattern(note, "Alpha1 mx", 44, 12, 1021);
    pattern(note, "e + Alpha1 mx - (2mx + 0.625e)", 44, 12, 1022);
    lgen(note, 4, {whole(331, 9)});
    pattern(note, "Alpha2 m1", 44, 12, 1023);
    pattern(note, "e + Alpha2 m1 - (2m1 + 0.625 e)", 44, 12, 1024);
    lgen(note, 3, {ltext("=>", 2, 6), outtext(298), ":"});
    governing(note, 9, 45, leffCp(1), leffNc(1));
    spacer(note, 3);
}

/// A row below the flange: heading, then its two governing lengths with their formulas.
void rowLengths(OutFile& note, const std::string& heading, int row, std::string_view nonCircular)
{
    lgen(note, 3, {whole(heading, 6)});
    patternKind(note, 3, 292);
    lgen(note, 3, {textdot("2 Pi m1", 45, 11), textequ("leff", 8, 0), F(leffCp(row)), kMm});
    patternKind(note, 3, 293);
    lgen(note, 3, {textdot(nonCircular, 45, 11), textequ("leff", 8, 0), F(leffNc(row)), kMm});
    spacer(note, 3);
}

void groupTable(OutFile& note, int n)
{
    lgen(note, 3, {ltext("2)", 2, 3), outtext(258)});
    spacer(note, 3);
    lgen(note, 3, {ctext(outtext(262), 40, 3)});
    lgen(note, 3, {ctext(outtext(292), 30, 31), ctext(outtext(293), 25, 0)});
    lgen(note, 3, {ctext("(mm)", 10, 41), ctext("(mm)", 10, 15)});
    spacer(note, 3);
    // The cells are 9 and 10 characters wide: the values are written to fit them, so
    // that no decimal is cut off.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (groupCp(i, j) > 0.0)
                lgen(note, 3, {ctext(num(i) + " - " + num(j), 30, 5), ctext(realtotext(groupCp(i, j), 9, 2), 9, 5),
                               ctext(realtotext(groupNc(i, j), 10, 2), 10, 15)});
    spacer(note, 3);
}

}  // namespace

void outresultPlateGeometry(OutFile& note)
{
    const bool extended = codes(3) == 1;
    // The extension in two parts is what the end-plate component computes for an
    // extended plate whose extension is stiffened.
    const bool twoParts = extended && general[gen::rowVariant] == 1;
    const int n = std::clamp<int>(param(2), 1, 10);
    const int r0 = extended ? 2 : 1;

    lgen(note, 3, {"#h3", outtext(15)});
    spacer(note, 3);
    lgen(note, 4, {textdottext(outtext(255), "( Fig. J.28 )", 53, 3), textequ("e", 8, 0), F(e()), kMm});
    const std::string underline(static_cast<size_t>(outtextLength(255)), '=');
    lgen(note, 4, {ltext(underline, 40, 3), textequ("m", 8, 13), F(m()), kMm});
    if (extended) {
        lgen(note, 4, {textequ("ex", 8, 57), F(ex()), kMm});
        lgen(note, 4, {textequ("mx", 8, 57), F(mx()), kMm});
    }
    spacer(note, 4);

    if (twoParts)
        twoPartRowTStub(note);
    rowTStub(note, r0, 287, 136);
    rowTStub(note, n, 288, 141);

    const bool groups = anyGroupLength();
    lgen(note, 3, {"#h4", outtext(256), ltext("( Tables J.8 )", 14, 10), ":"});
    spacer(note, 3);
    if (groups) {
        lgen(note, 3, {ltext("1)", 2, 3), outtext(257)});
        spacer(note, 3);
    }
    spacer(note, 3);

    if (extended) {
        if (twoParts)
            twoPartExtensionRow(note);
        else
            extensionRow(note);
    }
    if (r0 <= n)
        rowLengths(note, rowHeading(r0, 289), r0, "Alpha m1");
    if (r0 + 1 <= n - 1) {
        const int first = r0 + 1, last = n - 1;
        const std::string heading =
            first < last ? label80(std::string(outtext(260)) + " " + num(first) + " " + std::string(outtext(263)) + " "
                                   + num(last) + " " + std::string(outtext(290)))
                         : rowHeading(first, 290);
        rowLengths(note, heading, first, "4 m1 + 1.25 e");
    }
    if (n > r0)
        rowLengths(note, label80(std::string(outtext(260)) + " " + num(n) + " " + std::string(outtext(291))), n,
                   "Alpha m1");

    if (groups)
        groupTable(note, n);
}

}  // namespace zub::moment
