// The form's check of a moment joint one of whose pages lacks a value (a weld's throat
// of 0, a bolt grade without f_y, a bracing or configuration not chosen) still gives
// every bound of the library's reader whose own fields are given, and the form's own
// rules of a page whose fields are given, beside what is missing: the user sees every
// bound at once, not one page after another.
#include "calciotest.h"
#include "calcio/recordrules.h"
#include "model/checkreport.h"
#include "model/material.h"
#include "model/member.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using calciotest::CalcEnv;

namespace {

/// A shipped example with some records typed anew, taken in as the program takes a
/// caller's file and checked as Calculate checks it.
struct Checked {
    std::string report;
    int errors = 0;
    std::unique_ptr<TJointData> joint = std::make_unique<TJointData>();
};

/// `change`, where given, is what the user then does in the form.
Checked checkedVariant(CalcEnv& env, const std::string& example, const std::map<int, double>& typed,
                       const std::function<void(TJointData&)>& change = nullptr)
{
    Checked c;
    calciotest::TakeInMomentVariant(env, example, typed, *c.joint);
    if (change)
        change(*c.joint);
    const TCheckReport r = CheckJoint(*c.joint, 1, "all", FormCheckInputs(env.table, *c.joint));
    c.report = r.Text;
    c.errors = r.Errors;
    return c;
}

struct Bound {
    int record;
    bool atLeast;
    double value;  //!< worked out by hand [mm]
};

struct Case {
    const char* example;
    std::map<int, double> typed;
    const char* missing;  //!< the field the check's own finding names as missing
    std::vector<Bound> bounds;
    /// What the form's own rule of a page whose fields are given says beside them.
    const char* formRule = nullptr;
};

}  // namespace

TEST(FindingsBesideAnIncompletePage, TheReadersBoundsStandBesideWhatIsMissing)
{
    // Bolts M20 in holes d0 = 22 mm (44 mm where typed): an edge 1.2 d0 = 26.4 (52.8) mm,
    // rows 2.2 d0 = 48.4 (96.8) mm apart. The end plate 200 wide with e2 = 50 leaves the
    // columns w = 100 apart; beside the HEB 300's web (t_wc = 11 mm) each hole's centre
    // stands (100 - 11) / 2 = 44.5 mm from its face, which must be r + d0 / 2: r at most
    // 44.5 - 22 = 22.5 mm. The interaction joint's column ends at the beam's top (e_c =
    // 0, configuration 4): the first row lies e1 - ep = 50 - 100 = -50 mm below its end,
    // and e_c must be at least 100 - 50 + 26.4 = 76.4 mm.
    const Case cases[] = {
        {"extended_endplate_ec3.dat", {{55, 12.5}, {120, 0}}, "a#Df#d", {{55, true, 26.4}}, "Horizontal e2 < 1"},
        {"extended_endplate_ec3.dat", {{59, 22.5}, {142, 0}}, "f#Dy#d", {{59, true, 48.4}}, "Vertical p2 < 2"},
        {"flush_endplate_ec3.dat", {{58, 17.5}, {121, 0}}, "a#Dw#d", {{58, true, 48.4}}},
        {"extended_endplate_ec3.dat",
         {{132, 44}, {120, 0}},
         "a#Df#d",
         {{55, true, 52.8}, {57, true, 52.8}, {59, true, 96.8}, {38, false, 22.5}}},
        {"extended_endplate_ec3.dat",
         {{132, 44}, {142, 0}},
         "f#Dy#d",
         {{55, true, 52.8}, {57, true, 52.8}, {59, true, 96.8}, {38, false, 22.5}}},
        // A plate of no height the library refuses before it places the bolts: the
        // rule of the edge across takes nothing of it.
        {"extended_endplate_ec3.dat", {{49, 0}, {55, 12.5}}, "Height", {{55, true, 26.4}}},
        // (A file's bracing of 0 is taken as braced, as the calculation takes it: the
        // general page's missing field is its configuration.)
        {"extended_endplate_ec3.dat", {{57, 12.5}, {2, 0}}, "Configuration", {{57, true, 26.4}}},
        {"extended_endplate_ec3.dat", {{2, 0}, {55, 25}}, "Configuration", {{55, true, 26.4}}},
        {"interaction_ec3.dat", {{2, 4}, {142, 0}}, "f#Dy#d", {{48, true, 76.4}}},
    };
    CalcEnv env;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + ", " + testing::PrintToString(c.typed));
        const Checked checked = checkedVariant(env, c.example, c.typed);
        EXPECT_NE(checked.report.find(c.missing), std::string::npos) << checked.report;
        for (const Bound& b : c.bounds)
            EXPECT_NE(checked.report.find(RecordBoundText(RecordField(b.record, *checked.joint), b.atLeast, b.value)),
                      std::string::npos)
                << b.record << "\n" << checked.report;
        if (c.formRule) {
            EXPECT_NE(checked.report.find(c.formRule), std::string::npos) << checked.report;
        }
    }
}

// A beam whose material is not chosen (the check says so) has no strengths to hand the
// library (the file cannot be written for it): the places of its bolts are judged all
// the same.
TEST(FindingsBesideAnIncompletePage, AMemberWithoutStrengthsKeepsItsPlaces)
{
    CalcEnv env;
    const Checked checked = checkedVariant(env, "extended_endplate_ec3.dat", {{55, 12.5}}, [](TJointData& joint) {
        joint.b->Material = std::make_unique<TMetal>();
    });
    EXPECT_NE(checked.report.find(LangText("MainInput", "Material") + " " + LangText("CheckData", "NotSelected")),
              std::string::npos)
        << checked.report;
    EXPECT_NE(checked.report.find(RecordBoundText(RecordField(55, *checked.joint), true, 26.4)), std::string::npos)
        << checked.report;
}

TEST(FindingsBesideAnIncompletePage, ASoundJointStillPasses)
{
    CalcEnv env;
    for (const char* example : {"extended_endplate_ec3.dat", "flush_endplate_ec3.dat", "interaction_ec3.dat"}) {
        const Checked checked = checkedVariant(env, example, {});
        EXPECT_EQ(checked.errors, 0) << example << "\n" << checked.report;
    }
}
