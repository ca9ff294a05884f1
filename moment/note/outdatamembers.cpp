// outdataMembers: beam, column and end plate in the input echo.
//
// Each member under its own heading with its dimensions, its area (cm2) and second
// moment of area (cm4) from the section step, the end plate with the pitches between
// its bolt rows. A column without shear area cannot be calculated: the note stops
// after the column's data, with a protocol line.
#include "note/notesections.h"

#include "engine/checkbounds.h"
#include "engine/outfiles.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "note/echolines.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zub::moment {

namespace {

/// Protocol text: the column's shear area is not positive.
constexpr int kProtNoShearArea = 440;
constexpr double rad_to_degree = 57.296;
/// Pitches the data file can hold (records 58 to 66).
constexpr int kMaxPitches = 9;

bool same(double a, double b)
{
    return std::abs(a - b) < crsss(1);
}

void beamBlock(OutFile& note)
{
    const int code = codes(1);
    if (code == 1)
        echoHeading(note, "#h3", outtext(40), storedText(charact.text(1, 25)));
    else
        echoHeading(note, "#h3", outtext(40));
    echoSpacer(note);

    const double h = poutre(1), b = poutre(3), b2 = poutre(4), tf = poutre(6), tf2 = poutre(7);
    const double a = general(89), a2 = general(90);  // throats of the web-to-flange welds
    echoValue(note, 90, h, kUnitMm);
    if (code == 1 || (code == 2 && same(b, b2) && same(tf, tf2))) {
        echoValue(note, 91, b, kUnitMm);
        echoValue(note, 92, tf, kUnitMm);
    } else {
        echoValue(note, 104, b, kUnitMm);
        echoValue(note, 105, b2, kUnitMm);
        echoValue(note, 106, tf, kUnitMm);
        echoValue(note, 105, tf2, kUnitMm);
    }
    echoValue(note, 93, poutre(8), kUnitMm);
    if (code == 1) {
        echoValue(note, 94, poutre(9), kUnitMm);
    } else if (same(a, a2)) {
        echoValue(note, 95, a, kUnitMm);
    } else {
        echoSubValue(note, 108, 110, a, kUnitMm);
        echoSubValue(note, 108, 105, a2, kUnitMm);
    }
    echoValue(note, 101, sorties(2283), kUnitCm4);
    echoValue(note, 96, sorties(2281), kUnitCm2);
    echoValue(note, 103, general(87), kUnitMm);
    echoValue(note, 201, general(91) * rad_to_degree, kUnitDegree);
    echoSpacer(note);
}

/// False when the column has no shear area: the note stops there.
bool columnBlock(OutFile& note)
{
    const int code = codes(2);
    if (code == 1)
        echoHeading(note, "#h3", outtext(41), storedText(charact.text(26, 50)));
    else
        echoHeading(note, "#h3", outtext(41));
    echoSpacer(note);

    echoValue(note, 90, colonne(1), kUnitMm);
    echoValue(note, 91, colonne(2), kUnitMm);
    echoValue(note, 92, colonne(3), kUnitMm);
    echoValue(note, 93, colonne(4), kUnitMm);
    if (code == 1)
        echoValue(note, 94, colonne(5), kUnitMm);
    else
        echoValue(note, 95, colonne(6), kUnitMm);
    echoValue(note, 101, sorties(2284), kUnitCm4);
    echoValue(note, 96, sorties(2282), kUnitCm2);
    if (std::abs(param(1)) >= 3) {
        // The joint at the column's end: the distance from the upper beam flange to
        // that end, as read (record 48).
        echoText(note, 99);
        lgen(note, kEchoLevel, {textdot(outtext(100), 59, 6), realtotext(general(97), 11, 2), kUnitMm});
    }

    const double Avc = sorties(1);  // shear area of the column web [mm2]
    if (!(Avc > 0.0)) {
        protocol::lineD(kLevelError, kProtNoShearArea);
        lineInputs({34, 35, 36, 37, rootRecordOfColumn(), 124, 125});
        return false;
    }
    echoSpacer(note);
    return true;
}

void endPlateBlock(OutFile& note)
{
    echoHeading(note, "#h3", outtext(47),
                storedText(general.text(gen::endPlateText, gen::endPlateText + 24)));
    echoSpacer(note);
    echoSubValue(note, 114, 115, pdabout(8), kUnitMm);   // ep
    echoSubValue(note, 116, 117, general(102), kUnitMm);  // e1
    const int pitches = std::min(param(2) - 1, kMaxPitches);
    for (int i = 1; i <= pitches; ++i)
        echoValueLabel(note, pitchLabel(121, 122, i), general(102 + i), kUnitMm);
    echoValue(note, 118, pdabout(7), kUnitMm);            // w
    echoSubValue(note, 119, 120, pdabout(6), kUnitMm);    // e
    echoSpacer(note);
}

}  // namespace

void outdataMembers(std::int32_t& errorFlag)
{
    OutFile& note = noteFile;
    echoSpacer(note);
    echoHeading(note, "#h2", outtext(6));
    echoSpacer(note);

    if (codes(1) != 0)
        beamBlock(note);
    if (codes(2) != 0 && !columnBlock(note)) {
        errorFlag = 1;
        return;
    }
    if (codes(3) != 0)
        endPlateBlock(note);
}

}  // namespace zub::moment
