/*
 * Shared steps of the check routines for the header plate, the fin plate and the web cleats:
 * picking the connecting element, opening and closing a check's record section, bolt bearing on a
 * plate and on the supported beam's web, the web's own checks, and small helpers for distance
 * lists. Each check opens with BeginCheck, which sets the shared CurrentSection that the
 * calculation routines write into. It closes with RecordResistance, which writes the value in kN
 * and offers it to KeepGoverningCheck. WriteMainResults comes last and writes the governing check,
 * so it must follow all of a joint's checks.
 */
#include "checkhelpers.h"

#include "calculation.h"
#include "checkrecord.h"
#include "prepar.h"
#include "profil.h"
#include "olftext.h"
#include "reasons.h"
#include "units.h"

#include <algorithm>

namespace simple {

std::string NotCheckedReason;

const TConnection* FirstConnection(const TJoint& Joint, int kind)
{
    if (Joint.Connections.empty()) {
        NotCheckedReason = ScreenReason(reason::NoElement, {});
        return nullptr;
    }
    const TConnection& c = Joint.Connections.front();
    if (c.Kind != kind) {
        NotCheckedReason = ScreenReason(kind == 1 ? reason::ElementNotPlate : reason::ElementNotCleat, {});
        return nullptr;
    }
    // A cleat counts the smaller row and column numbers of its two legs, so a leg without bolts
    // rejects the whole cleat.
    const int rows = kind == 1 ? c.Plate.n1 : std::min(c.Cleat.nr1, c.Cleat.nl1);
    const int columns = kind == 1 ? c.Plate.n2 : std::min(c.Cleat.nr2, c.Cleat.nl2);
    if (rows < 1 || columns < 1) {
        NotCheckedReason = ScreenReason(reason::NoBoltLine, {});
        return nullptr;
    }
    return &c;
}

void BeginCheck(std::string_view name, zub::IniFile& Ini)
{
    CurrentSection.assign(name);
    // Emptying the section first keeps values from an earlier run of the same check out of its
    // record.
    Ini.eraseSection(name);
}

void RecordResistance(std::string_view Key, std::string_view Formula, zub::IniFile& Ini,
                      double F)
{
    WriteCheckValue(Key, Formula, Unit_kN, Ini, F / N_per_kN);
    KeepGoverningCheck(F);
}

TBoltBearing PlateBoltBearing(const char* vertical, const char* horizontal,
                              const TPlateRec& plate, const TMemberRec& beam, zub::IniFile& Ini)
{
    const int n1 = plate.n1, n2 = plate.n2;
    const auto& p1 = plate.p1;
    const auto& p2 = plate.p2;
    // The group's bearing resistance is divided by this count to give one bolt's share; for
    // example, n1 = 3 and n2 = 2 give 6 bolts.
    const double bolts = static_cast<double>(n1) * n2;
    TBoltBearing b;
    BeginCheck(vertical, Ini);
    {
        const TPlateRec G = BuildBoltGroup(plate, plate.Mat, beam, true, Entry(p1, n1),
                                           Entry(p2, n2), NoEdge, plate.t, n2);
        b.V = BearingResistance(G, Ini) / bolts;
        WriteCheckValue("FbRdtotal", "B#DRd V#d = " + BoltBearingSymbol(), Unit_kN, Ini, b.V / N_per_kN);
    }
    BeginCheck(horizontal, Ini);
    {
        // For the horizontal force the plate is transposed: p2 and n2 take the place of p1 and n1,
        // and n1 becomes the column count.
        const TPlateRec G = BuildBoltGroup(TransposePlate(plate), plate.Mat, beam, false,
                                           Entry(p2, n2), Entry(p1, n1), Entry(p1, 0), plate.t, n1);
        b.H = BearingResistance(G, Ini) / bolts;
        WriteCheckValue("FbRdtotal", "B#DRd H#d = " + BoltBearingSymbol(), Unit_kN, Ini, b.H / N_per_kN);
    }
    return b;
}

TBoltBearing BeamWebBoltBearing(const TPlateRec& plate, const TMemberRec& beam, double z,
                                double e_b, zub::IniFile& Ini)
{
    const TProfile& B = beam.Profile;
    const int n1 = plate.n1, n2 = plate.n2;
    const double bolts = static_cast<double>(n1) * n2;
    // e_t comes from the top notch and serves both checks: as the first edge argument for the
    // vertical force and as the last one for the horizontal force.
    const double e_t = NotchEdgeDistance(B, false, z, plate.h, Entry(plate.p1, 0));
    TBoltBearing b;
    BeginCheck("SupportedBeamVerticalBearing", Ini);
    {
        const TPlateRec G = BuildBoltGroup(plate, B.Matw, beam, false, e_t, NoEdge, e_b, B.tw, n2);
        b.V = BearingResistance(G, Ini) / bolts;
        WriteCheckValue("FbRdtotal", "B#DRd V#d = " + BoltBearingSymbol(), Unit_kN, Ini, b.V / N_per_kN);
    }
    BeginCheck("SupportedBeamHorizontalBearing", Ini);
    {
        // The bottom notch's distance is measured at Entry(p1, n1), which is 0 when p1 holds no
        // entry at index n1.
        const double e_bt = NotchEdgeDistance(B, true, z, plate.h, Entry(plate.p1, n1));
        const TPlateRec G = BuildBoltGroup(TransposePlate(plate), B.Matw, beam, true, e_b, e_bt,
                                           e_t, B.tw, n1);
        b.H = BearingResistance(G, Ini) / bolts;
        WriteCheckValue("FbRdtotal", "B#DRd H#d = " + BoltBearingSymbol(), Unit_kN, Ini, b.H / N_per_kN);
    }
    return b;
}

void CheckSupportedBeamWeb(const TProfile& B, const TPlateRec& plate, double xBolts, double z,
                           double gNotch, zub::IniFile& Ini)
{
    double F = 0.0;  // resistance of the check [N]
    // Under DIN 18800 block shear is neither computed nor recorded, and F keeps its value only
    // until the next check.
    if (DesignCode == CodeEurocode3) {
        BeginCheck("BeamShearBlock", Ini);
        double e1t = 0, e2 = 0, e1b = 0, Lv = 0;
        BeamWebBoltDistances(B, plate, e1t, xBolts, z, e2, e1b, Lv);
        F = BlockShearResistance(plate.n1, plate.n2, Ini, e1t, e2, e1b, Lv, B.tw, plate.Bolts.d,
                                 plate.Bolts.d0, B.Matw.fy, B.Matw.fu);
        RecordResistance("FBlockRd", "F#DV,Rd total#d = F#DV,Rd#d", Ini, F);
    }

    // A beam with NotchType 0 gets no notched-section record.
    if (B.Notch.NotchType != 0) {
        BeginCheck("NotchedSection", Ini);
        F = NotchedSectionResistance(B, Ini, gNotch);
        RecordResistance("FTShearBendRd", "F#DV,Rd total#d = F#DV,Rd#d", Ini, F);
    }

    // The web's own shear resistance, one web whatever the connection.
    constexpr const char* shearFormula = "F#DV,Rd total#d = F#DV,Rd#d";
    const double Av = GrossSectionProperties(B).Av;  // shear area of the beam [mm²]
    BeginCheck("BeamWebGrossSectionShear", Ini);
    // Av / tw is the height of a rectangle of web thickness with the shear area; for example, Av =
    // 2000 mm² and tw = 8 mm give h = 250 mm.
    F = GrossShearResistance(false, Ini, Av / B.tw, B.tw, B.Matw.fy);
    RecordResistance("FShearGrossRd", shearFormula, Ini, F);

    BeginCheck("BeamWebNetSectionShear", Ini);
    // The net check takes the same rectangle less one hole d0 for each of the plate's n1 bolt
    // rows.
    F = NetShearResistance(plate.n1, Ini, Av / B.tw, B.tw, B.Matw.fu, plate.Bolts.d0);
    RecordResistance("FShearNetRd", shearFormula, Ini, F);
}

double SupportingWebBearing(const TJoint& Joint, const TPlateRec& plate, int columns,
                            zub::IniFile& Ini)
{
    const TProfile& S = Joint.Members[0].Profile;
    const TPlateRec G = BuildBoltGroup(plate, S.Matw, Joint.Members[1], true, NoEdge, NoEdge,
                                       NoEdge, S.tw, columns);
    double F = BearingResistance(G, Ini);
    if (Joint.DoubleSided) {
        F = F / 2;  // the web carries the joints of both sides
        WriteCheckValue("FbRdtotal", "F#Db,Rd total#d = n * " + BoltBearingSymbol() + " / 2", Unit_kN, Ini, F / N_per_kN);
    } else {
        WriteCheckValue("FbRdtotal", "F#Db,Rd total#d = n * " + BoltBearingSymbol(), Unit_kN, Ini, F / N_per_kN);
    }
    return F;
}

double Entry(const std::vector<double>& list, int i)
{
    // Negative or too-large indexes give 0, so callers can read one entry past the list without a
    // check.
    return (i >= 0 && static_cast<size_t>(i) < list.size()) ? list[static_cast<size_t>(i)] : 0.0;
}

double SumEntries(const std::vector<double>& list, int first, int last)
{
    double sum = 0.0;
    // When first > last, the loop runs no step and the sum is 0.
    for (int i = first; i <= last; ++i)
        sum += Entry(list, i);
    return sum;
}

void WriteMainResults(zub::IniFile& Ini)
{
    BeginCheck("MainResults", Ini);
    WriteCheckText("FailureMode", GoverningCheck, Ini);
    WriteCheckValue("VRd", "V#DRd#d", Unit_kN, Ini, GoverningResistance / N_per_kN);
}

double PerStressCoefficient(double resistance, double fstar)
{
    // A negative resistance, the value returned under another design code, stays -1. Otherwise,
    // for example, 120000 N with f* = 1.2 gives 100000.
    if (fstar <= 0.0 || resistance < 0.0)
        return -1.0;
    return resistance / fstar;
}

}  // namespace simple
