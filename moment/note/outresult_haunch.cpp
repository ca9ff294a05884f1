// Haunch flange in compression and beam web in compression at the haunch: the last two
// sections of the beam-side chapter, each under its component's switch.
#include "note/out_result2.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include <string>

namespace zub::moment {

using namespace beamside;

void outresultHaunch(OutFile& note)
{
    if (logique(16) != 0) {
        // Effective length of the haunch flange: the least of its two limits [mm].
        const double limit42 = sorties(1684), widthLimit = sorties(1685), leff = sorties(1686);
        const double FhRd = sorties(1687);
        lgen(note, 3, {"#h3", outtext(26)});
        spacer(note, 3);
        lgen(note, 4, {whole(298, 3), ":"});
        lgen(note, 4, {textdot("* 42 tfh Sqrt (235 / fyfh )", 53, 3), textequ("l", 8, 0), F(limit42), kMm});
        lgen(note, 4, {ltext("*", 1, 3), textdot(outtext(215), 51, 0), textequ("l", 8, 0), F(widthLimit), kMm});
        lgen(note, 4, {ltext("=>", 2, 54), textequ("leff", 8, 0), F(leff), kMm});
        spacer(note, 4);
        lgen(note, 3, {textdot(outtext(36), 53, 3), textequ("FhRd", 8, 0), F(FhRd), kKN});
        spacer(note, 3);
    }
    if (logique(17) != 0) {
        const double lambda = sorties(1688), FcwbRd = sorties(1689);
        const std::string slenderness =
            label80(std::string(outtext(247)) + " : " + std::string(outtext(249)));
        lgen(note, 3, {"#h3", outtext(27)});
        spacer(note, 3);
        lgen(note, 4, {ltext("*", 1, 3), textdot(slenderness, 51, 0), textequ("LAMBDA", 8, 0), F(lambda)});
        spacer(note, 4);
        lgen(note, 3, {textdot(outtext(36), 53, 3), textequ("FcwbRd", 8, 0), F(FcwbRd), kKN});
        spacer(note, 3);
    }
}

}  // namespace zub::moment
