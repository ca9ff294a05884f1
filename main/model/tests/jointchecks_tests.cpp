// Input checks of the joint, its components and bolt groups: clean joints of each kind
// report nothing; each fixture that breaks one rule reports exactly that rule.
#include "model/boltdata.h"
#include "model/checkdata.h"
#include "model/cleat.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/notch.h"
#include "model/pitchlabels.h"
#include "model/plate.h"

#include "jointsamples.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <functional>
#include <optional>

using namespace modeltest;

namespace {

void Bolts(TBoltData& g, const std::string& size, const std::string& grade, int n1,
           std::initializer_list<double> p1, int n2, std::initializer_list<double> p2)
{
    ASSERT_TRUE(jointsamples::boltLayout(g, size, grade, n1, p1, n2, p2));
}

void Member(TMember& m, bool beam, const std::string& series, const std::string& size, const std::string& grade)
{
    m.IsBeam = beam;
    jointsamples::catalogueMember(m, series, size, grade);
}

// Simple joint to BS 5950-1: UB 457x191x67 (h 453.4, tw 8.5) on the flange of
// UC 254x254x73 (tw 8.6), S 275. Largest edge distance 11 t sqrt(275 / 275): 110 for
// the 10 mm plate or angle, Round(93.5) = 94 for the beam web; smallest 1.25 (20 + 2)
// = 27.5 for M20; pitches from 2.5 x 20 = 50 up to 14 x 8.5 = 119.
void SimpleBS(TJointData& j, int connection)
{
    j.SetFraming(1);
    j.SetCodCfg(3);
    j.SetCodConn(connection);
    Member(*j.b, true, "UB", "457x191x67", "S 275");
    j.b->L = 6000;
    j.b->gap = 10;
    Member(*j.c, false, "UC", "254x254x73", "S 275");
    j.c->strong = true;
    j.ep->awb_w = 6;  // the web weld's throat serves the fin plate as well
    j.fp->awb_w = 6;
}

void FinPlateBS(TJointData& j)
{
    SimpleBS(j, 13);
    TPlate& fp = *j.fp;
    fp.SetPresent(true);
    fp.SetH(300);  // >= 0.6 x 453.4 = 272
    // Its top below the top flange and its root, 12.7 + 10.2 = 22.9 mm.
    fp.SetE(30);
    fp.SetB(100);
    fp.SetT(10);
    fp.Material->SetMaterialName(0, "S 275");
    // One vertical line of three M20: e2 50, e2n 50 (40 beyond the 10 mm gap, = 2d);
    // e1 60, pitches 70, e1n 100.
    Bolts(*fp.Bolts, "M20", "8.8", 1, {50, 50}, 3, {60, 70, 70, 100});
}

void WebCleatsBS(TJointData& j)
{
    SimpleBS(j, 12);
    TCleat& cl = *j.cl2;
    cl.SetPresent(true);
    cl.Angle->SetSize("90x90x10");
    cl.Angle->SetL(280);  // >= 272
    cl.SetE(30);          // below the top flange and its root, 12.7 + 10.2 = 22.9 mm
    for (int p = 0; p < 2; ++p)
        cl.Angle->Material->SetMaterialName(p, "S 275");
    // Cross-centres g = 2 x 45 + 8.5 = 98.5 within 90 .. 140.
    Bolts(*cl.ColumnBolts, "M20", "8.8", 1, {45, 45}, 3, {50, 90, 90, 50});
    Bolts(*cl.BeamBolts, "M20", "8.8", 1, {45, 45}, 3, {50, 90, 90, 50});
}

// Header plate 300 x 180 x 10 on the UC's flange: two lines of three M20 at cross-centres
// g = 100 (horizontal e2 40, p1 100, e2n 40), rows 60, 90, 90, 60; the rows run down the
// plate, the lines across it (axes as the editor shows them).
void HeaderPlateBS(TJointData& j)
{
    SimpleBS(j, 11);
    TPlate& ep = *j.ep;
    ep.SetPresent(true);
    ep.SetH(300);
    ep.SetB(180);
    ep.SetT(10);
    ep.SetE(60);
    ep.Material->SetMaterialName(0, "S 275");
    ep.Bolts->AxesSwapped = true;
    Bolts(*ep.Bolts, "M20", "8.8", 3, {60, 90, 90, 60}, 2, {40, 100, 40});
}

// Moment joint of a braced frame to Eurocode 3: IPE 300 on HEB 200, S 235.
void MomentFrameEC3(TJointData& j, int configuration, int connection)
{
    j.SetFraming(2);
    j.Braced = 1;
    j.SetCodCfg(configuration);
    j.SetCodConn(connection);
    Member(*j.b, true, "IPE", "300", "S 235");
    j.b->L = 6000;
    Member(*j.c, false, "HEB", "200", "S 235");
    j.c->strong = true;  // the beam on the column's flange
}

// The column turned, the plate on its web: an HEB 300, whose web (300 - 38 - 40.5 =
// 221.5 mm free) is wider than a plate of 200, and the joint of the stiffness table
// (101), so that no column rule speaks.
void OnTheWebOfHeb300(TJointData& j)
{
    Member(*j.c, false, "HEB", "300", "S 235");
    j.c->strong = false;
    j.Joint_ID = "101";
}

// Moment joint to Eurocode 3: IPE 300 on HEB 200, S 235, extended end plate 400 x 200
// x 20 with three rows of two M20 (d0 22): e1 >= 1.2 x 22 = 26.4, p1 >= 2.2 x 22 = 48.4.
void MomentEC3(TJointData& j)
{
    MomentFrameEC3(j, 1, 2);
    TPlate& ep = *j.ep;
    ep.SetPresent(true);
    ep.SetH(400);
    ep.SetB(200);
    ep.SetT(20);
    ep.SetE(0);
    ep.Material->SetMaterialName(0, "S 235");
    ep.Bolts->AxesSwapped = true;  // rows are direction 1
    Bolts(*ep.Bolts, "M20", "8.8", 3, {50, 100, 150, 100}, 2, {50, 100, 50});
    ep.afb_w = 8;
    ep.awb_w = 5;
    // Haunch flange at 300 - 0 + 200 = 500 mm from the plate's top, rows at 50, 150, 300.
    THaunch& hb = *j.hb;
    hb.SetPresent(true);
    hb.SetL(500);
    hb.SetH(200);
    hb.b = 150;
    hb.tw = 10;
    hb.tf = 15;
    hb.Material->SetMaterialName(0, "S 235");
}

// Welded moment joint at a column end: e_c >= a_f sqrt(2) = 8 x 1.4142 = 11.3.
void WeldedEC3(TJointData& j)
{
    MomentFrameEC3(j, 3, 1);
    j.c->e = 12;
    j.ep->afb_w = 8;
    j.ep->awb_w = 5;
}

// Simple header-plate joint to Eurocode 3, IPE 300 notched at the top into IPE 600
// (tf 19, r 24, b 220, tw 12): the notch clears 19 + 24 = 43 mm and
// (220 - 12) / 2 - 10 + 5 = 99 mm.
void NotchedEC3(TJointData& j)
{
    j.SetFraming(1);
    j.SetCodCfg(6);
    j.SetCodConn(11);
    Member(*j.b, true, "IPE", "300", "S 235");
    j.b->gap = 10;
    Member(*j.c, false, "IPE", "600", "S 235");
    TNotch& notch = *j.b->Notch;
    notch.SetPresent(true);
    notch.SetType(1);
    notch.SetL(120);
    notch.SetH(50);
    notch.SetR(10);
    TPlate& ep = *j.ep;
    ep.SetPresent(true);
    ep.SetH(200);
    ep.SetB(150);
    ep.SetT(10);
    ep.SetE(60);  // below the notch: the web left runs from 50 to 300
    ep.Material->SetMaterialName(0, "S 235");
    ep.Bolts->AxesSwapped = true;
    Bolts(*ep.Bolts, "M20", "8.8", 2, {50, 100, 50}, 2, {40, 70, 40});
    ep.awb_w = 5;
}

// Simple fin-plate joint to Eurocode 3: IPE 300 into HEB 200 (h 200, tf 15, r 18,
// b 200, tw 9) with the tops level. Without a notch the beam runs into the top flange
// and root (15 + 18 = 33 mm) and 300 - (200 - 33) = 133 mm into the bottom one. The
// fin plate 200 long from 50 below the top, rows at 50 + 40 = 90, 150, 210.
void BeamOnBeamEC3(TJointData& j)
{
    j.SetFraming(1);
    j.SetCodCfg(6);
    j.SetCodConn(13);
    Member(*j.b, true, "IPE", "300", "S 235");
    j.b->gap = 10;
    Member(*j.c, false, "HEB", "200", "S 235");
    TPlate& fp = *j.fp;
    fp.SetPresent(true);
    fp.SetH(200);
    fp.SetB(100);
    fp.SetT(10);
    fp.SetE(50);
    fp.Material->SetMaterialName(0, "S 235");
    Bolts(*fp.Bolts, "M20", "8.8", 1, {50, 50}, 3, {40, 60, 60, 40});
    j.ep->awb_w = fp.awb_w = 5;  // the web weld's throat
}

// A long fin plate: UB 406x178x54 (h 402.6, b 177.7, tw 7.7, tf 10.9) on the web of
// UB 457x191x67 (h 453.4, b 189.9, tw 8.5, tf 12.7, r 10.2), the tops level, the beam's
// end `gap` from the main beam's web. The flanges reach (189.9 - 8.5) / 2 = 90.7 mm from
// the web: a beam ending 100 mm from it clears the flange and root (12.7 + 10.2 = 22.9
// mm) without a notch; one ending 90 mm from it stands over them. The plate 250 long
// (>= 0.6 x 402.6 = 241.6) from 45 below the top, rows 50, 75, 75, 50; its bolt line 40
// beyond the beam's end.
void LongFinPlate(TJointData& j, double gap)
{
    j.SetFraming(1);
    j.SetCodCfg(6);
    j.SetCodConn(13);
    Member(*j.b, true, "UB", "406x178x54", "S 275");
    j.b->L = 6000;
    j.b->gap = gap;
    Member(*j.c, false, "UB", "457x191x67", "S 275");
    TPlate& fp = *j.fp;
    fp.SetPresent(true);
    fp.SetH(250);
    fp.SetB(gap + 90);
    fp.SetT(10);
    fp.SetE(45);
    fp.Material->SetMaterialName(0, "S 275");
    Bolts(*fp.Bolts, "M20", "8.8", 1, {50, gap + 40}, 3, {50, 75, 75, 50});
    j.ep->awb_w = fp.awb_w = 6;
}

// The notch the check asks for: both flanges cut (type 3) 133 mm deep, 100 mm long
// (>= (200 - 9) / 2 - 10 + 5 = 90.5). It leaves 300 - 2 x 133 = 34 mm of web, from 133
// to 167 mm below the top.
void NotchBothFlanges(TJointData& j)
{
    TNotch& notch = *j.b->Notch;
    notch.SetPresent(true);
    notch.SetType(3);
    notch.SetL(100);
    notch.SetH(133);
    notch.SetR(10);
}

struct Report {
    int errors = 0, warnings = 0;
    std::vector<std::string> lines;
    bool has(const std::string& text) const
    {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
};

Report RunCheck(TJointData& j, int designCode, const std::string& filter = "all", bool corrosive = false)
{
    TCheckData data(&j, designCode);
    data.Filter = filter;
    data.Corrosive = corrosive;
    const bool clean = j.Check(data);
    EXPECT_EQ(clean, data.Clean());
    return {data.ErrorCount, data.WarningCount, data.Lines};
}

std::string Text(const char* section, const char* key) { return LangText(section, key); }

/// A requirement as the checks write it: "Vertical e1 >= 27.5 mm", "... <= ...".
std::string AtLeastText(const std::string& field, const std::string& value)
{
    return field + " \\f3 " + '\xB3' + "\\f0  " + value + " mm";
}
std::string AtMostText(const std::string& field, const std::string& value)
{
    return field + " \\f3 " + '\xA3' + "\\f0  " + value + " mm";
}
std::string Down(const char* entry) { return LangText("Endplate", "Verti") + " " + entry; }

class JointChecks : public ::testing::Test {
protected:
    void SetUp() override { OpenDeliveredTables(); }
    DeliveredLanguage language;
    MessageRecorder messages;
};

struct Case {
    const char* name;
    std::function<void(TJointData&)> build;
    int designCode;
    std::function<void(TJointData&)> breakIt;
    bool error;              // else a warning
    std::string text;        // in the error or warning line
    std::string required;    // in a "required" line, when the rule gives one
};

}  // namespace

TEST_F(JointChecks, CleanJointsReportNothing)
{
    struct Clean { const char* name; std::function<void(TJointData&)> build; int designCode; };
    const Clean cases[] = {
        {"fin plate BS", FinPlateBS, 3},
        {"web cleats BS", WebCleatsBS, 3},
        {"header plate BS", HeaderPlateBS, 3},
        {"moment end plate EC3", MomentEC3, 1},
        {"moment end plate DIN", MomentEC3, 2},
        {"welded at a column end", WeldedEC3, 1},
        {"notched beam, header plate EC3", NotchedEC3, 1},
        // 43 mm below the top of the IPE 600 (tf 19 + r 24) the beam clears it
        // without a notch: its bottom at 343 is above 600 - 43 = 557.
        {"beam on beam, lowered instead of notched", [](TJointData& j) {
             NotchedEC3(j);
             j.b->Notch->SetPresent(false);
             j.c->e = 43;
         }, 1},
    };
    for (const auto& c : cases) {
        TJointData j;
        c.build(j);
        const Report r = RunCheck(j, c.designCode);
        EXPECT_EQ(r.errors, 0) << c.name;
        EXPECT_EQ(r.warnings, 0) << c.name;
        EXPECT_FALSE(r.has("ERROR in ")) << c.name;  // every text the check read exists
        if (r.errors + r.warnings > 0)
            for (const auto& l : r.lines)
                ADD_FAILURE() << c.name << ": " << l;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A fin plate made narrower than the line of bolts in it: 50 from its free edge and 50
// to the weld, a plate 40 wide leaves -10 for the weld's side, which no last distance
// fills. Besides the holes outside it, the check asks the width the list runs over,
// 50 + 50 = 100, and typed, the joint is clean again.
TEST_F(JointChecks, PartNarrowerThanItsListAsksTheExtentOfTheList)
{
    TJointData j;
    FinPlateBS(j);
    j.fp->SetB(40);
    const Report refused = RunCheck(j, 3);
    EXPECT_TRUE(refused.has(LangFormat("BoltGroup", "ListNotExtent", {Text("Endplate", "Horiz"), 100.0, 40.0})))
        << ::testing::PrintToString(refused.lines);
    EXPECT_TRUE(refused.has("Required:#black&#t#b1&" + Text("Plate", "Width") + " = 100 mm"))
        << ::testing::PrintToString(refused.lines);
    j.fp->SetB(100);
    const Report typed = RunCheck(j, 3);
    EXPECT_EQ(typed.errors, 0) << ::testing::PrintToString(typed.lines);
}

TEST_F(JointChecks, EachBrokenRuleGivesExactlyItsLine)
{
    const std::string lessEq = std::string(" #S") + '\xA3' + " 0)";
    const std::string LE = std::string("\\f3 ") + '\xA3' + "\\f0 ";
    const std::vector<Case> cases = {
        // Joint
        {"moment joint without bracing", MomentEC3, 1, [](TJointData& j) { j.Braced = 0; }, true,
         Text("MainInput", "Bracing") + " not selected", ""},
        {"no configuration", FinPlateBS, 3, [](TJointData& j) { j.SetCodCfg(0); }, true,
         Text("MainInput", "Configuration") + " not selected", ""},
        {"flange throat missing", MomentEC3, 1, [](TJointData& j) { j.ep->afb_w = 0; }, true,
         "(a#Df#d" + lessEq, ""},
        {"flange weld beyond the column end", WeldedEC3, 1, [](TJointData& j) { j.c->e = 10; }, true,
         std::string("e#Dc#d < a#Df#d\\f3 ") + '\xD6' + "\\f0 2", std::string("e#Dc#d #S") + '\xB3' + " 12 mm"},
        // Members
        {"beam inclined upwards", MomentEC3, 1, [](TJointData& j) { j.b->al_deg = 50; }, true,
         Text("Beam Data", "BoxInclination") + " > 45\xB0", ""},
        {"beam inclined downwards", MomentEC3, 1, [](TJointData& j) { j.b->al_deg = -50; }, true,
         Text("Beam Data", "BoxInclination") + " < -45\xB0", ""},
        {"moment beam without length", MomentEC3, 1, [](TJointData& j) { j.b->L = 0; }, false,
         "L#Db#d not given (" + Text("CheckData", "W1") + ")", ""},
        {"no column size", MomentEC3, 1, [](TJointData& j) { j.c->SectionSize.clear(); }, true,
         Text("MainInput", "Column") + ": " + Text("MainInput", "SectionSize") + " not selected", ""},
        {"BS gap below 10 mm", FinPlateBS, 3, [](TJointData& j) { j.b->gap = 8; }, true,
         Text("Member", "Chk_BS_Simple1"), AtLeastText(Text("Connection", "Gap"), "10.0")},
        // A part whose grade gives no strength for its thickness: a web left without a
        // grade, a flange thicker than the grade's last range (S 235 ends at 250 mm).
        {"beam web without a grade", MomentEC3, 1,
         [](TJointData& j) { j.b->Material->SetMaterialName(1, MaterialNotDefined); }, true,
         Text("MainInput", "Beam") + ", " + Text("Member", "Web") + " (", Text("CheckData", "NoStrength")},
        {"column flange beyond the grade's thicknesses", MomentEC3, 1,
         [](TJointData& j) {
             j.c->Userdef = true;
             j.c->proftyp = TMember::kWelded;
             j.c->Usr = {300, 260, 300, 260, 900, 20, 0, 0, 8, 8};
         },
         true, Text("MainInput", "Column") + ", " + Text("Member", "UpperFlange") + " (S 235): ",
         Text("CheckData", "NoStrength") + " t = 260 mm"},
        // Materials
        // The placeholder shown while no grade is chosen is no grade: the part's material,
        // a bolt grade, a member's material.
        {"end plate of the placeholder", MomentEC3, 1,
         [](TJointData& j) { j.ep->Material->SetMaterialName(0, MaterialNotDefined); }, true,
         Text("MainInput", "Material") + " not selected", ""},
        {"bolt grade of the placeholder", MomentEC3, 1,
         [](TJointData& j) { j.ep->Bolts->Grade().SetMaterialName(0, MaterialNotDefined); }, true,
         Text("ComponentInput", "Bolts") + ": " + Text("EndPlate", "Grade") + " not selected", ""},
        {"fin plate of the placeholder, EC3", FinPlateBS, 1,
         [](TJointData& j) { j.fp->Material->SetMaterialName(0, MaterialNotDefined); }, true,
         Text("MainInput", "Material") + " not selected", ""},
        {"column of the placeholder", MomentEC3, 1,
         [](TJointData& j) {
             for (int part = 0; part < 3; ++part)
                 j.c->Material->SetMaterialName(part, MaterialNotDefined);
         },
         true, Text("MainInput", "Material") + " not selected", ""},
        {"BS steel grade", FinPlateBS, 3, [](TJointData& j) { j.fp->Material->SetMaterialName(0, "S 235"); }, true,
         Text("Material", "Chk_BS_Simple1"), ""},
        {"user material without a name", MomentEC3, 1,
         [](TJointData& j) { j.ep->Material->IsUserMaterial = true; j.ep->Material->UsedFy[0] = 235; }, false,
         Text("MainInput", "Material") + " not given", ""},
        // Plates
        {"plate without thickness", FinPlateBS, 3, [](TJointData& j) { j.fp->SetT(0); }, true,
         "(" + Text("Plate", "Thickness") + lessEq, ""},
        {"BS fin plate too short", FinPlateBS, 3,
         [](TJointData& j) {
             j.fp->SetH(250);
             j.fp->Bolts->p2 = {60, 70, 70, 50};  // the rows' list over the 250
         },
         false,
         Text("Plate", "Chk_BS_Simple1"), Text("Plate", "Height") + " \\f3 " + '\xB3' + "\\f0  0.6 h#Db#d = 272.1 mm"},  // 0.6 x 453.4 = 272.04, up
        // s = 5 / 0.7 = 7.1 < 0.8 x 10; a_w = 5.6 gives s = 8.0 (5.57 already rounds to it).
        {"BS fin plate weld too small", FinPlateBS, 3, [](TJointData& j) { j.fp->awb_w = 5; }, true,
         Text("Plate", "Chk_BS_Simple3"), "5.6 mm"},
        // The pair of bolt columns across the plate answers to one requirement, the e2
        // that meets every rule there on the plate 200 wide (the gauge w = 200 - 2 e2):
        // e2 >= 1.2 d0 = 26.4, and the holes (d0 22) clear of the webs as the moment
        // library's reader asks: a·√2 + d0/2 from the beam web's face, r + d0/2 from the
        // column web's.
        // Gauge 200 - 2 x 75 = 50. The joint gives no welds of its own: the library takes
        // the web's throat as t_w / 2 = 3.55, the beam asks w >= 7.1 + 2 (3.55 x 1.4142 +
        // 11) = 39.14, met; the column (HEB 200 at its flange) w >= 9 + 2 (18 + 11) = 67.
        // The nut (33.53 across corners, no washer) within m of the column web, w >= 33.53
        // + 9 + 1.6 x 18 = 71.33: e2 <= 64.
        {"bolt columns in the column's web", MomentEC3, 1,
         [](TJointData& j) { j.c->strong = true; j.ep->Bolts->p2 = {75, 50, 75}; }, true,
         LangMarkupFormat("Plate", "BoltColumnInColumnWeb", {GridEntryName(gridHorizontal, 1, 2), 50.0, "67.0"}),
         "27 " + LE + " " + Text("Endplate", "Horiz") + " e2 " + LE + " 64"},
        // Welds of its own, the web's throat 10: holes 24 apart need w >= 7.1 + 2 (10 x
        // 1.4142 + 11) = 57.38, shown 57.4; e2 <= (200 - 57.38) / 2 = 71.3.
        // A column on its weak axis takes the plate on its web.
        {"bolt columns in the beam's web", MomentEC3, 1,
         [](TJointData& j) { OnTheWebOfHeb300(j); j.Cod_w = 1; j.ep->awb_w = 10; j.ep->Bolts->p2 = {88, 24, 88}; }, true,
         LangMarkupFormat("Plate", "BoltColumnInBeamWeb", {GridEntryName(gridHorizontal, 1, 2), 24.0, "57.4"}),
         "27 " + LE + " " + Text("Endplate", "Horiz") + " e2 " + LE + " 71"},
        // Gauge 150 on a 200 mm plate from e2 = 50: the second column's M20 hole (d0 22)
        // reaches 50 + 150 + 11 = 211 mm. The holes clear of the beam web's weld need w >=
        // 39.14 (above): e2 <= (200 - 39.14) / 2 = 80.4.
        {"bolt column past the plate's side", MomentEC3, 1,
         [](TJointData& j) { OnTheWebOfHeb300(j); j.ep->Bolts->p2 = {50, 150, 0}; }, true,
         LangFormat("BoltGroup", "BoltsOutside", {Text("Endplate", "Horiz"), 39.0, 211.0, 200.0}),
         "27 " + LE + " " + Text("Endplate", "Horiz") + " e2 " + LE + " 80"},
        // e2 = 10 with M20 (d0 22): the first hole starts 10 - 11 = -1 mm off the plate.
        {"bolt column past the plate's near side", MomentEC3, 1,
         [](TJointData& j) { OnTheWebOfHeb300(j); j.ep->Bolts->p2 = {10, 150, 0}; }, true,
         LangFormat("BoltGroup", "BoltsOutside", {Text("Endplate", "Horiz"), -1.0, 171.0, 200.0}),
         "27 " + LE + " " + Text("Endplate", "Horiz") + " e2 " + LE + " 80"},
        // The header plate 200 deep from e = 110 on the IPE 300: its bottom at 310, 10 mm
        // past the beam; e <= 300 - 200 = 100.
        {"header plate past the beam's depth", NotchedEC3, 1, [](TJointData& j) { j.ep->SetE(110); }, true,
         LangFormat("Checkdata", "HeaderBeyondBeam", {10.0}), AtMostText("e", "100.0")},
        {"three bolt columns in an end plate", MomentEC3, 1,
         [](TJointData& j) { j.ep->Bolts->n2 = 3; j.ep->Bolts->p2 = {50, 50, 50, 50}; }, true,
         Text("Plate", "BoltColumns"), ""},
        // Cleats
        // Cross-centres g 80 (e2 50, p1 80, e2n 50): the finding names the field of the page.
        {"BS header plate cross-centres below 90", HeaderPlateBS, 3,
         [](TJointData& j) { j.ep->Bolts->p2 = {50, 80, 50}; }, false, Text("BoltGroup", "Chk_BS_Simple12"),
         Text("Endplate", "Horiz") + " p1 \\f3 " + '\xB3' + "\\f0  90 mm"},
        {"BS cleat too thick", WebCleatsBS, 3,
         [](TJointData& j) {
             j.cl2->Angle->SetSize("100x100x12");
             // The lines across the legs now 100 wide.
             j.cl2->ColumnBolts->p1 = j.cl2->BeamBolts->p1 = {45, 55};
         },
         false,
         Text("Cleat", "Chk_BS_Simple1"), ""},
        // Two lines that find room on the leg (M12, holes of 14 at 41 and 71 of its 90,
        // 2.5 x 12 = 30 apart, 41 x 2 + 8.5 = 90.5 >= 90 apart across the web, 19 >=
        // 1.25 x 14 = 17.5 from the toe): the rule, not the room, refuses them.
        {"BS two bolt lines in the column leg", WebCleatsBS, 3,
         [](TJointData& j) { Bolts(*j.cl2->ColumnBolts, "M12", "8.8", 2, {41, 30, 19}, 3, {50, 90, 90, 50}); },
         true,
         Text("Cleat", "Chk_BS_Simple3"), ""},
        {"BS cross-centres below 90", WebCleatsBS, 3, [](TJointData& j) { j.cl2->ColumnBolts->p1 = {35, 55}; }, false,
         Text("Cleat", "Chk_BS_Simple7"), std::string("g \\f3 ") + '\xB3' + "\\f0  90 mm"},
        {"cleat without length", WebCleatsBS, 3, [](TJointData& j) { j.cl2->Angle->SetL(0); }, true,
         "(" + Text("Cleat", "Length") + lessEq, ""},
        // Notch
        {"notch too shallow", NotchedEC3, 1, [](TJointData& j) { j.b->Notch->SetH(40); }, true,
         Text("CheckData", "Notch1"), std::string("H \\f3 ") + '\xB3' + "\\f0  43 mm"},
        {"notch without type", NotchedEC3, 1, [](TJointData& j) { j.b->Notch->SetType(0); }, true,
         Text("Notch", "Configuration") + " " + Text("CheckData", "NotSelected"), ""},
        // Haunch: flange level 500 -> 329, 29 mm from row 3 at 300.
        {"haunch flange near a bolt row", MomentEC3, 1, [](TJointData& j) { j.hb->SetH(29); }, true,
         "Bolt row 3 lies less than 30 mm", ""},
        {"haunch flange too narrow", MomentEC3, 1, [](TJointData& j) { j.hb->b = 44; }, false,
         Text("CheckData", "Haunch1"), ""},
        // Bolt groups, Eurocode 3
        // The rows' entry required meets the rules down the plate too, the last edge
        // distance taking up the rest of the 400: no washers, s/2 = 33.53 / 2; the last
        // row cannot stay within the beam (e1 + 250 + 16.77 > 300 - 11.31 - 10.7), so it
        // lies below it, at least 300 + 11.31 + 16.77 = 328.08, and 1.2 x 22 above the
        // plate's edge.
        {"EC3 end distance", MomentEC3, 1, [](TJointData& j) { j.ep->Bolts->p1 = {26, 100, 150, 124}; }, true,
         Text("Endplate", "Verti") + " e1 < 1.2d#D0#d",
         "79 \\f3 " + std::string(1, '\xA3') + "\\f0  " + Text("Endplate", "Verti") + " e1 \\f3 " + '\xA3' + "\\f0  123"},
        {"EC3 pitch", MomentEC3, 1, [](TJointData& j) { j.ep->Bolts->p1 = {50, 48, 202, 100}; }, true,
         Text("Endplate", "Verti") + " p1 < 2.2d#D0#d",  // 252 + p1 >= 328.08, 148 - p1 >= 26.4
         "77 \\f3 " + std::string(1, '\xA3') + "\\f0  " + Text("Endplate", "Verti") + " p1 \\f3 " + '\xA3' + "\\f0  121"},
        {"bolt size missing", MomentEC3, 1, [](TJointData& j) { j.ep->Bolts->Bolt.name.clear(); }, true,
         Text("ComponentInput", "Bolts") + ": " + Text("Endplate", "Size") + " not selected", ""},
        {"bolt grade missing", MomentEC3, 1, [](TJointData& j) { j.ep->Bolts->Grade().SetMaterialName(0, ""); }, true,
         Text("ComponentInput", "Bolts") + ": " + Text("EndPlate", "Grade") + " not selected", ""},
        {"pitch across the rows missing", MomentEC3, 1, [](TJointData& j) { j.ep->Bolts->p2[1] = 0; }, true,
         "(" + Text("Endplate", "Horiz") + " p1" + lessEq, ""},
        {"no bolt rows", MomentEC3, 1, [](TJointData& j) { j.ep->Bolts->n1 = 0; }, true,
         "(" + Text("Endplate", "Rows") + lessEq, ""},
        // Bolt groups, BS 5950-1
        {"BS fin plate bolt grade", FinPlateBS, 3, [](TJointData& j) { j.fp->Bolts->Grade().SetMaterialName(0, "10.9"); }, true,
         Text("BoltGroup", "Chk_BS_Simple6"), ""},
        // Rows at 60, 130, 200 with 90 below: 290 of the plate's 300. The last distance
        // that fills it: 300 - 60 - 70 - 70 = 100.
        {"BS fin plate rows short of its height", FinPlateBS, 3,
         [](TJointData& j) { j.fp->Bolts->p2 = {60, 70, 70, 90}; }, true,
         LangFormat("BoltGroup", "ListNotExtent", {Text("Endplate", "Verti"), 290.0, 300.0}),
         Down("e1n") + " = 100.0 mm"},
        {"BS fin plate end distance below 2d", FinPlateBS, 3, [](TJointData& j) { j.fp->Bolts->p2 = {35, 70, 95, 100}; }, true,
         Text("BoltGroup", "Chk_BS_Simple9"), AtLeastText(Down("e1"), "40.0")},
        // The line 45 from the weld (e2n, the list runs from the free edge), 35 from the
        // beam's end (gap 10), less than 2d = 40: named by the grid's distance, which
        // needs 40 + 10.
        {"BS fin plate beam end below 2d", FinPlateBS, 3, [](TJointData& j) { j.fp->Bolts->p1 = {55, 45}; }, true,
         Text("BoltGroup", "Chk_BS_Simple7") + " (35.0 mm < 40.0 mm)",
         Text("Endplate", "Horiz") + " e2n \\f3 " + '\xB3' + "\\f0  50 mm"},
        // 49.99 - 10 = 39.99 stands below 40 by its hundredth: said so, not "40.0 < 40.0".
        {"BS fin plate beam end a hundredth below 2d", FinPlateBS, 3, [](TJointData& j) { j.fp->Bolts->p1 = {50.01, 49.99}; },
         true, Text("BoltGroup", "Chk_BS_Simple7") + " (39.99 mm < 40.0 mm)",
         Text("Endplate", "Horiz") + " e2n \\f3 " + '\xB3' + "\\f0  50 mm"},
        {"BS cleat beam end below 1.25 D", WebCleatsBS, 3, [](TJointData& j) { j.b->gap = 20; }, true,
         Text("BoltGroup", "Chk_BS_Simple20") + " (25.0 mm < 27.5 mm)",
         Text("Endplate", "Horiz") + " e2 \\f3 " + '\xB3' + "\\f0  48 mm"},
        {"BS fin plate pitch below 2.5d", FinPlateBS, 3, [](TJointData& j) { j.fp->Bolts->p2 = {60, 45, 95, 100}; }, true,
         "Beam side: pitch p1 between bolts 1 and 2 less than 2.5 d", AtLeastText(Down("p1"), "50.0")},
        // The rows that give the line a lever arm, the simple library's bound: two over the
        // plate's 300 (edges 300 / 4 = 75) stand 150 apart, beyond 14 t_w = 119; three
        // (edges 300 / 6 = 50) stand 100 apart, within it and within 11 t = 110 of the edges.
        {"BS fin plate single bolt", FinPlateBS, 3, [](TJointData& j) { j.fp->Bolts->n2 = 1; j.fp->Bolts->p2 = {60, 0}; }, true,
         Text("BoltGroup", "Chk_BS_Simple34"), Text("Endplate", "Rows") + " \\f3 " + '\xB3' + "\\f0  3"},
        {"BS integrity bolt grade", WebCleatsBS, 3,
         [](TJointData& j) { j.IsStrucInt = true; j.cl2->ColumnBolts->Grade().SetMaterialName(0, "10.9"); }, true,
         Text("BoltGroup", "Chk_BS_Simple33"), ""},
        {"BS cleat edge below 1.25 D", WebCleatsBS, 3, [](TJointData& j) { j.cl2->ColumnBolts->p2 = {27, 90, 90, 73}; }, true,
         Text("BoltGroup", "Chk_BS_Simple23"), AtLeastText(Down("e1"), "27.5")},
        {"BS cleat pitch above 14 t", WebCleatsBS, 3,
         [](TJointData& j) { j.cl2->ColumnBolts->p2 = {30, 121, 90, 39}; }, true,
         "Pitch p1 between bolts 1 and 2 greater than the largest pitch", AtMostText(Down("p1"), "120.4")},
        {"BS cleat edge beyond the largest", WebCleatsBS, 3,
         [](TJointData& j) {
             j.cl2->Angle->SetL(400);
             j.cl2->ColumnBolts->p2 = {50, 90, 90, 170};
             j.cl2->BeamBolts->p2 = {110, 90, 90, 110};  // at the largest, over the 400
         },
         false,
         Text("BoltGroup", "Chk_BS_Simple39"), AtMostText(Down("e1n"), "110.0")},
        // A stronger grade is held closer: 11 t e, e = sqrt(275 / 355), 110 x 0.8801 =
        // 96.8, to the millimetre 97; 112 lies beyond it.
        {"BS cleat edge beyond the largest, S 355", WebCleatsBS, 3,
         [](TJointData& j) {
             for (int p = 0; p < 2; ++p)
                 j.cl2->Angle->Material->SetMaterialName(p, "S 355");
             j.cl2->Angle->SetL(400);
             j.cl2->ColumnBolts->p2 = {50, 119, 119, 112};
             j.cl2->BeamBolts->p2 = {97, 90, 116, 97};  // at the largest
         },
         false,
         Text("BoltGroup", "Chk_BS_Simple39"), AtMostText(Down("e1n"), "97.0")},
    };
    for (const auto& c : cases) {
        TJointData j;
        c.build(j);
        c.breakIt(j);
        const Report r = RunCheck(j, c.designCode);
        EXPECT_EQ(r.errors, c.error ? 1 : 0) << c.name;
        EXPECT_EQ(r.warnings, c.error ? 0 : 1) << c.name;
        EXPECT_TRUE(r.has(c.text)) << c.name << ": " << c.text << "\n" << [&r] {
            std::string all;
            for (const auto& l : r.lines)
                all += l + "\n";
            return all;
        }();
        if (!c.required.empty()) {
            EXPECT_TRUE(r.has(c.required)) << c.name << ": " << c.required << "\n" << [&r] {
                std::string all;
                for (const auto& l : r.lines)
                    all += l + "\n";
                return all;
            }();
        }
        EXPECT_FALSE(r.has("ERROR in ")) << c.name;
        if (r.errors + r.warnings != 1)
            for (const auto& l : r.lines)
                ADD_FAILURE() << c.name << ": " << l;
    }
}

// A fin plate's bolts keep their distance from the beam's end: its horizontal list runs
// from the free edge (e2) to the weld (e2n), and the line stands e2n - gap from the end.
// BS 5950-1 with e2 50 / e2n 40 and gap 10 leaves 30 mm, less than 2d = 40 (the message
// says so, and asks e2n >= 50); e2 40 / e2n 50 leaves 40. Eurocode 3 and DIN 18800 ask
// 1.2 d0 = 26.4 mm: e2n 35 leaves 25, e2n 37 leaves 27. Or the beam's end comes nearer:
// a gap of 35 - 26.4 = 8.6 clears it, where the code asks no gap; under BS 5950-1 the 40 -
// 40 = 0 it would take is less than the least gap of 10 mm, and no gap is offered.
TEST_F(JointChecks, BoltsKeepTheirDistanceFromTheBeamsEnd)
{
    const auto required = [](double e2n) {
        return Text("Endplate", "Horiz") + " e2n \\f3 " + '\xB3' + "\\f0  " + std::to_string(static_cast<int>(e2n)) + " mm";
    };
    const auto orGap = [](const char* gap) {
        return Text("CheckData", "Or") + "   " + Text("Connection", "Gap") + " \\f3 " + '\xA3' + "\\f0  " + gap + " mm";
    };
    {
        TJointData j;
        FinPlateBS(j);
        j.fp->SetB(90);
        Bolts(*j.fp->Bolts, "M20", "8.8", 1, {50, 40}, 3, {60, 70, 70, 100});
        Report r = RunCheck(j, 3);
        EXPECT_TRUE(r.has(Text("BoltGroup", "Chk_BS_Simple7") + " (30.0 mm < 40.0 mm)"));
        EXPECT_TRUE(r.has(required(50)));
        EXPECT_FALSE(r.has(Text("Connection", "Gap") + " \\f3 " + '\xA3'));
        Bolts(*j.fp->Bolts, "M20", "8.8", 1, {40, 50}, 3, {60, 70, 70, 100});
        r = RunCheck(j, 3);
        EXPECT_FALSE(r.has(Text("BoltGroup", "Chk_BS_Simple7")));
    }
    for (int code : {1, 2}) {
        TJointData j;
        FinPlateBS(j);
        Bolts(*j.fp->Bolts, "M20", "8.8", 1, {65, 35}, 3, {60, 70, 70, 100});
        const Report r = RunCheck(j, code);
        EXPECT_TRUE(r.has(Text("BoltGroup", "BeamEnd") + " (25.0 mm < 26.4 mm)")) << code;
        EXPECT_TRUE(r.has(required(37) + "   " + orGap("8.6"))) << code;
        Bolts(*j.fp->Bolts, "M20", "8.8", 1, {63, 37}, 3, {60, 70, 70, 100});
        EXPECT_FALSE(RunCheck(j, code).has(Text("BoltGroup", "BeamEnd"))) << code;
    }
}

// A German screen read "w > 37.8 mm" among fields typed with a comma: the figures the
// findings require come with the screen's decimal sign.
TEST_F(JointChecks, RequiredFiguresComeWithTheScreensDecimalSign)
{
    struct Separator {
        char before = DecimalSeparator;
        ~Separator() { DecimalSeparator = before; }
    } separator;
    const struct {
        const char* name;
        std::function<void(TJointData&)> build;
        int designCode;
        std::function<void(TJointData&)> breakIt;
        std::string point;
        std::string comma;
    } cases[] = {
        // As in the table above: p1 = 14 t = 120.4.
        {"BS cleat pitch above 14 t", WebCleatsBS, 3, [](TJointData& j) { j.cl2->ColumnBolts->p2 = {30, 121, 90, 39}; },
         AtMostText(Down("p1"), "120.4"), AtMostText(Down("p1"), "120,4")},
    };
    for (const auto& c : cases)
        for (const char sign : {'.', ','}) {
            DecimalSeparator = sign;
            TJointData j;
            c.build(j);
            c.breakIt(j);
            const Report r = RunCheck(j, c.designCode);
            EXPECT_TRUE(r.has(sign == '.' ? c.point : c.comma)) << c.name << " with '" << sign << "'";
        }
}

// Rows raised to ten on the 400 mm plate, the pitch of 100 copied down: the holes of
// the last rows stand below the plate (50 + 100 + 150 + 7 x 100 + 11 = 1011 mm), and the
// check says so, beside the end distance that the code direction reads and the row that
// comes near the haunch's flange: every finding at once.
TEST_F(JointChecks, BoltsBelowThePlateAreAnError)
{
    TJointData j;
    MomentEC3(j);
    TBoltData& g = *j.ep->Bolts;
    g.n1 = 10;
    g.p1 = {50, 100, 150, 100, 100, 100, 100, 100, 100, 100, -600, 0};
    const Report r = RunCheck(j, 1);
    EXPECT_TRUE(r.has(LangFormat("BoltGroup", "BoltsOutside", {Text("Endplate", "Verti"), 39.0, 1011.0, 400.0})));
    EXPECT_TRUE(r.has(GridEntryName(gridVertical, 10, 10) + " < 1.2d"));
    EXPECT_TRUE(r.has(LangFormat("Checkdata", "Haunch2", {5LL})));
    EXPECT_EQ(r.errors, 3) << ::testing::PrintToString(r.lines);
}

TEST_F(JointChecks, CodeDependentRules)
{
    // A simple joint needs no bracing; a moment joint does.
    TJointData simple;
    FinPlateBS(simple);
    simple.Braced = 0;
    EXPECT_EQ(RunCheck(simple, 3).errors, 0);

    // The BS rules do not apply under Eurocode 3: a 10.9 fin plate passes there.
    simple.fp->Bolts->Grade().SetMaterialName(0, "10.9");
    EXPECT_EQ(RunCheck(simple, 1).errors, 0);

    // With optimised welds no throat is required.
    TJointData welded;
    WeldedEC3(welded);
    welded.ep->afb_w = welded.ep->awb_w = 0;
    welded.WeldOptim = true;
    EXPECT_EQ(RunCheck(welded, 1).errors, 0);

    // Haunch flange 30 mm from row 3: on the limit, no error.
    TJointData moment;
    MomentEC3(moment);
    moment.hb->SetH(30);
    EXPECT_EQ(RunCheck(moment, 1).errors, 0);

    // A deep beam on a fin plate: span 15000 needs h >= 15000 / 20 = 750 > 677.9.
    TJointData deep;
    FinPlateBS(deep);
    Member(*deep.b, true, "UB", "686x254x125", "S 275");
    deep.b->gap = 20;
    deep.fp->SetH(420);  // >= 0.6 x 677.9 = 406.7
    deep.fp->SetE(40);   // below the top flange and its root, 16.2 + 15.2 = 31.4
    deep.fp->SetB(110);  // the line 60 from the weld, 40 = 2 d beyond the gap of 20
    Bolts(*deep.fp->Bolts, "M20", "8.8", 1, {50, 60}, 5, {60, 70, 70, 70, 70, 80});
    deep.b->L = 12000;
    EXPECT_EQ(RunCheck(deep, 3).errors, 0);
    deep.b->L = 15000;
    const Report r = RunCheck(deep, 3);
    EXPECT_EQ(r.errors, 1);
    EXPECT_TRUE(r.has(Text("Member", "Chk_BS_Simple2")));
    EXPECT_TRUE(r.has(AtLeastText("h", "750")));

    // Corrosive environment: largest edge distance 40 + 4 x 10 = 80 instead of 110, and
    // in the column leg the largest pitch min(200, 16 x 8.6) = 137.6 instead of 14 x 8.6
    // = 120.4.
    TJointData cleats;
    WebCleatsBS(cleats);
    cleats.cl2->ColumnBolts->p2 = {50, 125, 55, 50};
    EXPECT_EQ(RunCheck(cleats, 3).errors, 1);                 // 125 > 120.4
    const Report corrosive = RunCheck(cleats, 3, "all", true);
    EXPECT_EQ(corrosive.errors, 0);                      // 125 <= 137.6
    EXPECT_EQ(corrosive.warnings, 0);
    cleats.cl2->ColumnBolts->p2 = {50, 90, 55, 85};
    const Report edge = RunCheck(cleats, 3, "all", true);
    EXPECT_EQ(edge.warnings, 1);                         // 85 > 80
    EXPECT_TRUE(edge.has(AtMostText(Down("e1n"), "80.0")));
}

TEST_F(JointChecks, OneBoltColumnStandsInBothWebs)
{
    // One column of a pair laid out symmetric stands on the axis, gauge 0: the beam asks
    // w >= 7.1 + 2 (3.55 x 1.4142 + 11) = 39.14 (the library's throat t_w / 2, the joint
    // giving no welds of its own), the column w >= 9 + 2 (18 + 11) = 67.
    TJointData j;
    MomentEC3(j);
    j.c->strong = true;
    Bolts(*j.ep->Bolts, "M20", "8.8", 3, {50, 100, 150, 100}, 1, {100, 100});
    const Report r = RunCheck(j, 1);
    EXPECT_EQ(r.errors, 2);
    const std::string gauge = GridEntryName(gridHorizontal, 1, 2);
    EXPECT_TRUE(r.has(LangMarkupFormat("Plate", "BoltColumnInBeamWeb", {gauge, 0.0, "39.2"})));
    EXPECT_TRUE(r.has(LangMarkupFormat("Plate", "BoltColumnInColumnWeb", {gauge, 0.0, "67.0"})));
    // The least to type stands in the finding's own line, after the subscripts of its
    // formula (t_wc, r_c), in either language.
    for (const char* least : {"= 39.2 mm", "= 67.0 mm"}) {
        const auto line = std::find_if(r.lines.begin(), r.lines.end(), [&](const std::string& l) {
            return l.find(gauge + " = 0.0 mm") != std::string::npos && l.find(least) != std::string::npos;
        });
        EXPECT_NE(line, r.lines.end()) << least;
    }
}

// A check of one page speaks of that page, under its heading, and a rule that needs
// data not yet given stays silent until it is given. The end plate of a new joint has
// no width and no edge distance e2: the loading page finds nothing, the end plate's page
// and all pages list what is missing but not the bolt columns beside the webs, which
// stand nowhere yet. Given, with the gauge 200 - 2 x 88 = 24 mm too small for web welds
// of 10 (their holes of 22 clear each other), the rule speaks under the end plate's
// heading, and the loading page still finds nothing.
TEST_F(JointChecks, PageCheckSpeaksUnderItsHeadingOfDataGiven)
{
    const auto lineOf = [](const Report& r, const std::string& text) {
        for (size_t i = 0; i < r.lines.size(); ++i)
            if (r.lines[i].find(text) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    };
    // The findings' words before their figures.
    const auto words = [](const char* key) {
        const std::string t = Text("Plate", key);
        return t.substr(0, t.find('%'));
    };
    const std::string beamWeb = words("BoltColumnInBeamWeb");
    const std::string heading = "#h2&" + Text("ComponentInput", "EndPlate") + "...";
    TJointData j;
    MomentEC3(j);
    j.ep->SetB(0);
    j.ep->Bolts->p2 = {};
    EXPECT_EQ(RunCheck(j, 1, "TabSheetForces").errors, 0);
    for (const char* filter : {"SheetEndPlate", "all"}) {
        const Report r = RunCheck(j, 1, filter);
        EXPECT_GT(r.errors, 0) << filter;
        EXPECT_EQ(lineOf(r, beamWeb), -1) << filter;
        EXPECT_EQ(lineOf(r, words("BoltColumnInColumnWeb")), -1) << filter;
    }

    TJointData given;
    MomentEC3(given);
    given.c->strong = false;
    given.ep->awb_w = 10;
    given.ep->Bolts->p2 = {88, 24, 88};
    const Report page = RunCheck(given, 1, "SheetEndPlate");
    EXPECT_EQ(page.errors, 1);
    ASSERT_GE(lineOf(page, heading), 0);
    EXPECT_GT(lineOf(page, beamWeb), lineOf(page, heading));
    EXPECT_EQ(RunCheck(given, 1, "TabSheetForces").errors, 0);
}

// The two legs of a web cleat carry a bolt group each: the line of bolts outside their
// leg names the leg. The bolts 50 + 90 + 130 = 270 mm down the 280 mm cleat: the M20
// hole (d0 = 22 mm) reaches from 50 - 11 = 39 to 270 + 11 = 281 mm.
TEST_F(JointChecks, BoltsOutsideACleatLegNameTheLeg)
{
    for (const bool beamLeg : {false, true}) {
        TJointData j;
        WebCleatsBS(j);
        TBoltData& g = beamLeg ? *j.cl2->BeamBolts : *j.cl2->ColumnBolts;
        g.p2 = {50, 90, 130, 10};
        const Report r = RunCheck(j, 1);
        const std::string leg = Text("Cleat", beamLeg ? "Leg2" : "Leg1");
        const std::string other = Text("Cleat", beamLeg ? "Leg1" : "Leg2");
        EXPECT_TRUE(r.has(leg + ": " +
                          LangFormat("BoltGroup", "BoltsOutsideLeg", {Text("Endplate", "Verti"), 39.0, 281.0, 280.0})))
            << leg;
        EXPECT_FALSE(r.has(other)) << other;
        EXPECT_FALSE(r.has("ERROR in ")) << leg;
    }
}

// Holes past both ends of a leg 280 long (M20, hole radius 11): the first 8 mm from the
// top, the last 8 + 130 + 130 + 11 = 279 within. The first distance required (11) pushes
// the last hole to 282: the last pitch required is worked out beside it, 280 - 11 - 11 -
// 130 = 128, and both typed put every hole on the leg.
TEST_F(JointChecks, HolesPastBothEndsAskForValuesThatFitTogether)
{
    TJointData j;
    WebCleatsBS(j);
    TBoltData& g = *j.cl2->ColumnBolts;
    g.p2 = {8, 130, 130, 12};
    const std::string down = Text("Endplate", "Verti");
    const Report r = RunCheck(j, 1);
    EXPECT_TRUE(r.has(down + " e1 \\f3 " + '\xB3' + "\\f0  11 mm"));
    EXPECT_TRUE(r.has(down + " p2 \\f3 " + '\xA3' + "\\f0  128 mm"));
    g.p2 = {11, 130, 128, 11};
    const std::string outside = Text("BoltGroup", "BoltsOutsideLeg");
    EXPECT_FALSE(RunCheck(j, 1).has(outside.substr(0, outside.find('('))));
}

TEST_F(JointChecks, BeamOnBeamThatCannotBeBuiltFails)
{
    {
        SCOPED_TRACE("tops level, no notch");
        TJointData j;
        BeamOnBeamEC3(j);
        for (int code : {1, 2, 3}) {
            const Report r = RunCheck(j, code);
            if (code != 3) {  // BS 5950-1 has more to say of this joint (the grade, the gap)
                EXPECT_EQ(r.errors, 2) << code;
                if (r.errors != 2)
                    for (const auto& l : r.lines)
                        ADD_FAILURE() << l;
            }
            EXPECT_TRUE(r.has(Text("CheckData", "Notch1")));
            EXPECT_TRUE(r.has(std::string("H \\f3 ") + '\xB3' + "\\f0  33 mm"));
            EXPECT_TRUE(r.has(Text("CheckData", "Notch2")));
            EXPECT_TRUE(r.has(std::string("H \\f3 ") + '\xB3' + "\\f0  133 mm"));
        }
        // The page of the notch switch shows them.
        EXPECT_EQ(RunCheck(j, 1, "TabSheetConnection").errors, 2);
        // The supporting beam is named as the members page names it, never a column.
        const Report members = RunCheck(j, 1, "TabSheetMembers");
        EXPECT_TRUE(members.has(Text("MainInput", "Beam1") + "... OK."));
        EXPECT_FALSE(members.has(Text("MainInput", "Column") + "..."));
    }
    {
        SCOPED_TRACE("notched as advised: 34 mm of web left");
        TJointData j;
        BeamOnBeamEC3(j);
        NotchBothFlanges(j);
        const Report r = RunCheck(j, 1);
        EXPECT_EQ(r.errors, 2);
        if (r.errors != 2)
            for (const auto& l : r.lines)
                ADD_FAILURE() << l;
        EXPECT_TRUE(r.has(Text("CheckData", "Notch3")));  // the plate from 50 to 250
        EXPECT_TRUE(r.has(Text("CheckData", "Notch4")));  // rows at 90, 150, 210
        // The notch no deeper than the plate's top, or the plate at the web's top and no
        // longer than the 34 mm of web the cuts leave, both together (a tenth left for its
        // place by its centre): below the top cut alone it would reach into the bottom one.
        // Either clears it: one requirement, the two alternatives joined by "or".
        EXPECT_TRUE(r.has(AtMostText("H", "50") + "   " + Text("CheckData", "Or") + "   " + AtLeastText("e", "133.0") +
                          ", " + AtMostText(Text("Plate", "Height"), "33.9")));
        EXPECT_FALSE(r.has(AtLeastText("e", "133")));
        EXPECT_FALSE(r.has("#b1&" + AtMostText("H", "50") + "#b0&")) << "the depth alone, as if both were asked";
        for (const auto& l : r.lines)
            EXPECT_EQ(l.find(Text("CheckData", "Notch1")), std::string::npos) << l;
    }
    {
        SCOPED_TRACE("a short plate on the web left: only its rows stick out");
        TJointData j;
        BeamOnBeamEC3(j);
        NotchBothFlanges(j);
        j.fp->SetE(135);
        j.fp->SetH(30);
        Bolts(*j.fp->Bolts, "M12", "8.8", 1, {50, 50}, 1, {40, -10});
        const Report r = RunCheck(j, 1);
        EXPECT_TRUE(r.has(Text("CheckData", "Notch4")));  // the row at 135 + 40 = 175
        EXPECT_FALSE(r.has(Text("CheckData", "Notch3")));
    }
}

// A beam whose end stops beyond the supporting beam's flanges needs no notch: that is
// what a long fin plate is for. Ending over them, it needs one as deep as the flange and
// root: Ceil(22.9) = 23 mm.
TEST_F(JointChecks, ABeamEndingClearOfTheSupportingFlangesNeedsNoNotch)
{
    const std::string atLeast23 = std::string("H \\f3 ") + '\xB3' + "\\f0  23 mm";
    for (int code : {1, 2, 3}) {
        SCOPED_TRACE("design code " + std::to_string(code));
        TJointData clear;
        LongFinPlate(clear, 100);
        const Report r = RunCheck(clear, code);
        EXPECT_EQ(r.errors + r.warnings, 0);
        if (r.errors + r.warnings > 0)
            for (const auto& l : r.lines)
                ADD_FAILURE() << l;

        // Notched all the same, 15 mm deep: the notch need not clear what the end clears
        // (its first row 45 + 50 - 15 = 80 mm below it, within 11 x 7.7 = 85).
        TJointData notched;
        LongFinPlate(notched, 100);
        TNotch& notch = *notched.b->Notch;
        notch.SetPresent(true);
        notch.SetType(1);
        notch.SetL(20);
        notch.SetH(15);
        notch.SetR(10);
        const Report n = RunCheck(notched, code);
        EXPECT_EQ(n.errors + n.warnings, 0);
        if (n.errors + n.warnings > 0)
            for (const auto& l : n.lines)
                ADD_FAILURE() << l;

        TJointData over;
        LongFinPlate(over, 90);
        const Report o = RunCheck(over, code);
        EXPECT_EQ(o.errors, 1);
        EXPECT_TRUE(o.has(Text("CheckData", "Notch1")));
        EXPECT_TRUE(o.has(atLeast23));
    }
}

// Grades are named without regard to blanks and case: a plate whose grade is written
// "S275" or "s 275" (a joint stored by another program) is of S 275 to every rule of
// BS 5950-1.
TEST_F(JointChecks, GradeNamesAreMatchedWithoutBlanksAndCase)
{
    for (const char* name : {"S 275", "S275", "s 275", "s275"}) {
        SCOPED_TRACE(name);
        TJointData j;
        FinPlateBS(j);
        j.fp->Material->SetMaterialName(0, name);
        ASSERT_DOUBLE_EQ(j.fp->Material->GetFy(0), 275);
        const Report r = RunCheck(j, 3);
        EXPECT_EQ(r.errors + r.warnings, 0);
        if (r.errors + r.warnings > 0)
            for (const auto& l : r.lines)
                ADD_FAILURE() << l;

        // Ductility: with M20 an S 275 part may be 0.5 x 20 = 10 mm thick; a 12 mm plate
        // (its web weld 0.8 x 12 x 0.7 = 6.72 -> 7 mm) on the 11.4 mm web of UB
        // 457x191x98 exceeds it on both sides.
        TJointData thick;
        FinPlateBS(thick);
        Member(*thick.b, true, "UB", "457x191x98", "S 275");  // h 467.2: 0.6 h = 280 <= 300
        thick.fp->SetT(12);
        thick.ep->awb_w = thick.fp->awb_w = 7;
        thick.fp->Material->SetMaterialName(0, name);
        const Report t = RunCheck(thick, 3);
        EXPECT_EQ(t.errors, 0);
        EXPECT_EQ(t.warnings, 1);
        EXPECT_TRUE(t.has(Text("Plate", "Chk_BS_Simple2")));
        EXPECT_TRUE(t.has(std::string("tp \\f3 ") + '\xA3' + "\\f0  10.0 mm"));
    }
}

TEST_F(JointChecks, FilterReportsOneSheet)
{
    TJointData j;
    NotchedEC3(j);
    j.b->Notch->SetH(40);
    const Report r = RunCheck(j, 1, "SheetNotch");
    int headings = 0;
    for (const auto& l : r.lines)
        headings += l.rfind("1#h2&", 0) == 0;
    EXPECT_EQ(headings, 1);
    EXPECT_TRUE(r.has("1#h2&" + Text("ComponentInput", "Notch") + "..."));
    EXPECT_EQ(r.errors, 1);
}

TEST_F(JointChecks, UsersNamesInTheLinesAreEscaped)
{
    TJointData j;
    MomentEC3(j);
    j.Joint_ID = "J{1}";
    j.Joint_Nam = "Hall #2 & 3 \\par";
    j.b->SetSectionSize("300}{\\b");  // a size the table lacks, named in the error
    const Report r = RunCheck(j, 1);
    EXPECT_TRUE(r.has(":#tJ\\'7b1\\'7d"));
    EXPECT_TRUE(r.has(":#tHall \\'232 \\'26 3 \\'5cpar"));
    EXPECT_TRUE(r.has("300\\'7d\\'7b\\'5cb"));
    EXPECT_FALSE(r.has("J{1}"));
    EXPECT_FALSE(r.has("\\par"));
}

// A notch with a square corner (types 1, 3, 5) has no radius to give: R = 0 passes; a
// notch ending in a round hole at its corner (types 2, 4, 6) needs R > 0, and no notch
// takes a negative radius.
TEST_F(JointChecks, NotchRadiusIsAskedForWhereTheCornerIsRound)
{
    const std::string askedForR = std::string("(R #S") + '\xA3' + " 0)";
    for (int type = 1; type <= 6; ++type)
        for (const double r : {0.0, -1.0, 10.0}) {
            SCOPED_TRACE("type " + std::to_string(type) + ", R = " + std::to_string(r));
            TJointData j;
            NotchedEC3(j);
            j.b->Notch->SetType(type);
            j.b->Notch->SetR(r);
            const bool roundCorner = type % 2 == 0;
            const bool asked = r < 0 || (r == 0 && roundCorner);
            EXPECT_EQ(RunCheck(j, 1, "SheetNotch").has(askedForR), asked);
        }
}

// What the calculation libraries would refuse (common/jointbounds.h) the input check
// refuses first, naming the field, with the number written by the digits that matter:
// an end plate of "99999999999999999999999999999" mm passed as "End plate... OK" and
// reached the data-file writer. The rules that would work out a required value from
// such a number stay silent, so no line carries thirty digits.
TEST_F(JointChecks, ValuesTheLibrariesRefuseAreErrorsNamingTheField)
{
    const struct {
        const char* name;
        std::function<void(TJointData&)> build;
        int designCode;
        std::function<void(TJointData&)> breakIt;
        std::string said;
    } cases[] = {
        {"end plate of 1e29 mm", MomentEC3, 1, [](TJointData& j) { j.ep->SetT(99999999999999999999999999999.0); },
         Text("Plate", "Thickness") + " = 1e+29 mm lies beyond 500 mm: no steel joint has such a value"},
        {"end plate of 0.001 mm", MomentEC3, 1, [](TJointData& j) { j.ep->SetT(0.001); },
         Text("Plate", "Thickness") + " = 0.001 mm lies below 1 mm"},
        {"fin plate 20 m high", FinPlateBS, 3, [](TJointData& j) { j.fp->SetH(20000); },
         Text("Plate", "Height") + " = 20000 mm lies beyond 10000 mm"},
        {"bolt pitch of 1e7 mm", MomentEC3, 1, [](TJointData& j) { j.ep->Bolts->p1[1] = 1e7; },
         Text("Endplate", "Verti") + " p1 = 1e+07 mm lies beyond 10000 mm"},
        {"beam of 1e9 mm", MomentEC3, 1, [](TJointData& j) { j.b->L = 1e9; },
         "L#Db#d = 1e+09 mm lies beyond 999999 mm"},
        {"flange weld of 1e308 mm", MomentEC3, 1, [](TJointData& j) { j.ep->afb_w = 1e308; },
         "a#Df#d = 1e+308 mm lies beyond 500 mm"},
        {"notch 1e5 mm long", NotchedEC3, 1, [](TJointData& j) { j.b->Notch->SetL(1e5); },
         "L = 1e+05 mm lies beyond 10000 mm"},
        {"user steel of 1e-308 N/mm2", NotchedEC3, 1,
         [](TJointData& j) {
             TMetal& m = *j.ep->Material;
             m.IsUserMaterial = true;
             m.UserName = "Own";
             m.UsedFy.fill(1e-308);
             m.UsedFu.fill(360);
         },
         "f#Dy#d = 1e-308 N/mm2 lies below 100 N/mm2"},
        {"haunch web of 1e300 mm", MomentEC3, 1, [](TJointData& j) { j.hb->tw = 1e300; },
         "t#Dw#d = 1e+300 mm lies beyond 500 mm"},
        {"shear typed as 1e999", FinPlateBS, 3, [](TJointData& j) { j.VB1 = TypedNumber("1e999"); },
         "V#DSd#d = inf kN lies beyond 99999 kN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData j;
        c.build(j);
        ASSERT_EQ(RunCheck(j, c.designCode).errors, 0);
        c.breakIt(j);
        const Report r = RunCheck(j, c.designCode);
        EXPECT_GE(r.errors, 1);
        bool said = false;
        for (const std::string& line : r.lines) {
            said = said || (line.find("#red&Error:") != std::string::npos && line.find(c.said) != std::string::npos);
            EXPECT_EQ(line.find("0000000000"), std::string::npos) << line;
        }
        EXPECT_TRUE(said) << c.said;
    }
}

// Every strength and bolt size that the calculation is handed answers to the least the
// libraries take (common/jointbounds.h): 100 N/mm2 of a steel or bolt grade, 1 mm of a
// bolt's diameter or hole, 1 mm2 of its stress area; none given (0) is incomplete. Just
// below the least is refused naming the field as its page or dialog labels it, the least
// itself typed is clean. A member's user steel is checked part by part (its web's f_y
// was passed when only the flange's was looked at); a bolt grade's f_u of 0 passed.
TEST_F(JointChecks, StrengthsAndBoltSizesBelowTheLeastAreRefusedNamingTheField)
{
    const auto userSteel = [](TMetal& m, int part, bool fy, double value) {
        m.IsUserMaterial = true;
        m.UserName = "Own";
        for (int p = 0; p < 3; ++p) {
            m.UsedFy[static_cast<std::size_t>(p)] = 235;
            m.UsedFu[static_cast<std::size_t>(p)] = 360;
        }
        (fy ? m.UsedFy : m.UsedFu)[static_cast<std::size_t>(part)] = value;
        // A tensile strength with a yield strength no higher: the libraries refuse f_y > f_u.
        if (!fy)
            m.UsedFy[static_cast<std::size_t>(part)] = std::min(235.0, value);
    };
    const auto bolts = [](TJointData& j) -> TBoltData& { return *j.ep->Bolts; };
    const std::string bolt = Text("ComponentInput", "Bolts");
    const std::string grade = bolt + ": " + Text("EndPlate", "Grade");
    const std::string notComplete = Text("CheckData", "NotComplete") + " (";
    const struct {
        const char* name;
        std::function<void(TJointData&, double)> set;
        double least;
        std::string field;  // as the finding begins
        std::string unit;
        std::string none;  // what 0 is said to be: incomplete, a member's part without strength
    } cases[] = {
        {"beam web f_y", [&](TJointData& j, double v) { userSteel(*j.b->Material, 1, true, v); }, 100,
         Text("MainInput", "Material") + ", " + Text("Beam data", "Web") + ": f#Dy#d", "N/mm2",
         Text("MainInput", "Beam") + ", " + Text("Member", "Web") + " (Own): " + Text("CheckData", "NoStrength")},
        {"column flange f_u", [&](TJointData& j, double v) { userSteel(*j.c->Material, 0, false, v); }, 100,
         Text("MainInput", "Material") + ", " + Text("Beam data", "Flange") + ": f#Du#d", "N/mm2",
         Text("MainInput", "Column") + ", " + Text("Member", "UpperFlange") + " (Own): " + Text("CheckData", "NoStrength")},
        {"end plate f_u", [&](TJointData& j, double v) { userSteel(*j.ep->Material, 0, false, v); }, 100,
         Text("MainInput", "Material") + ": f#Du#d", "N/mm2", notComplete + Text("MainInput", "Material") + ": f#Du#d"},
        {"bolt grade f_u",
         [&](TJointData& j, double v) {
             userSteel(bolts(j).Grade(), 0, false, v);
             bolts(j).Grade().UsedFy[0] = std::min(640.0, v);
         },
         100, grade + ": f#Du#d", "N/mm2", notComplete + grade + ": f#Du#d"},
        {"bolt stress area", [&](TJointData& j, double v) { bolts(j).Bolt.As = v; }, 1, bolt + " M20: A#Ds#d", "mm2",
         notComplete + bolt + " M20: A#Ds#d"},
        {"bolt hole", [&](TJointData& j, double v) { bolts(j).Bolt.d0 = v; }, 1, bolt + " M20: d#D0#d", "mm",
         notComplete + bolt + " M20: d#D0#d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData below, none, least;
        for (TJointData* j : {&below, &none, &least})
            MomentEC3(*j);
        c.set(below, c.least - 0.01);
        c.set(none, 0.0);
        c.set(least, c.least);
        EXPECT_TRUE(RunCheck(below, 1).has(c.field + " = " + zub::formatShortest(c.least - 0.01) + " " + c.unit +
                                           " lies below " + zub::formatShortest(c.least) + " " + c.unit));
        EXPECT_TRUE(RunCheck(none, 1).has(c.none));
        // A hole of 1 mm meets every rule of the bolts' places that a hole of 22 mm does.
        const Report r = RunCheck(least, 1);
        EXPECT_EQ(r.errors, 0) << ::testing::PrintToString(r.lines);
    }
}

// Each leg of a web cleat carries its own bolt group: every finding of a leg's group
// begins with the leg's name as the cleat page's tabs show it, and a fault of one leg
// hides none of the other's. The cleats of WebCleatsBS, 280 long; a pitch of 125 mm
// (50 + 125 + 55 + 50) exceeds the largest pitch, 14 t of the thinner part joined, on
// both legs: 14 x min(8.6, 10) = 120.4 mm on the leg on the column's web (UC 254x254x73)
// and 14 x min(8.5, 10) = 119.0 mm on the leg on the beam's web (UB 457x191x67). An end
// distance of 27 mm lies below 1.25 D = 1.25 x (20 + 2) = 27.5 mm.
TEST_F(JointChecks, CleatFindingsNameTheirLegAndBothLegsAreChecked)
{
    const std::string lessEq = std::string(" #S") + '\xA3' + " 0)";
    const struct {
        const char* name;
        std::function<void(TBoltData&)> breakIt;
        std::string column, beam;                  // the finding on each leg
        std::string columnRequired, beamRequired;  // its hint, when the rule gives one
    } cases[] = {
        {"bolt size not selected", [](TBoltData& g) { g.Bolt.name.clear(); },
         Text("ComponentInput", "Bolts") + ": " + Text("Endplate", "Size") + " not selected",
         Text("ComponentInput", "Bolts") + ": " + Text("Endplate", "Size") + " not selected", "", ""},
        {"end distance not given", [](TBoltData& g) { g.p2[0] = 0; },
         Text("CheckData", "NotComplete") + " (" + Text("Endplate", "Verti") + " e1" + lessEq,
         Text("CheckData", "NotComplete") + " (" + Text("Endplate", "Verti") + " e1" + lessEq, "", ""},
        {"pitch above the largest", [](TBoltData& g) { g.p2 = {50, 125, 55, 50}; },
         "Pitch p1 between bolts 1 and 2 greater than the largest pitch",
         "Beam side: pitch p1 between bolts 1 and 2 greater than the largest pitch", AtMostText(Down("p1"), "120.4"),
         AtMostText(Down("p1"), "119.0")},
        {"end distance below 1.25 D", [](TBoltData& g) { g.p2 = {27, 90, 90, 73}; },
         Text("BoltGroup", "Chk_BS_Simple23"), Text("BoltGroup", "Chk_BS_Simple26"), AtLeastText(Down("e1"), "27.5"),
         AtLeastText(Down("e1"), "27.5")},
    };
    const std::string columnLeg = Text("Cleat", "Leg1") + ": ", beamLeg = Text("Cleat", "Leg2") + ": ";
    for (const auto& c : cases) {
        for (const int broken : {1, 2, 3}) {  // the leg on the column, the leg on the beam, both
            SCOPED_TRACE(std::string(c.name) + (broken == 1 ? ", column leg" : broken == 2 ? ", beam leg" : ", both legs"));
            TJointData j;
            WebCleatsBS(j);
            if (broken & 1)
                c.breakIt(*j.cl2->ColumnBolts);
            if (broken & 2)
                c.breakIt(*j.cl2->BeamBolts);
            const Report r = RunCheck(j, 3);
            EXPECT_EQ(r.has(columnLeg + c.column), (broken & 1) != 0) << columnLeg + c.column;
            EXPECT_EQ(r.has(beamLeg + c.beam), (broken & 2) != 0) << beamLeg + c.beam;
            if (broken == 3 && !c.columnRequired.empty()) {
                EXPECT_TRUE(r.has(c.columnRequired)) << c.columnRequired;
                EXPECT_TRUE(r.has(c.beamRequired)) << c.beamRequired;
            }
            // No finding of a leg's bolts goes unnamed.
            for (const std::string& line : r.lines)
                if (line.find("#red&Error:") != std::string::npos || line.find("#blue&Warning:") != std::string::npos) {
                    const std::string said = line.substr(line.rfind("#t") + 2);
                    EXPECT_TRUE(said.rfind(columnLeg, 0) == 0 || said.rfind(beamLeg, 0) == 0) << said;
                }
        }
    }
}

// The fin plate's welds are judged under the welds' heading: a web weld of 5 mm on the
// 10 mm plate is weaker than the plate (its leg 5 / 0.7 = 7.1 mm short of 0.8 t = 8 mm;
// a_w = 5.6 mm gives the leg 8.0 mm).
// The welds' line is then no "OK", the fin plate's is, and the page of the welds shows
// the finding where the fin plate's page does not.
TEST_F(JointChecks, FinPlateWeldFindingStandsUnderTheWelds)
{
    TJointData j;
    FinPlateBS(j);
    j.ep->awb_w = j.fp->awb_w = 5;
    const auto lineOf = [](const Report& r, const std::string& text) {
        for (size_t i = 0; i < r.lines.size(); ++i)
            if (r.lines[i].find(text) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    };
    const std::string welds = Text("ComponentInput", "Welds"), finPlate = Text("ComponentInput", "FinPlate");
    const Report r = RunCheck(j, 3);
    EXPECT_EQ(r.errors, 1);
    const int heading = lineOf(r, "1#h2&" + welds + "...");
    const int finding = lineOf(r, Text("Plate", "Chk_BS_Simple3"));
    ASSERT_GE(heading, 0);
    EXPECT_GT(finding, heading);
    EXPECT_TRUE(r.has("5.6 mm"));
    EXPECT_EQ(lineOf(r, welds + "... OK."), -1);
    EXPECT_GE(lineOf(r, finPlate + "... OK."), 0);
    EXPECT_TRUE(RunCheck(j, 3, "SheetWelds").has(Text("Plate", "Chk_BS_Simple3")));
    EXPECT_EQ(RunCheck(j, 3, "SheetFinPlate").errors, 0);
}

// Holes that overlap, or reach past the plate's edge, are no bolt group: the end plate of
// the moment joint (M20, holes d0 = 22; rows at 50, 150, 300 of 400, columns 50 from the
// sides of 200 at a gauge of 100), each least distance 0.1 mm short, met and passed, as
// the moment library's reader takes them: a pitch and the gauge of d0 = 22, the first row
// and the last d0/2 = 11 from the plate's top and bottom. Short of a pitch, the finding
// names the entry and asks for d0; met, the code's own 2.2 d0 is what is left to say.
TEST_F(JointChecks, HolesThatOverlapAreRefused)
{
    const std::string overlap = Text("BoltGroup", "HolesOverlap").substr(0, Text("BoltGroup", "HolesOverlap").find(':'));
    const std::string outside = Text("BoltGroup", "BoltsOutside").substr(0, Text("BoltGroup", "BoltsOutside").find('('));
    const struct Case {
        const char* name;
        std::array<double, 12> p1, p2;
        std::string finding;  // empty: none of the holes' findings
        std::string required;
    } cases[] = {
        {"pitch 0.1 short of d0", {50, 100, 21.9, 228.1}, {50, 100, 50},
         LangFormat("BoltGroup", "HolesOverlap", {GridEntryName(gridVertical, 2, 3), 21.9, "d#D0#d", 22.0}),
         GridEntryName(gridVertical, 2, 3) + " \\f3 \xB3\\f0  22 mm"},
        {"pitch d0", {50, 100, 22, 228}, {50, 100, 50}, "", ""},
        {"pitch 0.1 beyond d0", {50, 100, 22.1, 227.9}, {50, 100, 50}, "", ""},
        {"gauge 0.1 short of d0", {50, 100, 150, 100}, {50, 21.9, 128.1},
         LangFormat("BoltGroup", "HolesOverlap", {GridEntryName(gridHorizontal, 1, 2), 21.9, "d#D0#d", 22.0}),
         GridEntryName(gridHorizontal, 1, 2) + " \\f3 \xB3\\f0  22 mm"},
        {"gauge d0", {50, 100, 150, 100}, {50, 22, 128}, "", ""},
        {"gauge 0.1 beyond d0", {50, 100, 150, 100}, {50, 22.1, 127.9}, "", ""},
        {"first row 0.1 short of d0/2", {10.9, 139.1, 150, 100}, {50, 100, 50},
         LangFormat("BoltGroup", "BoltsOutside", {Text("Endplate", "Verti"), -0.1, 311.0, 400.0}), ""},
        {"first row d0/2", {11, 139, 150, 100}, {50, 100, 50}, "", ""},
        {"first row 0.1 beyond d0/2", {11.1, 138.9, 150, 100}, {50, 100, 50}, "", ""},
        {"last row 0.1 short of d0/2", {50, 100, 239.1, 10.9}, {50, 100, 50},
         LangFormat("BoltGroup", "BoltsOutside", {Text("Endplate", "Verti"), 39.0, 400.1, 400.0}), ""},
        {"last row d0/2", {50, 100, 239, 11}, {50, 100, 50}, "", ""},
        {"last row 0.1 beyond d0/2", {50, 100, 238.9, 11.1}, {50, 100, 50}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData j;
        MomentEC3(j);
        TBoltData& g = *j.ep->Bolts;
        ASSERT_DOUBLE_EQ(g.Bolt.d0, 22.0);
        g.p1 = c.p1;
        g.p2 = c.p2;
        const Report r = RunCheck(j, 1);
        if (c.finding.empty()) {
            EXPECT_FALSE(r.has(overlap));
            EXPECT_FALSE(r.has(outside));
            continue;
        }
        EXPECT_TRUE(r.has(c.finding)) << c.finding;
        // The hole's diameter, subscript and figure, stands in the finding's line (a "#"
        // of the language text would have cut the line after "< d").
        if (c.finding.rfind(overlap, 0) == 0) {
            EXPECT_TRUE(r.has(" mm < d#D0#d = 22.0 mm")) << c.finding;
        }
        if (!c.required.empty()) {
            EXPECT_TRUE(r.has(c.required)) << c.required;
        }
    }
}

// A moment joint's beam and column are I or H sections: a tube in either place (CHS,
// RHS, and the square SHS, which was taken for a rolled I section) is refused naming the
// member and why; the same tube in a simple joint is none of the moment check's business.
TEST_F(JointChecks, HollowMembersOfAMomentJointAreRefused)
{
    const struct {
        bool beam;
        const char* series;
        const char* size;
    } cases[] = {
        {true, "CHS", "219.1x10"}, {true, "RHS", "300x200x10"}, {true, "SHS", "200x200x10"},
        {false, "SHS", "200x200x10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        TJointData j;
        MomentEC3(j);
        TMember& m = c.beam ? *j.b : *j.c;
        Member(m, c.beam, c.series, c.size, "S 235");
        ASSERT_FALSE(m.Caption.empty());
        EXPECT_NE(m.proftyp, TMember::kRolled);
        const std::string finding =
            Text("MainInput", c.beam ? "Beam" : "Column") + ": " + c.series + " " + Text("CheckData", "HollowSection");
        EXPECT_TRUE(RunCheck(j, 1).has(finding)) << finding;
        j.SetFraming(1);
        EXPECT_FALSE(RunCheck(j, 1).has(Text("CheckData", "HollowSection")));
    }
}

// The web cleats L 90 x 90 x 10 (r 11) with M20 in holes of 22 mm: a hole's edge stays
// t + r = 21 mm from the heel, its centre 21 + 11 = 32 mm. The heel distance (the list
// across begins there on either leg) 0.1 mm below is refused under every code, naming
// the leg and asking the least; at and above it the rule is silent. The simple library
// refuses the same joint (its tests).
TEST_F(JointChecks, ACleatLegsHolesStayClearOfTheRoot)
{
    const std::string GE = std::string("\\f3 ") + '\xB3' + "\\f0 ";
    const std::string heel = Text("Endplate", "Horiz") + " e2";
    for (const int code : {1, 2, 3})
        for (const bool beamLeg : {false, true})
            for (const double z : {31.9, 32.0, 32.1}) {
                SCOPED_TRACE(testing::Message() << "code " << code << (beamLeg ? ", beam leg" : ", column leg")
                                                << ", e2 = " << z);
                TJointData j;
                WebCleatsBS(j);
                ASSERT_DOUBLE_EQ(j.cl2->Angle->tf, 10.0);
                ASSERT_DOUBLE_EQ(j.cl2->Angle->r1, 11.0);
                TBoltData& g = beamLeg ? *j.cl2->BeamBolts : *j.cl2->ColumnBolts;
                g.p1 = {z, 90 - z};
                const Report r = RunCheck(j, code);
                const std::string leg = Text("Cleat", beamLeg ? "Leg2" : "Leg1") + ": ";
                const bool refused = z < 32.0;
                EXPECT_EQ(r.has(leg + LangFormat("BoltGroup", "BoltsInCleatRoot", {heel, z, 21.0, 32.0})), refused);
                EXPECT_EQ(r.has(heel + " " + GE + " 32 mm"), refused);
                // Under BS 5950-1 the beam leg's bolts stand e2 - gap = 22 mm from the
                // beam's end as well, less than 1.25 D = 27.5 mm: that finding stays.
                if (code == 3) {
                    EXPECT_EQ(r.errors, (refused ? 1 : 0) + (beamLeg ? 1 : 0));
                }
            }
}

// Web cleats on a column's flange (configuration 3) with a top notch L 100, H 30: the
// beam runs into no flange of the column, so none of the beam-on-beam notch rules
// applies (they asked H >= 33 and H >= 133 of an IPE on a HEB, no depth meeting both).
// What the notch leaves of the web still carries the cleats, as the library asks: the
// cleats from 50 below the top clear the cut, from 20 they stand in it.
TEST_F(JointChecks, ANotchOfABeamOnAColumnFlangeKnowsTheColumn)
{
    for (const int code : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        TJointData j;
        WebCleatsBS(j);
        j.cl2->SetE(50);
        TNotch& notch = *j.b->Notch;
        notch.SetPresent(true);
        notch.SetType(1);
        notch.SetL(100);
        notch.SetH(30);
        notch.SetR(0);
        Report r = RunCheck(j, code);
        EXPECT_FALSE(r.has(Text("Checkdata", "Notch1"))) << code;
        EXPECT_FALSE(r.has(Text("Checkdata", "Notch2"))) << code;
        EXPECT_FALSE(r.has(Text("Notch", "Chk_BS_Simple1"))) << code;
        EXPECT_FALSE(r.has(Text("Notch", "Chk_BS_Simple2"))) << code;
        EXPECT_FALSE(r.has(Text("Checkdata", "Notch3"))) << code;
        j.cl2->SetE(20);
        r = RunCheck(j, code);
        EXPECT_TRUE(r.has(Text("Checkdata", "Notch3"))) << code;
    }
}

// A fin plate's two bolt lines stand across the load: the code's least gauge holds
// them, as the simple library refuses them by (its tests). M20 in holes of 22: Eurocode 3
// its least pitch 2.2 d0 = 48.4, DIN 18800 2.4 d0 = 52.8, BS 5950-1 2.5 d = 50 (its pitch
// either way); the finding names the entry and the least, the requirement the figure
// that clears it. Eurocode 3 asks 3.0 d0 = 66 where it can: a gauge between the two is
// calculated with a warning that cites the clause (the joint is not held by it).
TEST_F(JointChecks, AFinPlatesBoltLinesKeepTheCodesLeastGaugeAcrossTheLoad)
{
    const struct Case {
        int code;
        double gauge;
        const char* formula;  // "" where the gauge passes
        double least;
        const char* asked;
        bool warned;
    } cases[] = {
        {1, 48.3, "2.2 d0", 48.4, "48.4", false}, {1, 48.4, "", 0, "", true}, {1, 60, "", 0, "", true},
        {1, 66, "", 0, "", false},                {2, 52.7, "2.4 d0", 52.8, "52.8", false},
        {2, 52.8, "", 0, "", false},              {3, 60, "", 0, "", false},
    };
    const std::string gauge = GridEntryName(gridHorizontal, 1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", gauge " << c.gauge);
        TJointData j;
        FinPlateBS(j);
        j.fp->SetB(140);
        Bolts(*j.fp->Bolts, "M20", "8.8", 2, {40, c.gauge, 100 - c.gauge}, 3, {60, 70, 70, 100});
        const Report r = RunCheck(j, c.code);
        const bool refused = *c.formula != '\0';
        EXPECT_EQ(r.has(Text("BoltGroup", "PitchBelowLeast").substr(0, 20)), refused);
        if (refused) {
            EXPECT_TRUE(r.has(LangFormat("BoltGroup", "PitchBelowLeast", {gauge, c.gauge, c.formula, c.least})));
            EXPECT_TRUE(r.has(AtLeastText(gauge, c.asked)));
        }
        EXPECT_EQ(r.has(Text("BoltGroup", "GaugeBelowNormal").substr(0, 20)), c.warned);
        if (c.warned) {
            EXPECT_EQ(r.warnings, 1);
            EXPECT_EQ(r.errors, 0);
            EXPECT_TRUE(r.has(LangFormat("BoltGroup", "GaugeBelowNormal",
                                         {gauge, WithScreenSeparator(zub::formatShortest(c.gauge)), "3.0 d0",
                                          WithScreenSeparator("66.0"), "ENV 1993-1-1, 6.5.1.5(2)"})));
        }
    }
}

// Web cleats longer than the web left (UB 457x191x67: flanges with their roots 12.7 +
// 10.2 = 22.9 from either face, the web between them 22.9 .. 453.4 - 22.9 = 430.5) fit
// nowhere as long as they are: the check asks their place e at the web's top and the
// length left below it together, as the simple library does (its tests), and typed
// together (the rows kept, the last distance what the leg leaves) they clear it. Placed
// by its centre in the data file (not BS 5950-1), the length leaves a tenth for the
// place's rounding.
//   Notched 155 deep at the top: the web 155 .. 430.5, 275.5 long; the cleats 280 long
//   from 30 stand in the cut: e >= 155.0 with l <= 275.5 (275.4).
//   No notch, 410 long from 30: past the bottom flange's root (440 > 430.5), the web
//   407.6 long: e <= 22.9 with l <= 407.6; placed by its centre, l <= 407.5 and its top
//   at most 430.5 - 407.5 = 23.0, so that a place rounded up the web keeps it there.
TEST_F(JointChecks, APartLongerThanTheWebLeftAsksItsPlaceAndLengthTogether)
{
    const struct Case {
        const char* name;
        double notch, length;
        const char* finding;
        bool placeAtLeast;
        double eBS, eOther, lBS, lOther;
        const char *eBSText, *eOtherText, *lBSText, *lOtherText;
    } cases[] = {
        {"in the top notch's cut", 155, 280, "Notch3", true, 155.0, 155.0, 275.5, 275.4, "155.0", "155.0", "275.5", "275.4"},
        {"past the bottom flange", 0, 410, "PartInBottomFlange", false, 22.9, 23.0, 407.6, 407.5, "22.9", "23.0", "407.6", "407.5"},
    };
    for (const Case& c : cases)
        for (const int code : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", code " << code);
            TJointData j;
            WebCleatsBS(j);
            if (c.notch > 0) {
                TNotch& notch = *j.b->Notch;
                notch.SetPresent(true);
                notch.SetType(1);
                notch.SetL(100);
                notch.SetH(c.notch);
                notch.SetR(0);
            }
            const auto legs = [&j](double length) {
                j.cl2->Angle->SetL(length);
                for (TBoltData* g : {j.cl2->ColumnBolts.get(), j.cl2->BeamBolts.get()})
                    g->p2 = {50, 90, 90, length - 230};
            };
            legs(c.length);
            const double l = code == 3 ? c.lBS : c.lOther;
            const char* eText = code == 3 ? c.eBSText : c.eOtherText;
            const std::string asked = (c.placeAtLeast ? AtLeastText("e", eText) : AtMostText("e", eText)) + ", " +
                                      AtMostText(Text("Cleat", "Length"), code == 3 ? c.lBSText : c.lOtherText);
            const Report refused = RunCheck(j, code);
            EXPECT_TRUE(refused.has(LangText("Checkdata", c.finding).substr(0, 20)));
            EXPECT_TRUE(refused.has(asked)) << asked;
            j.cl2->SetE(code == 3 ? c.eBS : c.eOther);
            legs(l);
            const Report typed = RunCheck(j, code);
            EXPECT_FALSE(typed.has(LangText("Checkdata", c.finding).substr(0, 20)));
            EXPECT_EQ(typed.errors, 0) << ::testing::PrintToString(typed.lines);
        }
}

namespace {

/// The texts of the report's "Required" lines.
std::vector<std::string> Requirements(const Report& r)
{
    std::vector<std::string> out;
    for (const std::string& line : r.lines)
        if (const auto at = line.find("#b1&"); at != std::string::npos && line.find("Required") != std::string::npos) {
            const auto end = line.find("#b0&", at);
            out.push_back(line.substr(at + 4, end == std::string::npos ? std::string::npos : end - at - 4));
        }
    return out;
}

/// The figure a requirement "field >= 41.3 mm" (or "<=") asks of `field`; none when it
/// asks nothing of it.
std::optional<double> AskedOf(const std::string& requirement, const std::string& field)
{
    for (const char sign : {'\xB3', '\xA3'}) {
        const std::string head = field + " \\f3 " + sign + "\\f0 ";
        if (requirement.rfind(head, 0) != 0)
            continue;
        std::string figure = requirement.substr(head.size());
        figure = figure.substr(figure.find_first_not_of(' '));
        figure = figure.substr(0, figure.find(' '));
        return std::stod(figure);
    }
    return std::nullopt;
}

}  // namespace

// What a finding asks is typed in as asked, and the finding is gone: each bolt size from
// M12 to M36 under each code, in each rule of the bolts' distances (the end and edge
// distances of the plate, the pitch, the beam's end, a cleat's heel). Rounded to the
// nearest, BS 5950-1's 1.25 D of M30 (1.25 x 33 = 41.25) asked 41.2 mm, short of the
// rule; the figure is now rounded the safe way.
TEST_F(JointChecks, EveryRequiredValueTypedInClearsItsFinding)
{
    struct Rule {
        const char* name;
        std::function<void(TJointData&, const std::string& bolt)> build;  // the rule broken
        std::function<TBoltData&(TJointData&)> group;
        int grid;      // the entry's grid and index (-1: the last)
        int index;
    };
    // The parts large enough that the figure typed keeps every hole on them (a hole
    // outside stops the group's other rules, which would hide a finding not cleared).
    const auto finPlate = [](std::vector<double> across, std::vector<double> down) {
        return [=](TJointData& j, const std::string& size) {
            FinPlateBS(j);
            j.fp->SetH(400);
            j.fp->SetB(200);
            Bolts(*j.fp->Bolts, size, "8.8", 1, {across[0], across[1]}, 3, {down[0], down[1], down[2], down[3]});
        };
    };
    const auto fin = [](TJointData& j) -> TBoltData& { return *j.fp->Bolts; };
    const std::vector<Rule> rules = {
        {"fin plate's top", finPlate({100, 100}, {5, 100, 100, 100}), fin, gridVertical, 0},
        {"fin plate's bottom", finPlate({100, 100}, {100, 100, 100, 5}), fin, gridVertical, -1},
        {"fin plate's pitch", finPlate({100, 100}, {100, 5, 100, 100}), fin, gridVertical, 1},
        {"fin plate's bolts at the beam's end", finPlate({180, 15}, {100, 100, 100, 100}), fin, gridHorizontal, -1},
        {"header plate's side",
         [](TJointData& j, const std::string& size) {
             HeaderPlateBS(j);
             j.ep->SetB(300);
             Bolts(*j.ep->Bolts, size, "8.8", 3, {60, 90, 90, 60}, 2, {5, 140, 155});
         },
         [](TJointData& j) -> TBoltData& { return *j.ep->Bolts; }, gridHorizontal, 0},
        {"header plate's top",
         [](TJointData& j, const std::string& size) {
             HeaderPlateBS(j);
             j.ep->SetB(300);
             Bolts(*j.ep->Bolts, size, "8.8", 3, {5, 100, 100, 95}, 2, {80, 140, 80});
         },
         [](TJointData& j) -> TBoltData& { return *j.ep->Bolts; }, gridVertical, 0},
        {"cleat's heel",
         [](TJointData& j, const std::string& size) {
             WebCleatsBS(j);
             j.cl2->Angle->SetSize("150x150x15");
             Bolts(*j.cl2->BeamBolts, size, "8.8", 1, {26, 60}, 3, {50, 90, 90, 50});
             Bolts(*j.cl2->ColumnBolts, size, "8.8", 1, {75, 75}, 3, {50, 90, 90, 50});
         },
         [](TJointData& j) -> TBoltData& { return *j.cl2->BeamBolts; }, gridHorizontal, 0},
    };
    for (const int code : {1, 2, 3})
        for (const char* bolt : {"M12", "M16", "M20", "M22", "M24", "M27", "M30", "M36"})
            for (const Rule& rule : rules) {
                SCOPED_TRACE(testing::Message() << "code " << code << ", " << bolt << ", " << rule.name);
                TJointData j;
                rule.build(j, bolt);
                TBoltData& g = rule.group(j);
                const bool inP1 = rule.grid == (g.AxesSwapped ? gridVertical : gridHorizontal);
                const int n = inP1 ? g.n1 : g.n2;
                const int k = rule.index < 0 ? n : rule.index;
                const std::string field = GridEntryName(rule.grid, k, n);
                const Report before = RunCheck(j, code);
                std::vector<double> asked;
                std::vector<std::string> lines;
                for (const std::string& need : Requirements(before))
                    if (const auto value = AskedOf(need, field)) {
                        asked.push_back(*value);
                        lines.push_back(need);
                    }
                if (asked.empty())
                    continue;  // the rule holds this bolt (a small bolt at the beam's end)
                for (size_t i = 0; i < asked.size(); ++i) {
                    TJointData typed;
                    rule.build(typed, bolt);
                    auto& list = inP1 ? rule.group(typed).p1 : rule.group(typed).p2;
                    list[static_cast<size_t>(k)] = asked[i];
                    const std::vector<std::string> after = Requirements(RunCheck(typed, code));
                    EXPECT_EQ(std::count(after.begin(), after.end(), lines[i]), 0)
                        << lines[i] << " typed as " << asked[i];
                }
            }
}

// A DIN 18800 project's findings cite no clause of Eurocode 3; a Eurocode 3 project's
// cite the clause that sets the rule.
TEST_F(JointChecks, ADinProjectCitesNoEurocodeClause)
{
    for (const int code : {1, 2}) {
        TJointData j;
        FinPlateBS(j);
        j.fp->Bolts->p2 = {20, 45, 75, 160};  // e1 < 1.2 d0 = 26.4, p1 < 2.2 d0 = 48.4
        const Report r = RunCheck(j, code);
        EXPECT_EQ(r.errors, 2) << code;
        EXPECT_EQ(r.has("6.5.1.2(1)"), code == 1) << code;
        EXPECT_EQ(r.has("6.5.1.5(1)"), code == 1) << code;
    }
}

// A simple joint's header plate to BS 5950-1 (M20 in holes of D = 22, tying 75 kN)
// across its width, by the rules the simple library refuses a data file by. The gauge w
// between the two bolt columns must be at least 2.5 d = 50; clear of the welds on the
// beam's web beyond t_w + 2 s + D = 8.5 + 2 x 6 / 0.7 + 22 = 47.6; clear of the UC's
// root beyond t_wc + 2 r_c + D = 8.6 + 2 x 12.7 + 22 = 56.0. Each refused gauge asks the
// one e2 that meets them all on the plate 180 wide: e2 = (180 - w) / 2 <= 61 (w >= 56.1
// rounded to the whole mm, safe), e2 >= 1.25 D = 27.5, up to 28. Holes that overlap are
// told with every other finding, and ask the same e2 once, not the hole's 22 that the
// next finding would overrule. Every gauge below 90 keeps the code's cross-centres
// warning.
TEST_F(JointChecks, ASimpleHeaderPlatesGaugeAnswersToTheLibrarysRules)
{
    const std::string LE = std::string("\\f3 ") + '\xA3' + "\\f0 ";
    const std::string need = "28 " + LE + " " + Text("Endplate", "Horiz") + " e2 " + LE + " 61";
    const struct {
        double w;
        std::vector<std::string> findings;  // empty: no error
    } cases[] = {
        {20.0,
         {"The holes overlap: ", "The bolt columns stand too close: ", "The holes reach into the welds on the beam's web: ",
          "The holes reach into the root of the column's web: "}},
        {22.0,
         {"The bolt columns stand too close: ", "2.5 d = 50.0 mm", "The holes reach into the welds on the beam's web: ",
          "+ D = 47.6 mm", "The holes reach into the root of the column's web: ", "+ D = 56.0 mm"}},
        {50.0, {"The holes reach into the root of the column's web: ", "+ D = 56.0 mm"}},
        {56.0, {"The holes reach into the root of the column's web: "}},
        {56.1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        TJointData j;
        HeaderPlateBS(j);
        j.IsStrucInt = true;
        j.F_Tie = 75;
        j.ep->Bolts->p2 = {(180 - c.w) / 2, c.w, (180 - c.w) / 2};
        const Report r = RunCheck(j, 3);
        EXPECT_EQ(r.warnings, 1);
        EXPECT_TRUE(r.has(Text("BoltGroup", "Chk_BS_Simple12")));
        EXPECT_EQ(std::count_if(r.lines.begin(), r.lines.end(),
                                [&need](const std::string& l) { return l.find(need) != std::string::npos; }),
                  c.findings.empty() ? 0 : 1);
        for (const std::string& finding : c.findings)
            EXPECT_TRUE(r.has(finding)) << finding;
        if (c.findings.empty()) {
            EXPECT_EQ(r.errors, 0);
        }
    }
}

// A header plate's gauge is the middle entry of its list across, as the simple library
// reads it, whatever its edges: 30, 50, 100 on the plate 180 wide has its columns 50
// apart (not 180 - 2 x 30 = 120), in the UC's root (8.6 + 2 x 12.7 + 22 = 56.0);
// 30, 56.1, 93.9 clears it. Under Eurocode 3 a gauge of 60 keeps the least 2.2 d0 = 48.4
// and the root, but not the 3.0 d0 = 66 the code asks where it can: a warning, no error.
TEST_F(JointChecks, AHeaderPlatesGaugeIsReadAsTheLibraryReadsIt)
{
    const std::string inRoot = "The holes reach into the root of the column's web: ";
    for (const int code : {1, 3}) {
        SCOPED_TRACE(code);
        TJointData j;
        HeaderPlateBS(j);
        j.ep->Bolts->p2 = {30, 50, 100};
        Report r = RunCheck(j, code);
        EXPECT_TRUE(r.has(inRoot));
        EXPECT_TRUE(r.has(" = 50.0 mm, clear only beyond"));
        j.ep->Bolts->p2 = {30, 56.1, 93.9};
        r = RunCheck(j, code);
        EXPECT_FALSE(r.has(inRoot));
        EXPECT_EQ(r.has(Text("BoltGroup", "GaugeBelowNormal").substr(0, 20)), code == 1);
    }
    TJointData j;
    HeaderPlateBS(j);
    j.ep->Bolts->p2 = {60, 60, 60};
    const Report r = RunCheck(j, 1);
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.warnings, 1);
    EXPECT_TRUE(r.has("6.5.1.5(2)"));
}

// A part longer than the web, or a header plate deeper than the beam, typed without its
// bolt list: the list no longer adds up to the part, and the check says so, yet the
// part's length and place are given, so it asks them too, as the simple library does.
// Typed together, the list's last distance what the part leaves, nothing is found.
// UB 457x191x67: its flanges with their roots 12.7 + 10.2 = 22.9 from either face, the
// web between them 22.9 .. 430.5, 407.6 long; a part placed by its centre in the data
// file (not BS 5950-1) leaves a tenth of that for its place's rounding.
//   BS fin plate 500 from 30 (rows 60, 70, 70, 100 = 300): 99.5 past the bottom root;
//     e <= 430.5 - 407.6 = 22.9 with h <= 407.6.
//   EC3 fin plate the same: h <= 430.5 - 22.9 - 0.1 = 407.5 with e <= 430.5 - 407.5 = 23.0.
//   DIN web cleats 500 from 10 (rows 50, 90, 90, 50 = 280): 22.9 - 10 = 12.9 into the top
//     root; e >= 22.9 with l <= 407.5.
//   EC3 header plate 500 from 60 (rows 60, 90, 90, 60 = 300): 560 - 453.4 = 106.6 past the
//     beam; at the beam's depth, h <= 453.4, its top kept at 60 below the beam's top it
//     would still stand past it: e <= 453.4 - 453.4 = 0.0 too.
//   BS header plate 500 from -60: 60 above the beam; h <= 453.4 with e >= 0.0.
TEST_F(JointChecks, APartTooLongForItsListStillAsksItsPlaceAndLength)
{
    enum class Part { Fin, Cleats, Header };
    const struct Case {
        const char* name;
        Part part;
        int code;
        double e, length, listSum;
        const char* finding;  //!< of the part past the web or the beam, and how far
        double past;
        bool placeAtLeast;
        const char *eText, *lengthText;
    } cases[] = {
        {"BS fin plate past the bottom flange", Part::Fin, 3, 30, 500, 300, "PartInBottomFlange", 99.5, false, "22.9", "407.6"},
        {"EC3 fin plate past the bottom flange", Part::Fin, 1, 30, 500, 300, "PartInBottomFlange", 99.5, false, "23.0", "407.5"},
        {"DIN web cleats in the top flange", Part::Cleats, 2, 10, 500, 280, "PartInTopFlange", 12.9, true, "22.9", "407.5"},
        {"EC3 header plate past the beam's bottom", Part::Header, 1, 60, 500, 300, "HeaderBeyondBeam", 106.6, false, "0.0", "453.4"},
        {"BS header plate above the beam's top", Part::Header, 3, -60, 500, 300, "HeaderBeyondBeam", 60.0, true, "0.0", "453.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData j;
        // The part's place and length, and the bolt lists that run along it.
        std::vector<std::array<double, 12>*> lists;
        std::function<void(double, double)> place;
        switch (c.part) {
        case Part::Fin:
            FinPlateBS(j);
            lists = {&j.fp->Bolts->p2};
            place = [&j](double e, double length) { j.fp->SetE(e), j.fp->SetH(length); };
            break;
        case Part::Cleats:
            WebCleatsBS(j);
            lists = {&j.cl2->ColumnBolts->p2, &j.cl2->BeamBolts->p2};
            place = [&j](double e, double length) { j.cl2->SetE(e), j.cl2->Angle->SetL(length); };
            break;
        case Part::Header:
            HeaderPlateBS(j);
            lists = {&j.ep->Bolts->p1};
            place = [&j](double e, double length) { j.ep->SetE(e), j.ep->SetH(length); };
            break;
        }
        place(c.e, c.length);
        const Report refused = RunCheck(j, c.code);
        EXPECT_TRUE(refused.has(LangFormat("BoltGroup", "ListNotExtent", {std::string(), c.listSum, c.length})))
            << ::testing::PrintToString(refused.lines);
        EXPECT_TRUE(refused.has(LangFormat("Checkdata", c.finding, {c.past})));
        const std::string lengthLabel = c.part == Part::Cleats ? Text("Cleat", "Length") : Text("Plate", "Height");
        const std::string asked = (c.placeAtLeast ? AtLeastText("e", c.eText) : AtMostText("e", c.eText)) + ", " +
                                  AtMostText(lengthLabel, c.lengthText);
        EXPECT_TRUE(refused.has(asked)) << asked << "\n" << ::testing::PrintToString(refused.lines);
        const double length = std::stod(c.lengthText);
        place(std::stod(c.eText), length);
        for (std::array<double, 12>* list : lists)
            (*list)[3] += length - c.listSum;
        const Report typed = RunCheck(j, c.code);
        EXPECT_EQ(typed.errors, 0) << ::testing::PrintToString(typed.lines);
    }
}
