// Detailing rules of moment joints: one fixture joint meets every rule and gives
// nothing; each other fixture breaks one rule and gives its finding with the required
// value worked out by hand.
#include "model/boltdata.h"
#include "model/checkreport.h"
#include "model/detailing.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/pitchlabels.h"
#include "model/plate.h"
#include "model/recordfindings.h"
#include "model/spacinggiveway.h"

#include "common/momentfile.h"
#include "common/stiffenerlayout.h"

#include "detailingsamples.h"
#include "jointsamples.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <tuple>

using namespace modeltest;
using detailingsamples::Clean;

namespace {

const std::string GE = "\\f3 \xB3\\f0 ";
const std::string LE = "\\f3 \xA3\\f0 ";
const std::string ROOT = "\\f3 \xD6\\f0 ";

std::string Check(const char* key) { return LangText("CheckData", key); }

// The Loading page's name as its tab shows it, without the letter's mark.
std::string LoadingPage()
{
    std::string page = LangText("MainInput", "Loading");
    std::erase(page, '&');
    return page;
}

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
    // The plate's least edge distance 1.2 d0 = 1.2 x 22 = 26.4 mm, said with its field as
    // the library's reader says a bound.
    const std::string e2AtLeast264 = LangFormat("CheckData", "RecordAtLeast", {e2h, "26.4 mm"});
    // The wrench's findings across the plate start with the gauge's field.
    const std::string gauge = across + "p1 \\f3 \xAE\\f0  ";
    const std::string width = LangText("Plate", "Width"), height = LangText("Plate", "Height");
    const std::vector<Case> cases = {
        // End plate.
        // The plate's position is its page's e, from the beam's top down: it stands -e
        // above the beam.
        // Down the plate one entry meets every rule, with the last edge distance taking up
        // the rest of the height: no row above the beam until 40 <= p_e - 11.31 - 18.5
        // (69.81), and the lower edge 11.31 below the flange: 400 - p_e - 300 (88.69).
        {"extended plate without a row above the beam", [](TJointData& j) { j.ep->SetE(0); }, 1, 0,
         e1v + " " + GE + " -e", "-88 " + LE + " e " + LE + " -70"},
        {"two rows above the beam", [](TJointData& j) { j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 30, 90, 90, 100}; },
         // K1 = 10.7 + 11.31 + 80 + 18.5 = 120.51 <= 40 + p1; row 4 at 220 + p1 + 18.5 <=
         // 380 - 11.31 - 10.7 = 357.99.
         1, 0, Check("Eep2"), "81 " + LE + " " + down + "p1 " + LE + " 119"},
        {"first row too close to the plate's top",
         [](TJointData& j) { j.ep->Bolts->Bolt.WasherDiameter = 60, j.ep->Bolts->p1 = {25, 110, 85, 180}; }, 1, 0,
         // s/2 = 30 > 1.2 x 22 and > 25; e1 <= 80 - 11.31 - 30 = 38.69.
         Check("Eep3"), "30 " + LE + " " + e1v + " " + LE + " 38"},
        {"first row too close to the beam flange", [](TJointData& j) { j.ep->Bolts->p1 = {55, 75, 90, 180}; }, 1, 0,
         // 80 - 11.31 - 18.5 = 50.19; row 2 at e1 + 75 >= 120.51.
         "1. " + Check("Eep4"), "46 " + LE + " " + e1v + " " + LE + " 50"},
        // K1 = 120.51; e1 at most 12 t_fc = 150.
        {"flush plate with a row above the beam", [](TJointData& j) { j.ep->cod = 2; }, 1, 0, Check("Eep6"),
         "121 " + LE + " " + e1v + " " + LE + " 150"},
        // 11.31 above the flange puts row 1 (50) under K1 = 10.7 + 11.31 + 11.31 + 18.5:
        // only the top within the flange, 1 .. 8.7 below its top, holds.
        {"flush plate's top above the flange by less than a_f sqrt2",
         [](TJointData& j) { Flush(j, -5, 330); }, 1, 0, "-e < a#Df#d" + ROOT + "2", "1 " + LE + " e " + LE + " 8"},
        // The plate 310 high: its lower edge 310 + e - 300 >= 11.31 below the flange.
        {"flush plate's top below the flange (e 9 > v 8.7)", [](TJointData& j) { Flush(j, 9, 310); }, 1, 0,
         Check("Eep20"), "2 " + LE + " e " + LE + " 8"},
        {"plate above a column end", [](TJointData& j) { j.SetCodCfg(3), j.c->e = 50; }, 1, 0, "-e > e#Dc#d",
         "e#Dc#d " + GE + " 80"},
        {"thin plate's edge distance over 12 t", [](TJointData& j) { j.ep->SetT(3.5); }, 1, 0,
         e2h + " > 12t#Dep#d [mm]", "27 " + LE + " " + e2h + " " + LE + " 42"},
        {"edge distance over 40 + 4 t in a corrosive environment", [](TJointData& j) { j.ep->SetT(1); }, 1, 0,
         Check("Eep7") + ": " + e2h + " > 40 + 4t#Dep#d [mm]", "27 " + LE + " " + e2h + " " + LE + " 44"},
        {"column flange narrower than the plate", [](TJointData& j) {
             j.ep->SetB(220), j.ep->SetT(3.5), j.ep->Bolts->p2 = {55, 110, 55};
         // e2 - (220 - 200) / 2 <= 42; 200 - w >= 52.8: 37 .. 52.
         }, 1, 0, Check("Eep11") + " \\f3 \xAE\\f0  " + Check("Eep12") + " > 12t#Dep#d",
         "37 " + LE + " " + e2h + " " + LE + " 52"},
        // The washer beyond the distance m of the T-stubs: m = (w - m_web) / 2 < s / 2 with
        // m_web = t_w + 1.6 a sqrt2 beside the beam web, t_w + 1.6 r beside the column's.
        {"gauge too small beside the beam web", [](TJointData& j) {
             // m_b = 7.1 + 1.6 x 1.4142 x 14 = 38.78 > m_c = 9 + 1.6 x 18 = 37.8;
             // 37 > 74 - 38.78; e2 <= (200 - 38.78 - 37)/2 = 62.11, and 2 e2 >= 2.4 x 22.
             j.ep->awb_w = 14, j.ep->Bolts->p2 = {63, 74, 63}, j.e2_bp = 63;
         }, 1, 0, gauge + Check("Eep8"), "27 " + LE + " " + e2h + " " + LE + " 62"},
        {"gauge too small beside the beam web, no column", [](TJointData& j) {
             // m_c of the absent column's section (37.8) must not hide the rule:
             // m_b = 7.1 + 1.6 x 1.4142 x 5 = 18.41; 37 > 54 - 18.41; (200 - 55.41)/2 = 72.29.
             NoColumn(j), j.ep->Bolts->p2 = {73, 54, 73};
         }, 1, 0, gauge + Check("Eep8"), "27 " + LE + " " + e2h + " " + LE + " 72"},
        {"gauge too small beside the column web", [](TJointData& j) {
             // 37 > 74 - 37.8; e2 <= (200 - 37.8 - 37)/2 = 62.6, b >= 126 + 74.8.
             j.ep->Bolts->p2 = {63, 74, 63}, j.e2_bp = 63;
         }, 1, 0, gauge + Check("Eep9"), "27 " + LE + " " + e2h + " " + LE + " 62"},
        // 120.51 - 40; row 3 at 130 + p1 + 18.5 <= 357.99.
        {"row too close to the beam's upper flange", [](TJointData& j) { j.ep->Bolts->p1 = {40, 80, 90, 190}; },
         1, 0, "2. " + Check("Eep15"), "81 " + LE + " " + down + "p1 " + LE + " 209"},
        // 350 + 18.5 > 357.99: 130 + p2 + 18.5 <= 357.99, p2 >= 2.2 x 22; below the
        // flange row 3 would need 409.81 and the plate ends at 400.
        {"row too close to the beam's lower flange", [](TJointData& j) { j.ep->Bolts->p1 = {40, 90, 220, 50}; },
         1, 0, "3. " + Check("Eep16"), "49 " + LE + " " + down + "p2 " + LE + " 209"},
        {"plate's lower edge too close to the flange", [](TJointData& j) { j.ep->SetH(385); }, 1, 0,
         // H0 = 380: 380 + 11.31, or the edge within the flange, 380 - 8.7 .. 380 - 1.
         Check("Eep19"), "372 " + LE + " " + height + " " + LE + " 379  or  " + height + " " + GE + " 392"},
        {"first row's edge distance over 12 t", [](TJointData& j) {  // 12 x 3.3 = 39.6 < 40
             j.ep->SetT(3.3), j.ep->Bolts->p2 = {39, 122, 39}, j.b_bp = 83;
         }, 1, 0, e1v + " > 12t#Dep#d [mm]", "31 " + LE + " " + e1v + " " + LE + " 39"},  // e1 + 90 >= 120.51
        {"gauge too small for the wrench, no row within the beam", [](TJointData& j) {
             // Row 1 above the beam, row 2 at 420 below it (K2 = 300 + 11.31 + 80 + 18.5
             // = 409.81); gauge 36 < s = 37.
             NoColumn(j), j.ep->SetH(480), j.ep->Bolts->n1 = 2, j.ep->Bolts->p1 = {40, 380, 60};
             j.ep->Bolts->p2 = {82, 36, 82};
         // (200 - 37) / 2 = 81.5 for the wrench; the holes clear of the beam web's weld
         // (w >= 39.14, as above) ask e2 <= 80.4.
         }, 1, 0, gauge + Check("Eep10"), "27 " + LE + " " + e2h + " " + LE + " 80"},
        {"plate too narrow for wide washers", [](TJointData& j) {  // 200 < 140 + 70
             WideWashers(j), j.ep->Bolts->p2 = {30, 140, 30}, j.b_bp = 92;
             // e2 >= 70 / 2; the gauge 70 + 37.8 beside the column web: e2 <= 46.1.
         }, 1, 0, Check("Eep13"), "35 " + LE + " " + e2h + " " + LE + " 46"},
        {"column flange too narrow for wide washers", [](TJointData& j) {  // 200 < 140 + 70
             WideWashers(j), j.ep->SetB(240), j.ep->Bolts->p2 = {50, 140, 50}, j.b_bp = 92;
         // w <= 200 - 70: e2 >= (240 - 130) / 2; w >= 107.8: e2 <= 66.1.
         }, 1, 0, Check("Eep14"), "55 " + LE + " " + e2h + " " + LE + " 66"},
        {"plate without column too narrow for wide washers", [](TJointData& j) {
             WideWashers(j), NoColumn(j), j.ep->Bolts->p2 = {30, 140, 30};
         }, 1, 0, Check("Eep13"), "35 " + LE + " " + e2h + " " + LE + " 55"},  // w >= 70 + 18.41
        {"plate's edge distance under 1.2 d0", [](TJointData& j) {  // 200 - 150 < 2.4 x 22
             j.ep->Bolts->p2 = {25, 150, 25}, j.b_bp = 97;
         }, 1, 0, e2h + " < 1.2d#D0#d (" + e2AtLeast264 + "), " + Check("See"), "27 " + LE + " " + e2h + " " + LE + " 62"},
        {"column flange's edge distance under 1.2 d0", [](TJointData& j) {  // 200 - 150 < 52.8
             j.ep->SetB(240), j.ep->Bolts->p2 = {45, 150, 45}, j.b_bp = 97;
         // (200 - 150) / 2 = 25.0 beside the flange's edges, 1.2 x 22 = 26.4 asked.
         }, 1, 0, Check("Eep11") + "\\f3 \xAE\\f0 " + Check("Eep12") + " (b#Dc#d - " + across + "p1)/2 = 25.0 < 1.2d#D0#d = 26.4 mm",
         "47 " + LE + " " + e2h + " " + LE + " 82"},  // w <= 200 - 52.8, w >= 74.8
        {"edge distance under 1.2 d0 on the column's weak axis", [](TJointData& j) {
             j.c->strong = false, j.ep->Bolts->p2 = {25, 150, 25}, j.b_bp = 97;
         // The holes clear of the beam web's weld bound the gauge: the joint gives no welds
         // of its own, the library takes the throat t_w / 2 = 3.55, w >= 7.1 + 2 (3.55 x
         // 1.4142 + 11) = 39.14, e2 <= 80.4.
         }, 1, 0, e2h + " < 1.2d#D0#d (" + e2AtLeast264 + "), " + Check("See"), "27 " + LE + " " + e2h + " " + LE + " 80"},
        {"rows too close for wide washers", [](TJointData& j) {  // 60 < 70
             WideWashers(j), j.ep->Bolts->p1 = {45, 115, 60, 200};
         // Row 3 at 160 + p2 + 35 <= 400 - 11.31 - 10.7. The pitch between them named, at
         // least the washers' 70 (above 2.2 d0 = 48.4), as the library's reader asks it.
         }, 1, 0, down + "p2 \\f3 \xB3\\f0  70 \\f3 \xAE\\f0  2. & 3. " + Check("Eep5"),
         "70 " + LE + " " + down + "p2 " + LE + " 182"},
        {"rows on either side of the upper flange too close for wide washers", [](TJointData& j) {  // 67 < 70
             WideWashers(j), j.ep->afb_w = 0, j.ep->Bolts->p1 = {69, 67, 114, 170};
         // Rows 1 and 2 at 69 and 136, above and below the flange (100 to 110.7), whose
         // welds the joint does not give: the washers' rule holds between them as between
         // any two rows, as the library's reader asks it. At most, the last edge distance
         // 420 - (69 + p1 + 114) >= 26.4: p1 <= 210.6.
         }, 1, 0, down + "p1 \\f3 \xB3\\f0  70 \\f3 \xAE\\f0  1. & 2. " + Check("Eep5"),
         "70 " + LE + " " + down + "p1 " + LE + " 210"},
        {"row below the beam too close to its lower flange", [](TJointData& j) {
             j.ep->SetH(460), j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 90, 90, 180, 60};
         // Below the flange: 409.81 - 220, the last edge 240 - p3 >= 26.4; or row 4 back
         // within the beam, 220 + p3 + 18.5 <= 357.99.
         }, 1, 0, "4. " + Check("Eep17"),
         "49 " + LE + " " + down + "p3 " + LE + " 119  or  190 " + LE + " " + down + "p3 " + LE + " 213"},
        {"row below the beam too close to the plate's lower edge", [](TJointData& j) {
             j.ep->SetH(415), j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 90, 90, 190, 5};
         // 410 + 18.5, and the last edge distance 1.2 x 22 below row 4: 436.4.
         }, 1, 0, "4. " + Check("Eep18"), height + " " + GE + " 437"},
        // Backing plates.
        // The width worked out at the e2 required: (110 - 45)/2 + 45 - 3 .. + 2.
        {"backing plate short of the flange edge", [](TJointData& j) { j.e2_bp = 40, j.b_bp = 72; }, 1, 0,
         Check("Ebp1"), e2 + " " + GE + " 45, 75 " + LE + " b " + LE + " 79"},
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
        {"backing plate of the placeholder", [](TJointData& j) { j.MatBp->SetMaterialName(0, MaterialNotDefined); }, 1, 0,
         LangText("Detailing", "MatBp") + " " + Check("NotSelected"), ""},
        // A backing plate's own steel below the least strength the moment library takes
        // (100 N/mm2, record 123): refused naming its material field; 100 typed is clean.
        {"backing plate of own steel below the least strength",
         [](TJointData& j) {
             j.MatBp->IsUserMaterial = true, j.MatBp->UserName = "Own";
             j.MatBp->UsedFy[0] = 99.99, j.MatBp->UsedFu[0] = 360;
         },
         1, 0,
         LangText("Detailing", "MatBp") + ": " + LangText("MainInput", "Material") +
             ": f#Dy#d = 99.99 N/mm2 lies below 100 N/mm2",
         ""},
        {"backing plate of own steel of the least strength",
         [](TJointData& j) {
             j.MatBp->IsUserMaterial = true, j.MatBp->UserName = "Own";
             j.MatBp->UsedFy[0] = 100, j.MatBp->UsedFu[0] = 360;
         },
         0, 0, "", ""},
        // A value not given is named with the value it asks, which typed clears the rules:
        // it said "Input not complete (l <= 0)". The length by hand: the first row 2 d0
        // above the lower edge, 45 + 2 x 22 = 89, rows 2 and 3 at 135 and 225 further
        // than 2 d0 below it; with the end distance not given either, at the 2 d0 = 44 it
        // asks: 88.
        {"backing plate without length", [](TJointData& j) { j.h_bp = 0; }, 1, 0,
         LangFormat("CheckData", "ValueNotGiven", {Check("BpLength"), "l"}), "l " + GE + " 89"},
        {"backing plate without width", [](TJointData& j) { j.b_bp = 0; }, 1, 0,
         LangFormat("CheckData", "ValueNotGiven", {Check("BpWidth"), "b"}), "75 " + LE + " b " + LE + " 79"},
        {"backing plate without thickness", [](TJointData& j) { j.t_bp = 0; }, 1, 0,
         LangFormat("CheckData", "ValueNotGiven", {Check("BpThickness"), "t"}), "t " + GE + " 1"},
        {"backing plate without end distance", [](TJointData& j) { j.e1_bp = 0; }, 1, 0,
         LangFormat("CheckData", "ValueNotGiven", {Check("BpEndDistance"), e1}), e1 + " " + GE + " 44"},
        {"backing plate without edge distance", [](TJointData& j) { j.e2_bp = 0; }, 1, 0,
         LangFormat("CheckData", "ValueNotGiven", {Check("BpEdgeDistance"), e2}), e2 + " " + GE + " 45"},
        {"backing plate without length and end distance", [](TJointData& j) { j.h_bp = j.e1_bp = 0; }, 2, 0,
         LangFormat("CheckData", "ValueNotGiven", {Check("BpLength"), "l"}), "l " + GE + " 88"},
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
        // Named where it is chosen, in English: it said "no code chosen".
        {"web plate without a configuration", [](TJointData& j) { j.Cod_wp = 0; }, 1, 0,
         LangText("Detailing", "WebPlate") + ": " +
             LangFormat("CheckData", "NoConfiguration", {LangText("ComponentInput", "CompCodes")}),
         ""},
        {"stiffeners without a configuration", [](TJointData& j) { j.Cod_s = 0; }, 1, 0,
         LangText("Detailing", "Stiffener") + ": no configuration chosen: choose one of the Configurations "
                                              "on its page and confirm it with OK.",
         ""},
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
        // A distance not given asks for the least that clears it: the two stiffeners'
        // welds apart, 12 + 2 x 5 x sqrt 2 = 26.14; welded, opposite the tension flange as
        // well, (300 - 0.8 x 10.7) - 12 / 2 = 285.44.
        {"stiffeners of both zones without their distance", [](TJointData& j) {
             j.hb->SetPresent(true), j.Cod_s = 27, j.d_s = 0;
         }, 1, 0, Check("NotComplete") + " (d " + LE + " 0)", "d " + GE + " 27"},
        {"welded joint's tension stiffener without its distance", [](TJointData& j) { Welded(j, 3, 0); }, 1, 0,
         Check("NotComplete") + " (d " + LE + " 0)", "d " + GE + " 286"},
        // Forces.
        {"positive moment of the wrong sign", [](TJointData& j) { j.Mb1 = -5; }, 1, 0,
         LangText("Results", "PosMoment") + ": M#Db1#d " + LE + " 0", ""},
        // A moment of 0 is calculated, as the moment library calculates it: said, not refused.
        {"positive moment of 0", [](TJointData& j) { j.Mb1 = 0; }, 0, 1,
         LangFormat("CheckData", "MomentOfNone", {LangText("Results", "PosMoment"), "M#Db1#d", LoadingPage()}), ""},
        {"negative moment of 0", [](TJointData& j) { j.Mb1neg = 0; }, 0, 1,
         LangFormat("CheckData", "MomentOfNone", {LangText("Results", "NegMoment"), "M#Db1#d", LoadingPage()}), ""},
        // With all forces given at the node (record 14 = 2) the library refuses a moment
        // of 0 of a sign it calculates, and so does the form, by the library's rule:
        // before, it said the joint was calculated, and the library then refused it.
        {"positive moment of 0, all forces given", [](TJointData& j) { j.Mb1 = 0, j.Cod_forces = 2; }, 1, 0,
         LangFormat("CheckData", "MomentNeeded", {LangText("Results", "PosMoment"), "M#Db1#d", LoadingPage()}),
         "M#Db1#d > 0"},
        {"negative moment of 0, all forces given", [](TJointData& j) { j.Mb1neg = 0, j.Cod_forces = 2; }, 1, 0,
         LangFormat("CheckData", "MomentNeeded", {LangText("Results", "NegMoment"), "M#Db1#d", LoadingPage()}),
         "M#Db1#d < 0"},
        // The interaction (the form's moment sign 4) calculates both signs.
        {"negative moment of 0 with the interaction, all forces given",
         [](TJointData& j) { j.Mb1neg = 0, j.Cod_forces = 2, j.MomentSign = 4; }, 1, 0,
         LangFormat("CheckData", "MomentNeeded", {LangText("Results", "NegMoment"), "M#Db1#d", LoadingPage()}),
         "M#Db1#d < 0"},
        // The positive moment's forces of a joint of the negative moment alone enter no pass.
        {"positive moment of 0, negative moment alone, all forces given",
         [](TJointData& j) { j.Mb1 = 0, j.Cod_forces = 2, j.MomentSign = 2; }, 0, 0, "", ""},
        // With the beams' forces given (record 14 = 1) the moment library sets V_c2 by
        // configuration 1 to N_b1 / 2 and V_c1 by the node to N_b1 - N_b2, and refuses the
        // horizontal sum V_c1 + N_b2 + V_c2 - N_b1 = N_b1 / 2 from 1 kN on: N_b1 = 20 kN
        // gives 20 + 0 + 10 - 20 = 10 kN; 1.9 kN gives 0.95 kN, calculated. The form
        // refuses by the library's rule, for the positive moment whatever sign is asked.
        {"beams' forces given, N_b1 out of the node's balance",
         [](TJointData& j) { j.Cod_forces = 1, j.Nb1 = 20, j.MomentSign = 2; }, 1, 0,
         LangFormat("CheckData", "NodeOutOfBalance",
                    {LangText("Results", "PosMoment"), "V#Dc1#d + N#Db2#d + V#Dc2#d - N#Db1#d", "10 kN", "1 kN"}),
         ""},
        {"beams' forces given, N_b1 within the node's balance", [](TJointData& j) { j.Cod_forces = 1, j.Nb1 = 1.9; },
         0, 0, "", ""},
        // A code of a file handed over that the library reads as none of its own.
        {"forces code of a file out of range", [](TJointData& j) { j.Cod_forces = 4; }, 1, 0,
         LangFormat("CheckData", "ForcesCodeOutOfRange",
                    {4LL, 0LL, 2LL, LangText("Loading", "LoadingKnown"), LoadingPage()}),
         ""},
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

namespace {

// The extended end plate of the moment library's example: IPE 360 (tf 12.7) on the
// flange of HEB 300 (tw 11), plate 490 x 200 x 20 standing 100 above the beam, rows 50,
// 150, 240 below its top (p2 `p2`), gauge 100 (e2 50), M20 (d0 22) with washers of 37;
// stiffeners code 5, b 140, a 5, t `ts`, d `ds`; no backing or web plates.
void StiffenedExample(TJointData& j, double ds, double ts = 10, double p2 = 90)
{
    Clean(j);
    jointsamples::catalogueMember(*j.b, "IPE", "360", "S 235");
    jointsamples::catalogueMember(*j.c, "HEB", "300", "S 235");
    j.ep->SetH(490);
    j.ep->SetE(-100);
    ASSERT_TRUE(jointsamples::boltLayout(*j.ep->Bolts, "M20", "8.8", 3, {50, 100, p2, 340 - p2}, 2, {50, 100, 50}));
    j.ep->Bolts->Bolt.Washers = 2;
    j.ep->Bolts->Bolt.WasherDiameter = 37;
    j.flag_bp = j.flag_wp = false;
    j.Cod_s = 5;
    j.b_s = 140, j.a_s = 5, j.t_s = ts, j.d_s = ds;
}

}  // namespace

// A bolted plate's row whose washer lies in the weld of a column stiffener is an error
// of the stiffener sheet, as the calculation refuses the hole in it; the form asks the
// washer's 37 in place of d0 = 22, and names the row as the plate's grid counts it, from
// its top. The example, by hand:
//   lever arms 360 - 12.7/2 + 100 - 50 = 403.65, then 303.65 and 213.65 mm;
//   t = 10 is thinner than the beam's flange, and the report asks t >= 13: the distance
//   is worked out with that, t/2 + a sqrt2 + s/2 = 6.5 + 7.0711 + 18.5 = 32.0711 (the
//   calculation's hole at t = 10: 23.0711); the tension stiffener off row 2 asks d <=
//   303.65 - 32.0711 = 271.58 or d >= 335.72, in whole millimetres d <= 271 or d >= 336
//   with t = 13, said so (the calculation: 280.57, 326.73); row 1 lies 56.35 above d =
//   347.3.
//   The washer's inner edge 100/2 - 18.5 = 31.5 from the web's centre, the stiffener's
//   end 11/2 + 140 = 145.5: it reaches the bolts.
// With t = 30 the compression stiffener at the lower flange's centre (level 0) asks 15 +
// 7.0711 + 18.5 = 40.5711: p2 = 265 puts row 3 at 303.65 - 265 = 38.65, its washer
// clear of the flange's weld (38.65 >= 12.7/2 + 8 x 1.4142 + 18.5 = 36.16) but in the
// stiffener's: p2 <= 265 - (40.5711 - 38.65) = 263.08, whole 263. At p2 = 272 (row 3 at
// 31.65) the end plate's finding at the flange names the row alone.
TEST_F(Detailing, RowsInAColumnStiffenersWeldAreErrorsOfTheStiffenerSheet)
{
    const std::string Or = "  " + Check("Or") + "  ";
    const std::string tensionNeed = "d " + LE + " 271" + Or + "d " + GE + " 336  (t = 13)";
    const std::string p2Need = GridEntryName(gridVertical, 2, 3) + " " + LE + " 263";
    const struct {
        const char* name;
        double ds, ts, p2;
        const char* finding;   // "" none
        std::string required;  // the requirement of the finding
        bool library;          // the calculation refuses the joint too
    } cases[] = {
        {"opposite the tension flange", 347.3, 10, 90, "", "", false},
        {"washer and hole of row 2 in the weld", 290, 10, 90, "Est6", tensionNeed, true},
        {"through the hole of row 2", 300, 10, 90, "Est6", tensionNeed, true},
        {"through the hole of row 2, above its centre", 305, 10, 90, "Est6", tensionNeed, true},
        {"the washer in the weld, the hole clear of it", 276, 10, 90, "Est6", tensionNeed, false},
        {"at the washer's bound below, with the thickness asked", 271, 10, 90, "", "", false},
        {"0.01 mm past it", 271.59, 10, 90, "Est6", tensionNeed, false},
        {"at the washer's bound above, with the thickness asked", 336, 10, 90, "", "", false},
        {"row 3 in the compression stiffener's weld", 347.3, 30, 265, "Est7", p2Need, false},
        {"row 3 at the compression stiffener's bound", 347.3, 30, 263, "", "", false},
        {"row 3 at the flange, named there", 347.3, 30, 272, "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData j;
        StiffenedExample(j, c.ds, c.ts, c.p2);
        const Outcome o = Detail(j);
        // The finding of either stiffener, whichever row it names.
        for (const char* key : {"Est6", "Est7"}) {
            const std::string words = Check(key).substr(Check(key).find("%d") + 2);
            EXPECT_EQ(o.has(words), std::string(c.finding) == key) << o.r.Text;
        }
        if (*c.finding != '\0') {
            const long long row = std::string(c.finding) == "Est6" ? 2 : 3;
            EXPECT_TRUE(o.has(LangFormat("CheckData", c.finding, {row}))) << o.r.Text;
            EXPECT_TRUE(o.has("\\b " + c.required)) << o.r.Text;
        }
        // Where the calculation refuses the hole, the form refuses the washer around it,
        // at the flange by the end plate's finding.
        const bool atFlange = o.has("3. " + Check("Eep16"));
        EXPECT_EQ(atFlange, c.p2 == 272) << o.r.Text;
        if (c.library) {
            EXPECT_TRUE(*c.finding != '\0' || atFlange);
        }
    }
}

// A stiffener layout belongs to a joint with a haunch or to one without, as the one table
// of layouts says (codes 15 to 27 with a haunch): any other is the stiffener sheet's
// error, layout 15 on a joint without a haunch among them.
TEST_F(Detailing, StiffenerLayoutsAgreeWithTheHaunchAsTheTableSays)
{
    for (const bool haunch : {false, true}) {
        for (int code = 1; code <= 27; ++code) {
            SCOPED_TRACE(std::to_string(code) + (haunch ? " with a haunch" : " without a haunch"));
            TJointData j;
            StiffenedExample(j, 347.3, 13);
            j.hb->SetPresent(haunch);
            j.Cod_s = code;
            j.l_s = 150;
            EXPECT_EQ(Detail(j).has(Check("Est2")), zub::stiffeners::layoutOf(code).withHaunch != haunch);
        }
    }
    TJointData j;
    StiffenedExample(j, 347.3, 13);
    j.Cod_s = 15;
    EXPECT_TRUE(Detail(j).has(Check("Est2")));
}

// The tension stiffener beside the compression stiffener of the same layout: their
// mid-planes t_s + 2 a_s sqrt2 apart at least, as the calculation asks (t 13, a 5: 13 +
// 14.1421 = 27.1421, d >= 28 in whole millimetres). A thickness the report asks (t >= 13
// of a stiffener of 10 beside the flange of 12.7) is the one the distance is worked out
// with, and said.
TEST_F(Detailing, TensionStiffenerKeepsClearOfTheCompressionStiffener)
{
    const struct {
        const char* name;
        int code;
        double ds, ts;
        std::string required;  // "" no finding
    } cases[] = {
        {"50 mm apart", 5, 50, 13, ""},
        {"welds in each other", 5, 20, 13, "d " + GE + " 28"},
        {"at the bound", 5, 28, 13, ""},
        {"0.9 mm short of it", 5, 27.1, 13, "d " + GE + " 28"},
        {"thickness asked", 5, 20, 10, "d " + GE + " 28  (t = 13)"},
        {"no compression stiffener (layout 2)", 2, 20, 13, ""},
        {"both stiffeners of their own length (layout 14)", 14, 20, 13, "d " + GE + " 28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData j;
        StiffenedExample(j, c.ds, c.ts);
        j.Cod_s = c.code;
        j.l_s = 150;
        const Outcome o = Detail(j);
        EXPECT_EQ(o.has(Check("Est8")), !c.required.empty()) << o.r.Text;
        if (!c.required.empty()) {
            EXPECT_TRUE(o.has("\\b " + c.required)) << o.r.Text;
        }
    }
}

namespace {

// What a requirement line asks, as the engineer reads it: alternatives ("or"), each a
// list of fields with a bound or a range; every bound and both ends of a range is a
// value the engineer may type.
struct Bound {
    std::string field;
    double low, high;  // equal for "= v"; -inf / +inf for a one-sided bound
};

std::string Requirement(const std::string& line)
{
    // A components' sheet line holds the requirement between "#b1&" and "#b0&", a
    // detailing line after "\b ".
    if (const auto at = line.find("#b1&"); at != std::string::npos)
        return line.substr(at + 4, line.find("#b0&") - at - 4);
    const std::string mark = "\\tab\\cf0\\b ";
    return line.substr(line.find(mark) + mark.size());
}

std::vector<std::string> Split(std::string text, const std::string& by)
{
    std::vector<std::string> parts;
    for (size_t at; (at = text.find(by)) != std::string::npos; text.erase(0, at + by.size()))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

std::vector<std::vector<Bound>> Alternatives(std::string text)
{
    const double inf = std::numeric_limits<double>::infinity();
    if (text.ends_with(" mm"))
        text.resize(text.size() - 3);
    std::vector<std::vector<Bound>> alternatives;
    for (const std::string& alternative : Split(text, "  " + LangText("CheckData", "Or") + "  ")) {
        std::vector<Bound> bounds;
        for (const std::string& item : Split(alternative, ", ")) {
            const std::vector<std::string> le = Split(item, " " + LE + " "), ge = Split(item, " " + GE + " "),
                                           eq = Split(item, " = ");
            if (le.size() == 3)
                bounds.push_back({le[1], std::stod(le[0]), std::stod(le[2])});
            else if (ge.size() == 2)
                bounds.push_back({ge[0], std::stod(ge[1]), inf});
            else if (le.size() == 2)
                bounds.push_back({le[0], -inf, std::stod(le[1])});
            else if (eq.size() == 2)
                bounds.push_back({eq[0], std::stod(eq[1]), std::stod(eq[1])});
            else
                ADD_FAILURE() << "no bound in '" << item << "'";
        }
        alternatives.push_back(bounds);
    }
    return alternatives;
}

// A value typed into a field of the end-plate or backing-plate page, as the form takes
// it: the plate's width keeps the edge distances typed (the pair of columns either side
// of the web), an entry across moves the other entries of the pair, an entry down the
// plate leaves the last edge distance to take up the rest of the height.
void Type(TJointData& j, const std::string& field, double v)
{
    TPlate& ep = *j.ep;
    TBoltData& g = *ep.Bolts;
    const std::string across = LangText("Endplate", "Horiz") + " ", down = LangText("Endplate", "Verti") + " ";
    const auto lastRowEdge = [&] {
        double taken = 0;
        for (int k = 0; k < g.n1; ++k)
            taken += g.p1[static_cast<size_t>(k)];
        g.p1[static_cast<size_t>(g.n1)] = ep.h - taken;
    };
    if (field == LangText("Plate", "Width")) {
        ep.SetB(v);
        g.p2 = {g.p2[0], v - 2 * g.p2[0], g.p2[0]};
    } else if (field == LangText("Plate", "Height")) {
        ep.SetH(v);
        lastRowEdge();
    } else if (field == across + "e2") {
        g.p2 = {v, ep.b - 2 * v, v};
    } else if (field == across + "p1") {
        g.p2 = {(ep.b - v) / 2, v, (ep.b - v) / 2};
    } else if (field.starts_with(down)) {
        const std::string entry = field.substr(down.size());
        g.p1[entry == "e1" ? 0 : static_cast<size_t>(std::stoi(entry.substr(1)))] = v;
        lastRowEdge();
    } else if (field == "e") {
        ep.SetE(v);
    } else if (field == "e#Dc#d") {
        j.c->e = v;
    } else if (field == "e#D1#d") {
        j.e1_bp = v;
    } else if (field == "e#D2#d") {
        j.e2_bp = v;
    } else if (field == "b") {
        j.b_bp = v;
    } else if (field == "l") {
        j.h_bp = v;
    } else {
        ADD_FAILURE() << "no field '" << field << "'";
    }
}

struct Broken {
    const char* name;
    std::function<void(TJointData&)> breakIt;
    const char* sheet;  // the page whose findings the requirement answers
};

}  // namespace

// Every requirement that the end plate's and the backing plates' findings give, typed as
// it stands (each end of a range, each alternative), clears the page: the whole check
// (the components' own and the detailing rules) then finds nothing there. Findings that
// hang together (the gauge, the edge distances and the width across the plate; the rows'
// spacing, the wrench and the plate's position down it; a backing plate's width on its
// e2, its length on its e1) give one requirement that meets them all, and every bound is
// rounded to the safe side.
TEST_F(Detailing, EachRequirementTypedClearsItsFindings)
{
    const auto alone = [](TJointData& j) { j.flag_bp = j.flag_wp = j.flag_st = false; };
    const Broken cases[] = {
        // Across the plate (the layouts): the wrench and e2 >= 1.2 d0 on a plate 100
        // wide need 2 x 27 + 75 (37 + 37.8 = 74.8 beside the column web): from 129 on.
        {"width 100, e2 20, gauge 60", [&](TJointData& j) { alone(j), j.ep->SetB(100), j.ep->Bolts->p2 = {20, 60, 20}; },
         "SheetEndPlate"},
        {"width 100, gauge 30 in the column web's root", [&](TJointData& j) {
             alone(j), j.ep->SetB(100), j.ep->Bolts->p2 = {35, 30, 35};
         }, "SheetEndPlate"},
        {"width 200, holes past the edges (e2 10)", [&](TJointData& j) { alone(j), j.ep->Bolts->p2 = {10, 180, 10}; },
         "SheetEndPlate"},
        {"width 200, e2 25", [&](TJointData& j) { alone(j), j.ep->Bolts->p2 = {25, 150, 25}; }, "SheetEndPlate"},
        {"gauge too small beside the beam web",
         [&](TJointData& j) { alone(j), j.ep->awb_w = 14, j.ep->Bolts->p2 = {63, 74, 63}; }, "SheetEndPlate"},
        {"gauge too small beside the beam web, no column",
         [&](TJointData& j) { NoColumn(j), j.ep->Bolts->p2 = {73, 54, 73}; }, "SheetEndPlate"},
        {"thin plate's edge distance over 12 t", [&](TJointData& j) { alone(j), j.ep->SetT(3.5); }, "SheetEndPlate"},
        {"column flange narrower than the plate, over 12 t", [&](TJointData& j) {
             alone(j), j.ep->SetB(220), j.ep->SetT(3.5), j.ep->Bolts->p2 = {55, 110, 55};
         }, "SheetEndPlate"},
        {"column flange's edge distance under 1.2 d0", [&](TJointData& j) {
             alone(j), j.ep->SetB(240), j.ep->Bolts->p2 = {45, 150, 45};
         }, "SheetEndPlate"},
        {"plate too narrow for wide washers", [&](TJointData& j) {
             WideWashers(j), alone(j), j.ep->Bolts->p2 = {30, 140, 30};
         }, "SheetEndPlate"},
        {"column flange too narrow for wide washers", [&](TJointData& j) {
             WideWashers(j), alone(j), j.ep->SetB(240), j.ep->Bolts->p2 = {50, 140, 50};
         }, "SheetEndPlate"},
        // Down the plate and its position: the rows' own distances (e1 >= 1.2 d0, p >=
        // 2.2 d0, checked with the bolt group) and the wrench's rules beside the flanges
        // and at the edges give one requirement.
        {"extended plate without a row above the beam", [&](TJointData& j) { alone(j), j.ep->SetE(0); },
         "SheetEndPlate"},
        {"two rows above the beam",
         [&](TJointData& j) { alone(j), j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 30, 90, 90, 150}; },
         "SheetEndPlate"},
        {"first row too close to the plate's top", [&](TJointData& j) {
             alone(j), j.ep->Bolts->Bolt.WasherDiameter = 60, j.ep->Bolts->p1 = {25, 110, 85, 180};
         }, "SheetEndPlate"},
        {"first row too close to the beam flange", [&](TJointData& j) { alone(j), j.ep->Bolts->p1 = {55, 75, 90, 180}; },
         "SheetEndPlate"},
        {"flush plate's top above the flange by less than a_f sqrt2",
         [&](TJointData& j) { Flush(j, -5, 330), alone(j); }, "SheetEndPlate"},
        {"flush plate's top below the flange (e 9 > v 8.7)", [&](TJointData& j) { Flush(j, 9, 310), alone(j); },
         "SheetEndPlate"},
        {"plate above a column end", [&](TJointData& j) { alone(j), j.SetCodCfg(3), j.c->e = 50; }, "SheetEndPlate"},
        {"row too close to the beam's upper flange", [&](TJointData& j) { alone(j), j.ep->Bolts->p1 = {40, 80, 90, 190}; },
         "SheetEndPlate"},
        {"plate's lower edge too close to the flange", [&](TJointData& j) { alone(j), j.ep->SetH(385); },
         "SheetEndPlate"},
        {"rows too close for wide washers", [&](TJointData& j) {
             WideWashers(j), alone(j), j.ep->Bolts->p1 = {45, 115, 60, 200};
         }, "SheetEndPlate"},
        {"row below the beam too close to its lower flange", [&](TJointData& j) {
             alone(j), j.ep->SetH(460), j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 90, 90, 180, 60};
         }, "SheetEndPlate"},
        {"row below the beam too close to the plate's lower edge", [&](TJointData& j) {
             alone(j), j.ep->SetH(415), j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 90, 90, 190, 5};
         }, "SheetEndPlate"},
        // The plate cut to 240 under the rows at 40, 130, 220: the last edge 20 < 1.2 d0,
        // and the plate's lower edge 140 above the beam's underside.
        {"plate cut short under the last row", [&](TJointData& j) {
             alone(j), j.ep->SetH(240), j.ep->Bolts->p1 = {40, 90, 90, 20};
         }, "SheetEndPlate"},
        // Backing plates (rows at 45, 135, 225 of the plate): the plate, short of
        // the flange edge, off the gauge, with its first row 2d from the top and its edge
        // beside the last row all at once.
        {"backing plate broken every way", [](TJointData& j) {
             j.e2_bp = 20, j.b_bp = 40, j.e1_bp = 30, j.h_bp = 230;
         }, "SheetBackingPlate"},
        {"backing plate short of the flange edge", [](TJointData& j) { j.e2_bp = 40, j.b_bp = 72; },
         "SheetBackingPlate"},
        {"backing plate short of the flange edge, width as it was", [](TJointData& j) { j.e2_bp = 40; },
         "SheetBackingPlate"},
        {"backing plate width off the gauge", [](TJointData& j) { j.b_bp = 70; }, "SheetBackingPlate"},
        {"backing plate end distance under 2d", [](TJointData& j) { j.e1_bp = 35; }, "SheetBackingPlate"},
        {"backing plate end distance under 2d, its edge then beside the last row",
         [](TJointData& j) { j.e1_bp = 35, j.h_bp = 280; }, "SheetBackingPlate"},
        {"backing plate's edge just below a row", [](TJointData& j) { j.h_bp = 250; }, "SheetBackingPlate"},
        {"backing plate's edge just above a row", [](TJointData& j) { j.h_bp = 200; }, "SheetBackingPlate"},
    };
    // A finding as a line that names it, whatever figures it quotes.
    const auto words = [](std::string line) {
        std::erase_if(line, [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-'; });
        return line;
    };
    const auto isFinding = [](const std::string& line) {
        return line.find("\\cf1") != std::string::npos || line.find("#red&") != std::string::npos ||
               line.starts_with("3\\pard\\plain\\cf2");
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData broken;
        Clean(broken);
        c.breakIt(broken);
        const TCheckReport before = CheckJoint(broken, 1, c.sheet, {false, true});
        ASSERT_GT(before.Errors, 0) << before.Text;
        // Each requirement with the findings written since the one before it.
        std::vector<std::pair<std::string, std::vector<std::string>>> requirements;
        std::vector<std::string> findings;
        std::istringstream in(before.Text);
        for (std::string l; std::getline(in, l);) {
            if (l.find(Check("Required")) != std::string::npos) {
                requirements.push_back({Requirement(l), findings});
                findings.clear();
            } else if (isFinding(l)) {
                findings.push_back(words(l));
            }
        }
        ASSERT_FALSE(requirements.empty()) << before.Text;
        // Typed, each at the low ends and at the high ends: the values of one alternative
        // of one requirement, or those of every requirement together.
        const auto typeIn = [&](const std::vector<Bound>& bounds, bool high, std::string& typed) {
            TJointData j;
            Clean(j);
            c.breakIt(j);
            std::vector<Bound> order = bounds;  // the plate's size before its entries
            std::stable_partition(order.begin(), order.end(), [](const Bound& b) {
                return b.field == LangText("Plate", "Width") || b.field == LangText("Plate", "Height");
            });
            for (const Bound& b : order) {
                const double v = high && std::isfinite(b.high) ? b.high : std::isfinite(b.low) ? b.low : b.high;
                Type(j, b.field, v);
                typed += b.field + " = " + std::to_string(v) + "; ";
            }
            return CheckJoint(j, 1, c.sheet, {false, true});
        };
        std::vector<Bound> all;
        for (const auto& [requirement, answered] : requirements) {
            const std::vector<std::vector<Bound>> alternatives = Alternatives(requirement);
            all.insert(all.end(), alternatives.front().begin(), alternatives.front().end());
            for (const std::vector<Bound>& alternative : alternatives)
                for (const bool high : {false, true}) {
                    std::string typed;
                    const TCheckReport after = typeIn(alternative, high, typed);
                    for (const std::string& finding : answered)
                        EXPECT_EQ(words(after.Text).find(finding), std::string::npos)
                            << "required: " << requirement << "\ntyped: " << typed << "\n" << after.Text;
                }
        }
        // Every requirement of the page typed together clears the page.
        for (const bool high : {false, true}) {
            std::string typed;
            const TCheckReport after = typeIn(all, high, typed);
            EXPECT_EQ(after.Errors + after.Warnings, 0) << "typed: " << typed << "\n" << after.Text;
        }
    }
}

namespace {

/// A data file's codes as the moment library's reader sees them: the stiffener code
/// (record 11) alone, every other record 0.
class StiffenerCodeOnly final : public zub::momentfile::Source {
public:
    explicit StiffenerCodeOnly(int code) : code_(code) {}
    bool given(int n) const override { return n == 11; }
    double value(int n) const override { return n == 11 ? code_ : 0.0; }
    double first(int n) const override { return value(n); }
    int switchValue(zub::momentfile::Switch) const override { return 0; }

private:
    int code_;
};

}  // namespace

// The distance d_s is asked for by the form's check exactly where the calculation's
// reader needs it (record 127 above 0), for each of the 27 layouts: where the layout has
// a tension stiffener or a diagonal, whose upper end it places (3, 4, 8, 9, 18, 19,
// 21 and 22 among them, which the reader once took without it; 27 with its tension
// stiffener, which the form once did not ask for).
TEST_F(Detailing, StiffenerDistanceIsAskedWhereTheCalculationNeedsIt)
{
    const zub::momentfile::Record& ds = *zub::momentfile::recordOf(127);
    const std::string missing = Check("NotComplete") + " (d " + LE + " 0)";
    for (int code = 1; code <= 27; ++code) {
        SCOPED_TRACE(code);
        TJointData j;
        Clean(j);
        j.hb->SetPresent(zub::stiffeners::layoutOf(code).withHaunch);
        j.Cod_s = code;
        j.d_s = 0;
        const bool reader = zub::momentfile::needed(ds, StiffenerCodeOnly(code));
        EXPECT_EQ(Detail(j).has(missing), reader);
        const bool tensionOrDiagonal = (code >= 2 && code <= 11) || code == 13 || code == 14 || code >= 17;
        EXPECT_EQ(reader, tensionOrDiagonal);
        // The missing d is not asked to be at least 1 mm (more than nothing, which its
        // being missing says), with the thickness given or missing as well.
        for (const double t : {j.t_s, 0.0}) {
            j.t_s = t;
            const auto report = Detail(j);
            EXPECT_FALSE(report.has("d " + GE + " 1#b0&")) << t;
            EXPECT_FALSE(report.has("d " + GE + " 1  (t")) << t;
        }
    }
}

namespace {

// An entry of the end plate's grids or its height typed as the page takes it: a row's
// entry or the height through the grid's own rule of what gives way (the entries typed
// before stay, the one typed longest ago gives way where every other was typed), an
// entry across as the pair of columns either side of the web takes it.
void TypeAsTheGrid(TJointData& j, const std::string& field, double v)
{
    TPlate& ep = *j.ep;
    TBoltData& g = *ep.Bolts;
    const std::string down = LangText("Endplate", "Verti") + " ";
    auto& typed = g.Typed[static_cast<size_t>(g.DirectionShown(gridVertical) - 1)];
    int index = -1;
    if (field == LangText("Plate", "Height")) {
        ep.SetH(v);
    } else if (field.starts_with(down)) {
        const std::string entry = field.substr(down.size());
        index = entry == "e1" ? 0 : entry == "e1n" ? g.n1 : std::stoi(entry.substr(1));
        g.p1[static_cast<size_t>(index)] = v;
        typed[static_cast<size_t>(index)] = ++g.Typings;
    } else {
        Type(j, field, v);
        return;
    }
    ASSERT_TRUE(GiveWay(g.p1, typed, g.n1, ep.h, g.RowsPaired, index, false, SpacingLeast(g.Bolt.d0)).room)
        << field << " = " << v;
}

}  // namespace

// The wrench's findings down the end plate and across it, on a German screen as on an
// English one: each names its entry as the page labels it in that language and asks for
// the values worked out by hand, also where the engineer had typed every entry of the
// rows before (then the one typed longest ago gives way, as in the grid); the value typed
// at either end clears the page.
TEST_F(Detailing, WrenchFindingsAskForTheirEntrysValuesInEveryLanguage)
{
    const auto down = [](const char* entry) { return LangText("Endplate", "Verti") + " " + entry; };
    const auto across = [](const char* entry) { return LangText("Endplate", "Horiz") + " " + entry; };
    const auto range = [](int lo, const std::string& field, int hi) {
        return std::to_string(lo) + " " + LE + " " + field + " " + LE + " " + std::to_string(hi);
    };
    const auto gauge = [&] { return across("p1") + " \\f3 \xAE\\f0  "; };
    // Rows of the plate typed before, the first longest ago (the entries of n rows are 0
    // .. n, the last edge distance n).
    using Typings = std::vector<int>;
    const Typings lastEdgeFirst3 = {3, 0, 1, 2}, lastEdgeFirst4 = {4, 0, 1, 2, 3};
    struct WrenchCase {
        const char* name;
        std::function<void(TJointData&)> breakIt;
        Typings typedBefore;
        std::function<std::string()> finding, required;  // in the screen's language
    };
    const auto alone = [](TJointData& j) { j.flag_bp = j.flag_wp = j.flag_st = false; };
    const WrenchCase cases[] = {
        // s/2 = 30 > 1.2 x 22 and > e1 (27, not under 1.2 x 22): 30 <= e1 <= 80 - 11.31 -
        // 30 = 38.69.
        {"first row at the plate's top", [&](TJointData& j) {
             alone(j), j.ep->Bolts->Bolt.WasherDiameter = 60, j.ep->Bolts->p1 = {27, 108, 85, 180};
         }, {}, [] { return Check("Eep3"); }, [&] { return range(30, down("e1"), 38); }},
        {"first row at the plate's top, every row typed", [&](TJointData& j) {
             alone(j), j.ep->Bolts->Bolt.WasherDiameter = 60, j.ep->Bolts->p1 = {27, 108, 85, 180};
         }, lastEdgeFirst3, [] { return Check("Eep3"); }, [&] { return range(30, down("e1"), 38); }},
        // e1 <= 80 - 11.31 - 18.5 = 50.19; the last edge giving way, row 2 at e1 + 75 >=
        // 10.7 + 11.31 + 80 + 18.5 = 120.51.
        {"first row at the beam flange", [&](TJointData& j) { alone(j), j.ep->Bolts->p1 = {55, 75, 90, 180}; },
         {}, [] { return "1. " + Check("Eep4"); }, [&] { return range(46, down("e1"), 50); }},
        {"first row at the beam flange, every row typed", [&](TJointData& j) {
             alone(j), j.ep->Bolts->p1 = {55, 75, 90, 180};
         }, lastEdgeFirst3, [] { return "1. " + Check("Eep4"); }, [&] { return range(46, down("e1"), 50); }},
        // p1 typed longest ago gives way: row 2 stays at 130 >= 120.51, p1 = 130 - e1 >=
        // 2.2 x 22 and e1 >= 1.2 x 22 = 26.4.
        {"first row at the beam flange, the pitch typed longest ago", [&](TJointData& j) {
             alone(j), j.ep->Bolts->p1 = {55, 75, 90, 180};
         }, {1, 3, 2, 0}, [] { return "1. " + Check("Eep4"); }, [&] { return range(27, down("e1"), 50); }},
        // Row 2 at 40 + p1 >= 120.51; row 3 at 130 + p1 + 18.5 <= 380 - 11.31 - 10.7.
        {"row at the beam's upper flange", [&](TJointData& j) { alone(j), j.ep->Bolts->p1 = {40, 80, 90, 190}; },
         {}, [] { return "2. " + Check("Eep15"); }, [&] { return range(81, down("p1"), 209); }},
        // p2 typed longest ago gives way: row 3 stays at 210, p2 = 170 - p1 >= 48.4; from
        // p1 = 149 on p2 would be under 22, its holes meeting those of row 2, and e1n,
        // typed next, gives way: row 3 at 130 + p1, 130 + p1 + 18.5 <= 357.99.
        {"row at the beam's upper flange, the next pitch typed longest ago", [&](TJointData& j) {
             alone(j), j.ep->Bolts->p1 = {40, 80, 90, 190};
         }, {2, 3, 0, 1}, [] { return "2. " + Check("Eep15"); },
         [&] { return range(81, down("p1"), 121) + "  " + Check("Or") + "  " + range(149, down("p1"), 209); }},
        // Row 1 at 70 > 50.19, every row typed, p2 longest ago, then e1n, p1, e1: no entry
        // alone serves, as the one that gives way keeps row 1 or pulls row 2 under 120.51
        // with it (e1 typed: p2 gives way, e1 <= 50.19 and e1 + 60 >= 120.51). So e1 first,
        // the nearest that keeps row 1 off the flange, 50 (p2 gives way, 110), then p1: p2
        // gives way again, row 2 at 50 + p1 >= 120.51, p2 = 170 - p1 >= 48.4; from p1 = 149
        // on p2 would be under 22 (the holes meeting) and e1n, typed before, gives way: row
        // 3 at 160 + p1, 160 + p1 + 18.5 <= 357.99.
        {"first row at the beam flange, no entry serving alone", [&](TJointData& j) {
             alone(j), j.ep->Bolts->p1 = {70, 60, 90, 180};
         }, {2, 3, 1, 0}, [] { return "1. " + Check("Eep4"); }, [&] {
             return down("e1") + " = 50, " + range(71, down("p1"), 121) + "  " + Check("Or") + "  " + down("e1") +
                    " = 50, " + range(149, down("p1"), 179);
         }},
        // 130 + p2 + 18.5 <= 357.99, p2 >= 48.4.
        {"row at the beam's lower flange, every row typed", [&](TJointData& j) {
             alone(j), j.ep->Bolts->p1 = {40, 90, 220, 50};
         }, lastEdgeFirst3, [] { return "3. " + Check("Eep16"); }, [&] { return range(49, down("p2"), 209); }},
        // Washers of 70: p2 >= 70; row 3 at 160 + p2 + 35 <= 377.99.
        {"rows too close for wide washers, every row typed", [&](TJointData& j) {
             WideWashers(j), alone(j), j.ep->Bolts->p1 = {45, 115, 60, 200};
         }, lastEdgeFirst3, [] { return "2. & 3. " + Check("Eep5"); }, [&] { return range(70, down("p2"), 182); }},
        // Row 4 below the flange at 220 + p3 >= 300 + 11.31 + 80 + 18.5 = 409.81 with the
        // last edge 240 - p3 >= 26.4; or back within the beam, 220 + p3 + 18.5 <= 357.99.
        {"row below the beam at its lower flange, every row typed", [&](TJointData& j) {
             alone(j), j.ep->SetH(460), j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 90, 90, 180, 60};
         }, lastEdgeFirst4, [] { return "4. " + Check("Eep17"); },
         [&] { return range(49, down("p3"), 119) + "  " + Check("Or") + "  " + range(190, down("p3"), 213); }},
        // Across: the washer beyond the distance m of the T-stub beside the beam web
        // (m_b = 7.1 + 1.6 x 1.4142 x 14 = 38.78): e2 <= (200 - 38.78 - 37) / 2 = 62.11.
        {"gauge at the beam web", [&](TJointData& j) {
             alone(j), j.ep->awb_w = 14, j.ep->Bolts->p2 = {63, 74, 63};
         }, lastEdgeFirst3, [&] { return gauge() + Check("Eep8"); }, [&] { return range(27, across("e2"), 62); }},
        // Beside the column web (m_c = 9 + 1.6 x 18 = 37.8): (200 - 37.8 - 37) / 2 = 62.6.
        {"gauge at the column web", [&](TJointData& j) { alone(j), j.ep->Bolts->p2 = {63, 74, 63}; },
         lastEdgeFirst3, [&] { return gauge() + Check("Eep9"); }, [&] { return range(27, across("e2"), 62); }},
        // No row within the beam, no column: the gauge at least the washer, 44, (200 - 44)
        // / 2 = 78. A gauge of 40 keeps the holes clear of the beam web's weld (the
        // library's throat t_w / 2 = 3.55: w >= 7.1 + 2 (3.55 x 1.4142 + 11) = 39.14).
        {"gauge without a row within the beam", [&](TJointData& j) {
             NoColumn(j), j.ep->SetH(480), j.ep->Bolts->n1 = 2, j.ep->Bolts->p1 = {40, 380, 60};
             j.ep->Bolts->Bolt.WasherDiameter = 44;
             j.ep->Bolts->p2 = {80, 40, 80};
         }, {}, [&] { return gauge() + Check("Eep10"); }, [&] { return range(27, across("e2"), 78); }},
        // Washers of 70: e2 >= 35; the gauge at least 70 + 37.8, e2 <= 46.1.
        {"plate too narrow for wide washers", [&](TJointData& j) {
             WideWashers(j), alone(j), j.ep->Bolts->p2 = {30, 140, 30};
         }, {}, [] { return Check("Eep13"); }, [&] { return range(35, across("e2"), 46); }},
        // The flange 200 wide: w <= 200 - 70, e2 >= (240 - 130) / 2; e2 <= (240 - 107.8) / 2.
        {"column flange too narrow for wide washers", [&](TJointData& j) {
             WideWashers(j), alone(j), j.ep->SetB(240), j.ep->Bolts->p2 = {50, 140, 50};
         }, {}, [] { return Check("Eep14"); }, [&] { return range(55, across("e2"), 66); }},
    };
    const auto prepared = [](const WrenchCase& c, TJointData& j) {
        Clean(j);
        c.breakIt(j);
        TBoltData& g = *j.ep->Bolts;
        auto& typed = g.Typed[static_cast<size_t>(g.DirectionShown(gridVertical) - 1)];
        for (const int k : c.typedBefore)
            typed[static_cast<size_t>(k)] = ++g.Typings;
    };
    for (const char* screen : {"UK", "DE"}) {
        ASSERT_TRUE(SetProgramLanguage(screen));
        for (const WrenchCase& c : cases) {
            SCOPED_TRACE(std::string(screen) + ": " + c.name);
            TJointData j;
            prepared(c, j);
            const TCheckReport before = CheckJoint(j, 1, "SheetEndPlate", {false, true});
            EXPECT_EQ(before.Text.find("ERROR in"), std::string::npos) << before.Text;
            // The finding, then on the line after it what it asks for.
            std::istringstream in(before.Text);
            std::string line, required;
            bool found = false;
            while (std::getline(in, line) && required.empty()) {
                if (found && line.find(Check("Required")) != std::string::npos)
                    required = Requirement(line);
                found = found || line.find(c.finding()) != std::string::npos;
            }
            EXPECT_TRUE(found) << before.Text;
            EXPECT_EQ(required, c.required()) << before.Text;
            if (!found || required.empty())
                continue;
            for (const std::vector<Bound>& alternative : Alternatives(required))
                for (const bool high : {false, true}) {
                    TJointData typed;
                    prepared(c, typed);
                    for (const Bound& b : alternative)
                        TypeAsTheGrid(typed, b.field, high && std::isfinite(b.high) ? b.high : b.low);
                    const TCheckReport after = CheckJoint(typed, 1, "SheetEndPlate", {false, true});
                    EXPECT_EQ(after.Errors + after.Warnings, 0) << (high ? "high end\n" : "low end\n") << after.Text;
                }
        }
    }
}

// A row whose washer reaches into a beam flange's weld: the finding names the entry that
// places the row, with the value at which washer and hole both clear the weld, to the
// hundredth the library's reader offers (the reader refuses the hole in the weld and
// offers the same value). IPE 300 (t_f 10.7), the plate 80 above it, a_f = 8, washers
// of 37: a row keeps a_f sqrt2 + 37/2 = 11.3137 + 18.5 = 29.8137 from a flange's face.
// Typed as the grid types it, that row's finding is gone.
TEST_F(Detailing, RowBesideAFlangeWeldNamesItsEntryWithTheValueThatClearsIt)
{
    const auto down = [](const char* entry) { return LangText("Endplate", "Verti") + " " + entry; };
    const auto alone = [](TJointData& j) { j.flag_bp = j.flag_wp = j.flag_st = false; };
    struct RowCase {
        const char* name;
        std::function<void(TJointData&)> breakIt;
        const char* row;  // "2. ", before the rule's finding
        const char* rule;
        const char* entry;
        bool atLeast;
        double bound;
    };
    const RowCase cases[] = {
        // Row 1 above the flange's face at 80: e1 <= 80 - 29.8137 = 50.1863, down 50.18.
        {"first row above the upper flange", [&](TJointData& j) { alone(j), j.ep->Bolts->p1 = {55, 75, 90, 180}; },
         "1. ", "Eep4", "e1", false, 50.18},
        // Row 2 below the face at 80 + 10.7: 40 + p1 >= 90.7 + 29.8137, p1 >= 80.5137, up 80.52.
        {"row below the upper flange", [&](TJointData& j) { alone(j), j.ep->Bolts->p1 = {40, 80, 90, 190}; },
         "2. ", "Eep15", "p1", true, 80.52},
        // Row 3 above the face at 80 + 300 - 10.7 = 369.3: 130 + p2 <= 339.4863, down 209.48.
        {"row above the lower flange", [&](TJointData& j) { alone(j), j.ep->Bolts->p1 = {40, 90, 220, 50}; },
         "3. ", "Eep16", "p2", false, 209.48},
        // Row 4 below the face at 380: 220 + p3 >= 409.8137, p3 >= 189.8137, up 189.82.
        {"row below the lower flange", [&](TJointData& j) {
             alone(j), j.ep->SetH(460), j.ep->Bolts->n1 = 4, j.ep->Bolts->p1 = {40, 90, 90, 180, 60};
         }, "4. ", "Eep17", "p3", true, 189.82},
    };
    for (const char* screen : {"UK", "DE"}) {
        ASSERT_TRUE(SetProgramLanguage(screen));
        for (const RowCase& c : cases) {
            SCOPED_TRACE(std::string(screen) + ": " + c.name);
            TJointData j;
            Clean(j);
            c.breakIt(j);
            const TCheckReport before = CheckJoint(j, 1, "SheetEndPlate", {false, true});
            const std::string finding = c.row + Check(c.rule);
            const std::string said = finding + ": " + FieldBoundText(down(c.entry), c.atLeast, c.bound);
            EXPECT_NE(before.Text.find(said), std::string::npos) << said << "\n" << before.Text;
            // One finding of the row: the rule's, not a second of the same fault.
            const auto first = before.Text.find(finding);
            EXPECT_EQ(before.Text.find(finding, first + 1), std::string::npos) << before.Text;
            TJointData typed;
            Clean(typed);
            c.breakIt(typed);
            TypeAsTheGrid(typed, down(c.entry), c.bound);
            const TCheckReport after = CheckJoint(typed, 1, "SheetEndPlate", {false, true});
            EXPECT_EQ(after.Text.find(finding), std::string::npos) << after.Text;
        }
    }
}

TEST_F(Detailing, ColumnFlangeNarrowerThanTheGaugeAsksForAColumnThatTakesIt)
{
    // M24 (d0 = 26) 140 apart on a plate 200 wide, on an HEB 120 (b_c = 120): the holes
    // lie (120 - 140) / 2 = -10.0 mm from the flange's edges, off the flange, where the
    // code asks 1.2 x 26 = 31.2 mm. No gauge fits the flange: beside the column web the
    // washer of 44 asks w >= 44 + 6.5 + 1.6 x 12 = 69.7, the edges w <= 120 - 62.4 =
    // 57.6. The column is what to change: b_c >= 140 + 62.4 = 202.4, whole 203; an HEB
    // 220 (b_c 220) takes the gauge. The figures in the screen language's decimal sign.
    for (const auto& [screen, minus10, least] : {std::tuple{"UK", "-10.0", "31.2"}, std::tuple{"DE", "-10,0", "31,2"}}) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(SetProgramLanguage(screen));
        const std::string across = LangText("Endplate", "Horiz") + " ";
        const std::string finding = Check("Eep11") + "\\f3 \xAE\\f0 " + Check("Eep12") + " (b#Dc#d - " + across +
                                    "p1)/2 = " + minus10 + " < 1" + Check("DecimalSign") + "2d#D0#d = " + least + " mm";
        const auto onColumn = [](const char* size) {
            TJointData j;
            Clean(j);
            jointsamples::catalogueMember(*j.c, "HEB", size, "S 235");
            j.flag_bp = false, j.flag_st = false, j.flag_wp = false;
            EXPECT_TRUE(jointsamples::boltLayout(*j.ep->Bolts, "M24", "8.8", 3, {40, 90, 90, 180}, 2, {30, 140, 30}));
            j.ep->Bolts->Bolt.Washers = 2;
            j.ep->Bolts->Bolt.WasherDiameter = 44;
            return Detail(j);
        };
        const Outcome narrow = onColumn("120");
        EXPECT_TRUE(narrow.has(finding)) << narrow.r.Text;
        EXPECT_TRUE(narrow.has("b#Dc#d \\f3 \xB3\\f0  203 \\f3 \xAE\\f0  " + Check("Eep21"))) << narrow.r.Text;
        const Outcome wide = onColumn("220");
        EXPECT_FALSE(wide.has(Check("Eep12"))) << wide.r.Text;
    }
}
