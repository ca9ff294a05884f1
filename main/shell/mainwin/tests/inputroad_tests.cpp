// Leaving the joint input form through the main window, with the real joint table,
// input check and calculation libraries: cancel discards, close commits and clears the
// results, calculate commits, checks, writes the data file, calculates and shows the
// results, and a check that stops or a calculation that fails keeps the form open.
#include "common/tests/casename.h"
#include "inputroadtest.h"
#include "userinput.h"

#include "common/tests/filesizelimit.h"
#include "common/tests/foreignentry.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/plateframe.h"
#include "shell/projman/frmcopyjoint.h"
#include "shell/projman/frmproject.h"
#include "model/tableconvert.h"

#include <cctype>
#include <optional>
#include <random>
#include <tuple>

#include <sqlite3.h>

namespace {

using namespace inputroadtest;

// ------------------------------------------------------------------ cancel and close

class InputRoadCancel : public InputRoad, public ::testing::WithParamInterface<bool> {};

TEST_P(InputRoadCancel, CancelAfterEditsLeavesTheRecordAndTheCurrentJointAsBefore)
{
    const bool escape = GetParam();
    StoreMomentExample();
    const auto before = recordOf(record(), 1);
    TJointData reference;
    LoadJointFromTable(DM().Joint, reference);
    ResultsAvailable = true;
    Input({[escape](TFrmInput1& f) {
        ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
        ASSERT_TRUE(userinput::Click(f.ChBoxCorr));
        typeWithoutLeaving(f.EditLb, "1234");
        emit f.EditLb->editingFinished();  // reaches the record
        typeWithoutLeaving(f.EditGap, "7");
        ASSERT_EQ(DM().Joint.State(), TTableState::Edit);
        if (escape)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            ASSERT_TRUE(userinput::Click(f.BtnCancel));
    }});
    EXPECT_FALSE(driver.ranOut);
    EXPECT_EQ(recordOf(record(), 1), before);
    jointsamples::expectSame(reference, current);
    EXPECT_EQ(DM().Joint.State(), TTableState::Browse);
    EXPECT_TRUE(ResultsAvailable);  // cancelling leaves the results shown
    EXPECT_TRUE(DrawingEnabled);
    EXPECT_EQ(CurrentDrawSlot, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, InputRoadCancel, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Escape" : "Cancel"); });

// Closing commits what was typed, also in an edit not yet left, reloads the current
// joint and clears the results, also through the window's own close command; closed
// with nothing changed, the joint keeps its results and the view that shows them.
struct CloseCase {
    const char* name;
    bool change;
    bool closeCommand;
};
const CloseCase closeCases[] = {{"edited, Close", true, false},
                                {"unchanged, Close", false, false},
                                {"edited, window's close command", true, true}};

class InputRoadClose : public InputRoad, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(InputRoadClose, CloseCommitsTheJointAndReleasesTheResultViewOfAChange)
{
    const CloseCase& c = GetParam();
    StoreMomentExample(3);
    ResultsAvailable = true;
    window->RefreshMainWindow();
    window->TBtnMneg->trigger();
    ASSERT_TRUE(window->TBtnMneg->isChecked());
    Input({[&c](TFrmInput1& f) {
        ViewSettings[CurrentDrawSlot].Zoom2D = 1.75f;  // zoomed in the form
        if (c.change)
            typeWithoutLeaving(f.EditLb, "1234");
        if (c.closeCommand)
            f.close();
        else
            ASSERT_TRUE(userinput::Click(f.BtnClose));
    }});
    EXPECT_EQ(ResultsAvailable, !c.change);
    EXPECT_EQ(window->TBtnMneg->isChecked(), !c.change);
    for (QAction* a : {window->TBtnMpos, window->TBtnMN})
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    EXPECT_EQ(DM().Joint.State(), TTableState::Browse);
    const double length = c.change ? 1234.0 : 6000.0;
    EXPECT_DOUBLE_EQ(DM().Joint.FieldByName("L_b").AsFloat(), length);
    EXPECT_DOUBLE_EQ(current.b->L, length);
    EXPECT_EQ(window->TBtnMpos->isEnabled(), !c.change);
    EXPECT_FLOAT_EQ(ViewSettings[0].Zoom2D, 1.75f);  // the main window keeps the zoom
}

INSTANTIATE_TEST_SUITE_P(Ways, InputRoadClose, ::testing::ValuesIn(closeCases),
                         [](const auto& info) { return zubtest::caseTestName(info.param.name); });

// A simple joint's record that holds the stiffener switch on (as an older record may):
// closed untouched, the record stays as it was; closed after an edit, the switch the
// joint cannot have is stored as off.
TEST_F(InputRoad, SimpleJointStoresADisabledStiffenerSwitchAsAbsent)
{
    TJointData joint;
    calciotest::exampleHeaderPlateJoint(joint);
    Store(joint, [](TTable& t) { t.FieldByName("flag_st").SetAsBoolean(true); });
    ASSERT_TRUE(DM().Joint.FieldByName("flag_st").AsBoolean());
    Input({[](TFrmInput1& f) {
        EXPECT_FALSE(f.ChBoxSt->isEnabled());
        ASSERT_TRUE(userinput::Click(f.BtnClose));
    }});
    EXPECT_TRUE(DM().Joint.FieldByName("flag_st").AsBoolean());
    Input({[](TFrmInput1& f) {
        ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(f.PgCtrlComp, f.SheetEndPlate));
        ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditT, "12"));
        ASSERT_TRUE(userinput::Click(f.BtnClose));
    }});
    EXPECT_FALSE(DM().Joint.FieldByName("flag_st").AsBoolean());
    EXPECT_FALSE(current.flag_st);
    EXPECT_DOUBLE_EQ(current.ep->t, 12.0);
}

// ------------------------------------------------------------------ calculate

// The joint calculated through the form gives the data file and the results that the
// library gives for the stored joint's own data file; a check that only warns, and
// that the user goes on from, calculates alike.
struct CalculateCase {
    const char* name;
    void (*fill)(TJointData&);
    bool warning;  // the beam's shear is missing: the check warns
};
const CalculateCase calculateCases[] = {{"extended end plate", calciotest::exampleEndPlateJoint, false},
                                        {"extended end plate, warned", calciotest::exampleEndPlateJoint, true},
                                        {"header plate", calciotest::exampleHeaderPlateJoint, false}};

class InputRoadCalculate : public InputRoad, public ::testing::WithParamInterface<CalculateCase> {};

TEST_P(InputRoadCalculate, CalculateGivesTheLibrarysResultsForTheJoint)
{
    const CalculateCase& c = GetParam();
    TJointData joint;
    c.fill(joint);
    if (joint.Framing == 2) {
        Adjust(joint);
    } else {
        // The rows' end distance given: the check finds nothing.
        jointsamples::boltLayout(*joint.ep->Bolts, "M20", "8.8", 2, {50, 100, 50}, 2, {35, 80, 35});
        joint.ep->Bolts->Bolt.ShearInThread = true;
    }
    if (c.warning)
        joint.Vb1 = 0.0;
    Store(joint, [&c](TTable& t) {
        if (c.warning)
            t.FieldByName("flag_force").SetAsBoolean(true);
    });
    // The library on the stored joint's own data file.
    InterfaceFileName = "expected.dat";
    WriteInterfaceFile(DM().Joint, current, work.file("expected.dat"));
    ASSERT_TRUE(RunCalculation(current));
    const std::string results = zub::findFileNoCase(WorkDir, "results1.out");
    const std::string expected = fileText(results);
    ASSERT_FALSE(expected.empty());
    std::filesystem::remove(results);
    InterfaceFileName = "other.dat";

    Input({[](TFrmInput1& f) {
        ViewSettings[CurrentDrawSlot].Zoom2D = 1.25f;
        ASSERT_TRUE(userinput::Click(f.BtnCalc));
    }});
    EXPECT_FALSE(driver.ranOut) << "the form stayed open";
    EXPECT_FLOAT_EQ(ViewSettings[0].Zoom2D, 1.25f);
    EXPECT_EQ(LastCheckResult, c.warning ? 5 : 1);
    EXPECT_EQ(driver.seen, std::vector<std::string>(c.warning ? 1 : 0, "check"));
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_EQ(InterfaceFileName, "Input.dat");
    EXPECT_EQ(dataFileText(work.file("Input.dat")), dataFileText(work.file("expected.dat")));
    EXPECT_EQ(fileText(zub::findFileNoCase(WorkDir, "results1.out")), expected);
    if (joint.Framing == 2) {
        EXPECT_TRUE(window->TBtnMpos->isChecked());
        EXPECT_EQ(MomentView, kPositiveMoment);
    } else {
        EXPECT_FALSE(ResultTexts().FailureModeText.empty());
    }
    EXPECT_EQ(CurrentDrawSlot, 0);
    EXPECT_TRUE(DrawingEnabled);
}

INSTANTIATE_TEST_SUITE_P(Joints, InputRoadCalculate, ::testing::ValuesIn(calculateCases),
                         [](const auto& info) { return zubtest::caseTestName(info.param.name); });


struct MomentSignCase {
    int sign;
    int view;
};
const MomentSignCase momentSignCases[] = {{1, kPositiveMoment}, {2, kNegativeMoment}, {3, kPositiveMoment},
                                          {4, kInteraction}};

class InputRoadMomentSign : public InputRoad, public ::testing::WithParamInterface<MomentSignCase> {};

TEST_P(InputRoadMomentSign, MomentSignChoosesTheResultViewAfterTheCalculation)
{
    const MomentSignCase& c = GetParam();
    StoreMomentExample(c.sign);
    MomentView = -1;
    Input({[](TFrmInput1& f) { ASSERT_TRUE(userinput::Click(f.BtnCalc)); }});
    ASSERT_TRUE(ResultsAvailable) << ::testing::PrintToString(driver.seen);
    EXPECT_EQ(MomentView, c.view);
    QAction* down[] = {window->TBtnMpos, window->TBtnMneg, window->TBtnMN};
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(down[v]->isChecked(), v == c.view) << v;
}

INSTANTIATE_TEST_SUITE_P(Signs, InputRoadMomentSign, ::testing::ValuesIn(momentSignCases),
                         [](const auto& info) { return "Sign" + std::to_string(info.param.sign); });


}  // namespace

namespace {

// A joint the input check stops (the frame's bracing is not chosen) stays in the form,
// committed: a later cancel discards only what was changed after the refusal.
struct FailingCheckCase {
    const char* name;
    void (*answer)(TFrmChkData&);
    int result;
};
const FailingCheckCase failingCheckCases[] = {
    {"stopped", [](TFrmChkData& w) { ASSERT_TRUE(userinput::Click(w.BtnClose)); }, 3},
    {"window closed", [](TFrmChkData& w) { w.reject(); }, 2}};

class InputRoadFailingCheck : public InputRoad, public ::testing::WithParamInterface<FailingCheckCase> {};

TEST_P(InputRoadFailingCheck, JointFailingTheCheckStaysInTheFormCommitted)
{
    const FailingCheckCase& c = GetParam();
    TJointData joint;
    calciotest::exampleEndPlateJoint(joint);
    Adjust(joint);
    joint.Braced = 0;
    Store(joint);
    driver.checkAnswer = c.answer;
    int repaints = 0;
    Input({[](TFrmInput1& f) {
               ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
               ASSERT_TRUE(userinput::Click(f.ChBoxCorr));
               ASSERT_TRUE(userinput::Click(f.BtnCalc));
           },
           [&](TFrmInput1& f) {
               EXPECT_TRUE(f.isVisible());
               EXPECT_EQ(InputCloseMode, 1);
               EXPECT_EQ(DM().Joint.State(), TTableState::Edit);
               EXPECT_TRUE(DrawingEnabled);
               repaints = f.RepaintRequests();
               f.RedrawJoint();
               EXPECT_EQ(f.RepaintRequests(), repaints + 1);  // repaints follow edits
               typeWithoutLeaving(f.EditLb, "1234");
               emit f.EditLb->editingFinished();
               ASSERT_TRUE(userinput::Click(f.BtnCancel));
           }});
    EXPECT_EQ(driver.seen, std::vector<std::string>{"check"});
    EXPECT_EQ(LastCheckResult, c.result);
    EXPECT_FALSE(zub::fileExistsNoCase(WorkDir, "Input.dat"));
    // The Cancel that follows gives back the joint as the form opened on it.
    EXPECT_FALSE(DM().Joint.FieldByName("Corrosive").AsBoolean());
    EXPECT_DOUBLE_EQ(DM().Joint.FieldByName("L_b").AsFloat(), 6000.0);
    EXPECT_DOUBLE_EQ(current.b->L, 6000.0);
}

INSTANTIATE_TEST_SUITE_P(Answers, InputRoadFailingCheck, ::testing::ValuesIn(failingCheckCases),
                         [](const auto& info) { return zubtest::caseTestName(info.param.name); });


// A value the check refuses, then Calculate: the form stays; Cancel then gives back the
// joint as the form opened on it, in the table and in the main window, as Cancel does
// after "Check all data" or with no Calculate at all.
struct RefusedCancelCase {
    const char* name;
    const char* thickness;  // the end plate's, typed over its 20 mm
    bool calculate;         // Calculate (refused), else "Check all data"
};
const RefusedCancelCase refusedCancelCases[] = {{"1 mm, Calculate", "1", true},
                                                {"0 mm, Calculate", "0", true},
                                                {"1 mm, Check all data", "1", false}};

class InputRoadRefusedCancel : public InputRoad, public ::testing::WithParamInterface<RefusedCancelCase> {};

TEST_P(InputRoadRefusedCancel, CancelAfterARefusedCalculationGivesBackTheJointAsItOpened)
{
    const RefusedCancelCase& c = GetParam();
    StoreMomentExample();
    const auto before = recordOf(record(), 1);
    TJointData reference;
    LoadJointFromTable(DM().Joint, reference);
    ASSERT_DOUBLE_EQ(reference.ep->t, 20.0);
    driver.checkAnswer = [](TFrmChkData& w) { ASSERT_TRUE(userinput::Click(w.BtnClose)); };
    Input({[&](TFrmInput1& f) {
               ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
               ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditT, c.thickness));
               ASSERT_TRUE(userinput::Click(c.calculate ? f.BtnCalc : f.BtnCheckAllData));
           },
           [](TFrmInput1& f) {
               EXPECT_TRUE(f.isVisible());
               ASSERT_TRUE(userinput::Click(f.BtnCancel));
           }});
    EXPECT_EQ(driver.seen, std::vector<std::string>{"check"});
    EXPECT_EQ(recordOf(record(), 1), before);
    jointsamples::expectSame(reference, current);
    EXPECT_DOUBLE_EQ(current.ep->t, 20.0);
    EXPECT_EQ(DM().Joint.State(), TTableState::Browse);
}

INSTANTIATE_TEST_SUITE_P(Ways, InputRoadRefusedCancel, ::testing::ValuesIn(refusedCancelCases),
                         [](const auto& info) { return zubtest::caseTestName(info.param.name); });


// A joint that no library calculates (a moment joint with flange cleats, taken on
// despite the check in development mode) shows the protocol at its first level and
// stays in the form; a later cancel gives back the joint as the form opened on it.
TEST_F(InputRoad, JointFailingInTheLibraryShowsTheProtocolAndStaysInTheForm)
{
    DevelopmentMode = true;
    TJointData joint;
    calciotest::exampleEndPlateJoint(joint);
    Adjust(joint);
    joint.SetCodConn(4);
    Store(joint);
    driver.checkAnswer = [](TFrmChkData& w) { ASSERT_TRUE(userinput::Click(w.BtnIgnoreDev)); };
    Input({[](TFrmInput1& f) {
               ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
               ASSERT_TRUE(userinput::Click(f.ChBoxCorr));
               ASSERT_TRUE(userinput::Click(f.BtnCalc));
           },
           [](TFrmInput1& f) {
               EXPECT_EQ(InputCloseMode, 1);
               EXPECT_EQ(DM().Joint.State(), TTableState::Edit);
               EXPECT_TRUE(DrawingEnabled);
               ASSERT_TRUE(userinput::Click(f.BtnCancel));
           }});
    DevelopmentMode = false;
    EXPECT_EQ(driver.seen, (std::vector<std::string>{"check", "protocol"}));
    EXPECT_EQ(LastCheckResult, 5);
    EXPECT_EQ(driver.protocolLevel, 1);
    EXPECT_TRUE(driver.protocolText.contains("not yet released")) << driver.protocolText.toStdString();
    EXPECT_FALSE(ResultsAvailable);
    for (QAction* a : {window->TBtnMpos, window->TBtnMneg, window->TBtnMN})
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    EXPECT_FALSE(DM().Joint.FieldByName("Corrosive").AsBoolean());
    EXPECT_TRUE(current.Loaded);
}

}  // namespace

namespace {

// The check buttons check the working joint, the page in front or all of it, and show
// the findings; the form stays open.
TEST_F(InputRoad, CheckButtonsShowTheFindingsOfThePageInFrontOrOfAll)
{
    TJointData joint;
    calciotest::exampleEndPlateJoint(joint);
    Adjust(joint);
    joint.Braced = 0;  // a finding of the general page
    Store(joint);
    Input({[](TFrmInput1& f) {
        ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetMembers));
        ASSERT_TRUE(userinput::Click(f.BtnCheckData));
        ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
        ASSERT_TRUE(userinput::Click(f.BtnCheckData));
        ASSERT_TRUE(userinput::Click(f.BtnCheckAllData));
        EXPECT_TRUE(f.isVisible());
        ASSERT_TRUE(userinput::Click(f.BtnCancel));
    }});
    ASSERT_EQ(driver.seen, std::vector<std::string>(3, "check"));
    const char* bracing = "Bracing not selected";
    EXPECT_EQ(driver.reports[0].find(bracing), std::string::npos);
    EXPECT_NE(driver.reports[1].find(bracing), std::string::npos);
    EXPECT_NE(driver.reports[2].find(bracing), std::string::npos);
}

// "Check data" on the loading page of a joint whose end plate breaks a detailing rule:
// the report counts what it lists, no error of the end plate's page; "Check all data"
// lists and counts that error.
TEST_F(InputRoad, CheckOfOnePageCountsWhatItLists)
{
    TJointData joint;
    calciotest::exampleEndPlateJoint(joint);
    Adjust(joint);
    joint.ep->SetE(0);  // no bolt row above the beam of an extended end plate
    Store(joint);
    Input({[](TFrmInput1& f) {
        ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetForces));
        ASSERT_TRUE(userinput::Click(f.BtnCheckData));
        ASSERT_TRUE(userinput::Click(f.BtnCheckAllData));
        ASSERT_TRUE(userinput::Click(f.BtnCancel));
    }});
    ASSERT_EQ(driver.seen, std::vector<std::string>(2, "check"));
    const auto totals = [](int errors) {
        return LangText("CheckData", "All") + ": \\tab " + std::to_string(errors) + " " +
               LangText("CheckData", "Errors");
    };
    const std::string rule = LangText("CheckData", "Eep1");
    EXPECT_EQ(driver.reports[0].find(rule), std::string::npos);
    EXPECT_NE(driver.reports[0].find(totals(0)), std::string::npos) << driver.reports[0];
    EXPECT_NE(driver.reports[1].find(rule), std::string::npos);
    EXPECT_NE(driver.reports[1].find(totals(1)), std::string::npos) << driver.reports[1];
}

// The input command needs an open joint table; with the IF button down it opens the
// data-file window instead of the form.
TEST_F(InputRoad, InputCommandOpensTheFormOrTheDataFileWindow)
{
    StoreMomentExample();
    EXPECT_TRUE(window->Inputdata1->isEnabled());
    window->TBtnIF->setChecked(true);
    window->Inputdata1->trigger();
    EXPECT_EQ(driver.seen, std::vector<std::string>{"FrmDatFile"});
    window->TBtnIF->setChecked(false);
    Input({[](TFrmInput1& f) { ASSERT_TRUE(userinput::Click(f.BtnCancel)); }});
    EXPECT_FALSE(driver.ranOut);
    DM().Joint.Close();
    window->RefreshMainWindow();
    EXPECT_FALSE(window->BtnInput->isEnabled());
    EXPECT_FALSE(window->Inputdata1->isEnabled());
}

// The disk of the working folder fills up while the library writes its files: no file
// may grow beyond 4 kB from the moment the calculation window shows the data file until
// it closes (the joint table and the data file are written before).
class DiskFullWhileCalculating : public TCalcDisplay {
public:
    DiskFullWhileCalculating() : previous_(SetCalcDisplay(this)) {}
    ~DiskFullWhileCalculating() override { SetCalcDisplay(previous_); }
    void BeginCalculation() override {}
    void ShowDataFile(const std::string&) override { full_.emplace(4096); }
    void SetCaption(const std::string&) override {}
    void EndCalculation() override { full_.reset(); }

private:
    TCalcDisplay* previous_;
    std::optional<zubtest::FileSizeLimit> full_;
};

// A calculation on a disk that fills up says so and shows no results: the protocol
// window names the disk, the result commands stay off and no result file is left for
// them. Before, the result box showed M_j,Rd and Results... the cut note. With room
// again, Calculate gives the results.
TEST_F(InputRoad, AFullDiskSaysSoAndShowsNoResults)
{
    StoreMomentExample();
    {
        const DiskFullWhileCalculating full;
        Input({[](TFrmInput1& f) { ASSERT_TRUE(userinput::Click(f.BtnCalc)); },
               [](TFrmInput1& f) {
                   EXPECT_EQ(InputCloseMode, 1);
                   ASSERT_TRUE(userinput::Click(f.BtnCancel));
               }});
    }
    EXPECT_EQ(driver.seen, std::vector<std::string>{"protocol"});
    EXPECT_EQ(driver.protocolLevel, 1);
    EXPECT_TRUE(driver.protocolText.contains("The disk is full: the file " + QString::fromStdString(WorkDir)))
        << driver.protocolText.toStdString();
    EXPECT_FALSE(ResultsAvailable);
    window->RefreshMainWindow();
    EXPECT_FALSE(window->Results1->isEnabled());
    EXPECT_FALSE(window->BtnResults->isEnabled());
    for (const char* name : {"results1.out", "CALCNOTE1.OUT", "MN.OUT"})
        EXPECT_FALSE(zub::fileExistsNoCase(WorkDir, name)) << name;

    driver.seen.clear();
    Input({[](TFrmInput1& f) { ASSERT_TRUE(userinput::Click(f.BtnCalc)); }});
    EXPECT_TRUE(driver.seen.empty()) << ::testing::PrintToString(driver.seen);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_TRUE(window->Results1->isEnabled());
    EXPECT_TRUE(window->BtnResults->isEnabled());
}

// Something in the working folder at a name the calculation writes that is no file of
// the program's own (a link to a user's file elsewhere, a second name of one, a device
// node, a FIFO, a folder): Calculate writes nothing there and removes nothing, a message
// names it, the form stays, and no results show. Once it is gone, Calculate gives the
// results.
using zubtest::Foreign;

const char* const calculatedNames[] = {"Input.dat", "RESULTS1.OUT", "CALCNOTE1.OUT", "protocol.out", "negM.DAT"};
const Foreign foreignKinds[] = {Foreign::Device, Foreign::Fifo, Foreign::Link, Foreign::Folder, Foreign::HardLink};

class InputRoadForeign : public InputRoad, public ::testing::WithParamInterface<std::tuple<const char*, Foreign>> {};

TEST_P(InputRoadForeign, CalculateLeavesWhatIsNoFileOfTheProgramsAndSaysSo)
{
    const auto [name, kind] = GetParam();
    env.messages.clear();
    StoreMomentExample();
    const shelltest::TempFolder elsewhere;
    std::optional<zubtest::ForeignEntry> entry(std::in_place, kind, work.file(name), elsewhere.file("mine.txt"));
    if (!entry->made())
        GTEST_SKIP() << "no device node may be made here";
    std::vector<std::string> said;
    Input({[](TFrmInput1& f) { ASSERT_TRUE(userinput::Click(f.BtnCalc)); },
           [&](TFrmInput1& f) {
               EXPECT_EQ(InputCloseMode, 1);
               for (const TMessageDialog& d : env.messages)
                   said.push_back(d.message);
               ASSERT_TRUE(userinput::Click(f.BtnCancel));
           }});
    EXPECT_TRUE(driver.seen.empty()) << ::testing::PrintToString(driver.seen);
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
    const char* what = kind == Foreign::Link       ? " is a link"
                       : kind == Foreign::HardLink ? " is a file with another name as well"
                                                   : " is not a regular file";
    EXPECT_NE(said.front().find(work.file(name) + what), std::string::npos) << said.front();
    EXPECT_FALSE(ResultsAvailable);
    entry->expectUnchanged();

    // Gone: the joint calculates.
    entry.reset();
    std::error_code ec;
    std::filesystem::remove_all(work.file(name), ec);
    driver.seen.clear();
    Input({[](TFrmInput1& f) { ASSERT_TRUE(userinput::Click(f.BtnCalc)); }});
    EXPECT_TRUE(driver.seen.empty()) << ::testing::PrintToString(driver.seen);
    EXPECT_TRUE(ResultsAvailable);
}

INSTANTIATE_TEST_SUITE_P(Entries, InputRoadForeign,
                         ::testing::Combine(::testing::ValuesIn(calculatedNames), ::testing::ValuesIn(foreignKinds)),
                         [](const auto& info) {
                             return zubtest::caseTestName(std::get<0>(info.param)) + "_" +
                                    zubtest::caseTestName(zubtest::foreignName(std::get<1>(info.param)));
                         });


}  // namespace

// What the user types stays what it says and the check before the calculation refuses
// what the libraries would, naming the field: "1e308" was stored as 1308 (its "e"
// dropped), "99999999999999999999999999999" passed as "End plate... OK", and a factor
// the project file did not hold (0) was written as 0.00, for which the library put its
// own. Nothing is calculated; the form stays, and Cancel gives the joint back.
struct AbsurdCase {
    const char* name;
    const char* thickness;  // typed over the end plate's 20 mm
    double gammaM0;         // the project's
    const char* said;       // in the check report, named as the page labels the field
};
const AbsurdCase absurdCases[] = {
    {"1e308 typed", "1e308", 1.1, "Thickness = 1e+308 mm lies beyond 500 mm"},
    {"thirty digits typed", "99999999999999999999999999999", 1.1, "Thickness = 1e+29 mm lies beyond 500 mm"},
    {"0.001 typed", "0.001", 1.1, "Thickness = 0.001 mm lies below 1 mm"},
    {"no factor given", "20", 0.0, "The project's partial safety factor GammaM0 = 0 lies outside 1 to 10"},
};

class InputRoadAbsurd : public InputRoad, public ::testing::WithParamInterface<AbsurdCase> {};

TEST_P(InputRoadAbsurd, AbsurdValuesAndFactorsStopTheCalculationNamed)
{
    const AbsurdCase& c = GetParam();
    StoreMomentExample();  // opens the main window, which reads the project anew
    Project().SetGammaM0(c.gammaM0);
    const auto before = recordOf(record(), 1);
    driver.checkAnswer = [](TFrmChkData& w) { ASSERT_TRUE(userinput::Click(w.BtnClose)); };
    QString shown;
    Input({[&](TFrmInput1& f) {
               ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
               ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditT, c.thickness));
               shown = f.FrameEndPlate->EditT->text();
               ASSERT_TRUE(userinput::Click(f.BtnCalc));
           },
           [](TFrmInput1& f) {
               EXPECT_TRUE(f.isVisible());
               ASSERT_TRUE(userinput::Click(f.BtnCancel));
           }});
    EXPECT_NE(shown.toStdString(), "1308");
    EXPECT_EQ(driver.seen, std::vector<std::string>{"check"});
    ASSERT_EQ(driver.reports.size(), 1u);
    EXPECT_NE(driver.reports[0].find(c.said), std::string::npos) << driver.reports[0];
    EXPECT_EQ(driver.reports[0].find("0000000000"), std::string::npos) << driver.reports[0];
    EXPECT_FALSE(zub::fileExistsNoCase(WorkDir, "Input.dat"));
    EXPECT_EQ(recordOf(record(), 1), before);
    EXPECT_DOUBLE_EQ(current.ep->t, 20.0);
}

INSTANTIATE_TEST_SUITE_P(Typed, InputRoadAbsurd, ::testing::ValuesIn(absurdCases),
                         [](const auto& info) { return zubtest::caseTestName(info.param.name); });


namespace {

using namespace inputroadtest;

/// Every column of the table's rows as SQLite holds them: type and bytes.
std::string storedRows(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string rows;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM joints ORDER BY rowid", -1, &stmt, nullptr), SQLITE_OK);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const int type = sqlite3_column_type(stmt, i);
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, i));
            rows += sqlite3_column_name(stmt, i) + std::string(":") + std::to_string(type) + ":" +
                    std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i))) + "\n";
        }
        rows += "--\n";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

}  // namespace

// The project file replaced by random bytes (or emptied, or naming design code 0): the
// form offered no steel grade, so the joint lost its grades, and Calculate stored it so;
// putting the project file back did not bring them back. Calculate is refused while the
// design code cannot be read, naming why; the stored record stays byte for byte. Close
// stored the edited joint without a word meanwhile (t_ep 21 in the table): it says
// that the joint cannot be stored and asks, and either stays open or closes on the
// joint as it is stored, as Calculate's message says. All three files are said at the
// start, design code 0 too (before, only when a joint was calculated). The project
// manager stored a joint's name (with OK, or as another joint was chosen), its ID, a
// joint moved or copied onto a new ID and a new joint without a word: every road that
// stores a joint says the same, and the table stays as it was.
struct UnreadableFile {
    const char* name;
    std::string file;
    const char* said;
};
enum class Leave {
    Calculate, CloseAnsweredNo, CloseAnsweredYes, CloseUnchanged,
    // The project manager's roads, on the joint J1 beside K2.
    NameThenOk, NameThenOtherJoint, IdThenEnter, MoveOntoNewId, CopyOntoNewId, NewJoint
};
struct UnreadableWay {
    const char* name;
    Leave leave;
    const char* said;  // the first message, "" for none
    bool staysOpen;
};
bool byProjectManager(Leave leave)
{
    return leave >= Leave::NameThenOk;
}
struct UnreadableCase {
    UnreadableFile file;
    UnreadableWay way;
};

// Every way on every file; the project manager asks the rule the form asks: on the
// file of the report.
std::vector<UnreadableCase> unreadableCases()
{
    std::string noise(268, '\0');
    std::mt19937 random(268);
    for (char& c : noise)
        c = static_cast<char>(random() & 0xFF);
    const UnreadableFile files[] = {
        {"random bytes", noise, "it holds bytes that are no text"},
        {"empty", "", "it is empty"},
        {"design code 0",
         "[Project]\nTitle1=Hall\nDesignCode=0\n[CalcMod]\nGammaM0=1.1\nGammaM1=1.1\nGammaM2=1.25\n"
         "GammaMb=1.25\nGammaMw=1.25\n",
         "DesignCode = 0 names no design code"},
    };
    const UnreadableWay ways[] = {
        {"Calculate", Leave::Calculate, "The joint is neither stored nor calculated", true},
        {"Close, answered No", Leave::CloseAnsweredNo, "The joint cannot be stored", true},
        {"Close, answered Yes", Leave::CloseAnsweredYes, "The joint cannot be stored", false},
        {"Close without a change", Leave::CloseUnchanged, "", false},
        {"project manager: name, OK", Leave::NameThenOk, "The joint cannot be stored", false},
        {"project manager: name, another joint", Leave::NameThenOtherJoint, "The joint cannot be stored", false},
        {"project manager: ID, Enter", Leave::IdThenEnter, "The joint cannot be stored", false},
        {"project manager: moved onto K9", Leave::MoveOntoNewId, "The joint cannot be stored", false},
        {"project manager: copied onto K9", Leave::CopyOntoNewId, "The joint cannot be stored", false},
        {"project manager: new joint", Leave::NewJoint, "The joint cannot be stored", false},
    };
    std::vector<UnreadableCase> cases;
    for (const auto& c : files)
        for (const auto& way : ways)
            if (!byProjectManager(way.leave) || &c == &files[0])
                cases.push_back({c, way});
    return cases;
}

class InputRoadUnreadable : public InputRoad, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(InputRoadUnreadable, ProjectWithoutAReadableDesignCodeChangesNoJoint)
{
    const UnreadableFile& c = GetParam().file;
    const UnreadableWay& way = GetParam().way;
    // The project manager on the project, J1 chosen in its tree, then the road taken.
    const auto projectManagerRoad = [&](Leave leave) {
        // The project manager (a modal window, shown here) and its copy dialog are the
        // test's own to answer.
        driver.answeredByTest = [](const QWidget& w) {
            return dynamic_cast<const TFrmProject*>(&w) || dynamic_cast<const TFrmCopyJoint*>(&w);
        };
        TFrmProject pm(nullptr, &working);
        pm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pm));
        QTreeWidgetItem* project = pm.ProjectItem("P");
        ASSERT_NE(project, nullptr);
        project->setExpanded(true);
        QTreeWidgetItem* joints = pm.JointsItem(project);
        ASSERT_NE(joints, nullptr);
        joints->setExpanded(true);
        ASSERT_EQ(joints->childCount(), 2);
        ASSERT_TRUE(userinput::ClickItem(pm.TreeView, joints->child(1)));
        ASSERT_EQ(pm.EdJointID->text(), QStringLiteral("J1"));
        env.messages.clear();
        const auto copyOrMove = [&](QPushButton* command) {
            userinput::WhenInFront<TFrmCopyJoint>([](TFrmCopyJoint& d) {
                EXPECT_TRUE(userinput::Choose(d.CBoxProjects, QStringLiteral("P")));
                EXPECT_TRUE(userinput::Type(d.EditJointNewName, QStringLiteral("K9")));
                EXPECT_TRUE(userinput::Click(d.BtnOK));
            });
            ASSERT_TRUE(userinput::Click(command));
        };
        switch (leave) {
        case Leave::NameThenOk:
            ASSERT_TRUE(userinput::Type(pm.DBEditJointName, QStringLiteral("Renamed"), /*leaveWithTab=*/false));
            ASSERT_TRUE(userinput::Click(pm.BtnOK));
            break;
        case Leave::NameThenOtherJoint:
            ASSERT_TRUE(userinput::Type(pm.DBEditJointName, QStringLiteral("Renamed"), /*leaveWithTab=*/false));
            ASSERT_TRUE(userinput::ClickItem(pm.TreeView, joints->child(0)));
            break;
        case Leave::IdThenEnter:
            ASSERT_TRUE(userinput::Type(pm.EdJointID, QStringLiteral("K9"), /*leaveWithTab=*/false));
            QTest::keyClick(pm.EdJointID, Qt::Key_Return);
            break;
        case Leave::MoveOntoNewId:
            copyOrMove(pm.BtnMoveJoint);
            break;
        case Leave::CopyOntoNewId:
            copyOrMove(pm.BtnCopyJoint);
            break;
        default:
            ASSERT_TRUE(userinput::Click(pm.BtnNewJoint));
            break;
        }
        QApplication::processEvents();
        if (pm.isVisible())
            QTest::keyClick(pm.TreeView, Qt::Key_Escape);
    };
    std::vector<std::string> asked;
    SetMessageSink([&](const TMessageDialog& d) {
        env.messages.push_back(d);
        if (d.message == LangText("MainInput", "DiscardChanges"))
            return static_cast<int>(mrYes);
        if (d.message.find("cannot be stored") != std::string::npos) {
            asked.push_back(d.message);
            return static_cast<int>(way.leave == Leave::CloseAnsweredYes ? mrYes : mrNo);
        }
        return d.defaultResult;
    });
    ASSERT_TRUE(zub::writeOwnFile(work.file("P.zpf"), c.file));
    Project().SetName("");
    env.messages.clear();
    Project().SetName("P");
    ASSERT_EQ(Project().DesignCode(), 0);
    // Said when the project opens.
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_NE(env.messages[0].message.find(c.said), std::string::npos) << env.messages[0].message;
    if (byProjectManager(way.leave)) {
        TJointData other;
        calciotest::exampleEndPlateJoint(other);
        other.Joint_ID = "K2";
        SaveJointToTable(DM().Joint, other, /*append=*/true);
    }
    StoreMomentExample();
    ASSERT_FALSE(current.ep->Material->GetMaterialName(0).empty());
    // Stamped as every joint this version stores: the project manager takes the
    // table as it is, without converting it.
    for (int rec = 1; DM().Joint.MoveTo(rec); ++rec) {
        DM().Joint.Edit();
        DM().Joint.FieldByName("Version").SetAsString(ProgramVersionText());
        DM().Joint.Post();
    }
    DM().Joint.Last();
    const std::string before = storedRows(record());
    env.messages.clear();
    if (byProjectManager(way.leave)) {
        projectManagerRoad(way.leave);
    } else {
        std::deque<std::function<void(TFrmInput1&)>> steps{[&](TFrmInput1& f) {
            ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
            if (way.leave != Leave::CloseUnchanged) {
                ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditT, "21"));
            }
            ASSERT_TRUE(userinput::Click(way.leave == Leave::Calculate ? f.BtnCalc : f.BtnClose));
        }};
        // Where the form stays open, it is left with Cancel, which discards the edit.
        if (way.staysOpen)
            steps.push_back([](TFrmInput1& f) {
                EXPECT_TRUE(f.isVisible());
                ASSERT_TRUE(userinput::Click(f.BtnCancel));
            });
        Input(std::move(steps));
    }
    EXPECT_TRUE(driver.seen.empty());
    if (*way.said) {
        ASSERT_FALSE(env.messages.empty());
        const std::string said = env.messages.front().message;
        EXPECT_NE(said.find(way.said), std::string::npos) << said;
        EXPECT_NE(said.find(work.file("P.zpf")), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(asked.size(), way.leave == Leave::Calculate ? 0u : 1u);
    } else {
        EXPECT_TRUE(env.messages.empty()) << env.messages.front().message;
    }
    EXPECT_FALSE(zub::fileExistsNoCase(WorkDir, "Input.dat"));
    EXPECT_TRUE(storedRows(record()) == before);
    EXPECT_DOUBLE_EQ(current.ep->t, 20.0);
    EXPECT_FALSE(current.ep->Material->GetMaterialName(0).empty());
    Project().SetName("");
}

INSTANTIATE_TEST_SUITE_P(FilesAndWays, InputRoadUnreadable, ::testing::ValuesIn(unreadableCases()),
                         [](const auto& info) {
                             return zubtest::caseTestName(info.param.file.name) + "_" +
                                    zubtest::caseTestName(info.param.way.name);
                         });


// Calculate refused for want of a design code advises to put the project's file back
// from a copy: done while the form stays open, the next Calculate calculated nothing all
// the same (only a restart did). The file is read again as it changed, and the joint is
// calculated at once.
TEST_F(InputRoad, CalculateAfterTheProjectFileIsPutBackCalculates)
{
    const std::string good = "[Project]\nTitle1=Hall\nDesignCode=1\n[CalcMod]\nGammaM0=1.1\nGammaM1=1.1\n"
                             "GammaM2=1.25\nGammaMb=1.25\nGammaMw=1.25\n";
    ASSERT_TRUE(zub::writeOwnFile(work.file("P.zpf"), "[Project]\nTitle1=Hall\nDesignCode=0\n"));
    Project().SetName("");
    Project().SetName("P");
    ASSERT_EQ(Project().DesignCode(), 0);
    StoreMomentExample();
    env.messages.clear();
    Input({[](TFrmInput1& f) { ASSERT_TRUE(userinput::Click(f.BtnCalc)); },
           [&](TFrmInput1& f) {
               // Refused, the form stays open; the file is put back meanwhile.
               EXPECT_TRUE(f.isVisible());
               ASSERT_EQ(env.messages.size(), 1u);
               EXPECT_NE(env.messages[0].message.find("DesignCode = 0 names no design code"), std::string::npos)
                   << env.messages[0].message;
               EXPECT_FALSE(ResultsAvailable);
               ASSERT_TRUE(zub::writeOwnFile(work.file("P.zpf"), good));
               ASSERT_TRUE(userinput::Click(f.BtnCalc));
           }});
    EXPECT_FALSE(driver.ranOut) << "the form stayed open";
    EXPECT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(Project().DesignCode(), 1);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_TRUE(zub::fileExistsNoCase(WorkDir, "Input.dat"));
    EXPECT_FALSE(zub::findFileNoCase(WorkDir, "results1.out").empty());
    Project().SetName("");
}

namespace {

// A calculated joint, opened again, changed to a value the check refuses and
// calculated, then cancelled and the change discarded: the stored joint is the one
// calculated, and its results stay, with their view and the Results command (they were
// emptied and greyed). Where the library was called meanwhile and failed (on a full
// disk), the files it removed are put back: the results stay all the same.
struct DiscardCase {
    const char* name;
    int sign;       // moment sign of the joint, 0 for the header plate
    int view;       // the view its results open in
    bool diskFull;  // the change a plate of 25 mm, calculated on a full disk; else
                    // a plate of 0 mm, refused by the check
};
const DiscardCase discardCases[] = {{"moment joint, positive", 1, kPositiveMoment, false},
                                    {"moment joint, negative", 2, kNegativeMoment, false},
                                    {"header plate", 0, 0, false},
                                    {"the library called", 1, kPositiveMoment, true}};

class InputRoadDiscard : public InputRoad, public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(InputRoadDiscard, DiscardAfterARefusedCalculationKeepsTheResultsOfTheStoredJoint)
{
    const DiscardCase& c = GetParam();
    if (c.sign > 0) {
        StoreMomentExample(c.sign);
    } else {
        TJointData joint;
        calciotest::exampleHeaderPlateJoint(joint);
        jointsamples::boltLayout(*joint.ep->Bolts, "M20", "8.8", 2, {50, 100, 50}, 2, {35, 80, 35});
        joint.ep->Bolts->Bolt.ShearInThread = true;
        Store(joint);
    }
    Input({[](TFrmInput1& f) { ASSERT_TRUE(userinput::Click(f.BtnCalc)); }});
    ASSERT_TRUE(ResultsAvailable) << ::testing::PrintToString(driver.seen);
    const std::string results = fileText(zub::findFileNoCase(WorkDir, "results1.out"));
    const auto stored = recordOf(record(), 1);
    const std::string failureMode = ResultTexts().FailureModeText;

    driver.seen.clear();
    driver.checkAnswer = [](TFrmChkData& w) { ASSERT_TRUE(userinput::Click(w.BtnClose)); };
    {
        std::optional<DiskFullWhileCalculating> full;
        if (c.diskFull)
            full.emplace();
        Input({[&c](TFrmInput1& f) {
                   ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
                   ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditT, c.diskFull ? "25" : "0"));
                   ASSERT_TRUE(userinput::Click(f.BtnCalc));
               },
               [](TFrmInput1& f) {
                   EXPECT_TRUE(f.isVisible());
                   ASSERT_TRUE(userinput::Click(f.BtnCancel));
               }});
    }
    EXPECT_EQ(driver.seen, std::vector<std::string>{c.diskFull ? "protocol" : "check"});
    EXPECT_EQ(recordOf(record(), 1), stored);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_TRUE(window->BtnResults->isEnabled());
    EXPECT_TRUE(window->Results1->isEnabled());
    EXPECT_EQ(fileText(zub::findFileNoCase(WorkDir, "results1.out")), results);
    EXPECT_EQ(ResultTexts().FailureModeText, failureMode);
    if (c.sign > 0) {
        EXPECT_EQ(MomentView, c.view);
        QAction* down[] = {window->TBtnMpos, window->TBtnMneg, window->TBtnMN};
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(down[v]->isChecked(), v == c.view) << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Joints, InputRoadDiscard, ::testing::ValuesIn(discardCases),
                         [](const auto& info) { return zubtest::caseTestName(info.param.name); });


}  // namespace

namespace {

// A change the check refuses is posted for the calculation; typed back to the stored
// value and closed, the form holds the joint as stored, and so does the record now:
// the refused plate of 0 mm stayed stored while the form showed 20. Typed to another
// value, that value is stored and the results go.
struct TypedBackCase {
    const char* typedBack;
    double stored;  // t of the end plate afterwards [mm]
    bool resultsKept;
};
const TypedBackCase typedBackCases[] = {{"20", 20.0, true}, {"25", 25.0, false}};

class InputRoadTypedBack : public InputRoad, public ::testing::WithParamInterface<TypedBackCase> {};

TEST_P(InputRoadTypedBack, CloseAfterARefusedCalculationStoresWhatTheFormHolds)
{
    const TypedBackCase& c = GetParam();
    StoreMomentExample();
    Input({[](TFrmInput1& f) { ASSERT_TRUE(userinput::Click(f.BtnCalc)); }});
    ASSERT_TRUE(ResultsAvailable);
    const auto stored = recordOf(record(), 1);
    driver.checkAnswer = [](TFrmChkData& w) { ASSERT_TRUE(userinput::Click(w.BtnClose)); };
    Input({[](TFrmInput1& f) {
               ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
               ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditT, "0"));
               ASSERT_TRUE(userinput::Click(f.BtnCalc));
           },
           [&c](TFrmInput1& f) {
               // The form in front again, as the check window leaves it for a user.
               QApplication::setActiveWindow(&f);
               ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
               ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditT, c.typedBack));
               ASSERT_TRUE(userinput::Click(f.BtnClose));
           }});
    EXPECT_DOUBLE_EQ(DM().Joint.FieldByName("t_ep").AsFloat(), c.stored);
    EXPECT_DOUBLE_EQ(current.ep->t, c.stored);
    if (c.resultsKept) {
        EXPECT_EQ(recordOf(record(), 1), stored);
    }
    EXPECT_EQ(ResultsAvailable, c.resultsKept);
    EXPECT_EQ(window->BtnResults->isEnabled(), c.resultsKept);
    EXPECT_EQ(window->TBtnMpos->isChecked(), c.resultsKept);
    EXPECT_EQ(DM().Joint.State(), TTableState::Browse);
}

INSTANTIATE_TEST_SUITE_P(Thicknesses, InputRoadTypedBack, ::testing::ValuesIn(typedBackCases),
                         [](const auto& info) { return "Typed" + std::string(info.param.typedBack) + "mm"; });


}  // namespace

namespace {

// Two programs on one joint: the test's own connection to the joint table is the other
// program, which stores a plate thickness of 12 mm (or deletes the joint) while the form
// is open on it; the form's Close of a plate height of 500 mm asks first, naming the
// joint and the thickness with its three values, and stores only what the user chose.
struct CloseOverCase {
    const char* name;
    bool deleted;  // the other program deletes the joint, else stores its thickness
    int answer;
};

void PrintTo(const CloseOverCase& c, std::ostream* out)
{
    *out << c.name;
}

class InputRoadCloseOver : public InputRoad, public ::testing::WithParamInterface<CloseOverCase> {};

// Only what the other program changed is asked about: the one thickness.
TEST_P(InputRoadCloseOver, CloseOverAJointChangedElsewhereAsksFirst)
{
    const CloseOverCase& c = GetParam();
    StoreMomentExample();
    const double height = DM().Joint.FieldByName("h_ep").AsFloat();
    ASSERT_NE(height, 500.0);
    std::vector<TMessageDialog> asked;
    SetMessageSink([&](const TMessageDialog& d) {
        if (d.caption == LangText("JointStore", "Caption")) {
            asked.push_back(d);
            return c.answer;
        }
        return d.message == LangText("MainInput", "DiscardChanges") ? mrYes : d.defaultResult;
    });
    const auto otherProgram = [&] {
        TTable other;
        other.SetFileName(record());
        other.Open();
        if (c.deleted) {
            other.Delete();
            return;
        }
        other.Edit();
        other.FieldByName("t_ep").SetAsFloat(12.0);
        other.Post();
    };
    std::deque<std::function<void(TFrmInput1&)>> steps{[&](TFrmInput1& f) {
        otherProgram();
        ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(f.PgCtrlComp, f.SheetEndPlate));
        ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditH, "500"));
        ASSERT_TRUE(userinput::Click(f.BtnClose));
    }};
    if (c.answer == mrNo)
        steps.push_back([&](TFrmInput1& f) {
            // Nothing of the form was stored: the other program's thickness stands.
            EXPECT_TRUE(f.isVisible());
            TTable look;
            look.SetFileName(record());
            look.Open();
            EXPECT_DOUBLE_EQ(look.FieldByName("t_ep").AsFloat(), 12.0);
            EXPECT_DOUBLE_EQ(look.FieldByName("h_ep").AsFloat(), height);
            ASSERT_TRUE(userinput::Click(f.BtnCancel));
        });
    Input(std::move(steps));
    ASSERT_EQ(asked.size(), 1u);
    const std::string& message = asked[0].message;
    EXPECT_NE(message.find(current.Joint_Nam), std::string::npos) << message;
    if (c.deleted)
        EXPECT_NE(message.find("deleted"), std::string::npos) << message;
    else
        EXPECT_EQ(message.substr(asked[0].scrolledBegin, asked[0].scrolledEnd - asked[0].scrolledBegin),
                  "\r\nEnd plate: thickness: 20 mm when the form read it, 12 mm in the table now, 20 mm in the form")
            << message;
    TTable look;
    look.SetFileName(record());
    look.Open();
    ASSERT_EQ(look.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(look.FieldByName("t_ep").AsFloat(), c.answer == mrNo ? 12.0 : 20.0);
    EXPECT_DOUBLE_EQ(look.FieldByName("h_ep").AsFloat(), c.answer == mrNo ? height : 500.0);
    EXPECT_EQ(DM().Joint.State(), TTableState::Browse);
}

INSTANTIATE_TEST_SUITE_P(Answers, InputRoadCloseOver,
                         ::testing::Values(CloseOverCase{"ChangedKeepEditing", false, mrNo},
                                           CloseOverCase{"ChangedStoreOverIt", false, mrYes},
                                           CloseOverCase{"DeletedStoreAnew", true, mrYes}),
                         [](const auto& info) { return std::string(info.param.name); });

// A change posted for a refused calculation is not put back by Cancel over what another
// program stored since: the record stays as that program left it, and that is said.
TEST_F(InputRoad, CancelAfterARefusedCalculationLeavesAChangeMadeElsewhere)
{
    StoreMomentExample();
    driver.checkAnswer = [](TFrmChkData& w) { ASSERT_TRUE(userinput::Click(w.BtnClose)); };
    Input({[](TFrmInput1& f) {
               ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
               ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditT, "1"));
               ASSERT_TRUE(userinput::Click(f.BtnCalc));
           },
           [&](TFrmInput1& f) {
               TTable other;
               other.SetFileName(record());
               other.Open();
               other.Edit();
               other.FieldByName("h_ep").SetAsFloat(500.0);
               other.Post();
               ASSERT_TRUE(userinput::Click(f.BtnCancel));
           }});
    EXPECT_EQ(driver.seen, std::vector<std::string>{"check"});
    EXPECT_DOUBLE_EQ(DM().Joint.FieldByName("t_ep").AsFloat(), 1.0);
    EXPECT_DOUBLE_EQ(DM().Joint.FieldByName("h_ep").AsFloat(), 500.0);
    const std::string said = LangFormat("JointStore", "NotPutBack", {current.Joint_Nam});
    EXPECT_TRUE(std::any_of(env.messages.begin(), env.messages.end(),
                            [&](const TMessageDialog& d) { return d.message == said; }));
}

}  // namespace
