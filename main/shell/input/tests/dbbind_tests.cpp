// Controls bound to joint-table columns: what the user commits reaches the record,
// the record's values reach the controls, check boxes store "Wahr"/"Falsch" in text
// columns, and a column that cannot be written is reported and not shown as stored.
#include "shell/input/dbbind.h"
#include "model/jointtable.h"
#include "ui/qonchoices.h"
#include "ui/qonedits.h"
#include "keyboard.h"
#include "shelltest.h"
#include "model/table.h"

#include <QApplication>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DbBinding : public ::testing::Test {
protected:
    shelltest::UserFolders user;
    TTable table;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QVBoxLayout* layout = new QVBoxLayout(window.get());
    TDbBinding binding{&table};

    void SetUp() override
    {
        CreateJointTable(user.home.path.string(), "P.zdf");
        table.SetFileName(user.home.file("P.zdf"));
        table.Open();
        table.Append();
        table.FieldByName("Joint_ID").SetAsString("J1");
        table.FieldByName("L_b").SetAsFloat(2500);
        table.FieldByName("corrosive").SetAsBoolean(true);
        table.FieldByName("MomentSign").SetAsInteger(2);
        table.Post();
    }

    template <class Control>
    Control* make()
    {
        auto* control = new Control(window.get());
        layout->addWidget(control);
        return control;
    }
    void Show(QWidget* control)
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    static void Type(QLineEdit* edit, const QString& text) { shelltest::Type(edit, text); }
    /// A second look at the file, as another process would have it.
    void reopen(TTable& t) const { t.SetFileName(table.FileName()); }
};

TEST_F(DbBinding, RecordReachesControlsAndCommittedValuesReachTheRecord)
{
    auto* length = make<TLabeledRealEditQon>();
    auto* position = make<QLineEdit>();  // a plain edit: may be left empty
    auto* name = make<TStrEditQon>();
    auto* corrosive = make<TCheckBoxQon>();
    auto* sign = make<TComboBoxQon>();
    sign->addItems({"positive", "negative"});
    int written = 0, ownHandler = 0;
    corrosive->OnValueChanged = [&](QObject*) { ++ownHandler; };
    binding.OnWritten = [&](QObject*) { ++written; };
    binding.Bind(length, "L_B");
    binding.Bind(position, "E_C");
    binding.Bind(name, "Joint_ID");
    binding.Bind(corrosive, "CORROSIVE");
    binding.Bind(sign, "MomentSign", 1);
    EXPECT_EQ(binding.ColumnOf(position), "E_C");

    binding.Load();
    EXPECT_DOUBLE_EQ(length->AsReal(), 2500);
    EXPECT_EQ(position->text(), "");  // no value yet
    EXPECT_EQ(name->AsString(), "J1");
    EXPECT_TRUE(corrosive->AsChecked());
    EXPECT_EQ(sign->currentIndex(), 1);
    EXPECT_TRUE(user.messages.empty());

    // The table browses: the first commit puts it into edit mode.
    Show(length);
    Type(length, "3000");
    EXPECT_EQ(table.State(), TTableState::Edit);
    Type(position, "12,5");
    Type(name, QString::fromUtf8("Knoten \u00c4"));
    QTest::mouseClick(corrosive, Qt::LeftButton, {}, QPoint(6, corrosive->height() / 2));
    EXPECT_EQ(ownHandler, 1);  // the control's own handler still runs
    EXPECT_EQ(written, 4);
    table.Post();

    TTable check;
    reopen(check);
    check.Open();
    EXPECT_DOUBLE_EQ(check.FieldByName("l_b").AsFloat(), 3000);
    EXPECT_DOUBLE_EQ(check.FieldByName("e_c").AsFloat(), 12.5);
    EXPECT_FALSE(check.FieldByName("corrosive").AsBoolean());
    EXPECT_EQ(check.FieldByName("joint_id").AsString(), "Knoten \xc4");  // Windows-1252
    check.Close();

    // An emptied position edit leaves the column without a value.
    Type(position, "");
    table.Post();
    check.Open();
    EXPECT_TRUE(check.FieldByName("e_c").IsNull());
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(DbBinding, CheckBoxesStoreWahrAndFalschInTextColumns)
{
    const std::string path = user.home.file("flags.db");
    TTable::CreateTable(path, {{"FLAG", TFieldType::String, 10}});
    TTable flags;
    flags.SetFileName(path);
    flags.Open();
    flags.Append();
    flags.Post();
    flags.Edit();
    TField& f = flags.FieldByName("flag");
    TDbBinding::WriteChecked(f, true);
    EXPECT_EQ(f.AsString(), "Wahr");
    TDbBinding::WriteChecked(f, false);
    EXPECT_EQ(f.AsString(), "Falsch");

    const struct { const char* text; bool checked; } cases[] = {
        {"Wahr", true}, {"WAHR", true}, {"True", true}, {"1", true},
        {"Falsch", false}, {"falsch", false}, {"", false}, {"False", false}, {"kaputt", false},
    };
    for (const auto& c : cases) {
        f.SetAsString(c.text);
        EXPECT_EQ(TDbBinding::ReadChecked(f), c.checked) << c.text;
    }
    // A Boolean column keeps true and false.
    table.Edit();
    TDbBinding::WriteChecked(table.FieldByName("flag_wp"), true);
    EXPECT_TRUE(table.FieldByName("flag_wp").AsBoolean());
    table.Cancel();
}

TEST_F(DbBinding, AColumnThatCannotBeWrittenIsReportedAndTheControlShowsTheRecord)
{
    auto* length = make<TLabeledRealEditQon>();
    auto* nowhere = make<TRealEditQon>();
    binding.Bind(length, "L_B");
    binding.Bind(nowhere, "NO_SUCH_COLUMN");
    binding.Load();
    ASSERT_EQ(user.messages.size(), 1u);  // one report for the whole load
    EXPECT_NE(user.messages[0].message.find("NO_SUCH_COLUMN"), std::string::npos);

    // A value the column refuses: reported, and the edit shows again what the record
    // holds rather than a value that was never stored.
    auto* sign = make<TRealEditQon>();
    sign->SetMinValue(-100);
    binding.Bind(sign, "Braced");  // an unsigned column
    table.Edit();
    table.FieldByName("braced").SetAsInteger(2);
    binding.LoadColumn("BRACED");
    EXPECT_DOUBLE_EQ(sign->AsReal(), 2);
    Show(sign);
    Type(sign, "-5");
    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_DOUBLE_EQ(sign->AsReal(), 2);

    // A closed table: the commit is refused with a message.
    table.Close();
    Type(length, "4000");
    ASSERT_EQ(user.messages.size(), 3u);
    EXPECT_NE(user.messages[2].message.find("L_B"), std::string::npos);
    TTable check;
    reopen(check);
    check.Open();
    EXPECT_DOUBLE_EQ(check.FieldByName("l_b").AsFloat(), 2500);
}

}  // namespace
