// Detailing rules of moment joints: one fixture joint meets every rule and gives
// nothing; each other fixture breaks one rule and gives its finding with the required
// value worked out by hand.
#include "model/boltdata.h"
#include "model/detailing.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/plate.h"

#include "detailingsamples.h"
#include "jointsamples.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace modeltest;
using detailingsamples::Clean;

namespace {

const std::string GE = "\\f3 \xB3\\f0 ";
const std::string LE = "\\f3 \xA3\\f0 ";
const std::string ROOT = "\\f3 \xD6\\f0 ";

std::string Check(const char* key) { return LangText("CheckData", key); }

// The same beam with a flush end plate (cod 2) whose top lies `e` below the flange's top
// (v = 10.7 - 2 = 8.7): rows at 50, 140, 230 within the beam.
void Flush(TJointData& j, double e, double h)
{
    Clean(j);
    j.ep->cod = 2;
    j.ep->SetE(e);
    j.ep->SetH(h);
    j.ep->Bolts->p1 = {50, 90, 90, 100};
    j.e1_bp = 45;  // rows at 45, 135, 225 of the backing plate
}

// No supporting member (a beam spliced end to end): no backing plates, web plates or
// stiffeners; the plate's own thickness counts (t = 20, limit 150).
void NoColumn(TJointData& j)
{
    j.c->SetPresent(false);
    j.SetCodCfg(5);
    j.flag_bp = j.flag_wp = j.flag_st = false;
}

// The beam welded to the column (no end plate, so no backing plates) with the
// stiffeners of layout `code` at d_s from the compression one.
void Welded(TJointData& j, int code, double ds)
{
    j.SetCodConn(1);
    j.ep->SetPresent(false);
    j.flag_bp = false;
    j.Cod_s = code;
    j.d_s = ds;
}

// Washers of 70 mm (s/2 = 35 > 1.5 d0 = 33, s > 2.2 d0 = 48.4): the plate stands 100 mm
// above the flange (p_e = 100) and is 420 high, rows at 45, 160, 250:
//   45 <= 100 - 11.31 - 35 = 53.69; 160 >= K1 = 10.7 + 11.31 + 100 + 35 = 157.01;
//   250 - 160 = 90 >= 70; 250 + 35 <= 400 - 11.31 - 10.7 = 377.99; e_low = 420 - 100 -
//   300 = 20. Gauge 130 with e2 35: s = 70 <= 130 - 45; 200 >= 130 + 70. Backing
//   plates 87 wide within (130 - 45)/2 + 45 - 3 = 84.5 .. 89.5.
void WideWashers(TJointData& j)
{
    j.ep->Bolts->Bolt.WasherDiameter = 70;
    j.ep->SetE(-100);
    j.ep->SetH(420);
    j.ep->Bolts->p1 = {45, 115, 90, 170};
    j.ep->Bolts->p2 = {35, 130, 35};
    j.b_bp = 87;
}

struct Outcome {
    TDetailingResult r;
    std::vector<std::string> lines;
    bool has(const std::string& part) const
    {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
};

Outcome Detail(const TJointData& j, const std::string& filter = "all", bool corrosive = false, bool forces = true)
{
    TDetailingForm form = TDetailingForm::FromLanguage();
    form.Corrosive = corrosive;
    form.ForcesGiven = forces;
    Outcome o{CheckDetailingRules(j, filter, form), {}};
    std::istringstream in(o.r.Text);
    for (std::string l; std::getline(in, l);)
        o.lines.push_back(l);
    return o;
}

class Detailing : public ::testing::Test {
protected:
    void SetUp() override { OpenDeliveredTables(); }
    DeliveredLanguage language;
    MessageRecorder messages;
};

struct Case {
    const char* name;
    std::function<void(TJointData&)> breakIt;
    int errors, warnings;
    std::string finding;   // in the finding's line
    std::string required;  // in the requirement line ("" when the rule gives none)
};

}  // namespace

TEST_F(Detailing, FixtureSectionsAreTheCataloguesOnes)
{
    TJointData j;
    Clean(j);
    EXPECT_DOUBLE_EQ(j.b->GetH(), 300);
    EXPECT_DOUBLE_EQ(j.b->GetB(), 150);
    EXPECT_DOUBLE_EQ(j.b->GetTw(), 7.1);
    EXPECT_DOUBLE_EQ(j.b->GetTf(), 10.7);
    EXPECT_DOUBLE_EQ(j.c->GetB(), 200);
    EXPECT_DOUBLE_EQ(j.c->GetH(), 200);
    EXPECT_DOUBLE_EQ(j.c->GetTw(), 9);
    EXPECT_DOUBLE_EQ(j.c->GetTf(), 15);
    EXPECT_DOUBLE_EQ(j.c->GetR1(), 18);
    EXPECT_EQ(j.c->proftyp, TMember::kRolled);
    EXPECT_DOUBLE_EQ(j.ep->Bolts->Bolt.d0, 22);
    EXPECT_DOUBLE_EQ(j.MatWp->GetFy(0), 235);
}

TEST_F(Detailing, JointMeetingEveryRuleGivesNothing)
{
    TJointData j;
    Clean(j);
    const Outcome o = Detail(j);
    EXPECT_EQ(o.r.Errors, 0);
    EXPECT_EQ(o.r.Warnings, 0);
    for (const auto& l : o.lines)
        if (l.find("\\cf1") != std::string::npos || l.find("\\cf2") != std::string::npos)
            ADD_FAILURE() << l;
    // Every sheet is written and closed with OK.
    int ok = 0;
    for (const auto& l : o.lines)
        ok += l.ends_with("... OK.");
    EXPECT_EQ(ok, 5);
    EXPECT_FALSE(o.has("ERROR in "));  // every text read exists

    // The bases of the wide-washer and the column-less fixtures meet every rule too.
    for (auto base : {WideWashers, NoColumn}) {
        TJointData other;
        Clean(other);
        base(other);
        const Outcome b = Detail(other);
        EXPECT_EQ(b.r.Errors + b.r.Warnings, 0) << b.r.Text;
    }

    // A washer that reaches past the toe of a large root radius but stays within the
    // distance m of the column flange's T-stub: HEB 300 (t_w 11, r 27) at a gauge of
    // 100: m = (100 - 11 - 1.6 x 27)/2 = 22.9 >= s/2 = 18.5, though 100 - 11 - 2 x 27 =
    // 35 < 37.
    TJointData wideRadius;
    Clean(wideRadius);
    jointsamples::catalogueMember(*wideRadius.c, "HEB", "300", "S 235");
    wideRadius.flag_bp = wideRadius.flag_wp = wideRadius.flag_st = false;
    wideRadius.ep->Bolts->p2 = {50, 100, 50};
    const Outcome r = Detail(wideRadius);
    EXPECT_FALSE(r.has(Check("Eep9"))) << r.r.Text;
    EXPECT_FALSE(r.has(Check("Eep8"))) << r.r.Text;

    // A flush plate 1 mm below the flange's top (e = 1 < v = 8.7): e_low = 310 + 1 - 300.
    TJointData flush;
    Flush(flush, 1, 320);
    const Outcome f = Detail(flush);
    EXPECT_EQ(f.r.Errors, 0) << f.r.Text;
}

TEST_F(Detailing, EachBrokenRuleGivesItsFindingAndRequirement)
{
    const std::string e1 = "e#D1#d", e2 = "e#D2#d";
    // The end plate's fields as its page shows them: the grids' entries under their
    // headings, the plate's own boxes.
    const std::string down = LangText("Endplate", "Verti") + " ", across = LangText("Endplate", "Horiz") + " ";
    const std::string e1v = down + "e1", e2h = across + "e2";
    const std::string width = LangText("Plate", "Width"), height = LangText("Plate", "Height");
    const std::vector<Case> cases = {
        // End plate.
        {"extended plate without a row above the beam", [](TJointData& j) { j.ep->SetE(0); }, 1, 0,
         e1v + " " + GE + " e#Dp#d", "e#Dp#d " + GE + " 70"},  // 11.31 + 40 + 18.5 = 69.81
        {"two rows above the beam", [](TJointData& j) { j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 30, 90, 90, 100}; },
         1, 0, Check("Eep2"), down + "p1 " + GE + " 81"},  // 10.7 + 11.31 + 80 + 18.5 - 40 = 80.51
        {"first row too close to the plate's top",
         [](TJointData& j) { j.ep->Bolts->Bolt.WasherDiameter = 60, j.ep->Bolts->p1 = {25, 110, 85, 180}; }, 1, 0,
         Check("Eep3"), e1v + " " + GE + " 30"},  // s/2 = 30 > 1.2 x 22 and > 25
        {"first row too close to the beam flange", [](TJointData& j) { j.ep->Bolts->p1 = {55, 75, 90, 180}; }, 1, 0,
         "1. " + Check("Eep4"), e1v + " " + LE + " 50"},  // 80 - 11.31 - 18.5 = 50.19
        {"flush plate with a row above the beam", [](TJointData& j) { j.ep->cod = 2; }, 1, 0, Check("Eep6"),
         e1v + " " + GE + " 121"},  // K1 = 120.51
        {"flush plate's top above the flange by less than a_f sqrt2",
         [](TJointData& j) { Flush(j, -5, 330); }, 1, 0, "e#Dp#d < a#Df#d" + ROOT + "2",
         e1 + " " + GE + " 12  or  -9 " + LE + " " + e1 + " " + LE + " -1"},
        {"flush plate's top below the flange (e 9 > v 8.7)", [](TJointData& j) { Flush(j, 9, 310); }, 1, 0,
         Check("Eep20"), e1 + " " + GE + " 12  or  -9 " + LE + " " + e1 + " " + LE + " -1"},
        {"plate above a column end", [](TJointData& j) { j.SetCodCfg(3), j.c->e = 50; }, 1, 0, "e#Dp#d > e#Dc#d",
         "e#Dc#d " + GE + " 80"},
        {"thin plate's edge distance over 12 t", [](TJointData& j) { j.ep->SetT(3.5); }, 1, 0,
         e2h + " > 12t#Dep#d [mm]", e2h + " " + LE + " 42"},
        {"edge distance over 40 + 4 t in a corrosive environment", [](TJointData& j) { j.ep->SetT(1); }, 1, 0,
         Check("Eep7") + ": " + e2h + " > 40 + 4t#Dep#d [mm]", e2h + " " + LE + " 44"},
        {"column flange narrower than the plate", [](TJointData& j) {
             j.ep->SetB(220), j.ep->SetT(3.5), j.ep->Bolts->p2 = {55, 110, 55};
         }, 1, 0, Check("Eep11") + " \\f3 \xAE\\f0  " + Check("Eep12") + " > 12t#Dep#d", LE + " 42"},
        // The washer beyond the distance m of the T-stubs: m = (w - m_web) / 2 < s / 2 with
        // m_web = t_w + 1.6 a sqrt2 beside the beam web, t_w + 1.6 r beside the column's.
        {"gauge too small beside the beam web", [](TJointData& j) {
             // m_b = 7.1 + 1.6 x 1.4142 x 14 = 38.78 > m_c = 9 + 1.6 x 18 = 37.8;
             // 37 > 74 - 38.78; e2 <= (200 - 38.78 - 37)/2 = 62.11, b >= 126 + 75.78.
             j.ep->awb_w = 14, j.ep->Bolts->p2 = {63, 74, 63}, j.e2_bp = 63;
         }, 1, 0, Check("Eep8"), e2h + " " + LE + " 62  or  " + width + " " + GE + " 202"},
        {"gauge too small beside the beam web, no column", [](TJointData& j) {
             // m_c of the absent column's section (37.8) must not hide the rule:
             // m_b = 7.1 + 1.6 x 1.4142 x 5 = 18.41; 37 > 54 - 18.41; (200 - 55.41)/2 = 72.29.
             NoColumn(j), j.ep->Bolts->p2 = {73, 54, 73};
         }, 1, 0, Check("Eep8"), e2h + " " + LE + " 72  or  " + width + " " + GE + " 202"},  // 146 + 55.41
        {"gauge too small beside the column web", [](TJointData& j) {
             // 37 > 74 - 37.8; e2 <= (200 - 37.8 - 37)/2 = 62.6, b >= 126 + 74.8.
             j.ep->Bolts->p2 = {63, 74, 63}, j.e2_bp = 63;
         }, 1, 0, Check("Eep9"), e2h + " " + LE + " 62  or  " + width + " " + GE + " 201"},
        {"row too close to the beam's upper flange", [](TJointData& j) { j.ep->Bolts->p1 = {40, 80, 90, 190}; },
         1, 0, "2. " + Check("Eep15"), down + "p1 " + GE + " 81"},  // 120.51 - 40
        {"row too close to the beam's lower flange", [](TJointData& j) { j.ep->Bolts->p1 = {40, 90, 220, 50}; },
         1, 0, "3. " + Check("Eep16"), ""},  // 350 + 18.5 > 357.99
        {"plate's lower edge too close to the flange", [](TJointData& j) { j.ep->SetH(385); }, 1, 0,
         Check("Eep19"), height + " " + GE + " 392  or  371 " + LE + " " + height + " " + LE + " 379"},  // H0 = 380
        {"first row's edge distance over 12 t", [](TJointData& j) {  // 12 x 3.3 = 39.6 < 40
             j.ep->SetT(3.3), j.ep->Bolts->p2 = {39, 122, 39}, j.b_bp = 83;
         }, 1, 0, e1v + " > 12t#Dep#d [mm]", e1v + " " + LE + " 39"},
        {"gauge too small for the wrench, no row within the beam", [](TJointData& j) {
             // Row 1 above the beam, row 2 at 420 below it (K2 = 300 + 11.31 + 80 + 18.5
             // = 409.81); gauge 36 < s = 37.
             NoColumn(j), j.ep->SetH(480), j.ep->Bolts->n1 = 2, j.ep->Bolts->p1 = {40, 380, 60};
             j.ep->Bolts->p2 = {82, 36, 82};
         }, 1, 0, Check("Eep10"), e2h + " " + LE + " 81  or  " + width + " " + GE + " 201"},  // (200 - 37)/2; 164 + 37
        {"plate too narrow for wide washers", [](TJointData& j) {  // 200 < 140 + 70
             WideWashers(j), j.ep->Bolts->p2 = {30, 140, 30}, j.b_bp = 92;
         }, 1, 0, Check("Eep13"), e2h + " " + GE + " 35"},
        {"column flange too narrow for wide washers", [](TJointData& j) {  // 200 < 140 + 70
             WideWashers(j), j.ep->SetB(240), j.ep->Bolts->p2 = {50, 140, 50}, j.b_bp = 92;
         }, 1, 0, Check("Eep14"), e2h + " " + GE + " 55)"},  // (240 - 200)/2 + 35
        {"plate without column too narrow for wide washers", [](TJointData& j) {
             WideWashers(j), NoColumn(j), j.ep->Bolts->p2 = {30, 140, 30};
         }, 1, 0, Check("Eep13"), e2h + " " + GE + " 35"},
        {"plate's edge distance under 1.2 d0", [](TJointData& j) {  // 200 - 150 < 2.4 x 22
             j.ep->Bolts->p2 = {25, 150, 25}, j.b_bp = 97;
         }, 1, 0, e2h + " < 1.2d#D0#d, " + Check("See"), e2h + " " + GE + " 27"},
        {"column flange's edge distance under 1.2 d0", [](TJointData& j) {  // 200 - 150 < 52.8
             j.ep->SetB(240), j.ep->Bolts->p2 = {45, 150, 45}, j.b_bp = 97;
         }, 1, 0, Check("Eep11") + "\\f3 \xAE\\f0 " + Check("Eep12") + " < 1.2d#D0#d",
         e2h + " " + GE + " 47"},  // 20 + 26.4
        {"edge distance under 1.2 d0 on the column's weak axis", [](TJointData& j) {
             j.c->strong = false, j.ep->Bolts->p2 = {25, 150, 25}, j.b_bp = 97;
         }, 1, 0, e2h + " < 1.2d#D0#d, " + Check("See"), e2h + " " + GE + " 27"},
        {"rows too close for wide washers", [](TJointData& j) {  // 60 < 70
             WideWashers(j), j.ep->Bolts->p1 = {45, 115, 60, 200};
         }, 1, 0, "2. & 3. " + Check("Eep5"), down + "p2 " + GE + " 70"},
        {"row below the beam too close to its lower flange", [](TJointData& j) {
             j.ep->SetH(460), j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 90, 90, 180, 60};
         }, 1, 0, "4. " + Check("Eep17"), down + "p3 " + GE + " 190"},  // 409.81 - 220
        {"row below the beam too close to the plate's lower edge", [](TJointData& j) {
             j.ep->SetH(415), j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 90, 90, 190, 5};
         }, 1, 0, "4. " + Check("Eep18"), height + " " + GE + " 429"},  // 410 + 18.5
        // Backing plates.
        {"backing plate short of the flange edge", [](TJointData& j) { j.e2_bp = 40, j.b_bp = 72; }, 1, 0,
         Check("Ebp1"), e2 + " " + GE + " 45"},
        {"backing plate width off the gauge", [](TJointData& j) { j.b_bp = 70; }, 1, 0, Check("Ebp2"),
         "75 " + LE + " b " + LE + " 79"},
        {"backing plate end distance under 2d", [](TJointData& j) { j.e1_bp = 35; }, 1, 0, Check("Ebp3"),
         e1 + " " + GE + " 44"},
        {"backing plate's edge just below a row", [](TJointData& j) { j.h_bp = 250; }, 1, 0, Check("Ebp4"),
         "l " + GE + " 269"},  // 225 + 2 x 22
        {"backing plate's edge just above a row", [](TJointData& j) { j.h_bp = 200; }, 1, 0, Check("Ebp5"),
         "l " + LE + " 181"},
        {"backing plate without material", [](TJointData& j) { j.MatBp->SetMaterialName(0, ""); }, 1, 0,
         LangText("Detailing", "MatBp") + " " + Check("NotSelected"), ""},
        {"backing plate without height", [](TJointData& j) { j.h_bp = 0; }, 1, 0,
         Check("NotComplete") + " (l " + LE + " 0)", ""},
        // Web plates.
        {"web plate of another grade", [](TJointData& j) { j.MatWp->SetMaterialName(0, "S 355"); }, 1, 0,
         Check("Ewp3"), "fy = 235"},
        {"web plate thinner than the column web", [](TJointData& j) { j.t_wp = 8; }, 1, 0, Check("Ewp1"),
         "t = 9"},
        {"web plate much thicker than the column web", [](TJointData& j) { j.t_wp = 12, j.a_wp = 9; }, 0, 0,
         Check("Twp1"), "t = 9"},
        {"fillet weld of the web plate too thin", [](TJointData& j) { j.a_wp = 6; }, 1, 0,
         Check("Ewp2") + " t/" + ROOT + "2", "a " + GE + " 7"},
        {"butt weld of the web plate too thin", [](TJointData& j) { j.Cod_wp = 3; }, 1, 0, Check("Ewp2") + ", ",
         "a " + GE + " 9"},
        {"web plate too wide", [](TJointData& j) { j.b_wp = 400; }, 0, 1, Check("Ewp4"), Check("Twp2")},
        {"web plate without a code", [](TJointData& j) { j.Cod_wp = 0; }, 1, 0,
         LangText("Detailing", "WebPlate") + " " + Check("NoCod"), ""},
        // Stiffeners.
        {"stiffener thinner than the beam flange", [](TJointData& j) { j.t_s = 10; }, 1, 0, Check("Est1"),
         "t " + GE + " 11"},
        {"stiffener narrower than the beam's outstand", [](TJointData& j) { j.b_s = 60; }, 1, 0,
         "b < (b#Db#d - t#Dwc#d)/2", "b " + GE + " 71"},
        {"stiffener wider than the column's outstand", [](TJointData& j) { j.b_s = 110; }, 0, 1, Check("Wst1"),
         "b " + LE + " 100"},
        {"stiffener longer than the column web", [](TJointData& j) { j.Cod_s = 12, j.l_s = 180; }, 1, 0,
         Check("Est3"), "l " + LE + " 170"},
        {"stiffener shorter than wide", [](TJointData& j) { j.Cod_s = 12, j.l_s = 80; }, 1, 0, Check("Est4"),
         "l " + GE + " 90"},
        {"tension stiffener of a welded joint off the beam flange", [](TJointData& j) { Welded(j, 3, 280); },
         1, 0, Check("Est5"), "d = 289"},
        {"stiffener code against the haunch", [](TJointData& j) { j.hb->SetPresent(true); }, 1, 0, Check("Est2"),
         ""},
        {"stiffeners of both zones without their distance", [](TJointData& j) {
             j.hb->SetPresent(true), j.Cod_s = 27, j.d_s = 0;
         }, 1, 0, Check("NotComplete") + " (d " + LE + " 0)", ""},
        // Forces.
        {"positive moment missing", [](TJointData& j) { j.Mb1 = 0; }, 1, 0,
         LangText("Results", "PosMoment") + ": M#Db1#d " + LE + " 0", ""},
        {"negative shear missing", [](TJointData& j) { j.Vb1neg = 0; }, 0, 1,
         LangText("Results", "NegMoment") + ": V#Db1#d " + Check("NotGiven"), ""},
        {"negative moment not negative", [](TJointData& j) { j.Mb1neg = 5; }, 1, 0,
         LangText("Results", "NegMoment") + ": M#Db1#d " + GE + " 0", ""},
    };
    for (const auto& c : cases) {
        TJointData j;
        Clean(j);
        c.breakIt(j);
        const bool corrosive = std::string(c.name).find("corrosive") != std::string::npos;
        const Outcome o = Detail(j, "all", corrosive);
        EXPECT_EQ(o.r.Errors, c.errors) << c.name << "\n" << o.r.Text;
        EXPECT_EQ(o.r.Warnings, c.warnings) << c.name << "\n" << o.r.Text;
        EXPECT_TRUE(o.has(c.finding)) << c.name << "\n" << o.r.Text;
        if (!c.required.empty()) {
            EXPECT_TRUE(o.has(c.required)) << c.name << "\n" << o.r.Text;
        }
    }
}

TEST_F(Detailing, ExtendedPlateWithoutTopRowStopsTheEndPlateRules)
{
    TJointData j;
    Clean(j);
    j.ep->SetE(0);
    j.ep->SetH(300);  // would break the lower-edge rule as well
    const Outcome o = Detail(j, "SheetEndPlate");
    EXPECT_EQ(o.r.Errors, 1);
    int findings = 0;
    for (const auto& l : o.lines)
        findings += l.find("\\cf1") != std::string::npos;
    EXPECT_EQ(findings, 1);
}

TEST_F(Detailing, MissingRowDistanceSwitchesTheEndPlateRulesOff)
{
    TJointData j;
    Clean(j);
    j.ep->SetE(0);               // breaks the first rule ...
    j.ep->Bolts->p1[1] = 0;      // ... but a row distance is missing
    EXPECT_EQ(Detail(j).r.Errors, 0);
}

// A check of one page lists that page's findings and counts no others: every error it
// counts, it shows.
TEST_F(Detailing, FilterWritesAndCountsOneSheet)
{
    TJointData j;
    Clean(j);
    j.ep->SetE(0);   // end-plate error
    j.t_wp = 8;      // web-plate error
    EXPECT_EQ(Detail(j).r.Errors, 2);
    const Outcome o = Detail(j, "SheetWebPlate");
    EXPECT_EQ(o.r.Errors, 1);
    EXPECT_TRUE(o.has(Check("Ewp1")));
    EXPECT_FALSE(o.has(Check("Eep1")));
    EXPECT_FALSE(o.has(LangText("Detailing", "EndPlate") + "..."));
    EXPECT_TRUE(o.has("1 " + Check("Errors") + ", 0 " + Check("Warnings") + "."));
}

TEST_F(Detailing, SimpleJointsAndUncheckedForcesGiveNothing)
{
    TJointData simple;
    Clean(simple);
    simple.SetFraming(1);
    simple.ep->SetE(0);
    const Outcome s = Detail(simple);
    EXPECT_TRUE(s.r.Text.empty());
    EXPECT_EQ(s.r.Errors + s.r.Warnings, 0);

    TJointData interaction;
    Clean(interaction);
    interaction.MomentSign = 4;
    interaction.Mb1 = interaction.Vb1 = interaction.Mb1neg = interaction.Vb1neg = 0;
    EXPECT_EQ(Detail(interaction).r.Errors + Detail(interaction).r.Warnings, 0);

    TJointData notGiven;
    Clean(notGiven);
    notGiven.Mb1 = 0;
    EXPECT_EQ(Detail(notGiven, "all", false, false).r.Errors, 0);
}

TEST_F(Detailing, CheckLeavesTheJointAlone)
{
    TJointData j;
    Clean(j);
    j.ep->SetE(0);
    j.Modified = false;
    Detail(j);
    EXPECT_FALSE(j.Modified);
    EXPECT_DOUBLE_EQ(j.ep->e, 0);
}

// The stiffener's distance d_s must put the tension stiffener opposite the beam's
// tension flange only where the flange is welded to the column and the layout has a
// tension stiffener at d_s (its page asks for d): (300 - 0.8 x 10.7) - 12 / 2 = 285.44
// <= d_s <= (300 - 1.2 x 10.7) + 12 / 2 = 293.16. A layout without d (1, 12), or a bolted
// plate, leaves the distance free, whatever d_s holds.
TEST_F(Detailing, TheStiffenerDistanceRuleBelongsToWeldedJointsWithADistance)
{
    const struct {
        const char* name;
        std::function<void(TJointData&)> build;
        bool ruled;  // the distance is found off the flange
    } cases[] = {
        {"flush end plate, stiffener opposite the compression flange (layout 1)",
         [](TJointData& j) { Flush(j, 1, 320), j.SetCodConn(3), j.d_s = 0; }, false},
        {"extended end plate, layout 1", [](TJointData& j) { j.d_s = 0; }, false},
        {"welded, layout 1", [](TJointData& j) { Welded(j, 1, 0); }, false},
        {"welded, layout 12 (a stiffener of its own length)", [](TJointData& j) { Welded(j, 12, 0), j.l_s = 150; },
         false},
        {"extended end plate, tension stiffener between the rows", [](TJointData& j) { j.Cod_s = 3, j.d_s = 150; },
         false},
        {"welded, tension stiffener opposite the flange", [](TJointData& j) { Welded(j, 3, 289); }, false},
        {"welded, tension stiffener off the flange", [](TJointData& j) { Welded(j, 3, 294); }, true},
    };
    for (const auto& c : cases) {
        TJointData j;
        Clean(j);
        c.build(j);
        const Outcome o = Detail(j);
        EXPECT_EQ(o.r.Errors, c.ruled ? 1 : 0) << c.name << "\n" << o.r.Text;
        EXPECT_EQ(o.r.Warnings, 0) << c.name << "\n" << o.r.Text;
        EXPECT_EQ(o.has(Check("Est5")), c.ruled) << c.name << "\n" << o.r.Text;
    }
}
