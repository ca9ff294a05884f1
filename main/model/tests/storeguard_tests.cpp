// Two programs on one joint: each stores the joint only over the record as it read it.
// Two handles on one file stand for the two programs; what the second one stores after
// the first changed or deleted the record is asked, naming the joint and each change,
// and nothing is written unless the user chooses it.
#include "jointsamples.h"
#include "model/jointtable.h"
#include "model/plate.h"
#include "model/storeguard.h"
#include "testsupport.h"

#include "common/numtext.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using jointsamples::Kind;

class TwoStores : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("Project.zdf");
    modeltest::DeliveredLanguage language;

    void SetUp() override
    {
        modeltest::OpenDeliveredTables();
        CreateJointTable(dir.path(), "Project.zdf", /*replaceExisting=*/true);
        TTable table;
        open(table);
        TJointData joint;
        jointsamples::fill(joint, Kind::MomentEndPlate);
        joint.Joint_Nam = "G00104";
        joint.ep->SetT(25.0);
        SaveJointToTable(table, joint, /*append=*/true);
    }

    void open(TTable& t)
    {
        t.SetFileName(path);
        t.Open();
    }

    /// One program: its handle on the table, the joint its form edits and the record as
    /// the form read it.
    struct Program {
        TTable table;
        TJointData joint;
        TRecordAsRead read;
    };
    void start(Program& p)
    {
        open(p.table);
        LoadJointFromTable(p.table, p.joint);
        p.table.Edit();
        p.read.Take(p.table);
    }

    double stored(const char* column)
    {
        TTable t;
        open(t);
        return t.FieldByName(column).AsFloat();
    }
};

// The user's answer to each question, recorded with the conflict asked about.
struct Asked {
    bool answer = false;
    std::vector<TStoreConflict> seen;
    std::vector<std::string> joints;
    bool operator()(const std::string& joint, const TStoreConflict& c)
    {
        joints.push_back(joint);
        seen.push_back(c);
        return answer;
    }
};

TEST_F(TwoStores, TheSecondStoreOfAChangedJointIsAskedAndWritesOnlyWhenChosen)
{
    struct Case {
        const char* name;
        double secondThickness;  // what B types (25 leaves the thickness as read)
        bool answer;
        double thicknessAfter, heightAfter;
    };
    const Case cases[] = {
        {"other field, keep editing", 25.0, false, 12.0, 520.0},
        {"other field, store over it", 25.0, true, 25.0, 500.0},
        {"same field, keep editing", 15.0, false, 12.0, 520.0},
        {"same field, store over it", 15.0, true, 15.0, 500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Program a, b;
        start(a);
        start(b);
        Asked askA, askB;
        askB.answer = c.answer;
        a.joint.ep->SetT(12.0);
        ASSERT_TRUE(SaveJointOverRead(a.table, a.joint, a.read, std::ref(askA)));
        EXPECT_TRUE(askA.seen.empty());  // nothing changed under A: stored unasked

        b.joint.ep->SetT(c.secondThickness);
        b.joint.ep->SetH(500.0);
        EXPECT_EQ(SaveJointOverRead(b.table, b.joint, b.read, std::ref(askB)), c.answer);
        ASSERT_EQ(askB.seen.size(), 1u);
        EXPECT_EQ(askB.joints[0], "G00104");
        const TStoreConflict& conflict = askB.seen[0];
        EXPECT_FALSE(conflict.deleted);
        // A's change only, with the value B read, the table's now and B's own.
        ASSERT_EQ(conflict.changed.size(), 1u);
        const TColumnChange& t = conflict.changed[0];
        EXPECT_TRUE(zub::equalsNoCase(t.column, "t_ep"));
        EXPECT_EQ(t.words, "End plate: thickness");
        EXPECT_EQ(t.read, "25");
        EXPECT_EQ(t.now, "12");
        EXPECT_EQ(t.mine, c.secondThickness == 25.0 ? "25" : "15");
        EXPECT_DOUBLE_EQ(stored("t_ep"), c.thicknessAfter);
        EXPECT_DOUBLE_EQ(stored("h_ep"), c.heightAfter);
        // Refused, B's form goes on editing what it holds; stored, a later store of B
        // is over B's own record and asks nothing.
        if (!c.answer) {
            EXPECT_EQ(b.table.State(), TTableState::Edit);
        } else {
            b.joint.ep->SetH(510.0);
            EXPECT_TRUE(SaveJointOverRead(b.table, b.joint, b.read, std::ref(askB)));
            EXPECT_EQ(askB.seen.size(), 1u);
            EXPECT_DOUBLE_EQ(stored("h_ep"), 510.0);
        }
    }
}

TEST_F(TwoStores, AJointDeletedMeanwhileIsSaidAndStoredAnewOnlyWhenChosen)
{
    for (const bool anew : {false, true}) {
        SCOPED_TRACE(anew ? "store anew" : "keep editing");
        TearDown();
        SetUp();
        Program a, b;
        start(a);
        start(b);
        a.table.Cancel();
        a.table.Delete();
        Asked askB;
        askB.answer = anew;
        b.joint.ep->SetH(500.0);
        EXPECT_EQ(SaveJointOverRead(b.table, b.joint, b.read, std::ref(askB)), anew);
        ASSERT_EQ(askB.seen.size(), 1u);
        EXPECT_TRUE(askB.seen[0].deleted);
        TTable t;
        open(t);
        ASSERT_EQ(t.RecordCount(), anew ? 1 : 0);
        if (anew) {
            TJointData back;
            LoadJointFromTable(t, back);
            EXPECT_EQ(back.Joint_Nam, "G00104");
            EXPECT_DOUBLE_EQ(back.ep->h, 500.0);
            EXPECT_DOUBLE_EQ(back.ep->t, 25.0);
        }
    }
}

// What the other program stores while the user is asked is not written over on the
// first answer: the user is asked again, with that change named too.
TEST_F(TwoStores, AChangeMadeWhileAskedIsAskedAgain)
{
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "stored over both" : "kept after the second question");
        TearDown();
        SetUp();
        Program a, b;
        start(a);
        start(b);
        a.joint.ep->SetT(12.0);
        ASSERT_TRUE(SaveJointOverRead(a.table, a.joint, a.read, [](auto&&...) { return false; }));
        std::vector<TStoreConflict> seen;
        const auto ask = [&](const std::string&, const TStoreConflict& c) {
            seen.push_back(c);
            if (seen.size() == 1) {  // A stores once more while B's user reads the question
                a.joint.ep->SetB(210.0);
                EXPECT_TRUE(SaveJointOverRead(a.table, a.joint, a.read, [](auto&&...) { return false; }));
                return true;
            }
            return second;
        };
        b.joint.ep->SetH(500.0);
        EXPECT_EQ(SaveJointOverRead(b.table, b.joint, b.read, ask), second);
        ASSERT_EQ(seen.size(), 2u);
        ASSERT_EQ(seen[1].changed.size(), 2u);
        EXPECT_EQ(seen[1].changed[1].words, "End plate: thickness");
        EXPECT_EQ(seen[1].changed[0].words, "End plate: width");
        EXPECT_DOUBLE_EQ(stored("b_ep"), second ? 200.0 : 210.0);
        EXPECT_DOUBLE_EQ(stored("h_ep"), second ? 500.0 : 520.0);
    }
}

// The question asked again, after the record changed once more while the first was
// read, is asked with the table not locked: the other program stores meanwhile at once,
// never kept waiting on the answer, and what it stored is asked about once more.
TEST_F(TwoStores, AQuestionAskedAgainHoldsNoLock)
{
    Program a, b;
    start(a);
    start(b);
    a.joint.ep->SetT(12.0);
    ASSERT_TRUE(SaveJointOverRead(a.table, a.joint, a.read, [](auto&&...) { return false; }));
    std::vector<TStoreConflict> seen;
    const auto ask = [&](const std::string&, const TStoreConflict& c) {
        seen.push_back(c);
        EXPECT_FALSE(TTable::IsBeingWritten(path)) << "asked inside the lock, question " << seen.size();
        if (seen.size() <= 2) {  // A stores while each of the first two questions is read
            a.joint.ep->SetB(seen.size() == 1 ? 210.0 : 220.0);
            EXPECT_TRUE(SaveJointOverRead(a.table, a.joint, a.read, [](auto&&...) { return false; }));
        }
        return true;
    };
    b.joint.ep->SetH(500.0);
    EXPECT_TRUE(SaveJointOverRead(b.table, b.joint, b.read, ask));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_DOUBLE_EQ(stored("h_ep"), 500.0);
    EXPECT_DOUBLE_EQ(stored("b_ep"), 200.0);
}

// A table another program keeps locked while it writes is waited on for a while, then
// said in words; nothing is written and the form goes on editing.
TEST_F(TwoStores, ATableLockedElsewhereIsSaidAfterAWhile)
{
    Program a, b;
    start(a);
    start(b);
    a.table.StartTransaction();  // A writes and does not finish
    Asked askB;
    b.joint.ep->SetH(500.0);
    const auto began = std::chrono::steady_clock::now();
    try {
        SaveJointOverRead(b.table, b.joint, b.read, std::ref(askB));
        ADD_FAILURE() << "stored into a locked table";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Cause(), EDatabaseError::TCause::Locked);
        EXPECT_NE(std::string(e.what()).find("is in use: another program"), std::string::npos) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
    a.table.Rollback();
    EXPECT_DOUBLE_EQ(stored("h_ep"), 520.0);
}

// The question through the message sink names the joint and each change in the form's
// words with its three values; Enter and Escape store nothing.
TEST_F(TwoStores, TheQuestionNamesTheJointAndTheChangeAndDefaultsToKeepEditing)
{
    modeltest::MessageRecorder messages;
    TStoreConflict changed;
    changed.changed.push_back({"t_ep", JointColumnWords("t_ep"), "25", "12", "25"});
    EXPECT_FALSE(AskStoreOverChanges("G00104", changed));
    ASSERT_EQ(messages.shown.size(), 1u);
    const TMessageDialog& d = messages.shown[0];
    EXPECT_NE(d.message.find("G00104"), std::string::npos) << d.message;
    EXPECT_NE(d.message.find("End plate: thickness: 25 when the form read it, 12 in the table now, 25 in the form"),
              std::string::npos)
        << d.message;
    EXPECT_EQ(d.defaultResult, mrNo);
    EXPECT_EQ(d.cancelResult, mrNo);

    TStoreConflict deleted;
    deleted.deleted = true;
    messages.answer = mrYes;
    EXPECT_TRUE(AskStoreOverChanges("G00104", deleted));
    EXPECT_NE(messages.last().find("was deleted"), std::string::npos) << messages.last();
}

// Every column of a joint table is named in words, none by its bare column name.
TEST_F(TwoStores, EveryColumnHasWords)
{
    for (const TFieldDef& def : JointTableFields()) {
        const std::string words = JointColumnWords(def.Name);
        EXPECT_EQ(words.find(def.Name), std::string::npos) << def.Name << ": " << words;
    }
    EXPECT_EQ(JointColumnWords("mb1neg"), "Negative moment: Beam 1: moment");
    EXPECT_EQ(JointColumnWords("n1_bo5"), "Bolts of the end plate: bolt rows");
}

}  // namespace
