// The joint input form driven through its controls: each kind of joint entered from a
// new record gives the working joint that the model's setters give for the same
// values; a change of kind that would drop components asks first and, refused, loses
// nothing; loading holds redraws back and gives the switch back on every road.
#include "inputform_fixture.h"
#include "screenwalk.h"
#include "shell/frames/boltdataframe.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/plateframe.h"
#include "shell/input/weldrules.h"
#include "model/boltdata.h"
#include "model/cleat.h"
#include "userinput.h"

#include "common/numtext.h"
#include "model/wintext.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>

namespace {

using inputtest::InputForm;

// ------------------------------------------------------------------ entering joints

struct EntryCase {
    const char* name;
    int framing;           // 1 simple, 2 moment
    int braced;            // 1, 2 (moment joints)
    int designProc;        // 1..3 (moment joints)
    int cfg;               // configuration code
    bool weakAxis;
    const char* position;  // typed into EditEc, or nullptr
    const char *beamSeries, *beamSize, *beamGrade;
    const char *columnSeries, *columnSize, *columnGrade;  // nullptr: no supporting member
    double length, alpha;
    int conn;              // connection code
    const char* gap;       // typed into EditGap, or nullptr
    bool notched;
    bool corrosive;
};

const EntryCase kEntries[] = {
    {"MomentExtendedEndPlate", 2, 2, 3, 2, false, nullptr, "IPE", "400", "S 355", "HEB", "300",
     "S 235", 6000, 5, 2, nullptr, false, true},
    {"MomentFlushAtColumnEndWeakAxis", 2, 1, 1, 4, true, "150", "IPE", "300", "S 275", "HEA",
     "260", "S 275", 4500, 0, 3, nullptr, false, false},
    {"MomentSplice", 2, 1, 2, 5, false, nullptr, "IPE", "360", "S 355", nullptr, nullptr,
     nullptr, 8000, -3, 2, nullptr, false, false},
    {"SimpleCleatsToColumn", 1, 0, 0, 1, false, nullptr, "UB", "457x191x67", "S 275", "UC",
     "254x254x73", "S 275", 5000, 0, 12, "10", false, false},
    {"SimpleCleatsBeamToBeamNotched", 1, 0, 0, 7, false, "25", "IPE", "300", "S 235", "IPE",
     "500", "S 235", 5200, 0, 12, "12.5", true, true},
};

class EnteredJoint : public InputForm, public ::testing::WithParamInterface<EntryCase> {
protected:
    /// The same joint through the model's setters, from the same new record.
    void BuildFixture(TJointData& f, const EntryCase& c)
    {
        TTable second;
        second.SetFileName(table.FileName());
        second.Open();
        LoadJointFromTable(second, f);
        f.SetFraming(c.framing);
        if (c.framing == 2) {
            f.Braced = c.braced;
            f.DesignProc = c.designProc;
            f.c->strong = !c.weakAxis;
        }
        f.SetCodCfg(c.cfg);
        if (c.weakAxis)
            f.c->strong = false;
        if (c.position) {
            f.c->flag_e = true;
            f.c->e = StrToFloatSafe(c.position);
        }
        f.b->SetPresent(true);
        f.b->SetSectionType(c.beamSeries);
        f.b->SetSectionSize(c.beamSize);
        for (int p = 0; p < 3; ++p)
            f.b->Material->SetMaterialName(p, c.beamGrade);
        f.c->SetPresent(c.columnSeries != nullptr);
        if (c.columnSeries) {
            f.c->SetSectionType(c.columnSeries);
            f.c->SetSectionSize(c.columnSize);
            for (int p = 0; p < 3; ++p)
                f.c->Material->SetMaterialName(p, c.columnGrade);
            f.MatSt->SetMaterialName(0, c.columnGrade);
        }
        f.b->L = c.length;
        f.b->al_deg = c.alpha;
        f.SetCodConn(c.conn);
        if (c.gap)
            f.b->gap = StrToFloatSafe(c.gap);
        f.b->Notch->SetPresent(c.notched);
        // What the connection brings: an end plate for 2 and 3, cleats for 12.
        const bool endPlate = c.conn == 2 || c.conn == 3;
        f.ep->SetPresent(endPlate);
        f.ep->cod = endPlate ? (c.conn == 3 ? 2 : 1) : 0;
        f.Cod_bt = endPlate ? 1 : 0;
        f.Cod_w = endPlate ? 1 : 0;
        f.cl2->SetPresent(c.conn == 12);
        // The welds page marks the web welds whenever the form is shown, and a plate's
        // bolt frame shows at least one row and, either side of the web, a pair of
        // columns; each leg of new cleats holds the column and the row its boxes show.
        f.WeldFlags |= TJointData::WeldWeb;
        if (endPlate) {
            f.ep->Bolts->SetRows(1);
            f.ep->Bolts->SetColumns(2);
        }
        // A joint with welds holds the least throat of each weld it is given from its
        // start.
        if (f.HasWelds()) {
            const TWeldEnabling given = WeldEnabling(f.Cod_Conn, f.WeldOptim, f.WeldFlags);
            if (given.flange)
                SetFlangeThroat(f, kMinThroat);
            if (given.web)
                SetWebThroat(f, kMinThroat);
        }
        if (c.conn == 12)
            for (TBoltData* leg : {f.cl2->ColumnBolts.get(), f.cl2->BeamBolts.get()}) {
                leg->SetRows(1);
                leg->SetColumns(1);
            }
    }
};

TEST_P(EnteredJoint, EqualsTheJointOfTheModelsSetters)
{
    namespace ui = userinput;
    const EntryCase& c = GetParam();
    NewRecord();
    Open();
    TFrmInput1& f = *form;
    const auto chooseEntry = [](QComboBox* combo, int index) {
        return index >= 0 && ui::Choose(combo, combo->itemText(index));
    };

    ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
    ASSERT_TRUE(ui::Click(c.framing == 1 ? f.RBtnSimple : f.RBtnMoment));
    if (c.framing == 2) {
        ASSERT_TRUE(ui::Click(f.RGrpBrace->Button(c.braced - 1)));
        ASSERT_TRUE(chooseEntry(f.CBoxDesignProc, c.designProc - 1));
    }
    ASSERT_TRUE(chooseEntry(f.CoBoxConfig, ChoiceIndex(ConfigChoices(c.framing), c.cfg)));
    if (c.weakAxis) {
        ASSERT_TRUE(ui::Click(f.RBtnWeakAxis));
    }
    if (c.position) {
        ASSERT_TRUE(ui::Type(f.EditEc, c.position));
    }

    ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetMembers));
    ASSERT_TRUE(ui::Choose(f.CBoxSection1, c.beamSeries));
    ASSERT_TRUE(ui::Choose(f.CBoxSize1, c.beamSize));
    ASSERT_TRUE(ui::Choose(f.CBoxMat1, c.beamGrade));
    EXPECT_EQ(f.CBoxSection2->isEnabled(), c.columnSeries != nullptr);
    if (c.columnSeries) {
        ASSERT_TRUE(ui::Choose(f.CBoxSection2, c.columnSeries));
        ASSERT_TRUE(ui::Choose(f.CBoxSize2, c.columnSize));
        ASSERT_TRUE(ui::Choose(f.CBoxMat2, c.columnGrade));
    }
    ASSERT_TRUE(ui::Type(f.EditLb, QString::number(c.length)));
    ASSERT_TRUE(ui::Type(f.EdAlpha_b_deg, QString::number(c.alpha)));

    ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetConnection));
    ASSERT_TRUE(chooseEntry(f.CoBoxConnec, ChoiceIndex(ConnectionChoices(c.framing), c.conn)));
    if (c.gap) {
        ASSERT_TRUE(ui::Type(f.EditGap, c.gap));
    }
    if (c.notched) {
        ASSERT_TRUE(ui::Click(f.ChkBoxNotchedBeam));
    }
    ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
    if (c.corrosive) {
        ASSERT_TRUE(ui::Click(f.ChBoxCorr));
    }
    EXPECT_TRUE(asked.empty()) << "nothing is dropped on the way: " << asked.front().message;

    TJointData fixture;
    BuildFixture(fixture, c);
    jointsamples::expectSame(fixture, joint);

    // The record takes the data-aware columns now and the rest on commit.
    EXPECT_EQ(table.State(), TTableState::Edit);
    EXPECT_EQ(table.FieldByName("Corrosive").AsBoolean(), c.corrosive);
    ASSERT_TRUE(f.Commit());
    TTable check;
    check.SetFileName(table.FileName());
    check.Open();
    TJointData reread;
    LoadJointFromTable(check, reread);
    jointsamples::expectSame(fixture, reread);
    EXPECT_EQ(check.FieldByName("Corrosive").AsBoolean(), c.corrosive);
    EXPECT_DOUBLE_EQ(check.FieldByName("L_b").AsFloat(), c.length);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnteredJoint, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ what the form shows

// The summary names the joint's connection, also one that the connection list does
// not offer (a header plate, a fin plate, a welded joint from an interface file).
// The form's own store keeps to the record as the form read it: a change another
// program stored meanwhile is asked about, "Keep editing" stores nothing and keeps the
// form on its joint, "Store over it" stores the form's joint.
TEST_F(InputForm, CommitStoresOverAnotherProgramsChangeOnlyWhenChosen)
{
    SampleRecord(jointsamples::Kind::MomentEndPlate);
    Open();
    const long long braced = joint.Braced;
    const auto storedBraced = [&] {
        TTable look;
        look.SetFileName(table.FileName());
        look.Open();
        return look.FieldByName("Braced").AsInteger();
    };
    {
        TTable other;  // the other program
        other.SetFileName(table.FileName());
        other.Open();
        other.Edit();
        other.FieldByName("Braced").SetAsInteger(3 - braced);
        other.Post();
    }
    answer = mrNo;
    EXPECT_FALSE(form->Commit());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].message.find("Bracing"), std::string::npos) << asked[0].message;
    EXPECT_EQ(storedBraced(), 3 - braced);
    EXPECT_EQ(table.State(), TTableState::Edit);

    answer = mrYes;
    EXPECT_TRUE(form->Commit());
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(storedBraced(), braced);
}

TEST_F(InputForm, SummaryNamesEveryConnection)
{
    struct Case {
        jointsamples::Kind kind;
        int codConn;  //!< written into the record over the sample's; 0: the sample's
        const char* key;
    } cases[] = {
        {jointsamples::Kind::MomentEndPlate, 0, "Connec2"},
        {jointsamples::Kind::MomentEndPlate, 1, "Connec1"},
        {jointsamples::Kind::HeaderPlate, 0, "Connec11"},
        {jointsamples::Kind::DoubleCleatsNotched, 0, "Connec12"},
        {jointsamples::Kind::FinPlate, 0, "Connec13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SampleRecord(c.kind);
        if (c.codConn != 0) {
            table.Edit();
            table.FieldByName("Cod_conn").SetAsFloat(c.codConn);
            table.Post();
        }
        Open();
        if (c.codConn != 0) {
            ASSERT_EQ(joint.Cod_Conn, c.codConn);
        }
        EXPECT_FALSE(form->LBType2->text().isEmpty());
        EXPECT_EQ(form->LBType2->text(), FromWin1252(LangText("MainInput", c.key)));
        form.reset();
        table.Cancel();  // the form left the record in edit state
    }
}

// The pitch grids of the header plate show every row they hold, whatever the number
// of bolts: the heading, the edge distances and the pitches, no row behind a scroll
// bar, on the form at the size it opens with (the page scrolls instead).
TEST_F(InputForm, PitchGridsShowAllTheirRows)
{
    SampleRecord(jointsamples::Kind::HeaderPlate);
    Open();
    TFrmInput1& f = *form;
    ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
    ASSERT_TRUE(userinput::ChooseTab(f.PgCtrlComp, f.SheetEndPlate));
    TFrameBoltData& bolts = *f.FrameEndPlate->FrameBoltData1;
    const auto expectWhole = [](QTableWidget* grid, int rows) {
        QApplication::processEvents();
        ASSERT_EQ(grid->rowCount(), rows);
        int need = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            need += grid->rowHeight(r);
        EXPECT_GE(grid->viewport()->height(), need) << grid->objectName().toStdString() << ", " << rows << " rows";
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << grid->objectName().toStdString();
    };
    // 2 columns and 3 rows of bolts: the heading and 2 + 1 and 3 + 1 entries.
    ASSERT_EQ(bolts.EditCols->value(), 2);
    ASSERT_EQ(bolts.EditRows->value(), 3);
    expectWhole(bolts.StringGrid1, 4);
    expectWhole(bolts.StringGrid2, 5);
    // The plate made 300 high first: 200 holds no fourth row at the pitch of 60
    // (40 + 3 x 60 = 220 from its edge), which is refused.
    ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditH, "300"));
    for (const int n : {1, 4}) {
        SCOPED_TRACE(std::to_string(n) + " rows of bolts");
        ASSERT_TRUE(userinput::StepTo(bolts.EditRows, n));
        expectWhole(bolts.StringGrid2, n + 2);
    }
}

// The joint box names the code a joint is calculated to: in a BS 5950-1 project a
// moment joint is calculated to Eurocode 3 (as its result box says), a simple joint
// to BS 5950-1.
TEST_F(InputForm, JointBoxNamesTheCodeOfTheCalculation)
{
    const struct Case {
        jointsamples::Kind kind;
        int code;
        const char* title;
    } cases[] = {
        {jointsamples::Kind::MomentEndPlate, 3, " Moment joint  (Eurocode 3) "},
        {jointsamples::Kind::MomentEndPlate, 2, " Moment joint  (DIN 18800) "},
        {jointsamples::Kind::FinPlate, 3, " Simple joint  (BS 5950) "},
        // A project without a code: the moment library calculates to Eurocode 3, a
        // simple joint names none (never "(nil)").
        {jointsamples::Kind::MomentEndPlate, 0, " Moment joint  (Eurocode 3) "},
        {jointsamples::Kind::FinPlate, 0, " Simple joint "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        form.reset();
        if (table.State() != TTableState::Browse)
            table.Cancel();
        Project().SetDesignCode(c.code);
        SampleRecord(c.kind);
        Open();
        EXPECT_EQ(form->GBoxJoint->title().toStdString(), c.title);
    }
}


TEST_F(InputForm, ShowsWhatTheRulesSayForTheJoint)
{
    SampleRecord(jointsamples::Kind::MomentEndPlate);
    Open();
    TFrmInput1& f = *form;
    EXPECT_EQ(f.windowTitle(), "Joint input [J-1]");
    EXPECT_TRUE(f.RBtnMoment->isChecked());
    EXPECT_EQ(f.CoBoxConfig->count(), 5);  // a moment joint offers the splice
    EXPECT_EQ(f.CoBoxConfig->currentIndex(), 1);
    EXPECT_EQ(f.CoBoxConnec->currentIndex(), 0);
    EXPECT_TRUE(f.ChBoxSt->isEnabled());
    EXPECT_TRUE(f.ChBoxSt->AsChecked());  // from the record's FLAG_ST
    EXPECT_TRUE(TabShown(f.PgCtrlComp, f.SheetEndPlate));
    EXPECT_TRUE(TabShown(f.PageCtrl, f.TabSheetForces));
    EXPECT_FALSE(TabShown(f.PageCtrl, f.TSForcesS));
    EXPECT_EQ(f.GBoxJoint->title(), " Moment joint  (Eurocode 3) ");
    EXPECT_EQ(f.LbCfg2->text(), FromWin1252(LangText("MainInput", "Config2")));
    EXPECT_EQ(f.CBoxSection1->currentText(), "IPE");
    EXPECT_EQ(f.CBoxSize1->currentText(), "400");
    EXPECT_EQ(f.CBoxMat2->currentText(), "S 235");

    // Switched to a splice: the column goes, its controls and the moment switches are
    // disabled.
    Choose(f.CoBoxConfig, 4);
    ASSERT_EQ(asked.size(), 1u);  // the column is dropped: asked, and answered yes
    EXPECT_EQ(joint.Cod_Cfg, 5);
    EXPECT_FALSE(joint.c->Present);
    EXPECT_FALSE(f.CBoxSection2->isEnabled());
    EXPECT_FALSE(f.ChBoxSt->isEnabled());
    EXPECT_FALSE(f.ChBoxBp->isEnabled());
    EXPECT_FALSE(f.ChBoxWp->isEnabled());
    EXPECT_TRUE(f.LbC2->text().isEmpty());

    // Entering the column's material list shows the column in the cross-section frame.
    f.PageCtrl->setCurrentWidget(f.TabSheetMembers);
    f.CBoxMat2->setEnabled(true);
    f.CBoxMat2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f.TabCtrlCrossSection->currentIndex(), 1);
}

// The form starts no fin-plate joint, but one that has a fin plate names it in the
// connection box: the box showed nothing while the summary said what the joint was.
TEST_F(InputForm, SimpleJointWithFinPlateKeepsItsCodeAndNamesIt)
{
    SampleRecord(jointsamples::Kind::FinPlate);
    Open();
    EXPECT_EQ(form->CoBoxConnec->currentText(), "Fin plate");
    EXPECT_EQ(form->CoBoxConnec->currentText(), form->LBType2->text());
    EXPECT_EQ(joint.Cod_Conn, 13);
    EXPECT_TRUE(TabShown(form->PgCtrlComp, form->SheetFinPlate));
    EXPECT_TRUE(TabShown(form->PageCtrl, form->TSForcesS));
    EXPECT_EQ(form->CoBoxConfig->currentIndex(), 4);  // configuration 6
    EXPECT_EQ(screenwalk::Plain(form->LbColumn->text()), "Main beam");
}

// ------------------------------------------------------------------ refused changes

TEST_F(InputForm, ARefusedChangeOfKindLosesNothing)
{
    SampleRecord(jointsamples::Kind::DoubleCleatsNotched);
    Open();
    TFrmInput1& f = *form;
    TJointData before;
    {
        TTable second;
        second.SetFileName(table.FileName());
        second.Open();
        LoadJointFromTable(second, before);
    }
    before.WeldFlags |= TJointData::WeldWeb;  // marked whenever the form is shown
    // The second shear shown is the one the ratio of the shears stands for (the library
    // calculates with the ratio).
    before.VB2 = before.VB1 * before.Alpha_BS;
    // The material lists of the components the joint lacks show no grade, and the
    // components hold none.
    for (TMetal* m : {before.MatSt.get(), before.MatWp.get(), before.MatBp.get(), before.hb->Material.get()})
        if (m->PartNames[0] == MaterialNotDefined)
            m->SetMaterialName(0, "");
    jointsamples::expectSame(before, joint);  // the form loaded the record as it is
    ASSERT_TRUE(joint.b->Notch->Present);

    answer = mrNo;
    f.RBtnMoment->click();  // a moment joint has no notch
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].message.find("Notch"), std::string::npos);
    EXPECT_EQ(asked[0].type, TMsgDlgType::mtConfirmation);
    jointsamples::expectSame(before, joint);
    EXPECT_TRUE(f.RBtnSimple->isChecked());
    EXPECT_FALSE(f.RBtnMoment->isChecked());

    Choose(f.CoBoxConfig, 0);  // beam to a column: the notch stays, nothing is asked
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(f.ChkBoxNotchedBeam->AsChecked());
    EXPECT_TRUE(joint.b->Notch->Present);

    // Accepted, the change takes place.
    answer = mrYes;
    f.RBtnMoment->click();
    EXPECT_EQ(joint.Framing, 2);
    EXPECT_FALSE(joint.b->Notch->Present);
}

TEST_F(InputForm, ChangingToTheCleatsDropsTheFinPlateOnlyWhenAccepted)
{
    SampleRecord(jointsamples::Kind::FinPlate);
    Open();
    answer = mrNo;
    Choose(form->CoBoxConnec, 0);
    ASSERT_EQ(asked.size(), 1u);
    // A stray Return removes nothing: the default answer keeps the components.
    EXPECT_EQ(asked[0].defaultResult, mrNo);
    EXPECT_EQ(joint.Cod_Conn, 13);
    EXPECT_TRUE(joint.fp->Present);
    EXPECT_DOUBLE_EQ(joint.fp->h, 230.0);
    EXPECT_EQ(form->CoBoxConnec->currentText(), "Fin plate");
    answer = mrYes;
    Choose(form->CoBoxConnec, 0);
    EXPECT_EQ(joint.Cod_Conn, 12);
    EXPECT_FALSE(joint.fp->Present);
    EXPECT_TRUE(joint.cl2->Present);
    // The joint's own connection stays offered: it can be given back.
    EXPECT_EQ(form->CoBoxConnec->findText("Fin plate"), 1);
}

// ------------------------------------------------------------------ redraws

TEST_F(InputForm, LoadingPaintsNothingAndGivesTheSwitchBack)
{
    SampleRecord(jointsamples::Kind::MomentEndPlate);
    form = std::make_unique<TFrmInput1>(joint, table);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    const int painted = form->PaintCount();
    const int requests = form->RepaintRequests();
    DrawingEnabled = true;
    ASSERT_TRUE(form->Load());
    // Loading fires many change events; none of them repaints: one repaint at the end.
    EXPECT_EQ(form->RepaintRequests(), requests + 1);
    EXPECT_TRUE(DrawingEnabled);
    QApplication::processEvents();
    EXPECT_GT(form->PaintCount(), painted);

    // A record that cannot be read: reported, and the switch is on again.
    table.Close();
    const std::string broken = user.home.file("broken.zdf");
    std::vector<TFieldDef> defs;
    for (const TFieldDef& d : JointTableFields())
        if (!zub::equalsNoCase(d.Name, "L_b"))
            defs.push_back(d);
    TTable::CreateTable(broken, defs);
    table.SetFileName(broken);
    table.Open();
    table.Append();
    table.Post();
    const size_t messages = user.messages.size() + asked.size();
    EXPECT_FALSE(form->Load());
    EXPECT_TRUE(DrawingEnabled);
    EXPECT_EQ(user.messages.size() + asked.size(), messages + 1);
}

TEST_F(InputForm, CancelDiscardsTheRecordsChangesAndReloadsTheJoint)
{
    SampleRecord(jointsamples::Kind::MomentEndPlate);
    Open();
    form->ChBoxCorr->click();
    Type(form->EditLb, "1234");
    EXPECT_DOUBLE_EQ(joint.b->L, 1234.0);
    form->Cancel();
    EXPECT_EQ(table.State(), TTableState::Browse);
    EXPECT_FALSE(table.FieldByName("Corrosive").AsBoolean());
    EXPECT_DOUBLE_EQ(table.FieldByName("L_b").AsFloat(), 6000.0);
    EXPECT_DOUBLE_EQ(joint.b->L, 6000.0);
}

}  // namespace
