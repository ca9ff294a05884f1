// Resistance and stiffness of the column flange in bending.
//
// Welded joint (J.3.5.4.1): the unstiffened flange under the beam flange carries
//   FtfcRd = min(beff, bfb) tfb fyb / gammaM0,  beff = 2 s + twc + 7 k tfc
// and must reach at least 0.7 bfb tfb fyb / gammaM0; a weaker flange needs stiffeners
// and the calculation stops here. Flange cleat and end plate (J.3.5.4.2): the T-stub
// of each bolt row and row group with the plastic moments Mpl1Rd, Mpl2Rd (and MbpRd of
// backing plates), the failure modes F1Rd, F2Rd, F3Rd and the resistance FtRd, its
// lowest mode. The stiffness coefficients k3 follow (Form. J.39, J.42).
#include "components/weldedflange.h"
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "note/colside.h"
#include "note/notetexts.h"
#include "note/out_result1.h"
#include "note/rowgroupflags.h"

#include <string>

namespace zub::moment::colside {

namespace {

/// Protocol texts: the column flange of a welded joint needs stiffeners.
constexpr int kProtFlangeTooWeak[] = {302, 303, 304};

/// The formula of the T-stub, by the alternative T-stub switch and backing plates.
std::string_view stubReference()
{
    const bool alternative = logique(22) == 1;
    const bool backing = codes(7) == 1;
    if (alternative && !backing)
        return "( Form. J.11 - J.5 - J.6 )";
    if (alternative && backing)
        return "( Form. J.12 - J.5 - J.6 )";
    if (!alternative && backing)
        return "( Form. J.9 - J.5 - J.6 )";
    return "( Form. J.4 - J.5 - J.6 )";
}

std::string tensionSymbol(int i)
{
    return "FtRd(" + std::to_string(i) + ")";
}

std::string tensionSymbol(int i, int j)
{
    return "FtRd(" + std::to_string(i) + "," + std::to_string(j) + ")";
}

/// A label underlined: a run of "-" as long as text n.
std::string dashes(int n)
{
    return std::string(static_cast<size_t>(outtextLength(n)), '-');
}

bool weldedResistance(OutFile& note)
{
    const double k = sorties(181), FtfcRd = sorties(196), FtfcRdMin = sorties(197);
    lgen(note, 3, {ltext("( J.3.5.4.1 )", 20, 3)});
    lgen(note, 4, {textdot(outtext(305), 53, 3), textequ("k", 8), value(k)});
    spacer(note, 4);
    lgen(note, 3, {textdottext(outtext(36), "( Form. J.28 )", 53, 3), textequ("FtfcRd", 8), value(FtfcRd), kForce});
    if (!(FtfcRd < FtfcRdMin)) {
        spacer(note, 3);
        return true;
    }
    noteMarker(30);
    lgen(note, 3, {textdot(outtext(310), 53, 3), textequ("FtfcRd", 8), value(FtfcRdMin), kForce});
    lgen(note, 3, {ltext("=>", 2, 6), wholeText(311, 0)});
    lgen(note, 1, {wholeText(8, 6)});
    for (int text : kProtFlangeTooWeak)
        protocol::lineE(kLevelError, text);
    // A column flange thick enough to take the beam flange unstiffened.
    if (const double leastTfc = weldedColumnFlangeOfPass().leastTfc; leastTfc > 0.0)
        lineBounds({{36, true, leastTfc}});
    lineInputs({21, 204, 22, 205, 32, 207, 35, 36, 37, rootRecordOfColumn(), 46});
    return false;
}

void flangeCleatResistance(OutFile& note)
{
    lgen(note, 3, {ltext("( J.3.5.4.2 )", 20, 3)});
    lgen(note, 4, {textdot(outtext(366), 53, 3), textequ("Sigma", 8), value(sorties(186)), kStress});
    lgen(note, 4, {textdottext(outtext(242), "( Form. J.29 )", 53, 3), textequ("kfc", 8), value(sorties(187))});
    spacer(note, 4);
    lgen(note, 3, {textdottext(outtext(315), "( Table 6.5.3 )", 53, 3), textequ("BtRd", 8), value(sorties(22)), kForce});
    spacer(note, 3);
    lgen(note, 3, {wholeText(316, 3), " (J.3.2.1 )"});
    spacer(note, 3);
    lgen(note, 4, {wholeText(317, 6), "( Form. J.7 )"});
    lgen(note, 4, {textdot(outtext(319), 47, 9), textequ("Mpl1Rd", 8), value(sorties(188)), kPlasticMoment});
    lgen(note, 4, {textdot(outtext(320), 47, 9), textequ("Mpl2Rd", 8), value(sorties(189)), kPlasticMoment});
    if (codes(7) == 1) {
        noteMarker(32);
        lgen(note, 4, {textdot(outtext(318), 50, 6), textequ("MbpRd", 8), value(sorties(190)), kPlasticMoment});
        lgen(note, 4, {ltext("( Form. J.10 )", 14, 6)});
    }
    spacer(note, 4);
    lgen(note, 3, {textdot(outtext(321), 50, 6), textequ("F1Rd", 8), value(sorties(191)), kForce});
    lgen(note, 3, {textdot(outtext(322), 50, 6), textequ("F2Rd", 8), value(sorties(192)), kForce});
    lgen(note, 3, {textdot(outtext(323), 50, 6), textequ("F3Rd", 8), value(sorties(193)), kForce});
    lgen(note, 3, {ltext(stubReference(), 40, 15)});
    spacer(note, 3);
    lgen(note, 3, {textdot(outtext(36), 53, 3), textequ("FtfcRd", 8), value(sorties(194)), kForce});
    spacer(note, 3);
}

/// Stress in the column flange and its reduction factor at row or group p.
void flangeStress(OutFile& note, int p)
{
    lgen(note, 4, {textdot(outtext(306), 50, 6), textequ("Sigma", 8), value(sorties(420 + p)), kStress});
    lgen(note, 4, {textdottext(outtext(242), "( Form. J.29 )", 50, 6), textequ("kfc", 8), value(sorties(480 + p))});
    spacer(note, 4);
}

/// One of the two T-stubs of the first row at the end of the column held by the
/// tension stiffener: entries of row-group number 56 (first) or 57 (second).
void endRowStub(OutFile& note, int name, int slot)
{
    lgen(note, 3, {ltext("*", 1, 6), wholeText(name, 0)});
    spacer(note, 3);
    lgen(note, 3, {wholeText(316, 9), "( J.3.2.1 )"});
    spacer(note, 3);
    lgen(note, 4, {wholeText(317, 9), "( Form. J.7 )"});
    lgen(note, 4, {textdot(outtext(319), 44, 12), textequ("Mpl1Rd", 8), value(sorties(540 + slot)), kPlasticMoment});
    lgen(note, 4, {textdot(outtext(320), 44, 12), textequ("Mpl2Rd", 8), value(sorties(600 + slot)), kPlasticMoment});
    spacer(note, 4);
    lgen(note, 3, {textdot(outtext(321), 47, 9), textequ("F1Rd", 8), value(sorties(660 + slot)), kForce});
    lgen(note, 3, {textdot(outtext(322), 47, 9), textequ("F2Rd", 8), value(sorties(720 + slot)), kForce});
    lgen(note, 3, {textdot(outtext(323), 47, 9), textequ("F3Rd", 8), value(sorties(12)), kForce});
    const bool alternative = logique(22) == 1;
    if (alternative && codes(7) != 1)
        lgen(note, 3, {ltext("( Form. J.11 - J.5 - J.6 )", 40, 15)});
    else if (!alternative)
        lgen(note, 3, {ltext("( Form. J.4 - J.5 - J.6 )", 40, 15)});
    spacer(note, 3);
}

void rowBlock(OutFile& note, int i)
{
    lgen(note, 3, {wholeLabel(rowLabel(i), 3)});
    spacer(note, 3);
    const bool twoStubs = i == 1 && raid2(2) == 1 && rowsAboveStiffener() == 1 && configuration() >= 3;
    if (twoStubs) {
        endRowStub(note, 332, 56);
        endRowStub(note, 331, 57);
    } else {
        flangeStress(note, i);
        lgen(note, 3, {wholeText(316, 6), "( J.3.2.1 )"});
        spacer(note, 3);
        lgen(note, 4, {wholeText(317, 6), "( Form. J.7 )"});
        lgen(note, 4, {textdot(outtext(319), 47, 9), textequ("Mpl1Rd", 8), value(sorties(540 + i)), kPlasticMoment});
        lgen(note, 4, {textdot(outtext(320), 47, 9), textequ("Mpl2Rd", 8), value(sorties(600 + i)), kPlasticMoment});
        if (codes(7) == 1)
            lgen(note, 3, {textdot(outtext(318), 50, 6), textequ("MbpRd", 8), value(sorties(780 + i)), kPlasticMoment});
        spacer(note, 4);
        lgen(note, 3, {textdot(outtext(321), 50, 6), textequ("F1Rd", 8), value(sorties(660 + i)), kForce});
        lgen(note, 3, {textdot(outtext(322), 50, 6), textequ("F2Rd", 8), value(sorties(720 + i)), kForce});
        lgen(note, 3, {textdot(outtext(323), 50, 6), textequ("F3Rd", 8), value(sorties(12)), kForce});
        lgen(note, 3, {ltext(stubReference(), 40, 15)});
        spacer(note, 3);
    }
    lgen(note, 3, {textdot(outtext(36), 47, 6), textequ(tensionSymbol(i), 11), value(sorties(180 + i)), kForce});
    spacer(note, 3);
}

void groupBlock(OutFile& note, int i, int j)
{
    const int p = rowGroupNumber(i, j);
    const int rows = j - i + 1;
    const std::string label = "*  " + std::string(outtext(262)) + " " + std::to_string(i) + " "
                              + std::string(outtext(263)) + " " + std::to_string(j);
    lgen(note, 3, {wholeLabel(label, 3)});
    spacer(note, 3);
    flangeStress(note, p);
    lgen(note, 3, {wholeText(316, 6), "( J.3.2.1 )"});
    spacer(note, 3);
    lgen(note, 4, {wholeText(317, 6), "( Form. J.7 )"});
    lgen(note, 4, {textdot(outtext(319), 47, 9), textequ("Mpl1Rd", 8), value(sorties(540 + p)), kPlasticMoment});
    lgen(note, 4, {textdot(outtext(320), 47, 9), textequ("Mpl2Rd", 8), value(sorties(600 + p)), kPlasticMoment});
    if (codes(7) == 1) {
        lgen(note, 4, {textdot(outtext(318), 50, 6), textequ("MbpRd", 8), value(sorties(780 + p)), kPlasticMoment});
        lgen(note, 4, {ltext("( Form. J.10 )", 14, 15)});
    }
    spacer(note, 4);
    lgen(note, 3, {textdot(outtext(321), 50, 6), textequ("F1Rd", 8), value(sorties(660 + p)), kForce});
    lgen(note, 3, {textdot(outtext(322), 50, 6), textequ("F2Rd", 8), value(sorties(720 + p)), kForce});
    // Mode 3 of a group: the bolts of all its rows.
    lgen(note, 3, {textdot(outtext(323), 50, 6), textequ("F3Rd", 8), value(rows * sorties(12)), kForce});
    lgen(note, 3, {textdot(outtext(36), 47, 6), textequ(tensionSymbol(i, j), 11), value(sorties(180 + p)), kForce});
    spacer(note, 3);
}

void endPlateResistance(OutFile& note)
{
    lgen(note, 3, {ltext("( J.3.5.4.2 )", 20, 3)});
    const std::string_view boltReference = param(5) == 3 ? "( DIN 18800-1 (809))" : "( Table 6.5.3 )";
    lgen(note, 3, {textdottext(outtext(315), boltReference, 53, 3), textequ("BtRd", 8), value(sorties(22)), kForce});
    spacer(note, 3);
    const bool groups = anyGroup(rowgroupflags.flange);
    if (groups) {
        lgen(note, 3, {ltext("1)", 2, 3), outtext(257)});
        lgen(note, 3, {ltext(dashes(257), 40, 6)});
        spacer(note, 3);
    }
    for (int i = 1; i <= rowsInUse(); ++i)
        rowBlock(note, i);
    if (!groups)
        return;
    lgen(note, 3, {ltext("2)", 2, 3), outtext(258)});
    lgen(note, 3, {ltext(dashes(258), 40, 6)});
    spacer(note, 3);
    const int n = boltRows();
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (rowgroupflags.flange(i, j) != 0)
                groupBlock(note, i, j);
}

/// B(i): the word for a bolt row and the row number ("Bolt row 1"), as one label.
std::string rowName(int i)
{
    return std::string(outtext(260)) + " " + std::to_string(i);
}

}  // namespace

bool columnFlangeResistance(OutFile& note)
{
    lgen(note, 3, {"#h4", outtext(36)});
    spacer(note, 3);
    switch (tensionSideConnection()) {
    case TensionSideConnection::Welded:
        return weldedResistance(note);
    case TensionSideConnection::FlangeCleat:
        flangeCleatResistance(note);
        return true;
    case TensionSideConnection::EndPlate:
        endPlateResistance(note);
        return true;
    }
    return true;
}

void columnFlangeStiffness(OutFile& note)
{
    const TensionSideConnection connection = tensionSideConnection();
    if (connection == TensionSideConnection::Welded)
        return;
    lgen(note, 3, {"#h4", outtext(37)});
    spacer(note, 3);
    if (connection == TensionSideConnection::FlangeCleat) {
        lgen(note, 3, {textdottext(outtext(220), "( Form. J.39 )", 53, 3), textequ("k3", 8), value(sorties(195)), kMm});
        spacer(note, 3);
        return;
    }
    const int n = boltRows();
    lgen(note, 4, {ltext("*", 1, 3), wholeText(256, 1)});
    lgen(note, 4, {wholeText(270, 6)});
    spacer(note, 4);
    for (int i = 1; i <= n; ++i)
        lgen(note, 4, {textdot(rowName(i), 48, 6), textequ("beff(" + std::to_string(i) + ")", 10),
                       value(sorties(264 + i)), kMm});
    spacer(note, 4);
    lgen(note, 3, {ltext("*", 1, 3), wholeText(269, 1), "( Form. J.42 )"});
    spacer(note, 3);
    for (int i = 1; i <= n; ++i)
        lgen(note, 3, {textdot(rowName(i), 48, 6), textequ("k3(" + std::to_string(i) + ")", 10),
                       value(sorties(274 + i)), kMm});
    spacer(note, 3);
}

}  // namespace zub::moment::colside
