// outdataMaterials: the materials table of the input echo.
//
// One row per part of the joint: its yield strength fy and ultimate strength fu in
// N/mm2, as read. The label's colon stands at column 26, the fy cell fills columns 28
// to 47 and the fu cell columns 49 to 72, each value centred in its cell. Joints whose
// flange cleats have legs of different steels list each leg of each cleat; every other
// joint lists the cleats in one row.
#include "note/notesections.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/echolines.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include <cmath>

namespace zub::moment {

namespace {

constexpr int kLabelColumn = 23;
constexpr int kIndent = 3;
constexpr int kFyCell = 20;
constexpr int kFuCell = 24;
constexpr int kHeadingIndent = 30;
constexpr int kFuHeadingCell = 25;

std::string cell(double value, int width)
{
    return ctext(realtotext(value, 11, 2), width, 0);
}

void row(OutFile& note, int text, double fy, double fu)
{
    lgen(note, kEchoLevel, {textdot(outtext(text), kLabelColumn, kIndent), cell(fy, kFyCell), cell(fu, kFuCell)});
}

void rowFy(OutFile& note, int text, double fy)
{
    lgen(note, kEchoLevel, {textdot(outtext(text), kLabelColumn, kIndent), cell(fy, kFyCell)});
}

void headings(OutFile& note)
{
    lgen(note, kEchoLevel, {ctext(outtext(88), kFyCell, kHeadingIndent), ctext(outtext(89), kFuHeadingCell, 0)});
    lgen(note, kEchoLevel, {ctext(kUnitStress, kFyCell, kHeadingIndent), ctext(kUnitStress, kFuHeadingCell, 0)});
    echoSpacer(note);
}

void memberRows(OutFile& note)
{
    const int beam = codes(1);
    if (beam != 0)
        row(note, 60, general(79), general(80));  // web
    if (beam == 1) {
        row(note, 61, general(82), general(85));  // flanges
    } else if (beam != 0) {
        row(note, 62, general(82), general(85));  // flange 1
        row(note, 63, general(83), general(86));  // flange 2
    }
    if (codes(2) != 0) {
        row(note, 64, general(93), general(94));
        row(note, 65, general(95), general(96));
    }
}

// Bolts, backing plates and haunch close both variants.
void boltAndPlateRows(OutFile& note)
{
    if (general[gen::boltsTension] != 0)
        row(note, 16, general(178), general(177));
    if (general[gen::boltsShear] != 0)
        row(note, 56, soudure(8), soudure(7));
    if (codes(7) != 0)
        rowFy(note, 52, general(99));
    if (general[gen::haunchCode] != 0)
        rowFy(note, 57, jaret(6));
}

/// Both cleats bolted to the column flange, and their legs not all of one steel.
bool cleatLegsDiffer()
{
    if (codes(4) != 1 || !(codes(5) == 1 || codes(5) == 2))
        return false;
    const double eps = crsss(1);
    const double top1 = general(124), top2 = general(125);        // records 79, 80
    const double bottom1 = general(149), bottom2 = general(150);  // records 103, 104
    return std::abs(top1 - top2) > eps || std::abs(top1 - bottom1) > eps
           || std::abs(bottom1 - bottom2) > eps;
}

void cleatLegRows(OutFile& note, int code, double fy1, double fy2, double fu1, double fu2)
{
    if (code == 0 || code == 3)
        return;
    lgen(note, kEchoLevel, {outtext(81)});  // the cleat, then its first leg
    row(note, 82, fy1, fu1);
    lgen(note, kEchoLevel, {outtext(81)});  // the cleat, then its second leg
    row(note, 83, fy2, fu2);
}

}  // namespace

void outdataMaterials()
{
    OutFile& note = noteFile;
    lgen(note, kEchoLevel, {"#h2", outtext(5)});
    echoSpacer(note);
    headings(note);
    memberRows(note);

    if (cleatLegsDiffer()) {
        cleatLegRows(note, codes(4), general(124), general(125), general(126), general(127));
        cleatLegRows(note, codes(5), general(149), general(150), general(151), general(152));
        boltAndPlateRows(note);
        return;
    }

    if (codes(3) != 0)
        row(note, 47, pdabout(4), pdabout(5));
    if (codes(4) == 1 && (codes(5) == 1 || codes(5) == 2))
        row(note, 48, general(124), general(126));  // records 79, 81
    if (codes(4) == 3)
        row(note, 68, general(125), general(127));  // records 80, 82
    if (codes(5) == 3)
        row(note, 69, general(150), general(152));  // records 104, 106
    boltAndPlateRows(note);
    echoSpacer(note);
    if (param(5) == 3) {
        for (int text : {680, 681, 682})
            lgen(note, 1, {ltext(outtext(text), outtextLength(text), kIndent)});
    }
}

}  // namespace zub::moment
