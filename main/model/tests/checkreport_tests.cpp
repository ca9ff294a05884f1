// The check report: the components' checks and, for moment joints only, the detailing
// rules, counted together in the totals line; the references of BS 5950-1 projects; a
// report that cannot be written is a failed one; the joint stays as it was.
#include "model/checkreport.h"

#include "model/jointdata.h"
#include "model/mylib.h"

#include "common/files.h"

#include "detailingsamples.h"
#include "jointcompare.h"
#include "jointsamples.h"
#include "tempdir.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace modeltest;

namespace {

class CheckReport : public ::testing::Test {
protected:
    void SetUp() override { OpenDeliveredTables(); }
    DeliveredLanguage language;
    MessageRecorder messages;
    TempDir work;
};

std::string Text(const char* section, const char* key) { return LangText(section, key); }

bool Has(const TCheckReport& r, const std::string& part) { return r.Text.find(part) != std::string::npos; }

std::string Totals(int errors, int warnings)
{
    return "1\\pard\\plain\\fs24\\b\\fi-4000\\li4000\\ri400 " + Text("CheckData", "All") + ": \\tab " +
           std::to_string(errors) + " " + Text("CheckData", "Errors") + ", " + std::to_string(warnings) + " " +
           Text("CheckData", "Warnings") + ".\\par \n";
}

}  // namespace

TEST_F(CheckReport, MomentJointsGetTheDetailingRulesSimpleJointsDoNot)
{
    const std::string forcesSheet = "\\b " + Text("Detailing", "Forces") + "...";
    TJointData moment;
    jointsamples::fill(moment, jointsamples::Kind::MomentEndPlate);
    EXPECT_TRUE(Has(CheckJoint(moment, 1, "all", {}), forcesSheet));

    for (auto kind : {jointsamples::Kind::HeaderPlate, jointsamples::Kind::FinPlate,
                      jointsamples::Kind::DoubleCleatsNotched}) {
        TJointData simple;
        jointsamples::fill(simple, kind);
        simple.Mb1 = 0;  // would be a missing moment in a moment joint
        const TCheckReport r = CheckJoint(simple, 3, "all", {false, true});
        EXPECT_FALSE(Has(r, forcesSheet)) << jointsamples::name(kind);
        EXPECT_FALSE(Has(r, "\\cf1")) << jointsamples::name(kind);  // no detailing finding
    }
}

TEST_F(CheckReport, TotalsCountTheComponentsAndTheDetailingRulesTogether)
{
    TJointData j;
    jointsamples::fill(j, jointsamples::Kind::MomentEndPlate);
    const TCheckReport before = CheckJoint(j, 1, "all", {false, true});
    j.Braced = 0;  // an error of the joint's own check
    j.Mb1 = 0;     // a positive moment is missing: an error of the detailing rules
    j.Vb1 = 0;     // and its shear: a warning of the detailing rules
    const TCheckReport r = CheckJoint(j, 1, "all", {false, true});
    EXPECT_EQ(r.Errors, before.Errors + 2);
    EXPECT_EQ(r.Warnings, before.Warnings + 1);
    EXPECT_TRUE(Has(r, Totals(r.Errors, r.Warnings))) << r.Text;
    EXPECT_TRUE(Has(r, Text("MainInput", "Bracing") + " " + Text("CheckData", "NotSelected")));
    EXPECT_TRUE(Has(r, Text("Results", "PosMoment") + ": M#Db1#d"));
    // Without the record's forces flag the forces are not asked for.
    EXPECT_EQ(CheckJoint(j, 1, "all", {false, false}).Errors, before.Errors + 1);
}

// The references name the code the joint is calculated to: a moment joint of a
// BS 5950-1 project is calculated to Eurocode 3, and its check warns of it.
TEST_F(CheckReport, ReferencesNameTheCodeTheJointIsCalculatedTo)
{
    const std::string references = "1\\pard\\plain\\fs24\\b References\\b0\n1\n";
    const std::string toEC3 = "Moment joints of a BS 5950-1 project are calculated to Eurocode 3";
    const struct Case {
        jointsamples::Kind kind;
        int code;
        std::string tail;
        bool warned;
    } cases[] = {
        {jointsamples::Kind::FinPlate, 1, "1\\fs20 [1] Eurocode 3\n", false},
        {jointsamples::Kind::FinPlate, 2, "1\\fs20 [1] DIN 18800\n", false},
        {jointsamples::Kind::FinPlate, 3, "1\\fs20 [1] BS 5950\n1\n1[2] Simple joints\n", false},
        {jointsamples::Kind::MomentEndPlate, 1, "1\\fs20 [1] Eurocode 3\n", false},
        {jointsamples::Kind::MomentEndPlate, 2, "1\\fs20 [1] DIN 18800\n", false},
        {jointsamples::Kind::MomentEndPlate, 3, "1\\fs20 [1] Eurocode 3\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(jointsamples::name(c.kind)) + ", code " + std::to_string(c.code));
        TJointData j;
        jointsamples::fill(j, c.kind);
        const TCheckReport r = CheckJoint(j, c.code, "all", {false, true});
        EXPECT_TRUE(r.Text.ends_with(references + c.tail)) << r.Text;
        EXPECT_EQ(Has(r, toEC3), c.warned);
        EXPECT_FALSE(Has(r, "ERROR in"));
        if (c.warned) {
            // A warning like any other: counted, and shown from the warnings' level.
            EXPECT_EQ(r.Warnings, CheckJoint(j, 1, "all", {false, true}).Warnings + 1);
            EXPECT_TRUE(Has(r, "\n3#SetTabs,TL=10,TL=35,TL=50,TL=60&#t#blue&Warning:#black&#t" + toEC3 + "\n"));
        }
    }
}

TEST_F(CheckReport, WrittenIntoTheFolderAndTheJointLeftAlone)
{
    // The checked joint and its twin, built alike.
    TJointData j, before;
    for (TJointData* joint : {&j, &before}) {
        jointsamples::fill(*joint, jointsamples::Kind::MomentEndPlate);
        joint->ep->SetE(0);  // findings of the components' checks and of the detailing rules
        joint->Braced = 0;
    }
    writeText(work.file("CHKDATA.OUT"), "an old report of another spelling");

    const TCheckReport r = WriteCheckReport(j, 1, "all", {true, true}, work.path());
    ASSERT_TRUE(r.Written);
    EXPECT_GT(r.Errors, 1);
    std::string bytes;
    ASSERT_TRUE(zub::readFileBytes(work.file("chkdata.out"), bytes));
    EXPECT_EQ(bytes, r.Text);
    EXPECT_FALSE(std::filesystem::exists(work.file("CHKDATA.OUT")));
    // Every line begins with its output level.
    for (const std::string& line : zub::splitLines(bytes))
        EXPECT_TRUE(!line.empty() && line[0] >= '1' && line[0] <= '3') << line;
    jointsamples::expectSame(before, j);
}

TEST_F(CheckReport, UnwritableFolderIsAFailedReport)
{
    TJointData j;
    jointsamples::fill(j, jointsamples::Kind::FinPlate);
    // A folder that is a file: nothing can be written inside it, whatever the user's rights.
    writeText(work.file("not-a-folder"), "x");
    const TCheckReport r = WriteCheckReport(j, 3, "all", {}, work.file("not-a-folder"));
    EXPECT_FALSE(r.Written);

    // A report name taken by a folder cannot be replaced either.
    std::filesystem::create_directory(work.file("chkdata.out"));
    EXPECT_FALSE(WriteCheckReport(j, 3, "all", {}, work.path()).Written);
}

TEST_F(CheckReport, JointMeetingEveryRuleReportsNothing)
{
    TJointData j;
    detailingsamples::Clean(j);
    const TCheckReport r = CheckJoint(j, 1, "all", {false, true});
    EXPECT_EQ(r.Errors, 0) << r.Text;
    EXPECT_EQ(r.Warnings, 0) << r.Text;
    EXPECT_TRUE(Has(r, Totals(0, 0)));
}

TEST_F(CheckReport, EachPartGetsOneVerdict)
{
    const std::string checked = Text("ComponentInput", "EndPlate") + "... OK.";
    const std::string detailing = "\\b " + Text("Detailing", "EndPlate") + "...";
    const auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    };
    // A plate of no thickness: the error, and no "end plate ... OK" further down.
    TJointData broken;
    detailingsamples::Clean(broken);
    broken.ep->t = 0;
    const TCheckReport r = CheckJoint(broken, 1, "all", {false, true});
    EXPECT_TRUE(Has(r, "(t #S\xA3 0)")) << r.Text;
    EXPECT_EQ(count(r.Text, checked), 0) << r.Text;
    EXPECT_EQ(count(r.Text, detailing), 0) << r.Text;

    // A sound plate: its verdict once, from the detailing rules.
    TJointData sound;
    detailingsamples::Clean(sound);
    const TCheckReport ok = CheckJoint(sound, 1, "all", {false, true});
    EXPECT_EQ(count(ok.Text, checked), 0) << ok.Text;
    EXPECT_EQ(count(ok.Text, detailing), 1) << ok.Text;
}
