// Flange cleat in bending and the bolts of the flange cleats: seven sections of the
// beam-side chapter, each under its component's switch.
//
// The six bolt sections share one pattern: the bearing members (on the top cleat, at
// the beam's tension flange, on the bottom cleat, at the beam's compression flange)
// print their bearing factors, resistance and stiffness; the two shear members print
// only their resistance and stiffness coefficient.
#include "note/out_result2.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include <string>

namespace zub::moment {

using namespace beamside;

namespace {

void cleatInBending(OutFile& note)
{
    const double m = sorties(1561), emin = sorties(1562), n = sorties(1563), beff = sorties(1564);
    const double MplRd = sorties(1565), F1Rd = sorties(1566), F2Rd = sorties(1567), F3Rd = sorties(12);
    const double FRd = sorties(1568), k6 = sorties(1569);

    lgen(note, 3, {"#h3", outtext(19)});
    spacer(note, 3);
    lgen(note, 4, {textdottext(outtext(255), "( Fig. J.30 )", 53, 3), textequ("m", 8, 0), F(m), kMm});
    // "emin" under "m", as in the other T-stub blocks of the note.
    const std::string underline(static_cast<size_t>(outtextLength(255)), '=');
    lgen(note, 4, {ltext(underline, 40, 3), textequ("emin", 8, 13), F(emin), kMm});
    lgen(note, 4, {textequ("n", 8, 57), F(n), kMm});
    spacer(note, 4);
    lgen(note, 3, {textdot(outtext(256), 53, 3), textequ("beff", 8, 0), F(beff), kMm});
    lgen(note, 3, {ltext("( J.3.2.3.(3) )", 30, 6)});
    spacer(note, 3);
    lgen(note, 3, {whole(316, 6), "( J.3.2.1 )"});
    spacer(note, 3);
    lgen(note, 4, {textdot(outtext(317), 47, 9), textequ("MplRd", 8, 0), F(MplRd), kNm});
    lgen(note, 4, {ltext("( Form. J.7 )", 30, 15)});
    spacer(note, 4);
    lgen(note, 3, {textdot(outtext(321), 47, 9), textequ("F1Rd", 8, 0), F(F1Rd), kKN});
    lgen(note, 3, {textdot(outtext(322), 47, 9), textequ("F2Rd", 8, 0), F(F2Rd), kKN});
    lgen(note, 3, {textdot(outtext(323), 47, 9), textequ("F3Rd", 8, 0), F(F3Rd), kKN});
    if (logique(22) == 1)
        variantMarker(note, 10);
    lgen(note, 3, {ltext(tstubFormulas(), 30, 20)});
    spacer(note, 3);
    lgen(note, 3, {textdot(outtext(36), 50, 6), textequ("FtclRd", 8, 0), F(FRd), kKN});
    spacer(note, 3);
    lgen(note, 3, {textdottext(outtext(220), "( Form. J.44 )", 53, 3), textequ("k6", 8, 0), F(k6), kMm});
    spacer(note, 3);
}

/// One section of the bolts of the flange cleats; 0 marks a value it does not print.
struct BoltMember {
    int component;      //!< switch in `logique`
    bool shear;         //!< bolts in shear rather than in bearing
    int pitch;          //!< report value printed as "e" when the cleat has 3 rows or more
    int pitchLevel;
    int e1Term, p1Term, fubTerm, alpha;
    int F1, F2, F2text;
    const char* F2ref;
    int FRd;
    const char* shearRef;
    int kb, kt, k;
};

constexpr BoltMember kMembers[] = {
    // bearing on the first (top) flange cleat
    {10, false, 1621, 3, 1628, 1629, 1630, 1631, 1663, 1664, 338, "( 5.4.3 )", 1632, nullptr, 1625, 1626, 1627},
    // the top cleat's bolts in shear
    {11, true, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 18, "( Table 6.5.3  )", 0, 0, 17},
    // bearing at the second place of the top cleat: the beam's tension flange
    {12, false, 0, 0, 1649, 1650, 1651, 1652, 0, 0, 0, nullptr, 1653, nullptr, 1646, 1647, 1648},
    // bearing on the second (bottom) flange cleat
    {13, false, 1633, 4, 0, 1639, 1640, 1641, 1665, 1666, 339, "( 5.4.4 )", 1642, nullptr, 1636, 1637, 1638},
    // the bottom cleat's bolts in shear
    {14, true, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 20, "( Table 6.5.3 )", 0, 0, 19},
    // bearing at the beam's compression flange
    {15, false, 0, 0, 0, 1659, 1660, 1661, 0, 0, 0, nullptr, 1662, nullptr, 1656, 1657, 1658},
};

/// The title text of a member: the bearing members of the two cleats are named after
/// the kind of cleat (codes 1 and 2 a cleat, code 3 a plate); other codes have none.
int titleOf(const BoltMember& b)
{
    auto byCode = [](int code, int cleat, int plate) { return code == 1 || code == 2 ? cleat : code == 3 ? plate : 0; };
    switch (b.component) {
    case 10: return byCode(codes(4), 20, 28);
    case 11: return 21;
    case 12: return 22;
    case 13: return byCode(codes(5), 23, 29);
    case 14: return 24;
    case 15: return 25;
    }
    return 0;
}

/// Bolt rows of the cleat a member belongs to.
int cleatRows(const BoltMember& b)
{
    return b.component <= 12 ? param(6) : param(7);
}

void boltSection(OutFile& note, const BoltMember& b)
{
    if (const int title = titleOf(b); title != 0)
        lgen(note, 3, {"#h3", outtext(title)});
    spacer(note, 3);
    if (b.shear) {
        lgen(note, 3, {textdottext(outtext(36), b.shearRef, 53, 3), textequ("FRd", 8, 0), F(sorties(b.FRd)), kKN});
        lgen(note, 3, {textdottext(outtext(220), "( Form. J.46 )", 53, 3), textequ("k8", 8, 0), F(sorties(b.k)), kMm});
        spacer(note, 3);
        return;
    }
    if (b.pitch != 0 && cleatRows(b) >= 3) {
        lgen(note, b.pitchLevel, {textdot(outtext(335), 53, 3), textequ("e", 8, 0), F(sorties(b.pitch)), kMm});
        spacer(note, 4);
    }
    lgen(note, 4, {"#h4", outtext(36)});
    spacer(note, 4);
    lgen(note, 4, {whole(336, 3), "( Table 6.5.3 )"});
    if (b.e1Term != 0)
        lgen(note, 4, {textequ("e1 / ( 3 do )", 25, 40), F(sorties(b.e1Term))});
    lgen(note, 4, {textequ("p1 / ( 3 do ) - 0.25", 25, 40), F(sorties(b.p1Term))});
    lgen(note, 4, {textequ("fub / fu", 25, 40), F(sorties(b.fubTerm))});
    lgen(note, 4, {textequ("=>     ALPHA", 15, 50), F(sorties(b.alpha))});
    spacer(note, 4);
    if (b.F1 != 0) {
        lgen(note, 3, {textdot(outtext(337), 53, 3), textequ("F1", 8, 0), F(sorties(b.F1)), kKN});
        lgen(note, 3, {textdottext(outtext(b.F2text), b.F2ref, 53, 3), textequ("F2", 8, 0), F(sorties(b.F2)), kKN});
        spacer(note, 3);
    }
    lgen(note, 3, {textdot(outtext(36), 53, 3), textequ("FRd", 8, 0), F(sorties(b.FRd)), kKN});
    spacer(note, 3);
    lgen(note, 4, {"#h4", outtext(37)});
    spacer(note, 4);
    lgen(note, 4, {textdottext(outtext(336), "( J.4.4.12 )", 53, 3), textequ("kb", 8, 0), F(sorties(b.kb))});
    lgen(note, 4, {textequ("kt", 8, 57), F(sorties(b.kt))});
    spacer(note, 4);
    lgen(note, 3, {textdottext(outtext(220), "( Form. J.47 )", 53, 3), textequ("k9", 8, 0), F(sorties(b.k)), kMm});
    spacer(note, 3);
}

}  // namespace

void outresultCleats(OutFile& note)
{
    if (logique(9) != 0)
        cleatInBending(note);
    for (const BoltMember& b : kMembers)
        if (logique(b.component) != 0)
            boltSection(note, b);
}

}  // namespace zub::moment
