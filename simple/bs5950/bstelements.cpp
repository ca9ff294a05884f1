/*
 * Builds the BS 5950-1 elements of a joint from its record and reports what leaves them without
 * strengths. The TBStJoint constructor builds both members, then the end plate, cleat pair or fin
 * plate that matches Kind. Each bolt group is built in three steps: SetBolts, then SetPlateLines
 * (or the second cleat leg's own line setup), then SetBoltRows. SetBoltRows reads SingleLine and
 * gb, so that order must hold. The Place functions then set the group's position on the supported
 * beam and its Gap. JointDataError and WeldRefusal read a built joint without changing it, and the
 * last three functions give section properties of a member.
 */
#include "bs5950/bstelements.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/numtext.h"
#include "common/rounding.h"
#include "common/weldrules.h"
#include "common/simpledetailing.h"
#include "simple/olftext.h"
#include "simple/reasons.h"
#include "simple/webrules.h"

namespace simple {

// Goes through the bands in rising order and returns the first whose upper bound is not below t;
// e.g. grade 355 with t = 20 passes the 16 band and takes 345.
double DesignStrength(int grade, double t)
{
    // Thickness bands of the design strength, each including its upper bound.
    struct Band {
        double tMax;
        double py275;
        double py355;
    };
    static constexpr Band bands[] = {
        {16.0, 275.0, 355.0},  {40.0, 265.0, 345.0},  {63.0, 255.0, 335.0},
        {80.0, 245.0, 325.0},  {100.0, 235.0, 315.0}, {150.0, 225.0, 295.0},
    };
    // An unknown grade returns -999 before the table is read, so only 275 and 355 can reach the 0
    // of an over-thick part.
    if (grade != 275 && grade != 355)
        return -999.0;
    for (const Band& band : bands)
        if (t <= band.tMax)
            return grade == 275 ? band.py275 : band.py355;
    // Reached only for t above 150, e.g. grade 275 at t = 160; JointDataError reports a p_y of
    // exactly 0 as a part thicker than the table.
    return 0.0;  // thicker than the table
}

int SteelGrade(std::string_view name)
{
    // A grade is written "S 275", "S275" or "s 275": its name without blanks, in capitals.
    std::string grade;
    for (const char c : name)
        if (c != ' ' && c != '\t')
            grade += zub::upperAscii(c);
    // Only the two exact texts match; a name with anything more after the number, such as a
    // suffix, gives 0.
    if (grade == "S275")
        return 275;
    if (grade == "S355")
        return 355;
    return 0;
}

double BoltShearStrength(std::string_view grade)
{
    // A grade the lookup does not find gives -1000, so any test of p_s > 0 flags it.
    const auto* g = zub::simpledetailing::FindBSBoltGrade(grade);
    return g ? g->ps : -1000.0;
}

double BoltBearingStrength(std::string_view grade)
{
    const auto* g = zub::simpledetailing::FindBSBoltGrade(grade);
    return g ? g->pbb : -1000.0;
}

TBStMaterial::TBStMaterial(std::string_view name, double t)
    : Name(name), Grade(SteelGrade(name))
{
    // The thickness passed in picks the band; Us and pbs below depend on the grade alone.
    py = DesignStrength(Grade, t);
    switch (Grade) {
    case 275:
        Us = 410.0;
        pbs = 460.0;
        break;
    case 355:
        Us = 490.0;
        pbs = 550.0;
        break;
    // With an unknown grade all strengths keep the -999 sentinels of the defaults, and UsRed
    // becomes -799.2, as in the default.
    default:
        Us = -999.0;
        pbs = -999.0;
    }
    UsRed = Us / 1.25;
}

void TBStMember::Complete(std::string_view mat1, std::string_view matw, std::string_view mat2,
                          std::unique_ptr<TBStNotch> notch)
{
    // The series is chosen by the first two characters of the caption alone.
    if (Caption.compare(0, 2, "UB") == 0)
        Series = 1;
    else if (Caption.compare(0, 2, "UC") == 0)
        Series = 2;
    else
        Series = 0;

    // A rolled section takes the strength of its thickest part for all three parts.
    if (ProfileType == 1) {
        // Example: tw 10, t1 = t2 = 17 gives t = 17, so an S 275 section takes p_y 265 for its
        // flanges and web alike.
        const double t = std::max(tw, std::max(t2, t1));
        Mat1 = TBStMaterial(mat1, t);
        Matw = TBStMaterial(matw, t);
        Mat2 = TBStMaterial(mat2, t);
    } else {
        Mat1 = TBStMaterial(mat1, t1);
        Matw = TBStMaterial(matw, tw);
        Mat2 = TBStMaterial(mat2, t2);
    }

    // Reset first so that a repeated call leaves no flag from an earlier notch.
    NotNotched = SingleNotched = DoubleNotched = NotchedTop = NotchedBottom = false;
    Notch = std::move(notch);
    // A missing notch object counts as type 0.
    const int type = Notch ? Notch->NotchType : 0;
    if (type == 0) {
        // For type 0 the object is dropped, so a not-notched member never holds a notch.
        Notch.reset();
        NotNotched = true;
    } else if (type == 1 || type == 2) {
        SingleNotched = NotchedTop = true;
    } else if (type == 3 || type == 4) {
        // A double notch sets both the top and the bottom flag but not SingleNotched.
        DoubleNotched = NotchedTop = NotchedBottom = true;
    } else if (type == 5 || type == 6) {
        SingleNotched = NotchedBottom = true;
    }
    // Other types keep their notch object with no flag set.
}

// BoltName is the caption, a blank and the grade; ps and pbb are looked up from the grade as
// given.
void TBStPlateWithBoltGroup::SetBolts(std::string_view caption, std::string_view grade,
                                      double dBolt, double Asb)
{
    d = dBolt;
    As = Asb;
    BoltGrade = std::string(grade);
    BoltName = std::string(caption) + " " + BoltGrade;
    ps = BoltShearStrength(BoltGrade);
    pbb = BoltBearingStrength(BoltGrade);
}

void TBStPlateWithBoltGroup::SetPlateLines(const std::vector<double>& p2, int lines)
{
    // Throws before any field changes, so a short list leaves the group as it was.
    if (lines < 1 || p2.size() < static_cast<std::size_t>(lines) + 1)
        throw std::out_of_range(ScreenReason(reason::BoltLinesShort, {}));
    n2 = lines;
    SingleLine = lines == 1;
    // Layout of p2: a, then line spacings, then the edge. With lines = 2 and p2 = {40, 60, 35}: a
    // = 40, gb = 60, e2 = 35.
    a = p2.at(0);
    e2 = p2.at(static_cast<std::size_t>(lines));
    gb = SingleLine ? 0.0 : p2.at(1);
}

void SetBoltRows(TBStPlateWithBoltGroup& G, const std::vector<double>& v, int n)
{
    // v is edge, pitches, edge: n rows need n + 1 entries.
    if (n < 1 || v.size() < static_cast<std::size_t>(n) + 1)
        throw std::out_of_range(ScreenReason(reason::BoltRowsShort, {}));
    G.n1 = n;
    G.e1t = v[0];
    G.e1b = v[static_cast<std::size_t>(n)];
    // The 1e-10 tolerance stops rounding in the input from making equal edges unequal.
    G.Symmetric = std::fabs(G.e1t - G.e1b) < 1e-10;
    G.EqualPitch = true;
    G.Pitches.assign(static_cast<std::size_t>(n), 0.0);
    double s = 0.0;      // depth of row i below the first row
    double sumS = 0.0;   // sum of those depths
    for (int i = 1; i < n; ++i) {
        G.Pitches[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i)];
        s += v[static_cast<std::size_t>(i)];
        sumS += s;
        // Each pitch is compared with the first pitch; with one row the loop does not run and
        // EqualPitch stays true.
        if (std::fabs(v[static_cast<std::size_t>(i)] - v[1]) > 1e-10)
            G.EqualPitch = false;
    }
    G.hp = s;
    // s is the depth of row i below the first row, and sumS adds them up; dividing by n counts the
    // first row at depth 0. Example n = 3, v = {40, 70, 70, 40}: hp = 140, sumS = 70 + 140 = 210,
    // yc = 70, yb = 70, y = 70.
    G.yc = sumS / n;
    G.yb = G.hp - G.yc;
    G.y = std::max(G.yb, G.yc);
    // gb must already be set by SetPlateLines or by the cleat leg's own setup.
    G.x = G.gb / 2.0;

    // I_bg = sum of (y_i² + x²) over the bolts about the group centroid.
    double Ibg = 0.0;
    double depth = 0.0;
    // Pitches[0] is 0, so the first term is the first row. In the example with gb = 60, x = 30:
    // (70² + 0 + 70²) + 3·30² = 12 500 per line, doubled to 25 000, so Zbg = 25 000 / 70 ≈ 357.1.
    for (int i = 0; i < n; ++i) {
        depth += G.Pitches[static_cast<std::size_t>(i)];
        Ibg += (G.yc - depth) * (G.yc - depth) + G.x * G.x;
    }
    if (!G.SingleLine)
        Ibg *= 2.0;
    G.Ibg = Ibg;
    // One row has no lever arm: Z_bg stays 0 and the eccentricity check of the group
    // reports that a single row cannot carry a moment.
    G.Zbg = G.y > 0.0 ? G.Ibg / G.y : 0.0;
}

// N/mm² times mm² gives N; e.g. p_s 375 and A_s 245 give 91 875 N.
double ShearCapacity(const TBStPlateWithBoltGroup& G) { return G.ps * G.As; }

// d = 24 gives 26; d = 27 gives 30.
double HoleDiameter(const TBStPlateWithBoltGroup& G) { return G.d <= 24.0 ? G.d + 2.0 : G.d + 3.0; }

double FilletLeg(double aw) { return zub::welds::filletLeg(aw); }

double EndPlateWeldStrength(int elClass, double pwGiven, int plateGrade, int webGrade)
{
    // Class 0 returns the given strength without any check; a value that is not positive is
    // reported by JointDataError.
    if (elClass == 0)
        return pwGiven;
    // The weaker steel governs: a 355 plate on a 275 web takes 220 whatever the class. 355 with an
    // unlisted class falls through to 0.
    const int grade = std::min(plateGrade, webGrade);
    if (grade == 275)
        return 220.0;
    if (grade == 355) {
        if (elClass == 35)
            return 220.0;
        if (elClass == 42 || elClass == 50)
            return 250.0;
    }
    return 0.0;
}

void PlaceFinPlateGroup(TBStPlateWithBoltGroup& G, TBStMember& S, double width, double xConn)
{
    const double hPlate = G.l;
    // e_t is the plate position plus the top edge distance, measured from the bottom of a top
    // notch when there is one; e_b is the same, measured from the beam bottom.
    G.et = G.e + G.e1t;
    if (S.NotchedTop && S.Notch)
        G.et -= S.Notch->h;
    G.eb = S.h - hPlate - G.e + G.e1b;
    if (S.NotchedBottom && S.Notch)
        G.eb -= S.Notch->h;
    // The gap follows from the plate's half width less the connection's x co-ordinate; e.g. width
    // 100 and xConn 40 give Gap = 10, and a = 50 then gives e3 = 40.
    S.Gap = width / 2.0 - xConn;
    G.e3 = G.a - S.Gap;
    if (!S.NotNotched && S.Notch)
        G.xN = S.Notch->l - G.e3 - G.gb;
    G.b = width;
    G.x = G.gb / 2.0;
}

void PlaceSupportedLeg(TBStPlateWithBoltGroup& G, TBStMember& S, double cleatLength,
                       double xConn)
{
    G.et = G.e + G.e1t;
    if (S.NotchedTop && S.Notch)
        G.et -= S.Notch->h;
    G.eb = S.h - cleatLength - G.e + G.e1b;
    if (S.NotchedBottom && S.Notch)
        G.eb -= S.Notch->h;
    // For a cleat the gap is minus the connection's x co-ordinate; e.g. xConn 10 gives Gap -10,
    // and a = 40 gives e3 = 50.
    S.Gap = -xConn;
    G.e3 = G.a - S.Gap;
    if (!S.NotNotched && S.Notch)
        G.xN = std::fabs(S.Notch->l - G.e3 - G.gb);
    G.x = G.gb / 2.0;
}

void BuildMember(TBStMember& M, const TMemberRec& rec)
{
    const TProfile& P = rec.Profile;
    M.Caption = P.Caption;
    M.Section = rec.Name;
    M.ProfileType = P.ProfileType;
    M.b1 = P.b1;
    M.t1 = P.t1;
    M.a1 = P.a1;
    M.r = P.r;
    M.h = P.h;
    M.tw = P.tw;
    M.b2 = P.b2;
    M.t2 = P.t2;
    M.a2 = P.a2;
    M.r2 = P.r2;
    M.Gap = 0.0;
    M.ResLTB = P.ResLTB;
    M.Lb = P.Lb;
    std::unique_ptr<TBStNotch> notch;
    // A notch object is made only for a nonzero type, so Complete sees none for an unnotched
    // profile.
    if (P.Notch.NotchType != 0) {
        notch = std::make_unique<TBStNotch>();
        notch->Name = P.Notch.Caption;
        notch->NotchType = P.Notch.NotchType;
        notch->l = P.Notch.l;
        notch->h = P.Notch.h;
        notch->r = P.Notch.r;
        notch->l_Op = P.Notch.l_Op;
        notch->h_Op = P.Notch.h_Op;
        notch->r_Op = P.Notch.r_Op;
    }
    // Called last because Complete reads ProfileType and the thicknesses set above.
    M.Complete(P.Mat1.Caption, P.Matw.Caption, P.Mat2.Caption, std::move(notch));
}

void BuildPlateGroup(TBStPlateWithBoltGroup& G, const TPlateRec& plate)
{
    G.SetBolts(plate.Bolts.Caption, plate.Bolts.Mat.Caption, plate.Bolts.d, plate.Bolts.Asb);
    // Lines before rows: SetBoltRows uses the SingleLine and gb set here. A throw leaves G partly
    // filled.
    G.SetPlateLines(plate.p2, plate.n2);
    SetBoltRows(G, plate.p1, plate.n1);
    G.e = plate.e;
    G.b = plate.b;
    G.l = plate.h;
}

void BuildCleatLeg(TBStPlateWithBoltGroup& G, const TConnection& conn, TBStMember* S,
                   bool firstLeg)
{
    const TCleatRec& C = conn.Cleat;
    if (firstLeg) {
        G.SetBolts(C.Boltsr.Caption, C.Boltsr.Mat.Caption, C.Boltsr.d, C.Boltsr.Asb);
        G.SetPlateLines(C.pr2, C.nr2);
        SetBoltRows(G, C.pr1, C.nr1);
        G.e = C.e;
        G.l = C.l;
        G.b = C.br2;
        // Only the leg on the supported beam is placed and sets the beam's Gap; BuildCleat passes
        // no member for the other leg.
        if (S)
            PlaceSupportedLeg(G, *S, C.l, conn.x);
    } else {
        // The list of this leg is held from its far end: its last entry is the distance
        // from the heel to the first bolt line.
        G.SetBolts(C.Boltsl.Caption, C.Boltsl.Mat.Caption, C.Boltsl.d, C.Boltsl.Asb);
        if (C.nl2 < 1 || C.pl2.size() < static_cast<std::size_t>(C.nl2) + 1)
            throw std::out_of_range(ScreenReason(reason::CleatLegShort, {}));
        // This leg takes gb 0, so x is 0 and each bolt adds only its vertical distance; with two
        // lines the sum is still doubled.
        G.SingleLine = C.nl2 == 1;
        G.a = C.pl2.at(static_cast<std::size_t>(C.nl2));
        G.e2 = C.pl2.at(0);
        G.gb = 0.0;
        G.n2 = C.nl2;
        G.b = C.bl2;
        G.e = C.e;
        G.l = C.l;
        // Called after SingleLine and gb are set, as SetBoltRows needs.
        SetBoltRows(G, C.pl1, C.nl1);
    }
}

std::unique_ptr<TBStCleat> BuildCleat(const TConnection& conn, TBStMember& supported)
{
    auto C = std::make_unique<TBStCleat>();
    C->Caption = conn.Cleat.Caption;
    C->t = conn.Cleat.t;
    C->r = conn.Cleat.r;
    C->l = conn.Cleat.l;
    C->Mat = TBStMaterial(conn.Cleat.Mat, C->t);
    BuildCleatLeg(C->Leg1, conn, &supported, true);
    BuildCleatLeg(C->Leg2, conn, nullptr, false);
    C->e = C->Leg1.e;
    // The two cleats sit on either side of the supported web, so the cross-centres are twice a
    // plus the web; e.g. a 45 and tw 8 give 98.
    C->g = 2.0 * C->Leg2.a + supported.tw;
    return C;
}

std::unique_ptr<TBStFinPlate> BuildFinPlate(const TConnection& conn, TBStMember& supported)
{
    const TPlateRec& P = conn.Plate;
    auto F = std::make_unique<TBStFinPlate>();
    F->Caption = P.Caption;
    F->t = P.t;
    F->h = P.h;
    F->b = P.b;
    F->aw = P.Welds.aw;
    F->Mat = TBStMaterial(P.Mat, F->t);
    F->s = FilletLeg(F->aw);
    BuildPlateGroup(F->BoltGroup, P);
    PlaceFinPlateGroup(F->BoltGroup, supported, P.b, conn.x);
    F->e = F->BoltGroup.e;
    return F;
}

std::unique_ptr<TBStEndPlate> BuildEndPlate(const TConnection& conn,
                                            const TBStMember& supported)
{
    const TPlateRec& P = conn.Plate;
    auto E = std::make_unique<TBStEndPlate>();
    E->Caption = P.Caption;
    E->t = P.t;
    E->h = P.h;
    E->b = P.b;
    E->aw = P.Welds.aw;
    E->lw = P.Welds.lw;
    E->ElClass = P.Welds.ElClass;
    E->Mat = TBStMaterial(P.Mat, E->t);
    E->s = FilletLeg(E->aw);
    // The weld joins the plate to the supported beam's web, so those two grades choose p_w.
    E->pw = EndPlateWeldStrength(E->ElClass, P.Welds.pw_BS, E->Mat.Grade, supported.Matw.Grade);
    BuildPlateGroup(E->BoltGroup, P);
    E->e = E->BoltGroup.e;
    E->g = E->BoltGroup.gb;
    return E;
}

TBStJoint::TBStJoint(const TJoint& rec) : Data(rec)
{
    // The joint's copy of the record is left with no first-results file.
    Data.FirstResults = nullptr;
    Kind = rec.Kind;
    Config = rec.Config;
    DoubleSided = rec.DoubleSided;
    eS = rec.e;
    BuildMember(Supporting, rec.Members[0]);
    BuildMember(Supported, rec.Members[1]);
    // Other kinds build no connecting element, and only kinds 1 to 3 need a connection.
    if (Kind >= 1 && Kind <= 3) {
        if (rec.Connections.empty())
            throw std::out_of_range(ScreenReason(reason::NoConnectingElement, {}));
        const TConnection& conn = rec.Connections.front();
        if (Kind == 1)
            EndPlate = BuildEndPlate(conn, Supported);
        else if (Kind == 2)
            Cleat = BuildCleat(conn, Supported);
        else
            FinPlate = BuildFinPlate(conn, Supported);
    }
    IsForces = rec.IsForces != 0;
    IsStructuralIntegrity = rec.IsStructuralIntegrity != 0;
    VSd = rec.VSd1;
    F_Tie_Sd = rec.F_Tie_Sd;
    Alpha_BS = rec.Alpha_BS;
    Beta_BS = rec.Beta_BS;
}

std::string JointDataError(const TBStJoint& J)
{
    // Each part with the record it was read from: its material's section names the grade,
    // its own keys the thickness its strength is taken for.
    const TJoint& D = J.Data;
    const TConnection* conn = D.Connections.empty() ? nullptr : &D.Connections.front();
    struct Part {
        const TBStMaterial* mat;
        int what;                   //!< the text naming it
        const TMetalRec* record;    //!< the material as read
        TKeys thickness;            //!< the keys of its thickness
    };
    // Gives the keys that name a member part's thickness, so that a refusal can point at the value
    // that chose the strength band.
    const auto member = [&](int m, const char* t) {
        TKeys k;
        const TProfile& P = D.Members[static_cast<std::size_t>(m)].Profile;
        const std::string& section = D.Members[static_cast<std::size_t>(m)].Name;
        // A rolled section's parts take the strength of its thickest.
        if (P.ProfileType == 1)
            k.number(section, "t1", P.t1).number(section, "tw", P.tw).number(section, "t2", P.t2);
        else
            k.number(section, t, std::string_view(t) == "t1" ? P.t1 : std::string_view(t) == "tw" ? P.tw : P.t2);
        return k;
    };
    const TBStMaterial* element = J.EndPlate   ? &J.EndPlate->Mat
                                  : J.Cleat    ? &J.Cleat->Mat
                                  : J.FinPlate ? &J.FinPlate->Mat
                                               : nullptr;
    // End and fin plates are both read from the Plate record; only a cleat has its own.
    const TMetalRec* elementRecord = !conn ? nullptr : J.Cleat ? &conn->Cleat.Mat : &conn->Plate.Mat;
    TKeys elementThickness;
    if (conn)
        elementThickness.number(conn->Name, "t", J.Cleat ? conn->Cleat.t : conn->Plate.t);
    const Part parts[] = {
        {&J.Supporting.Mat1, reason::SupportingTopFlange, &D.Members[0].Profile.Mat1, member(0, "t1")},
        {&J.Supporting.Matw, reason::SupportingWeb, &D.Members[0].Profile.Matw, member(0, "tw")},
        {&J.Supporting.Mat2, reason::SupportingBottomFlange, &D.Members[0].Profile.Mat2, member(0, "t2")},
        {&J.Supported.Mat1, reason::SupportedTopFlange, &D.Members[1].Profile.Mat1, member(1, "t1")},
        {&J.Supported.Matw, reason::SupportedWeb, &D.Members[1].Profile.Matw, member(1, "tw")},
        {&J.Supported.Mat2, reason::SupportedBottomFlange, &D.Members[1].Profile.Mat2, member(1, "t2")},
        {element, reason::ConnectingElement, elementRecord, elementThickness},
    };
    // Grades are checked first; an unknown grade has p_y -999, so the next loop only sees known
    // grades at 0.
    for (const Part& part : parts)
        if (part.mat && part.mat->Grade == 0)
            return ScreenReason(reason::SteelGradeNoBS,
                                {part.record ? part.record->Section : std::string(), part.mat->Name, ScreenReason(part.what, {})});
    // The strength table ends at 150 mm: a thicker part has no design strength (p_y = 0).
    for (const Part& part : parts)
        if (part.mat && part.mat->py == 0.0)
            return ScreenReason(reason::ThickerThanBSTable, {part.thickness.text(), ScreenReason(part.what, {})});
    struct Group {
        const TBStPlateWithBoltGroup* group;
        int what;  //!< the text naming them
        const TBolts* record;
    };
    const Group groups[] = {
        {J.EndPlate ? &J.EndPlate->BoltGroup : nullptr, reason::EndPlateBolts, conn ? &conn->Plate.Bolts : nullptr},
        {J.Cleat ? &J.Cleat->Leg1 : nullptr, reason::BoltsInBeamWeb, conn ? &conn->Cleat.Boltsr : nullptr},
        {J.Cleat ? &J.Cleat->Leg2 : nullptr, reason::BoltsInSupporting, conn ? &conn->Cleat.Boltsl : nullptr},
        {J.FinPlate ? &J.FinPlate->BoltGroup : nullptr, reason::FinPlateBolts, conn ? &conn->Plate.Bolts : nullptr},
    };
    // The negated test also catches a NaN strength; parts the joint lacks have a null group and
    // are skipped.
    for (const Group& g : groups)
        if (g.group && !(g.group->ps > 0.0))
            return ScreenReason(reason::BoltGradeNoBS, {g.record ? g.record->Mat.Section : std::string(), g.group->BoltGrade,
                                                        ScreenReason(g.what, {})});
    // An end plate's welds take their design strength from the electrode class and the
    // grades, or as given where the class is 0; without one they resist nothing.
    if (J.EndPlate && !(J.EndPlate->pw > 0.0) && !J.Data.Connections.empty()) {
        const TWelds& w = J.Data.Connections.front().Plate.Welds;
        TKeys keys;
        keys.number(w.Section, "ElClass", w.ElClass).number(w.Section, "pw_BS", w.pw_BS);
        return KeyedRefusal(keys, ScreenReason(reason::WeldNoStrength, {}));
    }
    return {};
}

std::string WeldRefusal(const TBStJoint& J)
{
    // A fin plate's welds weaker than the plate give way first: no check of the plate
    // then holds for the joint.
    if (J.FinPlate && !J.Data.Connections.empty()) {
        const TConnection& c = J.Data.Connections.front();
        // Only fin plates are checked; the refusal names the plate thickness and throat keys and
        // the least throat that clears the plate.
        if (const zub::welds::FinPlateWeldLeg leg = zub::welds::finPlateWeldLeg(c.Plate.t, c.Plate.Welds.aw); !leg.holds) {
            TKeys keys;
            keys.number(c.Name, "t", c.Plate.t).number(c.Plate.Welds.Section, "aw", c.Plate.Welds.aw);
            return KeyedRefusal(keys, ScreenReason(reason::FinPlateWeldLeg, {ScreenMm(leg.s), ScreenMm(leg.least)}),
                                AtLeastBound("aw", leg.leastThroat));
        }
    }
    return {};
}

double NotchedTeeModulus(const TBStMember& M, double x)
{
    // Tee of the flange and the web left beside a cut of depth x: a bottom notch leaves
    // the top flange (b1, t1), any other the bottom flange (b2, t2).
    //   g = h - t - x, A_f = b t, A_w = g tw, z from the outer face of the flange left,
    //   I = b t³/12 + tw g³/12 + A_f (z - y_f)² + A_w (z - y_w)², Z = I / (g + t - z)
    const bool topFlangeLeft = M.NotchedBottom && !M.NotchedTop;
    const double b = topFlangeLeft ? M.b1 : M.b2;
    const double t = topFlangeLeft ? M.t1 : M.t2;
    const double g = M.h - t - x;
    const double Af = b * t;
    const double Aw = g * M.tw;
    const double yf = t / 2.0;
    const double yw = t + g / 2.0;
    const double z = (Af * yf + Aw * yw) / (Af + Aw);
    const double I = b * t * t * t / 12.0 + M.tw * g * g * g / 12.0 +
                     Af * (z - yf) * (z - yf) + Aw * (z - yw) * (z - yw);
    // The distance g + t - z reaches the cut edge of the web, the fibre farthest from the
    // centroid.
    return I / (g + t - z);
}

double NotchModulus(const TBStMember& M)
{
    // A null notch with the NotNotched flag clear also gives -999.
    if (M.NotNotched || !M.Notch)
        return -999.0;
    return NotchedTeeModulus(M, M.Notch->h);
}

double MinorRadius(const TBStMember& M)
{
    // r_y = sqrt(I_y / A) with I_y of the two flanges and A of the whole section.
    const double Iy = M.t1 * M.b1 * M.b1 * M.b1 / 12.0 + M.t2 * M.b2 * M.b2 * M.b2 / 12.0;
    const double A = M.b1 * M.t1 + M.b2 * M.t2 + (M.h - M.t1 - M.t2) * M.tw;
    return std::sqrt(Iy / A);
}

}  // namespace simple
