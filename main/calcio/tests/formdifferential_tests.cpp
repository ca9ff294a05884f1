// The form's check and the library's verdict on one joint: every variant of the sweeps
// (each shipped example, each number scaled by 0, 1/4, 1/2, 2 and 4 alone) taken in as
// the program takes a caller's file, checked as the form checks it, then written and
// calculated as Calculate does. Whenever the library refuses, the check holds an error;
// whenever the check is clean, the library calculates. A joint the check passes and the
// library refuses is one the user learns of only after Calculate.
#include "calciotest.h"
#include "calcio/runcalculation.h"
#include "model/checkdata.h"
#include "model/checkreport.h"
#include "model/interfaceread.h"
#include "model/jointtable.h"

#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
#include "common/fileread.h"
#include "common/filewrite.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/momentfile.h"
#include "common/textlines.h"
#include "moment/tests/sweepvariants.h"
#include "simple/tests/sweepvariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

using calciotest::CalcEnv;
using calciotest::fileLines;

namespace {

std::vector<std::string> simpleExamples()
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ZUB_SOURCE_DIR "/data/examples/simple"))
        if (e.path().extension() == ".ini")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Variants that the check passes and the library refuses, not yet mended ("file:
/// [section] key = value" of the variant), each with its reason.
const std::set<std::string> kKnownDifferences = {
};

/// The verdicts on one file: taken in as the program takes a caller's file (`takeIn`
/// fills the joint and stores it into the table's new record; a file its reader refuses
/// is refused at the start, with the library's reasons, and never reaches the form),
/// checked as the form checks it, then written and calculated as Calculate does.
struct Verdicts {
    bool taken = false;
    bool checkClean = false;
    bool calculated = false;
    std::vector<std::string> protocol;  //!< of a refused calculation
};
Verdicts formAndLibrary(CalcEnv& env, int framing, int code, const std::function<bool(TJointData&)>& takeIn)
{
    Verdicts v;
    TJointData joint;
    joint.SetFraming(framing);
    env.table.Append();
    try {
        v.taken = takeIn(joint);
    } catch (const std::exception&) {
    }
    if (!v.taken) {
        env.table.Cancel();
        return v;
    }
    env.table.Post();
    TJointData formJoint;
    LoadJointFromTable(env.table, formJoint);
    // The check that Calculate runs: the components' checks and a moment joint's
    // detailing rules, with what the joint's record holds beside the joint.
    v.checkClean = CheckJoint(formJoint, code, "all", CheckInputsFromRecord(env.table)).Errors == 0;
    env.store(formJoint, /*forcesGiven=*/true);
    try {
        WriteInterfaceFile(env.table, formJoint, InterfaceFilePath());
        v.calculated = RunCalculation(formJoint);
    } catch (const EInterfaceFileError&) {
        // Not written: the program says why before any calculation.
        EXPECT_FALSE(v.checkClean) << "the check passed a joint the writer refused";
        return v;
    }
    if (!v.calculated)
        v.protocol = fileLines(zub::findFileNoCase(WorkDir, "protocol.out"));
    return v;
}

class FormAndLibrary : public ::testing::TestWithParam<std::string> {};

TEST_P(FormAndLibrary, RefusedByTheLibraryOnlyWhereTheCheckFindsAnError)
{
    const std::string example = GetParam();
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/simple/") + example, text));
    CalcEnv env;
    // A project of its own, with the factors a new project takes.
    const std::string projectName = Project().Name(), tableName = JointTableName;
    const int projectCode = Project().DesignCode();
    Project().SetName("Differential hall");
    const std::string caller = env.work.file("caller.ini");
    int variants = 0, refusedByBoth = 0;
    for (const simpletest::Variant& v : simpletest::variantsOf(text)) {
        // The project's code and factors are the project's, which the start makes from
        // the file and the project manager checks; the form's check is the joint's.
        if (v.section == "Project")
            continue;
        const std::string which = "[" + v.section + "] " + v.key + " = " + v.now;
        SCOPED_TRACE(example + ": " + which + " (was " + v.was + ")");
        ASSERT_TRUE(zub::writeFileBytes(caller, v.text));
        zub::IniFile ini;
        ASSERT_TRUE(ini.load(caller));
        const int code = static_cast<int>(zub::parseReal(ini.readString("Project", "DesignCode")).value_or(1));
        Project().SetDesignCode(code);
        const Verdicts verdicts = formAndLibrary(env, 1, code, [&caller, &env](TJointData& joint) {
            return ImportSimpleInterfaceFile(joint, caller, &env.table);
        });
        variants += verdicts.taken;
        if (!verdicts.taken || verdicts.calculated || !verdicts.checkClean) {
            refusedByBoth += verdicts.taken && !verdicts.calculated;
            continue;
        }
        if (kKnownDifferences.count(example + ": " + which))
            continue;
        ADD_FAILURE() << "the check passed it, the library refused it:\n" << ::testing::PrintToString(verdicts.protocol);
    }
    Project().SetName(projectName), Project().SetDesignCode(projectCode), JointTableName = tableName;
    EXPECT_GT(variants, 40);
    EXPECT_GT(refusedByBoth, 0);
}

// One suite to an example, each a part of its own under CTest.
INSTANTIATE_TEST_SUITE_P(CleatsDin, FormAndLibrary, ::testing::Values("cleats-din.ini"));
INSTANTIATE_TEST_SUITE_P(FinPlateBS, FormAndLibrary, ::testing::Values("finplate-bs5950.ini"));
INSTANTIATE_TEST_SUITE_P(FinPlateEC3, FormAndLibrary, ::testing::Values("finplate-ec3.ini"));
INSTANTIATE_TEST_SUITE_P(HeaderPlateEC3, FormAndLibrary, ::testing::Values("headerplate-ec3.ini"));

TEST(FormAndLibraryExamples, EveryShippedSimpleExampleIsSwept)
{
    EXPECT_EQ(simpleExamples(), (std::vector<std::string>{"cleats-din.ini", "finplate-bs5950.ini",
                                                          "finplate-ec3.ini", "headerplate-ec3.ini"}));
}

/// Moment variants that the check passes and the library refuses, not yet mended: the
/// records whose scaling finds them (in some of the examples, 303 variants in all when
/// this list was made), each group with its reason. A difference of another record fails.
const std::map<int, const char*> kKnownMomentDifferences = [] {
    std::map<int, const char*> known;
    const auto add = [&known](std::initializer_list<int> records, const char* why) {
        for (const int n : records)
            known[n] = why;
    };
    add({2, 3, 4, 5, 8, 12, 220},
        "a code of the joint's make-up (configuration, beam, column, end plate, welds, bolts, "
        "forces at the node, the column's axis): the form takes in a value the reader refuses "
        "and its check does not yet hold which parts a configuration needs");
    add({32}, "a strength that the library's section rules refuse (a column flange too weak for the "
              "beam's): not yet the form's");
    add({20, 21, 22, 34, 35, 36, 37, 38},
        "a section's dimension: the library's section rules (clear web depth, d/t_w of the "
        "column web, the weak-axis joint's plate) and the rows against the flange welds "
        "that a dimension moves are not yet the form's");
    add({50, 52, 55, 57, 58, 60, 120, 141},
        "the end plate's rows against the flanges' welds, the washers' pitch, the bolts at "
        "the column flange's edges: the reader's rules of the rows' places "
        "(common/momentgeometry.h) are not yet all called by the form's data check");
    return known;
}();

using MomentSweep = std::tuple<std::string, double>;
class FormAndMomentLibrary : public ::testing::TestWithParam<MomentSweep> {};

TEST_P(FormAndMomentLibrary, RefusedByTheLibraryOnlyWhereTheCheckFindsAnError)
{
    const auto& [example, scale] = GetParam();
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/") + example, text));
    const std::vector<std::string> lines = zub::splitLines(text);
    CalcEnv env;
    const std::string caller = env.work.file("caller.dat");
    int variants = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '*')
            continue;
        const auto read = zub::momentfile::valueLine(lines[i]);
        if (!read || !zub::momentfile::isRecord(read->number))
            continue;
        const int n = static_cast<int>(read->number);
        std::string variant;
        for (std::size_t k = 0; k < lines.size(); ++k)
            variant += (k == i ? zub::moment::test::withValue(lines[i], 0, read->first * scale) : lines[k]) + "\n";
        const std::string which = example + ": record " + std::to_string(n) + " = " +
                                  zub::formatShortest(read->first * scale + 0.0);
        SCOPED_TRACE(which);
        ASSERT_TRUE(zub::writeFileBytes(caller, variant));
        Project().SetDesignCode(1);
        const Verdicts verdicts = formAndLibrary(env, 2, 1, [&caller, &env](TJointData& joint) {
            return ImportMomentInterfaceFile(caller, joint, env.table);
        });
        variants += verdicts.taken;
        if (!verdicts.taken || verdicts.calculated || !verdicts.checkClean)
            continue;
        if (kKnownMomentDifferences.count(n))
            continue;
        ADD_FAILURE() << "the check passed it, the library refused it:\n" << ::testing::PrintToString(verdicts.protocol);
    }
    // A file refused whole at the start (a flange-cleat joint) has no variant to compare.
    if (example != "flange_cleats_ec3.dat")
        EXPECT_GT(variants, 40);
}

// One suite to an example, each a part of its own under CTest.
INSTANTIATE_TEST_SUITE_P(BothSignsEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("both_signs_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(ExtendedEndplateEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("extended_endplate_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(FlangeCleatsEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("flange_cleats_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(FlushEndplateEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("flush_endplate_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(InteractionEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("interaction_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(WeakAxisEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("weak_axis_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(WeldedEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("welded_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));

TEST(FormAndMomentLibraryExamples, EveryShippedMomentExampleIsSwept)
{
    EXPECT_EQ(zub::moment::test::momentExamples(),
              (std::vector<std::string>{"both_signs_ec3.dat", "extended_endplate_ec3.dat", "flange_cleats_ec3.dat",
                                        "flush_endplate_ec3.dat", "interaction_ec3.dat", "weak_axis_ec3.dat",
                                        "welded_ec3.dat"}));
}

}  // namespace
