#include "dbcleat.h"

#include "calculation.h"
#include "checkhelpers.h"
#include "checkrecord.h"
#include "notefile.h"
#include "notewriter.h"
#include "prepar.h"
#include "profil.h"
#include "units.h"

namespace simple {

namespace {

/// One leg of the cleat pair as a plate record.
TPlateRec legAsPlate(const TCleatRec& c, bool onBeam)
{
    TPlateRec p;
    p.h = c.l;
    p.b = onBeam ? c.br2 : c.bl2;
    p.t = c.t;
    p.n1 = onBeam ? c.nr1 : c.nl1;
    p.n2 = onBeam ? c.nr2 : c.nl2;
    p.p1 = onBeam ? c.pr1 : c.pl1;
    p.p2 = onBeam ? c.pr2 : c.pl2;
    p.Mat = c.Mat;
    p.Bolts = onBeam ? c.Boltsr : c.Boltsl;
    return p;
}

constexpr const char* CleatBucklingFormula = "f#Db#d = 19035 * ( t / ( z - t - r ) )\xB2";

/// Buckling of both legs with their bolt line z from the heel: the leg's free length
/// z - t - r beyond the root gives f_b = 19035 (t / (z - t - r))² [N/mm²], and
/// F = 2 W_el f_b / (z gamma_M0) [N]. A joint whose holes reach the root is refused
/// before (webrules.h); a bolt line at or inside the root leaves no free length to
/// divide by, and the check meets a calculation error (-1) instead.
double legsBuckling(zub::IniFile& Ini, double h, double t, double z, std::string_view zFormula,
                    double fy, double r)
{
    const double free = z - t - r;  // [mm]
    if (!(free > 0))
        return -1.0;
    const double fb = 19035.0 * (t / free) * (t / free);
    return 2 * PlateBucklingResistance(Ini, h, t, z, zFormula, fy, fb, CleatBucklingFormula);
}
// The supporting leg bends about its heel: from the heel to the bolts' centroid, the
// leg's width less the centroid's distance from its tip.
constexpr const char* LegToCentroidFormula = "z = b#Dl2#d - x#Dg#d";

}  // namespace

// Two angle cleats, one each side of the supported beam's web. The legs on the beam
// share their bolts (double shear, eccentric to the supporting face); the legs on the
// supporting member have their own bolts in single shear.
bool CheckDoubleCleat(TJoint& Joint)
{
    const TConnection* c = FirstConnection(Joint, 2);
    if (!c || !Joint.FirstResults)
        return false;
    zub::IniFile& Ini = *Joint.FirstResults;
    const TCleatRec& cleat = c->Cleat;
    const TPlateRec R = legAsPlate(cleat, true);   // leg on the supported beam
    const TPlateRec L = legAsPlate(cleat, false);  // leg on the supporting member
    const TMemberRec& beam = Joint.Members[1];
    const TProfile& B = beam.Profile;
    const TProfile& S = Joint.Members[0].Profile;
    const int nr1 = R.n1, nr2 = R.n2, nl1 = L.n1, nl2 = L.n2;
    const double x = c->x, z = c->z;
    const double e_b = Entry(R.p2, 0) + x;  // beam's end to the first bolt column [mm]
    const int n = nl1 * nl2;  // bolts of one leg on the supporting member
    const double fy = cleat.Mat.fy, fu = cleat.Mat.fu;
    double F = 0.0;

    // Legs on the supported beam.
    BeginCheck("RightMaxStressCoef", Ini);
    const double fstar = BoltGroupStressCoefficient(R.p1, R.p2, Ini, 0, 0, true);

    BeginCheck("RightBoltsShear", Ini);
    GoverningCheck = "RightBoltsShear";
    GoverningResistance = PerStressCoefficient(2 * BoltShearResistance(cleat.Boltsr, Ini), fstar);
    WriteCheckValue("FvRdtotal", "F#DV,Rd total#d = 2 * F#DV,Rd#d / f#D#St#d", Unit_kN, Ini,
                    GoverningResistance / N_per_kN);
    WriteCheckValue("n or fto", "f#D#St#d", "", Ini, fstar);

    // One bolt in a cleat, vertical and horizontal force [N].
    const TBoltBearing cleatBolt = PlateBoltBearing("RightCleatVerticalBearing",
                                                    "RightCleatHorizontalBearing", R, beam, Ini);
    BeginCheck("RightCleatBearing", Ini);
    F = 2 * BoltGroupStressCoefficient(R.p1, R.p2, Ini, cleatBolt.V, cleatBolt.H, true);
    RecordResistance("FbRdtotal", "F#Db,Rd total#d = 2 F#Db,Rd#d", Ini, F);

    const TBoltBearing webBolt = BeamWebBoltBearing(R, beam, z, e_b, Ini);  // in the beam's web
    BeginCheck("SupportedBeamBearing", Ini);
    F = BoltGroupStressCoefficient(R.p1, R.p2, Ini, webBolt.V, webBolt.H, true);
    RecordResistance("FbRdtotal", "F#Db,Rd total#d = F#Db,Rd#d", Ini, F);

    BeginCheck("RightCleatGrossSectionShear", Ini);
    F = 2 * GrossShearResistance(true, Ini, R.h, R.t, fy);
    RecordResistance("FShearGrossRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    BeginCheck("RightCleatNetSectionShear", Ini);
    F = 2 * NetShearResistance(nr1, Ini, R.h, R.t, fu, cleat.Boltsr.d0);
    RecordResistance("FShearNetRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    if (DesignCode == CodeEurocode3) {
        BeginCheck("RightCleatBlock", Ini);
        F = 2 * BlockShearResistance(nr1, nr2, Ini, Entry(R.p1, nr1), R.b - Entry(R.p2, 0),
                                     Entry(R.p1, 0), R.h - Entry(R.p1, nr1) - Entry(R.p1, 0), R.t,
                                     cleat.Boltsr.d, cleat.Boltsr.d0, fy, fu);
        RecordResistance("FBlockRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);
    }

    BeginCheck("RightCleatBending", Ini);
    F = 2 * PlateBendingResistance(Ini, R.h, R.t, Entry(R.p2, 0), "z = e#Dr21#d", fy);
    RecordResistance("FBendRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    BeginCheck("RightCleatBuckling", Ini);
    F = legsBuckling(Ini, R.h, R.t, Entry(R.p2, 0), "z = e#Dr21#d", fy, cleat.r);
    WriteCheckValue("r", "r", Unit_mm, Ini, cleat.r);
    RecordResistance("FBendRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    CheckSupportedBeamWeb(B, R, R.b / 2 + x, z, -x, Ini);

    // Legs on the supporting member.
    BeginCheck("LeftBoltsShear", Ini);
    F = 2 * n * BoltShearResistance(cleat.Boltsl, Ini);
    RecordResistance("FvRdtotal", "F#DV,Rd total#d = 2 n * F#DV,Rd#d", Ini, F);
    WriteCheckInt("n or fto", "n", n, Ini);

    BeginCheck("LeftCleatBearing", Ini);
    {
        const TPlateRec G = BuildBoltGroup(L, cleat.Mat, beam, false, Entry(L.p1, 0), NoEdge,
                                           Entry(L.p2, 0), L.t, nl2);
        F = 2 * BearingResistance(G, Ini);
    }
    RecordResistance("FbRdtotal", "F#Db,Rd total#d = 2 n * " + BoltBearingSymbol(), Ini, F);
    WriteCheckInt("n or fto", "n", n, Ini);

    BeginCheck("SupportingMemberBearing", Ini);
    switch (Joint.Config) {
    case 3: {  // column flange: the two legs either side of the beam's web
        const double E2First = (S.b2 - (2 * L.b + B.tw)) / 2 + Entry(L.p2, 0);
        const TPlateRec G = BuildBoltGroup(L, S.Mat2, beam, true, NoEdge, NoEdge, E2First, S.t2, nl2);
        F = 2 * BearingResistance(G, Ini);
        WriteCheckValue("FbRdtotal", "F#Db,Rd total#d = 2 n * " + BoltBearingSymbol(), Unit_kN, Ini, F / N_per_kN);
        WriteCheckInt("n or fto", "n", n, Ini);
        break;
    }
    case 2:
    case 4: {  // web of the supporting beam or column: both legs form one group
        F = SupportingWebBearing(Joint, L, 2 * nl2, Ini);
        WriteCheckInt("n or fto", "n", 2 * n, Ini);
        break;
    }
    default:
        F = -1.0;  // a beam splice has no supporting member to bear on
        break;
    }
    KeepGoverningCheck(F);

    BeginCheck("LeftCleatGrossSectionShear", Ini);
    F = 2 * GrossShearResistance(true, Ini, L.h, L.t, fy);
    RecordResistance("FShearGrossRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    BeginCheck("LeftCleatNetSectionShear", Ini);
    F = 2 * NetShearResistance(nl1, Ini, L.h, L.t, fu, cleat.Boltsl.d0);
    RecordResistance("FShearNetRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    if (DesignCode == CodeEurocode3) {
        BeginCheck("LeftCleatBlock", Ini);
        F = 2 * BlockShearResistance(nl1, nl2, Ini, Entry(L.p1, 0), L.b - Entry(L.p2, nl2),
                                     Entry(L.p1, nl1), L.h - Entry(L.p1, 0) - Entry(L.p1, nl1), L.t,
                                     cleat.Boltsl.d, cleat.Boltsl.d0, fy, fu);
        RecordResistance("FBlockRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);
    }

    BeginCheck("LeftCleatBending", Ini);
    const double zl = BoltGroupCentroid(L.p2, Ini, L.b);  // bolt centroid to the heel [mm]
    F = 2 * PlateBendingResistance(Ini, L.h, L.t, zl, LegToCentroidFormula, fy);
    RecordResistance("FBendRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    BeginCheck("LeftCleatBuckling", Ini);
    BoltGroupCentroid(L.p2, Ini, L.b);  // the lever arm's centroid, beside this check too
    F = legsBuckling(Ini, L.h, L.t, zl, LegToCentroidFormula, fy, cleat.r);
    WriteCheckValue("r", "r", Unit_mm, Ini, cleat.r);
    RecordResistance("FBendRd", "F#DV,Rd total#d = 2 F#DV,Rd#d", Ini, F);

    WriteMainResults(Ini);
    return true;
}

void WriteDbcleatNote(const TJoint& Joint)
{
    if (!Joint.FirstResults || Joint.Connections.empty())
        return;
    const zub::IniFile& Ini = *Joint.FirstResults;
    const TCleatRec& c = Joint.Connections.front().Cleat;
    WriteCheckHeading("RightMaxStressCoef", " SupportedBeamStressCoef");
    WriteBoltGroupDetails(Ini);
    WriteCheckHeading("RightBoltsShear", "BoltsInShearSupportedBeam");
    WriteBoltShearDetails(Ini);
    WriteCheckHeading("RightCleatBearing", "CleatInBearingSupportedBeam");
    WriteBoltGroupDetails(Ini);
    WriteCheckHeading("RightCleatVerticalBearing", nullptr);
    WriteBearingDetails(c.nr1, c.nr2, Ini);
    WriteCheckHeading("RightCleatHorizontalBearing", nullptr);
    WriteBearingDetails(c.nr1, c.nr2, Ini);
    WriteCheckHeading("SupportedBeamBearing", "SupportedBeamInBearing");
    WriteBoltGroupDetails(Ini);
    WriteCheckHeading("SupportedBeamVerticalBearing", nullptr);
    WriteBearingDetails(c.nr1, c.nr2, Ini);
    WriteCheckHeading("SupportedBeamHorizontalBearing", nullptr);
    WriteBearingDetails(c.nr1, c.nr2, Ini);
    WriteCheckHeading("RightCleatGrossSectionShear", "GrCleatInShearSupportedBeam");
    WriteGrossShearDetails(Ini);
    WriteCheckHeading("RightCleatNetSectionShear", "NetCleatInShearSupportedBeam");
    WriteNetShearDetails(Ini);
    WriteCheckHeading("RightCleatBlock", "BlockCleatSupportedBeam");
    WriteBlockShearDetails(Ini);
    WriteCheckHeading("RightCleatBending", "CleatInBendingSupportedBeam");
    WriteBendingDetails(Ini);
    WriteCheckHeading("RightCleatBuckling", "BucklingCleatSupportedBeam");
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
    WriteCheckHeading("LeftBoltsShear", "BoltsInShearSupportingMember");
    WriteBoltShearDetails(Ini);
    WriteCheckHeading("LeftCleatBearing", "CleatInBearingSupportingMember");
    WriteBearingDetails(c.nl1, c.nl2, Ini);
    static const char* const supportKeys[] = {"FlangeInBearingSupportingBeam",
                                              "FlangeColInBearing", "WebColInBearing"};
    if (Joint.Config >= 2 && Joint.Config <= 4) {
        WriteCheckHeading("SupportingMemberBearing", supportKeys[Joint.Config - 2]);
        WriteBearingDetails(c.nl1, c.nl2, Ini);
    }
    WriteCheckHeading("LeftCleatGrossSectionShear", "GrCleatInShearSupportingMember");
    WriteGrossShearDetails(Ini);
    WriteCheckHeading("LeftCleatNetSectionShear", "NetCleatInShearSupportingMember");
    WriteNetShearDetails(Ini);
    WriteCheckHeading("LeftCleatBlock", "BlockCleatSupportingMember");
    WriteBlockShearDetails(Ini);
    WriteCheckHeading("LeftCleatBending", "CleatInBendingSupportingMember");
    WriteBendingDetails(Ini);
    WriteCheckHeading("LeftCleatBuckling", "BucklingCleatSupportingMember");
    WriteBendingDetails(Ini);
}

}  // namespace simple
