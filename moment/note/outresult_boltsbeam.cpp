// Bolts in tension, beam flange and web in compression, the column loaded on its weak
// axis through its web, and beam web in tension: four sections of the beam-side
// chapter, each under its component's switch.
#include "note/out_result2.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/assembly.h"
#include "note/linegen.h"
#include "note/notetexts.h"
#include "note/rowgroupflags.h"

#include <algorithm>
#include <string>

namespace zub::moment {

using namespace beamside;

namespace {

constexpr double N_to_kN = 0.001;

void boltsInTension(OutFile& note)
{
    const double Lb = sorties(83), BtRd = sorties(22), k7 = sorties(84);
    lgen(note, 3, {"#h4", outtext(16)});
    spacer(note, 3);
    lgen(note, 4, {textdottext(outtext(272), "( J.4.4.10 )", 53, 3), textequ("Lb", 8, 0), F(Lb), kMm});
    // The simplified model states no bolt resistance.
    if (param(5) == 1)
        lgen(note, 3, {textdottext(outtext(36), "( Table 6.5.3 )", 53, 3), textequ("BtRd", 8, 0), F(BtRd), kKN});
    else if (param(5) == 3)
        lgen(note, 3, {textdottext(outtext(36), "( DIN 18800-1 (809))", 53, 3), textequ("BtRd", 8, 0), F(BtRd), kKN});
    lgen(note, 3, {textdottext(outtext(220), "( Form. J.45 )", 53, 3), textequ("k7", 8, 0), F(k7), kMm});
    spacer(note, 3);
}

void beamFlangeCompression(OutFile& note)
{
    const double McRd = sorties(1441), FcfbRd = sorties(1442);
    lgen(note, 3, {"#h3", outtext(17)});
    spacer(note, 3);
    lgen(note, 4, {textdot(outtext(275), 53, 3), textequ("McRd", 8, 0), F(McRd), kKNm});
    lgen(note, 3, {textdottext(outtext(36), "( Form. J.30 )", 53, 3), textequ("FcfbRd", 8, 0), F(FcfbRd), kKN});
    spacer(note, 3);
}

/// One loaded side of the column web: its three mechanisms (stored in kN), the
/// governing one (stored in N) and its stiffness coefficient.
struct WeakAxisSide {
    int title;
    int first;  //!< report value of the local mechanism
    const char* punching;
    const char* governing;
    double FRd;  //!< [N]
    double k20;  //!< [mm]
};

// The symbols of this section are wider than most: their "=" stands two places further
// right so that none is cut.
constexpr int kSymbolWidth = 10;

void weakAxisSide(OutFile& note, const WeakAxisSide& s)
{
    lgen(note, 3, {"#h4", outtext(s.title)});
    spacer(note, 3);
    lgen(note, 4, {textdot(outtext(71), 53, 3), textequ("FRdloc", kSymbolWidth, 0), F(sorties(s.first)), kKN});
    lgen(note, 4, {textdot(outtext(72), 53, 3), textequ("FRdglob", kSymbolWidth, 0), F(sorties(s.first + 1)), kKN});
    lgen(note, 4, {textdot(outtext(73), 53, 3), textequ(s.punching, kSymbolWidth, 0), F(sorties(s.first + 2)), kKN});
    lgen(note, 3, {textdottext(outtext(36), "( Form. TERVO)", 53, 3), textequ(s.governing, kSymbolWidth, 0), F(N_to_kN * s.FRd), kKN});
    lgen(note, 3, {textdottext(outtext(220), "( Form. TERVO)", 53, 3), textequ("k20", kSymbolWidth, 0), F(s.k20), kMm});
    spacer(note, 3);
}

void columnWeakAxis(OutFile& note)
{
    lgen(note, 3, {"#h3", outtext(70)});
    spacer(note, 3);
    weakAxisSide(note, {66, 1861, "FRdpoinc", "FwoptRd", sprint(41), ec3(20)});
    weakAxisSide(note, {67, 1864, "FRdpunch", "FwopcRd", sprint(42), ec3(21)});
}

const std::string kColon = "       :";

void beamWebTension(OutFile& note)
{
    const int m = std::clamp<int>(param(3), 0, 10);
    lgen(note, 3, {"#h3", outtext(18)});
    spacer(note, 3);
    lgen(note, 4, {whole(240, 3)});
    lgen(note, 4, {ltext("=>", 2, 6), outtext(313)});
    spacer(note, 4);
    lgen(note, 3, {"#h4", outtext(36)});
    spacer(note, 3);
    lgen(note, 3, {ctext(std::string(outtext(36)) + " ( kN )", 35, 47)});
    lgen(note, 3, {ctext(outtext(260), 25, 6), ctext("( Form. J.31 )", 14, 25)});
    lgen(note, 3, {ctext("FtwbRd(i)", 9, 60)});
    spacer(note, 3);
    for (int i = 1; i <= m; ++i)
        if (sorties(1500 + i) > 0.0)
            lgen(note, 3, {ctext(inttotext(i, 2), 25, 6), kColon, ctext(resistanceText(sorties(1500 + i)), 11, 15)});
    spacer(note, 3);

    bool groups = false;
    for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= 10; ++j)
            groups = groups || rowgroupflags.beamweb(i, j) != 0;
    if (!groups)
        return;
    lgen(note, 3, {ctext(outtext(262), 25, 6), ctext("FtwbRd(i,j)", 11, 27)});
    spacer(note, 3);
    for (int i = 1; i <= m - 1; ++i)
        for (int j = i + 1; j <= m; ++j)
            if (rowgroupflags.beamweb(i, j) != 0)
                lgen(note, 3, {ctext(num(i) + " - " + num(j), 25, 6), kColon,
                               ctext(resistanceText(sorties(1500 + rowGroupNumber(i, j))), 11, 15)});
    spacer(note, 3);
}

}  // namespace

void outresultBoltsBeam(OutFile& note)
{
    if (logique(6) != 0)
        boltsInTension(note);
    if (logique(7) != 0)
        beamFlangeCompression(note);
    if (logique(20) != 0)
        columnWeakAxis(note);
    if (logique(8) != 0)
        beamWebTension(note);
}

}  // namespace zub::moment
