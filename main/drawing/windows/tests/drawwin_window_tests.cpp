// The drawing window: taking over and handing back its slot, the view menu, the
// drawing popup on any window's view, the colour panel (change, save, delete, cancel)
// and the copy to the clipboard.
#include "drawing/windows/colourpanel.h"
#include "drawing/colourprofiles.h"
#include "drawing/drawslots.h"
#include "drawing/windows/drawview.h"
#include "drawing/windows/frmjointdrw.h"
#include "drawing/mouse2d.h"

#include "model/mylib.h"
#include "model/project.h"
#include "ui/screenlanguage.h"
#include "model/userpaths.h"

#include "common/ini.h"

#include "drawingfixtures.h"
#include "keywalk.h"
#include "shelltest.h"
#include "viewpictures.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using viewtest::DrawnShare;

class DrawWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Project().SetCurrentJoint("J-1");
        for (TDrawPanel& panel : DrawPanels)
            panel = TDrawPanel{};
        for (TViewSettings& view : ViewSettings)
            view = DefaultViewSettings();
        CurrentDrawSlot = 0;
        zub::IniFile none;
        LoadColourProfile(none, "Zub");
        ColourProfile = "Zub";
        drawtest::EndPlateJoint(joint, 1, true);
        joint.Loaded = true;
        ElementListJoint = &joint;
    }
    void TearDown() override
    {
        ElementListJoint = nullptr;
        Project().SetCurrentJoint("<Joint not specified>");
    }

    zub::IniFile Settings() const
    {
        zub::IniFile ini;
        ini.load(SettingsFilePath());
        return ini;
    }

    shelltest::UserFolders user;
    drawtest::DeliveredTables tables;
    TJointData joint;
};

// A window of its own: shown, it starts from the current slot's view and leaves that
// slot current (the main window's view buttons go on acting on the main window); what
// is zoomed here stays here when it closes, by whatever means.
TEST_F(DrawWindowTest, ShowStartsFromTheCurrentViewAndKeepsItsOwn)
{
    TFrmJointDrw w;   // made at the program's start, before the main window's view
    ViewSettings[0].ViewKind = 1;
    ViewSettings[0].Mouse2D = 0;
    ViewSettings[0].Zoom2D = ViewSettings[0].Zoom2DBase = 0.8f;
    const TViewSettings mainView = ViewSettings[0];
    w.show();
    EXPECT_EQ(CurrentDrawSlot, 0);
    EXPECT_EQ(ViewSettings[3].Mouse2D, 1);
    EXPECT_TRUE(w.MmView1->isChecked());
    EXPECT_TRUE(w.PBoxDraw->isVisible());
    EXPECT_EQ(w.PBoxDraw->Joint(), &joint);
    EXPECT_GT(DrawnShare(w.PBoxDraw->grab().toImage()), 0.01);
    EXPECT_FALSE(w.windowTitle().startsWith("ERROR"));
    EXPECT_FALSE(w.Print1->isEnabled());
    // No menu in the bar that is always greyed with nothing in it to choose.
    EXPECT_FALSE(w.Window1->menuAction()->isVisible());
    for (QAction* menu : w.menuBar()->actions())
        if (menu->isVisible()) {
            EXPECT_TRUE(menu->isEnabled()) << menu->text().toStdString();
            ASSERT_NE(menu->menu(), nullptr);
            EXPECT_FALSE(menu->menu()->actions().isEmpty()) << menu->text().toStdString();
        }

    // The view menu switches between the flat and the 3D view (headless: the stand-in),
    // in this window only.
    EXPECT_FALSE(w.MmResetView->isVisible());
    w.MmView3->trigger();
    EXPECT_EQ(ViewSettings[3].ViewKind, 3);
    EXPECT_EQ(ViewSettings[0].ViewKind, 1);
    EXPECT_TRUE(w.PV3DBox->isVisible());
    EXPECT_FALSE(w.PBoxDraw->isVisible());
    EXPECT_GT(DrawnShare(w.PV3DBox->grab().toImage()), 0.01);
    // Turned, then the camera back as it starts.
    EXPECT_TRUE(w.MmResetView->isVisible());
    ViewSettings[3].Angle1 = ViewSettings[3].Angle1Base = 1.2f;
    ViewSettings[3].Scale3D = ViewSettings[3].Scale3DBase = 6.0f;
    w.MmResetView->trigger();
    EXPECT_FLOAT_EQ(ViewSettings[3].Angle1, 0.4f);
    EXPECT_FLOAT_EQ(ViewSettings[3].Scale3D, 1.0f);
    EXPECT_EQ(ViewSettings[3].ViewKind, 3);
    w.MmView2->trigger();
    EXPECT_EQ(ViewSettings[3].ViewKind, 2);
    EXPECT_TRUE(w.PBoxDraw->isVisible());
    EXPECT_TRUE(w.MmView2->isChecked());

    // A zoom drag here (100 pixels down: ten times) stays here.
    EXPECT_FLOAT_EQ(ViewSettings[3].Zoom2D, 0.8f);
    viewtest::LeftDrag(*w.PBoxDraw, {100, 50}, {100, 150});
    EXPECT_NEAR(ViewSettings[3].Zoom2D, 8.0, 1e-5);
    QSignalSpy closed(&w, &TFrmJointDrw::closed);
    w.Exit1->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(CurrentDrawSlot, 0);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(ViewSettings[0], mainView);
    EXPECT_FALSE(Settings().readString("Desktop", "FrmJointDrw", "").empty());

    // Closed by other means (the title bar's close box), the same.
    w.show();
    w.close();
    EXPECT_EQ(CurrentDrawSlot, 0);
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(ViewSettings[0], mainView);

    // Escape closes it, as it closes the results and curves windows.
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    keywalk::Press(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closed.count(), 3);
    EXPECT_EQ(CurrentDrawSlot, 0);

    // Never smaller than 400 x 340.
    w.show();
    w.resize(100, 100);
    EXPECT_GE(w.width(), 400);
    EXPECT_GE(w.height(), 340);
}

// After a live switch to German the tool bar still read "Print | Elevation | Section |
// 3D view". Its buttons say what the menu says, in the language of the moment, and back;
// the print command, greyed for good, says where the drawing is printed.
TEST_F(DrawWindowTest, TheToolBarFollowsALiveLanguageSwitch)
{
    TFrmJointDrw w;
    w.show();
    const auto shown = [&w] {
        QStringList texts;
        for (QAction* action : {w.TBtnPrint, w.TBtnView1, w.TBtnView2, w.TBtnView3}) {
            auto* button = qobject_cast<QToolButton*>(w.ToolBar->widgetForAction(action));
            texts << (button ? button->text().remove(QLatin1Char('&')) : QStringLiteral("?"));
        }
        return texts.join(QStringLiteral(" | "));
    };
    const struct {
        const char* language;
        QString toolBar, menu, printTip;
    } steps[] = {
        {"DE", QStringLiteral("Drucken | Vorderansicht | Schnitt | 3D-Ansicht"), QStringLiteral("&Ansicht"),
         QStringLiteral("Übersichtsblatt")},
        {"UK", QStringLiteral("Print | Elevation | Section | 3D view"), QStringLiteral("&View"),
         QStringLiteral("summary sheet")},
        {"DE", QStringLiteral("Drucken | Vorderansicht | Schnitt | 3D-Ansicht"), QStringLiteral("&Ansicht"),
         QStringLiteral("Übersichtsblatt")},
    };
    for (const auto& step : steps) {
        ApplyScreenLanguage(AppDir + step.language + ".PLF");
        QCoreApplication::processEvents();
        EXPECT_EQ(shown().toStdString(), step.toolBar.toStdString()) << step.language;
        EXPECT_EQ(w.MmView->title().toStdString(), step.menu.toStdString()) << step.language;
        auto* print = qobject_cast<QToolButton*>(w.ToolBar->widgetForAction(w.TBtnPrint));
        ASSERT_NE(print, nullptr);
        EXPECT_FALSE(print->isEnabled());
        EXPECT_TRUE(print->toolTip().contains(step.printTip)) << print->toolTip().toStdString();
        EXPECT_TRUE(w.File1->toolTipsVisible());
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// The window opened at 480 x 359 on a first start and cut the beam of the IPE 360
// example in the elevation. Without a stored placement it opens large: 900 x 640, held
// within a screen of 800 x 600 (the test's screen). The elevation keeps its scale of
// min(width, height) / 500 x zoom, the column's axis in the middle, so the beam of the
// example (its end 150 + 20 + 2 x 360 = 890 mm from the axis, 0.46 pixels a mm) shows
// whole from a drawing 2 x 890 x 0.46 = 820 pixels wide.
TEST_F(DrawWindowTest, FirstOpeningIsLarge)
{
    ViewSettings[0].ViewKind = 1;
    TFrmJointDrw w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QSize screen = w.screen()->availableGeometry().size();
    EXPECT_GE(w.width(), std::min(900, screen.width() - 20));
    EXPECT_GE(w.height(), std::min(640, screen.height() - 40));
    EXPECT_GE(w.PBoxDraw->width(), std::min(880, screen.width() - 20));
    EXPECT_GT(DrawnShare(w.PBoxDraw->grab().toImage()), 0.02);
    w.Exit1->trigger();
}

TEST_F(DrawWindowTest, ThePopupActsOnTheSlotOfTheViewItWasOpenedOn)
{
    TFrmJointDrw w;
    w.show();   // slot 3 current
    QWidget mainPane;
    auto* mainView = new TDrawView(0, &mainPane);
    mainView->SetJoint(&joint);
    BindDrawSlot(0, &mainPane, mainView, nullptr);
    mainPane.resize(300, 200);
    mainView->resize(300, 200);
    mainPane.show();
    ViewSettings[0].ViewKind = 1;
    ViewSettings[0].Mouse2D = 0;

    QContextMenuEvent click(QContextMenuEvent::Mouse, {20, 20}, mainView->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(mainView, &click);
    EXPECT_TRUE(w.PMDrawJoint->isVisible());
    w.PMDrawJoint->hide();
    EXPECT_EQ(w.PopupSlot(), 0);
    EXPECT_TRUE(w.PmDragDrop->isVisible());
    EXPECT_TRUE(w.PmDragDrop->isChecked());
    w.PmTrans->trigger();
    EXPECT_EQ(ViewSettings[0].Mouse2D, 2);
    EXPECT_EQ(ViewSettings[3].Mouse2D, 1);
    w.PmText->trigger();
    EXPECT_TRUE(ViewSettings[0].Texts);
    w.PmView3->trigger();   // the main pane has no 3D view: its flat view stays
    EXPECT_EQ(ViewSettings[0].ViewKind, 3);
    EXPECT_TRUE(mainView->isVisible());

    // On the drawing window's own 3D view: rotate shown, texts hidden.
    w.SetViewKind(3, 3);
    QContextMenuEvent click3D(QContextMenuEvent::Mouse, {20, 20}, w.PV3DBox->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(w.PV3DBox, &click3D);
    w.PMDrawJoint->hide();
    EXPECT_EQ(w.PopupSlot(), 3);
    EXPECT_TRUE(w.PmRota->isVisible());
    EXPECT_TRUE(w.PmRota->isChecked());
    EXPECT_FALSE(w.PmText->isVisible());
    EXPECT_FALSE(w.PmDragDrop->isVisible());
    // Copied as every drawing is: the picture the view shows.
    ASSERT_TRUE(w.PmClipBrd->isVisible());
    QApplication::clipboard()->setText("before");
    w.PmClipBrd->trigger();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), w.PV3DBox->size());
    EXPECT_GT(DrawnShare(copied), 0.01);
    w.PmScale->trigger();
    EXPECT_EQ(ViewSettings[3].Mouse3D, 1);
    EXPECT_EQ(ViewSettings[3].Mouse2D, 1);
}

// The drawing's popup gave Alt+V to "Vorderansicht" and "Verschieben" and Alt+Z to
// "Zoomen" and "Zwischenablage" in German. Its entries, on a flat and on a 3D view,
// and the window's menus each have a letter of their own, in each language.
TEST_F(DrawWindowTest, EachEntryOfTheMenusHasALetterOfItsOwn)
{
    TFrmJointDrw w;
    w.show();
    for (const char* language : {"UK", "DE"}) {
        ApplyScreenLanguage(AppDir + language + ".PLF");
        for (int viewKind : {1, 3}) {
            w.SetViewKind(3, viewKind);
            QWidget* view = viewKind == 3 ? static_cast<QWidget*>(w.PV3DBox) : w.PBoxDraw;
            QContextMenuEvent click(QContextMenuEvent::Mouse, {20, 20}, view->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(view, &click);
            w.PMDrawJoint->hide();
            ASSERT_EQ(w.PopupSlot(), 3);
            int withLetter = 0;
            for (QAction* a : w.PMDrawJoint->actions())
                withLetter += a->isVisible() && !keywalk::Letter(a->text()).isNull();
            EXPECT_GE(withLetter, 7) << language << ", view " << viewKind;
            for (const std::string& twice : keywalk::MenuLettersTwice({w.PMDrawJoint}))
                ADD_FAILURE() << language << ", view " << viewKind << ": " << twice;
        }
        for (const std::string& twice : keywalk::LettersTwice(&w))
            ADD_FAILURE() << language << ": " << twice;
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

TEST_F(DrawWindowTest, ColourPanelChangesShowAtOnceAndCancelRestoresThem)
{
    TFrmJointDrw w;
    w.show();
    TColourPanel& panel = *w.PFarbausw;
    EXPECT_FALSE(panel.isVisible());
    const TColourShares r = ColourR, g = ColourG, b = ColourB, i = ColourI;
    w.SelCol1->trigger();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.CBoxCompCol->count(), 7);
    EXPECT_EQ(panel.CBoxCompCol->currentIndex(), 0);
    EXPECT_EQ(panel.TrackRot->value(), 90);
    EXPECT_EQ(panel.TrackBlau->value(), 80);
    EXPECT_EQ(panel.TrackInt->value(), 100);
    panel.CBoxCompCol->setCurrentIndex(2);   // the beam: blue at 0.8
    EXPECT_EQ(panel.TrackRot->value(), 0);
    EXPECT_EQ(panel.TrackBlau->value(), 100);
    EXPECT_EQ(panel.TrackInt->value(), 80);
    panel.TrackRot->setValue(37);
    EXPECT_FLOAT_EQ(ColourR[2], 0.37f);

    // A new background shows at once.
    panel.CBoxCompCol->setCurrentIndex(0);
    const QRgb before = w.PBoxDraw->grab().toImage().pixel(2, 2);
    panel.TrackBlau->setValue(0);
    panel.TrackGruen->setValue(0);
    const QImage after = w.PBoxDraw->grab().toImage();
    EXPECT_NE(after.pixel(2, 2), before);
    EXPECT_EQ(QColor(after.pixel(2, 2)), QColor(255, 0, 0));

    panel.BtnCancel->click();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(ColourR, r);
    EXPECT_EQ(ColourG, g);
    EXPECT_EQ(ColourB, b);
    EXPECT_EQ(ColourI, i);
    EXPECT_EQ(w.PBoxDraw->grab().toImage().pixel(2, 2), before);
    EXPECT_TRUE(Settings().sections().empty());   // nothing written
}

TEST_F(DrawWindowTest, ColourPanelSavesChoosesAndDeletesProfiles)
{
    TFrmJointDrw w;
    w.show();
    TColourPanel& panel = *w.PFarbausw;
    w.SelCol1->trigger();
    panel.TrackGruen->setValue(30);   // background green 0.3
    panel.CBoxProfCol->setEditText("  Mine ");
    EXPECT_EQ(panel.CBoxProfCol->currentText(), "Mine ");   // leading blanks go at once
    panel.BtnOk->click();
    EXPECT_FALSE(panel.isVisible());
    zub::IniFile ini = Settings();
    EXPECT_EQ(ini.readString("Desktop", "Profile", ""), "Mine");
    // Seven values of five characters, not the eight of the defaults.
    std::ifstream file(SettingsFilePath());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("G=  300    0    0  500 1000  500    0\n"), std::string::npos) << text;
    EXPECT_EQ(panel.CBoxProfCol->count(), 1);
    EXPECT_FALSE(panel.BtnDelete->isEnabled());   // the only profile stays

    // A second profile; typing a name loads nothing, choosing one from the list does.
    w.SelCol1->trigger();
    panel.TrackGruen->setValue(60);
    panel.CBoxProfCol->setEditText("Other");
    panel.BtnOk->click();
    EXPECT_EQ(panel.CBoxProfCol->count(), 2);
    EXPECT_TRUE(panel.BtnDelete->isEnabled());
    w.SelCol1->trigger();
    panel.CBoxProfCol->setEditText("Mine");
    EXPECT_FLOAT_EQ(ColourG[0], 0.6f);
    panel.CBoxProfCol->setEditText("");
    EXPECT_FALSE(panel.BtnOk->isEnabled());
    const int mine = panel.CBoxProfCol->findText("Mine");
    panel.CBoxProfCol->setCurrentIndex(mine);
    emit panel.CBoxProfCol->textActivated("Mine");
    EXPECT_FLOAT_EQ(ColourG[0], 0.3f);
    EXPECT_EQ(panel.TrackGruen->value(), 30);
    EXPECT_TRUE(panel.BtnOk->isEnabled());

    // Deleting one of two loads the other.
    panel.BtnDelete->click();
    EXPECT_TRUE(Settings().readString("ColProf_Mine", "G", "gone") == "gone");
    EXPECT_FALSE(Settings().readString("ColProf_Other", "G", "").empty());
    EXPECT_EQ(panel.CBoxProfCol->count(), 1);
    EXPECT_EQ(panel.CBoxProfCol->currentText(), "Other");
    EXPECT_FLOAT_EQ(ColourG[0], 0.6f);
    EXPECT_FALSE(panel.BtnDelete->isEnabled());

    // A settings file that cannot be written is reported, not taken for saved.
    std::filesystem::remove_all(user.home.file("config"));
    user.home.write("config", "a file where the folder should be");
    panel.CBoxProfCol->setEditText("Lost");
    panel.BtnOk->click();
    ASSERT_FALSE(user.messages.empty());
    EXPECT_NE(user.messages.back().message.find("could not be saved"), std::string::npos);
}

TEST_F(DrawWindowTest, ClipboardCopyOffersSvgAndPng)
{
    TFrmJointDrw w;
    ViewSettings[0].ViewKind = 1;
    w.show();
    QApplication::clipboard()->setText("before");
    w.ShowPopup(3, QPoint());
    ASSERT_TRUE(w.PmClipBrd->isVisible());
    w.PmClipBrd->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.height(), 500);
    EXPECT_GT(DrawnShare(image), 0.01);

    // Nothing to draw: the clipboard keeps what it had.
    QApplication::clipboard()->setText("kept");
    ElementListJoint = nullptr;
    w.PBoxDraw->SetJoint(nullptr);
    EXPECT_FALSE(w.CopyToClipboard(3));
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

}  // namespace
