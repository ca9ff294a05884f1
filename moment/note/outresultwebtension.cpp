// outresultWebTension: the column web in transverse tension, the last section of the
// column-side chapter.
//
// Welded joint and flange cleat: one effective breadth beff, the reduction for web
// shear rho (Table J.5), FtwcRd = rho beff twc fywc / gammaM0 (Form. J.23) and the
// stiffness coefficient k4 (Form. J.41). End plate: rho and FtwcRd of every bolt row
// and of every row group with a resistance, then k4 of each bolt row.
#include "note/notesections.h"

#include "engine/records.h"
#include "note/colside.h"
#include "note/notetexts.h"
#include "note/out_result1.h"
#include "note/rowgroupflags.h"

#include <string>

namespace zub::moment {

namespace {

using namespace colside;

void weldedOrCleated(OutFile& note, bool welded)
{
    if (welded) {
        lgen(note, 3, {textdottext(outtext(240), "( Form. J.24 )", 53, 3), textequ("beff", 8), value(sorties(83)), kMm});
    } else {
        // The effective length is the one of the column flange at the cleat's bolts.
        lgen(note, 3, {wholeText(256, 3)});
        lgen(note, 3, {ltext("=>", 2, 3), wholeText(312, 0)});
        spacer(note, 3);
    }
    lgen(note, 4, {textdottext(outtext(241), "( Table J.5 )", 53, 3), textequ("RHO", 8), value(sorties(71))});
    if (welded)
        spacer(note, 3);
    else
        spacer(note, 4);
    lgen(note, 3, {textdottext(outtext(36), "( Form. J.23 )", 53, 3), textequ("FtwcRd", 8), value(sorties(72)), kForce});
    spacer(note, 3);
    lgen(note, 3, {textdottext(outtext(220), "( Form. J.41 )", 53, 3), textequ("k4", 8), value(sorties(73)), kMm});
    spacer(note, 3);
}

void endPlate(OutFile& note)
{
    const int n = boltRows();
    const int nt = rowsInUse();
    lgen(note, 3, {"#h4", outtext(36)});
    spacer(note, 3);
    lgen(note, 3, {ctext(outtext(241), 40, 25), ctext(outtext(36), 20, 2)});
    lgen(note, 3, {outtext(260), ctext("( Table J.5 )", 13, 30), ctext("(kN)", 10, 16)});
    spacer(note, 3);
    for (int i = 1; i <= nt; ++i)
        lgen(note, 3, {ctext(inttotext(i, 2), 15, 10), ctext(value(sorties(900 + i)), 11, 10),
                       ctext(value(sorties(840 + i)), 11, 18)});
    spacer(note, 3);
    if (anyGroup(rowgroupflags.web)) {
        lgen(note, 3, {ctext(outtext(262), 40, 3)});
        spacer(note, 3);
        for (int i = 1; i <= nt - 1; ++i)
            for (int j = i + 1; j <= nt; ++j) {
                if (rowgroupflags.web(i, j) == 0)
                    continue;
                const int p = rowGroupNumber(i, j);
                const std::string rows = std::to_string(i) + " - " + std::to_string(j);
                lgen(note, 3, {ctext(rows, 30, 3), ctext(value(sorties(900 + p)), 11, 2),
                               ctext(value(sorties(840 + p)), 11, 18)});
            }
        spacer(note, 3);
    }
    lgen(note, 3, {"#h4", outtext(37)});
    spacer(note, 3);
    for (int i = 1; i <= n; ++i) {
        const std::string row = std::string(outtext(260)) + " " + std::to_string(i);
        lgen(note, 3, {textdot(row, 48, 6), textequ("k4(" + std::to_string(i) + ")", 10), value(sorties(72 + i)), kMm});
    }
    spacer(note, 3);
}

}  // namespace

void outresultWebTension()
{
    const TensionSideConnection connection = tensionSideConnection();
    const bool welded = connection == TensionSideConnection::Welded;
    if (logique(3) != 1 || (welded && raid2(2) == 1))
        return;
    OutFile& note = noteFile;
    lgen(note, 3, {"#h3", outtext(13)});
    spacer(note, 3);
    if (connection == TensionSideConnection::EndPlate)
        endPlate(note);
    else
        weldedOrCleated(note, welded);
}

}  // namespace zub::moment
