// Joints entered from a new record through the input form as an engineer enters them,
// reaching every control through the pages, by key and mouse, and calculated through
// the form's Calculate button: the data file written holds what a hand-written data
// file of the same joint holds, and the library gives for it the results that it gives
// for that hand-written file.
#include <QStatusBar>  // before the edits, which keep one

#include "inputroadtest.h"

#include "userinput.h"

#include "shell/frames/boltdataframe.h"
#include "shell/frames/cleatframe.h"
#include "shell/frames/frameedit.h"
#include "shell/input/input_forces.h"
#include "shell/input/input_welds.h"
#include "shell/input/jointkindrules.h"
#include "shell/frames/plateframe.h"
#include "shell/projman/projectops.h"
#include "ui/qonedits.h"

#include "common/ini.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>
#include <cstdlib>
#include <map>

namespace {

using namespace inputroadtest;
namespace ui = userinput;

/// The hand-written data files.
std::string expectedFile(const std::string& name)
{
    return ZUB_SOURCE_DIR "/main/shell/mainwin/tests/data/" + name;
}

/// The numbered records of a moment data file, and its "*Key=value" lines that the
/// library reads.
struct MomentFile {
    std::map<int, double> records;
    std::map<std::string, std::string> keys;
};

MomentFile readMomentFile(const std::string& path)
{
    static const char* const read[] = {"Model",     "Al_TSTUB",   "CorrEnv", "DesignProc",
                                       "MNInter",   "MomentSign", "WeldDesign", "Joint_ID",
                                       "Beam",      "Column",     "Endplate",   "Haunch",
                                       "Stiffeners"};
    MomentFile f;
    std::istringstream in(fileText(path));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (line[0] == '*') {
            const auto eq = line.find('=');
            if (eq == std::string::npos)
                continue;
            const std::string key = line.substr(1, eq - 1);
            for (const char* k : read)
                if (key == k)
                    f.keys[key] = line.substr(eq + 1);
            continue;
        }
        const int record = StrToIntSafe(line.substr(0, 4));
        EXPECT_EQ(f.records.count(record), 0u) << "record " << record << " twice in " << path;
        f.records[record] = StrToFloatSafe(line.size() > 5 ? line.substr(5, 9) : "");
    }
    return f;
}

/// Every key of every section of a simple joint's data file but the machine's folders,
/// without the comments; numbers are compared as numbers.
using IniValues = std::map<std::string, std::string>;

IniValues readIniFile(const std::string& path)
{
    IniValues values;
    std::istringstream in(fileText(path));
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = section + "." + line.substr(0, eq);
        if (key == "Settings.AppDir" || key == "Settings.WorkDir" || key == "Settings.Created")
            continue;  // the machine's folders, the program's version
        std::string value = line.substr(eq + 1);
        value = value.substr(0, value.find(" ! "));  // a comment follows
        while (!value.empty() && value.back() == ' ')
            value.pop_back();
        values[key] = value;
    }
    return values;
}

bool sameValue(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA);
    const double y = std::strtod(b.c_str(), &endB);
    return !a.empty() && !b.empty() && *endA == '\0' && *endB == '\0' && std::fabs(x - y) < 0.005;
}

class FormEntry : public InputRoad {
protected:
    void SetUp() override
    {
        InputRoad::SetUp();
        // The partial factors a new project takes from the program's settings.
        Project().SetGammaM0(1.1);
        Project().SetGammaM1(1.1);
        Project().SetGammaM2(1.25);
        Project().SetGammaMb(1.25);
        Project().SetGammaMw(1.25);
    }

    /// A new joint as the project manager adds it; a kind the form's lists do not
    /// offer, and a haunch, which the form has no switch for, stand in the record as a
    /// joint handed over by another program holds them.
    void NewJoint(int framing = 0, int cfg = 0, int conn = 0, bool haunch = false)
    {
        TTable& table = DM().Joint;
        AppendNewJoint(table, "K1");
        if (haunch) {
            table.Edit();
            table.FieldByName("FLAG_HB").SetAsBoolean(true);
            table.Post();
        }
        if (framing > 0)
            jointsamples::handedOverKind(table, framing, cfg, conn);
        OpenLastRecord();
    }

    // ---- the user's steps

    /// The braced frame of a moment joint whose kind came with its record.
    static void ChooseBraced(TFrmInput1& f)
    {
        ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
        ASSERT_TRUE(ui::Click(f.RGrpBrace->Button(0)));
        // A new record holds no design procedure: the first is chosen.
        ASSERT_TRUE(ui::Choose(f.CBoxDesignProc, f.CBoxDesignProc->itemText(0)));
    }
    static void ChooseKind(TFrmInput1& f, int framing, int cfg, int conn)
    {
        ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
        ASSERT_TRUE(ui::Click(framing == 1 ? f.RBtnSimple : f.RBtnMoment));
        if (framing == 2)
            ChooseBraced(f);
        ASSERT_TRUE(ui::Choose(f.CoBoxConfig,
                               f.CoBoxConfig->itemText(ChoiceIndex(ConfigChoices(framing), cfg))));
        ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetConnection));
        ASSERT_TRUE(ui::Choose(f.CoBoxConnec,
                               f.CoBoxConnec->itemText(ChoiceIndex(ConnectionChoices(framing), conn))));
    }
    static void EnterGap(TFrmInput1& f, double gap)
    {
        ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetConnection));
        TypeNumber(f.EditGap, gap);
    }
    static void EnterMembers(TFrmInput1& f, const char* beamSeries, const char* beamSize,
                             const char* columnSeries, const char* columnSize, const char* grade,
                             double length)
    {
        ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetMembers));
        ASSERT_TRUE(ui::Choose(f.CBoxSection1, beamSeries));
        ASSERT_TRUE(ui::Choose(f.CBoxSize1, beamSize));
        ASSERT_TRUE(ui::Choose(f.CBoxMat1, grade));
        ASSERT_TRUE(ui::Choose(f.CBoxSection2, columnSeries));
        ASSERT_TRUE(ui::Choose(f.CBoxSize2, columnSize));
        ASSERT_TRUE(ui::Choose(f.CBoxMat2, grade));
        ASSERT_TRUE(ui::Type(f.EditLb, QString::number(length)));
    }
    static void ShowSheet(TFrmInput1& f, QWidget* sheet)
    {
        ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetComponents));
        ASSERT_TRUE(ui::ChooseTab(f.PgCtrlComp, sheet));
    }
    static void TypeNumber(QLineEdit* edit, double v) { ASSERT_TRUE(ui::Type(edit, QString::number(v))); }
    static void EnterPlate(TFramePlate* p, double h, double b, double t, double e, const char* grade)
    {
        TypeNumber(p->EditH, h);
        TypeNumber(p->EditB, b);
        TypeNumber(p->EditT, t);
        TypeNumber(p->EditE, e);
        ASSERT_TRUE(ui::Choose(p->CBoxMatCl, grade));
    }
    /// Bolt size and grade, washers, shear plane, then the counts and the entries of
    /// each grid from its first row on.
    static void EnterBolts(TFrameBoltData* b, const char* size, const char* grade, int washers,
                           bool shearInThread, const std::vector<double>& across, int rows,
                           const std::vector<double>& down)
    {
        ASSERT_TRUE(ui::Choose(b->CBoxBoltSize, size));
        ASSERT_TRUE(ui::Choose(b->CBoxMatBolt, grade));
        ASSERT_TRUE(ui::StepTo(b->EditNwash, washers));
        if (b->ChkBoxShearInThreat->isChecked() != shearInThread) {
            ASSERT_TRUE(ui::Click(b->ChkBoxShearInThreat));
        }
        for (size_t k = 0; k < across.size(); ++k)
            ASSERT_TRUE(ui::TypeInCell(b->StringGrid1, static_cast<int>(k) + 1, 1,
                                       QString::number(across[k])));
        ASSERT_TRUE(ui::StepTo(b->EditRows, rows));
        for (size_t k = 0; k < down.size(); ++k)
            ASSERT_TRUE(ui::TypeInCell(b->StringGrid2, static_cast<int>(k) + 1, 1,
                                       QString::number(down[k])));
    }
    /// Switches an additional component on at the connection page.
    static void SwitchOn(TFrmInput1& f, QAbstractButton* box)
    {
        ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetConnection));
        ASSERT_FALSE(box->isChecked());
        ASSERT_TRUE(ui::Click(box));
        ASSERT_TRUE(box->isChecked());
    }
    using NamePair = std::pair<const char*, const char*>;
    /// A component sheet shown, its configuration button and OK pressed (where it has
    /// them), its edits typed (a value of 0 is left empty) and its grade chosen.
    static void EnterPart(TFrmInput1& f, QWidget* sheet, NamePair configuration,
                          const std::vector<std::pair<const char*, double>>& values,
                          NamePair grade)
    {
        ShowSheet(f, sheet);
        if (configuration.first) {
            ASSERT_TRUE(ui::Click(sheet->findChild<QAbstractButton*>(configuration.first)));
            ASSERT_TRUE(ui::Click(sheet->findChild<QAbstractButton*>(configuration.second)));
        }
        for (const auto& [name, v] : values) {
            auto* edit = sheet->findChild<QLineEdit*>(name);
            ASSERT_NE(edit, nullptr) << name;
            if (v != 0)
                TypeNumber(edit, v);
        }
        ASSERT_TRUE(ui::Choose(sheet->findChild<QComboBox*>(grade.first), grade.second));
    }
    static void EnterEndPlateWithAllParts(TFrmInput1& f, double ds);
    static void EnterWelds(TFrmInput1& f, double af, double aw)
    {
        ShowSheet(f, f.SheetWelds);
        if (af > 0)
            TypeNumber(f.PageWelds->EdAf, af);
        TypeNumber(f.PageWelds->EdAw, aw);
    }
    static void EnterMomentForces(TFrmInput1& f, double Mb1, double Vb1)
    {
        ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetForces));
        ASSERT_TRUE(ui::Click(f.PageForcesMoment->ChkBoxForces));
        TypeNumber(f.PageForcesMoment->Pos.Mb1, Mb1);
        TypeNumber(f.PageForcesMoment->Pos.Vb1, Vb1);
    }
    static void EnterShear(TFrmInput1& f, double V)
    {
        ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TSForcesS));
        ASSERT_TRUE(ui::Click(f.PageForcesSimple->ChkBoxForcesSimple));
        TypeNumber(f.PageForcesSimple->EdVSdSimple, V);
    }

    // ---- the comparison

    /// The joint was calculated from the form; its data file holds the records (moment)
    /// or keys (simple) of the hand-written one, and the library's results for the
    /// hand-written file are the results shown.
    void ExpectAsHandWritten(const std::string& name, bool moment)
    {
        EXPECT_FALSE(driver.ranOut) << "the form stayed open";
        for (const std::string& report : driver.reports)
            ADD_FAILURE() << "the check spoke:\n" << report;
        ASSERT_TRUE(ResultsAvailable) << fileText(zub::findFileNoCase(WorkDir, "protocol.out"));
        const std::string written = work.file("Input.dat");
        if (moment) {
            const MomentFile expected = readMomentFile(expectedFile(name));
            const MomentFile actual = readMomentFile(written);
            EXPECT_EQ(actual.keys, expected.keys);
            for (const auto& [record, value] : expected.records) {
                const auto it = actual.records.find(record);
                if (it == actual.records.end())
                    ADD_FAILURE() << "record " << record << " is not written";
                else
                    EXPECT_NEAR(it->second, value, 0.005) << "record " << record;
            }
            for (const auto& [record, value] : actual.records)
                EXPECT_EQ(expected.records.count(record), 1u) << "record " << record << " " << value
                                                              << " is written besides";
        } else {
            const IniValues expected = readIniFile(expectedFile(name));
            const IniValues actual = readIniFile(written);
            for (const auto& [key, value] : expected) {
                const auto it = actual.find(key);
                if (it == actual.end())
                    ADD_FAILURE() << key << " is not written";
                else
                    EXPECT_TRUE(sameValue(it->second, value)) << key << ": " << it->second
                                                              << " written, " << value << " expected";
            }
            for (const auto& [key, value] : actual)
                EXPECT_EQ(expected.count(key), 1u) << key << "=" << value << " is written besides";
        }
        const std::string results = zub::findFileNoCase(WorkDir, "results1.out");
        const std::string shown = fileText(results);
        ASSERT_FALSE(shown.empty());
        std::filesystem::remove(results);
        // The hand-written file with this machine's folders.
        std::string text = fileText(expectedFile(name));
        const std::string folders = moment ? "*AppDir=" + AppDir + "\n*WorkDir=" + WorkDir + "\n"
                                           : "AppDir=" + AppDir + "\nWorkDir=" + WorkDir + "\n";
        const std::string after = moment ? "\n" : "[Settings]\n";
        text.insert(text.find(after) + after.size(), folders);
        std::ofstream(work.file("expected.dat"), std::ios::binary) << text;
        InterfaceFileName = "expected.dat";
        ASSERT_TRUE(RunCalculation(current))
            << fileText(zub::findFileNoCase(WorkDir, "protocol.out"));
        InterfaceFileName = "Input.dat";
        EXPECT_EQ(shown, fileText(zub::findFileNoCase(WorkDir, "results1.out")));
    }
};

TEST_F(FormEntry, ExtendedEndPlate)
{
    NewJoint();
    Input({[](TFrmInput1& f) {
        ChooseKind(f, 2, 1, 2);
        EnterMembers(f, "IPE", "360", "HEB", "300", "S 235", 6000);
        ShowSheet(f, f.SheetEndPlate);
        EnterPlate(f.FrameEndPlate, 490, 200, 20, -100, "S 235");
        // The gauge 110 between the pair of columns; three rows 50 below the top,
        // 100 and 90 apart.
        EnterBolts(f.FrameEndPlate->FrameBoltData1, "M20", "10.9", 2, true, {45, 110}, 3,
                   {50, 100, 90});
        EnterWelds(f, 8, 5);
        EnterMomentForces(f, 150, 100);
        ASSERT_TRUE(ui::Click(f.BtnCalc));
    }});
    ExpectAsHandWritten("form-extended-endplate.dat", true);
}

/// An extended end plate with a haunch, stiffeners (with their distance d_s where it is
/// above 0), web plates and backing plates, each part of a grade of its own where the
/// rules allow it. The haunch comes with the record; the rest is switched on in the form.
void FormEntry::EnterEndPlateWithAllParts(TFrmInput1& f, double ds)
{
    ChooseKind(f, 2, 1, 2);
    EnterMembers(f, "IPE", "360", "HEB", "300", "S 235", 6000);
    SwitchOn(f, f.ChBoxSt);
    SwitchOn(f, f.ChBoxWp);
    SwitchOn(f, f.ChBoxBp);

    EnterPart(f, f.SheetHaunch, {},
              {{"EditLhb", 600}, {"EditHhb", 200}, {"EditTwhb", 10}, {"EditBhb", 170},
               {"EditTfhb", 12}},
              {"CoBoxMatHb", "S 355"});

    // 100 above the beam, the beam's 360, the haunch's 200 and 20 below it.
    ShowSheet(f, f.SheetEndPlate);
    EnterPlate(f.FrameEndPlate, 680, 200, 20, -100, "S 235");
    // The fourth row 50 + 100 + 90 + 350 = 590 below the top of the plate, in the
    // haunch, which reaches from 460 to 660.
    EnterBolts(f.FrameEndPlate->FrameBoltData1, "M20", "10.9", 2, true, {45, 110}, 4,
               {50, 100, 90, 350});

    // With the haunch the configurations 15 to 27 are offered; 27 stiffens the
    // compression and the tension zone.
    EnterPart(f, f.SheetStiffener, {"SpBtnStif27", "BtnCodStOk"},
              {{"EditTs", 15}, {"EditBs", 140}, {"EditAs", 6}, {"EditDs", ds}},
              {"CoBoxMatSt", "S 275"});
    // As thick and as strong as the column web, welded with a >= t / sqrt 2.
    EnterPart(f, f.SheetWebPlate, {"SpBtnWp1", "BtnCodWpOk"},
              {{"EditTwp", 11}, {"EditHwp", 400}, {"EditAwp", 8}, {"EditEwp", 50}},
              {"CoBoxMatWp", "S 235"});
    // From the bolts to the column flange's edge: e2 = (300 - 110) / 2 = 95; the
    // width from the root radius on: (110 - 11 - 2 x 27) / 2 + 95 = 117.5 less 2.5.
    EnterPart(f, f.SheetBackingPlate, {},
              {{"EditTbp", 10}, {"EditHbp", 300}, {"EditBbp", 115}, {"EditE1bp", 50},
               {"EditE2bp", 95}},
              {"CoBoxMatBp", "S 275"});

    EnterWelds(f, 8, 5);
    EnterMomentForces(f, 200, 150);
}

TEST_F(FormEntry, EndPlateWithAllParts)
{
    NewJoint(0, 0, 0, /*haunch=*/true);
    Input({[](TFrmInput1& f) {
        EnterEndPlateWithAllParts(f, 548);
        ASSERT_TRUE(ui::Click(f.BtnCalc));
    }});
    ExpectAsHandWritten("form-endplate-all-parts.dat", true);

    // The project opened again: the record holds every part, grades included, and the
    // joint calculates to the same file.
    window.reset();
    DM().Joint.Close();
    DM().Joint.Open();
    OpenLastRecord();
    driver.reports.clear();
    std::filesystem::remove(work.file("Input.dat"));
    ResultsAvailable = false;
    Input({[](TFrmInput1& f) {
        // The lists show the grades the parts hold.
        const std::pair<QWidget*, const char*> lists[] = {{f.SheetHaunch, "CoBoxMatHb"},
                                                          {f.SheetStiffener, "CoBoxMatSt"},
                                                          {f.SheetWebPlate, "CoBoxMatWp"},
                                                          {f.SheetBackingPlate, "CoBoxMatBp"}};
        const char* grades[] = {"S 355", "S 275", "S 235", "S 275"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lists[i].first->findChild<QComboBox*>(lists[i].second)->currentText(),
                      grades[i]);
        ASSERT_TRUE(ui::Click(f.BtnCalc));
    }});
    ExpectAsHandWritten("form-endplate-all-parts.dat", true);
}

// Stiffeners of the compression and the tension zone need the distance between them:
// without it the calculation would put the tension stiffener at the centre of
// compression. The check stops the joint.
TEST_F(FormEntry, StiffenersOfBothZonesWithoutTheirDistanceAreStopped)
{
    NewJoint(0, 0, 0, /*haunch=*/true);
    driver.checkAnswer = [](TFrmChkData& w) { w.BtnClose->click(); };
    Input({[](TFrmInput1& f) {
               EnterEndPlateWithAllParts(f, 0);
               ASSERT_TRUE(ui::Click(f.BtnCalc));
           },
           [](TFrmInput1& f) { ASSERT_TRUE(ui::Click(f.BtnCancel)); }});
    ASSERT_EQ(driver.seen, std::vector<std::string>{"check"});
    const std::string& report = driver.reports[0];
    const auto stiffeners = report.find("Stiffeners...");
    ASSERT_NE(stiffeners, std::string::npos) << report;
    EXPECT_NE(report.find("(d ", stiffeners), std::string::npos) << report;
    EXPECT_FALSE(ResultsAvailable);
}

/// The totals of a check report: "All: 0 Errors, 0 Warnings".
std::string checkTotals(int errors, int warnings)
{
    const auto text = [](const char* key) { return LangText("CheckData", key); };
    return text("All") + ": \\tab " + std::to_string(errors) + " " + text("Errors") + ", " +
           std::to_string(warnings) + " " + text("Warnings") + ".";
}

// Every stiffener layout that the form offers passes its check with values that the
// form lets the user set; "Check all data" after each layout finds nothing. Flush end
// plate IPE 400 -> HEB 240 (IPE 400: h 400, b 180, tw 8.6, tf 13.5; HEB 240: h 240, b
// 240, tw 10, tf 17) in a DIN 18800 project, the plate 430 x 180 x 20 standing 15 above
// the beam (>= a_f sqrt2 = 8 x 1.4142 = 11.3; its lower edge 430 - 15 - 400 = 15 below),
// rows at 60 and 260. Stiffeners t 15 >= tf_b = 13.5; b 100 within (180 - 10) / 2 = 85 ..
// 1.05 (240 - 10) / 2 = 120.75; their own length 150 within b .. 240 - 2 x 17 = 206; the
// tension stiffener 300 below the compression one, free for a bolted plate. With a
// haunch (the layouts 15 to 27) the extended end plate with all parts.
class FormEntryLayouts : public FormEntry, public ::testing::WithParamInterface<bool> {};

TEST_P(FormEntryLayouts, EveryStiffenerLayoutPassesItsCheck)
{
    // Picks the layout on the stiffener page and types what its page shows; the form is
    // brought to the front again, as the user does after the check window.
    const auto layout = [](TFrmInput1& f, int code, double ds) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ShowSheet(f, f.SheetStiffener);
        if (auto* change = f.SheetStiffener->findChild<QAbstractButton*>("BtnChangeCodSt");
            change && change->isVisible()) {
            ASSERT_TRUE(ui::Click(change));
        }
        const std::string button = "SpBtnStif" + std::to_string(code);
        ASSERT_TRUE(ui::Click(f.SheetStiffener->findChild<QAbstractButton*>(button.c_str()))) << button;
        ASSERT_TRUE(ui::Click(f.SheetStiffener->findChild<QAbstractButton*>("BtnCodStOk")));
        const std::pair<const char*, double> values[] = {
            {"EditTs", 15}, {"EditBs", 100}, {"EditAs", 6}, {"EditLs", 150}, {"EditDs", ds}};
        for (const auto& [name, v] : values) {
            auto* edit = f.SheetStiffener->findChild<QLineEdit*>(name);
            ASSERT_NE(edit, nullptr) << name;
            if (edit->isVisible())
                TypeNumber(edit, v);
        }
    };
    const auto expectClean = [this](int code, std::size_t checks) {
        ASSERT_EQ(driver.reports.size(), checks) << "layout " << code;
        const std::string& report = driver.reports.back();
        EXPECT_NE(report.find(checkTotals(0, 0)), std::string::npos) << "layout " << code << "\n" << report;
    };
    driver.checkAnswer = [](TFrmChkData& w) { ASSERT_TRUE(ui::Click(w.BtnClose)); };

    std::deque<std::function<void(TFrmInput1&)>> steps;
    if (!GetParam()) {
        // Without a haunch: the layouts 1 to 14.
        Project().SetDesignCode(2);
        NewJoint();
        steps.push_back([](TFrmInput1& f) {
            ChooseKind(f, 2, 1, 3);
            EnterMembers(f, "IPE", "400", "HEB", "240", "S 235", 6000);
            ShowSheet(f, f.SheetEndPlate);
            EnterPlate(f.FrameEndPlate, 430, 180, 20, -15, "S 235");
            EnterBolts(f.FrameEndPlate->FrameBoltData1, "M20", "10.9", 2, true, {45, 90}, 2, {60, 200});
            EnterWelds(f, 8, 5);
            EnterMomentForces(f, 100, 80);
            SwitchOn(f, f.ChBoxSt);
        });
        for (int code = 1; code <= 14; ++code)
            steps.push_back([&, code](TFrmInput1& f) {
                if (code > 1)
                    expectClean(code - 1, static_cast<std::size_t>(code - 1));
                layout(f, code, 300);
                if (code == 1) {
                    ASSERT_TRUE(ui::Choose(f.SheetStiffener->findChild<QComboBox*>("CoBoxMatSt"), "S 235"));
                }
                ASSERT_TRUE(ui::Click(f.BtnCheckAllData));
            });
        steps.push_back([&](TFrmInput1& f) {
            expectClean(14, 14);
            ASSERT_TRUE(ui::Click(f.BtnCancel));
        });
        Input(std::move(steps));
        return;
    }
    // With a haunch: the layouts 15 to 27.
    NewJoint(0, 0, 0, /*haunch=*/true);
    steps.push_back([](TFrmInput1& f) { EnterEndPlateWithAllParts(f, 548); });
    for (int code = 15; code <= 27; ++code)
        steps.push_back([&, code](TFrmInput1& f) {
            if (code > 15)
                expectClean(code - 1, static_cast<std::size_t>(code - 15));
            layout(f, code, 548);
            ASSERT_TRUE(ui::Click(f.BtnCheckAllData));
        });
    steps.push_back([&](TFrmInput1& f) {
        expectClean(27, 13);
        ASSERT_TRUE(ui::Click(f.BtnCancel));
    });
    Input(std::move(steps));
}

INSTANTIATE_TEST_SUITE_P(Haunch, FormEntryLayouts, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "WithAHaunch" : "WithoutAHaunch"); });

/// The governing shear line of the simple joint's results file.
std::string shearResult()
{
    zub::IniFile results;
    EXPECT_TRUE(results.load(zub::findFileNoCase(WorkDir, "results1.out")));
    return results.readString("Results", "Vrd");
}

// A UB 406x178x54 (h 402.6, tw 7.7, tf 10.9) on a fin plate 250 x 10 (S 275, from 45
// below its top, three M20 8.8 in one line, rows 50, 75, 75 from the plate's top) welded
// to the web of a UB 457x191x67 (h 453.4, b 189.9, tw 8.5, tf 12.7, r 10.2), BS 5950-1.
void EnterFinPlateOnAMainBeam(TFrmInput1& f, double gap, double lowered, double plateWidth)
{
    ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
    if (lowered > 0) {
        ASSERT_TRUE(ui::Type(f.EditEc, QString::number(lowered)));
    }
    ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetConnection));
    ASSERT_TRUE(ui::Type(f.EditGap, QString::number(gap)));
    ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetMembers));
    ASSERT_TRUE(ui::Choose(f.CBoxSection1, "UB"));
    ASSERT_TRUE(ui::Choose(f.CBoxSize1, "406x178x54"));
    ASSERT_TRUE(ui::Choose(f.CBoxMat1, "S 275"));
    ASSERT_TRUE(ui::Choose(f.CBoxSection2, "UB"));
    ASSERT_TRUE(ui::Choose(f.CBoxSize2, "457x191x67"));
    ASSERT_TRUE(ui::Choose(f.CBoxMat2, "S 275"));
    ASSERT_TRUE(ui::Type(f.EditLb, "6000"));
    ASSERT_TRUE(ui::ChooseTab(f.PageCtrl, f.TabSheetComponents));
    ASSERT_TRUE(ui::ChooseTab(f.PgCtrlComp, f.SheetFinPlate));
    TFramePlate* p = f.FrameFinPlate;
    ASSERT_TRUE(ui::Type(p->EditH, "250"));
    ASSERT_TRUE(ui::Type(p->EditB, QString::number(plateWidth)));
    ASSERT_TRUE(ui::Type(p->EditT, "10"));
    ASSERT_TRUE(ui::Type(p->EditE, "45"));
    ASSERT_TRUE(ui::Choose(p->CBoxMatCl, "S 275"));
    // The bolt line 50 from the plate's free edge.
    TFrameBoltData* b = p->FrameBoltData1;
    ASSERT_TRUE(ui::Choose(b->CBoxBoltSize, "M20"));
    ASSERT_TRUE(ui::Choose(b->CBoxMatBolt, "8.8"));
    ASSERT_TRUE(ui::TypeInCell(b->StringGrid1, 1, 1, "50"));
    ASSERT_TRUE(ui::StepTo(b->EditRows, 3));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(ui::TypeInCell(b->StringGrid2, k + 1, 1, k == 0 ? "50" : "75"));
    ASSERT_TRUE(ui::ChooseTab(f.PgCtrlComp, f.SheetWelds));
    ASSERT_TRUE(ui::Type(f.PageWelds->EdAw, "6"));
}

// A two-sided fin plate on a main beam whose other beam carries 150 times the shear of
// this one (V_Sd 1 kN, V1_Sd 150 kN): the form shows alpha = 150. Calculated from this
// side, only this side's bolts and plate would be checked, against 1 kN, and the other
// side's 150 kN would meet no check at all: the form's check stops it on the Forces
// page, naming the other beam's shear, and nothing is calculated. (The beam is lowered
// 25 mm, >= 12.7 + 10.2 = 22.9 below the main beam's top, and stops 10 mm from the web:
// nothing else is found.)
TEST_F(FormEntry, TwoSidedFinPlateWhoseOtherBeamCarriesMoreIsStoppedNamingItsShear)
{
    Project().SetDesignCode(3);
    NewJoint(1, 7, 13);
    driver.checkAnswer = [](TFrmChkData& w) { w.BtnClose->click(); };
    Input({[](TFrmInput1& f) {
               EnterFinPlateOnAMainBeam(f, 10, 25, 100);
               EnterShear(f, 1);
               TypeNumber(f.PageForcesSimple->EdV1SdSimple, 150);
               EXPECT_EQ(f.PageForcesSimple->AlphaBS->text(), "150.000");
               ASSERT_TRUE(ui::Click(f.BtnCalc));
           },
           [](TFrmInput1& f) { ASSERT_TRUE(ui::Click(f.BtnCancel)); }});
    ASSERT_EQ(driver.seen, std::vector<std::string>{"check"});
    const std::string& report = driver.reports[0];
    const auto forces = report.find("Forces...");
    ASSERT_NE(forces, std::string::npos) << report;
    EXPECT_NE(report.find("= 150.0 kN", forces), std::string::npos) << report;
    EXPECT_NE(report.find("1 error(s)", forces), std::string::npos) << report;
    EXPECT_FALSE(ResultsAvailable);
}

// A long fin plate: the beam, its top level with the main beam's, stops 100 mm from the
// web, beyond the flanges ((189.9 - 8.5) / 2 = 90.7 mm): it clears flange and root without
// a notch, the check finds nothing and the joint calculates. Its bolt line stands
// z = 100 + 40 = 140 mm from the weld; the rows 75 apart carry the shear and its moment
// V z, the outer bolts most:
//   K = ((1 / n)^2 + (z y / sum y^2)^2)^0.5 = ((1/3)^2 + (140 x 75 / (2 x 75^2))^2)^0.5
//     = (0.1111 + 0.8711)^0.5 = 0.99107
// A bolt carries the least of its shear P_s = p_s A_s = 375 x 245 = 91.9 kN and its
// bearing on the beam's 7.7 mm web, d t p_bs = 20 x 7.7 x 460 = 70.8 kN (0.5 e t p_bs
// with the 40 mm to the beam's end: the same):
//   F_v = 70.84 / 0.99107 = 71.5 kN
TEST_F(FormEntry, LongFinPlateOnAMainBeamNeedsNoNotch)
{
    Project().SetDesignCode(3);
    NewJoint(1, 6, 13);
    Input({[](TFrmInput1& f) {
        EnterFinPlateOnAMainBeam(f, 100, 0, 190);
        EnterShear(f, 60);
        ASSERT_TRUE(ui::Click(f.BtnCalc));
    }});
    EXPECT_FALSE(driver.ranOut) << "the form stayed open";
    EXPECT_TRUE(driver.seen.empty()) << (driver.reports.empty() ? "" : driver.reports[0]);
    ASSERT_TRUE(ResultsAvailable) << fileText(zub::findFileNoCase(WorkDir, "protocol.out"));
    EXPECT_EQ(shearResult(), "F#Tv#t = 71.5 kN  >=   F#Tv,Sd#t = 60.0 kN  OK");
}

TEST_F(FormEntry, FlushEndPlate)
{
    NewJoint();
    Input({[](TFrmInput1& f) {
        ChooseKind(f, 2, 1, 3);
        EnterMembers(f, "IPE", "300", "HEB", "240", "S 235", 5000);
        ShowSheet(f, f.SheetEndPlate);
        // 10 mm beyond each flange, room for the flange welds.
        EnterPlate(f.FrameEndPlate, 320, 150, 15, -10, "S 235");
        EnterBolts(f.FrameEndPlate->FrameBoltData1, "M20", "8.8", 2, false, {30, 90}, 2, {50, 220});
        EnterWelds(f, 6, 4);
        EnterMomentForces(f, 60, 50);
        ASSERT_TRUE(ui::Click(f.BtnCalc));
    }});
    ExpectAsHandWritten("form-flush-endplate.dat", true);
}

TEST_F(FormEntry, DoubleWebCleats)
{
    NewJoint();
    Input({[](TFrmInput1& f) {
        ChooseKind(f, 1, 1, 12);
        EnterGap(f, 10);
        EnterMembers(f, "IPE", "300", "HEB", "200", "S 235", 6000);
        ShowSheet(f, f.SheetCleat2);
        // The cleat's page holds more than the form's first size shows of the grids:
        // the window is made larger, as the user drags its corner.
        f.resize(f.width() + 200, f.height() + 300);
        QApplication::processEvents();
        TFrameCleat* cleat = f.FrameCleat2;
        ASSERT_TRUE(ui::Choose(cleat->CoBoxSizeCl, "90x90x10"));
        ASSERT_TRUE(ui::Choose(cleat->CBoxMatCl, "S 235"));
        TypeNumber(cleat->EditLCl, 200);
        TypeNumber(cleat->EditE, 50);
        ASSERT_TRUE(ui::ChooseTab(cleat->TabCtrl, 0));  // the leg on the column
        EnterBolts(cleat->FrameBoltData1, "M20", "8.8", 0, true, {40}, 2, {50, 100});
        ASSERT_TRUE(ui::ChooseTab(cleat->TabCtrl, 1));  // the leg on the beam
        EnterBolts(cleat->FrameBoltData1, "M20", "8.8", 0, true, {50}, 2, {50, 100});
        EnterShear(f, 100);
        ASSERT_TRUE(ui::Click(f.BtnCalc));
    }});
    ExpectAsHandWritten("form-web-cleats.ini", false);
}

TEST_F(FormEntry, WeldedFromARecord)
{
    NewJoint(2, 1, 1);
    Input({[](TFrmInput1& f) {
        ChooseBraced(f);
        EnterMembers(f, "IPE", "360", "HEB", "300", "S 235", 6000);
        EnterWelds(f, 10, 6);
        EnterMomentForces(f, 120, 80);
        ASSERT_TRUE(ui::Click(f.BtnCalc));
    }});
    ExpectAsHandWritten("form-welded.dat", true);
}

TEST_F(FormEntry, HeaderPlateFromARecord)
{
    NewJoint(1, 1, 11);
    Input({[](TFrmInput1& f) {
        EnterMembers(f, "IPE", "300", "HEB", "200", "S 235", 6000);
        ShowSheet(f, f.SheetEndPlate);
        EnterPlate(f.FrameEndPlate, 200, 150, 10, 50, "S 235");
        EnterBolts(f.FrameEndPlate->FrameBoltData1, "M20", "8.8", 0, true, {30, 90}, 2, {50, 100});
        EnterWelds(f, 0, 5);
        EnterShear(f, 100);
        ASSERT_TRUE(ui::Click(f.BtnCalc));
    }});
    ExpectAsHandWritten("form-header-plate.ini", false);
}

TEST_F(FormEntry, FinPlateFromARecord)
{
    NewJoint(1, 1, 13);
    Input({[](TFrmInput1& f) {
        EnterGap(f, 10);
        EnterMembers(f, "IPE", "300", "HEB", "200", "S 235", 6000);
        ShowSheet(f, f.SheetFinPlate);
        EnterPlate(f.FrameFinPlate, 230, 100, 10, 40, "S 235");
        EnterBolts(f.FrameFinPlate->FrameBoltData1, "M20", "8.8", 0, true, {50}, 3, {40, 75, 75});
        EnterWelds(f, 0, 6);
        EnterShear(f, 100);
        ASSERT_TRUE(ui::Click(f.BtnCalc));
    }});
    ExpectAsHandWritten("form-fin-plate.ini", false);
}

}  // namespace
