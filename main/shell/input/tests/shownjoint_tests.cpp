// What the input form shows follows the joint and the page shown: the member drawn is
// the one whose values the frame shows, the status line speaks of the focused control
// only, a grid shows the cells chosen on its own leg, a greyed control says why it is
// greyed, the connection box and the summary name what the joint is, and a field keeps
// one title. Driven through visible, enabled controls.
#include "inputform_fixture.h"
#include "screenwalk.h"

#include "shell/frames/boltdataframe.h"
#include "shell/frames/cleatframe.h"
#include "shell/frames/memberframe.h"
#include "shell/frames/plateframe.h"
#include "shell/input/input_welds.h"
#include "shell/input/jointkindrules.h"
#include "ui/greyedreason.h"
#include "userinput.h"

#include "model/member.h"
#include "model/wintext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolTip>

#include <algorithm>
#include <map>

namespace {

namespace ui = userinput;

class ShownJoint : public inputtest::InputForm {
protected:
    TFrmInput1& F() { return *form; }
    static void ShowPage(QTabWidget* pages, QWidget* page) { ASSERT_TRUE(ui::ChooseTab(pages, page)); }
    /// Leaves the form without a change and opens it again on the same record, as the
    /// main window's Input button does.
    void Reopen()
    {
        F().Cancel();
        ASSERT_TRUE(F().Load());
    }
    /// The note of a greyed control, found by its name as the user sees it: shown.
    QLabel* Note(const char* name) { return form->findChild<QLabel*>(QString::fromLatin1(name)); }
};

/// The smallest rectangle of the section drawn: the pixels of the colour that covers
/// most of the picture after its background (the notice above the drawing is text).
QRect DrawnBox(const QImage& image)
{
    const QRgb back = image.pixel(image.width() - 1, image.height() - 1);
    std::map<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != back)
                ++colours[image.pixel(x, y)];
    if (colours.empty())
        return {};
    const QRgb fill = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first;
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == fill)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A joint whose members page was left on the column's tab opened again with the
// column's values beside the beam's section: the drawing showed the highlighted beam.
// The member drawn is the tab's: a HEB 300 is as wide as deep, an IPE 400 2.2 times
// deeper than wide.
TEST_F(ShownJoint, MemberDrawnIsTheTabsAfterTheJointIsOpenedAgain)
{
    SampleRecord(jointsamples::Kind::MomentEndPlate);  // IPE 400 on a HEB 300
    Open();
    ShowPage(F().PageCtrl, F().TabSheetMembers);
    ASSERT_TRUE(ui::ChooseTab(F().TabCtrlCrossSection, 1));
    Reopen();
    ShowPage(F().PageCtrl, F().TabSheetMembers);
    ASSERT_EQ(F().TabCtrlCrossSection->currentIndex(), 1);
    EXPECT_EQ(F().FrameMember1->Member(), joint.c.get());
    QApplication::processEvents();
    // The drawing lies whole in sight on the page as it opens (it reached below it, the
    // section's lower flange out of sight).
    const QWidget* page = F().PV3DBoxMember;
    while (page && !qobject_cast<const QScrollArea*>(page))
        page = page->parentWidget();
    ASSERT_NE(page, nullptr);
    const QWidget* sight = static_cast<const QScrollArea*>(page)->viewport();
    const QRect drawing(F().PV3DBoxMember->mapTo(sight, QPoint(0, 0)), F().PV3DBoxMember->size());
    EXPECT_TRUE(sight->rect().contains(drawing))
        << "drawing " << drawing.top() << ".." << drawing.bottom() << " in sight 0.." << sight->height();
    const QRect box = DrawnBox(F().PV3DBoxMember->grab().toImage());
    ASSERT_GT(box.width(), 20);
    EXPECT_NEAR(double(box.height()) / box.width(), 300.0 / 300.0, 0.15)
        << "drawn " << box.width() << " x " << box.height();

    // The beam's tab then draws the beam.
    ASSERT_TRUE(ui::ChooseTab(F().TabCtrlCrossSection, 0));
    QApplication::processEvents();
    const QRect beam = DrawnBox(F().PV3DBoxMember->grab().toImage());
    EXPECT_NEAR(double(beam.height()) / beam.width(), 400.0 / 180.0, 0.3)
        << "drawn " << beam.width() << " x " << beam.height();
}

// "Steel grade of the supporting member" stayed in the status line on other pages and
// beside other controls. The line speaks of the control that has the focus only.
TEST_F(ShownJoint, StatusLineSpeaksOfTheFocusedControlOnly)
{
    SampleRecord(jointsamples::Kind::MomentEndPlate);
    Open();
    const QString grade = QStringLiteral("Steel grade of the supporting member");
    ShowPage(F().PageCtrl, F().TabSheetMembers);
    F().CBoxMat2->setFocus(Qt::TabFocusReason);  // tabbed into, as the keyboard does
    QApplication::processEvents();
    ASSERT_EQ(F().StatusBar->currentMessage(), grade);
    ShowPage(F().PageCtrl, F().TabSheetGeneral);
    EXPECT_NE(F().StatusBar->currentMessage(), grade);

    ShowPage(F().PageCtrl, F().TabSheetMembers);
    F().CBoxMat2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(ui::ChooseTab(F().TabCtrlCrossSection, 0));
    EXPECT_NE(F().StatusBar->currentMessage(), grade);

    F().CBoxMat2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(ui::Type(F().EditLb, "5000"));  // the length, then Tab on
    EXPECT_NE(F().StatusBar->currentMessage(), grade);
}

// Cells chosen in the grid of one cleat leg showed chosen on the other leg: the frame
// shows one grid for both. Each leg shows only what was chosen on it.
TEST_F(ShownJoint, CleatLegShowsNoCellChosenOnTheOtherLeg)
{
    SampleRecord(jointsamples::Kind::DoubleCleatsNotched);
    Open();
    ShowPage(F().PageCtrl, F().TabSheetComponents);
    ShowPage(F().PgCtrlComp, F().SheetCleat2);
    TFrameCleat& frame = *F().FrameCleat2;
    // The grid scrolled into sight with the wheel, two of its cells chosen.
    auto* scroll = F().SheetCleat2->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(ui::Wheel(scroll->viewport(), -10));
    QTableWidget* chosen = frame.FrameBoltData1->StringGrid2;
    ASSERT_TRUE(ui::Reachable(chosen));
    QTest::mouseClick(chosen->viewport(), Qt::LeftButton, {}, chosen->visualItemRect(chosen->item(1, 1)).center());
    QTest::mouseClick(chosen->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      chosen->visualItemRect(chosen->item(2, 1)).center());
    QApplication::processEvents();
    ASSERT_FALSE(chosen->selectedItems().isEmpty());
    ASSERT_TRUE(ui::ChooseTab(frame.TabCtrl, 1 - frame.TabCtrl->currentIndex()));  // the other leg
    for (QTableWidget* grid : frame.FrameBoltData1->findChildren<QTableWidget*>())
        EXPECT_TRUE(grid->selectedItems().isEmpty()) << grid->objectName().toStdString();
}

// Greyed boxes said nothing of why. Each says it beside itself and in its tooltip, and
// only while it is greyed.
TEST_F(ShownJoint, GreyedControlsSayWhy)
{
    NewRecordOfKind(2, 1, 1);  // a welded beam-to-column joint
    Open();
    ShowPage(F().PageCtrl, F().TabSheetGeneral);
    ASSERT_FALSE(F().EditEc->isEnabled());
    QLabel* position = Note("LbEcGreyed");
    ASSERT_NE(position, nullptr);
    EXPECT_TRUE(position->isVisible());
    EXPECT_EQ(position->text(), FromWin1252(LangText("MainInput", "PositionContinuous")));
    EXPECT_TRUE(GreyedToolTip(F().EditEc).endsWith(position->text()));
    // Hovering the greyed edit shows the reason.
    QHelpEvent hover(QEvent::ToolTip, F().EditEc->rect().center(),
                     F().EditEc->mapToGlobal(F().EditEc->rect().center()));
    QApplication::sendEvent(F().EditEc, &hover);
    if (QToolTip::isVisible()) {
        EXPECT_TRUE(QToolTip::text().endsWith(position->text()));
    }

    ShowPage(F().PageCtrl, F().TabSheetConnection);
    ASSERT_FALSE(F().ChBoxBp->isEnabled());
    QLabel* backing = Note("LbGreyedBp");
    ASSERT_NE(backing, nullptr);
    EXPECT_TRUE(backing->isVisible());
    EXPECT_EQ(backing->text(), FromWin1252(LangText("MainInput", "WeldedNoBackingPlates")));
    QLabel* stiffeners = Note("LbGreyedSt");
    ASSERT_NE(stiffeners, nullptr);
    EXPECT_FALSE(stiffeners->isVisible());  // offered: nothing to say

    // At a column end the position is asked: its note goes.
    ShowPage(F().PageCtrl, F().TabSheetGeneral);
    ASSERT_TRUE(ui::Choose(F().CoBoxConfig, F().CoBoxConfig->itemText(2)));
    EXPECT_TRUE(F().EditEc->isEnabled());
    EXPECT_FALSE(position->isVisible());
}

TEST_F(ShownJoint, FinPlateSaysWhyItsFlangeWeldsAndEqualPitchesAreGreyed)
{
    SampleRecord(jointsamples::Kind::FinPlate);
    Open();
    ShowPage(F().PageCtrl, F().TabSheetComponents);
    ShowPage(F().PgCtrlComp, F().SheetFinPlate);
    ASSERT_FALSE(F().FrameFinPlate->ChkBoxConstPitches->isEnabled());
    QLabel* pitches = F().FrameFinPlate->findChild<QLabel*>(QStringLiteral("LbPitchesGreyed"));
    ASSERT_NE(pitches, nullptr);
    EXPECT_TRUE(pitches->isVisible());
    EXPECT_EQ(pitches->text(), FromWin1252(LangText("Endplate", "EqualPitchesEndPlateOnly")));

    ShowPage(F().PgCtrlComp, F().SheetWelds);
    ASSERT_FALSE(F().PageWelds->EdAf->isEnabled());
    ASSERT_TRUE(F().PageWelds->EdAw->isEnabled());
    QLabel* flange = Note("LbFlangeGreyed");
    QLabel* web = Note("LbWebGreyed");
    ASSERT_NE(flange, nullptr);
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(flange->isVisible());
    EXPECT_EQ(flange->text(), FromWin1252(LangText("Welds", "FinPlateNoFlangeWelds")));
    EXPECT_FALSE(web->isVisible());
}

// The end plate offers equal pitches: its box is not greyed and gives no reason.
TEST_F(ShownJoint, EndPlateOffersEqualPitchesWithoutANote)
{
    SampleRecord(jointsamples::Kind::MomentEndPlate);
    Open();
    ShowPage(F().PageCtrl, F().TabSheetComponents);
    ShowPage(F().PgCtrlComp, F().SheetEndPlate);
    EXPECT_TRUE(F().FrameEndPlate->ChkBoxConstPitches->isEnabled());
    QLabel* pitches = F().FrameEndPlate->findChild<QLabel*>(QStringLiteral("LbPitchesGreyed"));
    ASSERT_NE(pitches, nullptr);
    EXPECT_FALSE(pitches->isVisible());
}

// A welded joint's connection box stood empty while the summary said "Welded"; a
// beam-to-beam joint's summary named its main beam "Column". Both name what the joint
// is.
TEST_F(ShownJoint, ConnectionBoxAndSummaryNameWhatTheJointIs)
{
    NewRecordOfKind(2, 1, 1);
    Open();
    ShowPage(F().PageCtrl, F().TabSheetConnection);
    EXPECT_EQ(F().CoBoxConnec->currentText(), "Welded");
    EXPECT_EQ(F().LBType2->text(), "Welded");
    EXPECT_EQ(F().LbC1->text(), "Column:");
    // Another connection chosen and the welded one given back.
    ASSERT_TRUE(ui::Choose(F().CoBoxConnec, "Extended end plate"));
    EXPECT_EQ(joint.Cod_Conn, 2);
    ASSERT_TRUE(ui::Choose(F().CoBoxConnec, "Welded"));
    EXPECT_EQ(joint.Cod_Conn, 1);
    EXPECT_EQ(F().LBType2->text(), "Welded");

    F().Cancel();
    SampleRecord(jointsamples::Kind::FinPlate);  // a fin plate on a main beam
    ASSERT_TRUE(F().Load());
    EXPECT_EQ(F().LbC1->text(), "Main beam:");
    EXPECT_EQ(F().CoBoxConnec->currentText(), "Fin plate");
}

// "Beam span" or "Beam length for the stiffness classification" for the same field,
// decided by the joint the form was first shown with. The title follows the joint.
TEST_F(ShownJoint, LengthFieldIsTitledForTheJointShown)
{
    SampleRecord(jointsamples::Kind::FinPlate);
    Open();
    EXPECT_EQ(screenwalk::Plain(F().GBoxStiffClass->title()), FromWin1252(LangText("Beam data", "BeamSpan")));
    F().Cancel();
    SampleRecord(jointsamples::Kind::MomentEndPlate);
    ASSERT_TRUE(F().Load());
    EXPECT_EQ(screenwalk::Plain(F().GBoxStiffClass->title()), FromWin1252(LangText("Beam data", "BoxStiffClass")));
    F().Cancel();
    SampleRecord(jointsamples::Kind::HeaderPlate);
    ASSERT_TRUE(F().Load());
    EXPECT_EQ(screenwalk::Plain(F().GBoxStiffClass->title()), FromWin1252(LangText("Beam data", "BeamSpan")));
}

// The configuration list spoke of "one side / both sides" and of "one-sided /
// two-sided": each language says it one way. A two-sided entry ends as the first
// two-sided one does, a one-sided entry as the first one-sided one.
TEST(ConfigurationWords, EachLanguageNamesTheSidesOneWay)
{
    modeltest::DeliveredLanguage language;
    for (const char* code : {"UK", "DE"}) {
        SCOPED_TRACE(code);
        SetProgramLanguage(code);
        const auto ending = [](const std::string& key) {
            const QString text = FromWin1252(LangText("MainInput", key));
            return text.section(QLatin1Char(','), -1).trimmed();
        };
        for (const std::string key : {"Config3", "Config6"})
            EXPECT_EQ(ending(key), ending("Config1")) << key;
        for (const std::string key : {"Config4", "Config7"})
            EXPECT_EQ(ending(key), ending("Config2")) << key;
    }
    SetProgramLanguage("UK");
}

}  // namespace
