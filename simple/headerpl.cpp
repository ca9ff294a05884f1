/*
 * CheckHeaderPlate runs the header-plate checks one after another against the joint's
 * first-results file. Each check opens its section with BeginCheck, works out a resistance in
 * newtons and records it. WriteHeaderplNote later walks the same sections in the same order and
 * writes their stored figures into the open note, so the section names in the two functions must
 * stay identical. Most checks work on one side of the web and double the result. Bolt shear sets
 * GoverningResistance and GoverningCheck directly and so must run first; every later check records
 * through RecordResistance or KeepGoverningCheck.
 */
#include "headerpl.h"

#include "calculation.h"
#include "checkhelpers.h"
#include "checkrecord.h"
#include "notefile.h"
#include "notewriter.h"
#include "prepar.h"
#include "units.h"

#include <algorithm>

namespace simple {

// A header plate is welded across the end of the supported beam's web and bolted to
// the supporting member with n2 / 2 bolt columns on each side of the web; every bolt is
// in single shear. The joint's resistance is the smallest of the checks below.
bool CheckHeaderPlate(TJoint& Joint)
{
    const TConnection* c = FirstConnection(Joint, 1);
    // Nothing is written and false is returned when there is no connection of kind 1 or no
    // first-results file.
    if (!c || !Joint.FirstResults)
        return false;
    zub::IniFile& Ini = *Joint.FirstResults;
    const TPlateRec& P = c->Plate;
    const TProfile& B = Joint.Members[1].Profile;  // supported beam
    const TProfile& S = Joint.Members[0].Profile;  // supporting member
    const int n1 = P.n1, n2 = P.n2;
    const int n = n1 * n2;  // number of bolts
    // Integer division: n2 = 4 gives m = 2, and an odd n2 = 3 gives m = 1.
    const int m = n2 / 2;   // bolt columns on one side of the web
    const auto& p1 = P.p1;
    const auto& p2 = P.p2;
    const double lw = P.Welds.lw;  // weld length along the web [mm]
    double F = 0.0;                // resistance of the check [N]

    // Bolt shear takes all n bolts at once, so it is not doubled. Because it seeds the governing
    // values directly rather than through RecordResistance, it has to come before the other
    // checks.
    BeginCheck("BoltsShear", Ini);
    F = n * BoltShearResistance(P.Bolts, Ini);
    GoverningResistance = F;
    GoverningCheck = "BoltsShear";
    // The stored figure is in kN, so the resistance in N is divided by N_per_kN, e.g. 240000 N is
    // written as 240.
    WriteCheckValue("FvRdtotal", "F#DV,Rd total#d = n * F#DV,Rd#d", Unit_kN, Ini, F / N_per_kN);
    WriteCheckInt("n or fto", "n", n, Ini);

    BeginCheck("PlateBearing", Ini);
    {
        // The group holds only one side's m columns, which is why its bearing resistance is
        // doubled below.
        const TPlateRec G = BuildBoltGroup(P, P.Mat, Joint.Members[1], false, Entry(p1, 0), NoEdge,
                                           Entry(p2, 0), P.t, m);
        F = 2 * BearingResistance(G, Ini);
    }
    RecordResistance("FbRdtotal", "F#Db,Rd total#d = n * " + BoltBearingSymbol(), Ini, F);
    WriteCheckInt("n or fto", "n", n, Ini);

    // The factor 2 counts the plate on both sides of the web, as the recorded formula "2 F"
    // states.
    BeginCheck("PlateGrossSectionShear", Ini);
    F = 2 * GrossShearResistance(true, Ini, P.h, P.t, P.Mat.fy);
    RecordResistance("FShearGrossRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    BeginCheck("PlateNetSectionShear", Ini);
    F = 2 * NetShearResistance(n1, Ini, P.h, P.t, P.Mat.fu, P.Bolts.d0);
    RecordResistance("FShearNetRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    // Block shear is only worked out to Eurocode 3. The note still asks for its heading, but that
    // heading is held and dropped when none of the section's keys are found.
    if (DesignCode == CodeEurocode3) {
        BeginCheck("PlateShearBlock", Ini);
        F = 2 * BlockShearResistance(n1, m, Ini, Entry(p1, 0), SumEntries(p2, 0, m - 1),
                                     Entry(p1, n1), SumEntries(p1, 1, n1 - 1), P.t, P.Bolts.d,
                                     P.Bolts.d0, P.Mat.fy, P.Mat.fu);
        RecordResistance("FBlockRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);
    }

    BeginCheck("PlateBending", Ini);
    {
        const TPlateRec G = BuildBoltGroup(P, P.Mat, Joint.Members[1], false, Entry(p1, 0),
                                           Entry(p2, m), Entry(p2, 0), P.t, m);
        // lever arm from the half group's centroid to the face of the beam's web
        const double z = BoltGroupCentroid(G.p2, Ini, P.b / 2 - B.tw / 2);
        F = 2 * PlateBendingResistance(Ini, P.h, P.t, z, "z = b#Dp#d / 2 - t#Dw#d / 2 - x#Dg#d",
                                       P.Mat.fy);
    }
    RecordResistance("FBendRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    BeginCheck("Weld", Ini);
    {
        // Eurocode 3 takes the lower ultimate strength of the web and the plate; DIN 18800 takes
        // the lower yield strength.
        const double f = DesignCode == CodeEurocode3 ? std::min(B.Matw.fu, P.Mat.fu)
                                                     : std::min(B.Matw.fy, P.Mat.fy);
        // Doubled for the two welds, one on each side of the web.
        F = 2 * WeldResistance(Ini, P.Welds.aw, lw, f);
    }
    RecordResistance("FWeldRd", "F#DV,Rd total#d = 2 F#DW,Rd#d", Ini, F);

    BeginCheck("BeamWebShear", Ini);
    // The beam's single web over the weld length lw, so there is no factor 2.
    F = GrossShearResistance(false, Ini, lw, B.tw, B.Matw.fy);
    RecordResistance("FShearGrossRd", "F#DV,Rd total#d = F#DV,Rd#d", Ini, F);

    // WriteHeaderplNote tests the same notch condition, so the note only asks for this section
    // when the check wrote it.
    if (B.Notch.NotchType != 0) {
        BeginCheck("NotchedSection", Ini);
        F = NotchedSectionResistance(B, Ini, -2 * c->x);
        RecordResistance("FTShearBendRd", "F#DV,Rd total#d = F#DV,Rd#d", Ini, F);
    }

    // The cases of Joint.Config match, in order, the heading keys that WriteHeaderplNote picks by
    // Config - 1.
    BeginCheck("SupportingMemberBearing", Ini);
    switch (Joint.Config) {
    case 1: {  // beam splice: the opposite header plate
        const TPlateRec G = BuildBoltGroup(P, P.Mat, Joint.Members[1], true, Entry(p1, n1), NoEdge,
                                           Entry(p2, 0), P.t, m);
        F = 2 * BearingResistance(G, Ini);
        WriteCheckValue("FbRdtotal", "F#Db,Rd total#d = n * " + BoltBearingSymbol(), Unit_kN, Ini, F / N_per_kN);
        break;
    }
    case 2:
    case 4: {  // web of the supporting beam or column
        F = SupportingWebBearing(Joint, P, n2, Ini);
        break;
    }
    case 3: {  // column flange, the plate centred on it
        // The plate is centred on the flange. With S.b2 = 300 mm, P.b = 200 mm and a first entry
        // of 40 mm, the first column lies 50 + 40 = 90 mm from the flange's edge.
        const double E2First = (S.b2 - P.b) / 2 + Entry(p2, 0);
        const TPlateRec G = BuildBoltGroup(P, S.Mat2, Joint.Members[1], true, NoEdge, NoEdge,
                                           E2First, S.t2, m);
        F = 2 * BearingResistance(G, Ini);
        WriteCheckValue("FbRdtotal", "F#Db,Rd total#d = n * " + BoltBearingSymbol(), Unit_kN, Ini, F / N_per_kN);
        break;
    }
    default:
        // Any other arrangement leaves a negative figure, not a resistance.
        F = -1.0;
        break;
    }
    // This check goes through KeepGoverningCheck rather than RecordResistance. For cases 2 and 4,
    // SupportingWebBearing writes its own figures.
    KeepGoverningCheck(F);
    WriteCheckInt("n or fto", "n", n, Ini);

    WriteMainResults(Ini);
    return true;
}

void WriteHeaderplNote(const TJoint& Joint)
{
    // Nothing is written without first results or a connection. The plate is taken from the front
    // connection.
    if (!Joint.FirstResults || Joint.Connections.empty())
        return;
    const zub::IniFile& Ini = *Joint.FirstResults;
    const TPlateRec& P = Joint.Connections.front().Plate;
    WriteCheckHeading("BoltsShear", "BoltsInShear");
    WriteBoltShearDetails(Ini);
    WriteCheckHeading("PlateBearing", "HeaderInBearing");
    WriteBearingDetails(P.n1, P.n2, Ini);
    WriteCheckHeading("PlateGrossSectionShear", "GrHeaderInShear");
    WriteGrossShearDetails(Ini);
    WriteCheckHeading("PlateNetSectionShear", "NetHeaderInShear");
    WriteNetShearDetails(Ini);
    WriteCheckHeading("PlateShearBlock", "ShearBlockHeader");
    WriteBlockShearDetails(Ini);
    WriteCheckHeading("PlateBending", "HeaderInBending");
    WriteBendingDetails(Ini);
    WriteCheckHeading("Weld", "WeldInShear");
    WriteWeldDetails(Ini);
    WriteCheckHeading("BeamWebShear", "BeamWebInShear");
    WriteGrossShearDetails(Ini);
    if (Joint.Members[1].Profile.Notch.NotchType != 0) {
        WriteCheckHeading("NotchedSection", "NotchInBendingAndShear");
        WriteNotchedSectionDetails(Ini);
    }
    // Indexed by Config - 1. Outside 1 to 4 a null key is passed, so no heading is held and the
    // section is mapped to the previous check's heading.
    static const char* const keys[] = {"OppositeHeaderInBearing", "BeamWebInBearing",
                                       "FlangeColInBearing", "WebColInBearing"};
    WriteCheckHeading("SupportingMemberBearing",
                      Joint.Config >= 1 && Joint.Config <= 4 ? keys[Joint.Config - 1] : nullptr);
    // The supporting member's bearing figures are written by the same bearing writer as the
    // plate's.
    WriteBearingDetails(P.n1, P.n2, Ini);
}

}  // namespace simple
