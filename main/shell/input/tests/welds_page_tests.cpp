// The welds sheet: start values, the "design the welds" switch in joint and record,
// throats and leg lengths, a throat that is not a number, and the electrode class.
#include "components_fixture.h"
#include "userinput.h"

#include "shell/input/input_welds.h"
#include "model/plate.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStatusBar>

#include "ui/qonchoices.h"
#include "ui/qonedits.h"

namespace {

using pagestest::PagesFixture;

struct WeldsPage : PagesFixture {
    WeldsPage()
    {
        joint.SetFraming(2);
        joint.SetCodConn(2);
    }
};

TEST_F(WeldsPage, StartValuesAndTheDesignSwitch)
{
    TSheetWelds page(ctx);
    page.Load();
    page.show();  // shows the sheet
    // Never given: both throats start at 3 mm, held by the joint and its fin plate.
    EXPECT_DOUBLE_EQ(joint.ep->afb_w, 3.0);
    EXPECT_DOUBLE_EQ(joint.ep->awb_w, 3.0);
    EXPECT_DOUBLE_EQ(joint.fp->afb_w, 3.0);
    EXPECT_EQ(page.EdAf->text(), "3.0");
    EXPECT_EQ(page.EdSf->text(), "4.2");
    EXPECT_TRUE(page.EdAf->isEnabled());
    EXPECT_TRUE(page.EdAw->isEnabled());
    EXPECT_FALSE(page.PanLegLength->isVisible());  // a BS 5950 item
    EXPECT_TRUE(joint.WeldFlags & TJointData::WeldWeb);

    // The calculation designs the welds: nothing to give, the designed throats shown.
    joint.ep->afb_w_opt = 6.5, joint.ep->awb_w_opt = 4.5;
    ASSERT_TRUE(userinput::Click(page.CBoxWeldOptim));
    EXPECT_TRUE(joint.WeldOptim);
    EXPECT_TRUE(table.FieldByName("WELDOPTIM").AsBoolean());
    EXPECT_FALSE(page.EdAf->isEnabled());
    EXPECT_FALSE(page.EdAw->isEnabled());
    EXPECT_FALSE(page.EdSw->isEnabled());
    EXPECT_EQ(page.EdAw->text(), "4.5");
    EXPECT_EQ(joint.AfCaption, "af = 6.5 mm");

    ASSERT_TRUE(userinput::Click(page.CBoxWeldOptim));
    EXPECT_FALSE(joint.WeldOptim);
    EXPECT_FALSE(table.FieldByName("WELDOPTIM").AsBoolean());
    EXPECT_TRUE(page.EdAw->isEnabled());
    EXPECT_EQ(page.EdAw->text(), "3.0");
}

TEST_F(WeldsPage, ThroatsAndLegLengths)
{
    ctx.designCode = 3;
    joint.ep->afb_w = 6, joint.ep->awb_w = 4;
    TSheetWelds page(ctx);
    page.Load();
    page.show();
    EXPECT_TRUE(page.PanLegLength->isVisible());
    EXPECT_EQ(page.EdAf->text(), "6.0");
    EXPECT_EQ(page.EdSf->text(), "8.5");  // 6 * 1.41421 = 8.49

    type(page.EdAf, "5");  // s = 5 * 1.41421 = 7.07 -> 7.1
    EXPECT_DOUBLE_EQ(joint.ep->afb_w, 5.0);
    EXPECT_DOUBLE_EQ(joint.fp->afb_w, 5.0);
    EXPECT_EQ(page.EdSf->text(), "7.1");
    EXPECT_EQ(joint.AfCaption, "af = 5 mm");

    type(page.EdSw, "10");  // a = 10 / 1.41421 = 7.07 -> 7.1
    EXPECT_DOUBLE_EQ(joint.ep->awb_w, 7.1);
    EXPECT_DOUBLE_EQ(joint.fp->awb_w, 7.1);
    EXPECT_EQ(page.EdAw->text(), "7.1");
    EXPECT_EQ(page.EdSw->text(), "10.0");

    // The largest leg length, 20 * 1.41421 = 28.28 -> 28.3, gives the largest throat.
    type(page.EdSw, "28.3");  // 28.3 / 1.41421 = 20.01 -> 20.0
    EXPECT_DOUBLE_EQ(joint.ep->awb_w, 20.0);
    EXPECT_EQ(page.EdAw->text(), "20.0");
    EXPECT_EQ(page.EdSw->text(), "28.3");
}

// A throat or leg length beyond what the page takes (throats 3..20 mm, leg lengths
// 3 * 1.41421 = 4.24 -> 4.2 .. 28.3 mm) is refused in a box that names the field, the
// value and the range; the field shows again what the joint holds, and the joint, its
// fin plate and the table keep it. One value after another, each on the page as left by
// the one before.
TEST_F(WeldsPage, AThroatOrLegBeyondTheRangeIsRefusedInABox)
{
    ctx.designCode = 3;
    joint.ep->afb_w = 6, joint.ep->awb_w = 4;
    joint.fp->afb_w = 6, joint.fp->awb_w = 4;
    TSheetWelds page(ctx);
    page.Load();
    page.show();
    struct Case {
        TRealEditQon* edit;
        const char* typed;
        const char* field;
        const char* range;  // "least mm and most mm" as the box says them
    };
    const Case cases[] = {
        {page.EdAf, "1", "af:", "3 mm to 20 mm"},
        {page.EdAf, "50", "af:", "3 mm to 20 mm"},
        {page.EdAw, "0", "aw:", "3 mm to 20 mm"},
        {page.EdAw, "2.9", "aw:", "3 mm to 20 mm"},
        {page.EdSf, "4.1", "sf:", "4.2 mm to 28.3 mm"},
        {page.EdSw, "50", "sw:", "4.2 mm to 28.3 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        folders.messages.clear();
        type(c.edit, c.typed);
        ASSERT_EQ(folders.messages.size(), 1u);
        const std::string& box = folders.messages[0].message;
        EXPECT_NE(box.find(c.field), std::string::npos) << box;
        EXPECT_NE(box.find(std::string(c.typed) + " mm"), std::string::npos) << box;
        EXPECT_NE(box.find(c.range), std::string::npos) << box;
        EXPECT_DOUBLE_EQ(joint.ep->afb_w, 6.0);
        EXPECT_DOUBLE_EQ(joint.ep->awb_w, 4.0);
        EXPECT_DOUBLE_EQ(joint.fp->afb_w, 6.0);
        EXPECT_DOUBLE_EQ(joint.fp->awb_w, 4.0);
        EXPECT_EQ(page.EdAf->text(), "6.0");
        EXPECT_EQ(page.EdAw->text(), "4.0");
        EXPECT_EQ(page.EdSf->text(), "8.5");  // 6 * 1.41421 = 8.49
        EXPECT_EQ(page.EdSw->text(), "5.7");  // 4 * 1.41421 = 5.66
    }
    // The least and the most are taken as they stand.
    folders.messages.clear();
    type(page.EdAf, "3");
    type(page.EdAw, "20");
    EXPECT_TRUE(folders.messages.empty());
    EXPECT_DOUBLE_EQ(joint.ep->afb_w, 3.0);
    EXPECT_DOUBLE_EQ(joint.ep->awb_w, 20.0);
}

// A joint that holds a throat below the least (an older file) shows it as it stands,
// not the least in its place: what the page shows is what the joint holds.
TEST_F(WeldsPage, AStoredThroatIsShownAsItStands)
{
    joint.ep->afb_w = 2, joint.ep->awb_w = 25;
    TSheetWelds page(ctx);
    page.Load();
    page.show();
    EXPECT_EQ(page.EdAf->text(), "2.0");
    EXPECT_EQ(page.EdAw->text(), "25.0");
    EXPECT_DOUBLE_EQ(joint.ep->afb_w, 2.0);
    EXPECT_DOUBLE_EQ(joint.ep->awb_w, 25.0);
}

TEST_F(WeldsPage, AThroatThatIsNoNumberIsRefusedInPlace)
{
    joint.ep->afb_w = 6;
    TSheetWelds page(ctx);
    page.Load();
    page.show();
    type(page.EdAf, "5e");
    EXPECT_EQ(page.EdAf->text(), "5e");  // the text stays for the user to mend
    EXPECT_DOUBLE_EQ(joint.ep->afb_w, 6.0);
    EXPECT_DOUBLE_EQ(joint.fp->afb_w, 0.0);
    page.EdAf->selectAll();
    QTest::keyClicks(page.EdAf, "5");
    QTest::keyClick(page.EdAf, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(joint.ep->afb_w, 5.0);
}

TEST_F(WeldsPage, ElectrodeOfAWeldedSimpleJoint)
{
    ctx.designCode = 3;
    joint.SetFraming(1);
    joint.SetCodConn(11);
    joint.ep->Elect = 42;
    joint.WeldFlags = TJointData::WeldUFl;
    TSheetWelds page(ctx);
    page.Load();
    page.show();
    EXPECT_TRUE(page.RGrpElectrode->isVisible());
    EXPECT_EQ(page.RGrpElectrode->ListIndex(), 1);
    EXPECT_TRUE(page.EdAf->isEnabled());  // a flange weld is in place
    ASSERT_TRUE(userinput::Click(page.RGrpElectrode->findChildren<QRadioButton*>().at(2)));
    EXPECT_EQ(joint.ep->Elect, 50);
    EXPECT_EQ(joint.fp->Elect, 0);

    // Without flange welds the flange throat is not given. (The weld positions' group is
    // kept hidden from the user: the box is clicked in code to check its handler.)
    page.ChkBoxWeldsToUpperFlange->click();
    EXPECT_FALSE(joint.WeldFlags & TJointData::WeldUFl);
    EXPECT_FALSE(page.EdAf->isEnabled());

    ctx.designCode = 1;
    page.SheetShow();
    EXPECT_FALSE(page.RGrpElectrode->isVisible());
}

}  // namespace
