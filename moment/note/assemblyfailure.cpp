// Failure mode, warnings, rotation capacity and summary in the assembly chapter.
//
// The failure mode names the governing component: of the joint as a whole when the
// flange welds govern or the joint has no end plate, of each bolt row otherwise. The
// same component goes into the failure records "D" of the pass's results file as a
// curve-text number, 400 + its code, which the main program shows as the failure mode.
#include "engine/checkbounds.h"
#include "engine/outfiles.h"
#include "engine/records.h"
#include "engine/resultsrecords.h"
#include "engine/weldsgovern.h"
#include "note/assembly.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include "common/cleatholes.h"
#include "common/simpledetailing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zub::moment {

namespace {

constexpr int kLevel = 1;
constexpr double Nmm_to_kNm = 1.0e-6;

/// Codes above this are not component numbers (the engine keeps 106 for a row that
/// carries no force of its own).
constexpr int kNoOwnCode = 106;
/// Rows whose failure code the engine keeps (report values 1451 to 1459).
constexpr int kCodedRows = 9;
/// Rotation capacity that is not limited [rad].
constexpr double kUnlimited = 1000.0;

// Curve texts of the failure records.
constexpr int kRecordBase = 400;       //!< 400 + code: the component of that code
constexpr int kRecordLimited = 397;    //!< row forces limited by the 1.9 Bt,Rd rule
constexpr int kRecordTopCleat = 418;   //!< bolts in bearing on a top cleat of code 3
constexpr int kRecordBottomCleat = 419;

// Output texts of this section that are not the component names.
constexpr int kTextNotDetermined = 395;  //!< failure code 0: no component matched
constexpr int kTextWarning = 399;        //!< heading of a warning
constexpr int kTextDesignMoment = 652;   //!< the design moment of record 156
constexpr int kTextDesignMomentNegative = 653;  //!< of record 256
constexpr int kTextMomentEnough = 654;   //!< MRd >= MSd
constexpr int kTextMomentShort = 655;    //!< MRd < MSd
constexpr int kTextForcesNotTaken = 656; //!< record 14 = 0: compared only
constexpr int kTextGaugeOnColumn = 683;  //!< the top cleat's gauge on the column (record 75)
constexpr int kTextGaugeOnBeam = 684;    //!< the top cleat's gauge on the beam (record 76)
constexpr int kTextGaugeBelowNormal = 685;  //!< 685, 686: what a gauge below the normal means

int whole(double v) { return static_cast<int>(std::trunc(v)); }

bool same(double a, double b) { return std::abs(a - b) < crsss(1); }

/// The text that names failure code c: the component's name, text 10 + c.
int codeText(int c) { return c == 0 ? kTextNotDetermined : 10 + c; }

/// The welds govern the note's failure mode: weld code set and the weld moment within
/// 1 % of the design moment resistance.
bool weldCase()
{
    const double MjRd = courbes(10), MRdw = courbes(11);
    return codes(6) != 0 && std::abs(MjRd - MRdw) < static_cast<double>(0.01f) * MjRd;
}

/// The row whose code the end-plate joint's record carries: the last row in use, or
/// the limiting row when the last one has no code of its own; 0 when neither has one.
int recordRow()
{
    const int last = std::min(param(3), kCodedRows);
    if (last >= 1) {
        const int c = whole(sorties(1450 + last));
        if (!same(c, 0.0) && !same(c, kNoOwnCode))
            return last;
    }
    const int limiting = std::min(whole(sorties(1761)), kCodedRows);
    return limiting >= 1 ? limiting : 0;
}

void failureLine(OutFile& note, int text)
{
    lgen(note, kLevel, {outtext(38), ":", outtext(text)});
}

void rotationCapacity(OutFile& note)
{
    const double phiCd = sorties(1450);
    if (phiCd == 0.0) {
        const int text = sorties(1461) != 0.0 ? 374 : 378;
        lgen(note, kLevel, {ltext(outtext(text), outtextLength(text), 3)});
    } else if (std::abs(phiCd - kUnlimited) < crsss(1)) {
        lgen(note, kLevel, {ltext(outtext(377), outtextLength(377), 3)});
    } else {
        // To the results file's four decimals, as the result box shows it: a rotation of
        // hundredths of a radian keeps nothing to two.
        lgen(note, kLevel, {textdot(outtext(379), 53, 3), textequ("PHIcd", 8), realtotext(phiCd, 11, 4), "Rad"});
    }
    lgen(note, kLevel, {outtext(1)});
}

void warnings(OutFile& note)
{
    // Each warning quotes a limit; a limit that no step worked out (0) is no limit.
    const double aRequired = sorties(1464);
    if (aRequired > 0.0 && soudure(1) < aRequired) {
        lgen(note, kLevel, {outtext(kTextWarning)});
        lgen(note, kLevel, {outtext(398), realtotext(aRequired, 11, 2), "mm"});
        lgen(note, kLevel, {outtext(1)});
    }
    const double l = sorties(1448);        // backing-plate length over the bolt rows [mm]
    const double lbp = general(100);       // record 178, length of the backing plates [mm]
    const bool lengthWorkedOut = codes(3) != 0 && param(2) >= 1 && l > 0.0;
    if (lengthWorkedOut && lbp > l) {
        lgen(note, kLevel, {outtext(kTextWarning)});
        lgen(note, kLevel, {outtext(430), "( J.3.2.3.(3) )"});
        lgen(note, kLevel, {textdot(outtext(431), 50, 6), textequ("l", 8), realtotext(l, 11, 2), "mm"});
        lgen(note, kLevel, {outtext(1)});
    }
}

}  // namespace

std::vector<int> failureRecordNumbers()
{
    const int m = whole(sorties(1451));
    if (weldCase())
        return {kRecordBase + m};
    if (codes(3) == 0) {
        if (same(sorties(1451), 10.0) && codes(4) == 3)
            return {kRecordTopCleat};
        if (same(sorties(1451), 13.0) && codes(5) == 3)
            return {kRecordBottomCleat};
        return {kRecordBase + m};
    }
    std::vector<int> numbers;
    if (sorties(1761) != 0.0)
        numbers.push_back(kRecordLimited);
    const int r = recordRow();
    numbers.push_back(kRecordBase + (r >= 1 ? whole(sorties(1450 + r)) : 0));
    return numbers;
}

void assemblyFailure(OutFile& note, OutFile& results)
{
    lgen(note, kLevel, {"#h3", outtext(38)});
    lgen(note, kLevel, {outtext(1)});

    const int m = whole(sorties(1451));
    if (weldCase()) {
        failureLine(note, codeText(m));
    } else if (codes(3) == 0) {
        if (same(sorties(1451), 10.0) && codes(4) == 3)
            failureLine(note, 28);
        else if (same(sorties(1451), 13.0) && codes(5) == 3)
            failureLine(note, 29);
        else
            failureLine(note, codeText(m));
    } else {
        if (sorties(1761) != 0.0) {
            lgen(note, kLevel, {ltext(outtext(397), outtextLength(397) + 3, 3)});
            lgen(note, kLevel, {outtext(1)});
        }
        for (int i = 1; i <= param(3); ++i) {
            const int c = i <= kCodedRows ? whole(sorties(1450 + i)) : 0;
            const std::string label = std::string(outtext(260)) + " " + inttotext(i, 0) + " : "
                                      + std::string(outtext(codeText(c)));
            lgen(note, kLevel, {ltext(label, 80, 3)});
        }
    }
    for (int number : failureRecordNumbers())
        results.line(classRecord('D', number));
    lgen(note, kLevel, {outtext(1)});

    if (general[gen::designProc] == 3)
        rotationCapacity(note);
    warnings(note);
}

// The design moment of the data file that the results compare the joint's resistance
// with, and their verdict: named here too, whether or not the components took the
// forces (record 14).
void designMomentVerdict(OutFile& note)
{
    const double MSd = std::abs(passDesignMoment());  // [kNm]
    if (MSd == 0.0)
        return;
    const bool negativePass = general[gen::momentSign] == 2;
    lgen(note, kLevel, {textdot(outtext(negativePass ? kTextDesignMomentNegative : kTextDesignMoment), 53, 3),
                        textequ("MSd", 8), realtotext(MSd, 11, 2), "kNm"});
    const bool enough = resistanceSufficient(courbes(10) * Nmm_to_kNm, MSd);
    std::string verdict(outtext(enough ? kTextMomentEnough : kTextMomentShort));
    if (general[gen::givenForces] == 0)
        verdict += " " + std::string(outtext(kTextForcesNotTaken));
    lgen(note, kLevel, {ltext(verdict, static_cast<int>(verdict.size()), 3)});
}

// Eurocode 3 asks the two bolts across a cleat's leg 3.0 d0 apart where it can: a gauge
// nearer, down to the least the reader refuses by, is calculated, and the note says so
// after the verdict, naming the gauge's record.
void gaugesBelowNormal(OutFile& note)
{
    // The pass's own top cleat: the negative moment's joint, turned, has none.
    if (codes(4) == 0)
        return;
    const spacing::Code code = param(5) == 3 ? spacing::Code::DIN : spacing::Code::EC3;
    for (const momentfile::CleatGaugeBelowNormal& g : momentfile::cleatGaugesBelowNormal(recordsAsGiven(), code)) {
        const std::string normal = std::string(simpledetailing::NormalGaugeFormula()) + " =";
        lgen(note, kLevel, {outtext(kTextWarning)});
        lgen(note, kLevel, {outtext(g.record == 75 ? kTextGaugeOnColumn : kTextGaugeOnBeam), realtotext(g.gauge, 11, 2),
                            "mm <", normal, realtotext(g.normal, 11, 2), "mm"});
        lgen(note, kLevel, {outtext(kTextGaugeBelowNormal),
                            "(" + std::string(simpledetailing::NormalGaugeClause()) + "):"});
        lgen(note, kLevel, {outtext(kTextGaugeBelowNormal + 1)});
        lgen(note, kLevel, {outtext(1)});
    }
}

void assemblySummary(OutFile& note)
{
    const int procedure = general[gen::designProc];
    lgen(note, kLevel, {outtext(1)});
    lgen(note, kLevel, {"#h2", uppercase(outtext(470)), uppercase(outtext(490 + procedure))});
    lgen(note, kLevel, {outtext(1)});
    lgen(note, kLevel, {textdot(outtext(471), 53, 3), textequ("MRd", 8), realtotext(courbes(10) * Nmm_to_kNm, 11, 2), "kNm"});
    designMomentVerdict(note);
    gaugesBelowNormal(note);
    lgen(note, kLevel, {outtext(1)});

    auto initial = [&](int label) {
        lgen(note, kLevel, {textdot(outtext(label), 53, 3), textequ("Sji", 8), stiffnessText(sorties(107))});
    };
    if (procedure == 1) {
        initial(472);
    } else if (procedure == 2) {
        // The design curve keeps Sj,ini when the checked flange welds give way below
        // the elastic limit 2/3 MRdj, as the moment-rotation curve does.
        const bool weldsBelowElastic = codes(6) != 0 && weldsBelowElasticLimit(courbes(6), courbes(11));
        if (weldsBelowElastic)
            initial(472);
        else
            lgen(note, kLevel, {textdot(outtext(472), 53, 3), textequ("Sjn", 8), stiffnessText(sorties(108))});
    } else if (procedure == 3) {
        lgen(note, kLevel, {textdottext(outtext(385), "( Form. J.34 )", 53, 3), textequ("Sji", 8),
                            stiffnessText(sorties(107))});
        lgen(note, kLevel, {textdottext(outtext(386), "( J.2.1.2 - J.2.1.4 - T.J.3 )", 53, 3), textequ("Sjn", 8),
                            stiffnessText(sorties(108))});
    }
    lgen(note, kLevel, {outtext(1)});
}

}  // namespace zub::moment
