// out_assembl: the assembly chapter of one moment-sign pass.
//
// Opening, then for a joint without end plate the table of its components with their
// shares of the deformation and the joint's stiffness and moment resistance, for an
// end-plate joint the bolt rows and the stiffness; then for every joint the shear, the
// failure mode with its records in the results file, the warnings, the rotation
// capacity and the summary.
#include "note/notewriters.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/assembly.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace zub::moment {

namespace {

constexpr int kLevelAll = 1;
constexpr int kLevelDetail = 2;
constexpr int kLevelSecant = 4;

constexpr double Nmm_to_kNm = 1.0e-6;

std::string F(double value) { return realtotext(value, 11, 2); }

// Resistances of the engine stand at most some 1e7 kN (its 1e10 N "not set" value);
// 1e15 N, converted to kN, is its "no limit". Anything from 1e11 kN on is taken as that.
constexpr double kNoLimitKN = 1.0e11;

bool webPanelShown()
{
    return logique(1) != 0 && raid2(3) == 0 && param(1) != 2 && param(1) != 4;
}

bool webCompressionShown() { return logique(2) != 0 && raid2(1) == 0; }

// A component row: label, distance value [mm], resistance [kN] in the column of the
// one-value rows.
void componentRow(OutFile& note, int label, double distance, double resistance)
{
    lgen(note, kLevelDetail, {textdot(outtext(label), 40, 3), F(distance), ltext(resistanceText(resistance), 11, 10)});
}

void componentRow(OutFile& note, int label, double resistance)
{
    lgen(note, kLevelDetail, {textdot(outtext(label), 40, 3), ltext(resistanceText(resistance), 11, 22)});
}

void componentTable(OutFile& note, AssemblyKind kind)
{
    lgen(note, kLevelDetail, {ltext(outtext(37), outtextLength(37), 48), ltext(outtext(36), outtextLength(36), 12)});
    lgen(note, kLevelDetail, {ltext("(mm)                 (kN)", 25, 51)});
    lgen(note, kLevelDetail, {outtext(1)});

    if (webPanelShown())
        componentRow(note, 11, sorties(6), sorties(5));
    if (webCompressionShown())
        componentRow(note, 12, sorties(70), sorties(69));
    if (logique(4) && kind == AssemblyKind::Welded && raid2(2) != 1)
        componentRow(note, 14, sorties(194));
    if (logique(4) && kind == AssemblyKind::FlangeCleat)
        componentRow(note, 14, sorties(195), sorties(194));
    if (logique(3) && !(kind == AssemblyKind::Welded && raid2(2) == 1))
        componentRow(note, 13, sorties(73), sorties(72));
    if (logique(6))
        componentRow(note, 16, sorties(84), sorties(12));
    if (logique(7))
        componentRow(note, 17, sorties(1442));
    if (logique(8))
        componentRow(note, 18, sorties(1501));
    if (logique(9))
        componentRow(note, 19, sorties(1569), sorties(1568));
    if (logique(10))
        componentRow(note, codes(4) == 3 ? 28 : 20, sorties(1627), sorties(1632));
    if (logique(11))
        componentRow(note, 21, sorties(17), sorties(18));
    if (logique(12))
        componentRow(note, 22, sorties(1648), sorties(1653));
    if (logique(13))
        componentRow(note, codes(5) == 3 ? 29 : 23, sorties(1638), sorties(1642));
    if (logique(14))
        componentRow(note, 24, sorties(19), sorties(20));
    if (logique(15))
        componentRow(note, 25, sorties(1658), sorties(1662));
    if (logique(16))
        componentRow(note, 26, sorties(1687));
    if (logique(17))
        componentRow(note, 27, sorties(1689));

    lgen(note, kLevelDetail, {ltext("---------", 9, 68)});
    lgen(note, kLevelDetail, {textequ(outtext(360), 15, 50), F(sorties(1702)), "kN"});
    lgen(note, kLevelDetail, {outtext(1)});
    lgen(note, kLevelDetail, {textdottext(outtext(381), "( Fig. J.35 )", 53, 3), textequ("z", 8), F(sorties(105)), "mm"});
    lgen(note, kLevelDetail, {outtext(1)});
}

// Each component's part of the joint's deformation: the inverse of its stiffness
// coefficient over the sum of the inverses.
void shareBlock(OutFile& note)
{
    lgen(note, kLevelDetail, {"#h4", outtext(520)});
    lgen(note, kLevelDetail, {outtext(1)});
    if (isRigid(sorties(107))) {
        // Nothing deforms: there is no deformation to share out.
        lgen(note, kLevelDetail, {outtext(549)});
        return;
    }
    // The zones, and the components of the tension zone, each make one whole.
    std::vector<int> zones;
    std::vector<double> zoneShares;
    if (webPanelShown()) {
        zones.push_back(170);
        zoneShares.push_back(biece(476));
    }
    if (webCompressionShown()) {
        zones.push_back(168);
        zoneShares.push_back(biece(477));
    }
    const bool tensionDeforms = biece(478) <= 1.0;
    if (tensionDeforms) {
        zones.push_back(169);
        zoneShares.push_back(biece(478));
    }
    const std::vector<long long> zonePercents = sharePercents(zoneShares);
    for (std::size_t z = 0; z < zones.size(); ++z)
        lgen(note, kLevelDetail, {ltext(outtext(zones[z]), 40, 3), inttotext(zonePercents[z], 4), "%"});
    if (tensionDeforms) {
        std::vector<int> components;
        std::vector<double> componentShares;
        for (int k : {3, 4, 5, 6, 8, 9, 10, 11, 12})
            if (ec3(k) > 0.0 && logique(k)) {
                components.push_back(k);
                componentShares.push_back(biece(96 + 19 * (k - 3)));
            }
        const std::vector<long long> percents = sharePercents(componentShares);
        for (std::size_t c = 0; c < components.size(); ++c)
            lgen(note, kLevelDetail, {ltext(outtext(10 + components[c]), 40, 6),
                                      ltext(inttotext(percents[c], 4), 4, 10), "%"});
    } else {
        // No tension component deforms: the tension zone is rigid.
        lgen(note, kLevelDetail, {outtext(523)});
    }
}

// Given flange welds may carry less than the joint: the moment they carry and the
// joint's moment resistance they leave, with the two figures it is the smaller of (the
// elastic moment under the first design procedure, the design moment under the second;
// the third checks the throats instead and takes the design moment as it is).
void weldLimit(OutFile& note)
{
    const int procedure = general[gen::designProc];
    if (codes(6) == 0 || general[gen::weldDesign] != 1 || (procedure != 1 && procedure != 2))
        return;
    const double MRdw = courbes(11) * Nmm_to_kNm;
    lgen(note, kLevelAll, {textdot(outtext(394), 53, 3), textequ("MRdw", 8), F(MRdw), "kNm"});
    weldMomentSources(note, kLevelDetail);
    lgen(note, kLevelAll, {ltext("---------", 9, 68)});
    lgen(note, kLevelAll,
         {textdottext(outtext(396), procedure == 1 ? "min( Me , MRdw )" : "min( MRd , MRdw )", 53, 3),
          textequ("MjRd", 8), F(courbes(10) * Nmm_to_kNm), "kNm"});
    lgen(note, kLevelAll, {outtext(1)});
}

void stiffnessAndMoment(OutFile& note)
{
    lgen(note, kLevelDetail, {outtext(1)});
    lgen(note, kLevelDetail, {"#h4", outtext(9)});
    lgen(note, kLevelDetail, {outtext(1)});
    lgen(note, kLevelAll, {textdottext(outtext(385), "( Form. J.34 )", 53, 3), textequ("Sji", 8), stiffnessText(sorties(107))});
    lgen(note, kLevelAll,
         {textdottext(outtext(386), "( J.2.1.2 - J.2.1.4 - T.J.3 )", 53, 3), textequ("Sjn", 8), stiffnessText(sorties(108))});
    lgen(note, kLevelSecant, {textdottext(outtext(387), "( Form. J.34 )", 53, 3), textequ("Sjs", 8), stiffnessText(sorties(109))});
    lgen(note, kLevelAll, {outtext(1)});
    lgen(note, kLevelAll, {textdottext(outtext(388), "( J.3.6 )", 53, 3), textequ("MRd", 8), F(sorties(110)), "kNm"});
    lgen(note, kLevelAll, {outtext(1)});
    lgen(note, kLevelAll, {textdottext(outtext(389), "( J.2.1.2 )", 53, 3), textequ("Me", 8), F(sorties(111)), "kNm"});
    lgen(note, kLevelAll, {outtext(1)});
    weldLimit(note);
}

}  // namespace

AssemblyKind assemblyKind()
{
    if (codes(3) != 0)
        return AssemblyKind::EndPlate;
    if (codes(4) == 1)
        return AssemblyKind::FlangeCleat;
    return AssemblyKind::Welded;
}

std::string resistanceText(double kN)
{
    if (std::isfinite(kN) && kN < kNoLimitKN)
        return F(kN);
    return std::string(10, ' ') + "-";
}

std::string stiffnessText(double kNmPerRad)
{
    // A joint none of whose components deforms has no number to print.
    if (isRigid(kNmPerRad))
        return rtext(trimRight(outtext(548)), 11);
    return F(kNmPerRad) + " kNm/rad";
}

std::vector<long long> sharePercents(const std::vector<double>& shares)
{
    // A share not worked out (or the engine's stand-in for a rigid part) takes no part.
    auto percentOf = [](double share) {
        return std::isfinite(share) && std::abs(share) <= 1.0e12 ? 100.0 * share : 0.0;
    };
    double total = 0.0;
    std::vector<long long> percents;
    std::vector<double> remainders;
    percents.reserve(shares.size());
    remainders.reserve(shares.size());
    for (double share : shares) {
        const double p = percentOf(share);
        total += p;
        percents.push_back(static_cast<long long>(std::floor(p)));
        remainders.push_back(p - std::floor(p));
    }
    long long missing = std::llround(total);
    for (long long p : percents)
        missing -= p;
    std::vector<std::size_t> order(shares.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Remainders that differ only by the rounding of 100 x share (29.4 and 19.4) are a
    // tie: the larger share takes the percent, the earlier one of two equal shares.
    constexpr double kTie = 1.0e-9;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (std::abs(remainders[a] - remainders[b]) > kTie)
            return remainders[a] > remainders[b];
        return percentOf(shares[a]) > percentOf(shares[b]) + kTie;
    });
    // Cutting down leaves fewer percents than the total, by less than one for each share.
    for (std::size_t k = 0; k < order.size() && missing > 0; ++k, --missing)
        ++percents[order[k]];
    return percents;
}

void assemblyComponents(OutFile& note)
{
    const AssemblyKind kind = assemblyKind();
    componentTable(note, kind);
    shareBlock(note);
    stiffnessAndMoment(note);
}

void out_assembl()
{
    OutFile& note = noteFile;
    lgen(note, kLevelAll, {outtext(1)});
    lgen(note, kLevelAll, {outtext(1)});
    lgen(note, kLevelAll, {"#h2", uppercase(outtext(35))});
    lgen(note, kLevelAll, {outtext(1)});

    if (assemblyKind() == AssemblyKind::EndPlate) {
        assemblyRows(note);
        assemblyStiffness(note);
    } else {
        assemblyComponents(note);
    }
    assemblyShear(note);
    assemblyFailure(note, resultsFile);
    assemblySummary(note);
}

}  // namespace zub::moment
