// out_result2: the beam-side chapter of one moment-sign pass.
//
// The components of the beam side, each under its own switch, in the order: end plate
// in bending (geometry and effective lengths, then resistances and stiffness), bolts in
// tension, beam flange and web in compression, column on its weak axis, beam web in
// tension, flange cleat in bending and the bolts of the flange cleats, haunch.
#include "note/notewriters.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/linegen.h"
#include "note/notetexts.h"
#include "note/out_result2.h"

#include <string>

namespace zub::moment {

namespace beamside {

std::string F(double value)
{
    return realtotext(value, 11, 2);
}

std::string num(int n)
{
    return inttotext(n, 0);
}

NotePiece whole(int text, int indent)
{
    return ltext(outtext(text), outtextLength(text), indent);
}

NotePiece whole(std::string_view text, int indent)
{
    const std::string_view t = trimRight(text);
    return ltext(t, static_cast<int>(t.size()), indent);
}

std::string label80(std::string built)
{
    if (built.size() > 80)
        built.resize(80);
    return built;
}

std::string rowHeading(int row, int text)
{
    return label80(std::string(outtext(260)) + inttotext(row, 2) + " " + std::string(outtext(text)));
}

void spacer(OutFile& note, int level)
{
    lgen(note, level, {outtext(1)});
}

void variantMarker(OutFile& note, int number)
{
    note.line(" 9******* OUTPUT3 " + std::to_string(number) + " (NON TESTE) ******");
}

std::string_view tstubFormulas()
{
    return logique(22) == 1 ? "( Form. J.11 - J.5 - J.6 )" : "( Form. J.4 - J.5 - J.6 )";
}

}  // namespace beamside

void out_result2()
{
    OutFile& note = noteFile;
    if (logique(5) != 0) {
        outresultPlateGeometry(note);
        outresultPlateResistance(note);
    }
    outresultBoltsBeam(note);
    outresultCleats(note);
    outresultHaunch(note);
}

}  // namespace zub::moment
