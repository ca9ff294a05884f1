// outdataPlates: flange cleats, backing plates, supplementary web plates, column
// stiffeners and the end-plate stiffener in the input echo.
//
// Each part the joint has gets a heading and its dimensions. A flange cleat's heading
// names it by its legs, its thickness and its steel ("100 X 120 X 10 , S 235"); two
// cleats bolted to the column flange with the same dimensions are echoed once.
#include "note/notesections.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/echolines.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include "common/stiffenerlayout.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

namespace {

/// Pitches the data file can hold per cleat (records 83 to 91, 107 to 115).
constexpr int kMaxPitches = 9;

/// The dimensions of one flange cleat, by the records of the top cleat.
struct Cleat {
    double r68, r69, r70, r71, r72, r73, r74, r75, r76;
    double fy;  //!< yield strength of its first leg (record 79 / 103)
};

Cleat topCleat()
{
    return {corn_s(1), corn_s(2), corn_s(4), corn_s(5), corn_s(3), corn_s(6), corn_s(7),
            general(147), general(148), general(124)};
}

Cleat bottomCleat()
{
    return {corn_i(1), corn_i(2), corn_i(4), corn_i(5), corn_i(3), corn_i(6), corn_i(7),
            corn_i(8), corn_i(9), general(149)};
}

bool identical(const Cleat& a, const Cleat& b)
{
    const double eps = crsss(1);
    const double pairs[][2] = {{a.r68, b.r68}, {a.r69, b.r69}, {a.r71, b.r71}, {a.r70, b.r70},
                               {a.r73, b.r73}, {a.r74, b.r74}, {a.r75, b.r75}, {a.r76, b.r76}};
    return std::all_of(std::begin(pairs), std::end(pairs),
                       [eps](const double* p) { return std::abs(p[0] - p[1]) < eps; });
}

void cleatHeading(OutFile& note, int text, const Cleat& c)
{
    lgen(note, kEchoLevel,
         {"#h3", outtext(text), inttotext(truncated(c.r68), 3), "X", inttotext(truncated(c.r69), 3), "X",
          inttotext(truncated(c.r71), 2), ", S", inttotext(truncated(c.fy), 3)});
}

void cleatDimensions(OutFile& note, const Cleat& c)
{
    echoValue(note, 130, c.r68, kUnitMm);
    echoValue(note, 141, c.r69, kUnitMm);
    echoValue(note, 131, c.r70, kUnitMm);
    echoValue(note, 142, c.r71, kUnitMm);
    echoValue(note, 132, c.r73, kUnitMm);
    echoValue(note, 203, c.r74, kUnitMm);
    echoValue(note, 94, c.r72, kUnitMm);
}

/// Pitches between the cleat's rows: `first` is the place of the first pitch.
void cleatPitches(OutFile& note, int rows, int first)
{
    const int pitches = std::min(rows - 1, kMaxPitches);
    for (int i = 1; i <= pitches; ++i)
        echoValueLabel(note, pitchLabel(139, 122, i), general(first + i - 1), kUnitMm);
}

/// Top cleat of code 1 or 2; answers whether it stands for the bottom cleat too.
bool topCleatBlock(OutFile& note)
{
    const Cleat c = topCleat();
    const bool same = codes(4) == 1 && codes(5) == 1 && identical(c, bottomCleat());
    cleatHeading(note, same ? 48 : 49, c);
    echoSpacer(note);
    cleatDimensions(note, c);
    echoValue(note, 135, c.r75, kUnitMm);
    echoValue(note, 136, c.r76, kUnitMm);
    echoSubValue(note, 137, 138, corn_s(8), kUnitMm);  // record 77
    cleatPitches(note, param(6), 128);                  // records 83..
    echoSubValue(note, 148, 149, general(137), kUnitMm);  // record 92
    echoSubValue(note, 150, 79, corn_s(9), kUnitMm);   // record 78
    echoSpacer(note);
    return same;
}

void bottomCleatBlock(OutFile& note)
{
    const Cleat c = bottomCleat();
    cleatHeading(note, 50, c);
    echoSpacer(note);
    cleatDimensions(note, c);
    // The bottom cleat has no gauges: its records 101 and 102 hold what 77 and 78 hold
    // for the top cleat, and the vertical shear check takes its own end distance.
    echoSubValue(note, 137, 138, c.r75, kUnitMm);          // record 101
    cleatPitches(note, param(7), 153);                     // records 107..
    echoSubValue(note, 148, 149, general(162), kUnitMm);  // record 116
    echoSubValue(note, 150, 79, c.r76, kUnitMm);           // record 102
    echoSubValue(note, 137, 140, general(172), kUnitMm);  // record 118
    if (codes(5) == 2)
        echoValue(note, 154, general(173), kUnitMm);      // record 119
    echoSpacer(note);
}

/// A cleat of code 3: its leg, thickness and width, and the beam-flange weld.
void cleat3Block(OutFile& note, int heading, double r69, double r71, double r74)
{
    echoHeading(note, "#h3", outtext(heading));
    echoSpacer(note);
    echoValue(note, 155, r69, kUnitMm);
    echoValue(note, 156, r71, kUnitMm);
    echoValue(note, 91, r74, kUnitMm);
    if (codes(2) != 0) {
        echoText(note, 158);
        echoValue(note, 159, soudure(2), kUnitMm);
    }
    echoSpacer(note);
}

void flangeCleats(OutFile& note)
{
    const int top = codes(4), bottom = codes(5);
    if (top == 1 || top == 2) {
        const bool same = topCleatBlock(note);
        if ((bottom == 1 || bottom == 2) && !same)
            bottomCleatBlock(note);
        return;
    }
    if (top == 3)
        cleat3Block(note, 358, corn_s(2), corn_s(5), corn_s(7));
    if (bottom == 3)
        cleat3Block(note, 359, corn_i(2), corn_i(5), corn_i(7));
}

void backingPlates(OutFile& note)
{
    echoHeading(note, "#h3", outtext(52));
    echoSpacer(note);
    echoValue(note, 160, general(98), kUnitMm);       // thickness
    echoValue(note, 162, general(101), kUnitMm);      // width
    echoValue(note, 163, general(100), kUnitMm);      // height
    echoValue(note, 88, general(99), kUnitStress);    // fy
    echoSpacer(note);
}

void webPlates(OutFile& note)
{
    echoHeading(note, "#h3", outtext(53));
    echoSpacer(note);
    // Codes 1 and 2 fillet-welded, 3 and 4 with full-strength welds (texts 164, 165);
    // odd codes on one side of the web, even codes on both (166, 167).
    const int code = codes(8);
    if (code >= 1 && code <= 4) {
        const int welds = code <= 2 ? 164 : 165;
        const int sides = code % 2 == 1 ? 166 : 167;
        lgen(note, kEchoLevel, {ltext(outtext(welds), outtextLength(welds), 3), ";", outtext(sides)});
    }
    echoValue(note, 160, renfort(1), kUnitMm);
    echoValue(note, 161, renfort(2), kUnitMm);
    echoSpacer(note);
}

void stiffeners(OutFile& note)
{
    echoHeading(note, "#h3", outtext(51));
    echoSpacer(note);
    if (raid2(1) != 0)
        echoText(note, 168);
    if (raid2(2) != 0)
        echoText(note, 169);
    if (raid2(3) != 0)
        echoText(note, 170);
    const double ds = raid1(5), as = raid1(3), ts = raid1(6);
    if (ds > 0.0)
        echoSubValue(note, 171, 172, ds, kUnitMm);
    echoValue(note, 174, ts, kUnitMm);
    // Stiffeners of their own length (the layout table's), not the column's clear depth.
    if (stiffeners::layoutOf(codes(9)).hasLength())
        echoValue(note, 173, stiffenerlength(1), kUnitMm);
    echoSubValue(note, 175, 176, as, kUnitMm);
    echoSpacer(note);
}

void endPlateStiffener(OutFile& note)
{
    echoHeading(note, "#h3", outtext(54));
    echoSpacer(note);
    echoValue(note, 177, epst(1), kUnitMm);         // record 175
    echoValue(note, 178, epst(2), kUnitMm);         // record 210
    echoSubValue(note, 179, 180, epst(3), kUnitMm);  // record 176
    echoSpacer(note);
}

}  // namespace

void outdataPlates()
{
    OutFile& note = noteFile;
    flangeCleats(note);
    if (codes(7) != 0)
        backingPlates(note);
    if (codes(8) != 0)
        webPlates(note);
    if (codes(9) != 0)
        stiffeners(note);
    if (general[gen::rowVariant] != 0)
        endPlateStiffener(note);
}

}  // namespace zub::moment
