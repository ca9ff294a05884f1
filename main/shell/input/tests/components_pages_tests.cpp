// The stiffener, web-plate, backing-plate and haunch sheets: their edits reach the
// joint and the record, the code buttons, and the keep-or-redefine switch.
#include "components_fixture.h"
#include "userinput.h"

#include "shell/input/input_components.h"
#include "shell/input/input_components_support.h"

#include "model/haunch.h"
#include "model/member.h"
#include "model/wintext.h"
#include "testsupport.h"
#include "drawing/drawslots.h"
#include "common/rounding.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include "ui/qonedits.h"

namespace {

using pagestest::PagesFixture;

struct ComponentsPages : PagesFixture {
    /// The stiffeners' sheet of a layout that has every edit, loaded and shown: its
    /// thickness edit.
    QLineEdit* stiffenerThickness(TSheetStiffener& stiffeners)
    {
        joint.Cod_s = 13;
        stiffeners.Load();
        stiffeners.show();
        return stiffeners.findChild<QLineEdit*>("EditTs");
    }
};

TEST_F(ComponentsPages, SizeEditsReachJointAndRecord)
{
    TSheetStiffener stiffeners(ctx);
    QLineEdit* ts = stiffenerThickness(stiffeners);
    ASSERT_TRUE(ts);
    type(ts, "12,5");  // the comma is the decimal separator
    EXPECT_EQ(ts->text(), "12.5");
    EXPECT_DOUBLE_EQ(joint.t_s, 12.5);
    EXPECT_DOUBLE_EQ(column("T_S"), 12.5);
    type(ts, "1x2.5.5");  // letters and a second separator are refused
    EXPECT_EQ(ts->text(), "12.55");
    EXPECT_DOUBLE_EQ(joint.t_s, 12.55);

    TSheetBackingPlate backing(ctx);
    backing.Load();
    backing.show();
    auto* tbp = backing.findChild<QLineEdit*>("EditTbp");
    type(tbp, "14.5");
    // Backing plates are whole millimetres, halves to the even one; the edit and the
    // record show what the joint holds.
    EXPECT_DOUBLE_EQ(joint.t_bp, 14.0);
    EXPECT_DOUBLE_EQ(column("T_BP"), 14.0);
    EXPECT_EQ(tbp->text(), "14");
    EXPECT_EQ(joint.Cod_bp, 1);
    EXPECT_GT(redraws, 0);
}

// Text pasted into a size edit of the form (10 kB of letters) became 0 without a word:
// the edit refuses it, naming itself, and shows the value held again, which the joint
// and its record keep.
TEST_F(ComponentsPages, PastedTextThatIsNoNumberIsRefusedNamingTheEdit)
{
    TSheetStiffener stiffeners(ctx);
    QLineEdit* ts = stiffenerThickness(stiffeners);
    ASSERT_TRUE(ts);
    type(ts, "12");
    const int drawn = redraws;
    QApplication::clipboard()->setText(QString(10240, QLatin1Char('x')));
    ts->setFocus();
    ts->selectAll();
    QTest::keySequence(ts, QKeySequence::Paste);
    QTest::keyClick(ts, Qt::Key_Return);
    EXPECT_EQ(ts->text(), "12");
    EXPECT_DOUBLE_EQ(joint.t_s, 12.0);
    EXPECT_DOUBLE_EQ(column("T_S"), 12.0);
    EXPECT_EQ(redraws, drawn);
    ASSERT_EQ(folders.messages.size(), 1u);
    const std::string& said = folders.messages[0].message;
    EXPECT_NE(said.find("t: the text typed is no number and is not taken"), std::string::npos) << said.substr(0, 200);
    EXPECT_LT(said.size(), 400u);
}

TEST_F(ComponentsPages, WebPlateCodeAndWidth)
{
    modeltest::OpenDeliveredTables();
    joint.c->SetPresent(true);
    joint.c->SetSectionType("HEB");
    joint.c->SetSectionSize("300");
    const double h = joint.c->GetH(), tf = joint.c->GetTf(), r = joint.c->GetR1();
    ASSERT_GT(h, 0.0);
    joint.flag_wp = true;
    joint.t_wp = 10;
    TSheetWebPlate page(ctx);
    page.Load();
    page.show();
    auto* data = page.findChild<QGroupBox*>("GBoxDataWp");
    auto* codes = page.findChild<QGroupBox*>("GBoxCodWp");
    auto* ok = page.findChild<QPushButton*>("BtnCodWpOk");
    // No code yet: the buttons are offered, none pressed, OK waits for one.
    EXPECT_FALSE(data->isVisible());
    EXPECT_TRUE(codes->isVisible());
    EXPECT_FALSE(ok->isEnabled());
    auto* three = page.findChild<QToolButton*>("SpBtnWp3");
    ASSERT_TRUE(three);
    ASSERT_TRUE(userinput::Click(three));
    EXPECT_TRUE(ok->isEnabled());
    ASSERT_TRUE(userinput::Click(three));  // a second click does not release it
    EXPECT_TRUE(three->isChecked());
    ASSERT_TRUE(userinput::Click(ok));
    EXPECT_EQ(joint.Cod_wp, 3);
    EXPECT_TRUE(data->isVisible());
    EXPECT_FALSE(codes->isVisible());
    // b = h - 2 (t_f + t_wp), to 5 mm.
    const double width = RoundToMultiple(h - 2 * (tf + 10), 5);
    EXPECT_DOUBLE_EQ(joint.b_wp, width);
    EXPECT_DOUBLE_EQ(column("B_WP"), width);
    auto* bwp = page.findChild<QLineEdit*>("EditBwp");
    EXPECT_FALSE(bwp->isEnabled());
    EXPECT_DOUBLE_EQ(StrToFloatSafe(bwp->text().toStdString()), width);

    // A thickness of 11.5 is 12, and the width follows between the root radii for code 1.
    ASSERT_TRUE(userinput::Click(page.findChild<QPushButton*>("BtnChangeCodWp")));
    ASSERT_TRUE(userinput::Click(page.findChild<QToolButton*>("SpBtnWp1")));
    ASSERT_TRUE(userinput::Click(ok));
    auto* twp = page.findChild<QLineEdit*>("EditTwp");
    type(twp, "11.5");
    EXPECT_DOUBLE_EQ(joint.t_wp, 12.0);
    const double width1 = RoundToMultiple(h - 2 * (tf + r + 12), 5);
    EXPECT_DOUBLE_EQ(joint.b_wp, width1);
    EXPECT_DOUBLE_EQ(StrToFloatSafe(bwp->text().toStdString()), width1);
}

TEST_F(ComponentsPages, StiffenerCodesAndTheirEdits)
{
    joint.Cod_s = 13;  // stiffeners of their own length, at a distance
    TSheetStiffener page(ctx);
    page.Load();
    page.show();
    auto* ls = page.findChild<QLineEdit*>("EditLs");
    auto* ds = page.findChild<QLineEdit*>("EditDs");
    EXPECT_TRUE(page.findChild<QGroupBox*>("GBoxDataSt")->isVisible());
    EXPECT_TRUE(ls->isVisible());
    EXPECT_TRUE(ds->isVisible());
    EXPECT_TRUE(page.findChild<QToolButton*>("SpBtnStif13")->isChecked());
    EXPECT_EQ(HighlightedComponent, 7);

    ASSERT_TRUE(userinput::Click(page.findChild<QPushButton*>("BtnChangeCodSt")));
    EXPECT_TRUE(page.findChild<QGroupBox*>("GBoxCodSt")->isVisible());
    EXPECT_TRUE(page.findChild<QPushButton*>("BtnCodStCancel")->isEnabled());
    EXPECT_FALSE(page.findChild<QWidget*>("PanCodStHb")->isVisible());
    ASSERT_TRUE(userinput::Click(page.findChild<QToolButton*>("SpBtnStif1")));
    ASSERT_TRUE(userinput::Click(page.findChild<QPushButton*>("BtnCodStOk")));
    EXPECT_EQ(joint.Cod_s, 1);
    EXPECT_FALSE(ls->isVisible());
    EXPECT_FALSE(ds->isVisible());

    // With a haunch a code of 1-14 no longer fits: the haunch buttons are offered.
    joint.hb->SetPresent(true);
    page.SheetShow();
    EXPECT_TRUE(page.findChild<QGroupBox*>("GBoxCodSt")->isVisible());
    EXPECT_TRUE(page.findChild<QWidget*>("PanCodStHb")->isVisible());
    EXPECT_FALSE(page.findChild<QPushButton*>("BtnCodStOk")->isEnabled());
    auto* group = page.findChild<QToolButton*>("SpBtnStif15")->group();
    EXPECT_EQ(group->checkedId(), -1);
}

// Each layout picture shows the stiffeners where the calculation puts them: the pair at
// the compressed beam flange low in the web panel, the tension pair d above it, the
// diagonal between the two levels. The stiffener flags of each code, as the calculation
// derives them from it (1 compression, 2 tension, 3 diagonal):
//   1: 1   2: 2   3: 3   4: 3   5: 1 2   6: 2 3   7: 2 3   8: 1 3   9: 1 3   10: 1 2 3
//   11: 1 2 3   12: 1   13: 2   14: 1 2   15: 1   16: 1   17: 2   18: 3   19: 3   20: 1 2
//   21: 1 3   22: 1 3   23: 2 3   24: 2 3   25: 1 2 3   26: 1 2 3   27: 1 2
// The status line of d says which is which.
TEST_F(ComponentsPages, StiffenerPicturesShowEachStiffenerWhereTheCalculationPutsIt)
{
    const std::vector<std::vector<int>> flags = {
        {}, {1}, {2}, {3}, {3}, {1, 2}, {2, 3}, {2, 3}, {1, 3}, {1, 3}, {1, 2, 3}, {1, 2, 3}, {1}, {2},
        {1, 2}, {1}, {1}, {2}, {3}, {3}, {1, 2}, {1, 3}, {1, 3}, {2, 3}, {2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2}};
    // The picture's panel: 4 .. 56 high in a box of 72; the levels a quarter from its
    // bottom and its top, the diagonal through the middle.
    const int compressionY = 43, tensionY = 17, middleY = 30, x = 32;
    const auto stiffenerAt = [](const QImage& image, int px, int py) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = image.pixelColor(px, py + dy);
            if (c.blue() > 100 && c.red() < 90 && c.green() < 90)
                return true;
        }
        return false;
    };
    for (int code = 1; code <= 27; ++code) {
        SCOPED_TRACE(code);
        QImage image(64, 73, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            DrawCodePicture(painter, QRect(QPoint(0, 1), QSize(64, 72)), TCodePictureKind::Stiffener, code);
        }
        const auto has = [&](int flag) {
            return std::find(flags[code].begin(), flags[code].end(), flag) != flags[code].end();
        };
        EXPECT_EQ(stiffenerAt(image, x, compressionY + 1), has(1));
        EXPECT_EQ(stiffenerAt(image, x, tensionY + 1), has(2));
        EXPECT_EQ(stiffenerAt(image, x, middleY + 1), has(3));
    }
    joint.Cod_s = 2;
    TSheetStiffener page(ctx);
    page.Load();
    page.show();
    const QString tip = page.findChild<QLineEdit*>("EditDs")->statusTip();
    EXPECT_TRUE(tip.contains("(" + FromWin1252(LangText("Stiffener", "PictureT")) + " ")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("(" + FromWin1252(LangText("Stiffener", "PictureC")) + ")")) << tip.toStdString();
}

// Codes 12, 13 and 14 place the stiffeners of 1, 2 and 5, each of its own length l from
// the column flange at the beam (the right of the picture) instead of across the web
// panel: their pictures end short of the far flange, and their hints say so.
TEST_F(ComponentsPages, StiffenersOfTheirOwnLengthHaveTheirOwnPicturesAndHints)
{
    const int compressionY = 43, tensionY = 17, nearBeamX = 46, farX = 17;
    const auto picture = [](int code) {
        QImage image(64, 73, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawCodePicture(painter, QRect(QPoint(0, 1), QSize(64, 72)), TCodePictureKind::Stiffener, code);
        return image;
    };
    const auto stiffenerAt = [](const QImage& image, int px, int py) {
        const QColor c = image.pixelColor(px, py);
        return c.blue() > 100 && c.red() < 90 && c.green() < 90;
    };
    const QString ownLength = FromWin1252(LangText("Stiffener", "HintCodeOwnLength"));
    const QString clearDepth = FromWin1252(LangText("Stiffener", "HintCodeClearDepth"));
    const struct {
        int own, full, y;
    } pairs[] = {{12, 1, compressionY}, {13, 2, tensionY}, {14, 5, compressionY}, {14, 5, tensionY}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.own);
        const QImage own = picture(p.own), full = picture(p.full);
        EXPECT_TRUE(stiffenerAt(own, nearBeamX, p.y + 1));
        EXPECT_TRUE(stiffenerAt(full, nearBeamX, p.y + 1));
        EXPECT_FALSE(stiffenerAt(own, farX, p.y + 1));
        EXPECT_TRUE(stiffenerAt(full, farX, p.y + 1));
        const QString ownHint = CodePictureHint(TCodePictureKind::Stiffener, p.own);
        const QString fullHint = CodePictureHint(TCodePictureKind::Stiffener, p.full);
        EXPECT_TRUE(ownHint.contains(ownLength) && !ownHint.contains(clearDepth)) << ownHint.toStdString();
        EXPECT_TRUE(fullHint.contains(clearDepth) && !fullHint.contains(ownLength)) << fullHint.toStdString();
        // Beside the length, the same stiffeners.
        EXPECT_EQ(ownHint.section(": ", 1).section("; ", 0, -2), fullHint.section(": ", 1).section("; ", 0, -2));
    }

    // On the page the buttons carry the hints, and the chosen layout's picture its own.
    joint.Cod_s = 12;
    TSheetStiffener page(ctx);
    page.Load();
    page.show();
    EXPECT_EQ(page.findChild<QToolButton*>("SpBtnStif12")->toolTip(),
              CodePictureHint(TCodePictureKind::Stiffener, 12));
    EXPECT_EQ(page.findChild<QToolButton*>("SpBtnStif1")->toolTip(),
              CodePictureHint(TCodePictureKind::Stiffener, 1));
    EXPECT_EQ(page.findChild<QWidget*>("PBoxStif")->toolTip(), CodePictureHint(TCodePictureKind::Stiffener, 12));
    EXPECT_TRUE(page.findChild<QLineEdit*>("EditLs")->isVisible());
}

TEST_F(ComponentsPages, SwitchingOnAskOnlyForADefinedComponent)
{
    TSheetWebPlate page(ctx);
    int asked = 0;
    TKeepChoice answer = TKeepChoice::Keep;
    page.AskQuestion = [&](const QString& caption, const QString& title) {
        ++asked;
        EXPECT_EQ(caption, "Supplementary web plate");
        EXPECT_EQ(title, "A web plate was defined before");
        return answer;
    };
    // No code: nothing asked.
    EXPECT_TRUE(SwitchComponent(joint, &table, TAddComp::WebPlates, true, true, page.AskQuestion));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(SwitchComponent(joint, &table, TAddComp::WebPlates, false, true, page.AskQuestion));

    joint.Cod_wp = 3, joint.h_wp = 200;
    table.FieldByName("H_WP").SetAsFloat(200);
    answer = TKeepChoice::Cancel;
    EXPECT_FALSE(SwitchComponent(joint, &table, TAddComp::WebPlates, true, true, page.AskQuestion));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(joint.h_wp, 200.0);  // cancelled: off, data kept
    answer = TKeepChoice::Redefine;
    EXPECT_TRUE(SwitchComponent(joint, &table, TAddComp::WebPlates, true, true, page.AskQuestion));
    EXPECT_EQ(joint.Cod_wp, 0);
    EXPECT_EQ(column("H_WP"), 0.0);
    // While the form loads, nothing is asked.
    joint.Cod_wp = 2;
    EXPECT_TRUE(SwitchComponent(joint, &table, TAddComp::WebPlates, true, false, page.AskQuestion));
    EXPECT_EQ(asked, 2);
}

TEST_F(ComponentsPages, HaunchEditsAndItsSwitch)
{
    TSheetHaunch page(ctx);
    page.Load();
    page.show();
    auto* l = page.findChild<QLineEdit*>("EditLhb");
    type(l, "600.004");
    EXPECT_DOUBLE_EQ(joint.hb->l, 600.0);
    EXPECT_EQ(joint.Cod_hb, 1);
    type(page.findChild<QLineEdit*>("EditHhb"), "250");
    type(page.findChild<QLineEdit*>("EditTwhb"), "8.6");
    EXPECT_EQ(joint.HbCaption, "l=600, h=250");
    EXPECT_TRUE(page.SetPresent(true, true));
    EXPECT_TRUE(joint.hb->Present);
    EXPECT_FALSE(page.SetPresent(true, false));
    EXPECT_FALSE(page.SetPresent(false, true));
}

}  // namespace
