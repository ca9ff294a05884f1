// Bolts in tension of no size. A data file whose end plate code is cut to 0 (record 5 =
// 0.5, or 0) keeps its bolts in tension (record 12 = 1), and a diameter that no size of
// the Bolts table has (M40, M80, 0) leaves the bolt without one: the library refuses
// such a file at the start, and the joint taken in from it is refused by the form's
// check on the end plate's page, where the form asks the bolts' size; the writer never
// hands the library their records as 0.
#include "calciotest.h"
#include "calcio/momentrecords.h"
#include "calcio/recordrules.h"
#include "calcio/runcalculation.h"
#include "model/checkreport.h"
#include "model/jointtable.h"

#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
#include "common/fileread.h"
#include "common/filewrite.h"
#include "common/momentfile.h"
#include "common/textlines.h"
#include "moment/tests/sweepvariants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using calciotest::CalcEnv;

namespace {

/// What the program does with the caller's file `bytes`: what the start refuses, then,
/// taken in regardless, the form's check (as Calculate runs it) and the writer's file.
struct Road {
    std::vector<std::string> startRefusal;
    int checkErrors = 0;
    std::string check;
    bool written = false;
    std::string writerRefusal;
    bool calculated = false;
};

Road road(CalcEnv& env, const std::string& bytes)
{
    Road r;
    const std::string caller = env.work.file("caller.dat");
    EXPECT_TRUE(zub::writeOwnFile(caller, bytes));
    r.startRefusal = MomentFileRefusal(caller, bytes);
    TJointData taken;
    taken.SetFraming(2);
    env.table.Append();
    EXPECT_TRUE(ImportMomentInterfaceFile(caller, taken, env.table));
    env.table.Post();
    TJointData joint;
    LoadJointFromTable(env.table, joint);
    const TCheckReport checked = CheckJoint(joint, 1, "all", FormCheckInputs(env.table, joint));
    r.checkErrors = checked.Errors;
    r.check = checked.Text;
    std::filesystem::remove(InterfaceFilePath());
    try {
        WriteInterfaceFile(env.table, joint, InterfaceFilePath());
        r.written = true;
        r.calculated = RunCalculation(joint);
    } catch (const EInterfaceFileError& e) {
        r.writerRefusal = e.what();
    }
    return r;
}

bool holds(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(BoltsOfNoSize, RefusedAtTheStartAndByTheCheckNeverWrittenAsZero)
{
    const struct {
        const char* example;
        std::map<int, double> values;
        const char* startSays;  // the library's reason, naming the record
    } cases[] = {
        // 0.5 is cut to code 0: no end plate, yet record 12 = 1 asks bolts in tension.
        {"extended_endplate_ec3.dat", {{5, 0.5}, {133, 40}}, "record 12 (bolts in tension) = 1, yet no end plate"},
        {"interaction_ec3.dat", {{5, 0.5}, {133, 40}}, "record 12 (bolts in tension) = 1, yet no end plate"},
        {"weak_axis_ec3.dat", {{5, 0.5}, {133, 80}}, "record 12 (bolts in tension) = 1, yet no end plate"},
        {"flush_endplate_ec3.dat", {{5, 0}, {133, 0}}, "record 133 (bolt diameter) = 0 must be greater than 0"},
    };
    CalcEnv env;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const Road r = road(env, calciotest::MomentExampleWith(c.example, c.values));
        EXPECT_TRUE(holds(r.startRefusal, c.startSays)) << ::testing::PrintToString(r.startRefusal);
        // The check names the field as the end plate's page labels it.
        EXPECT_GT(r.checkErrors, 0) << r.check;
        EXPECT_NE(r.check.find("End plate"), std::string::npos) << r.check;
        EXPECT_NE(r.check.find("Bolts: Size not selected: the data file would give the bolts in tension"),
                  std::string::npos)
            << r.check;
        // No file of bolts of no size reaches the library.
        EXPECT_FALSE(r.written);
        EXPECT_FALSE(std::filesystem::exists(InterfaceFilePath()));
        EXPECT_NE(r.writerRefusal.find("records 131, 132 and 133 as 0"), std::string::npos) << r.writerRefusal;
    }
}

// The bolts' strengths of such a joint: no page checks them without the plate, so the
// check says what the library refuses of them, in its words, the record named by its
// field.
TEST(BoltsOfNoSize, TheBoltsOfAPlateNotThereAreCheckedAsTheLibraryChecksThem)
{
    const struct {
        std::map<int, double> values;
        const char* said;    // by the library at the start
        const char* checks;  // by the check
    } cases[] = {
        {{{5, 0.75}, {143, 0}}, "record 143 (bolt fu) = 0 must be greater than 0", "bolt fu = 0 must be greater than 0"},
        // A bolt's f_y is at most 2000 N/mm2 (jointbounds.h).
        {{{5, 0.25}, {142, 3600}}, "record 142 (bolt fy) = 3600 N/mm2 lies beyond 2000 N/mm2",
         "bolt fy = 3600 N/mm2 lies beyond 2000 N/mm2"},
    };
    CalcEnv env;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const Road r = road(env, calciotest::MomentExampleWith("extended_endplate_ec3.dat", c.values));
        EXPECT_TRUE(holds(r.startRefusal, c.said)) << ::testing::PrintToString(r.startRefusal);
        EXPECT_GT(r.checkErrors, 0) << r.check;
        EXPECT_NE(r.check.find(c.checks), std::string::npos) << r.check;
        EXPECT_EQ(r.check.find("record"), std::string::npos) << r.check;
        EXPECT_FALSE(r.calculated);
    }
}

TEST(BoltsOfNoSize, ABoltOfTheTableStillCalculates)
{
    CalcEnv env;
    // M24 of the Bolts table (a_s 353 mm2, hole 24 + 2 mm) in the extended end plate:
    // e 50 >= 1.2 d0 = 31.2 mm, pitches 90 and 100 >= 2.2 d0 = 57.2 mm.
    const Road r = road(env, calciotest::MomentExampleWith("extended_endplate_ec3.dat", {{131, 353}, {132, 26}, {133, 24}}));
    EXPECT_EQ(r.startRefusal, std::vector<std::string>{});
    EXPECT_EQ(r.checkErrors, 0) << r.check;
    EXPECT_TRUE(r.written) << r.writerRefusal;
    EXPECT_TRUE(r.calculated);
    std::string written;
    ASSERT_TRUE(zub::readFileBytes(InterfaceFilePath(), written));
    EXPECT_NE(written.find("\n 133     24.00"), std::string::npos);
}

}  // namespace
