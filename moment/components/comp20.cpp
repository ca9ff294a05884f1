// Column connected on its weak axis, component 20: the beam's end plate bolted to the
// column web, which is loaded out of its plane. Two load patterns: pass 1 the area of
// the bolt group (tension side of the joint), pass 2 the area of the whole end plate
// (compression side).
//
//   b    = h − 2 tf − 1.5 r               free width of the web [mm]
//   mpl  = tw² fy / 4                     plastic moment of the web per length [N mm/mm]
//   h'   = 0.95 (hp − e1) − 0.0225 dw     [mm]
//   pass 1: b1 = w + 0.9 dw,  c1 = 0.9 dw;   pass 2: b1 = bp,  c1 = 0.1 (hp − e1 + 0.45 dw)
//   β    = b1/b
//   kf   = 0.7 + 0.6 (b1 + c1)/b  when (b1 + c1)/b < 0.5, else 1
//   L    = 4 (2 c1/b + π √(1 − β)) / (1 − β)
//   N1   = kf L mpl                                        [N]
//   N2   = (π + 0.5 kf L + 2 b1/h' + 2 q) mpl,  q = max(1, h'/(b − b1))   [N]
//   N3   = N1 (a third mechanism is not used: the one handed down combines terms of
//          different units)
//   F    = min(N1, N2, N3)                                  [N]
//
// The stiffness is not computed but looked up in the table of stiffness coefficients
// in the program directory, by the joint number (the first three characters of the
// joint ID). A joint the table does not hold, a table that cannot be read and a loaded
// area as wide as the web are refused with a protocol line: a value of another joint
// or of no meaning never enters the calculation.
#include "components/weakaxis.h"

#include "common/files.h"
#include "common/sectionrules.h"
#include "common/weakaxistable.h"
#include "common/numtext.h"
#include "engine/checkbounds.h"
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace zub::moment {

namespace {
constexpr int kTextNoTable = 782;
constexpr int kTextNoJointNumber[] = {970, 971, 972};  // record 220, the joint ID
constexpr int kTextJointNumbersHeld[] = {973, 974};   // the values that clear it
constexpr int kTextNotInTable = 784;
constexpr int kTextJointNumber = 785;
constexpr int kTextTooWide = 786;
constexpr int kTextBadTableLine = 787;
constexpr int kTextLineNumber = 788;
constexpr int kReportPass[3] = {0, 1861, 1864};  // first report value of N1, N2, N3 [kN]
constexpr double kNperkN = 1000.0;
}  // namespace

WeakAxisMechanisms weakAxisMechanisms(const WeakAxisWeb& w, double b1, double c1, double pi)
{
    WeakAxisMechanisms m;
    const double b = sections::weakAxisFreeWidth(w.h, w.tf, w.r);
    const double mpl = w.tw * w.tw * w.fy / 4.0;
    const double hPrime = 0.95 * (w.hp - w.e1) - 0.0225 * w.dw;
    const double beta = b1 / b;
    if (!sections::weakAxisLoadFits(b, b1)) {
        m.valid = false;
        return m;
    }
    const double kf = (b1 + c1) / b < 0.5 ? 0.7 + 0.6 * (b1 + c1) / b : 1.0;
    const double L = 4.0 * (2.0 * c1 / b + pi * std::sqrt(1.0 - beta)) / (1.0 - beta);
    const double ratio = hPrime / (b - b1);
    const double q = ratio >= 1.0 ? ratio : 1.0;
    m.N1 = kf * L * mpl;
    m.N2 = (pi + 0.5 * kf * L + 2.0 * b1 / hPrime + 2.0 * q) * mpl;
    m.N3 = m.N1;
    m.F = std::min({m.N1, m.N2, m.N3});
    return m;
}

void comp20(std::int32_t& flag)
{
    if (logique(23) == 1) {
        const auto joint = jointNumber(general.text(gen::jointId, gen::jointId + 2));
        // The table is delivered beside the library; a program directory of the data
        // file may hold a table of its own.
        std::string text;
        const bool read = readFileBytes(findFileNoCase(applicationDirectory(), kWeakAxisTable), text)
                          || readFileBytes(findFileNoCase(libraryFolder(), kWeakAxisTable), text);
        if (!joint) {
            // The table is looked up by the number the joint ID begins with: name the
            // axis that asks for it and what clears it.
            const std::string id(zub::trim(general.text(gen::jointId, gen::jointId + 79)));
            const std::string held = read ? weakaxis::jointNumbersHeld(text) : std::string("-");
            protocol::lineFilled(kLevelError, std::span<const int>(kTextNoJointNumber), std::vector<std::string>{id});
            protocol::lineFilled(kLevelError, std::span<const int>(kTextJointNumbersHeld), std::vector<std::string>{held});
            lineInputs({220});
            flag = 1;
            return;
        }
        if (!read) {
            protocol::lineA(kLevelError, kTextNoTable);
            flag = 1;
            return;
        }
        const WeakAxisLookup k = lookUpWeakAxisStiffness(text, *joint);
        if (k.badLine) {
            protocol::lineA(kLevelError, kTextBadTableLine);
            protocol::lineH(kLevelError, kTextLineNumber, k.badLine);
            flag = 1;
            return;
        }
        if (!k.found) {
            protocol::lineA(kLevelError, kTextNotInTable);
            protocol::lineH(kLevelError, kTextJointNumber, *joint);
            flag = 1;
            return;
        }
        ec3(20) = k.k1;
        ec3(21) = k.k2;
        ecritureoutdes();
    }
    if (logique(24) == 1) {
        WeakAxisWeb w;
        w.h = colonne(1);
        w.tf = colonne(3);
        w.tw = colonne(4);
        w.r = colonne(5);
        w.fy = general(93);
        w.hp = pdabout(1);
        w.e1 = general(102);
        w.dw = boulons(6);
        const double bp = pdabout(2), gauge = pdabout(7);
        const double b1[3] = {0.0, gauge + 0.9 * w.dw, bp};
        const double c1[3] = {0.0, 0.9 * w.dw, 0.1 * (w.hp - w.e1 + 0.45 * w.dw)};
        for (int pass = 1; pass <= 2; ++pass) {
            const WeakAxisMechanisms m = weakAxisMechanisms(w, b1[pass], c1[pass], param.pi);
            if (!m.valid) {
                protocol::lineA(kLevelError, kTextTooWide);
                const sections::WeakAxisWeb web = sections::weakAxisWeb(
                    {w.h, 0.0, w.tf, w.tw, w.r, 0.0, false}, bp, pdabout(6), w.dw);
                std::vector<ClearingBound> bounds{{34, true, web.leastH}};
                if (web.mostPlateWidth > 0.0)
                    bounds.push_back({50, false, web.mostPlateWidth});
                lineBounds(bounds);
                lineInputs({34, 36, 37, rootRecordOfColumn(), 49, 50, 55, 57, 135, 220});
                flag = 1;
                return;
            }
            sprint(40 + pass) = m.F;
            sorties(kReportPass[pass]) = m.N1 / kNperkN;
            sorties(kReportPass[pass] + 1) = m.N2 / kNperkN;
            sorties(kReportPass[pass] + 2) = m.N3 / kNperkN;
        }
        ecritureoutdes();
    }
}

}  // namespace zub::moment
