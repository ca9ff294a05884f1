// The input form walked with the keyboard alone, as a table of steps: the key pressed
// and the control that then has the focus. Every Tab stop of each page comes in the
// order the page shows it; radio groups are one stop each, entered by Tab and moved
// in by the arrows; a grid is entered and left by Tab and Shift+Tab; Calculate is
// reached. A stop the user cannot see (a scroll area, a hidden control) fails the walk.
#include "inputform_fixture.h"
#include "keywalk.h"
#include "germantexts.h"
#include "screenwalk.h"
#include "ui/numberfield.h"
#include "ui/qonedits.h"
#include "ui/screenlanguage.h"
#include "model/wintext.h"
#include "shell/frames/boltdataframe.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/memberframe.h"
#include "shell/frames/plateframe.h"
#include "shell/input/input_forces.h"
#include "userinput.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>

#include <cmath>
#include <map>
#include <set>

namespace {

using inputtest::InputForm;

struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* focused;  //!< the control with the focus afterwards
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;  // with Backtab, as Shift+Tab arrives

/// The control with the focus as the steps name it: a tab bar by its tab widget
/// ("PageCtrl/tabs"), a cell being typed in by its grid and cell ("StringGrid1(1,1)").
std::string FocusedName()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return "(none)";
    if (qobject_cast<QTabBar*>(w) && w->parentWidget() && w->objectName().startsWith("qt_"))
        return w->parentWidget()->objectName().toStdString() + "/tabs";
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(p)) {
            const QModelIndex i = view->currentIndex();
            return view->objectName().toStdString() + "(" + std::to_string(i.row()) + "," +
                   std::to_string(i.column()) + ")";
        }
    return keywalk::Focused();
}

/// The screen in `code` for a test, English again after it.
struct ScreenLanguageFor {
    explicit ScreenLanguageFor(const char* code) { Switch(code); }
    ~ScreenLanguageFor() { Switch("UK"); }
    ScreenLanguageFor(const ScreenLanguageFor&) = delete;
    ScreenLanguageFor& operator=(const ScreenLanguageFor&) = delete;
    /// Switches the screen language as the settings do, every open window with it.
    static void Switch(const std::string& code)
    {
        SetProgramLanguage(code);
        ApplyScreenLanguage(AppDir + code + ".PLF");
    }
};

class KeyboardWalk : public InputForm {
protected:
    void OpenSample()
    {
        SampleRecord(jointsamples::Kind::MomentEndPlate);
        Open();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    /// The sample opened, its end plate's page brought to the front by its tabs.
    bool OpenSampleEndPlate()
    {
        OpenSample();
        return !HasFatalFailure() && userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents)
            && userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate);
    }
    /// Presses each step's key; the focus must stand on a shown control that is no
    /// mere container, named as the step says.
    void Walk(const std::vector<Step>& steps)
    {
        int n = 0;
        for (const Step& s : steps) {
            keywalk::Press(s.key, s.modifiers);
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr) << "step " << n;
            EXPECT_TRUE(w->isVisible()) << "step " << n << ": " << FocusedName() << " is not shown";
            EXPECT_FALSE(w->inherits("QScrollArea")) << "step " << n << ": the focus stands on a scroll area";
            ASSERT_EQ(FocusedName(), s.focused) << "step " << n;
            ++n;
        }
    }
    /// The page in front, the focus on the form's tab bar.
    void StartAt(QWidget* page)
    {
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, page));
        form->PageCtrl->tabBar()->setFocus(Qt::TabFocusReason);
    }
};

const std::vector<Step> kButtons = {
    {Qt::Key_Tab, kNone, "BtnCalc"},       {Qt::Key_Tab, kNone, "BtnClose"},
    {Qt::Key_Tab, kNone, "BtnCancel"},     {Qt::Key_Tab, kNone, "BtnCheckData"},
    {Qt::Key_Tab, kNone, "BtnCheckAllData"}, {Qt::Key_Tab, kNone, "BtnHelp"},
    {Qt::Key_Tab, kNone, "PageCtrl/tabs"},
};

std::vector<Step> Then(std::vector<Step> page, const std::vector<Step>& more = kButtons)
{
    page.insert(page.end(), more.begin(), more.end());
    return page;
}

TEST_F(KeyboardWalk, GeneralPageRadioGroupsAreOneStopEachInScreenOrder)
{
    OpenSample();
    StartAt(form->TabSheetGeneral);
    Walk(Then({
        {Qt::Key_Tab, kNone, "ChBoxCorr"},
        {Qt::Key_Tab, kNone, "RGrpBraceItem0"},
        {Qt::Key_Down, kNone, "RGrpBraceItem1"},  // the arrows move in the group
        {Qt::Key_Tab, kNone, "RBtnSimple"},
        {Qt::Key_Tab, kNone, "CBoxDesignProc"},
        {Qt::Key_Tab, kNone, "ChkBoxAlternativeTStub"},
        {Qt::Key_Tab, kNone, "CoBoxConfig"},
        {Qt::Key_Tab, kNone, "RBtnStrongAxis"},
    }));
    // Back again: the group is one stop from behind as well.
    Walk({{Qt::Key_Tab, kNone, "ChBoxCorr"},
          {Qt::Key_Tab, kNone, "RGrpBraceItem1"},
          {Qt::Key_Backtab, kShift, "ChBoxCorr"}});
    // The group's letter (Alt+B, "&Bracing") enters it from anywhere on the page.
    keywalk::Press(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(FocusedName().rfind("RGrpBraceItem", 0), 0u) << FocusedName();
}

TEST_F(KeyboardWalk, BracingIsChosenByKeyboard)
{
    NewRecord();
    Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    StartAt(form->TabSheetGeneral);
    // No kind of joint chosen yet: the framing group is one stop, the arrows reach
    // its second button and Space chooses it.
    Walk({{Qt::Key_Tab, kNone, "ChBoxCorr"},
          {Qt::Key_Tab, kNone, "RBtnSimple"},
          {Qt::Key_Right, kNone, "RBtnMoment"}});
    keywalk::Press(Qt::Key_Space);
    ASSERT_TRUE(form->RBtnMoment->isChecked());
    // The bracing of the moment joint, from behind: Shift+Tab enters the group.
    Walk({{Qt::Key_Backtab, kShift, "RGrpBraceItem1"}, {Qt::Key_Up, kNone, "RGrpBraceItem0"}});
    keywalk::Press(Qt::Key_Space);
    EXPECT_EQ(form->RGrpBrace->ListIndex(), 0);
    EXPECT_EQ(joint.Braced, 1);
}

TEST_F(KeyboardWalk, MembersPageGoesAlongEachRow)
{
    OpenSample();
    StartAt(form->TabSheetMembers);
    Walk(Then({
        {Qt::Key_Tab, kNone, "CBoxSection1"},
        {Qt::Key_Tab, kNone, "CBoxSize1"},
        {Qt::Key_Tab, kNone, "CBoxMat1"},
        {Qt::Key_Tab, kNone, "CBoxSection2"},
        {Qt::Key_Tab, kNone, "CBoxSize2"},
        {Qt::Key_Tab, kNone, "CBoxMat2"},
        {Qt::Key_Tab, kNone, "EditLb"},
        {Qt::Key_Tab, kNone, "EdAlpha_b_deg"},
        {Qt::Key_Tab, kNone, "TabCtrlCrossSection"},
        // The section's dimensions below are greyed: no stop of the walk.
    }));
}

// A new moment joint, no section chosen: the column's h field stood white with a
// cursor, and 200 typed and Tab left it 0 without a word. The section frame only shows
// the section the lists chose, so its fields are greyed; any field of it the user can
// reach takes what is typed or says why not. Beam and column, one after the other.
TEST_F(KeyboardWalk, SectionFieldsTakeWhatIsTypedOrAreGreyed)
{
    NewRecord();
    Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(userinput::Click(form->RBtnMoment));
    ASSERT_TRUE(userinput::Choose(form->CoBoxConfig, form->CoBoxConfig->itemText(0)));
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetMembers));
    QTabBar* members = form->TabCtrlCrossSection;
    ASSERT_EQ(members->count(), 2);
    for (int tab : {1, 0}) {
        SCOPED_TRACE(tab == 0 ? "beam" : "column");
        ASSERT_TRUE(userinput::ChooseTab(members, tab));
        TFrameMember* frame = form->FrameMember1;
        EXPECT_TRUE(frame->Boxes.EditH->isVisible());
        EXPECT_FALSE(frame->Boxes.EditH->isEnabled()) << "no section chosen: h cannot be typed";
        for (TFrameEdit* edit : frame->findChildren<TFrameEdit*>()) {
            if (!edit->isVisible() || !edit->isEnabled())
                continue;
            asked.clear();
            ASSERT_TRUE(userinput::Type(edit, "200"));
            EXPECT_TRUE(edit->text() == QStringLiteral("200") || !asked.empty())
                << edit->objectName().toStdString() << " shows " << edit->text().toStdString()
                << " after 200 typed, without a word";
        }
        // Tab from the member tabs passes the greyed fields by.
        members->setFocus(Qt::TabFocusReason);
        keywalk::Press(Qt::Key_Tab, kNone);
        EXPECT_FALSE(frame->isAncestorOf(QApplication::focusWidget())) << FocusedName();
    }
}

TEST_F(KeyboardWalk, ConnectionAndForcesPages)
{
    OpenSample();
    StartAt(form->TabSheetConnection);
    Walk(Then({
        {Qt::Key_Tab, kNone, "CoBoxConnec"},
        {Qt::Key_Tab, kNone, "ChBoxSt"},
        {Qt::Key_Tab, kNone, "ChBoxWp"},
        {Qt::Key_Tab, kNone, "ChBoxBp"},
    }));
    StartAt(form->TabSheetForces);
    Walk(Then({
        {Qt::Key_Tab, kNone, "ChkBoxForces"},
        {Qt::Key_Tab, kNone, "RGrpForcesItem0"},
        {Qt::Key_Tab, kNone, "PageCtrlForces/tabs"},
    }));
    // With the forces known, the groups around the figure are entered as they stand:
    // the column above first, then the beams on the left and on the right.
    StartAt(form->TabSheetForces);
    Walk({{Qt::Key_Tab, kNone, "ChkBoxForces"}});
    keywalk::Press(Qt::Key_Space);
    ASSERT_TRUE(form->findChild<QCheckBox*>("ChkBoxForces")->isChecked());
    Walk(Then({
        {Qt::Key_Tab, kNone, "RGrpForcesItem0"},
        {Qt::Key_Tab, kNone, "PageCtrlForces/tabs"},
        {Qt::Key_Tab, kNone, "EdMc2"},
        {Qt::Key_Tab, kNone, "EdVc2"},
        {Qt::Key_Tab, kNone, "EdNc2"},
        {Qt::Key_Tab, kNone, "EdMb2"},
        {Qt::Key_Tab, kNone, "EdVb2"},
        {Qt::Key_Tab, kNone, "EdNb2"},
        {Qt::Key_Tab, kNone, "EdMb1"},
        {Qt::Key_Tab, kNone, "EdVb1"},
        {Qt::Key_Tab, kNone, "EdNb1"},
    }));
}

TEST_F(KeyboardWalk, EndPlateGridsAreEnteredAndLeft)
{
    OpenSample();
    StartAt(form->TabSheetComponents);
    const std::vector<Step> plate = {
        {Qt::Key_Tab, kNone, "PgCtrlComp/tabs"},
        {Qt::Key_Tab, kNone, "EditH"},
        {Qt::Key_Tab, kNone, "EditB"},
        {Qt::Key_Tab, kNone, "EditT"},
        {Qt::Key_Tab, kNone, "CBoxMatCl"},
        {Qt::Key_Tab, kNone, "EditE"},
        {Qt::Key_Tab, kNone, "ChkBoxConstPitches"},
        {Qt::Key_Tab, kNone, "CBoxBoltSize"},
        {Qt::Key_Tab, kNone, "CBoxMatBolt"},
        {Qt::Key_Tab, kNone, "ChkBoxShearInThreat"},
        {Qt::Key_Tab, kNone, "ChkBoxPrestressed"},
        {Qt::Key_Tab, kNone, "EditNwash"},
        {Qt::Key_Tab, kNone, "EditRows"},
        // Tab walks the editable cells, then leaves each grid after its last one.
        {Qt::Key_Tab, kNone, "StringGrid1(1,1)"},
        {Qt::Key_Tab, kNone, "StringGrid1(2,1)"},
        {Qt::Key_Tab, kNone, "StringGrid1(3,1)"},
        {Qt::Key_Tab, kNone, "StringGrid2(1,1)"},
        {Qt::Key_Tab, kNone, "StringGrid2(2,1)"},
        {Qt::Key_Tab, kNone, "StringGrid2(3,1)"},
        {Qt::Key_Tab, kNone, "StringGrid2(4,1)"},
        {Qt::Key_Tab, kNone, "StringGrid2(5,1)"},
        {Qt::Key_Tab, kNone, "StringGrid2(6,1)"},
    };
    Walk(Then(plate, {{Qt::Key_Tab, kNone, "BtnCalc"}}));
    // Shift+Tab enters at the last cell and leaves before the first one.
    Walk({{Qt::Key_Backtab, kShift, "StringGrid2(6,1)"},
          {Qt::Key_Backtab, kShift, "StringGrid2(5,1)"},
          {Qt::Key_Backtab, kShift, "StringGrid2(4,1)"},
          {Qt::Key_Backtab, kShift, "StringGrid2(3,1)"},
          {Qt::Key_Backtab, kShift, "StringGrid2(2,1)"},
          {Qt::Key_Backtab, kShift, "StringGrid2(1,1)"},
          {Qt::Key_Backtab, kShift, "StringGrid1(3,1)"},
          {Qt::Key_Backtab, kShift, "StringGrid1(2,1)"},
          {Qt::Key_Backtab, kShift, "StringGrid1(1,1)"},
          {Qt::Key_Backtab, kShift, "EditRows"}});
    // A value typed in a cell and Tab: taken, and the walk goes on.
    Walk({{Qt::Key_Tab, kNone, "StringGrid1(1,1)"}});
    keywalk::Press(Qt::Key_3);
    keywalk::Press(Qt::Key_5);
    Walk({{Qt::Key_Tab, kNone, "StringGrid1(2,1)"},
          {Qt::Key_Tab, kNone, "StringGrid1(3,1)"}});
    EXPECT_EQ(form->FrameEndPlate->findChild<QTableWidget*>("StringGrid1")->item(1, 1)->text(),
              QStringLiteral("35"));
}

}  // namespace

namespace {

// The form's buttons had no letters. Each command has its own, in either language, on
// every page.
TEST_F(KeyboardWalk, EachCommandHasALetterOfItsOwn)
{
    for (const char* language : {"UK", "DE"}) {
        SetProgramLanguage(language);
        OpenSample();
        for (QPushButton* b : {form->BtnCalc, form->BtnClose, form->BtnCancel, form->BtnCheckData,
                               form->BtnCheckAllData, form->BtnHelp})
            EXPECT_FALSE(keywalk::Letter(b->text()).isNull()) << language << ": " << b->text().toStdString();
        for (QWidget* page : {form->TabSheetGeneral, form->TabSheetMembers, form->TabSheetConnection,
                              form->TabSheetComponents, form->TabSheetForces}) {
            ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, page));
            for (const std::string& twice : keywalk::LettersTwice(form.get()))
                ADD_FAILURE() << language << ", " << page->objectName().toStdString() << ": " << twice;
            // A letter no key gives ("Gr&\u00f6\u00dfe") is none: a to z and 0 to 9 only.
            for (const QString& caption : keywalk::ShownCaptions(form.get()))
                if (const QChar l = keywalk::Letter(caption); !l.isNull()) {
                    EXPECT_TRUE(keywalk::Typable(l)) << language << ", " << page->objectName().toStdString()
                                                     << ": " << caption.toStdString();
                }
        }
        // Each page is brought to the front by its tab's letter, from any other page.
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetForces));
        form->BtnHelp->setFocus(Qt::TabFocusReason);
        for (QWidget* page : {form->TabSheetGeneral, form->TabSheetMembers, form->TabSheetConnection,
                              form->TabSheetComponents, form->TabSheetForces}) {
            const QChar letter = keywalk::Letter(form->PageCtrl->tabText(form->PageCtrl->indexOf(page)));
            ASSERT_FALSE(letter.isNull()) << language << ": " << page->objectName().toStdString();
            keywalk::Press(Qt::Key_A + (letter.unicode() - 'a'), Qt::AltModifier);
            EXPECT_EQ(form->PageCtrl->currentWidget(), page) << language << ": Alt+" << QString(letter).toStdString();
        }
        // The bolts' lists are entered by their labels' letters.
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
        int entered = 0;
        for (QLabel* label : form->TabSheetComponents->findChildren<QLabel*>()) {
            QWidget* field = label->buddy();
            if (!label->isVisible() || !field || !field->isVisible() ||
                (field->objectName() != "CBoxBoltSize" && field->objectName() != "CBoxMatBolt"))
                continue;
            const QChar letter = keywalk::Letter(label->text());
            ASSERT_FALSE(letter.isNull()) << language << ": " << label->text().toStdString();
            keywalk::Press(Qt::Key_A + (letter.unicode() - 'a'), Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), field) << language << ": " << label->text().toStdString();
            ++entered;
        }
        EXPECT_EQ(entered, 2) << language;
        form.reset();
        table.Close();
        table.Open();
    }
    SetProgramLanguage("UK");
}

}  // namespace

namespace {

/// The focus stands on `field` or in it (a grid's cell being typed in).
bool FocusIn(QWidget* field)
{
    QWidget* f = QApplication::focusWidget();
    return f && (f == field || field->isAncestorOf(f));
}

// The question asked when a changed joint is cancelled showed "Verwerfen" and "Weiter
// bearbeiten" without letters: its answers are keys too, each its own letter, in either
// language; keeping the edits leaves the form open on them.
TEST_F(KeyboardWalk, DiscardQuestionAnswersCarryLetters)
{
    for (const char* language : {"UK", "DE"}) {
        SCOPED_TRACE(language);
        SetProgramLanguage(language);
        ASSERT_TRUE(OpenSampleEndPlate());
        ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditH, QStringLiteral("432")));
        asked.clear();
        answer = mrNo;
        ASSERT_TRUE(userinput::Click(form->BtnCancel));
        ASSERT_EQ(asked.size(), 1u);
        std::set<QChar> letters;
        for (const TMessageDialog::Button& b : asked[0].buttons) {
            const QChar letter = keywalk::Letter(FromWin1252(b.caption));
            EXPECT_TRUE(keywalk::Typable(letter)) << b.caption;
            EXPECT_TRUE(letters.insert(letter).second) << b.caption;
        }
        EXPECT_EQ(letters.size(), 2u);
        EXPECT_TRUE(form->isVisible());
        form.reset();
        table.Close();
        table.Open();
    }
    answer = mrYes;
    SetProgramLanguage("UK");
}

// A group's letter went to whichever of its controls was used last: Alt+O of the edge
// distances and pitches led into the vertical grid once a value was typed there. It
// leads to the group's first control, the horizontal grid, each time.
TEST_F(KeyboardWalk, GroupLetterLeadsToItsFirstControlWhateverWasUsedLast)
{
    for (const char* language : {"UK", "DE"}) {
        SCOPED_TRACE(language);
        const ScreenLanguageFor screen(language);
        ASSERT_TRUE(OpenSampleEndPlate());
        TFrameBoltData* bolts = form->FrameEndPlate->FrameBoltData1;
        auto* horizontal = bolts->findChild<QTableWidget*>("StringGrid1");
        auto* vertical = bolts->findChild<QTableWidget*>("StringGrid2");
        ASSERT_TRUE(horizontal && vertical);
        // An English page has more captions than letters: the group goes without.
        const QChar letter = keywalk::Letter(bolts->GBoxCoord->title());
        EXPECT_TRUE(!letter.isNull() || std::string(language) == "UK");
        for (QTableWidget* used : {vertical, horizontal, vertical}) {
            if (letter.isNull())
                break;
            ASSERT_TRUE(userinput::TypeInCell(used, 1, 1, used->item(1, 1)->text()));
            keywalk::PressLetter(letter);
            EXPECT_TRUE(FocusIn(horizontal)) << "after " << used->objectName().toStdString()
                                             << ", the focus on " << keywalk::Focused();
        }
        form.reset();
        table.Close();
        table.Open();
    }
}

// Choosing a connection showed further fields and moved the letters of those that
// stood there: Alt+R led to the web stiffeners before and to the connection's type
// after, and a box was ticked by mistake. What shows before and after keeps its
// letter, through every connection in turn; none is used twice.
TEST_F(KeyboardWalk, LettersStayWhereTheyWereWhenTheConnectionChanges)
{
    for (const char* language : {"UK", "DE"}) {
        SCOPED_TRACE(language);
        const ScreenLanguageFor screen(language);
        OpenSample();
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetConnection));
        QApplication::processEvents();
        // Each caption shown (a control's, or a tab's: its bar and place): its letter.
        std::map<std::pair<const QWidget*, int>, QString> met;
        auto compare = [&](const QString& after) {
            std::vector<std::pair<std::pair<const QWidget*, int>, QString>> shown;
            for (QWidget* w : form->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->window() != form.get())
                    continue;
                if (auto* b = qobject_cast<QAbstractButton*>(w))
                    shown.push_back({{w, -1}, b->text()});
                else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy() && l->buddy()->isVisible())
                    shown.push_back({{w, -1}, l->text()});
                else if (auto* g = qobject_cast<QGroupBox*>(w))
                    shown.push_back({{w, -1}, g->title()});
                else if (auto* bar = qobject_cast<QTabBar*>(w))
                    for (int i = 0; i < bar->count(); ++i)
                        if (bar->isTabVisible(i))
                            shown.push_back({{w, i}, bar->tabText(i)});
            }
            for (const auto& [where, caption] : shown) {
                if (const auto it = met.find(where); it != met.end() &&
                                                     screenwalk::Plain(it->second) == screenwalk::Plain(caption)) {
                    EXPECT_EQ(keywalk::Letter(caption), keywalk::Letter(it->second))
                        << "\"" << it->second.toStdString() << "\" is \"" << caption.toStdString() << "\" after "
                        << after.toStdString();
                }
                met[where] = caption;
            }
            for (const std::string& twice : keywalk::LettersTwice(form.get()))
                ADD_FAILURE() << "after " << after.toStdString() << ": " << twice;
        };
        compare(QStringLiteral("the page shown"));
        QStringList connections;
        for (int i = 0; i < form->CoBoxConnec->count(); ++i)
            connections << form->CoBoxConnec->itemText(i);
        ASSERT_GE(connections.size(), 2);
        for (int round = 0; round < 2; ++round)
            for (const QString& connection : connections) {
                if (form->CoBoxConnec->currentText() == connection)
                    continue;
                ASSERT_TRUE(userinput::Choose(form->CoBoxConnec, connection));
                QApplication::processEvents();
                QApplication::processEvents();
                compare(connection);
            }
        form.reset();
        table.Close();
        table.Open();
    }
}

// In a large window the bolt grids' headings stood far above their grids, in the room
// the group was given beyond its need. Each heading stays right above its grid.
TEST_F(KeyboardWalk, GridHeadingsStayAboveTheirGridsInALargeWindow)
{
    OpenSample();
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
    for (const QSize size : {QSize(1000, 700), QSize(1270, 1000), QSize(1600, 1400)}) {
        form->resize(size);
        QApplication::processEvents();
        for (const char* name : {"StringGrid1", "StringGrid2"}) {
            QWidget* grid = form->FrameEndPlate->findChild<QWidget*>(name);
            ASSERT_NE(grid, nullptr);
            QLabel* heading = nullptr;
            for (QLabel* label : form->FrameEndPlate->findChildren<QLabel*>())
                if (label->buddy() == grid)
                    heading = label;
            ASSERT_NE(heading, nullptr) << name;
            const int gap = grid->mapTo(form.get(), QPoint(0, 0)).y() -
                            heading->mapTo(form.get(), QPoint(0, heading->height())).y();
            // The heading's text stands in the middle of its label: the label no higher
            // than its text, and right above the grid.
            const std::string at = std::string(name) + " at " + std::to_string(size.width()) + "x" +
                                   std::to_string(size.height());
            EXPECT_LE(heading->height(), heading->sizeHint().height() + 4) << at;
            EXPECT_GE(gap, -1) << at;
            EXPECT_LE(gap, 12) << at;
        }
    }
}

// The fields' labels had no letters. On every page of every kind of joint, in either
// language: no letter twice; each label's letter puts the focus into its field; a
// label goes without a letter only when every letter of its caption is taken.
TEST_F(KeyboardWalk, FieldsAreEnteredByTheLettersOfTheirLabels)
{
    using jointsamples::Kind;
    for (const char* language : {"UK", "DE"})
        for (Kind kind : {Kind::MomentEndPlate, Kind::HeaderPlate, Kind::FinPlate, Kind::DoubleCleatsNotched}) {
            SetProgramLanguage(language);
            SampleRecord(kind);
            Open();
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            const std::string joint = std::string(language) + ", kind " + std::to_string(int(kind));
            int entered = 0;
            screenwalk::EachPage(form.get(), [&](const std::string& page) {
                QApplication::processEvents();
                for (const std::string& twice : keywalk::LettersTwice(form.get()))
                    ADD_FAILURE() << joint << ", " << page << ": " << twice;
                for (const std::string& left : keywalk::LabelsLeftWithoutAFreeLetter(form.get()))
                    ADD_FAILURE() << joint << ", " << page << ": " << left;
                for (QLabel* label : form->findChildren<QLabel*>()) {
                    QWidget* field = label->buddy();
                    if (!label->isVisible() || !field || !field->isVisible() || !field->isEnabled())
                        continue;
                    const QString caption = label->text();
                    const QChar letter = keywalk::Letter(caption);
                    if (letter.isNull())
                        continue;
                    keywalk::PressLetter(letter);
                    EXPECT_TRUE(FocusIn(field)) << joint << ", " << page << ": Alt+" << QString(letter).toStdString()
                                                << " of \"" << caption.toStdString() << "\" left the focus on "
                                                << keywalk::Focused();
                    ++entered;
                }
            });
            EXPECT_GT(entered, 10) << joint;
            form.reset();
            table.Close();
            table.Open();
        }
    SetProgramLanguage("UK");
}

// A language switched with the form open captions its fields anew: they get their
// letters again, each once.
TEST_F(KeyboardWalk, LettersFollowTheLanguageSwitchedWithTheFormOpen)
{
    const ScreenLanguageFor screen("UK");  // and English again after the test
    OpenSample();
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
    auto letteredLabels = [&] {
        std::set<std::string> lettered;
        for (QLabel* label : form->findChildren<QLabel*>())
            if (label->isVisible() && label->buddy() && !keywalk::Letter(label->text()).isNull())
                lettered.insert(screenwalk::Plain(label->text()).toStdString());
        return lettered;
    };
    const std::set<std::string> english = letteredLabels();
    EXPECT_TRUE(english.contains("Width")) << english.size();
    for (const char* language : {"DE", "UK"}) {
        ScreenLanguageFor::Switch(language);
        QApplication::processEvents();
        EXPECT_TRUE(keywalk::LettersTwice(form.get()).empty()) << language;
        const std::set<std::string> now = letteredLabels();
        EXPECT_GE(now.size(), 5u) << language;
        if (std::string(language) == "DE")
            EXPECT_TRUE(now.contains("Breite"));
        else
            EXPECT_EQ(now, english);
    }
}

}  // namespace

namespace {

// Left on the components' tab bar with the welds in front showed a page whose tab is
// hidden (the fin plate's), empty. The keys change between the shown sub-pages only,
// and the page chosen is the one in front, filled.
TEST_F(KeyboardWalk, SubPagesChangedByKeyboardShowTheirOwnPage)
{
    OpenSample();
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
    QTabWidget* sub = form->PgCtrlComp;
    ASSERT_TRUE(userinput::ChooseTab(sub, form->SheetWelds));
    sub->tabBar()->setFocus(Qt::TabFocusReason);
    std::vector<std::string> shown;
    for (int i = 0; i < sub->count(); ++i)
        if (sub->isTabVisible(i))
            shown.push_back(sub->widget(i)->objectName().toStdString());
    const auto inFront = [sub] { return sub->currentWidget()->objectName().toStdString(); };
    const auto at = std::find(shown.begin(), shown.end(), inFront());
    ASSERT_NE(at, shown.end());
    ASSERT_NE(at, shown.begin()) << "the welds come after the end plate";
    keywalk::Press(Qt::Key_Left);
    EXPECT_EQ(inFront(), *(at - 1));
    keywalk::Press(Qt::Key_Right);
    EXPECT_EQ(inFront(), *at);
    keywalk::Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(inFront(), at + 1 == shown.end() ? shown.front() : *(at + 1));
    // Back to the end plate: its page is in front and shows the plate.
    ASSERT_TRUE(userinput::ChooseTab(sub, form->SheetWelds));
    sub->tabBar()->setFocus(Qt::TabFocusReason);
    keywalk::Press(Qt::Key_Left);
    ASSERT_EQ(inFront(), "SheetEndPlate");
    EXPECT_TRUE(form->FrameEndPlate->isVisible());
    EXPECT_FALSE(form->FrameFinPlate->isVisible());
    EXPECT_FALSE(form->FrameEndPlate->findChild<QLineEdit*>("EditH")->text().isEmpty());
}

}  // namespace

namespace {

// "EditLb: the text typed is no number" named an internal control. A refusal names the
// field as the screen labels it: every field of every page has such a name.
TEST_F(KeyboardWalk, EveryFieldIsNamedAsLabelled)
{
    OpenSample();
    std::set<std::string> unnamed;
    screenwalk::EachPage(form.get(), [&](const std::string& page) {
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || edit->isReadOnly() ||
                qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) ||
                qobject_cast<QComboBox*>(edit->parentWidget()) || edit->objectName().isEmpty())
                continue;
            const std::string name = FieldCaption(edit);
            if (name.empty() || name == edit->objectName().toStdString())
                unnamed.insert(page + ": " + edit->objectName().toStdString());
        }
    });
    for (const std::string& field : unnamed)
        ADD_FAILURE() << field << " has no name the user sees";
    // The refusal as the user reads it.
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetMembers));
    asked.clear();
    ASSERT_TRUE(userinput::Type(form->EditLb, "abc"));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().message.find("EditLb"), std::string::npos) << asked.front().message;
}

// The beam's inclination took 6000.5 degrees without a word (and the joint silently
// held 60). The data check accepts -45..45 degrees: an angle outside is refused at the
// field, naming it and the range, and the angle held stays.
TEST_F(KeyboardWalk, InclinationOutsideItsRangeIsRefusedAtTheField)
{
    OpenSample();
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetMembers));
    TRealEditQon* alpha = form->EdAlpha_b_deg;
    ASSERT_TRUE(userinput::Type(alpha, "10"));
    ASSERT_EQ(joint.b->al_deg, 10.0);
    const std::string name = FieldCaption(alpha);
    ASSERT_NE(name.find("Inclination"), std::string::npos) << name;
    for (const char* typed : {"6000.5", "45.5", "-46", "1e300"}) {
        asked.clear();
        ASSERT_TRUE(userinput::Type(alpha, typed));
        ASSERT_EQ(asked.size(), 1u) << typed;
        const std::string& said = asked.front().message;
        EXPECT_NE(said.find(name), std::string::npos) << said;
        EXPECT_NE(said.find("-45"), std::string::npos) << said;
        EXPECT_NE(said.find("not taken"), std::string::npos) << said;
        EXPECT_EQ(alpha->text(), QStringLiteral("10")) << typed;
        EXPECT_EQ(joint.b->al_deg, 10.0) << typed;
    }
    // The bounds themselves are taken, silently.
    asked.clear();
    for (const double bound : {45.0, -45.0}) {
        ASSERT_TRUE(userinput::Type(alpha, QString::number(bound)));
        EXPECT_EQ(joint.b->al_deg, bound);
    }
    EXPECT_TRUE(asked.empty());
}

}  // namespace

namespace {

// A German screen shows numbers with the comma its user types: typed "2.5" or "2,5" both
// show "2,5" once taken, "-0.5" shows "-0,5"; the joint holds the number. A switch to
// English shows the point again in the fields not being typed in.
TEST_F(KeyboardWalk, GermanScreenShowsTheDecimalCommaTyped)
{
    const ScreenLanguageFor screen("DE");
    OpenSample();
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetMembers));
    const struct {
        const char* typed;
        const char* shown;
        double value;
    } cases[] = {{"2.5", "2,5", 2.5}, {"2,5", "2,5", 2.5}, {"-0.5", "-0,5", -0.5}};
    // A field bound to the joint's column shows the number taken the same way.
    ASSERT_TRUE(userinput::Type(form->EditLb, "6000.5"));
    EXPECT_EQ(form->EditLb->text(), QStringLiteral("6000,5"));
    for (const auto& c : cases) {
        ASSERT_TRUE(userinput::Type(form->EdAlpha_b_deg, c.typed));
        EXPECT_NE(QApplication::focusWidget(), form->EdAlpha_b_deg);
        EXPECT_EQ(form->EdAlpha_b_deg->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(form->EdAlpha_b_deg->AsReal(), c.value) << c.typed;
    }

    ScreenLanguageFor::Switch("UK");
    EXPECT_EQ(form->EdAlpha_b_deg->text(), QStringLiteral("-0.5"));
    EXPECT_EQ(form->EdAlpha_b_deg->AsReal(), -0.5);
}

// The component frames on a German screen show the comma the user types, take "." as
// well, keep the joint's values exact, store them as typed and switch with the language.
TEST_F(KeyboardWalk, GermanScreenShowsTheFramesNumbersWithTheCommaTyped)
{
    const ScreenLanguageFor screen("DE");
    OpenSample();
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetMembers));
    // The section's dimensions with a fraction (the flanges' 13.5 mm) show a comma.
    auto fractions = [&](QChar separator) {
        int shown = 0;
        for (TFrameEdit* edit : form->FrameMember1->findChildren<TFrameEdit*>()) {
            const double value = edit->Number();
            if (!edit->isVisibleTo(form->TabSheetMembers) || value == std::floor(value))
                continue;
            ++shown;
            EXPECT_TRUE(edit->text().contains(separator)) << edit->text().toStdString();
        }
        return shown;
    };
    EXPECT_GT(fractions(u','), 0);

    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
    ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
    TFrameEdit* thickness = form->FrameEndPlate->EditT;
    const struct {
        const char* typed;
        const char* shown;
        double value;
    } cases[] = {{"12.5", "12,5", 12.5}, {"12,75", "12,75", 12.75}};
    for (const auto& c : cases) {
        ASSERT_TRUE(userinput::Type(thickness, c.typed));
        EXPECT_NE(QApplication::focusWidget(), thickness);
        EXPECT_EQ(thickness->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(joint.ep->t, c.value) << c.typed;
    }

    // The bolt grid's distances alike, a point typed in a cell taken as the comma.
    auto* down = form->FrameEndPlate->findChild<QTableWidget*>("StringGrid2");
    ASSERT_NE(down, nullptr);
    ASSERT_TRUE(userinput::TypeInCell(down, 1, 1, QStringLiteral("37.5")));
    ASSERT_TRUE(userinput::Type(thickness, "12,75"));  // the focus leaves the grid
    EXPECT_EQ(joint.ep->Bolts->p1[0], 37.5);
    EXPECT_EQ(down->item(1, 1)->text(), QStringLiteral("37,5"));

    // The language switched with the form open: the frames show the English point.
    ScreenLanguageFor::Switch("UK");
    EXPECT_EQ(thickness->text(), QStringLiteral("12.75"));
    EXPECT_EQ(down->item(1, 1)->text(), QStringLiteral("37.5"));
    EXPECT_GT(fractions(u'.'), 0);
    EXPECT_EQ(joint.ep->t, 12.75);
    ScreenLanguageFor::Switch("DE");
    EXPECT_EQ(thickness->text(), QStringLiteral("12,75"));

    // Stored as typed: the joint read back holds the same number.
    ASSERT_TRUE(userinput::Click(form->BtnClose));
    QApplication::processEvents();
    ASSERT_FALSE(form->isVisible());
    TJointData stored;
    ReadRecord(stored);
    EXPECT_EQ(stored.ep->t, 12.75);
    EXPECT_EQ(stored.ep->Bolts->p1[0], 37.5);
}

// The form on a German screen: every text of every page is German where the language
// file has a German text.
TEST_F(KeyboardWalk, GermanScreenShowsNoEnglish)
{
    SetProgramLanguage("DE");
    OpenSample();
    const auto english = germantexts::EnglishWithGerman(AppDir);
    ASSERT_FALSE(english.empty());
    std::set<std::string> found;
    screenwalk::EachPage(form.get(), [&](const std::string& page) {
        for (const std::string& line : germantexts::EnglishShown(form.get(), english))
            found.insert(page + " " + line);
    });
    for (const std::string& line : found)
        ADD_FAILURE() << line;
    // The same look at the English screen finds its texts: the scan sees the form.
    SetProgramLanguage("UK");
    form.reset();
    table.Close();
    table.Open();
    OpenSample();
    EXPECT_GT(germantexts::EnglishShown(form.get(), english).size(), 10u);
}

}  // namespace

namespace {

// "150x" typed into Mb1 lost its "x" without a word. Typed through the form's Loading
// page, the key the field does not take is said in the form's status line, naming the
// field as its label does; what was typed before and after stays, and is stored.
TEST_F(KeyboardWalk, ALetterTypedIntoAForceIsSaidNamingTheField)
{
    OpenSample();
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetForces));
    TForcesMomentPage* page = form->PageForcesMoment;
    TRealEditQon* mb1 = page->Pos.Mb1;
    if (!mb1->isEnabled()) {
        ASSERT_TRUE(userinput::Click(page->ChkBoxForces));
    }
    ASSERT_TRUE(userinput::Reachable(mb1));
    QString name;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy() == mb1)
            name = screenwalk::Plain(label->text());
    ASSERT_FALSE(name.isEmpty()) << "Mb1 has no label";

    QTest::mouseClick(mb1, Qt::LeftButton);
    ASSERT_TRUE(mb1->hasFocus());
    QTest::keyClick(mb1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(mb1, Qt::Key_Delete);
    QTest::keyClicks(mb1, "150x");
    EXPECT_EQ(mb1->text(), "150");
    const QString said = form->StatusBar->currentMessage();
    EXPECT_TRUE(said.contains(name)) << said.toStdString() << " names not " << name.toStdString();
    EXPECT_TRUE(said.contains("'x'")) << said.toStdString();
    QTest::keyClicks(mb1, "5");
    QTest::keyClick(mb1, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(mb1->AsReal(), 1505.0) << mb1->text().toStdString();

    ASSERT_TRUE(userinput::Click(form->BtnClose));
    QApplication::processEvents();
    ASSERT_FALSE(form->isVisible());
    TJointData stored;
    ReadRecord(stored);
    EXPECT_EQ(stored.Mb1, 1505.0);
}

}  // namespace
namespace {

// The end plate's page has more captions than letters: e, Rows and the sub-tabs had no
// key. The position's group and the bolts' group lead to their fields, the sub-tabs
// change with Ctrl+Tab from any field of the page; what goes without a letter is what
// is seldom changed (the plate's grade, the shear plane, preloading, washers); no
// letter is doubled, in either language.
TEST_F(KeyboardWalk, EndPlatePageFieldsAndSubTabsHaveKeys)
{
    for (const char* language : {"UK", "DE"}) {
        SCOPED_TRACE(language);
        const ScreenLanguageFor screen(language);
        ASSERT_TRUE(OpenSampleEndPlate());
        QApplication::processEvents();
        EXPECT_TRUE(keywalk::LettersTwice(form.get()).empty());
        TFramePlate* plate = form->FrameEndPlate;
        QWidget* rows = plate->FrameBoltData1->findChild<QWidget*>("EditRows");
        ASSERT_NE(rows, nullptr);
        const struct {
            QString caption;  // of the label or group that leads there
            QWidget* field;
        } keyed[] = {{plate->GBoxPosition->title(), plate->EditE},
                     {plate->FrameBoltData1->GBoxBolts->title(), rows}};
        // German captions ("H\u00f6he", "Lage", "Reihen") have no letter the window's
        // commands and tabs leave: there, Tab and the sub-tabs' keys.
        const bool english = std::string(language) == "UK";
        for (const auto& k : keyed) {
            if (!english)
                break;
            const QChar letter = keywalk::Letter(k.caption);
            ASSERT_FALSE(letter.isNull()) << k.caption.toStdString() << " has no letter";
            plate->EditH->setFocus(Qt::OtherFocusReason);
            keywalk::PressLetter(letter);
            EXPECT_TRUE(FocusIn(k.field)) << "Alt+" << QString(letter).toStdString() << " of \""
                                          << k.caption.toStdString() << "\" left the focus on " << keywalk::Focused();
        }
        // From a field of the page to the welds and back.
        plate->EditH->setFocus(Qt::OtherFocusReason);
        keywalk::Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(form->PgCtrlComp->currentWidget(), form->SheetWelds);
        EXPECT_EQ(form->PageCtrl->currentWidget(), form->TabSheetComponents);
        keywalk::Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(form->PgCtrlComp->currentWidget(), form->SheetEndPlate);
        // The captions that go without are the seldom changed ones only.
        std::set<std::string> without;
        for (QLabel* label : form->findChildren<QLabel*>())
            if (label->isVisible() && label->buddy() && label->buddy()->isEnabled() &&
                keywalk::Letter(label->text()).isNull())
                without.insert(label->buddy()->objectName().toStdString());
        for (QCheckBox* box : plate->findChildren<QCheckBox*>())
            if (box->isVisible() && box->isEnabled() && keywalk::Letter(box->text()).isNull())
                without.insert(box->objectName().toStdString());
        for (const std::string& name : english ? without : std::set<std::string>{})
            EXPECT_TRUE(name == "CBoxMatCl" || name == "ChkBoxShearInThreat" || name == "ChkBoxPrestressed" ||
                        name == "EditNwash" || name == "EditE" || name == "EditRows")
                << name << " has no key";
        form.reset();
        table.Close();
        table.Open();
    }
}

}  // namespace
