// The data-entry controls driven as a user drives them, headless: keys and clicks
// through QTest, message boxes answered through the message sink.
#include "ui/qonchoices.h"
#include "ui/qonedits.h"
#include "ui/qonlabel.h"

#include "common/ini.h"
#include "model/mylib.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The application of the test program (the one another test file made, if it came
// first). It is closed when the tests end, while Qt's own statics still live, so that
// Qt releases its font database.
std::unique_ptr<QApplication> application;

// A global environment's TearDown runs once after every test has finished but before static
// objects are destroyed, so the application made by app() is deleted while Qt's statics still
// exist; if another file made the application, the pointer is empty and reset does nothing.
struct CloseApplication : ::testing::Environment {
    void TearDown() override { application.reset(); }
};
// Registration happens during static initialisation, before main runs the tests; Google Test takes
// ownership of the environment, and the variable is kept only for this side effect.
[[maybe_unused]] auto* const closeApplication = ::testing::AddGlobalTestEnvironment(new CloseApplication);

// Makes the application on first use only: when qApp is already set, that instance is reused and
// not owned here.
QApplication& app()
{
    // argc and argv are static because QApplication keeps references to them for its whole life;
    // locals would dangle once this function returns.
    static int argc = 1;
    static char name[] = "shell_tests";
    static char* argv[] = {name, nullptr};
    if (!qApp)
        application = std::make_unique<QApplication>(argc, argv);
    // qApp has the core-application type, and the cast gives back the widget application that the
    // tests need.
    return *static_cast<QApplication*>(qApp);
}

// Writes a language file into a new temporary directory for one test and deletes it afterwards. As
// the tests read it, a key's value splits at '|' into caption, hint and long hint, and '#' in the
// hint becomes a line break: Grade gives the hint "Grade of\nthe bolts".
struct LanguageFile {
    fs::path dir;
    std::string path;
    LanguageFile()
    {
        // mkdtemp rewrites the trailing XXXXXX inside the buffer, which is why the string's own
        // data is passed and then copied to dir.
        std::string pattern = (fs::temp_directory_path() / "zub-qonw-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            dir = pattern;
        path = (dir / "UK.PLF").string();
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before any control reads it.
        std::ofstream(path, std::ios::binary)
            << "[Beam]\nLength=&Length|Beam length|Length of the beam\nGrade=Bolt &grade|Grade of#the bolts\n"
               "[Qon_Components]\nMinMaxErrorMessage=Invalid data input.\n"
               "ValidRangeFloat=Valid range between %0.0n and %0.0n\n";
    }
    ~LanguageFile()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing inside a destructor.
        fs::remove_all(dir, ec);
    }
};

// A window holding the control under test and a second edit to move the focus to.
class QonWidgets : public ::testing::Test {
protected:
    // The application must exist before any widget is made. The message sink is replaced so that
    // dialogs are recorded and answered with mrOk instead of blocking the headless run.
    void SetUp() override
    {
        app();
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 250, 100, 22);
        previousSink = SetMessageSink([this](const TMessageDialog& d) {
            messages.push_back(d.message);
            return mrOk;
        });
    }
    void TearDown() override
    {
        // The controls are destroyed while the recording sink is still installed, and only then is
        // the previous sink put back.
        window.reset();
        SetMessageSink(previousSink);
    }

    /// Shows the window with `control` focused.
    void Show(QWidget* control)
    {
        window->show();
        // Focus only lands in an active window, so the test waits for activation first; an ASSERT
        // here returns from this helper only, not from the test.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // TabFocusReason makes the control see the focus as arriving from the keyboard.
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(control->hasFocus());
    }
    /// Replaces the edit's text by typing.
    static void Type(QLineEdit* edit, const QString& text)
    {
        // Selecting everything first makes the typed keys replace the text instead of being
        // inserted into it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    /// Counts the value-changed events of `control`.
    template <class Control>
    void Count(Control* control)
    {
        // Each report raises the count, and the expectation checks that the control passes itself
        // as the sender.
        control->OnValueChanged = [this, control](QObject* sender) {
            EXPECT_EQ(sender, control);
            ++changes;
        };
    }
    /// Moves the focus on to the other edit, as Tab does.
    void Leave(QWidget* control)
    {
        QTest::keyClick(control, Qt::Key_Tab);
        // Processing events lets the focus-out handling finish before the test checks its effect.
        QApplication::processEvents();
    }

    // The window parents every control the tests make, so controls created with new are deleted
    // together with it.
    std::unique_ptr<QWidget> window;
    QLineEdit* other = nullptr;
    int changes = 0;
    // The texts of the dialogs sent to the sink, in the order they arrived.
    std::vector<std::string> messages;
    TMessageSink previousSink;
};

// Base is the control's own background colour; SystemBase is the application's colour for that
// widget, used to check that a control is back to normal.
QColor Base(const QWidget* w) { return w->palette().color(QPalette::Base); }
QColor SystemBase(const QWidget* w) { return QApplication::palette(w).color(QPalette::Base); }
// The background expected while a control holds differing values of several objects.
const QColor SkyBlue(0xA6, 0xCA, 0xF0);

TEST_F(QonWidgets, RealEditCommitsOnEnterOnlyANewValue)
{
    auto* edit = new TRealEditQon(window.get());
    Count(edit);
    Show(edit);
    EXPECT_EQ(edit->text(), "0");

    // The comma is turned into a point as it is typed, so the text reads "12.5".
    Type(edit, "12,5");  // a comma whatever the separator
    EXPECT_EQ(edit->text(), "12.5");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->AsReal(), 12.5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit->selectedText(), "12.5");

    // Pressing Return again, or entering "12.50", which is the same number, leaves the count at 1.
    QTest::keyClick(edit, Qt::Key_Return);  // unchanged
    Type(edit, "12.50");
    QTest::keyClick(edit, Qt::Key_Enter);   // the same number
    EXPECT_EQ(changes, 1);

    // Leaving with a changed text commits it too.
    Type(edit, "7");
    Leave(edit);
    EXPECT_EQ(edit->AsReal(), 7.0);
    EXPECT_EQ(changes, 2);
}

TEST_F(QonWidgets, NumericKeysAreFiltered)
{
    auto* edit = new TRealEditQon(window.get());
    Show(edit);
    // Traced: 'a' and 'x' are refused, the comma becomes a point, and the second point is refused
    // because one is already there, leaving "12.53e-2", which equals 0.1253.
    Type(edit, "1a2,5.x3e-2");
    EXPECT_EQ(edit->text(), "12.53e-2");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(edit->AsReal(), 0.1253);
    EXPECT_EQ(edit->text(), "0.1253");
}

// "150x" typed into a number field lost its "x" without a word: the window's status
// line says which key the field named by its label did not take, and the keys typed on
// reach the field; without a status line a hint at the field says it.
TEST_F(QonWidgets, RefusedKeysAreSaidNamingTheField)
{
    // The language and program folder are saved so the end of the test can put them back; the body
    // has no ASSERT, so that restore is reached.
    const std::string language = ProgramLanguageCode(), appDir = AppDir;
    AppDir = std::string(ZUB_PROGRAM_DIR) + "/";
    SetProgramLanguage("UK");
    auto* label = new QLabel(QStringLiteral("&Width:"), window.get());
    auto* edit = new TRealEditQon(window.get());
    // The label is the edit's buddy, and the expected message starts with its caption without '&'.
    label->setBuddy(edit);
    auto* bar = new QStatusBar(window.get());
    bar->setGeometry(0, 280, 400, 20);
    Show(edit);
    Type(edit, "150x");
    EXPECT_EQ(edit->text(), "150");
    const QString said = bar->currentMessage();
    EXPECT_TRUE(said.startsWith("Width: ")) << said.toStdString();
    EXPECT_TRUE(said.contains("'x'")) << said.toStdString();
    QTest::keyClicks(edit, "5");
    // The key typed after the refused one still arrives: "150" followed by "5" gives "1505".
    EXPECT_EQ(edit->text(), "1505");
    EXPECT_TRUE(messages.empty());
    SetProgramLanguage(language.empty() ? "none-open" : language);
    AppDir = appDir;
}

TEST_F(QonWidgets, EscapeRestoresTheHeldValue)
{
    auto* edit = new TRealEditQon(window.get());
    Count(edit);
    edit->SetAsReal(3);
    Show(edit);
    Type(edit, "45");
    // The event is sent directly rather than through QTest so that its accepted flag can be read
    // afterwards.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_EQ(edit->text(), "3");
    EXPECT_EQ(edit->AsReal(), 3.0);
    EXPECT_EQ(changes, 0);
    // With nothing to restore, Escape is left to the window (a dialog's Cancel).
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit, &again);
    EXPECT_FALSE(again.isAccepted());
}

TEST_F(QonWidgets, LeavingAnEmptiedEditRestoresIt)
{
    auto* number = new TRealEditQon(window.get());
    auto* text = new TStrEditQon(window.get());
    text->move(0, 40);
    Count(number);
    Count(text);
    number->SetAsReal(3);
    text->SetAsString("J1");
    Show(number);
    // Emptying an edit and then leaving it brings back the held value without a report.
    number->clear();
    Leave(number);
    EXPECT_EQ(number->text(), "3");
    // Tab order follows creation order, so Tab moves from number to text, which was made right
    // after it.
    ASSERT_TRUE(text->hasFocus());
    text->clear();
    Leave(text);
    EXPECT_EQ(text->text(), "J1");
    EXPECT_EQ(changes, 0);
}

TEST_F(QonWidgets, ATextThatIsNoNumberKeepsTheFocus)
{
    auto* edit = new TRealEditQon(window.get());
    Count(edit);
    edit->SetAsReal(3);
    Show(edit);
    // "1e" is not a complete number, so leaving is refused: the focus stays and the held value is
    // kept.
    Type(edit, "1e");
    Leave(edit);
    QApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->AsReal(), 3.0);
    EXPECT_EQ(changes, 0);
}

TEST_F(QonWidgets, CommonValueModeOfAnEdit)
{
    auto* edit = new TRealEditQon(window.get());
    Count(edit);
    Show(edit);
    // Equal values from two objects show "5"; a differing one then blanks the text and keeps it
    // blank for later adds.
    for (double v : {5.0, 5.0})
        edit->SetAsRealAdd(v);
    EXPECT_EQ(edit->text(), "5");
    EXPECT_TRUE(edit->IsCommonValue());
    edit->SetAsRealAdd(7);
    EXPECT_EQ(edit->text(), "");
    EXPECT_FALSE(edit->IsCommonValue());
    EXPECT_EQ(Base(edit), SkyBlue);
    edit->SetAsRealAdd(5);  // stays blank
    EXPECT_EQ(edit->text(), "");

    // Typing the value that was held still commits it for all the objects.
    QTest::keyClicks(edit, "5");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(edit->IsCommonValue());

    edit->SetAsRealAdd(1);
    edit->SetAsRealAdd(2);
    // A plain set after adds returns the edit to a single common value with the normal background.
    edit->SetAsReal(3);
    EXPECT_EQ(edit->text(), "3");
    EXPECT_TRUE(edit->IsCommonValue());
    EXPECT_EQ(Base(edit), SystemBase(edit));
    edit->setEnabled(false);
    // A disabled edit takes the palette's disabled Button colour as its background.
    EXPECT_EQ(Base(edit), QApplication::palette(edit).color(QPalette::Disabled, QPalette::Button));
    EXPECT_EQ(changes, 1);  // plain and add sets never report
}

TEST_F(QonWidgets, RealEditLimitsToItsRange)
{
    auto* edit = new TRealEditQon(window.get());
    Count(edit);
    edit->SetAsReal(8);
    edit->SetMaxValue(10);
    Show(edit);
    Type(edit, "12");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->AsReal(), 10.0);
    EXPECT_EQ(edit->text(), "10");
    EXPECT_EQ(changes, 1);
    // The minimum 20 lies above the held 10, so the held value is moved to 20 while the text keeps
    // showing "10".
    edit->SetMinValue(20);  // the held value follows, the text waits
    EXPECT_EQ(edit->AsReal(), 20.0);
    EXPECT_EQ(edit->text(), "10");
    EXPECT_TRUE(messages.empty());

    // With a source for the range message, the value is reported before it is limited.
    zub::IniFile source;
    source.parse("[Qon_Components]\nMinMaxError=Valid range between %0.0n and %0.0n.\n");
    edit->SetRangeMessageSource(&source);
    edit->SetMinValue(-1000);
    // 1500 lies outside the range [-1000, 10]: the message written with thousands separators is
    // sent first, and then the value is limited to 10.
    edit->SetAsReal(1500);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Valid range between -1,000 and 10.");
    EXPECT_EQ(edit->AsReal(), 10.0);
}

TEST_F(QonWidgets, LabeledEditRefusesARangeWithItsMessage)
{
    LanguageFile file;
    auto* edit = new TLabeledRealEditQon(window.get());
    Count(edit);
    edit->setGeometry(150, 20, 120, 22);
    edit->Language().SetLanguageFileName(file.path);
    edit->Language().SetSection("Beam");
    edit->Language().SetKey("Length");
    edit->Language().SetUseLanguage(true);
    edit->SetSIUnit("mm");
    edit->SetCheckMinMax(true);
    edit->SetMinValue(0);
    edit->SetMaxValue(12000);
    edit->SetAsReal(6000);
    QStatusBar status(window.get());
    edit->SetStatusBar(&status);
    Show(edit);
    // Focus shows the range in the status bar, without the unit.
    EXPECT_EQ(status.currentMessage(), "Valid range between 0 and 12,000");

    Type(edit, "15000");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1u);
    // The caption in the message has lost its '&', and the range now carries the unit; the
    // rejected 15000 leaves 6000 both held and shown.
    EXPECT_EQ(messages[0], "'Length': Invalid data input.\nValid range between 0 and 12,000 mm.");
    EXPECT_EQ(edit->AsReal(), 6000.0);
    EXPECT_EQ(edit->text(), "6000");
    EXPECT_EQ(changes, 0);

    Type(edit, "-1");
    Leave(edit);
    // Leaving with -1 is refused with a second message and the text is restored; the range hint
    // leaves the status bar together with the focus.
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(edit->text(), "6000");
    EXPECT_TRUE(status.currentMessage().isEmpty());

    // A value out of range set by the program shows red.
    edit->SetAsReal(13000);
    EXPECT_EQ(Base(edit), QColor(255, 0, 0));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(255, 255, 255));
    edit->SetCheckMinMax(false);
    EXPECT_EQ(Base(edit), SystemBase(edit));
}

TEST_F(QonWidgets, LabeledEditCaptionAndLabelPlace)
{
    LanguageFile file;
    auto* edit = new TLabeledRealEditQon(window.get());
    edit->setGeometry(150, 20, 120, 22);
    edit->Language().SetLanguageFileName(file.path);
    edit->Language().SetSection("Beam");
    edit->Language().SetKey("Length");
    edit->SetSIUnit("mm");
    edit->Language().SetUseLanguage(true);
    TBoundLabelQon* label = edit->EditLabel();
    EXPECT_EQ(label->objectName(), "SubLabel");
    // The caption is the key's first part without '&', with the unit added in brackets; the
    // tooltip is its second part.
    EXPECT_EQ(label->text(), "Length [mm]:");
    EXPECT_EQ(edit->toolTip(), "Beam length");
    edit->Language().SetCaptionType(TCaptionType::UseLongHint);
    EXPECT_EQ(label->text(), "Length of the beam [mm]:");

    window->show();  // a hidden edit is moved without telling
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->width(), 100);
    const int h = label->height();
    // Traced: the label is 100 wide with a 5 px gap, at x = 150 - 100 - 5 = 45, and is centred
    // vertically on the 22 px edit.
    EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(150 - 100 - 5, 20 + (22 - h) / 2));
    edit->SetLabelPosition(TLabelPosition::lpAbove);
    edit->move(160, 60);
    // Above the edit, the label keeps the edit's left edge and sits its height plus 5 px higher.
    EXPECT_EQ(label->pos(), QPoint(160, 60 - h - 5));

    edit->SetShowLabel(false);
    EXPECT_FALSE(label->isVisible());
    edit->SetShowLabel(true);
    edit->hide();
    EXPECT_FALSE(label->isVisible());
    edit->show();
    edit->setEnabled(false);
    // Disabling the edit leaves the label enabled; SetDisableAll disables the label as well.
    EXPECT_TRUE(label->isEnabled());
    edit->SetDisableAll(true);
    EXPECT_FALSE(label->isEnabled());
}

TEST_F(QonWidgets, StrEditCommitsEscapesAndAdds)
{
    auto* edit = new TStrEditQon(window.get());
    Count(edit);
    edit->SetAsString("J1");
    Show(edit);
    Type(edit, "J2");
    // Escape gives back "J1"; Return then commits "J2" with one report, and leaving unchanged
    // reports nothing.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "J1");
    Type(edit, "J2");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->AsString(), "J2");
    EXPECT_EQ(changes, 1);
    Leave(edit);  // unchanged: nothing
    EXPECT_EQ(changes, 1);

    edit->SetIsCommonValue(true);
    edit->SetAsStringAdd("A");
    edit->SetAsStringAdd("B");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(Base(edit), SkyBlue);
}

TEST_F(QonWidgets, CheckBoxGreyedInCommonModeAndToggled)
{
    LanguageFile file;
    auto* box = new TCheckBoxQon(window.get());
    Count(box);
    box->Language().SetLanguageFileName(file.path);
    box->Language().SetSection("Beam");
    box->Language().SetKey("Grade");
    box->Language().SetUseLanguage(true);
    // The check box keeps the '&' as its accelerator, while the '#' of the hint becomes a line
    // break.
    EXPECT_EQ(box->text(), "Bolt &grade");
    EXPECT_EQ(box->toolTip(), "Grade of\nthe bolts");

    // true, true, false differ, giving the partial state and olive text.
    for (bool v : {true, true, false})
        box->SetAsCheckedAdd(v);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(box->IsCommonValue());
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x40));
    Show(box);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_TRUE(box->IsCommonValue());
    EXPECT_EQ(changes, 1);
    // Escape cannot give the objects back their differing states.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->checkState(), Qt::Checked);

    box->SetAsChecked(false);
    Leave(box);
    // Entering again records false as the state on entry, and Escape later returns to it.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->AsChecked());
    EXPECT_EQ(changes, 2);
    QTest::keyClick(box, Qt::Key_Escape);  // back to the state on entry, reported
    EXPECT_FALSE(box->AsChecked());
    EXPECT_EQ(changes, 3);
}

TEST_F(QonWidgets, RadioGroupReportsOnlyAChangedChoice)
{
    LanguageFile file;
    auto* group = new TRadioGroupQon(window.get());
    group->setGeometry(10, 10, 200, 120);
    Count(group);
    group->SetItems({"Flush", "Extended"});
    group->Language().SetLanguageFileName(file.path);
    group->Language().SetSection("Beam");
    group->Language().SetKey("Grade");
    group->Language().SetUseLanguage(true);
    // The box label shows the caption without '&' and the group's own title stays empty, so the
    // text is not drawn twice.
    EXPECT_EQ(group->BoxLabel()->text(), "Bolt grade");
    EXPECT_EQ(group->BoxLabel()->pos(), QPoint(8, 0));
    EXPECT_TRUE(group->title().isEmpty());

    group->SetListIndex(0);
    Show(group->Button(0));
    // A radio button takes clicks on its circle and its text only.
    const auto click = [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    // Clicking the choice already made does not report; a new choice and the Escape back to 0 each
    // report.
    click(group->Button(0));
    EXPECT_EQ(changes, 0);
    click(group->Button(1));
    EXPECT_EQ(group->ListIndex(), 1);
    EXPECT_EQ(changes, 1);
    QTest::keyClick(group->Button(1), Qt::Key_Escape);
    EXPECT_EQ(group->ListIndex(), 0);
    EXPECT_EQ(changes, 2);

    group->SetListIndexAdd(0);
    group->SetListIndexAdd(1);
    // Differing adds leave no choice at all: index -1, neither button checked.
    EXPECT_EQ(group->ListIndex(), -1);
    EXPECT_FALSE(group->Button(0)->isChecked() || group->Button(1)->isChecked());
    EXPECT_EQ(group->Button(0)->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x40));
}

TEST_F(QonWidgets, ComboBoxChoicesAndItsAutomaticEntry)
{
    auto* list = new TComboBoxQon(window.get());
    Count(list);
    list->addItems({"S235", "S275", "S355"});
    list->SetListIndex(1);
    Show(list);
    // Emitting the signal stands in for a user's choice without opening the list.
    emit list->activated(1);  // the same entry again
    EXPECT_EQ(changes, 0);
    list->setCurrentIndex(2);
    emit list->activated(2);
    EXPECT_EQ(changes, 1);

    int fills = 0;
    bool error = false;
    list->OnAutoSelect = [&](QObject*, TAutoData& data) {
        data.Text = QStringLiteral("auto %1").arg(++fills);
        data.Error = error;
    };
    list->SetIsAutoSelect(true);
    // Auto-select inserts its entry at index 0, filled through OnAutoSelect: the count goes from 3
    // to 4 and the current index from 2 to 3.
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), "auto 1");
    EXPECT_EQ(list->currentIndex(), 3);  // the chosen entry moved with the insert
    list->SetListIndex(0);
    EXPECT_EQ(Base(list), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 0, 255));
    emit list->activated(0);  // the automatic entry always reports
    EXPECT_EQ(changes, 2);

    // Two objects whose automatic entries differ.
    list->SetListIndexAdd(0);
    list->SetListIndexAdd(0);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->itemText(0), TComboBoxQon::AutoText);
    EXPECT_FALSE(list->IsCommonValue());
    EXPECT_EQ(Base(list), SkyBlue);

    error = true;
    list->SetListIndex(0);
    // With Error set, the entry reads "<auto> not activated" in red text.
    EXPECT_EQ(list->itemText(0), "<auto> not activated");
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(255, 0, 0));

    list->SetIsAutoSelect(false);
    // Switching auto-select off removes the inserted entry again.
    EXPECT_EQ(list->count(), 3);
}

TEST_F(QonWidgets, LabelCaptionWithUnit)
{
    LanguageFile file;
    auto* label = new TLabelQon(window.get());
    label->Language().SetLanguageFileName(file.path);
    label->Language().SetSection("Beam");
    label->Language().SetKey("Length");
    label->Language().SetUseLanguage(true);
    EXPECT_EQ(label->text(), "Length:");
    label->SetSIUnit("mm");
    // Setting the unit rebuilds the caption, putting the unit in brackets before the colon.
    EXPECT_EQ(label->text(), "Length [mm]:");
}

}  // namespace
