// Two programs on one joint: each stores the joint only over the record as it read it.
// Two handles on one file stand for the two programs; what the second one stores after
// the first changed or deleted the record is asked, naming the joint and each change,
// and nothing is written unless the user chooses it.
#include "jointsamples.h"
#include "model/cleat.h"
#include "model/boltdata.h"
#include "model/jointtable.h"
#include "model/member.h"
#include "model/plate.h"
#include "model/storeguard.h"
#include "model/tableconvert.h"
#include "testsupport.h"

#include "common/ini.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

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

struct AnsweredCase {
    const char* name;
    double secondThickness;  // what B types (25 leaves the thickness as read)
    bool answer;
    double thicknessAfter, heightAfter;
};

void PrintTo(const AnsweredCase& c, std::ostream* out)
{
    *out << c.name;
}

class TwoStoresAnswered : public TwoStores, public ::testing::WithParamInterface<AnsweredCase> {};

TEST_P(TwoStoresAnswered, TheSecondStoreOfAChangedJointIsAskedAndWritesOnlyWhenChosen)
{
    const AnsweredCase& c = GetParam();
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
    EXPECT_EQ(t.read, "25 mm");
    EXPECT_EQ(t.now, "12 mm");
    EXPECT_EQ(t.mine, c.secondThickness == 25.0 ? "25 mm" : "15 mm");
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

INSTANTIATE_TEST_SUITE_P(Answers, TwoStoresAnswered,
                         ::testing::Values(AnsweredCase{"OtherFieldKeepEditing", 25.0, false, 12.0, 520.0},
                                           AnsweredCase{"OtherFieldStoreOverIt", 25.0, true, 25.0, 500.0},
                                           AnsweredCase{"SameFieldKeepEditing", 15.0, false, 12.0, 520.0},
                                           AnsweredCase{"SameFieldStoreOverIt", 15.0, true, 15.0, 500.0}),
                         [](const auto& info) { return std::string(info.param.name); });

class TwoStoresAnew : public TwoStores, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoStoresAnew, AJointDeletedMeanwhileIsSaidAndStoredAnewOnlyWhenChosen)
{
    const bool anew = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Answers, TwoStoresAnew, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "StoreAnew" : "KeepEditing"); });

// What the other program stores while the user is asked is not written over on the
// first answer: the user is asked again, with that change named too.
class TwoStoresAskedTwice : public TwoStores, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoStoresAskedTwice, AChangeMadeWhileAskedIsAskedAgain)
{
    const bool second = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Answers, TwoStoresAskedTwice, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "StoredOverBoth" : "KeptAfterTheSecond"); });

// The joints of the shipped example project were never stored by the program: their
// rows hold only the columns that have a value, the others empty. A's first store
// writes every column, the empty ones as 0; B is then asked about A's one change only,
// as the page names it, with its unit, in the program's language. A spacing list is
// said by the one entry that changed ("Vertical e1n"), not as the list with its zeros.
struct NeverStoredCase {
    const char* name;
    const char* language;
    const char* joint;                             // the example's section: 2 E1, 5 C1
    std::function<void(TJointData&)> changeOfA;    // stored first
    std::function<void(TJointData&)> changeOfB;    // stored second, asked
    const char* line;                              // the question's line of A's change
};

void PrintTo(const NeverStoredCase& c, std::ostream* out)
{
    *out << c.name;
}

class NeverStored : public ::testing::TestWithParam<NeverStoredCase> {
protected:
    TempDir dir;
    std::string path = dir.file("Examples.zdf");
    modeltest::DeliveredLanguage language;

    void SetUp() override
    {
        modeltest::OpenDeliveredTables();
        ASSERT_TRUE(SetProgramLanguage(GetParam().language));
        // The row as the first start makes it from the shipped text: its columns that
        // have a value ("\t" a tab), and the program's version.
        zub::IniFile joints;
        ASSERT_TRUE(joints.load(ZUB_SOURCE_DIR "/data/examples/project/Examples.joints"));
        CreateJointTable(dir.path(), "Examples.zdf", /*replaceExisting=*/true);
        TTable table;
        table.SetFileName(path);
        table.Open();
        table.Append();
        for (const std::string& key : joints.keys(GetParam().joint)) {
            std::string value = joints.readString(GetParam().joint, key, "");
            for (std::size_t at; (at = value.find("\\t")) != std::string::npos;)
                value.replace(at, 2, "\t");
            table.FieldByName(key).SetAsString(value);
        }
        table.FieldByName("Version").SetAsString(ProgramVersionText());
        table.Post();
    }
};

TEST_P(NeverStored, TheQuestionNamesOnlyTheOtherProgramsChangeAsThePageDoes)
{
    const NeverStoredCase& c = GetParam();
    struct Program {
        TTable table;
        TJointData joint;
        TRecordAsRead read;
    } a, b;
    for (Program* p : {&a, &b}) {
        p->table.SetFileName(path);
        p->table.Open();
        LoadJointFromTable(p->table, p->joint);
        p->table.Edit();
        p->read.Take(p->table);
    }
    c.changeOfA(a.joint);
    ASSERT_TRUE(SaveJointOverRead(a.table, a.joint, a.read, [](auto&&...) {
        ADD_FAILURE() << "A asked about a record nobody changed";
        return false;
    }));
    modeltest::MessageRecorder messages;
    c.changeOfB(b.joint);
    EXPECT_FALSE(SaveJointOverRead(b.table, b.joint, b.read, AskStoreOverChanges));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The list of changes is the lines after the first, up to the advice, the last.
    const std::string said = messages.shown[0].message;
    const std::size_t from = said.find("\r\n"), to = said.rfind("\r\n");
    ASSERT_NE(from, std::string::npos) << said;
    EXPECT_EQ(said.substr(from + 2, to - from - 2), c.line) << said;
    // Asked again after the question, nothing new: B's second store asks once more,
    // with the same one change.
    EXPECT_FALSE(SaveJointOverRead(b.table, b.joint, b.read, AskStoreOverChanges));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].message, said);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NeverStored,
    ::testing::Values(
        NeverStoredCase{"EndPlateThickness", "UK", "2", [](TJointData& j) { j.ep->SetT(25.0); },
                        [](TJointData& j) { j.ep->SetH(500.0); },
                        "End plate: thickness: 20 mm when the form read it, 25 mm in the table now, 20 mm in the form"},
        NeverStoredCase{"EndPlateThicknessGerman", "DE", "2", [](TJointData& j) { j.ep->SetT(25.0); },
                        [](TJointData& j) { j.ep->SetH(500.0); },
                        "Stirnplatte: Dicke: 20 mm beim Lesen, 25 mm jetzt in der Tabelle, 20 mm im Formular"},
        // The web cleats' bolts on the supporting member: two rows, listed down the leg
        // (45, 80, 45) and shown in the vertical grid.
        NeverStoredCase{"CleatEdgeDistance", "UK", "5", [](TJointData& j) { j.cl2->ColumnBolts->p2[2] = 60.0; },
                        [](TJointData& j) { j.b->gap = 5.0; },
                        "Web cleats: Leg on the supporting member: Vertical e1n: 45 mm when the form read it, 60 mm "
                        "in the table now, 45 mm in the form"},
        NeverStoredCase{"CleatEdgeDistanceGerman", "DE", "5", [](TJointData& j) { j.cl2->ColumnBolts->p2[2] = 60.0; },
                        [](TJointData& j) { j.b->gap = 5.0; },
                        "Stegwinkel: Schenkel am Auflager: Vertikal e1n: 45 mm beim Lesen, 60 mm jetzt in der "
                        "Tabelle, 45 mm im Formular"},
        NeverStoredCase{"CleatLengthGerman", "DE", "5", [](TJointData& j) { j.cl2->SetLength(240.0); },
                        [](TJointData& j) { j.b->gap = 5.0; },
                        "Stegwinkel: L\xe4nge: 170 mm beim Lesen, 240 mm jetzt in der Tabelle, 170 mm im Formular"}),
    [](const auto& info) { return std::string(info.param.name); });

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
// said in words with that while; nothing is written and the form goes on editing. The
// wait is shortened here: what is waited is the setting, not ten seconds of the test.
TEST_F(TwoStores, ATableLockedElsewhereIsSaidAfterAWhile)
{
    const std::chrono::milliseconds usual = TTable::LockWait();
    EXPECT_EQ(usual, std::chrono::seconds(10));
    TTable::SetLockWait(std::chrono::milliseconds(250));
    struct Restore {
        std::chrono::milliseconds wait;
        ~Restore() { TTable::SetLockWait(wait); }
    } restore{usual};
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
        EXPECT_NE(std::string(e.what()).find("is in use: another program (or window) is writing the table and kept "
                                             "it locked for 0.25 s. Nothing was stored"),
                  std::string::npos)
            << e.what();
    }
    const auto waited = std::chrono::steady_clock::now() - began;
    EXPECT_GE(waited, std::chrono::milliseconds(250));  // waited on, not refused at once
    EXPECT_LT(waited, std::chrono::seconds(5));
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
    // The list of changes, of any length, is marked for the part of the box that scrolls.
    ASSERT_LT(d.scrolledBegin, d.scrolledEnd);
    ASSERT_LE(d.scrolledEnd, d.message.size());
    EXPECT_EQ(d.message.substr(d.scrolledBegin, d.scrolledEnd - d.scrolledBegin),
              "\r\nEnd plate: thickness: 25 when the form read it, 12 in the table now, 25 in the form");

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
