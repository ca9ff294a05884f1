// What the moment resistance of the beam flange welds came from, printed under it in
// the assembly chapter, so that MRdw can be followed by hand:
//   MRdw   = a x 2b x f_vw,d x zf          of the beam flange whose welds carry least
//   f_vw,d = fu / ( sqrt(3) x beta_w x gamma_Mw )     Eurocode 3
//   f_vw,d = alpha_w x fy / gamma_Mw                  DIN 18800
#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/assembly.h"
#include "note/linegen.h"
#include "note/notetexts.h"

#include <string>

namespace zub::moment {

namespace {

std::string F(double value) { return realtotext(value, 11, 2); }

constexpr const char* kStress = "N/mm\xB2";

void formula(OutFile& note, int level, const std::string& text, int indent)
{
    lgen(note, level, {ltext(text, static_cast<int>(text.size()), indent)});
}

}  // namespace

void weldMomentSources(OutFile& note, int level)
{
    const double a = weldsources(1), twoB = weldsources(2), fvwd = weldsources(3), zf = weldsources(4);
    const double strength = weldsources(5), factor = weldsources(6), gammaMw = weldsources(7);
    const bool ec3model = param(5) == 1;
    formula(note, level, "MRdw = a x 2b x f_vw,d x zf", 6);
    lgen(note, level, {ltext(outtext(400), outtextLength(400), 6)});
    lgen(note, level, {textequ("a", 8, 57), F(a), "mm"});
    lgen(note, level, {textequ("2b", 8, 57), F(twoB), "mm"});
    lgen(note, level, {textequ("zf", 8, 57), F(zf), "mm"});
    if (ec3model) {
        formula(note, level, "f_vw,d = fu / ( sqrt(3) x beta_w x gamma_Mw )", 6);
        lgen(note, level, {textequ("fu", 8, 57), F(strength), kStress});
        lgen(note, level, {textequ("beta_w", 8, 57), realtotext(factor, 11, 3)});
    } else {
        formula(note, level, "f_vw,d = alpha_w x fy / gamma_Mw", 6);
        lgen(note, level, {textequ("fy", 8, 57), F(strength), kStress});
        lgen(note, level, {textequ("alpha_w", 9, 56), realtotext(factor, 11, 3)});
    }
    lgen(note, level, {textequ("gamma_Mw", 10, 55), F(gammaMw)});
    lgen(note, level, {textequ("f_vw,d", 8, 57), F(fvwd), kStress});
}

}  // namespace zub::moment
