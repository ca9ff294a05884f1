/*
 * Checks a fin-plate joint and writes its calculation note. CheckFinPlate refuses splices and then
 * runs each check in a fixed order: BeginCheck opens the check's section in the joint's
 * first-results file, and the helpers record the resistance there. The bolt-shear check fills
 * GoverningResistance and GoverningCheck directly, before any other resistance is recorded.
 * WriteFinplNote later reads those sections back under headings in the same order, steering the
 * shared CurrentSection where a check spans several sections. DesignCode decides whether block
 * shear is checked and which strengths the weld uses.
 */
#include "finpl.h"

#include "calculation.h"
#include "checkhelpers.h"
#include "checkrecord.h"
#include "notefile.h"
#include "notewriter.h"
#include "olftext.h"
#include "prepar.h"
#include "profil.h"
#include "reasons.h"
#include "units.h"

#include <algorithm>
#include <cmath>

namespace simple {

namespace {
// The plate bends about the weld: its lever arm is the distance from the weld to the
// first bolt column, the first entry of the horizontal list.
constexpr const char* WeldToBoltsFormula = "z = e#D21#d";

/// Buckling stress of a fin plate of thickness t with its first bolt column a from the
/// weld: f_b = 19035 (t / a)² [N/mm²].
double finBucklingStress(double t, double a)
{
    // For example, t = 10 and a = 40 give (10 / 40)² = 0.0625, and f_b = 19035 * 0.0625 ≈ 1189.7
    // N/mm².
    return 19035.0 * (t / a) * (t / a);
}
}  // namespace

// A fin plate is welded to the supporting member and bolted through the supported
// beam's web. The bolt group sits away from the weld, so the shear acts eccentrically
// on it: bolt resistances become group resistances through the stress coefficient.
bool CheckFinPlate(TJoint& Joint)
{
    // Configuration 1 is a splice. The reason is left for the screen, and nothing is written to
    // the results file.
    if (Joint.Config == 1) {
        NotCheckedReason = ScreenReason(reason::FinPlateSplice, {});
        return false;
    }
    const TConnection* c = FirstConnection(Joint, 1);
    if (!c || !Joint.FirstResults)
        return false;
    zub::IniFile& Ini = *Joint.FirstResults;
    const TPlateRec P = c->Plate;                   // private copy
    const TMemberRec& beam = Joint.Members[1];
    const TProfile& B = beam.Profile;               // supported beam
    const TProfile& S = Joint.Members[0].Profile;   // supporting member
    const int n1 = P.n1, n2 = P.n2;
    const auto& p1 = P.p1;
    const auto& p2 = P.p2;
    const double x = c->x, z = c->z;
    // For example, a first bolt column at 40, x = 20 and a plate width of 80 give 40 + 20 - 40 =
    // 20 mm.
    const double e_b = Entry(p2, 0) + x - P.b / 2;  // beam's end to the first bolt column [mm]
    double F = 0.0;

    BeginCheck("RightMaxStressCoef", Ini);
    // With zero forces only the coefficient f* comes back, and the bolt shear below divides by it.
    const double fstar = BoltGroupStressCoefficient(p1, p2, Ini, 0, 0, true);

    BeginCheck("BoltsShear", Ini);
    // Starts the governing pair with the bolt group's resistance in N, so that a strictly smaller
    // later resistance can take its place.
    GoverningCheck = "BoltsShear";
    GoverningResistance = PerStressCoefficient(BoltShearResistance(P.Bolts, Ini), fstar);
    // The record is in kN. Because the unit is kN, WriteCheckValue also hands a value that is not
    // above zero to the guard.
    WriteCheckValue("FvRdtotal", "F#DV,Rd total#d = F#DV,Rd#d / f#D#St#d", Unit_kN, Ini,
                    GoverningResistance / N_per_kN);
    // f* has no unit, so it is recorded without going through the resistance guard.
    WriteCheckValue("n or fto", "f#D#St#d", "", Ini, fstar);

    // One bolt in the plate, vertical and horizontal force [N].
    const TBoltBearing plateBolt = PlateBoltBearing("RightPlateVerticalBearing",
                                                    "RightPlateHorizontalBearing", P, beam, Ini);
    BeginCheck("PlateBearing", Ini);
    // The single-bolt forces from the plate-bearing sections become a group resistance through the
    // stress coefficient.
    F = BoltGroupStressCoefficient(p1, p2, Ini, plateBolt.V, plateBolt.H, true);
    RecordResistance("FbRdtotal", "F#Db,Rd total#d = F#Db,Rd#d", Ini, F);

    const TBoltBearing webBolt = BeamWebBoltBearing(P, beam, z, e_b, Ini);  // in the beam's web
    BeginCheck("SupportedBeamBearing", Ini);
    F = BoltGroupStressCoefficient(p1, p2, Ini, webBolt.V, webBolt.H, true);
    RecordResistance("FbRdtotal", "F#Db,Rd total#d = F#Db,Rd#d", Ini, F);

    BeginCheck("PlateGrossSectionShear", Ini);
    F = GrossShearResistance(true, Ini, P.h, P.t, P.Mat.fy);
    RecordResistance("FShearGrossRd", "F#DV,Rd total#d = F#DV,Rd#d", Ini, F);

    BeginCheck("PlateNetSectionShear", Ini);
    F = NetShearResistance(n1, Ini, P.h, P.t, P.Mat.fu, P.Bolts.d0);
    RecordResistance("FShearNetRd", "F#DV,Rd total#d = F#DV,Rd#d", Ini, F);

    // Block shear is checked and recorded only under Eurocode 3.
    if (DesignCode == CodeEurocode3) {
        BeginCheck("PlateShearBlock", Ini);
        // The edge distances come from the bolt lists. For example, a plate 200 high with its
        // first and last row entries at 40 leaves 200 - 40 - 40 = 120 between them.
        F = BlockShearResistance(n1, n2, Ini, Entry(p1, n1), P.b - Entry(p2, 0), Entry(p1, 0),
                                 P.h - Entry(p1, n1) - Entry(p1, 0), P.t, P.Bolts.d, P.Bolts.d0,
                                 P.Mat.fy, P.Mat.fu);
        RecordResistance("FBlockRd", "F#DV,Rd total#d = F#DV,Rd#d", Ini, F);
    }

    BeginCheck("PlateBending", Ini);
    // The lever arm is the weld-to-first-column distance, the same one the buckling check uses.
    F = PlateBendingResistance(Ini, P.h, P.t, Entry(p2, 0), WeldToBoltsFormula, P.Mat.fy);
    RecordResistance("FBendRd", "F#DV,Rd total#d = F#DV,Rd#d", Ini, F);

    BeginCheck("PlateBuckling", Ini);
    // The stress's formula text is passed along, so it is recorded beside the value it produced.
    F = PlateBucklingResistance(Ini, P.h, P.t, Entry(p2, 0), WeldToBoltsFormula, P.Mat.fy,
                                finBucklingStress(P.t, Entry(p2, 0)), "f#Db#d = 19035 * ( t / z )\xB2");
    RecordResistance("FBendRd", "F#DV,Rd total#d = F#DV,Rd#d", Ini, F);

    // The note reads the beam-web sections from here on (block shear, notch, gross and net shear);
    // no check in this file opens them itself.
    CheckSupportedBeamWeb(B, P, x, z, P.b / 2 - x, Ini);

    BeginCheck("Weld", Ini);
    {
        // Eurocode 3 takes the lower ultimate strength of the supporting member's Mat2 and the
        // plate, DIN 18800 the lower yield strength.
        const double f = DesignCode == CodeEurocode3 ? std::min(S.Mat2.fu, P.Mat.fu)
                                                     : std::min(S.Mat2.fy, P.Mat.fy);
        // Doubled, to match the formula recorded with it.
        F = 2 * WeldResistance(Ini, P.Welds.aw, P.Welds.lw, f);
    }
    RecordResistance("FWeldRd", "F#DV,Rd total#d = 2 F#DW,Rd#d", Ini, F);

    WriteMainResults(Ini);
    return true;
}

void WriteFinplNote(const TJoint& Joint)
{
    if (!Joint.FirstResults || Joint.Connections.empty())
        return;
    const zub::IniFile& Ini = *Joint.FirstResults;
    const TPlateRec& P = Joint.Connections.front().Plate;
    // Sub-headings sit one level below the check headings.
    auto subHeading = [&](const char* text) {
        NoteLine(3, {HeadingMark(HeadingBase + 2), text});
    };
    // Writes the group result under the check's own section. It then moves CurrentSection to the
    // vertical and horizontal sections, whose names must match those that PlateBoltBearing was
    // given in CheckFinPlate.
    auto bearingBlock = [&](const char* section, const char* key, const char* vertical,
                            const char* horizontal) {
        WriteCheckHeading(section, key);
        subHeading("F#Db,Rd total#d");
        WriteBoltGroupDetails(Ini);
        subHeading("B#DRd V#d");
        CurrentSection = vertical;
        WriteBearingDetails(P.n1, P.n2, Ini);
        subHeading("B#DRd H#d");
        CurrentSection = horizontal;
        WriteBearingDetails(P.n1, P.n2, Ini);
    };
    WriteCheckHeading("RightMaxStressCoef", "SupportedBeamStressCoef");
    WriteBoltGroupDetails(Ini);
    WriteCheckHeading("BoltsShear", "BoltsInShear");
    WriteBoltShearDetails(Ini);
    bearingBlock("PlateBearing", "FinInBearing", "RightPlateVerticalBearing",
                 "RightPlateHorizontalBearing");
    bearingBlock("SupportedBeamBearing", "SupportedBeamInBearing", "SupportedBeamVerticalBearing",
                 "SupportedBeamHorizontalBearing");
    WriteCheckHeading("PlateGrossSectionShear", "GrFinInShear");
    WriteGrossShearDetails(Ini);
    WriteCheckHeading("PlateNetSectionShear", "NetFinInShear");
    WriteNetShearDetails(Ini);
    WriteCheckHeading("PlateShearBlock", "ShearBlockFin");
    WriteBlockShearDetails(Ini);
    WriteCheckHeading("PlateBending", "FinInBending");
    WriteBendingDetails(Ini);
    WriteCheckHeading("PlateBuckling", "BucklingFin");
    WriteBendingDetails(Ini);
    WriteCheckHeading("BeamShearBlock", "BlockWebSupportedBeam");
    WriteBlockShearDetails(Ini);
    if (Joint.Members[1].Profile.Notch.NotchType != 0) {
        WriteCheckHeading("NotchedSection", "NotchInBendingAndShear");
        WriteNotchedSectionDetails(Ini);
    }
    WriteCheckHeading("BeamWebGrossSectionShear", "GrWebInShearSupportedBeam");
    WriteGrossShearDetails(Ini);
    WriteCheckHeading("BeamWebNetSectionShear", "NetWebInShearSupportedBeam");
    WriteNetShearDetails(Ini);
    // Any configuration other than a splice ends with the weld, the last check that CheckFinPlate
    // records.
    if (Joint.Config != 1) {
        WriteCheckHeading("Weld", "WeldInShear");
        WriteWeldDetails(Ini);
        return;
    }
    // For a splice, the supporting side's coefficient and bearing sections are read straight from
    // the file, with CurrentSection set by hand for each direction.
    WriteCheckHeading("LeftMaxStressCoef", "StressCoefSupportingMemberSide");
    WriteBoltGroupDetails(Ini);
    WriteCheckHeading("LeftPlateBearing", "FinInBearingSupportingMember");
    WriteBoltGroupDetails(Ini);
    CurrentSection = "LeftPlateVerticalBearing";
    WriteBearingDetails(P.n1, P.n2, Ini);
    CurrentSection = "LeftPlateHorizontalBearing";
    WriteBearingDetails(P.n1, P.n2, Ini);
    WriteCheckHeading("SupportingMemberBearing", "BeamWebInBearing");
    WriteBoltGroupDetails(Ini);
    CurrentSection = "SupportingBeamVerticalBearing";
    WriteBearingDetails(P.n1, P.n2, Ini);
    CurrentSection = "SupportingBeamHorizontalBearing";
    WriteBearingDetails(P.n1, P.n2, Ini);
}

}  // namespace simple
