// The steel and bolt grades of a joint as the user gives them in the input form: every
// material list shows the grade the joint holds, a grade picked with the mouse or the
// keyboard is the grade the joint, its record and its data file hold, whichever joint
// the form showed before; stiffeners, web plates, backing plates and the haunch take a
// grade; a new joint shows its own members; a stored grade carries its own strengths.
#include "inputform_fixture.h"

#include "model/checkreport.h"
#include "shell/frames/cleatframe.h"
#include "shell/frames/boltdataframe.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/frmmaterial.h"
#include "model/haunch.h"
#include "calcio/interfacefile.h"
#include "shell/input/jointkindrules.h"
#include "model/material.h"
#include "model/member.h"
#include "shell/frames/memberframe.h"
#include "model/plate.h"
#include "shell/frames/plateframe.h"
#include "shell/frames/sectionboxes.h"
#include "model/wintext.h"
#include "ui/screenlanguage.h"
#include "userinput.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

namespace {

using inputtest::InputForm;

class MaterialLists : public InputForm {
protected:
    TFrmInput1& F() { return *form; }

    /// A record of the sample kind with the identifier `id`, changed by `adapt` first.
    void AddRecord(jointsamples::Kind kind, int n, const std::function<void(TJointData&)>& adapt = {})
    {
        TJointData sample;
        jointsamples::fill(sample, kind, n);
        if (adapt)
            adapt(sample);
        SaveJointToTable(table, sample, /*append=*/true);
    }
    /// The form shows the record `id`, as the main window opens it for the project's
    /// current joint: the same form, joint after joint.
    void Show(const std::string& id)
    {
        if (form && table.State() != TTableState::Browse) {
            ASSERT_TRUE(F().Commit());
        }
        ASSERT_TRUE(table.Locate("Joint_ID", id)) << id;
        if (!form) {
            Open();
            return;
        }
        ASSERT_TRUE(F().Load());
        QApplication::processEvents();
    }
    void Page(QWidget* page) { ASSERT_TRUE(userinput::ChooseTab(F().PageCtrl, page)); }
    void Sheet(QWidget* sheet)
    {
        Page(F().TabSheetComponents);
        ASSERT_TRUE(userinput::ChooseTab(F().PgCtrlComp, sheet));
    }
    static QComboBox* List(QWidget* page, const char* name)
    {
        auto* list = page->findChild<QComboBox*>(name);
        EXPECT_TRUE(list) << name;
        return list;
    }
    static std::string Names(const TMetal& m, int parts)
    {
        std::string names;
        for (int p = 0; p < parts; ++p)
            names += (p ? "|" : "") + m.PartNames[p];
        return names;
    }
    /// Runs `use` with a second view of the joint table on the record `id` as stored
    /// now, and the joint read from it.
    void Stored(const std::string& id, const std::function<void(TTable&, TJointData&)>& use)
    {
        TTable second;
        second.SetFileName(table.FileName());
        second.Open();
        ASSERT_TRUE(second.Locate("Joint_ID", id)) << id;
        TJointData stored;
        LoadJointFromTable(second, stored);
        use(second, stored);
    }
    void Stored(const std::string& id, TJointData& into)
    {
        Stored(id, [&](TTable& second, TJointData&) { LoadJointFromTable(second, into); });
    }
    /// The data file written for the joint stored in the record `id`, in capitals.
    std::string DataFile(const std::string& id)
    {
        std::string text;
        Stored(id, [&](TTable& second, TJointData& stored) {
            const std::string path = user.home.file("Input.dat");
            WriteInterfaceFile(second, stored, path);
            QFile file(QString::fromStdString(path));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            text = file.readAll().toUpper().toStdString();
        });
        return text;
    }
    /// The check report of the joint stored in the record `id`.
    std::string CheckText(const std::string& id)
    {
        std::string text;
        Stored(id, [&](TTable& second, TJointData& stored) {
            text = CheckJoint(stored, 1, "all", CheckInputsFromRecord(second)).Text;
        });
        return text;
    }
};

// A grade picked on one joint is remembered by no list for the next joint: on every
// list of a joint opened after another, the grade picked is the grade held, shown in
// the summary, stored and written, with the mouse as with the keyboard.
TEST_F(MaterialLists, AGradePickedIsTheGradeTheJointHoldsWhicheverJointCameBefore)
{
    using jointsamples::Kind;
    // Both end-plate joints: beam S 355, column S 235, end plate S 355, bolts 10.9.
    AddRecord(Kind::MomentEndPlate, 1);
    AddRecord(Kind::MomentEndPlate, 2);
    // A cleat joint as a new record holds it: no grade for its members yet.
    AddRecord(Kind::DoubleCleatsNotched, 3, [](TJointData& j) {
        for (TMember* m : {j.b.get(), j.c.get()})
            for (int p = 0; p < 3; ++p)
                m->Material->SetMaterialName(p, "");
    });

    const auto pickOnEveryList = [this] {
        Page(F().TabSheetMembers);
        EXPECT_TRUE(userinput::Choose(F().CBoxMat1, "S 235"));            // keyboard
        EXPECT_TRUE(userinput::ChooseWithMouse(F().CBoxMat2, "S 275"));   // mouse
        Sheet(F().SheetEndPlate);
        EXPECT_TRUE(userinput::ChooseWithMouse(F().FrameEndPlate->CBoxMatCl, "S 275"));
        EXPECT_TRUE(userinput::Choose(F().FrameEndPlate->FrameBoltData1->CBoxMatBolt, "8.8"));
    };
    Show("J-1");
    pickOnEveryList();
    Show("J-2");
    EXPECT_EQ(F().CBoxMat1->currentText().toStdString(), "S 355") << "the grade of this joint";
    EXPECT_EQ(F().CBoxMat2->currentText().toStdString(), "S 235");
    pickOnEveryList();
    // What the lists show is what the working joint holds, and the summary says so.
    EXPECT_EQ(Names(*joint.b->Material, 3), "S 235|S 235|S 235");
    EXPECT_EQ(Names(*joint.c->Material, 3), "S 275|S 275|S 275");
    EXPECT_NE(F().LbB2->text().indexOf("S 235"), -1) << F().LbB2->text().toStdString();
    EXPECT_NE(F().LbC2->text().indexOf("S 275"), -1) << F().LbC2->text().toStdString();

    Show("J-3");
    EXPECT_EQ(F().CBoxMat1->currentIndex(), -1) << "no grade shown for a member without one";
    Page(F().TabSheetMembers);
    EXPECT_TRUE(userinput::ChooseWithMouse(F().CBoxMat1, "S 235"));
    EXPECT_TRUE(userinput::Choose(F().CBoxMat2, "S 275"));
    Sheet(F().SheetCleat2);
    EXPECT_TRUE(userinput::ChooseWithMouse(F().FrameCleat2->CBoxMatCl, "S 355"));
    EXPECT_TRUE(userinput::ChooseWithMouse(F().FrameCleat2->FrameBoltData1->CBoxMatBolt, "10.9"));
    ASSERT_TRUE(F().Commit());

    TJointData second, cleats;
    Stored("J-2", second);
    EXPECT_EQ(Names(*second.b->Material, 3), "S 235|S 235|S 235");
    EXPECT_EQ(Names(*second.c->Material, 3), "S 275|S 275|S 275");
    EXPECT_EQ(Names(*second.ep->Material, 1), "S 275");
    EXPECT_EQ(Names(second.ep->Bolts->Grade(), 1), "8.8");
    const std::string written = DataFile("J-2");
    EXPECT_NE(written.find("BEAMMATERIAL=S 235"), std::string::npos);
    EXPECT_NE(written.find("COLUMNMATERIAL=S 275"), std::string::npos);

    Stored("J-3", cleats);
    EXPECT_EQ(Names(*cleats.b->Material, 3), "S 235|S 235|S 235");
    EXPECT_EQ(Names(*cleats.c->Material, 3), "S 275|S 275|S 275");
    EXPECT_EQ(Names(*cleats.cl2->Angle->Material, 2), "S 355|S 355");
    EXPECT_EQ(Names(cleats.cl2->ColumnBolts->Grade(), 1), "10.9");
    // The check finds every grade it asks for.
    const std::string report = CheckText("J-3");
    EXPECT_EQ(report.find(LangText("CheckData", "NotSelected")), std::string::npos) << report;
}

// Stiffeners, web plates, backing plates and the haunch: each sheet's list offers the
// grades of the design code without restriction, a pick reaches the joint, the record
// and the data file, the "..." button edits a user-defined material, and the check no
// longer stops the joint for a material it cannot be given.
TEST_F(MaterialLists, StiffenersWebPlatesBackingPlatesAndHaunchTakeAGrade)
{
    // As a new joint has them: no grade for the stiffeners, web plates and haunch; the
    // backing plates of a user-defined steel (300 / 450 N/mm²).
    AddRecord(jointsamples::Kind::MomentEndPlate, 1, [](TJointData& j) {
        j.Cod_s = 17;  // a code of the stiffeners of a haunched joint
        for (TMetal* m : {j.MatSt.get(), j.MatWp.get(), j.hb->Material.get()})
            m->SetMaterialName(0, "");
    });
    {
        const std::string before = CheckText("J-1");
        ASSERT_NE(before.find(LangText("Detailing", "MatWp")), std::string::npos) << before;
        ASSERT_NE(before.find(LangText("Detailing", "MatSt")), std::string::npos) << before;
    }
    Show("J-1");

    Sheet(F().SheetStiffener);
    QComboBox* st = List(F().SheetStiffener, "CoBoxMatSt");
    EXPECT_EQ(st->count(), 4) << "S 235, S 275, S 355 and S 460";
    EXPECT_EQ(st->currentIndex(), -1);
    EXPECT_TRUE(userinput::ChooseWithMouse(st, "S 460"));
    EXPECT_FALSE(F().SheetStiffener->findChild<QPushButton*>("BtnUserMatSt")->isEnabled());

    Sheet(F().SheetWebPlate);
    EXPECT_TRUE(userinput::Choose(List(F().SheetWebPlate, "CoBoxMatWp"), "S 275"));

    Sheet(F().SheetHaunch);
    EXPECT_TRUE(userinput::ChooseWithMouse(List(F().SheetHaunch, "CoBoxMatHb"), "S 355"));

    Sheet(F().SheetBackingPlate);
    QComboBox* bp = List(F().SheetBackingPlate, "CoBoxMatBp");
    auto* bpUser = F().SheetBackingPlate->findChild<QPushButton*>("BtnUserMatBp");
    EXPECT_EQ(bp->currentText().toStdString(), "Special plate") << "the list names the user-defined steel";
    // The user gives the steel a yield strength of 320 in its dialog.
    bool dialogSeen = false;
    QTimer answer;  // looks for the dialog until it is open
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<TFrmMaterial*>(QApplication::activeModalWidget());
        if (!dialog || dialogSeen)
            return;
        dialogSeen = true;
        answer.stop();
        userinput::Type(dialog->EditFy, "320");
        if (!userinput::Click(dialog->findChild<QPushButton*>("BtnOK")))
            dialog->reject();
    });
    answer.start();
    ASSERT_TRUE(userinput::Click(bpUser));
    EXPECT_TRUE(dialogSeen);
    EXPECT_TRUE(joint.MatBp->IsUserMaterial);
    EXPECT_DOUBLE_EQ(joint.MatBp->GetFy(0), 320.0);
    EXPECT_DOUBLE_EQ(joint.MatBp->GetFu(0), 450.0);
    // Picking the entry of the user-defined steel again changes nothing.
    EXPECT_TRUE(userinput::ChooseWithMouse(bp, "Special plate"));
    EXPECT_TRUE(joint.MatBp->IsUserMaterial);
    EXPECT_TRUE(bpUser->isEnabled());
    ASSERT_TRUE(F().Commit());

    TJointData stored;
    Stored("J-1", stored);
    // fy of the first thickness range (t <= 16 mm): S 460 460 (BS 5950-1 Table 9),
    // S 275 275 and S 355 355 (EN 10025-2 Table 7).
    EXPECT_EQ(stored.MatSt->PartNames[0], "S 460");
    EXPECT_DOUBLE_EQ(stored.MatSt->GetFy(0), 460.0);
    EXPECT_EQ(stored.MatWp->PartNames[0], "S 275");
    EXPECT_DOUBLE_EQ(stored.MatWp->GetFy(0), 275.0);
    EXPECT_EQ(stored.hb->Material->PartNames[0], "S 355");
    EXPECT_DOUBLE_EQ(stored.hb->Material->GetFy(0), 355.0);
    EXPECT_TRUE(stored.MatBp->IsUserMaterial);
    EXPECT_DOUBLE_EQ(stored.MatBp->GetFy(0), 320.0);
    const std::string written = DataFile("J-1");
    EXPECT_NE(written.find("STIFFENERS=S 460"), std::string::npos);
    const std::string after = CheckText("J-1");
    for (const char* label : {"MatWp", "MatSt", "MatBp"})
        EXPECT_EQ(after.find(LangText("Detailing", label)), std::string::npos) << label << "\n" << after;

    // Back to a grade of the table: the backing plates are S 235, the "..." button rests.
    Show("J-1");
    Sheet(F().SheetBackingPlate);
    EXPECT_TRUE(userinput::ChooseWithMouse(bp, "S 235"));
    EXPECT_FALSE(joint.MatBp->IsUserMaterial);
    EXPECT_DOUBLE_EQ(joint.MatBp->GetFy(0), 235.0);
    EXPECT_FALSE(bpUser->isEnabled());
}

// A new joint opened after a complete one: the members page shows the new joint's
// column, which has no section yet, not the last joint's; and a grade picked on a
// member is stored with its own strengths, not the strengths of the grade before.
TEST_F(MaterialLists, ANewJointShowsItsOwnMembersAndAStoredGradeItsOwnStrengths)
{
    // Column HEB 300 of S 235.
    AddRecord(jointsamples::Kind::MomentEndPlate, 1);
    Show("J-1");
    Page(F().TabSheetMembers);
    EXPECT_TRUE(userinput::ChooseWithMouse(F().CBoxMat2, "S 275"));
    ASSERT_TRUE(F().Commit());
    // S 275 to EN 10025-2, t <= 16 mm: fy = 275, fu = 410 N/mm², for each of the three parts.
    EXPECT_EQ(table.FieldByName("Mat_c").AsString(),
              "0\t0\t\tS 275\t275\t410\tS 275\t275\t410\tS 275\t275\t410\t");

    AppendNewJoint(table, "J-new");
    Show("J-new");
    ASSERT_TRUE(userinput::Click(F().RBtnMoment));
    const int single = ChoiceIndex(ConfigChoices(2), 1);
    ASSERT_GE(single, 0);
    ASSERT_TRUE(userinput::Choose(F().CoBoxConfig, F().CoBoxConfig->itemText(single)));
    Page(F().TabSheetMembers);
    QTabBar* sections = F().TabCtrlCrossSection;
    ASSERT_TRUE(userinput::Reachable(sections));
    QTest::mouseClick(sections, Qt::LeftButton, {}, sections->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(F().FrameMember1->Member(), joint.c.get());
    const QString none = QString::fromStdString(FrameNumberText(0.0));
    const TSectionBoxes& boxes = F().FrameMember1->Boxes;
    for (TFrameEdit* e : {boxes.EditH, boxes.EditB1, boxes.EditT1, boxes.EditTw})
        EXPECT_EQ(e->text().toStdString(), none.toStdString())
            << e->objectName().toStdString() << " of a column without a section";
    EXPECT_DOUBLE_EQ(joint.c->GetH(), 0.0);
}

}  // namespace

// The note on the grades a section is offered in speaks of a section: on a new joint's
// members page, in German, neither member has a note before its section is chosen,
// nor after, where the section takes every grade.
TEST_F(MaterialLists, NoNoteOnGradesBeforeASectionIsChosen)
{
    ApplyScreenLanguage(AppDir + "DE.PLF");
    AppendNewJoint(table, "J-new");
    Show("J-new");
    ASSERT_TRUE(userinput::Click(F().RBtnMoment));
    const int single = ChoiceIndex(ConfigChoices(2), 1);
    ASSERT_GE(single, 0);
    ASSERT_TRUE(userinput::Choose(F().CoBoxConfig, F().CoBoxConfig->itemText(single)));
    Page(F().TabSheetMembers);
    for (QLabel* note : {F().LbNoteGradeBeam, F().LbNoteGradeBeam1, F().LbNoteGradeColumn, F().LbNoteGradeColumn1})
        EXPECT_FALSE(note->isVisible()) << note->objectName().toStdString() << ": " << note->text().toStdString();

    ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSection1, "IPE"));
    ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSize1, "360"));
    // It said "Dravok grades are not available", a family the program has none of: the
    // section is offered in every grade Eurocode 3 has here, and no note speaks of any.
    EXPECT_EQ(F().CBoxMat1->count(), 4);
    EXPECT_FALSE(F().LbNoteGradeBeam1->isVisible()) << F().LbNoteGradeBeam1->text().toStdString();
    EXPECT_FALSE(F().LbNoteGradeColumn1->isVisible());
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// The grade note appeared when a section was chosen and pushed Lb and the column's row
// down under the pointer. Chosen with the mouse, a section with a note (IPE 300 and
// HEB 200 have no S 460) moves nothing on the page.
TEST_F(MaterialLists, GradeNoteMovesNothingBelowIt)
{
    AppendNewJoint(table, "J-new");
    Show("J-new");
    ASSERT_TRUE(userinput::Click(F().RBtnMoment));
    const int single = ChoiceIndex(ConfigChoices(2), 1);
    ASSERT_GE(single, 0);
    ASSERT_TRUE(userinput::Choose(F().CoBoxConfig, F().CoBoxConfig->itemText(single)));
    Page(F().TabSheetMembers);
    const auto at = [this](QWidget* w) { return w->mapTo(&F(), QPoint(0, 0)); };
    const QPoint lb = at(F().EditLb), column = at(F().CBoxSection2);
    ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSection1, "IPE"));
    ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSize1, "300"));
    ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSection2, "HEB"));
    ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSize2, "200"));
    QApplication::processEvents();
    ASSERT_TRUE(F().LbNoteGradeBeam1->isVisible());
    ASSERT_TRUE(F().LbNoteGradeColumn1->isVisible());
    EXPECT_TRUE(F().LbNoteGradeBeam1->text().contains("S 355")) << F().LbNoteGradeBeam1->text().toStdString();
    EXPECT_EQ(at(F().CBoxSection2), column);
    EXPECT_EQ(at(F().EditLb), lb);
}

// Where a section is offered in fewer grades than its design code has, the note names
// those it is offered in, the only ones to choose, in the screen's language.
TEST_F(MaterialLists, GradeNoteNamesTheGradesOffered)
{
    const struct {
        const char* language;
        bool hasSection;
        std::vector<std::string> offered;
        std::size_t ofTheCode;
        std::string note;
    } cases[] = {
        {"UK.PLF", true, {"S 235", "S 275", "S 355"}, 4, "This section is offered in S 235, S 275 and S 355."},
        {"DE.PLF", true, {"S 235", "S 275", "S 355"}, 4, "Dieses Profil gibt es in S 235, S 275 und S 355."},
        {"UK.PLF", true, {"S 275"}, 2, "This section is offered in S 275."},
        {"UK.PLF", true, {"S 235", "S 275", "S 355", "S 460"}, 4, ""},
        {"UK.PLF", false, {"S 235"}, 4, ""},
        {"UK.PLF", true, {}, 4, ""},
    };
    for (const auto& c : cases) {
        ApplyScreenLanguage(AppDir + c.language);
        EXPECT_EQ(FromWin1252(GradeNote(c.hasSection, c.offered, c.ofTheCode)).toStdString(), c.note) << c.note;
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// A beam of a user-defined steel is named so in the joint summary of a German form,
// in German; the English form says it in English.
TEST_F(MaterialLists, UserDefinedSteelNamedInTheScreenLanguage)
{
    AddRecord(jointsamples::Kind::MomentEndPlate, 1, [](TJointData& j) {
        j.b->Material->IsUserMaterial = true;
        j.b->Material->UserName = "Sonderstahl";
        j.b->Material->UsedFy = {320.0, 320.0, 320.0};
        j.b->Material->UsedFu = {450.0, 450.0, 450.0};
    });
    const struct {
        const char* language;
        const char* shown;
    } cases[] = {{"DE.PLF", "Sonderstahl (Benutzerdefinierter Werkstoff)"},
                 {"UK.PLF", "Sonderstahl (User-defined material)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ApplyScreenLanguage(AppDir + c.language);
        Show("J-1");
        const std::string summary = F().LbB2->text().toStdString();
        EXPECT_NE(summary.find(c.shown), std::string::npos) << summary;
        EXPECT_EQ(summary.find("User defined"), std::string::npos) << summary;
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// A hollow series on a moment joint's members page, as an engineer tries it before the
// check refuses it: its dimensions are named as a tube's walls (a CHS showed "Upper
// flange" and "Lower flange" with b and t), and the note on the grades the tube is
// offered in goes with the tube when IPE is chosen again (it stayed, speaking of no
// section chosen). In English and German.
TEST_F(MaterialLists, HollowSeriesNamedByTheirWallsAndTheirNoteGoesWithThem)
{
    const struct {
        const char* language;
        const char* wall;
        const char* topBottom;
        const char* sides;
        const char* flanges;
        const char* web;
    } cases[] = {{"UK.PLF", "Wall", "Top and bottom walls", "Side walls", "Flanges", "Web"},
                 {"DE.PLF", "Wand", "Obere und untere Wand", "Seitenw\xe4nde", "Flansche", "Steg"}};
    for (const auto& c : cases)
        AppendNewJoint(table, std::string("J-") + c.language);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ApplyScreenLanguage(AppDir + c.language);
        Show(std::string("J-") + c.language);
        ASSERT_TRUE(userinput::Click(F().RBtnMoment));
        const int single = ChoiceIndex(ConfigChoices(2), 1);
        ASSERT_GE(single, 0);
        ASSERT_TRUE(userinput::Choose(F().CoBoxConfig, F().CoBoxConfig->itemText(single)));
        Page(F().TabSheetMembers);
        const TSectionBoxes& boxes = F().FrameMember1->Boxes;
        // A caption as read, without its accelerator.
        const auto title = [](const QGroupBox* box) { return ToWin1252(QString(box->title()).remove('&')); };

        ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSection1, "CHS"));
        ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSize1, "219.1x10"));
        QApplication::processEvents();
        EXPECT_EQ(title(boxes.GBoxUpperFlange), c.wall);
        EXPECT_EQ(boxes.LbB1->text().toStdString(), "D =");
        EXPECT_EQ(boxes.EditB1->Number(), 219.1);
        EXPECT_EQ(boxes.EditT1->Number(), 10.0);
        EXPECT_FALSE(boxes.GBoxLowerFlange->isVisible());
        EXPECT_FALSE(boxes.GBoxWeb->isVisible());
        EXPECT_TRUE(F().LbNoteGradeBeam1->isVisible());

        ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSection1, "RHS"));
        ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSize1, "250x150x10"));
        QApplication::processEvents();
        EXPECT_EQ(title(boxes.GBoxUpperFlange), c.topBottom);
        EXPECT_EQ(title(boxes.GBoxWeb), c.sides);
        EXPECT_EQ(boxes.LbB1->text().toStdString(), "b =");
        EXPECT_TRUE(boxes.GBoxWeb->isVisible());
        EXPECT_FALSE(boxes.GBoxLowerFlange->isVisible());

        // Back to IPE: no section chosen, no note on its grades; then a rolled I
        // section's flanges, in one box as they are alike, and its web.
        ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSection1, "IPE"));
        QApplication::processEvents();
        EXPECT_FALSE(F().LbNoteGradeBeam1->isVisible()) << F().LbNoteGradeBeam1->text().toStdString();
        EXPECT_FALSE(F().LbNoteGradeBeam->isVisible());
        ASSERT_TRUE(userinput::ChooseWithMouse(F().CBoxSize1, "360"));
        QApplication::processEvents();
        EXPECT_EQ(title(boxes.GBoxUpperFlange), c.flanges);
        EXPECT_EQ(title(boxes.GBoxWeb), c.web);
        EXPECT_EQ(boxes.LbB1->text().toStdString(), "b =");
        EXPECT_TRUE(boxes.GBoxWeb->isVisible());
        EXPECT_FALSE(F().LbNoteGradeBeam1->isVisible());
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}
