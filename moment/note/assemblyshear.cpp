// Shear in the assembly chapter: how the joint carries the vertical shear force.
//
// Welded joint: the beam web welds of length lw on both sides of the web,
//   FwRd = 2 lw a fu / (sqrt(3) beta_w gamma_Mw)   (EC3 6.6.5.3; alpha_w under DIN),
// printed with lw, which the shear step keeps beside the weld factor.
// End-plate joint: the shear resistance of one bolt FvRd, the bearing resistances of one
// bolt on the column flange and on the plate FbRd = 2.5 alpha fu d t / gammaMb with
//   alpha = min(e1 / (3 d0), p1 / (3 d0) - 0.25, fub / fu, 1),
// the shear resistance of each bolt row (bolts in the tension zone take 0.4/1.4 of
// theirs, EC3 J.3.1.2(2b); 0.25 under DIN 18800), the web welds and the joint's VRd.
// Flange-cleated joint: the bolt checks of the cleats and VRd.
#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/assembly.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zub::moment {

namespace {

constexpr int kLevelAll = 1;
constexpr int kLevelDetail = 2;
constexpr int kLevelBolts = 3;
constexpr int kLevelFactor = 4;
/// Bolt rows with a shear resistance of their own.
constexpr int kShearRows = 10;
/// Bolts in one row: the shear step keeps its bolt and bearing resistances per row,
/// the lines labelled "one bolt" print a row's share of one bolt.
constexpr double kBoltsPerRow = 2.0;

double oneBolt(double rowValue) { return rowValue / kBoltsPerRow; }

std::string F(double value) { return realtotext(value, 11, 2); }
std::string rowNumber(int i) { return inttotext(i, 0); }

enum class ShearCase { EndPlate = 0, Welded = 1, CleatsWithColumn = 2, OtherCleats = 3 };

ShearCase shearCase()
{
    if (codes(3) == 0 && codes(4) == 0 && codes(5) == 0)
        return ShearCase::Welded;
    if (codes(3) > 0)
        return ShearCase::EndPlate;
    if (codes(2) != 0 && (codes(5) == 1 || codes(5) == 2))
        return ShearCase::CleatsWithColumn;
    return ShearCase::OtherCleats;
}

std::string trimmed(int n) { return std::string(outtext(n)); }

void spacer(OutFile& note, int level) { lgen(note, level, {outtext(1)}); }

void factor(OutFile& note, const char* expression, double value)
{
    lgen(note, kLevelFactor, {textequ(expression, 15, 50), F(value)});
}

void VRdLine(OutFile& note)
{
    lgen(note, kLevelAll, {textdot(outtext(464), 53, 3), textequ("VRd", 8), F(sorties(1796)), "kN"});
}

void FvRdLine(OutFile& note, const char* reference, int column)
{
    lgen(note, kLevelBolts, {textdottext(outtext(453), reference, column, 3), textequ("FvRd", 8), F(oneBolt(sorties(1773))), "kN"});
}

void FbRdLine(OutFile& note, int label, int column, int indent, double value)
{
    lgen(note, kLevelBolts, {textdot(outtext(label), column, indent), textequ("FbRd", 8), F(value), "kN"});
}

void rowShearLines(OutFile& note, int rows)
{
    for (int i = 1; i <= rows; ++i)
        if (sorties(1785 + i) > 0.0)
            lgen(note, kLevelDetail, {textdot(trimmed(469) + " " + rowNumber(i), 53, 3),
                                      textequ("Vrd(" + rowNumber(i) + ")", 8), F(sorties(1785 + i)), "kN"});
}

void rowBearingLines(OutFile& note, int rows, int first)
{
    for (int i = 1; i <= rows; ++i)
        if (sorties(first + i) > 0.0)
            lgen(note, kLevelBolts, {textdot(trimmed(473) + " " + rowNumber(i), 52, 3),
                                     textequ("FbRd(" + rowNumber(i) + ")", 9), F(sorties(first + i)), "kN"});
}

// The web welds of the beam to the end plate, under their heading.
void endPlateWelds(OutFile& note, bool din)
{
    spacer(note, kLevelDetail);
    lgen(note, kLevelFactor, {ltext(outtext(452), outtextLength(452), 3)});
    if (din)
        lgen(note, kLevelFactor,
             {textdottext(outtext(450), "(DIN 18800 Tab. 21)", 49, 6), textequ("ALPHA_W", 9), F(sorties(1770))});
    else
        lgen(note, kLevelFactor,
             {textdottext(outtext(450), "( 6.6.5.3.(5) )", 50, 6), textequ("BETA", 8), F(sorties(1770))});
    lgen(note, kLevelFactor, {textdot(outtext(451), 50, 6), textequ("lw", 8), F(sorties(1771)), "mm"});
    lgen(note, kLevelDetail,
         {textdottext(outtext(452), "( 6.6.5.3.(4) )", 50, 6), textequ("FwRd", 8), F(sorties(1772)), "kN"});
}

void closing(OutFile& note)
{
    spacer(note, kLevelAll);
    VRdLine(note);
    spacer(note, kLevelAll);
    spacer(note, kLevelAll);
}

void welded(OutFile& note)
{
    lgen(note, kLevelFactor,
         {textdottext(outtext(450), "( 6.6.5.3.(5) )", 53, 3), textequ("BETA", 8), F(sorties(1770))});
    lgen(note, kLevelFactor, {textdot(outtext(451), 53, 3), textequ("lw", 8), F(sorties(1771)), "mm"});
    lgen(note, kLevelDetail,
         {textdottext(outtext(452), "( 6.6.5.3.(4) )", 53, 3), textequ("FwRd", 8), F(sorties(1772)), "kN"});
    spacer(note, kLevelDetail);
    VRdLine(note);
    spacer(note, kLevelAll);
}

void endPlateEc3(OutFile& note, int rows)
{
    FvRdLine(note, "( Table 6.5.3 )", 53);
    spacer(note, kLevelBolts);
    spacer(note, kLevelBolts);
    if (codes(2) != 0) {
        lgen(note, kLevelBolts, {ltext(outtext(455), outtextLength(455), 3), "( Table 6.5.3 ):"});
        factor(note, "p1/(3d0)-0.25", sorties(1774));
        factor(note, "fub / fu", sorties(1775));
        factor(note, "=>     ALPHA", sorties(1776));
        FbRdLine(note, 454, 50, 6, oneBolt(sorties(1777)));
        spacer(note, kLevelBolts);
    }
    const int plate = codes(3);
    if (plate == 1) {
        lgen(note, kLevelBolts, {ltext(outtext(456), outtextLength(456), 3), "( Table 6.5.3 ):"});
        factor(note, "e1/(3d0)", sorties(1778));
        factor(note, "p1/(3d0)-0.25", sorties(1779));
        factor(note, "fub / fu", sorties(1780));
        lgen(note, kLevelBolts, {textdot(outtext(296), 53, 3), textequ("ALPHA", 8), F(sorties(1781))});
        FbRdLine(note, 337, 50, 6, sorties(1783));
        lgen(note, kLevelBolts, {textdot(outtext(297), 53, 3), textequ("ALPHA", 8), F(sorties(1782))});
        FbRdLine(note, 454, 50, 6, oneBolt(sorties(1784)));
        spacer(note, kLevelBolts);
    } else if (plate == 2 || plate == 3) {
        lgen(note, kLevelBolts, {ltext(outtext(456), outtextLength(456), 3), ":"});
        factor(note, "p1/(3d0)-0.25", sorties(1779));
        factor(note, "fub / fu", sorties(1780));
        factor(note, "=>      ALPHA", sorties(1782));
        FbRdLine(note, 454, 50, 6, oneBolt(sorties(1784)));
        spacer(note, kLevelBolts);
    }
    lgen(note, kLevelBolts, {ltext(outtext(462), outtextLength(462), 3)});
    lgen(note, kLevelBolts, {ltext(outtext(463), outtextLength(463), 6), "0.4/1.4"});
    lgen(note, kLevelBolts, {ltext("( J.3.1.2.(2b) )", 16, 20)});
    spacer(note, kLevelBolts);
    rowShearLines(note, rows);
    endPlateWelds(note, false);
    closing(note);
}

void endPlateDin(OutFile& note, int rows)
{
    FvRdLine(note, "(DIN 18800-1 (804))", 55);
    spacer(note, kLevelBolts);
    if (codes(2) != 0)
        lgen(note, kLevelBolts, {ltext(outtext(455), outtextLength(455), 3), "(DIN 18800-1 (805)):"});
    else
        lgen(note, kLevelBolts,
             {ltext(outtext(456), outtextLength(456), 3), "(DIN 18800-1 (805)),", outtext(448), ":"});
    rowBearingLines(note, rows, 1805);
    spacer(note, kLevelBolts);
    lgen(note, kLevelBolts, {ltext(outtext(456), outtextLength(456), 3), "(DIN 18800-1 (805)),", outtext(449), ":"});
    rowBearingLines(note, rows, 1815);
    spacer(note, kLevelDetail);
    lgen(note, kLevelDetail, {ltext(outtext(462), outtextLength(462), 3)});
    lgen(note, kLevelDetail, {ltext(outtext(463), outtextLength(463), 6), "0.25"});
    lgen(note, kLevelDetail, {ltext("(DIN 18800-1 (810))", 24, 28)});
    spacer(note, kLevelDetail);
    rowShearLines(note, rows);
    endPlateWelds(note, true);
    closing(note);
}

void cleatsWithColumn(OutFile& note)
{
    const bool boltsChecked = std::abs(sorties(1797) - 1.0) >= crsss(1);
    if (boltsChecked) {
        FvRdLine(note, "( Table 6.5.3 )", 53);
        spacer(note, kLevelBolts);
        spacer(note, kLevelBolts);
        if (codes(4) == 1) {
            lgen(note, kLevelFactor, {ltext(outtext(465), outtextLength(465), 3)});
            spacer(note, kLevelFactor);
        }
        const bool pitch = general(173) > 0.0;  // record 119: a second bolt row in the cleat
        if (codes(2) != 0) {
            lgen(note, kLevelBolts, {ltext(outtext(455), outtextLength(455), 3)});
            if (pitch)
                factor(note, "p1/(3do)-0.25", sorties(1774));
            factor(note, "fub / fu", sorties(1775));
            factor(note, "=>     ALPHA", sorties(1776));
            if (pitch)
                FbRdLine(note, 454, 50, 6, oneBolt(sorties(1777)));
            else
                FbRdLine(note, 454, 53, 3, oneBolt(sorties(1777)));
            spacer(note, kLevelBolts);
        }
        lgen(note, kLevelBolts, {ltext(outtext(457), outtextLength(457), 3)});
        factor(note, "e1/3(do)", sorties(1778));
        if (pitch)
            factor(note, "p1/(3do)-0.25", sorties(1779));
        factor(note, "fub / fu", sorties(1780));
        factor(note, "=>     ALPHA", sorties(1781));
        if (pitch)
            FbRdLine(note, 454, 50, 6, oneBolt(sorties(1783)));
        else
            FbRdLine(note, 454, 53, 3, oneBolt(sorties(1783)));
        spacer(note, kLevelBolts);
    } else {
        // The cleats' geometry rules the bolt check out (see the protocol).
        lgen(note, kLevelDetail, {ltext(outtext(467), outtextLength(467), 3)});
        lgen(note, kLevelDetail, {ltext(outtext(466), outtextLength(466), 6)});
        spacer(note, kLevelDetail);
    }
    VRdLine(note);
    spacer(note, kLevelAll);
}

}  // namespace

void assemblyShear(OutFile& note)
{
    lgen(note, kLevelDetail, {"#h3", outtext(32)});
    spacer(note, kLevelDetail);
    const int rows = std::clamp<int>(general[gen::boltRows], 0, kShearRows);
    const int model = param(5);
    switch (shearCase()) {
    case ShearCase::Welded:
        welded(note);
        break;
    case ShearCase::EndPlate:
        if (model == 1)
            endPlateEc3(note, rows);
        else if (model == 3)
            endPlateDin(note, rows);
        break;
    case ShearCase::CleatsWithColumn:
        cleatsWithColumn(note);
        break;
    case ShearCase::OtherCleats:
        lgen(note, kLevelDetail, {ltext(outtext(468), outtextLength(468), 3)});
        break;
    }
}

}  // namespace zub::moment
