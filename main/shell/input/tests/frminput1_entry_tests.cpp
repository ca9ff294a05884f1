// Joints entered in the input form down to their components: the frames of the plates,
// cleats and bolts, the stiffener, web-plate, haunch and weld sheets and the force
// pages, each reached through its place in the form; the working joint equals a
// fixture built through the model's setters with the same values. And the form drawn
// at its default size and enlarged.
#include "kindentry.h"
#include "screenwalk.h"

#include "shell/frames/boltdataframe.h"
#include "shell/frames/cleatframe.h"
#include "drawing/windows/drawview.h"
#include "shell/frames/frameedit.h"
#include "shell/input/input_components.h"
#include "shell/input/input_forces.h"
#include "shell/input/input_welds.h"
#include "shell/frames/memberframe.h"
#include "shell/frames/notchframe.h"
#include "shell/frames/plateframe.h"
#include "userinput.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTabBar>

#include <cstdlib>

#include "model/cleat.h"
#include "model/checkreport.h"
#include "model/plate.h"
#include "drawing/drawslots.h"
#include "shell/input/jointkindrules.h"


namespace {

using inputtest::InputForm;

class FormPicture : public InputForm {};

/// Saves a picture of the widget into the test's folder (and $ZUB_PICTURE_DIR).
QImage Picture(QWidget* w, const QString& name, const shelltest::UserFolders& user)
{
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    user.savePicture(image, name);
    return image;
}

TEST_F(FormPicture, DefaultSizeAndEnlarged)
{
    SampleRecord(jointsamples::Kind::MomentEndPlate);
    Open();
    TFrmInput1& f = *form;
    const QSize start = f.size();
    Picture(&f, "input-default.png", user);
    f.PageCtrl->setCurrentWidget(f.TabSheetMembers);
    Picture(&f, "input-members.png", user);
    f.PageCtrl->setCurrentWidget(f.TabSheetComponents);
    f.PgCtrlComp->setCurrentWidget(f.SheetEndPlate);
    Picture(&f, "input-endplate.png", user);
    const int pages = f.PanLeft->width();
    f.resize(start.width() + 300, start.height() + 200);
    QApplication::processEvents();
    Picture(&f, "input-enlarged.png", user);
    // The left pages keep their width, the room their widest page needs; the drawing
    // takes what the form grows.
    EXPECT_EQ(f.PanLeft->width(), pages);
    EXPECT_GE(f.PanDraw->width(), start.width() + 300 - pages - 40);
    // Never smaller than the pages and a drawing of 250 pixels, nor lower than 565.
    f.resize(300, 300);
    QApplication::processEvents();
    EXPECT_GE(f.width(), pages + 250);
    EXPECT_GE(f.height(), 565);
}

// ------------------------------------------------------------------ components

namespace ui = userinput;

class ComponentEntry : public inputtest::KindEntry {
protected:
    TFrmInput1& F() { return *form; }

    // What the user does, through visible and enabled controls only, by key and mouse.
    static void Choose(QComboBox* combo, const char* text)
    {
        ASSERT_TRUE(ui::Choose(combo, QString::fromLatin1(text)));
    }
    static void ChooseEntry(QComboBox* combo, int index)
    {
        ASSERT_GE(index, 0);
        ASSERT_TRUE(ui::Choose(combo, combo->itemText(index)));
    }
    static void Type(QLineEdit* edit, const QString& text) { ASSERT_TRUE(ui::Type(edit, text)); }
    static void Click(QAbstractButton* button) { ASSERT_TRUE(ui::Click(button)); }
    static void ShowPage(QTabWidget* pages, QWidget* page) { ASSERT_TRUE(ui::ChooseTab(pages, page)); }
    static void StepRows(TFrameBoltData* bolts, int rows) { ASSERT_TRUE(ui::StepTo(bolts->EditRows, rows)); }
    /// Clicks the button `name` of a component page.
    template <class Page>
    static void ClickIn(Page* page, const char* name)
    {
        ASSERT_TRUE(ui::Click(page->template findChild<QAbstractButton*>(name))) << name;
    }

    /// A kind the lists offer, chosen as the user does.
    void ChooseKind(int framing, int cfg, int conn)
    {
        ShowPage(F().PageCtrl, F().TabSheetGeneral);
        Click(framing == 1 ? F().RBtnSimple : F().RBtnMoment);
        ChooseEntry(F().CoBoxConfig, ChoiceIndex(ConfigChoices(framing), cfg));
        ShowPage(F().PageCtrl, F().TabSheetConnection);
        ChooseEntry(F().CoBoxConnec, ChoiceIndex(ConnectionChoices(framing), conn));
    }
    void EnterMembers(const char* beamSeries, const char* beamSize, const char* beamGrade,
                      const char* columnSeries, const char* columnSize, const char* columnGrade)
    {
        ShowPage(F().PageCtrl, F().TabSheetMembers);
        Choose(F().CBoxSection1, beamSeries);
        Choose(F().CBoxSize1, beamSize);
        Choose(F().CBoxMat1, beamGrade);
        if (columnSeries) {
            Choose(F().CBoxSection2, columnSeries);
            Choose(F().CBoxSize2, columnSize);
            Choose(F().CBoxMat2, columnGrade);
        }
    }
    /// The components page with the sheet shown.
    void ShowSheet(QWidget* sheet)
    {
        ShowPage(F().PageCtrl, F().TabSheetComponents);
        ShowPage(F().PgCtrlComp, sheet);
    }
    static void Typed(QLineEdit* edit, double v) { Type(edit, QString::number(v)); }
    static void EnterPlate(TFramePlate* frame, double h, double b, double t, double e,
                           const char* grade)
    {
        Typed(frame->EditH, h);
        Typed(frame->EditB, b);
        Typed(frame->EditT, t);
        Typed(frame->EditE, e);
        Choose(frame->CBoxMatCl, grade);
    }
    static void EnterBolts(TFrameBoltData* frame, const char* size, const char* grade)
    {
        Choose(frame->CBoxBoltSize, size);
        Choose(frame->CBoxMatBolt, grade);
    }
    /// Types the entry of row `row` (1 the first edge distance) of a spacing grid.
    static void TypePitch(QTableWidget* grid, int row, double v)
    {
        ASSERT_TRUE(ui::TypeInCell(grid, row, 1, QString::number(v)));
    }
    template <class Page>
    static QLineEdit* Edit(Page* page, const char* name)
    {
        auto* edit = page->template findChild<QLineEdit*>(name);
        EXPECT_TRUE(edit) << name;
        return edit;
    }

    /// The fixture from the same new record, through the model's setters.
    void FixtureFromRecord(TJointData& f)
    {
        ReadRecord(f);
    }
    static void FixtureMembers(TJointData& f, const char* beamSeries, const char* beamSize,
                               const char* beamGrade, const char* columnSeries,
                               const char* columnSize, const char* columnGrade)
    {
        jointsamples::catalogueMember(*f.b, beamSeries, beamSize, beamGrade);
        if (columnSeries) {
            jointsamples::catalogueMember(*f.c, columnSeries, columnSize, columnGrade);
            f.MatSt->SetMaterialName(0, columnGrade);
        }
    }
    /// The working joint equals the fixture, and so does the record once committed.
    void ExpectEnteredAndCommitted(TJointData& f,
                                   const std::function<void(TJointData&)>& asStored = {})
    {
        {
            SCOPED_TRACE("working joint");
            jointsamples::expectSame(f, joint);
        }
        ASSERT_TRUE(F().Commit());
        if (asStored)
            asStored(f);
        TJointData reread;
        ReadRecord(reread);
        SCOPED_TRACE("committed record");
        jointsamples::expectSame(f, reread);
    }
    static void FixturePlate(TPlate& p, double h, double b, double t, double e, const char* grade)
    {
        p.SetH(h);
        p.SetB(b);
        p.SetT(t);
        p.SetE(e);
        jointsamples::material(*p.Material, 3, grade);
    }
};

TEST_F(ComponentEntry, FlushEndPlateWithBoltsWeldsAndForces)
{
    NewRecord();
    Open();
    ChooseKind(2, 1, 3);
    EnterMembers("IPE", "300", "S 275", "HEB", "240", "S 275");
    ASSERT_TRUE(TabShown(F().PageCtrl, F().TabSheetComponents));
    EXPECT_FALSE(TabShown(F().PgCtrlComp, F().SheetFinPlate));
    EXPECT_FALSE(TabShown(F().PgCtrlComp, F().SheetCleat2));
    ShowSheet(F().SheetEndPlate);
    EXPECT_EQ(HighlightedComponent, 3);
    EnterPlate(F().FrameEndPlate, 300, 150, 15, 0, "S 275");
    TFrameBoltData* bolts = F().FrameEndPlate->FrameBoltData1;
    EnterBolts(bolts, "M20", "8.8");
    TypePitch(bolts->StringGrid1, 2, 90);   // the gauge between the pair of columns
    StepRows(bolts, 2);
    TypePitch(bolts->StringGrid2, 1, 40);   // e1
    TypePitch(bolts->StringGrid2, 2, 220);  // p1

    ShowSheet(F().SheetWelds);
    EXPECT_EQ(HighlightedComponent, 11);
    Type(F().PageWelds->EdAf, "6");
    Type(F().PageWelds->EdAw, "4");

    ASSERT_TRUE(TabShown(F().PageCtrl, F().TabSheetForces));
    ShowPage(F().PageCtrl, F().TabSheetForces);
    Click(F().PageForcesMoment->ChkBoxForces);
    Type(F().PageForcesMoment->Pos.Mb1, "85");
    Type(F().PageForcesMoment->Pos.Vb1, "60");
    EXPECT_TRUE(asked.empty());

    TJointData f;
    FixtureFromRecord(f);
    f.SetFraming(2);
    f.SetCodCfg(1);
    f.SetCodConn(3);
    f.c->strong = true;
    FixtureMembers(f, "IPE", "300", "S 275", "HEB", "240", "S 275");
    f.ep->SetPresent(true);
    f.ep->cod = 2;  // flush
    f.Cod_bt = 1;
    f.Cod_w = 1;
    FixturePlate(*f.ep, 300, 150, 15, 0, "S 275");
    // Rows run down the plate: e1 40, p1 220, and the last edge what is left of the
    // height, 300 - 40 - 220 = 40. The pair of columns across the width sits
    // symmetric about the web: each edge (150 - 90) / 2 = 30.
    jointsamples::boltLayout(*f.ep->Bolts, "M20", "8.8", 2, {40, 220, 40}, 2, {30, 90, 30});
    f.ep->afb_w = f.fp->afb_w = 6;
    f.ep->awb_w = f.fp->awb_w = 4;
    f.WeldFlags = TJointData::WeldWeb;
    f.Cod_forces = 2;  // forces given
    f.Mb1 = 85;
    f.Vb1 = 60;
    ExpectEnteredAndCommitted(f);
}

TEST_F(ComponentEntry, ExtendedEndPlateWithStiffenersWebPlatesBackingPlatesAndHaunch)
{
    NewRecord();
    // The haunch follows the record's flag (the form offers no switch for it).
    table.Edit();
    table.FieldByName("Flag_Hb").SetAsBoolean(true);
    table.Post();
    Open();
    ChooseKind(2, 1, 2);
    EnterMembers("IPE", "400", "S 355", "HEB", "240", "S 355");
    ShowPage(F().PageCtrl, F().TabSheetConnection);
    for (TCheckBoxQon* box : {F().ChBoxSt, F().ChBoxWp, F().ChBoxBp})
        Click(box);
    EXPECT_TRUE(asked.empty());  // nothing was defined before: nobody is asked

    ShowSheet(F().SheetEndPlate);
    EnterPlate(F().FrameEndPlate, 420, 180, 20, -60, "S 355");
    TFrameBoltData* bolts = F().FrameEndPlate->FrameBoltData1;
    EnterBolts(bolts, "M24", "10.9");
    TypePitch(bolts->StringGrid1, 2, 100);  // the gauge
    StepRows(bolts, 4);
    TypePitch(bolts->StringGrid2, 1, 50);
    TypePitch(bolts->StringGrid2, 2, 90);
    TypePitch(bolts->StringGrid2, 3, 150);
    TypePitch(bolts->StringGrid2, 4, 80);

    ShowSheet(F().SheetHaunch);
    EXPECT_EQ(HighlightedComponent, 6);
    const std::pair<const char*, double> haunch[] = {
        {"EditLhb", 500}, {"EditHhb", 200}, {"EditTwhb", 8}, {"EditBhb", 150}, {"EditTfhb", 12}};
    for (const auto& [name, v] : haunch)
        Typed(Edit(F().PageHaunch, name), v);

    ShowSheet(F().SheetStiffener);
    EXPECT_EQ(HighlightedComponent, 7);
    // With a haunch the codes 15 to 27 are offered.
    ClickIn(F().PageStiffener, "SpBtnStif17");
    ClickIn(F().PageStiffener, "BtnCodStOk");
    const std::pair<const char*, double> stiffener[] = {
        {"EditTs", 12}, {"EditBs", 100}, {"EditAs", 5}, {"EditDs", 20}};
    for (const auto& [name, v] : stiffener)
        Typed(Edit(F().PageStiffener, name), v);

    ShowSheet(F().SheetWebPlate);
    EXPECT_EQ(HighlightedComponent, 10);
    ClickIn(F().PageWebPlate, "SpBtnWp1");
    ClickIn(F().PageWebPlate, "BtnCodWpOk");
    const std::pair<const char*, double> webPlate[] = {
        {"EditTwp", 10}, {"EditHwp", 200}, {"EditEwp", 10}, {"EditAwp", 5}};
    for (const auto& [name, v] : webPlate)
        Typed(Edit(F().PageWebPlate, name), v);

    ShowSheet(F().SheetBackingPlate);
    EXPECT_EQ(HighlightedComponent, 9);
    const std::pair<const char*, double> backing[] = {
        {"EditTbp", 12}, {"EditHbp", 180}, {"EditBbp", 60}, {"EditE1bp", 40}, {"EditE2bp", 30}};
    for (const auto& [name, v] : backing)
        Typed(Edit(F().PageBackingPlate, name), v);

    ShowSheet(F().SheetWelds);
    Type(F().PageWelds->EdAf, "8");
    Type(F().PageWelds->EdAw, "5");
    EXPECT_TRUE(asked.empty());

    TJointData f;
    FixtureFromRecord(f);
    f.SetFraming(2);
    f.SetCodCfg(1);
    f.SetCodConn(2);
    f.c->strong = true;
    FixtureMembers(f, "IPE", "400", "S 355", "HEB", "240", "S 355");
    f.ep->SetPresent(true);
    f.ep->cod = 1;  // extended
    f.Cod_bt = 1;
    f.Cod_w = 1;
    FixturePlate(*f.ep, 420, 180, 20, -60, "S 355");
    // 50 + 90 + 150 + 80 down the plate, the last edge 420 - 370 = 50; the pair of
    // columns 100 apart, each edge (180 - 100) / 2 = 40.
    jointsamples::boltLayout(*f.ep->Bolts, "M24", "10.9", 4, {50, 90, 150, 80, 50}, 2, {40, 100, 40});
    f.hb->SetPresent(true);
    f.hb->SetL(500);
    f.hb->SetH(200);
    f.hb->tw = 8, f.hb->b = 150, f.hb->tf = 12;
    f.Cod_hb = 1;
    f.flag_st = true, f.Cod_s = 17;
    f.t_s = 12, f.b_s = 100, f.a_s = 5, f.d_s = 20;
    f.flag_wp = true, f.Cod_wp = 1;
    // Between the root radii of the HEB 240 (h 240, tf 17, r 21): 240 - 2 (17 + 21 + 10)
    // = 144, to the next 5 mm: 145.
    f.t_wp = 10, f.b_wp = 145, f.h_wp = 200, f.e_wp = 10, f.a_wp = 5;
    f.flag_bp = true, f.Cod_bp = 1;
    f.t_bp = 12, f.h_bp = 180, f.b_bp = 60, f.e1_bp = 40, f.e2_bp = 30;
    f.ep->afb_w = f.fp->afb_w = 8;
    f.ep->awb_w = f.fp->awb_w = 5;
    f.WeldFlags = TJointData::WeldWeb;
    f.BuildCaptions();
    ExpectEnteredAndCommitted(f);
}

TEST_F(ComponentEntry, WeldedJointWithStiffeners)
{
    NewRecordOfKind(2, 1, 1);
    Open();
    EXPECT_EQ(F().CoBoxConnec->currentText(), "Welded");  // not started by the form, named
    EnterMembers("HEA", "300", "S 235", "HEB", "300", "S 235");
    ShowPage(F().PageCtrl, F().TabSheetConnection);
    EXPECT_FALSE(F().ChBoxBp->isEnabled());  // nothing to back on a welded joint
    Click(F().ChBoxSt);
    EXPECT_FALSE(TabShown(F().PgCtrlComp, F().SheetEndPlate));
    ShowSheet(F().SheetStiffener);
    ClickIn(F().PageStiffener, "SpBtnStif1");
    ClickIn(F().PageStiffener, "BtnCodStOk");
    EXPECT_FALSE(Edit(F().PageStiffener, "EditDs")->isVisible());  // code 1 has no distance
    Typed(Edit(F().PageStiffener, "EditTs"), 10);
    Typed(Edit(F().PageStiffener, "EditBs"), 120);
    Typed(Edit(F().PageStiffener, "EditAs"), 4);
    ShowSheet(F().SheetWelds);
    Type(F().PageWelds->EdAf, "10");
    Type(F().PageWelds->EdAw, "6");

    TJointData f;
    FixtureFromRecord(f);
    f.c->strong = true;
    FixtureMembers(f, "HEA", "300", "S 235", "HEB", "300", "S 235");
    f.flag_st = true, f.Cod_s = 1;
    f.t_s = 10, f.b_s = 120, f.a_s = 4;
    f.ep->afb_w = f.fp->afb_w = 10;
    f.ep->awb_w = f.fp->awb_w = 6;
    f.WeldFlags = TJointData::WeldWeb;
    f.BuildCaptions();
    ExpectEnteredAndCommitted(f);
}

TEST_F(ComponentEntry, HeaderPlateWithShear)
{
    NewRecordOfKind(1, 1, 11);
    Open();
    EnterMembers("UB", "457x191x67", "S 275", "UC", "254x254x73", "S 275");
    EXPECT_EQ(F().PgCtrlComp->tabText(F().PgCtrlComp->indexOf(F().SheetEndPlate)), "Header plate");
    ShowSheet(F().SheetEndPlate);
    EnterPlate(F().FrameEndPlate, 250, 150, 10, 50, "S 275");
    TFrameBoltData* bolts = F().FrameEndPlate->FrameBoltData1;
    EnterBolts(bolts, "M20", "8.8");
    TypePitch(bolts->StringGrid1, 2, 90);  // the gauge
    StepRows(bolts, 3);
    TypePitch(bolts->StringGrid2, 1, 50);
    TypePitch(bolts->StringGrid2, 2, 75);
    TypePitch(bolts->StringGrid2, 3, 75);
    ShowSheet(F().SheetWelds);
    EXPECT_FALSE(F().PageWelds->EdAf->isEnabled());  // no flange welds chosen
    Type(F().PageWelds->EdAw, "5");
    ASSERT_TRUE(TabShown(F().PageCtrl, F().TSForcesS));
    ShowPage(F().PageCtrl, F().TSForcesS);
    Click(F().PageForcesSimple->ChkBoxForcesSimple);
    Type(F().PageForcesSimple->EdVSdSimple, "150");

    TJointData f;
    FixtureFromRecord(f);
    f.c->strong = true;
    FixtureMembers(f, "UB", "457x191x67", "S 275", "UC", "254x254x73", "S 275");
    f.ep->SetPresent(true);
    f.ep->cod = 1;
    f.Cod_bt = 1;
    FixturePlate(*f.ep, 250, 150, 10, 50, "S 275");
    // 50 + 75 + 75 down the plate, 250 - 200 = 50 left; the pair 90 apart across 150,
    // each edge (150 - 90) / 2 = 30.
    jointsamples::boltLayout(*f.ep->Bolts, "M20", "8.8", 3, {50, 75, 75, 50}, 2, {30, 90, 30});
    f.ep->awb_w = f.fp->awb_w = 5;
    f.WeldFlags = TJointData::WeldWeb;
    f.Cod_forces = 2;
    f.VB1 = 150;
    f.Alpha_BS = 0.0 / 150;  // V1Sd / VSd with no second beam
    // A ratio stored as 0 is read back as 1.
    ExpectEnteredAndCommitted(f, [](TJointData& stored) { stored.Alpha_BS = 1.0; });
}

TEST_F(ComponentEntry, FinPlateToAMainBeam)
{
    NewRecordOfKind(1, 6, 13);
    Open();
    EXPECT_EQ(screenwalk::Plain(F().LbColumn->text()), "Main beam");
    EnterMembers("IPE", "300", "S 275", "IPE", "500", "S 275");
    ShowSheet(F().SheetFinPlate);
    EXPECT_EQ(HighlightedComponent, 8);
    EnterPlate(F().FrameFinPlate, 230, 100, 10, 40, "S 275");
    TFrameBoltData* bolts = F().FrameFinPlate->FrameBoltData1;
    EnterBolts(bolts, "M20", "8.8");
    TypePitch(bolts->StringGrid1, 1, 50);  // the one bolt line across the plate
    StepRows(bolts, 3);
    TypePitch(bolts->StringGrid2, 1, 40);
    TypePitch(bolts->StringGrid2, 2, 75);
    TypePitch(bolts->StringGrid2, 3, 75);
    ShowSheet(F().SheetWelds);
    Type(F().PageWelds->EdAw, "6");

    TJointData f;
    FixtureFromRecord(f);
    FixtureMembers(f, "IPE", "300", "S 275", "IPE", "500", "S 275");
    f.fp->SetPresent(true);
    f.fp->cod = 1;
    FixturePlate(*f.fp, 230, 100, 10, 40, "S 275");
    // Direction 1 across the plate (one bolt, edges half of 100), direction 2 down it:
    // 40 + 75 + 75, 230 - 190 = 40 left.
    jointsamples::boltLayout(*f.fp->Bolts, "M20", "8.8", 1, {50, 50}, 3, {40, 75, 75, 40});
    f.ep->awb_w = f.fp->awb_w = 6;
    f.WeldFlags = TJointData::WeldWeb;
    ExpectEnteredAndCommitted(f);
}

TEST_F(ComponentEntry, DoubleWebCleatsOnBothLegs)
{
    NewRecord();
    Open();
    ChooseKind(1, 1, 12);
    EnterMembers("IPE", "300", "S 235", "HEB", "300", "S 235");
    ShowSheet(F().SheetCleat2);
    EXPECT_EQ(HighlightedComponent, 5);
    EXPECT_EQ(joint.cl2->PageShown, 1);
    TFrameCleat* cleat = F().FrameCleat2;
    Choose(cleat->CoBoxSizeCl, "90x90x10");
    Choose(cleat->CBoxMatCl, "S 235");
    Typed(cleat->EditLCl, 200);
    Typed(cleat->EditE, 50);
    TFrameBoltData* bolts = cleat->FrameBoltData1;
    EnterBolts(bolts, "M20", "8.8");  // the leg on the column
    TypePitch(bolts->StringGrid1, 1, 45);
    StepRows(bolts, 3);
    TypePitch(bolts->StringGrid2, 1, 40);
    TypePitch(bolts->StringGrid2, 2, 60);
    TypePitch(bolts->StringGrid2, 3, 60);
    ASSERT_TRUE(ui::ChooseTab(cleat->TabCtrl, 1));  // the leg on the beam
    EnterBolts(cleat->FrameBoltData1, "M20", "8.8");
    TypePitch(cleat->FrameBoltData1->StringGrid1, 1, 45);
    StepRows(cleat->FrameBoltData1, 2);
    TypePitch(cleat->FrameBoltData1->StringGrid2, 1, 50);
    TypePitch(cleat->FrameBoltData1->StringGrid2, 2, 100);
    EXPECT_FALSE(TabShown(F().PgCtrlComp, F().SheetWelds));  // a cleated joint has no welds
    // Leaving the components page's cleat sheet unmarks the cleat.
    ShowPage(F().PageCtrl, F().TabSheetGeneral);

    TJointData f;
    FixtureFromRecord(f);
    f.SetFraming(1);
    f.SetCodCfg(1);
    f.SetCodConn(12);
    FixtureMembers(f, "IPE", "300", "S 235", "HEB", "300", "S 235");
    f.c->strong = true;
    TCleat& cl = *f.cl2;
    cl.SetPresent(true);
    cl.Angle->SetSize("90x90x10");
    cl.Angle->SetL(200);
    cl.SetE(50);
    jointsamples::material(*cl.Angle->Material, 3, "S 235");
    // Along the angle (200): 40 + 60 + 60 and 200 - 160 = 40 on the column's leg;
    // 50 + 100 and 200 - 150 = 50 on the beam's. Across each 90 mm leg one bolt line,
    // 45 from the heel and 90 - 45 = 45 left.
    jointsamples::boltLayout(*cl.ColumnBolts, "M20", "8.8", 1, {45, 45}, 3, {40, 60, 60, 40});
    jointsamples::boltLayout(*cl.BeamBolts, "M20", "8.8", 1, {45, 45}, 2, {50, 100, 50});
    f.WeldFlags = TJointData::WeldWeb;
    ExpectEnteredAndCommitted(f);
}

}  // namespace

namespace {

class KindDefaults : public inputtest::KindEntry {
protected:
    static std::vector<QString> Items(const QComboBox* list)
    {
        std::vector<QString> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->itemText(i));
        return items;
    }
};

// A new moment joint holds its weld throats (3 mm, the least the page takes) from its
// start: the check finds the same before and after the welds page was shown, and the
// record holds them, the page never opened.
TEST_F(KindDefaults, NewMomentJointHoldsItsWeldThroatsFromTheStart)
{
    NewRecord();
    Open();
    ChooseKind(2, 1, 2);
    EXPECT_DOUBLE_EQ(joint.ep->afb_w, 3.0);
    EXPECT_DOUBLE_EQ(joint.ep->awb_w, 3.0);
    EXPECT_DOUBLE_EQ(joint.fp->afb_w, 3.0);
    const auto check = [&] { return CheckJoint(joint, 1, "all", CheckInputsFromRecord(table)).Text; };
    const std::string unseen = check();
    ShowSheet(F().SheetWelds);
    EXPECT_EQ(F().PageWelds->EdAf->text(), "3.0");
    EXPECT_EQ(F().PageWelds->EdAw->text(), "3.0");
    EXPECT_EQ(check(), unseen);
    ASSERT_TRUE(F().Commit());
    TJointData stored;
    ReadRecord(stored);
    EXPECT_DOUBLE_EQ(stored.ep->afb_w, 3.0);
    EXPECT_DOUBLE_EQ(stored.ep->awb_w, 3.0);
}

// The web cleat's size box shows the whole size chosen, in a BS 5950-1 project and in
// a Eurocode 3 one: "90x90x10" read "90x90x1(", cut by the box sized before its list
// was filled.
class KindDefaultsCode : public KindDefaults, public ::testing::WithParamInterface<int> {};

TEST_P(KindDefaultsCode, CleatSizeBoxShowsTheWholeSize)
{
    const int code = GetParam();
    Project().SetDesignCode(code);
    NewRecord();
    Open();
    ChooseKind(1, 1, 12);
    ShowSheet(F().SheetCleat2);
    QComboBox* size = F().FrameCleat2->CoBoxSizeCl;
    for (const char* angle : {"90x90x10", "120x120x12", "50x50x5"}) {
        ASSERT_TRUE(userinput::Choose(size, QString::fromLatin1(angle)));
        QApplication::processEvents();
        QStyleOptionComboBox option;
        option.initFrom(size);
        option.currentText = size->currentText();
        const QRect field =
            size->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, size);
        EXPECT_GE(field.width(), size->fontMetrics().horizontalAdvance(size->currentText()))
            << angle << " in a box of " << size->width() << " px";
    }
    Project().SetDesignCode(1);
}

INSTANTIATE_TEST_SUITE_P(Codes, KindDefaultsCode, ::testing::Values(3, 1),
                         [](const auto& info) { return std::string(info.param == 3 ? "BS5950" : "Eurocode3"); });

// A moment joint of a BS 5950-1 project is calculated to Eurocode 3: its beam, column,
// end plate and bolts offer the grades the same joint offers in a Eurocode 3 project
// (S 235 among them, bolts 4.6 to 12.9), also when the joint was simple before; a
// simple joint of the BS project keeps the BS grades.
TEST_F(KindDefaults, MomentJointOfABSProjectOffersTheGradesItsCalculationTakes)
{
    const auto lists = [&] {
        ShowSheet(F().SheetEndPlate);
        return std::vector<std::vector<QString>>{Items(F().CBoxMat1), Items(F().CBoxMat2),
                                                 Items(F().FrameEndPlate->CBoxMatCl),
                                                 Items(F().FrameEndPlate->FrameBoltData1->CBoxMatBolt)};
    };
    Project().SetDesignCode(1);
    NewRecord();
    Open();
    ChooseKind(2, 1, 2);
    const auto eurocode = lists();
    for (const auto& list : eurocode)
        EXPECT_FALSE(list.empty());
    EXPECT_NE(std::find(eurocode[0].begin(), eurocode[0].end(), "S 235"), eurocode[0].end());
    EXPECT_NE(std::find(eurocode[3].begin(), eurocode[3].end(), "12.9"), eurocode[3].end());
    for (const bool simpleFirst : {false, true}) {
        SCOPED_TRACE(simpleFirst ? "simple first" : "new moment joint");
        Fresh();
        Project().SetDesignCode(3);
        NewRecord();
        Open();
        if (simpleFirst) {
            ChooseKind(1, 1, 12);
            ShowSheet(F().SheetCleat2);
            const auto bs = Items(F().FrameCleat2->FrameBoltData1->CBoxMatBolt);
            EXPECT_NE(std::find(bs.begin(), bs.end(), "8.8"), bs.end());
            EXPECT_EQ(std::find(bs.begin(), bs.end(), "12.9"), bs.end());
        }
        ChooseKind(2, 1, 2);
        const auto offered = lists();
        for (size_t i = 0; i < offered.size(); ++i)
            EXPECT_EQ(offered[i], eurocode[i]) << i;
    }
    Project().SetDesignCode(1);
}

}  // namespace
