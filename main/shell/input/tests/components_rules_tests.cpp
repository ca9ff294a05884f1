// The component pages' decisions without a widget: stiffener codes and what they
// show, the web plates' width, the keep-or-redefine answer in joint and record, the
// size edits and the highlighted component.
#include "shell/input/componentrules.h"

#include "model/cleat.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/table.h"
#include "testsupport.h"

#include "common/stiffenerlayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The stiffener page offers the buttons of the joint's haunch state and shows the size
// edits a code asks, each as the one table of layouts says: no code and a code of the
// other state show the buttons, a code of the state its data and the button pressed.
TEST(ComponentsRules, StiffenerCodesFollowTheHaunch)
{
    for (const bool haunch : {false, true}) {
        for (int code = 0; code <= 28; ++code) {
            SCOPED_TRACE(std::to_string(code) + (haunch ? " with a haunch" : " without a haunch"));
            const zub::stiffeners::Layout l = zub::stiffeners::layoutOf(code);
            const bool fits = code >= 1 && code <= 27 && l.withHaunch == haunch;
            const TStiffenerView v = StiffenerView(code, haunch);
            EXPECT_EQ(v.dataShown, code > 0);
            EXPECT_EQ(v.codesShown, !fits);
            EXPECT_EQ(v.okEnabled, fits);
            EXPECT_EQ(v.releaseAll, !fits);
            EXPECT_EQ(v.pressed, fits ? code : 0);
            EXPECT_EQ(v.lengthShown, l.ownLength);
            EXPECT_EQ(v.distanceShown, l.tension || l.diagonal != 0);
        }
        // The buttons of a state run from its first code to its last.
        EXPECT_EQ(FirstStiffenerButton(haunch), zub::stiffeners::codesOf(haunch).first);
        EXPECT_EQ(LastStiffenerButton(haunch), zub::stiffeners::codesOf(haunch).last);
    }
}

TEST(ComponentsRules, WebPlateWidthInStepsOfFive)
{
    // Column h = 300, t_f = 19, r = 27, plate t_wp = 10:
    // codes 1, 2: 300 - 2 (19 + 27 + 10) = 188 -> 190; codes 3, 4: 300 - 2 (19 + 10) = 242 -> 240.
    EXPECT_DOUBLE_EQ(WebPlateWidth(1, 300, 19, 27, 10, 0), 190.0);
    EXPECT_DOUBLE_EQ(WebPlateWidth(2, 300, 19, 27, 10, 0), 190.0);
    EXPECT_DOUBLE_EQ(WebPlateWidth(3, 300, 19, 27, 10, 0), 240.0);
    // 300 - 2 (19 + 12.25) = 237.5: 47.5 steps go to the even 48 -> 240.
    EXPECT_DOUBLE_EQ(WebPlateWidth(4, 300, 19, 27, 12.25, 0), 240.0);
    EXPECT_DOUBLE_EQ(WebPlateWidth(0, 300, 19, 27, 10, 123), 123.0);
}

struct ComponentsTable : ::testing::Test {
    TempDir dir;
    TTable table;
    TJointData joint;
    void SetUp() override
    {
        modeltest::OpenNewJointTable(table, dir);
        table.Append();
        table.Post();
        table.Edit();
    }
    double column(const char* name) { return table.FieldByName(name).AsFloat(); }
};

TEST_F(ComponentsTable, RedefiningClearsJointAndRecord)
{
    joint.flag_st = false, joint.Cod_s = 13;
    joint.t_s = 15, joint.l_s = 262, joint.b_s = 140, joint.a_s = 6, joint.d_s = 10;
    joint.MatSt->PartNames[0] = "S 355";
    for (const char* name : {"t_s", "l_s", "b_s", "a_s", "d_s"})
        table.FieldByName(name).SetAsFloat(7.0);
    ASSERT_TRUE(AsksKeepOrRedefine(true, joint.Cod_s));
    EXPECT_FALSE(AsksKeepOrRedefine(true, 0));
    EXPECT_FALSE(AsksKeepOrRedefine(false, 3));

    ApplyKeepChoice(joint, &table, TAddComp::Stiffeners, TKeepChoice::Cancel);
    EXPECT_FALSE(joint.flag_st);
    EXPECT_EQ(joint.Cod_s, 13);
    EXPECT_EQ(joint.t_s, 15.0);

    ApplyKeepChoice(joint, &table, TAddComp::Stiffeners, TKeepChoice::Keep);
    EXPECT_TRUE(joint.flag_st);
    EXPECT_EQ(joint.Cod_s, 13);
    EXPECT_EQ(column("t_s"), 7.0);

    ApplyKeepChoice(joint, &table, TAddComp::Stiffeners, TKeepChoice::Redefine);
    EXPECT_TRUE(joint.flag_st);
    EXPECT_EQ(joint.Cod_s, 0);
    for (double v : {joint.t_s, joint.l_s, joint.b_s, joint.a_s, joint.d_s})
        EXPECT_EQ(v, 0.0);
    for (const char* name : {"t_s", "l_s", "b_s", "a_s", "d_s"})
        EXPECT_EQ(column(name), 0.0) << name;
    EXPECT_EQ(joint.MatSt->PartNames[0], "");
    EXPECT_EQ(joint.StCaption, "");

    joint.Cod_bp = 1, joint.t_bp = 12, joint.e2_bp = 40;
    ApplyKeepChoice(joint, &table, TAddComp::BackingPlates, TKeepChoice::Redefine);
    EXPECT_TRUE(joint.flag_bp);
    EXPECT_EQ(joint.Cod_bp, 0);
    EXPECT_EQ(joint.t_bp, 0.0);
    EXPECT_EQ(joint.e2_bp, 0.0);
    joint.Cod_wp = 3, joint.h_wp = 200;
    ApplyKeepChoice(joint, &table, TAddComp::WebPlates, TKeepChoice::Redefine);
    EXPECT_TRUE(joint.flag_wp);
    EXPECT_EQ(joint.Cod_wp, 0);
    EXPECT_EQ(column("h_wp"), 0.0);
}

TEST_F(ComponentsTable, SizeEditsRoundAndRenewTheWidth)
{
    modeltest::OpenDeliveredTables();
    joint.c->SetPresent(true);
    joint.c->SetSectionType("HEB");
    joint.c->SetSectionSize("300");
    ASSERT_GT(joint.c->GetH(), 0.0);
    const double h = joint.c->GetH(), tf = joint.c->GetTf(), r = joint.c->GetR1();
    joint.Cod_wp = 1;

    // Halves go to the even millimetre: 10.5 -> 10, 11.5 -> 12.
    ASSERT_TRUE(ApplyPartEdit(joint, &table, "EditTwp", 10.5));
    EXPECT_EQ(joint.t_wp, 10.0);
    EXPECT_DOUBLE_EQ(joint.b_wp, WebPlateWidth(1, h, tf, r, 10, 0));
    EXPECT_DOUBLE_EQ(column("b_wp"), joint.b_wp);
    ASSERT_TRUE(ApplyPartEdit(joint, &table, "edittwp", 11.5));
    EXPECT_EQ(joint.t_wp, 12.0);
    EXPECT_EQ(std::fmod(joint.b_wp, 5.0), 0.0);
    EXPECT_DOUBLE_EQ(column("b_wp"), joint.b_wp);

    ASSERT_TRUE(ApplyPartEdit(joint, &table, "EditHwp", 200.4));
    EXPECT_EQ(joint.h_wp, 200.0);
    EXPECT_FALSE(joint.WpCaption.empty());

    // Stiffener sizes are taken as typed.
    ASSERT_TRUE(ApplyPartEdit(joint, &table, "EditTs", 12.5));
    EXPECT_EQ(joint.t_s, 12.5);

    // A backing-plate size defines the backing plates.
    joint.Cod_bp = 0;
    ASSERT_TRUE(ApplyPartEdit(joint, &table, "EditTbp", 14.5));
    EXPECT_EQ(joint.Cod_bp, 1);
    EXPECT_EQ(joint.t_bp, 14.0);
    joint.Cod_bp = 0;
    ASSERT_TRUE(ApplyPartEdit(joint, &table, "EditE1bp", 35.5));
    EXPECT_EQ(joint.Cod_bp, 0);  // an edge distance alone does not
    EXPECT_EQ(joint.e1_bp, 36.0);

    EXPECT_FALSE(ApplyPartEdit(joint, &table, "EditGap", 3));
}

TEST(ComponentsRules, HaunchEditsAndHighlight)
{
    TJointData joint;
    ApplyHaunchEdit(joint, THaunchValue::L, 600.004);
    ApplyHaunchEdit(joint, THaunchValue::H, 250.126);
    ApplyHaunchEdit(joint, THaunchValue::Tw, 8.6);
    EXPECT_EQ(joint.Cod_hb, 1);
    EXPECT_DOUBLE_EQ(joint.hb->l, 600.0);
    EXPECT_DOUBLE_EQ(joint.hb->h, 250.13);
    EXPECT_DOUBLE_EQ(joint.hb->tw, 8.6);
    EXPECT_EQ(joint.HbCaption, "l=600, h=250.13");

    const std::pair<const char*, int> pages[] = {
        {"SheetEndPlate", 3}, {"SheetCleat1", 4},     {"SheetCleat2", 5},
        {"SheetHaunch", 6},   {"SheetStiffener", 7},  {"SheetFinPlate", 8},
        {"SheetBackingPlate", 9}, {"SheetWebPlate", 10}, {"SheetWelds", 11},
        {"SheetNotch", 1},    {"TabSheetForces", 0}};
    for (const auto& [name, code] : pages)
        EXPECT_EQ(HighlightCode(name), code) << name;

    // The cleat whose sheet is shown is marked for the drawing, the other one not.
    EXPECT_EQ(ComponentSheetShown(joint, "SheetCleat2"), 5);
    EXPECT_EQ(joint.cl1->PageShown, 0);
    EXPECT_EQ(joint.cl2->PageShown, 1);
    EXPECT_EQ(ComponentSheetShown(joint, "SheetCleat1"), 4);
    EXPECT_EQ(joint.cl1->PageShown, 1);
    EXPECT_EQ(joint.cl2->PageShown, 0);
    EXPECT_EQ(ComponentSheetShown(joint, "SheetNotch"), 1);
    EXPECT_EQ(joint.cl1->PageShown, 1);
    ComponentSheetHidden(joint, "SheetCleat1");
    EXPECT_EQ(joint.cl1->PageShown, 0);
}

}  // namespace
