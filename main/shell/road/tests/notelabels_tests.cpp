// The calculation note says what its labels name: the example project's extended end
// plate E1 calculated by the real library, to Eurocode 3 and to DIN 18800, its values
// under the labels of the plate's T-stub and of the bolts in shear and bearing checked
// against the hand calculation below.
#include "shell/road/exampleproject.h"

#include "roadtest.h"

#include "calcio/runcalculation.h"
#include "model/tableconvert.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

/// The lines of the note in the working directory that hold `label`.
std::vector<std::string> noteLines(const std::string& label)
{
    std::string note;
    EXPECT_TRUE(zub::readFileBytes(zub::findFileNoCase(WorkDir, "calcnote1.out"), note));
    std::vector<std::string> found;
    std::istringstream in(note);
    for (std::string line; std::getline(in, line);)
        if (line.find(label) != std::string::npos)
            found.push_back(line);
    return found;
}

/// The number after the "=" of a value line.
double valueOf(const std::string& line)
{
    const size_t at = line.rfind('=');
    return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + 1);
}

/// E1 of the example project, calculated to the design code `code`.
void calculateE1(const roadtest::Environment& env, int code)
{
    ASSERT_EQ(InstallExampleProject(AppDir, env.work), "");
    std::string error;
    ASSERT_TRUE(LoadCalculationLibraries(AppDir, error)) << error;
    ASSERT_TRUE(DM().OpenLibraryTables(AppDir));
    WorkDir = env.work;
    Project().SetName("");
    Project().SetName("Examples");
    Project().SetDesignCode(code);
    TTable& table = DM().Joint;
    table.SetFileName(env.work + "Examples.zdf");
    table.Open();
    ASSERT_TRUE(table.MoveTo(2));
    TJointData joint;
    LoadJointFromTable(table, joint);
    ASSERT_EQ(joint.Joint_ID, "E1");
    InterfaceFileName = "Input.dat";
    WriteInterfaceFile(table, joint, InterfaceFilePath());
    ASSERT_TRUE(RunCalculation(joint));
}

}  // namespace

// E1: IPE 360 to HEB 300 (bc = 300, tfc = 19, S 235: fu = 360), extended end plate
// 490 x 240 x 20 S 235 with bolt columns at 50 | 140 | 50, three rows of M20 10.9
// (d = 20, d0 = 22, As = 245, fub = 1000) sheared in the thread, pitches 100 and 90.
//
// T-stub distances of the plate: e = 50 mm (its own edge distance; the column flange
// leaves ec = (300 - 240) / 2 + 50 = 80 mm beside the plate, which is not the e of the
// plate's lengths).
//
// One bolt in shear, 10.9 being no grade of the standard table, in the thread:
//   Eurocode 3  Fv,Rd = 0.5 fub As / gamma_Mb = 0.5 * 1000 * 245 / 1.25 = 98.00 kN
//   DIN 18800   Fv,Rd = 0.44 fub As / gamma_M = 0.44 * 1000 * 245 / 1.1 = 98.00 kN
// (a row of two bolts: 196.00 kN).
//
// One bolt in bearing, Eurocode 3, Fb,Rd = k1 alpha fu d t / gamma_Mb:
//   column flange  e2 = (300 - 140) / 2 = 80: k1 = min(2.8 * 80 / 22 - 1.7, 2.5) = 2.5;
//                  alpha = min(90 / 66 - 0.25, 1000 / 360, 1) = 1
//                  Fb,Rd = 2.5 * 1 * 360 * 20 * 19 / 1.25 = 273.60 kN
//   inner row on the plate  e2 = (240 - 140) / 2 = 50: k1 = min(2.8 * 50 / 22 - 1.7, 2.5)
//                  = 2.5; alpha = 1;  Fb,Rd = 2.5 * 1 * 360 * 20 * 20 / 1.25 = 288.00 kN
TEST(NoteLabels, EndPlateOfE1ToEurocode3)
{
    roadtest::Environment env;
    calculateE1(env, 1);

    // The plate's T-stub (Fig. J.28); the column flange's has its own line (Fig. J.25).
    const auto tstub = noteLines("Distances of the T-stub ............. ( Fig. J.28 )");
    ASSERT_EQ(tstub.size(), 1u);
    EXPECT_NE(tstub[0].find(": e      ="), std::string::npos) << tstub[0];
    EXPECT_NEAR(valueOf(tstub[0]), 50.00, 0.005) << tstub[0];

    const auto shear = noteLines("Shear resistance of one bolt");
    ASSERT_EQ(shear.size(), 1u);
    EXPECT_NEAR(valueOf(shear[0]), 98.00, 0.005) << shear[0];

    const auto bearing = noteLines("Bearing resistance of one bolt");
    ASSERT_EQ(bearing.size(), 2u);
    EXPECT_NEAR(valueOf(bearing[0]), 273.60, 0.005) << bearing[0];
    EXPECT_NEAR(valueOf(bearing[1]), 288.00, 0.005) << bearing[1];
}

TEST(NoteLabels, BoltShearOfE1ToDin18800)
{
    roadtest::Environment env;
    calculateE1(env, 2);
    const auto shear = noteLines("Shear resistance of one bolt");
    ASSERT_EQ(shear.size(), 1u);
    EXPECT_NE(shear[0].find("(DIN 18800-1 (804))"), std::string::npos) << shear[0];
    EXPECT_NEAR(valueOf(shear[0]), 98.00, 0.005) << shear[0];
}
