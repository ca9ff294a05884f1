// The check speaks the page's words: every "Input not complete" finding of a page's
// check, asked for with the page's own Check data button, names a field by a label that
// the page shows (a caption, a grid's row under its heading, a count's label), and a
// finding of one leg of a cleat begins with that leg's tab. The labels are read from the
// visible controls of the page in front.
#include "common/tests/casename.h"
#include "detailingsamples.h"
#include "kindentry.h"

#include "shell/checks/frmchkdata.h"
#include "shell/checks/rundatacheck.h"
#include "shell/frames/boltdataframe.h"
#include "shell/frames/cleatframe.h"
#include "shell/frames/notchframe.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/plateframe.h"
#include "shell/input/jointkindrules.h"

#include "model/boltdata.h"
#include "model/checkreport.h"
#include "model/plate.h"
#include "model/wintext.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using inputtest::InputForm;

/// A label as the check would quote it: without its accelerator, its "=" or ":" and blanks.
QString Word(QString text)
{
    text.remove('&');
    text = text.simplified();
    while (text.endsWith('=') || text.endsWith(':'))
        text = text.left(text.size() - 1).trimmed();
    return text;
}

/// What the page in front calls its fields: every shown label, also with the title of
/// the box it stands in; every row label of a bolt grid, also under its grid's heading.
std::set<QString> PageWords(QWidget* page)
{
    std::set<QString> words;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || Word(label->text()).isEmpty())
            continue;
        words.insert(Word(label->text()));
        for (QWidget* p = label->parentWidget(); p && p != page; p = p->parentWidget())
            if (auto* box = qobject_cast<QGroupBox*>(p); box && !box->title().isEmpty()) {
                words.insert(Word(box->title()) + " " + Word(label->text()));
                break;
            }
    }
    // The frames declare no meta-object of their own: they are told apart by their type.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        auto* bolts = dynamic_cast<TFrameBoltData*>(w);
        if (!bolts || !bolts->isVisible())
            continue;
        for (int grid : {gridHorizontal, gridVertical}) {
            const QTableWidget* table = bolts->Grid(grid);
            const QString heading = Word((grid == gridHorizontal ? bolts->LbHoriz : bolts->LbVert)->text());
            for (int r = 1; r < table->rowCount(); ++r) {
                words.insert(Word(table->item(r, 0)->text()));
                words.insert(heading + " " + Word(table->item(r, 0)->text()));
            }
        }
    }
    return words;
}

/// The tabs of the page's cleat legs.
std::set<QString> LegWords(QWidget* page)
{
    std::set<QString> legs;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (auto* cleat = dynamic_cast<TFrameCleat*>(w))
            for (int i = 0; i < cleat->TabCtrl->count(); ++i)
                legs.insert(Word(cleat->TabCtrl->tabText(i)));
    return legs;
}

/// One "Input not complete" finding: the part it names first (a leg), and the field.
struct Finding {
    QString part, field;
};

std::vector<Finding> NotComplete(const QString& report)
{
    std::vector<Finding> found;
    const QString notComplete = QString::fromStdString(LangText("CheckData", "NotComplete"));
    const QString error = QString::fromStdString(LangText("CheckData", "Error"));
    for (const QString& line : report.split('\n')) {
        const int at = line.indexOf(notComplete + " (");
        if (at < 0)
            continue;
        QString part = line.left(at);
        part = part.mid(part.indexOf(error) + error.size()).trimmed();
        if (part.endsWith(':'))
            part.chop(1);
        const int open = at + notComplete.size() + 2;
        const int close = line.lastIndexOf(QString::fromUtf8(" \u2264 0)"));
        found.push_back({part, close > open ? line.mid(open, close - open) : line.mid(open)});
    }
    return found;
}

class CheckWords : public inputtest::KindEntry {
protected:
    /// The page's check as its Check data button shows it, in the check window's words.
    QString CheckThePage()
    {
        return CheckWindowText([this] { EXPECT_TRUE(userinput::Click(F().BtnCheckData)); });
    }
    /// `CheckThePage`, the form in front again after it.
    QString CheckThePageInFront()
    {
        const QString report = CheckThePage();
        F().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&F()));
        return report;
    }
    /// A moment joint with an extended end plate and nothing else that asks its own rules
    /// (no haunch, no inclination, no equal pitches, no stiffeners or plates), opened on
    /// its end plate page; `adapt` changes it further before it is stored.
    void OpenPlainEndPlate(const std::function<void(TJointData&)>& adapt = {})
    {
        Fresh();
        TJointData sample;
        jointsamples::fill(sample, jointsamples::Kind::MomentEndPlate);
        detailingsamples::Clean(sample);
        sample.hb->SetPresent(false);
        sample.Cod_hb = 0;
        sample.b->al_deg = 0;
        sample.ep->SetEqualPitches(false);
        sample.flag_st = sample.flag_wp = sample.flag_bp = false;
        if (adapt)
            adapt(sample);
        SaveJointToTable(table, sample, /*append=*/true);
        Project().SetCurrentJoint(sample.Joint_ID);
        Open();
        ShowSheet(F().SheetEndPlate);
    }
    /// The check window's words, the window opened by `open`.
    static QString CheckWindowText(const std::function<void()>& open)
    {
        QString report;
        QTimer look;  // until the check window is open
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* window = dynamic_cast<TFrmChkData*>(QApplication::activeModalWidget());
            if (!window)
                return;
            look.stop();
            report = window->TX->toPlainText();
            window->reject();
        });
        look.start();
        open();
        return report;
    }
};

class CheckWordsIncomplete;

struct IncompleteCase {
    const char* name;
    std::function<void(CheckWordsIncomplete&)> open;  // the joint, up to its page in front
    std::function<QWidget*(CheckWordsIncomplete&)> page;
    std::vector<QString> named;  // findings the case must give ("part: field")
};

class CheckWordsIncomplete : public CheckWords, public ::testing::WithParamInterface<IncompleteCase> {
public:
    static std::vector<IncompleteCase> Cases();
};

std::vector<IncompleteCase> CheckWordsIncomplete::Cases()
{
    return {
        {"a new extended end plate with three rows",
         [](CheckWordsIncomplete& t) {
             t.NewRecord();
             t.Open();
             t.ChooseKind(2, 1, 2);
             t.ShowSheet(t.F().SheetEndPlate);
             ASSERT_TRUE(userinput::TypeInto(t.F().FrameEndPlate->FrameBoltData1->EditRows, "3"));
         },
         [](CheckWordsIncomplete& t) -> QWidget* { return t.F().SheetEndPlate; },
         {"Height", "Width", "Thickness", "Vertical e1", "Horizontal e2", "Horizontal p1", "Vertical p1", "Vertical p2"}},
        {"a new fin plate with two rows",
         [](CheckWordsIncomplete& t) {
             t.NewRecordOfKind(1, 6, 13);
             t.Open();
             t.ShowSheet(t.F().SheetFinPlate);
             ASSERT_TRUE(userinput::StepTo(t.F().FrameFinPlate->FrameBoltData1->EditRows, 2));
         },
         [](CheckWordsIncomplete& t) -> QWidget* { return t.F().SheetFinPlate; },
         {"Height", "Width", "Thickness", "Vertical e1", "Horizontal e2", "Vertical p1"}},
        {"new web cleats, two rows on the leg on the beam",
         [](CheckWordsIncomplete& t) {
             t.NewRecord();
             t.Open();
             t.ChooseKind(1, 1, 12);
             t.ShowSheet(t.F().SheetCleat2);
             TFrameCleat* cleat = t.F().FrameCleat2;
             ASSERT_TRUE(userinput::ChooseTab(cleat->TabCtrl, 1));
             ASSERT_TRUE(userinput::StepTo(cleat->FrameBoltData1->EditRows, 2));
         },
         [](CheckWordsIncomplete& t) -> QWidget* { return t.F().SheetCleat2; },
         {"Length", "Leg on the supporting member: Vertical e1", "Leg on the supporting member: Horizontal e2",
          "Leg on the beam: Vertical e1", "Leg on the beam: Horizontal e2", "Leg on the beam: Vertical p1"}},
        {"a notch with a round corner and no size",
         [](CheckWordsIncomplete& t) {
             t.NewRecord();
             t.Open();
             t.ChooseKind(1, 6, 12);
             ASSERT_TRUE(userinput::Click(t.F().ChkBoxNotchedBeam));
             t.ShowSheet(t.F().SheetNotch);
             ASSERT_TRUE(userinput::Click(t.F().FrameNotch1->SpeedButtons[1]));
         },
         [](CheckWordsIncomplete& t) -> QWidget* { return t.F().SheetNotch; },
         {"L", "H", "R"}},
    };
}

TEST_P(CheckWordsIncomplete, EveryIncompleteFieldIsNamedAsItsPageLabelsIt)
{
    const IncompleteCase& c = GetParam();
    c.open(*this);
    if (HasFatalFailure())
        return;
    QWidget* page = c.page(*this);
    const std::set<QString> words = PageWords(page), legs = LegWords(page);
    const QString report = CheckThePage();
    const std::vector<Finding> found = NotComplete(report);
    std::set<QString> said;
    for (const Finding& f : found) {
        said.insert(f.part.isEmpty() ? f.field : f.part + ": " + f.field);
        EXPECT_TRUE(words.count(f.field)) << "\"" << f.field.toStdString() << "\" is no label of the page";
        EXPECT_TRUE(f.part.isEmpty() || legs.count(f.part))
            << "\"" << f.part.toStdString() << "\" is no part the page shows";
    }
    for (const QString& n : c.named)
        EXPECT_TRUE(said.count(n)) << n.toStdString() << " not found in\n" << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, CheckWordsIncomplete, ::testing::ValuesIn(CheckWordsIncomplete::Cases()),
                         [](const auto& info) { return zubtest::caseTestName(info.param.name); });

/// The findings of a check report: its error and required lines, as plain text.
std::vector<QString> Findings(const QString& report)
{
    std::vector<QString> lines;
    for (const QString& line : report.split('\n'))
        if (!line.trimmed().isEmpty())
            lines.push_back(line.simplified());
    return lines;
}

bool Says(const std::vector<QString>& findings, const QString& part)
{
    return std::any_of(findings.begin(), findings.end(), [&](const QString& l) { return l.contains(part); });
}

// An extended end plate 520 high and 200 wide with M24 bolts in holes of d0 = 26 mm:
// five rows 50, 100, 90, 90, 140 (e1n 50) down the plate, the pair of columns 100 apart
// (e2 = e2n = 50). By hand: 1.2 d0 = 31.2 (at least 32 mm), 2.2 d0 = 57.2 (at least 58).
// One edge or pitch of a grid typed short, each finding names it as the page does, by
// its grid's heading and its entry, under the page's check and under the check of the
// stored joint that Calculate runs.
struct ShortEntryCase {
    const char* name;
    const char* testName;
    int grid, row;  // the entry typed (0: the plate stored that wide instead)
    double value;
    std::vector<QString> said;   // pieces of the findings
    std::vector<QString> labels;  // the page's labels they quote
};

std::vector<ShortEntryCase> shortEntryCases()
{
    const QString ge = QString::fromUtf8("\u2265");
    const QString le = QString::fromUtf8("\u2264");
    return {
        {"vertical p1 40 (row 2 of the rows 50, 40, ...)", "VerticalP1", gridVertical, 2, 40,
         {"Vertical p1 < 2.2d0", "Vertical p1 " + ge + " 58 mm"}, {"Vertical p1"}},
        {"vertical e1 30", "VerticalE1", gridVertical, 1, 30, {"Vertical e1 < 1.2d0", "Vertical e1 " + ge + " 32 mm"},
         {"Vertical e1"}},
        {"vertical e1n 30", "VerticalE1n", gridVertical, 6, 30, {"Vertical e1n < 1.2d0", "Vertical e1n " + ge + " 32 mm"},
         {"Vertical e1n"}},
        {"horizontal e2 25: the pair 25, 150, 25", "HorizontalE2", gridHorizontal, 1, 25,
         {"Horizontal e2 < 1.2d0", "32 " + le + " Horizontal e2"}, {"Horizontal e2"}},
        {"a plate 100 wide for the gauge of 100: the holes from 50 - 13 to 150 + 13", "PlateTooNarrow", 0, 0,
         100,
         {"Bolts outside the plate (Horizontal): the holes reach from 37.0 to 163.0 mm of its 100.0 mm"},
         {"Horizontal"}},
    };
}

class CheckWordsShortEntry : public CheckWords, public ::testing::WithParamInterface<ShortEntryCase> {};

TEST_P(CheckWordsShortEntry, EndPlateFindingsNameTheShortEntryAsItsGridShowsIt)
{
    const ShortEntryCase& c = GetParam();
    SCOPED_TRACE(c.name);
    TJointData sample;
    jointsamples::fill(sample, jointsamples::Kind::MomentEndPlate);
    // The end plate alone: no haunch or further components to find fault with.
    sample.hb->SetPresent(false);
    sample.Cod_hb = 0;
    sample.flag_st = sample.flag_wp = sample.flag_bp = false;
    // A width the gauge does not fit is refused when typed: the plate comes so from
    // a file handed over.
    if (c.grid == 0)
        sample.ep->SetB(c.value);
    SaveJointToTable(table, sample, /*append=*/true);
    Project().SetCurrentJoint(sample.Joint_ID);
    Open();
    ShowSheet(F().SheetEndPlate);
    TFramePlate* plate = F().FrameEndPlate;
    TFrameBoltData* bolts = plate->FrameBoltData1;
    if (c.grid != 0) {
        ASSERT_TRUE(userinput::TypeInCell(bolts->Grid(c.grid), c.row, 1, QString::number(c.value)));
    }
    const std::set<QString> words = PageWords(F().SheetEndPlate);
    for (const QString& label : c.labels)
        EXPECT_TRUE(words.count(label)) << label.toStdString() << " is no label of the page";

    const QString page = CheckThePage();
    ASSERT_TRUE(F().Commit());
    TJointData stored;
    ReadRecord(stored);
    // The check that Calculate runs, on the joint read back from the table.
    const QString calculated = CheckWindowText(
        [&] { RunDataCheck(Project(), stored, "all", /*interactive=*/true, CheckInputsFromRecord(table)); });
    for (const auto& [where, report] : {std::pair{"page", page}, std::pair{"stored", calculated}}) {
        SCOPED_TRACE(where);
        const std::vector<QString> findings = Findings(report);
        for (const QString& part : c.said)
            EXPECT_TRUE(Says(findings, part)) << part.toStdString() << " not in\n" << report.toStdString();
        // The other direction's entries hold: no finding names them.
        const QString other = c.grid == gridVertical ? "Horizontal e2" : "Vertical e1";
        EXPECT_FALSE(Says(findings, other + " <")) << report.toStdString();
        EXPECT_FALSE(Says(findings, "1,2d") || Says(findings, "2,2d")) << report.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, CheckWordsShortEntry, ::testing::ValuesIn(shortEntryCases()),
                         [](const auto& info) { return std::string(info.param.testName); });

}  // namespace

namespace {

// The findings of a report: its lines of errors and warnings ("Error:", "Fehler:").
std::vector<QString> ReportFindings(const QString& report)
{
    std::vector<QString> found;
    for (const char* key : {"Error", "Warning"})
        for (const QString& line : report.split('\n'))
            if (line.contains(FromWin1252(LangText("CheckData", key))))
                found.push_back(line.simplified());
    return found;
}

// The requirement down the end plate as the page completes its vertical grid: an entry the
// engineer typed stays when another is typed, and what was not typed gives way. The plate
// of the detailing fixture (rows 40, 90, 90 and 180 below the last on 400, the plate 80
// above the beam, washers of 37, a_f sqrt2 = 11.31) with its e1n typed as it stands and
// then p1 typed 60: e1 gives way to 400 - 60 - 90 - 180 = 70, and row 1 lies closer to
// the flange than 80 - 11.31 - 18.5 = 50.19. Typed again, e1 would now take from p2 and
// pull row 2 under 10.7 + 11.31 + 80 + 18.5 = 120.51: p1 is what serves, e1 = 130 - p1
// from 26.4 (p1 <= 103) to 50.19 (p1 >= 80). Either end typed in the grid clears the
// page, in either language.
class CheckWordsRequiredRow : public CheckWords, public ::testing::WithParamInterface<const char*> {};

TEST_P(CheckWordsRequiredRow, RequiredRowEntryTypedInTheGridClearsThePage)
{
    const auto findingsOf = ReportFindings;
    struct English {  // again after the test, however it ends
        ~English() { SetProgramLanguage("UK"); }
    } english;
    const char* language = GetParam();
    SetProgramLanguage(language);
    OpenPlainEndPlate();
    TFrameBoltData* bolts = F().FrameEndPlate->FrameBoltData1;
    const QString clean = CheckThePageInFront();
    ASSERT_TRUE(findingsOf(clean).empty()) << clean.toStdString();
    ASSERT_TRUE(userinput::TypeInCell(bolts->Grid(gridVertical), 4, 1, "180"));
    ASSERT_TRUE(userinput::TypeInCell(bolts->Grid(gridVertical), 2, 1, "60"));

    const QString p1 = FromWin1252(GridEntryName(gridVertical, 1, 3));
    const QString le = QString::fromUtf8(" \u2264 ");
    const QString broken = CheckThePageInFront();
    const std::vector<QString> findings = findingsOf(broken);
    ASSERT_EQ(findings.size(), 1u) << broken.toStdString();
    EXPECT_TRUE(Says(findings, FromWin1252("1. " + LangText("CheckData", "Eep4"))))
        << broken.toStdString();
    EXPECT_TRUE(broken.contains("80" + le + p1 + le + "103")) << broken.toStdString();
    for (const char* value : {"80", "103"}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(userinput::TypeInCell(bolts->Grid(gridVertical), 2, 1, value));
        const QString after = CheckThePageInFront();
        EXPECT_TRUE(findingsOf(after).empty()) << after.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CheckWordsRequiredRow, ::testing::Values("UK", "DE"),
                         [](const auto& info) { return std::string(info.param); });

// Every entry of the rows typed, as an engineer who moves rows types them: the plate of
// the detailing fixture (rows 40, 90, 90 and 180 below the last on 400, the plate 80
// above the beam, washers of 37, a_f sqrt2 = 11.31) with each entry typed as it stands,
// then p1 60 (e1, typed longest ago, gives way: 400 - 60 - 90 - 180 = 70) and e1 typed
// as it now stands. Row 1 lies closer to the flange than 80 - 11.31 - 18.5 = 50.19, and no
// entry alone moves it: typed, e1 takes from p2 (typed longest ago), and with e1 <=
// 50.19 row 2 falls under 10.7 + 11.31 + 80 + 18.5 = 120.51; any other keeps e1. So e1
// first, 50 (p2 gives way, 110), then p1 with p2 giving way: 50 + p1 >= 120.51 and p2 =
// 170 - p1 >= 2.2 x 22, or from p1 149 on (p2 would be under 22, the holes of rows 2
// and 3 meeting) e1n giving way, 160 + p1 + 18.5 <= 357.99.
// Typed in that order, e1 50 and p1 71 clear the page; p1 121 after them too (p2, not
// typed, gives way: 400 - 50 - 121 - 180 = 49). In either language.
class CheckWordsEveryRow : public CheckWords, public ::testing::WithParamInterface<const char*> {};

TEST_P(CheckWordsEveryRow, FindingWithEveryRowTypedAsksForEntriesInTheOrderToType)
{
    const char* language = GetParam();
    struct English {  // again after the test, however it ends
        ~English() { SetProgramLanguage("UK"); }
    } english;
    SetProgramLanguage(language);
    OpenPlainEndPlate();
    QTableWidget* rows = F().FrameEndPlate->FrameBoltData1->Grid(gridVertical);
    // Grid rows: 1 e1, 2 p1, 3 p2, 4 e1n.
    for (const auto& [row, value] : {std::pair{1, "40"}, {2, "90"}, {3, "90"}, {4, "180"}, {2, "60"}, {1, "70"}})
        ASSERT_TRUE(userinput::TypeInCell(rows, row, 1, value)) << row << ": " << value;

    const QString e1 = FromWin1252(GridEntryName(gridVertical, 0, 3));
    const QString p1 = FromWin1252(GridEntryName(gridVertical, 1, 3));
    const QString le = QString::fromUtf8(" \u2264 "), either = " " + FromWin1252(LangText("CheckData", "Or")) + " ";
    const QString broken = CheckThePageInFront();
    const std::vector<QString> findings = ReportFindings(broken);
    ASSERT_EQ(findings.size(), 1u) << broken.toStdString();
    EXPECT_TRUE(Says(findings, FromWin1252("1. " + LangText("CheckData", "Eep4")))) << broken.toStdString();
    const QString required = e1 + " = 50, 71" + le + p1 + le + "121" + either + e1 + " = 50, 149" + le + p1 + le + "179";
    EXPECT_TRUE(broken.simplified().contains(required)) << broken.toStdString();
    for (const auto& [row, value] : {std::pair{1, "50"}, {2, "71"}, {2, "121"}}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(userinput::TypeInCell(rows, row, 1, value));
        if (row == 1)
            continue;
        const QString after = CheckThePageInFront();
        EXPECT_TRUE(ReportFindings(after).empty()) << after.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CheckWordsEveryRow, ::testing::Values("UK", "DE"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

namespace {

/// The value a requirement line asks, read off its words: the bound after the last "≥",
/// else the first number (the lower end of a range "75 ≤ b ≤ 79").
QString AskedValue(const QString& required)
{
    static const QRegularExpression number(QStringLiteral("-?\\d+([.,]\\d+)?"));
    const int ge = required.lastIndexOf(QString::fromUtf8("\u2265"));
    const auto m = number.match(required, ge >= 0 ? ge : 0);
    return m.hasMatch() ? m.captured(0) : QString();
}

// Backing plates switched on with nothing given, on the plain end plate (rows 45, 135,
// 225 of the plate's top from the first row's 45, bolts M20 in holes of d0 = 22, gauge
// 110 on a column 200 wide, m_c = 45): each value not given is named as its page names
// it with the value it asks; it said "Input not complete (l <= 0)". By hand: e1 >= 2 d0
// = 44; e2 >= (200 - 110) / 2 = 45; b from (110 - 45) / 2 + 45 - 3 = 74.5 to + 2 = 79.5:
// 75 <= b <= 79; l >= 44 + 2 d0 = 88, the rows below at 134 and 224 further than 2 d0;
// t >= 1, the least a plate has. The values asked, typed on the page, clear it.
// Stiffeners switched on without a configuration name where it is chosen, in the page's
// words: it said "Stiffeners no code chosen".
TEST_F(CheckWords, ValuesNotGivenAskWhatClearsThemAndWhereToChoose)
{
    OpenPlainEndPlate([](TJointData& j) {
        j.Cod_s = j.Cod_wp = j.Cod_bp = 0;
        j.h_bp = j.b_bp = j.t_bp = j.e1_bp = j.e2_bp = 0;
    });
    ASSERT_TRUE(userinput::ChooseTab(F().PageCtrl, F().TabSheetConnection));
    ASSERT_TRUE(userinput::Click(F().ChBoxBp));
    ASSERT_TRUE(userinput::Click(F().ChBoxSt));
    ShowSheet(F().SheetBackingPlate);
    ASSERT_TRUE(userinput::Choose(F().SheetBackingPlate->findChild<QComboBox*>("CoBoxMatBp"), "S 235"));
    const std::set<QString> words = PageWords(F().SheetBackingPlate);

    const QString report = CheckWindowText([this] { EXPECT_TRUE(userinput::Click(F().BtnCheckAllData)); });
    F().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
    const std::vector<QString> lines = Findings(report);
    const QString required = QString::fromStdString(LangText("CheckData", "Required"));
    const struct {
        const char* word;
        const char* symbol;
        const char* edit;
        const char* asked;  // by hand, above
    } fields[] = {{"BpLength", "l", "EditHbp", "88"},
                  {"BpWidth", "b", "EditBbp", "75"},
                  {"BpThickness", "t", "EditTbp", "1"},
                  {"BpEndDistance", "e1", "EditE1bp", "44"},
                  {"BpEdgeDistance", "e2", "EditE2bp", "45"}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.symbol);
        EXPECT_TRUE(words.count(QString::fromLatin1(f.symbol))) << f.symbol << " is no label of the page";
        const QString said = FromWin1252(LangFormat("CheckData", "ValueNotGiven", {LangText("CheckData", f.word), f.symbol}));
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(said); });
        ASSERT_NE(at, lines.end()) << said.toStdString() << " not in\n" << report.toStdString();
        ASSERT_NE(at + 1, lines.end());
        ASSERT_TRUE((at + 1)->contains(required)) << (at + 1)->toStdString();
        EXPECT_EQ(AskedValue(*(at + 1)).toStdString(), f.asked) << (at + 1)->toStdString();
    }
    EXPECT_FALSE(report.contains(QString::fromStdString(LangText("CheckData", "NotComplete")))) << report.toStdString();
    const QString stiffeners = QStringLiteral("Stiffeners: no configuration chosen: choose one of the Configurations "
                                              "on its page and confirm it with OK.");
    EXPECT_TRUE(Says(lines, stiffeners)) << report.toStdString();

    // The page's group of configurations is what the finding names.
    ShowSheet(F().SheetStiffener);
    const QList<QGroupBox*> boxes = F().SheetStiffener->findChildren<QGroupBox*>();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const QGroupBox* b) { return b->isVisible() && Word(b->title()) == "Configurations"; }));

    // The values asked, typed, clear the backing plates' page.
    ShowSheet(F().SheetBackingPlate);
    for (const auto& f : fields)
        ASSERT_TRUE(userinput::Type(F().SheetBackingPlate->findChild<QLineEdit*>(f.edit), QString::fromLatin1(f.asked)));
    const QString after = CheckThePageInFront();
    EXPECT_TRUE(ReportFindings(after).empty()) << after.toStdString();
}

}  // namespace
