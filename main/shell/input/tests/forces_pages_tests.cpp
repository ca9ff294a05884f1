// The force pages: forces reach the joint, derived forces are shown against hand
// values and never stored, the enabling by the check box, the load-case choice, a
// force that is not a number, and the simple joint's shears, ratio and tie force.
#include "components_fixture.h"
#include "userinput.h"

#include "shell/input/input_forces.h"
#include "model/member.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include "ui/qonchoices.h"
#include "ui/qonedits.h"

namespace {

using pagestest::PagesFixture;

struct ForcesPages : PagesFixture {
    ForcesPages()
    {
        joint.SetFraming(2);
        joint.SetCodConn(2);
        joint.Cod_forces = 2;
        joint.MomentSign = 3;
        table.FieldByName("FLAG_FORCE").SetAsBoolean(true);
    }
    static double value(TRealEditQon* edit) { return edit->AsReal(); }
};

TEST_F(ForcesPages, EnteredForcesAndTheDerivedColumnBelow)
{
    joint.SetCodCfg(2);
    TForcesMomentPage page(ctx);
    page.Load();
    page.show();
    EXPECT_TRUE(page.Pos.left->isVisible());
    EXPECT_TRUE(page.Pos.top->isVisible());
    EXPECT_TRUE(page.Pos.bottom->isVisible());
    EXPECT_FALSE(page.Pos.Mc1->isEnabled());
    EXPECT_TRUE(page.Pos.Mb2->isEnabled());

    type(page.Pos.Mb1, "100");
    type(page.Pos.Nb1, "10");
    type(page.Pos.Vb1, "50");
    type(page.Pos.Mb2, "40");
    type(page.Pos.Vb2, "20");
    type(page.Pos.Nb2, "5");
    type(page.Pos.Mc2, "30");
    type(page.Pos.Vc2, "8");
    type(page.Pos.Nc2, "-150");
    EXPECT_DOUBLE_EQ(joint.Mb1, 100);
    EXPECT_DOUBLE_EQ(joint.Mb2, 40);
    EXPECT_DOUBLE_EQ(joint.Nc2, -150);
    // a = 0: M_c1 = M_b1 + M_c2 - M_b2 = 100 + 30 - 40 = 90;
    // V_c1 = N_b1 - V_c2 - N_b2 = 10 - 8 - 5 = -3; N_c1 = V_b1 + N_c2 + V_b2 = 50 - 150 + 20 = -80.
    EXPECT_DOUBLE_EQ(value(page.Pos.Mc1), 90);
    EXPECT_DOUBLE_EQ(value(page.Pos.Vc1), -3);
    EXPECT_DOUBLE_EQ(value(page.Pos.Nc1), -80);

    // The negative case is its own: M_c1neg = -120 + 0 - 0.
    type(page.Neg.Mb1, "-120");
    EXPECT_DOUBLE_EQ(joint.Mb1neg, -120);
    EXPECT_DOUBLE_EQ(joint.Mb1, 100);
    EXPECT_DOUBLE_EQ(value(page.Neg.Mc1), -120);
}

TEST_F(ForcesPages, ASpliceShowsBeamTwoDerivedAndKeepsItOut)
{
    joint.SetCodCfg(5);
    joint.b->al_deg = 30;
    joint.Mb1 = 100, joint.Vb1 = 50, joint.Nb1 = 10;
    TForcesMomentPage page(ctx);
    page.Load();
    page.show();
    EXPECT_TRUE(page.Pos.left->isVisible());
    EXPECT_FALSE(page.Pos.top->isVisible());
    EXPECT_FALSE(page.Pos.bottom->isVisible());
    EXPECT_FALSE(page.Pos.Mb2->isEnabled());  // derived: not typed into
    // M_b2 = M_b1 = 100; V_b2 = -N_b1 sin 60 - V_b1 cos 60 = -8.66 - 25 = -33.66;
    // N_b2 = N_b1 cos 60 - V_b1 sin 60 = 5 - 43.30 = -38.30 (one decimal shown).
    EXPECT_EQ(page.Pos.Mb2->text(), "100.0");
    EXPECT_EQ(page.Pos.Vb2->text(), "-33.7");
    EXPECT_EQ(page.Pos.Nb2->text(), "-38.3");
    // Changing beam 1 renews them; the joint stores nothing for beam 2.
    type(page.Pos.Vb1, "60");
    EXPECT_EQ(page.Pos.Vb2->text(), "-38.7");  // -8.66 - 30 = -38.66
    EXPECT_EQ(joint.Mb2, 0.0);
    EXPECT_EQ(joint.Vb2, 0.0);
}

TEST_F(ForcesPages, TheCheckBoxEnablesTheEntriesAndKeepsTheirValues)
{
    joint.SetCodCfg(1);
    joint.Cod_forces = 0;
    joint.Mb1 = 55;
    table.FieldByName("FLAG_FORCE").SetAsBoolean(false);
    TForcesMomentPage page(ctx);
    page.Load();
    page.show();
    EXPECT_FALSE(page.ChkBoxForces->isChecked());
    for (TRealEditQon* edit : {page.Pos.Mb1, page.Pos.Vc2, page.Neg.Nb1})
        EXPECT_FALSE(edit->isEnabled());
    ASSERT_TRUE(userinput::Click(page.ChkBoxForces));
    EXPECT_EQ(joint.Cod_forces, 2);
    EXPECT_TRUE(table.FieldByName("FLAG_FORCE").AsBoolean());
    for (TRealEditQon* edit : {page.Pos.Mb1, page.Pos.Vc2, page.Neg.Nb1})
        EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(page.Pos.Mc1->isEnabled());
    EXPECT_DOUBLE_EQ(value(page.Pos.Mb1), 55);
    EXPECT_DOUBLE_EQ(joint.Mb1, 55);
}

TEST_F(ForcesPages, AForceThatIsNoNumberIsRefusedInPlace)
{
    joint.SetCodCfg(3);
    joint.Mb1 = 80;
    TForcesMomentPage page(ctx);
    page.Load();
    page.show();
    type(page.Pos.Mb1, "12-");
    EXPECT_EQ(page.Pos.Mb1->text(), "12-");
    EXPECT_DOUBLE_EQ(joint.Mb1, 80);
    EXPECT_DOUBLE_EQ(value(page.Pos.Mc1), 80);
}

TEST_F(ForcesPages, LoadCasesAndTheWeldedJoint)
{
    joint.SetCodCfg(3);
    joint.MomentSign = 1;
    TForcesMomentPage page(ctx);
    page.Load();
    page.show();
    EXPECT_TRUE(page.PageCtrlForces->isTabVisible(0));
    EXPECT_FALSE(page.PageCtrlForces->isTabVisible(1));
    const auto items = page.RGrpForces->findChildren<QRadioButton*>();
    ASSERT_EQ(items.size(), 3);
    ASSERT_TRUE(userinput::Click(items[2]));
    EXPECT_EQ(joint.MomentSign, 3);
    EXPECT_TRUE(page.PageCtrlForces->isTabVisible(1));

    joint.SetCodConn(1);  // welded: one moment sign at a time
    ASSERT_TRUE(userinput::Click(items[1]));
    EXPECT_EQ(joint.MomentSign, 2);
    EXPECT_FALSE(page.PageCtrlForces->isTabVisible(0));
    folders.messages.clear();
    ASSERT_TRUE(userinput::Click(items[2]));
    EXPECT_EQ(joint.MomentSign, 2);
    EXPECT_EQ(page.RGrpForces->ListIndex(), 1);
    ASSERT_EQ(folders.messages.size(), 1u);
    EXPECT_EQ(folders.messages[0].caption, "Zub");
    EXPECT_EQ(folders.messages[0].message, LangText("Loading", "MsgMN"));
    EXPECT_EQ(folders.messages[0].message.find("ERROR"), std::string::npos);
}

TEST_F(ForcesPages, SteepBeamNote)
{
    joint.SetCodCfg(3);
    joint.b->al_deg = 40;
    TForcesMomentPage page(ctx);
    page.Load();
    page.show();
    EXPECT_TRUE(page.LbAlpha->isVisible());
    EXPECT_DOUBLE_EQ(page.Pos.diagram->Diagram().beamAngle, kDiagramMaxInclination);
    joint.b->al_deg = 20;
    page.PageShow();
    EXPECT_FALSE(page.LbAlpha->isVisible());
}

TEST_F(ForcesPages, SimpleJointShearsRatioAndTieForce)
{
    ctx.designCode = 3;
    joint.SetFraming(1);
    joint.SetCodCfg(2);
    joint.Alpha_BS = 1.0;
    joint.F_Tie = 0;  // no tying check asked for
    TForcesSimplePage page(ctx);
    page.Load();
    page.show();
    EXPECT_TRUE(page.PanDoubleSided->isVisible());
    EXPECT_TRUE(page.GBoxStructuralIntegrity->isVisible());
    EXPECT_TRUE(page.ChkBoxForcesSimple->isChecked());
    EXPECT_TRUE(page.EdVSdSimple->isEnabled());
    EXPECT_FALSE(page.AlphaBS->isEnabled());

    // The shears are not given: alpha is entered. alpha = 0.5 with VSd = 80 gives
    // V1Sd = 40; VSd = 100 then gives alpha = 40 / 100 = 0.4.
    type(page.EdVSdSimple, "80");
    ASSERT_TRUE(userinput::Click(page.ChkBoxForcesSimple));
    EXPECT_EQ(joint.Cod_forces, 0);  // from this page's own box
    EXPECT_FALSE(page.EdVSdSimple->isEnabled());
    EXPECT_TRUE(page.AlphaBS->isEnabled());
    type(page.AlphaBS, "0.5");
    EXPECT_DOUBLE_EQ(joint.VB2, 40);
    EXPECT_EQ(page.EdV1SdSimple->text(), "40.000");
    ASSERT_TRUE(userinput::Click(page.ChkBoxForcesSimple));
    EXPECT_EQ(joint.Cod_forces, 2);
    type(page.EdVSdSimple, "100");
    EXPECT_DOUBLE_EQ(joint.Alpha_BS, 0.4);
    EXPECT_EQ(page.AlphaBS->text(), "0.400");

    // The tie force: at least 75 kN once the check is asked for.
    EXPECT_FALSE(page.EdTieForce->isEnabled());
    EXPECT_DOUBLE_EQ(joint.F_Tie, 0);
    ASSERT_TRUE(userinput::Click(page.ChkBoxStrucIntegr));
    EXPECT_TRUE(joint.IsStrucInt);
    EXPECT_TRUE(page.EdTieForce->isEnabled());
    EXPECT_DOUBLE_EQ(joint.F_Tie, 75);
    EXPECT_EQ(page.EdTieForce->text(), "75.000");
    type(page.EdTieForce, "60");
    EXPECT_DOUBLE_EQ(joint.F_Tie, 75);
    EXPECT_EQ(page.EdTieForce->text(), "75.000");
    type(page.EdTieForce, "90.5");
    EXPECT_DOUBLE_EQ(joint.F_Tie, 90.5);
}

}  // namespace
