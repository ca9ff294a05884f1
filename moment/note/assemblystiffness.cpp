// The rotational stiffness of an end-plate joint in the assembly chapter.
//
// Each bolt row i with its effective stiffness coefficient and lever arm,
//   1 / keff,i = sum over the row's tension components 1 / k,   (mm)
// the equivalent lever arm and stiffness of the tension zone,
//   z = sum keff,i h(i)^2 / sum keff,i h(i),   keq = sum keff,i h(i) / z,
// the web-panel parameter beta when forces were given, each zone's, row's and
// component's share of the deformation, and the stiffnesses
//   Sj,ini = E z^2 / sum 1/k,  Sj = Sj,ini / eta,  Sj,s = Sj,ini / mu   (kNm/rad).
#include "engine/assembly.h"
#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/assembly.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zub::moment {

namespace {

constexpr int kLevelAll = 1;
constexpr int kLevelDetail = 2;
constexpr int kLevelSecant = 4;

std::string F(double value) { return realtotext(value, 11, 2); }
std::string rowNumber(int i) { return inttotext(i, 0); }

// A row's share and the share of each of its tension components, which make up the
// row. The column web and flange of an end-plate joint have a stiffness for each row
// (none for the joint as a whole), so a component is listed by its share in the row:
// every one that takes part.
void rowShares(OutFile& note, int i, long long rowPercent)
{
    // Three places, so that a row or a component that takes the whole shows 100 %, in
    // the column of the two-place percentages.
    lgen(note, kLevelDetail, {ltext("*", 1, 6), ltext(std::string(outtext(260)) + " " + rowNumber(i), 30),
                              ltext(inttotext(rowPercent, 3), 3, 9), "%"});
    std::vector<int> labels;
    std::vector<double> shares;
    labels.reserve(5);
    shares.reserve(5);
    for (int k = 3; k <= 6; ++k) {
        const double share = biece(95 + 19 * (k - 3) + i);  // component k within row i
        if (logique(k) && share > 0.0) {
            labels.push_back(10 + k);
            shares.push_back(share);
        }
    }
    if (logique(20) && biece(418 + i) > 0.0) {
        labels.push_back(66);
        shares.push_back(biece(418 + i));
    }
    const std::vector<long long> percents = sharePercents(shares);
    for (std::size_t c = 0; c < labels.size(); ++c)
        lgen(note, kLevelDetail, {ltext(outtext(labels[c]), 40, 11), ltext(inttotext(percents[c], 3), 3, 15), "%"});
}

}  // namespace

void assemblyStiffness(OutFile& note)
{
    const int rows = std::clamp<int>(param(2), 0, kMaxBoltRows);
    auto spacer = [&] { lgen(note, kLevelDetail, {outtext(1)}); };

    lgen(note, kLevelDetail, {"#h3", outtext(37)});
    spacer();
    lgen(note, kLevelDetail, {"#h4", outtext(380)});
    spacer();
    lgen(note, kLevelDetail, {ctext(outtext(383), outtextLength(383), 25)});
    // Both columns in mm: the stiffness coefficient and the lever arm h of each row.
    const std::string stiffness = std::string(trimRight(outtext(384))) + " (mm)";
    const std::string leverArm = std::string(trimRight(outtext(381))) + " (mm)";
    lgen(note, kLevelDetail, {ctext(stiffness, static_cast<int>(stiffness.size()), 25),
                              ctext(leverArm, static_cast<int>(leverArm.size()), 10)});
    lgen(note, kLevelDetail, {ctext("( Form. J.36 )", 14, 25)});
    spacer();
    for (int i = 1; i <= rows; ++i) {
        const std::string field = inttotext(i, 2);
        const std::string keffLabel = std::string(outtext(260)) + " " + field + " : keff," + rowNumber(i) + " = ";
        const std::string hLabel = "h" + field + " = ";
        const std::string_view k = trimRight(keffLabel), h = trimRight(hLabel);
        lgen(note, kLevelDetail, {ltext(k, static_cast<int>(k.size()), 3), F(sorties(94 + i)),
                                  ltext(h, static_cast<int>(h.size()), 15), F(sorties(84 + i))});
    }
    spacer();
    lgen(note, kLevelDetail, {textdottext(outtext(381), "( Form. J.38 )", 53, 3), textequ("z", 8), F(sorties(105)), "mm"});
    lgen(note, kLevelDetail, {textdottext(outtext(382), "( Form. J.36 )", 53, 3), textequ("keq", 8), F(sorties(106)), "mm"});
    spacer();
    if (general[gen::givenForces] >= 1) {
        lgen(note, kLevelDetail, {ltext(outtext(223), outtextLength(223), 3)});
        lgen(note, kLevelDetail, {textdot("( Form. J.2 )", 50, 6), textequ("BETA", 8), F(sorties(2))});
    }
    spacer();

    lgen(note, kLevelDetail, {"#h4", outtext(520)});
    spacer();
    lgen(note, kLevelDetail, {ltext(outtext(521), outtextLength(521), 3)});
    lgen(note, kLevelDetail, {ltext(outtext(522), outtextLength(522), 3)});
    spacer();
    // The zones make up the joint, the rows the tension zone.
    std::vector<int> zones;
    std::vector<double> zoneShares;
    if (logique(1) && raid2(3) == 0 && param(1) != 2 && param(1) != 4) {
        zones.push_back(170);
        zoneShares.push_back(biece(476));
    }
    if ((logique(2) || logique(20)) && raid2(1) == 0) {
        zones.push_back(168);
        zoneShares.push_back(biece(477));
    }
    zones.push_back(169);
    zoneShares.push_back(biece(478));
    const std::vector<long long> zonePercents = sharePercents(zoneShares);
    for (std::size_t z = 0; z < zones.size(); ++z)
        lgen(note, kLevelDetail, {ltext(outtext(zones[z]), 35, 3), inttotext(zonePercents[z], 4), "%"});
    std::vector<double> rowShareList;
    for (int i = 1; i <= rows; ++i)
        rowShareList.push_back(biece(456 + i));
    const std::vector<long long> rowPercents = sharePercents(rowShareList);
    for (int i = 1; i <= rows; ++i)
        rowShares(note, i, rowPercents[static_cast<std::size_t>(i - 1)]);
    spacer();

    lgen(note, kLevelDetail, {"#h4", outtext(9)});
    spacer();
    lgen(note, kLevelAll, {textdottext(outtext(385), "( Form. J.34 )", 53, 3), textequ("Sji", 8), F(sorties(107)), "kNm/rad"});
    lgen(note, kLevelAll,
         {textdottext(outtext(386), "( J.2.1.2 - J.2.1.4 - T.J.3 )", 53, 3), textequ("Sjn", 8), F(sorties(108)), "kNm/rad"});
    lgen(note, kLevelSecant, {textdottext(outtext(387), "( Form. J.34 )", 53, 3), textequ("Sjs", 8), F(sorties(109)), "kNm/rad"});
    lgen(note, kLevelAll, {outtext(1)});
}

}  // namespace zub::moment
