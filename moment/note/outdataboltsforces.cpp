// outdataBoltsForces: bolts, haunch, beam welds, partial safety factors and design
// forces in the input echo, and the spacer that closes the echo.
//
// Bolts are headed by their grade, fub / 100 "." 10 fyb / fub (8.8, 10.9). Forces are
// printed as the data file gives them, in kNm and kN, grouped by member end: every
// force of the load cases when all forces at the node are given, the column's axial
// forces when only the beam's and a column end's are, none when no force is given.
#include "note/notesections.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/echolines.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace zub::moment {

namespace {

constexpr std::size_t kHeadingMax = 80;
/// Note texts 657, 658: why gamma_M0 of a DIN project is 1.00.
constexpr int kTextDinGammaM0 = 657;

/// Heading of a bolt block: text n and the grade g1.g2 with g1 = fub / 100 and
/// g2 = 10 fyb / fub, both truncated.
std::string gradeHeading(int text, double fub, double fyb)
{
    const long long g1 = truncated(fub / 100.0);
    // fyb / (10 (0.01 fub)); no grade figure without an ultimate strength.
    const double tenthOfFub = 10.0 * (0.01 * fub);
    const long long g2 = tenthOfFub != 0.0 ? truncated(fyb / tenthOfFub) : 0;
    std::string heading = std::string(outtext(text)) + " " + shortNumber(g1) + "." + shortNumber(g2);
    if (heading.size() > kHeadingMax)
        heading.resize(kHeadingMax);
    return std::string(trimRight(heading));
}

void boltsInTension(OutFile& note)
{
    echoHeading(note, "#h3", gradeHeading(16, general(177), general(178)));
    echoSpacer(note);
    echoValue(note, 181, boulons(1), kUnitMm2);     // As
    echoValue(note, 182, boulons(3), kUnitMm);      // d
    echoValue(note, 183, boulons(2), kUnitMm);      // d0
    echoValue(note, 184, general(174), kUnitMm);    // head
    echoValue(note, 185, boulons(5), kUnitMm);      // nut
    const double washers = general(175);  // thickness of all washers [mm]
    if (washers == 0.0) {
        echoValue(note, 186, boulons(6), kUnitMm);  // across points
    } else {
        echoValue(note, 187, washers, kUnitMm);
        echoValue(note, 188, boulons(7), kUnitMm);  // washer diameter
    }
    echoSpacer(note);
}

void boltsInShear(OutFile& note)
{
    echoHeading(note, "#h3", gradeHeading(56, soudure(7), soudure(8)));
    echoSpacer(note);
    echoValue(note, 181, soudure(9), kUnitMm2);
    echoValue(note, 182, soudure(5), kUnitMm);
    echoValue(note, 183, soudure(6), kUnitMm);
    echoSpacer(note);
}

void haunchBlock(OutFile& note)
{
    echoHeading(note, "#h3", outtext(57));
    echoSpacer(note);
    echoValue(note, 90, jaret(1), kUnitMm);   // depth
    echoValue(note, 192, jaret(2), kUnitMm);  // length
    echoValue(note, 92, jaret(4), kUnitMm);   // flange thickness
    echoValue(note, 93, jaret(3), kUnitMm);   // web thickness
    if (general[gen::haunchCode] == 2) {
        echoText(note, 195);
        echoText(note, 197);
        echoValue(note, 198, jaret(7), kUnitMm);  // record 169
        lgen(note, kEchoLevel, {outtext(197)});
        echoValue(note, 200, jaret(8), kUnitMm);  // record 170
    }
    echoSpacer(note);
}

void beamWelds(OutFile& note)
{
    echoHeading(note, "#h3", outtext(660));
    echoSpacer(note);
    if (codes(1) == 1) {
        echoValue(note, 661, soudure(2), kUnitMm);
    } else if (codes(1) == 2) {
        echoValue(note, 662, soudure(2), kUnitMm);
        echoValue(note, 663, soudure(3), kUnitMm);
    }
    echoValue(note, 664, soudure(4), kUnitMm);
    echoSpacer(note);
}

void factorLine(OutFile& note, int text, double gammaM)
{
    echoValue(note, text, gammaM, {});
}

// The calculation takes the file's four factors under either code and the note's
// formulas name them: each is echoed by its name.
void partialFactors(OutFile& note)
{
    if (param(5) != 1 && param(5) != 3)
        return;
    echoHeading(note, "#h2", outtext(param(5) == 1 ? 58 : 55));
    echoSpacer(note);
    factorLine(note, 210, gamma(1));
    factorLine(note, 211, gamma(2));
    factorLine(note, 212, gamma(3));
    factorLine(note, 213, gamma(4));
    // The program writes gamma_M0 = 1.00 for a DIN project beside its gamma_M (the
    // others): the note says why the two differ.
    if (param(5) == 3 && gamma(1) < gamma(2))
        for (int text : {kTextDinGammaM0, kTextDinGammaM0 + 1})
            lgen(note, kEchoLevel, {ltext(outtext(text), outtextLength(text), 3)});
    echoSpacer(note);
}

/// The forces at one member end of one load case, as read [kNm, kN].
struct EndForces {
    double M, V, N;
};

void forceLine(OutFile& note, int text, double value, const char* unit)
{
    lgen(note, kEchoLevel, {textdot(outtext(text), 62, 5), realtotext(value, 11, 2), unit});
}

void memberLabel(OutFile& note, int text)
{
    lgen(note, kEchoLevel, {ltext(outtext(text), 40, 3)});
}

void forceGroup(OutFile& note, int label, const EndForces& f)
{
    memberLabel(note, label);
    forceLine(note, 502, f.M, kUnitMoment);
    forceLine(note, 503, f.V, kUnitForce);
    forceLine(note, 504, f.N, kUnitForce);
}

/// One load case: the first beam always, the second beam of double-sided joints and
/// splices, the column ends that the configuration has or that forces are given for.
void loadCase(OutFile& note, int heading, const EndForces (&ends)[4])
{
    const int c = param(1);
    echoSpacer(note);
    echoHeading(note, "#h3", outtext(heading));
    echoSpacer(note);
    forceGroup(note, 498, ends[0]);
    if (c == 2 || c == 4 || c == 5)
        forceGroup(note, 499, ends[1]);
    if (c < 5)
        forceGroup(note, 500, ends[2]);
    // The column's second end belongs to the configurations that have one; forces given
    // there are taken all the same (Vc2 enters beta), so they are listed.
    const EndForces& end2 = ends[3];
    const bool end2Given = end2.M != 0.0 || end2.V != 0.0 || end2.N != 0.0;
    if (std::abs(c) == 2 || std::abs(c) == 4 || (c < 5 && end2Given))
        forceGroup(note, 501, end2);
}

bool positiveCase()
{
    const int sign = general[gen::momentSign];
    return sign == 1 || sign == 3;
}

bool negativeCase()
{
    const int sign = general[gen::momentSign];
    return sign == 2 || sign == 3;
}

void givenForces(OutFile& note)
{
    echoHeading(note, "#h2", outtext(495));
    // Beam 1, beam 2, column end 1, column end 2 (the second beam's axial force is held
    // before its shear force).
    const EndForces positive[4] = {{general(179), general(180), general(181)},
                                   {general(182), general(184), general(183)},
                                   {force(13), force(14), force(15)},
                                   {force(16), force(17), force(18)}};
    const EndForces negative[4] = {{general(185), general(186), general(187)},
                                   {general(188), general(190), general(189)},
                                   {nforce(1), nforce(2), nforce(3)},
                                   {nforce(4), nforce(5), nforce(6)}};
    if (positiveCase())
        loadCase(note, 496, positive);
    if (negativeCase())
        loadCase(note, 497, negative);
}

/// Forces given for the beam and a column end only: the column's axial forces, which
/// the web's stress takes. Without given forces the calculation takes none of them,
/// whatever the file holds, so none is echoed.
void columnAxialForces(OutFile& note)
{
    const double Nc1 = force(15), Nc2 = force(18);    // positive moment [kN]
    const double nNc1 = nforce(3), nNc2 = nforce(6);  // negative moment [kN]
    if (general[gen::givenForces] == 0 || codes(2) == 0 || (Nc1 == 0.0 && nNc1 == 0.0))
        return;
    const bool bothEnds = std::abs(param(1)) == 2 || std::abs(param(1)) == 4;
    echoHeading(note, "#h2", outtext(495));
    echoSpacer(note);
    auto axial = [&](int heading, double N1, double N2) {
        echoSpacer(note);
        echoHeading(note, "#h3", outtext(heading));
        echoSpacer(note);
        memberLabel(note, 500);
        forceLine(note, 504, N1, kUnitForce);
        if (bothEnds) {
            memberLabel(note, 501);
            forceLine(note, 504, N2, kUnitForce);
        }
    };
    if (positiveCase() && Nc1 != 0.0)
        axial(496, Nc1, Nc2);
    if (negativeCase() && nNc1 != 0.0)
        axial(497, nNc1, nNc2);
}

}  // namespace

void outdataBoltsForces()
{
    OutFile& note = noteFile;
    if (general[gen::boltsTension] != 0)
        boltsInTension(note);
    if (general[gen::boltsShear] != 0)
        boltsInShear(note);
    if (general[gen::haunchCode] != 0)
        haunchBlock(note);
    if (general[gen::weldDesign] == 1)
        beamWelds(note);
    partialFactors(note);
    if (general[gen::givenForces] == 2)
        givenForces(note);
    else
        columnAxialForces(note);
    echoSpacer(note);
}

}  // namespace zub::moment
