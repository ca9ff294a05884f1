// out_result1: the column-side chapter of one moment-sign pass.
//
// Before any line, the report values of all components are converted in place into
// the units of the note and the row-group flags are built; the end-plate and assembly
// chapters of the same pass rely on both. Then: the weld-design block (when the weld
// throats were designed in this pass), the chapter headings, and the sections of the
// column web panel in shear, the column web in compression, the column flange in
// bending and the column web in tension.
#include "note/notewriters.h"

#include "engine/records.h"
#include "note/linegen.h"
#include "engine/outfiles.h"
#include "note/notesections.h"
#include "note/notetexts.h"
#include "note/out_result1.h"
#include "note/rowgroupflags.h"

#include <cmath>
#include <string>

namespace zub::moment {

namespace {

constexpr double N_to_kN = 0.001;
constexpr double Nmm_to_kNm = 1.0e-6;
constexpr double Nmm_to_Nm = 0.001;

enum class When { Always, EndPlate, NoEndPlate, Din };

struct Conversion {
    int first, last;  //!< entries of `sorties`, inclusive
    double factor;
    When when;
};

// Forces in N become kN; moments in N mm become kN m, or N m for the plastic moments
// that the note prints with the unit "Nm" (same factor as for forces).
constexpr Conversion kConversions[] = {
    {3, 5, N_to_kN, When::Always},  // Mpl,fc (N m), VwpRd, FwpRd
    {12, 12, N_to_kN, When::Always},
    {18, 18, N_to_kN, When::Always},
    {20, 20, N_to_kN, When::Always},
    {22, 22, N_to_kN, When::Always},
    {67, 69, N_to_kN, When::Always},
    {72, 72, N_to_kN, When::Always},
    {110, 111, Nmm_to_kNm, When::Always},
    // Rows and row groups 1..57 of an end-plate joint.
    {181, 237, N_to_kN, When::EndPlate},    // FtRd of the column flange
    {541, 597, Nmm_to_Nm, When::EndPlate},  // Mpl1Rd
    {601, 657, Nmm_to_Nm, When::EndPlate},  // Mpl2Rd
    {661, 717, N_to_kN, When::EndPlate},    // F1Rd
    {721, 777, N_to_kN, When::EndPlate},    // F2Rd
    {781, 837, Nmm_to_Nm, When::EndPlate},  // MbpRd
    {841, 897, N_to_kN, When::EndPlate},    // FtwcRd
    {961, 1017, N_to_kN, When::EndPlate},   // FtepRd
    {1201, 1257, Nmm_to_Nm, When::EndPlate},
    {1261, 1317, Nmm_to_Nm, When::EndPlate},
    {1321, 1377, N_to_kN, When::EndPlate},
    {1381, 1437, N_to_kN, When::EndPlate},
    {1501, 1557, N_to_kN, When::EndPlate},  // FtwbRd
    // Column flange of a joint without end plate (195, k3 in mm, stays).
    {188, 194, N_to_kN, When::NoEndPlate},
    {196, 197, N_to_kN, When::NoEndPlate},
    {1441, 1441, Nmm_to_kNm, When::Always},  // McRd of the beam
    {1442, 1442, N_to_kN, When::Always},
    {1565, 1568, N_to_kN, When::Always},  // flange cleat: MplRd (N m), F1Rd, F2Rd, resistance
    {1632, 1632, N_to_kN, When::Always},
    {1642, 1642, N_to_kN, When::Always},
    {1653, 1653, N_to_kN, When::Always},
    {1662, 1666, N_to_kN, When::Always},
    {1687, 1687, N_to_kN, When::Always},
    {1689, 1689, N_to_kN, When::Always},
    {1694, 1702, N_to_kN, When::Always},
    {1741, 1760, N_to_kN, When::EndPlate},  // effective and limited row resistances
    {1772, 1773, N_to_kN, When::Always},
    {1777, 1777, N_to_kN, When::Always},
    {1783, 1796, N_to_kN, When::Always},
    {1798, 1798, N_to_kN, When::Always},
    {1806, 1825, N_to_kN, When::Din},
};

bool applies(When when)
{
    switch (when) {
    case When::Always: return true;
    case When::EndPlate: return codes(3) != 0;
    case When::NoEndPlate: return codes(3) == 0;
    case When::Din: return param(5) == 3;
    }
    return false;
}

/// A weld throat as the note prints it: to the nearest 0.1 mm, halves away from zero.
double throatToTenth(double a)
{
    return std::round(a * 10.0) / 10.0;
}

bool weldBlockInThisPass()
{
    const int state = general[gen::weldSignState];
    const int sign = general[gen::momentSign];
    return state != 0 && (state == sign || (state == 1 && sign == 3));
}

void writeWeldDesignBlock(OutFile& note)
{
    const bool forResistance = general[gen::givenForces] == 0 || general[gen::designProc] == 3;
    lgen(note, 1, {outtext(1)});
    lgen(note, 1, {"#h2", outtext(668)});
    lgen(note, 1, {outtext(1)});
    lgen(note, 3, {ltext(outtext(665), outtextLength(665), 3)});
    const int why = forResistance ? 666 : 667;
    lgen(note, 3, {ltext(outtext(why), outtextLength(why), 3)});
    lgen(note, 1, {outtext(1)});
    lgen(note, 1, {textdot(outtext(661), 62, 3), realtotext(throatToTenth(soudure(2)), 11, 1), "mm"});
    lgen(note, 1, {textdot(outtext(664), 62, 3), realtotext(throatToTenth(soudure(4)), 11, 1), "mm"});
    lgen(note, 1, {outtext(1)});
}

void writeChapterHeadings(OutFile& note)
{
    lgen(note, 1, {outtext(1)});
    lgen(note, 1, {outtext(1)});
    const int title = general[gen::momentSign] == 2 ? 34 : 33;
    lgen(note, 1, {"#h1", uppercase(outtext(title))});
    lgen(note, 3, {outtext(1)});
    lgen(note, 3, {"#h2", uppercase(outtext(7))});
    lgen(note, 3, {outtext(1)});
    lgen(note, 3, {outtext(1)});
}

}  // namespace

TensionSideConnection tensionSideConnection()
{
    if (codes(3) != 0)
        return TensionSideConnection::EndPlate;
    if (codes(4) == 1)
        return TensionSideConnection::FlangeCleat;
    return TensionSideConnection::Welded;
}

CompressionSideConnection compressionSideConnection()
{
    const int plate = codes(3);
    const int bottomCleat = codes(5);
    if (plate >= 1 && bottomCleat < 1)
        return CompressionSideConnection::EndPlate;
    if (bottomCleat == 1 || bottomCleat == 2)
        return CompressionSideConnection::FlangeCleat;
    if (plate == 0 && bottomCleat == 0)
        return CompressionSideConnection::Welded;
    return CompressionSideConnection::BottomCleat3;
}

void convertReportUnits()
{
    for (const Conversion& c : kConversions)
        if (applies(c.when))
            sorties.scale(c.first, c.last, c.factor);
    // The row-resistance table: 79 columns of 19 rows, forces in N.
    results.r.scale(1, 1501, N_to_kN);
}

void noteMarker(int number)
{
    noteFile.line(" 9******* OUTPUT2 " + std::to_string(number) + " (NON TESTE) ******");
}

void out_result1(std::int32_t& errorFlag)
{
    convertReportUnits();
    buildRowGroupFlags(param(3));

    OutFile& note = noteFile;
    if (weldBlockInThisPass())
        writeWeldDesignBlock(note);
    writeChapterHeadings(note);

    outresultPanelCompression();
    std::int32_t stop = 0;
    outresultColumnFlange(stop);
    if (stop != 0) {
        errorFlag = 1;
        return;
    }
    outresultWebTension();
}

}  // namespace zub::moment
