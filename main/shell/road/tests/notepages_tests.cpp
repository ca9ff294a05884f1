// The notes of the example project's joints as the engineer prints them: each joint
// calculated by its real library from the data file the program writes, its note at
// every output level, at the default margins and at binding ones, printed into a PDF
// and read back. Every line stands whole on one printed line, and no heading, list
// title or table caption is the last line of a page (the flush end plate F1 and the
// extended one E1 had "Effective lengths", "1) Bolt rows taken one by one" and "Group
// of bolt rows" at a page's foot, their lines overleaf).
#include "shell/road/exampleproject.h"

#include "roadtest.h"

#include "calcio/print/loadreport.h"
#include "calcio/print/printoptions.h"
#include "calcio/rtfconvert.h"
#include "calcio/runcalculation.h"
#include "model/tableconvert.h"

#include "main/calcio/print/tests/notepages.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace {

// Left, right, top, bottom [mm]: the defaults, and binding margins that leave 155 mm
// of width for the note's lines of up to 190 mm.
constexpr std::array<std::array<double, 4>, 2> MarginSets = {{{15, 10, 10, 10}, {30, 25, 20, 15}}};

class NotePages : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(NotePages, PrintedWholeAndHeadingsWithTheirText)
{
    const std::string id = GetParam();
    roadtest::Environment env;
    ASSERT_EQ(InstallExampleProject(AppDir, env.work), "");
    std::string error;
    ASSERT_TRUE(LoadCalculationLibraries(AppDir, error)) << error;
    ASSERT_TRUE(DM().OpenLibraryTables(AppDir));
    WorkDir = env.work;
    Project().SetName("");
    Project().SetName("Examples");
    TTable& table = DM().Joint;
    table.SetFileName(env.work + "Examples.zdf");
    table.Open();
    TJointData joint;
    for (int rec = 1; joint.Joint_ID != id; ++rec) {
        ASSERT_TRUE(table.MoveTo(rec)) << id;
        LoadJointFromTable(table, joint);
    }
    InterfaceFileName = "Input.dat";
    WriteInterfaceFile(table, joint, InterfaceFilePath());
    ASSERT_TRUE(RunCalculation(joint));

    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    for (int level = 1; level <= 4; ++level) {
        for (const auto& m : MarginSets) {
            std::ostringstream margins;  // left/right/top/bottom as the settings hold them
            margins << m[0] << "/" << m[1] << "/" << m[2] << "/" << m[3];
            std::ostringstream settings;
            settings << "[Settings]\nAddress=Steel Design Ltd, Leeds\n[PrintOptions]\nMarginL=" << m[0]
                     << "\nMarginR=" << m[1] << "\nMarginT=" << m[2] << "\nMarginB=" << m[3] << "\n";
            env.writeSettings(settings.str());
            TReportDocument tx;
            ASSERT_TRUE(LoadReportIntoTextControl(tx, WorkDir, "calcnote1.out", level, joint.Framing));
            notepages::ExpectPrintedWholeAndKeptWithText(
                tx, env.work + "note.pdf", id + " level " + std::to_string(level) + " at " + margins.str());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleProject, NotePages, testing::Values("W1", "E1", "F1", "H1", "C1", "P1"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
