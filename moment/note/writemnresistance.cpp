// writemnresistance: the moment-axial force chapter, written after the interaction
// pass.
//
// The joint's design resistances for both signs of moment and axial force, the
// plastic axial resistance of the beam and the linear interaction rule
//   MSd / MRd + NSd / NRd = 1.0   for each sign combination,
// with the axial resistances kept at no less than a tenth of the beam's:
//   NRd+ = max(0.1 Nc,Rd, |NjRd,c|)  (compression),  NRd- = max(0.1 Npl,Rd, NjRd,t).
// When design forces of load cases were given, each load case is checked: with
// |NSd / Npl,Rd| <= 0.1 the axial force, moment and shear separately, above it
//   |NSd / NRd| + |MSd / MjRd| <= 1.0   and   |VSd / VRd| <= 1.0.
#include "note/notewriters.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/linegen.h"
#include "note/notetexts.h"
#include "note/references.h"
#include "note/writecheckcn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zub::moment {

namespace {

constexpr int kLevelAll = 1;
constexpr int kLevelText = 3;
constexpr double N_to_kN = 1.0e-3;
constexpr double Nmm_to_kNm = 1.0e-6;
/// Up to this share of Npl,Rd the axial force is neglected.
constexpr double kNegligibleAxial = 0.1;
/// Floor of an axial resistance, as a share of the beam's.
constexpr double kAxialFloor = 0.1;

// Tab settings of the report markup.
constexpr const char* kTabsA = "#SetTabs,FI=-7,LI=7,TL=7 #t";
constexpr const char* kTabsB = "#SetTabs,FI=-12,LI=12,TL=7,TL=12 #t";
constexpr const char* kTabsC = "#SetTabs,FI=-7,LI=7,TL=7,TL=15 #t";

std::string F(double value) { return realtotext(value, 11, 2); }

/// "[n]" for a document of the bibliography; nothing for one that it does not list.
std::string citation(int entry)
{
    const int n = referenceNumber(entry);
    return n > 0 ? "[" + inttotext(n, 0) + "]" : std::string();
}

std::string joined(int first, int second)
{
    return std::string(outtext(first)) + " " + std::string(outtext(second));
}

/// |a / b|; infinite when b is 0, so that the check fails visibly.
double ratio(double a, double b)
{
    if (b == 0.0)
        return a == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    return std::abs(a / b);
}

std::string verdict(double r) { return std::string(outtext(r <= 1.0 ? 391 : 392)); }

void ruleLine(OutFile& note, char moment, char axial)
{
    const std::string M(1, moment), N(1, axial);
    const std::string rule = "NSd" + N + ":  MSd" + M + "/MRd" + M + " + NSd" + N + "/NRd" + N + " = 1.0";
    lgen(note, kLevelAll, {kTabsB, " #t", rtext(outtext(1), 5, 5), outtext(534), "MSd" + M, outtext(122), rule});
}

void loadCase(OutFile& note, int lc, int heading)
{
    lgen(note, kLevelText, {"#h2", outtext(536), outtext(heading)});
    lgen(note, kLevelText, {outtext(1)});
    double M = givenforces(lc), N = givenforces(99 + lc), V = givenforces(198 + lc);
    const double NplRd = profileresults(1);
    double MjRd = M > 0.0 ? mjresults(1) : mjresults(2);
    double VjRd = V > 0.0 ? vjresults(1) : vjresults(2);
    double NRd = N > 0.0 ? std::min(-kAxialFloor * NplRd, mnresults(2)) : std::max(kAxialFloor * NplRd, mnresults(1));
    double Npl = NplRd;
    writecheckcn(M, N, V, MjRd, NRd, VjRd, Npl);
}

}  // namespace

void writecheckcn(double& M, double& N, double& V, double& MjRd, double& NRd, double& VjRd, double& NplRd)
{
    OutFile& note = noteFile;
    const std::string tail = "     " + std::string(outtext(535));
    auto check = [&](const char* label, double r) {
        lgen(note, kLevelAll, {kTabsC, label, realtotext(r, 8, 3), tail, verdict(r)});
    };
    const double r0 = ratio(N, NplRd);
    if (r0 <= kNegligibleAxial) {
        lgen(note, kLevelAll, {kTabsC, "NSd/NplRd =", realtotext(r0, 8, 3), "< 0.1"});
        lgen(note, kLevelAll, {outtext(1)});
        lgen(note, kLevelAll, {kTabsC, outtext(538)});
        lgen(note, kLevelAll, {outtext(1)});
        check(" #t NSd/NjRd =", ratio(N, NRd));
        check(" #t MSd/MjRd =", ratio(M, MjRd));
        check(" #t VSd/VRd  =", ratio(V, VjRd));
    } else {
        lgen(note, kLevelAll, {kTabsC, "NSd/NplRd =", realtotext(r0, 8, 3), "> 0.1"});
        lgen(note, kLevelAll, {outtext(1)});
        lgen(note, kLevelAll, {kTabsC, outtext(537)});
        lgen(note, kLevelAll, {outtext(1)});
        lgen(note, kLevelAll, {kTabsC, " #t NSd, NRd, MSd, MjRd:", realtotext(N * N_to_kN, 12, 2),
                               realtotext(NRd * N_to_kN, 12, 2), realtotext(M * Nmm_to_kNm, 12, 2),
                               realtotext(MjRd * Nmm_to_kNm, 12, 2)});
        check(" #t NSd/NRd+MSd/MjRd =", ratio(N, NRd) + ratio(M, MjRd));
        check(" #t VSd/VRd          =", ratio(V, VjRd));
    }
}

void writemnresistance()
{
    OutFile& note = noteFile;
    auto spacer = [&](int level) { lgen(note, level, {outtext(1)}); };

    const double NplRd = profileresults(1);
    const double NcRd = profileresults(2);
    const double NRdPlus = std::max(kAxialFloor * NcRd, -mnresults(2));
    const double NRdMinus = std::max(kAxialFloor * NplRd, mnresults(1));

    spacer(kLevelAll);
    lgen(note, kLevelAll, {"#h1", uppercase(outtext(474))});
    spacer(kLevelAll);
    lgen(note, kLevelText, {"#h2", outtext(475)});
    spacer(kLevelText);
    lgen(note, kLevelText, {kTabsA, "ENV 1993-1-1 (Eurocode 3)", citation(1), outtext(122), "Revised Annex J",
                            citation(3), outtext(476)});
    lgen(note, kLevelText, {kTabsB, "-#t", outtext(505)});
    lgen(note, kLevelText, {kTabsB, "-#t", outtext(506)});
    spacer(kLevelText);
    lgen(note, kLevelText, {kTabsA, outtext(507)});
    lgen(note, kLevelText, {kTabsB, "-#t", outtext(508)});
    lgen(note, kLevelText, {kTabsB, "-#t", outtext(509)});
    spacer(kLevelText);
    lgen(note, kLevelText, {kTabsA, outtext(510)});
    spacer(kLevelAll);

    lgen(note, kLevelAll, {"#h2", outtext(511)});
    spacer(kLevelAll);
    lgen(note, kLevelAll, {kTabsA, textdot(joined(471, 512), 55), textequ("MRd+", 8), F(mjresults(1) * Nmm_to_kNm), "kNm"});
    lgen(note, kLevelAll, {kTabsA, textdot(joined(471, 513), 55), textequ("MRd-", 8), F(mjresults(2) * Nmm_to_kNm), "kNm"});
    spacer(kLevelAll);

    lgen(note, kLevelAll, {"#h2", outtext(514)});
    spacer(kLevelAll);
    lgen(note, kLevelAll, {kTabsA, textdot(joined(524, 528), 55), textequ("NRd+", 8), F(NRdPlus * N_to_kN), "kN"});
    lgen(note, kLevelAll, {kTabsA, textdot(joined(524, 529), 55), textequ("NRd-", 8), F(NRdMinus * N_to_kN), "kN"});
    spacer(kLevelText);
    lgen(note, kLevelText, {kTabsA, outtext(515)});
    const std::string thesis = citation(5);
    lgen(note, kLevelText, {kTabsB, " #t", std::string(outtext(539)) + (thesis.empty() ? "" : " " + thesis)});
    spacer(kLevelAll);

    lgen(note, kLevelAll, {"#h2", outtext(516)});
    spacer(kLevelAll);
    lgen(note, kLevelAll, {kTabsA, textdot(outtext(517), 55), textequ("NplRd", 8), F(NplRd * N_to_kN), "kN"});
    spacer(kLevelAll);
    lgen(note, kLevelAll, {kTabsA, outtext(518)});
    spacer(kLevelAll);
    lgen(note, kLevelAll, {kTabsB, " #t", rtext(outtext(1), 5, 5), outtext(533)});
    spacer(kLevelAll);
    lgen(note, kLevelAll, {kTabsA, outtext(519)});
    spacer(kLevelAll);
    ruleLine(note, '+', '+');
    ruleLine(note, '-', '+');
    ruleLine(note, '+', '-');
    ruleLine(note, '-', '-');

    if (general[gen::givenForces] == 2) {
        spacer(kLevelAll);
        lgen(note, kLevelAll, {"#h1", uppercase(outtext(535))});
        spacer(kLevelAll);
        loadCase(note, 1, 512);
        spacer(kLevelAll);
        loadCase(note, 2, 513);
    }
    spacer(kLevelAll);
}

}  // namespace zub::moment
