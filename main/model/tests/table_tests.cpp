// The table layer: creation, recognition, fields, navigation, edit and post,
// transactions, and what a second connection or process sees.
#include "model/table.h"
#include "tempdir.h"
#include "common/tests/unreadablefiles.h"

#include "common/tests/foreignentry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::vector<TFieldDef> kDefs = {
    {"Name", TFieldType::String, 20},    {"Count", TFieldType::Word, 0},
    {"Offset", TFieldType::SmallInt, 0}, {"Flag", TFieldType::Boolean, 0},
    {"Value", TFieldType::Float, 0},
};

class TableTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("t.zdf");

    void SetUp() override { TTable::CreateTable(path, kDefs); }

    void open(TTable& t)
    {
        t.SetFileName(path);
        t.Open();
    }

    void appendRow(TTable& t, const std::string& name, double value)
    {
        t.Append();
        t.FieldByName("name").SetAsString(name);
        t.FieldByName("VALUE").SetAsFloat(value);
        t.Post();
    }
};

TEST_F(TableTest, CreatedTableKeepsColumnsTypesAndSizesInOrder)
{
    TTable t;
    open(t);
    EXPECT_EQ(t.FieldDefs(), kDefs);
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(&t.FieldByName("cOuNt"), &t.Fields(1));
    EXPECT_THROW(t.FieldByName("Missing"), EDatabaseError);
    EXPECT_THROW(t.FieldByName("Name").SetAsString("x"), EDatabaseError);  // not editing
}

TEST_F(TableTest, FileIsRecognisedByContentNotName)
{
    const std::string other = dir.file("joints.txt");
    std::filesystem::copy_file(path, other);
    EXPECT_TRUE(TTable::IsTableFile(other));

    const std::string text = dir.file("fake.zdf");
    std::ofstream(text) << "SQLite format 2 but not really";
    EXPECT_FALSE(TTable::IsTableFile(text));
    TTable t;
    t.SetFileName(text);
    EXPECT_THROW(t.Open(), EDatabaseError);
    t.SetFileName(dir.file("none.zdf"));
    EXPECT_THROW(t.Open(), EDatabaseError);
}

// What is swapped in at a table's name (a FIFO, a link to one, a link to a device) is
// neither taken for a table nor opened as one: each is refused at once, naming the file.
TEST(TableRecognition, EntryThatIsNoFileIsRefusedAtOnce)
{
    for (const unreadable::Case& c : unreadable::NotFiles()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("j.zdf");
        ASSERT_TRUE(c.make(path));
        bool table = true;
        std::string said;
        EXPECT_TRUE(unreadable::ReadsAtOnce(
            [&] {
                table = TTable::IsTableFile(path);
                TTable t;
                t.SetFileName(path);
                try {
                    t.Open();
                } catch (const EDatabaseError& e) {
                    said = e.what();
                }
            },
            path));
        EXPECT_FALSE(table);
        EXPECT_NE(said.find(path), std::string::npos) << said;
    }
}

TEST_F(TableTest, CreatingOverRecordsIsRefusedUnlessAsked)
{
    {
        TTable t;
        open(t);
        appendRow(t, "J1", 1.0);
    }
    EXPECT_THROW(TTable::CreateTable(path, kDefs), EDatabaseError);
    TTable t;
    open(t);
    EXPECT_EQ(t.RecordCount(), 1);  // untouched
    t.Close();

    TTable::CreateTable(path, kDefs, /*replaceExisting=*/true);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 0);
    t.Close();
    TTable::CreateTable(path, kDefs);  // an empty table may be made anew

    const std::string foreign = dir.file("foreign.zdf");
    std::ofstream(foreign) << "something else";
    EXPECT_THROW(TTable::CreateTable(foreign, kDefs), EDatabaseError);
}

// A table is made anew only over a regular file: a device node, a FIFO, a link (to a
// table elsewhere, or to anything) or a folder at its name stays as it is, even where the
// caller asks to replace what stands there; the creation is refused naming it, and
// nothing of the new table is left beside it.
TEST(TableCreation, ReplacesNothingButAFile)
{
    for (const zubtest::Foreign kind : zubtest::kForeignKinds) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(std::string(zubtest::foreignName(kind)) + (replace ? ", replacing" : ""));
            TempDir dir;
            std::filesystem::create_directory(dir.file("elsewhere"));
            const std::string path = dir.file("P.zdf");
            const zubtest::ForeignEntry entry(kind, path, dir.file("elsewhere/mine.zdf"));
            if (!entry.made())
                continue;  // no device node may be made here
            try {
                TTable::CreateTable(path, kDefs, replace);
                ADD_FAILURE() << "made over it";
            } catch (const EDatabaseError& e) {
                EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            }
            entry.expectUnchanged();
            std::vector<std::string> left;
            for (const auto& e : std::filesystem::directory_iterator(dir.path()))
                left.push_back(e.path().filename().string());
            std::sort(left.begin(), left.end());
            EXPECT_EQ(left, (std::vector<std::string>{"P.zdf", "elsewhere"}));
        }
    }
}

TEST_F(TableTest, RecordsAreNumberedFromOneAndFoundByKey)
{
    TTable t;
    open(t);
    for (int i = 1; i <= 4; ++i)
        appendRow(t, "J" + std::to_string(i), i * 1.5);
    EXPECT_EQ(t.RecordCount(), 4);

    ASSERT_TRUE(t.MoveTo(3));
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(t.FieldByName("name").AsString(), "J3");
    EXPECT_FALSE(t.MoveTo(5));
    EXPECT_EQ(t.RecNo(), 3);  // a miss does not move

    t.First();
    int seen = 0;
    while (!t.Eof()) {
        ++seen;
        t.Next();
    }
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(t.RecNo(), 4);

    ASSERT_TRUE(t.Locate("NAME", "j2"));
    EXPECT_EQ(t.RecNo(), 2);
    ASSERT_TRUE(t.Locate("value", 6.0));
    EXPECT_EQ(t.RecNo(), 4);
    EXPECT_FALSE(t.Locate("name", "J9"));
    EXPECT_EQ(t.RecNo(), 4);

    t.MoveTo(2);
    t.Delete();
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.FieldByName("name").AsString(), "J3");
    EXPECT_EQ(t.RecNo(), 2);
}

struct ConversionCase {
    const char* field;
    const char* text;
    bool accepted;
    const char* readBack;
};

TEST_F(TableTest, ValuesAreConvertedOrRefusedByColumnType)
{
    const ConversionCase cases[] = {
        {"Count", "65535", true, "65535"},
        {"Count", "-1", false, ""},
        {"Count", "65536", false, ""},
        {"Count", "2.5", true, "2"},  // halves to even
        {"Offset", "-32768", true, "-32768"},
        {"Offset", "32768", false, ""},
        {"Flag", "True", true, "True"},
        {"Flag", "0", true, "False"},
        {"Flag", "maybe", false, ""},
        {"Value", "1,5", true, "1.5"},
        {"Value", "abc", false, ""},
        {"Value", "", true, ""},
        {"Name", "a text longer than twenty characters", true,
         "a text longer than twenty characters"},
    };
    TTable t;
    open(t);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.text);
        t.Append();
        if (c.accepted) {
            t.FieldByName(c.field).SetAsString(c.text);
            t.Post();
            t.Refresh();
            EXPECT_EQ(t.FieldByName(c.field).AsString(), c.readBack);
        } else {
            EXPECT_THROW(t.FieldByName(c.field).SetAsString(c.text), EDatabaseError);
            t.Cancel();
        }
    }
}

TEST_F(TableTest, PostWritesOnlyTheChangedFieldsOfTheRecord)
{
    TTable a, b;
    a.SetFileName(path);
    b.SetFileName(path);
    a.Open();
    appendRow(a, "J1", 1.0);
    b.Open();
    ASSERT_EQ(b.RecordCount(), 1);

    a.Edit();
    a.FieldByName("value").SetAsFloat(2.0);
    b.Edit();
    b.FieldByName("name").SetAsString("Renamed");
    b.Post();
    a.Post();  // does not write the stale name back

    b.Refresh();
    EXPECT_EQ(b.FieldByName("name").AsString(), "Renamed");
    EXPECT_EQ(b.FieldByName("value").AsFloat(), 2.0);
}

TEST_F(TableTest, RollbackLeavesTheTableAsBefore)
{
    TTable t;
    open(t);
    appendRow(t, "J1", 1.0);
    t.StartTransaction();
    appendRow(t, "J2", 2.0);
    t.First();
    t.Edit();
    t.FieldByName("value").SetAsFloat(9.0);
    t.Post();
    t.Rollback();
    EXPECT_EQ(t.RecordCount(), 1);
    t.First();
    EXPECT_EQ(t.FieldByName("value").AsFloat(), 1.0);
}

TEST_F(TableTest, ACrashInsideATransactionLosesNothingThatWasCommitted)
{
    {
        TTable t;
        open(t);
        appendRow(t, "J1", 1.0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TTable t;
        open(t);
        t.StartTransaction();
        t.Edit();
        t.FieldByName("value").SetAsFloat(99.0);
        t.Post();
        appendRow(t, "half", 2.0);
        _exit(0);  // dies before the commit, as a crash would
    }
    int status = 0;
    waitpid(child, &status, 0);
    TTable t;
    open(t);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("value").AsFloat(), 1.0);
}

// The working folder removed while a table in it is open (the user cleared up in another
// window): writing a record says that the folder is gone, naming it, rather than the
// engine's "attempt to write a readonly database".
TEST_F(TableTest, FolderRemovedWhileTheTableIsOpenIsSaidSo)
{
    const std::string folder = dir.file("work");
    std::filesystem::create_directory(folder);
    const std::string inFolder = folder + "/t.zdf";
    TTable::CreateTable(inFolder, kDefs);
    TTable t;
    t.SetFileName(inFolder);
    t.Open();
    appendRow(t, "J1", 1.0);
    std::filesystem::remove_all(folder);
    try {
        appendRow(t, "J2", 2.0);
        ADD_FAILURE() << "the record was taken";
    } catch (const EDatabaseError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("its folder " + folder + " is gone"), std::string::npos) << message;
        EXPECT_EQ(message.find("readonly"), std::string::npos) << message;
    }
    t.Cancel();
    t.Close();
}

}  // namespace
