// The check report: the components' checks and, for moment joints only, the detailing
// rules, counted together in the totals line; the references of BS 5950-1 projects; a
// report that cannot be written is a failed one; the joint stays as it was.
#include "model/checkreport.h"

#include "model/boltdata.h"
#include "model/detailing.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/pitchlabels.h"
#include "model/plate.h"

#include "common/files.h"

#include "detailingsamples.h"
#include "jointcompare.h"
#include "jointsamples.h"
#include "tempdir.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <sstream>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <vector>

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
    // The detailing rules' sheet of the forces: bold with findings, plain when it passes.
    const std::string forcesFound = "\\b " + Text("Detailing", "Forces") + "...";
    const std::string forcesPassed = "\\fs20 " + Text("Detailing", "Forces") + "... OK.";
    const auto forcesSheet = [&](const TCheckReport& r) { return Has(r, forcesFound) || Has(r, forcesPassed); };
    TJointData moment;
    jointsamples::fill(moment, jointsamples::Kind::MomentEndPlate);
    EXPECT_TRUE(forcesSheet(CheckJoint(moment, 1, "all", {})));

    for (auto kind : {jointsamples::Kind::HeaderPlate, jointsamples::Kind::FinPlate,
                      jointsamples::Kind::DoubleCleatsNotched}) {
        TJointData simple;
        jointsamples::fill(simple, kind);
        simple.Mb1 = 0;  // would be a missing moment in a moment joint
        const TCheckReport r = CheckJoint(simple, 3, "all", {false, true});
        EXPECT_FALSE(forcesSheet(r)) << jointsamples::name(kind);
        EXPECT_FALSE(Has(r, "\\cf1")) << jointsamples::name(kind);  // no detailing finding
    }
}

TEST_F(CheckReport, TotalsCountTheComponentsAndTheDetailingRulesTogether)
{
    TJointData j;
    jointsamples::fill(j, jointsamples::Kind::MomentEndPlate);
    const TCheckReport before = CheckJoint(j, 1, "all", {false, true});
    j.Braced = 0;  // an error of the joint's own check
    j.Mb1 = -50;   // a positive moment of the wrong sign: an error of the detailing rules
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

// What the start said of a file handed over with the joint is a warning of the whole
// joint: counted, and said under the joint's ID and name, before the pages' findings,
// one after another in the start's order.
TEST_F(CheckReport, HandedOverFindingsFollowTheJointsHead)
{
    for (const auto kind : {jointsamples::Kind::MomentEndPlate, jointsamples::Kind::FinPlate}) {
        SCOPED_TRACE(jointsamples::name(kind));
        TJointData j;
        jointsamples::fill(j, kind);
        TCheckInputs inputs{false, true};
        inputs.HandedOver = {"first finding", "second finding"};
        const TCheckReport r = CheckJoint(j, 1, "all", inputs);
        EXPECT_EQ(r.Warnings, CheckJoint(j, 1, "all", {false, true}).Warnings + 2);
        const std::size_t id = r.Text.find(Text("Project", "JointID") + ":"),
                          name = r.Text.find(Text("Project", "JointName") + ":"),
                          first = r.Text.find("The data file handed over: first finding"),
                          second = r.Text.find("The data file handed over: second finding"),
                          general = r.Text.find(Text("MainInput", "General"));
        ASSERT_NE(id, std::string::npos) << r.Text;
        ASSERT_NE(first, std::string::npos) << r.Text;
        ASSERT_NE(second, std::string::npos) << r.Text;
        EXPECT_LT(id, name);
        EXPECT_LT(name, first) << r.Text;
        EXPECT_LT(first, second);
        EXPECT_LT(second, general) << r.Text;
        // The check of one page says nothing of the whole joint.
        EXPECT_FALSE(Has(CheckJoint(j, 1, "TabSheetGeneral", inputs), "handed over"));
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
    const std::string checked = "1" + Text("ComponentInput", "EndPlate") + "... OK.";
    const std::string detailing = "\\b " + Text("Detailing", "EndPlate") + "...";
    const std::string detailingOk = "\\fs20 " + Text("Detailing", "EndPlate") + "... OK.";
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
    EXPECT_TRUE(Has(r, "(" + Text("Plate", "Thickness") + " #S\xA3 0)")) << r.Text;
    EXPECT_EQ(count(r.Text, checked), 0) << r.Text;
    EXPECT_EQ(count(r.Text, detailing) + count(r.Text, detailingOk), 0) << r.Text;

    // A sound plate: its verdict once, from the detailing rules.
    TJointData sound;
    detailingsamples::Clean(sound);
    const TCheckReport ok = CheckJoint(sound, 1, "all", {false, true});
    EXPECT_EQ(count(ok.Text, checked), 0) << ok.Text;
    EXPECT_EQ(count(ok.Text, detailing) + count(ok.Text, detailingOk), 1) << ok.Text;
}

// Every part that passes reads alike, "<part>... OK.", in the plain text of the report:
// the detailing rules' parts (end plate, forces) said "End plate...OK" in bold beside
// the components' "Beam... OK.".
TEST_F(CheckReport, PartsThatPassReadAlike)
{
    TJointData j;
    detailingsamples::Clean(j);
    const TCheckReport r = CheckJoint(j, 1, "all", {false, true});
    ASSERT_EQ(r.Errors + r.Warnings, 0) << r.Text;
    int passed = 0;
    std::istringstream lines(r.Text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("OK") == std::string::npos || line.find("\\tab OK") != std::string::npos)
            continue;
        ++passed;
        EXPECT_TRUE(line.ends_with("... OK.")) << line;
        EXPECT_EQ(line.find("\\b "), std::string::npos) << line;
    }
    // The general data, beam, column, connection, end plate, bolts ... and the forces.
    EXPECT_GE(passed, 5) << r.Text;
    EXPECT_NE(r.Text.find(Text("Detailing", "Forces") + "... OK."), std::string::npos) << r.Text;
}

// The check stops a calculation with what the libraries would refuse, named: a plate,
// stiffener or force beyond (or a part below) its bound, a project without a design
// code, a partial factor the project does not really have (0 for one the project file
// did not give, 1e308). Numbers are written by the digits that matter.
TEST_F(CheckReport, WhatTheLibrariesWouldRefuseStopsTheCalculationNamed)
{
    const std::string neg = Text("Results", "NegMoment") + ": ";
    const struct {
        const char* name;
        std::function<void(TJointData&, int&, TCheckInputs&)> breakIt;
        std::string said;
    } cases[] = {
        {"backing plate of 1e29 mm", [](TJointData& j, int&, TCheckInputs&) { j.t_bp = 1e29; },
         "t = 1e+29 mm lies beyond 500 mm: no steel joint has such a value"},
        {"web plate of 0.001 mm", [](TJointData& j, int&, TCheckInputs&) { j.t_wp = 0.001; },
         "t = 0.001 mm lies below 1 mm"},
        {"stiffener 1 km wide", [](TJointData& j, int&, TCheckInputs&) { j.b_s = 1e6; },
         "b = 1e+06 mm lies beyond 10000 mm"},
        {"moment of 1e308 kNm", [](TJointData& j, int&, TCheckInputs&) { j.Mb1 = 1e308; },
         "M#Db1#d = 1e+308 kNm lies beyond 99999 kNm"},
        {"negative shear of 1e6 kN", [](TJointData& j, int&, TCheckInputs&) { j.Vb1neg = -1e6; },
         neg + "V#Db1#d = -1e+06 kN lies beyond 99999 kN"},
        {"no design code", [](TJointData&, int& code, TCheckInputs&) { code = 0; },
         "The project names no design code (DesignCode: 1 Eurocode 3, 2 DIN 18800, 3 BS 5950-1): choose one in the "
         "project manager (F2)"},
        {"factor 0 not given", [](TJointData&, int&, TCheckInputs& in) { in.Factors = {{"GammaM0", 0.0}, {"GammaMb", 1.25}}; },
         "The project's partial safety factor GammaM0 = 0 lies outside 1 to 10"},
        {"factor 1e308", [](TJointData&, int&, TCheckInputs& in) { in.Factors = {{"GammaMb", 1e308}}; },
         "The project's partial safety factor GammaMb = 1e+308 lies outside 1 to 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData j;
        detailingsamples::Clean(j);
        int code = 1;
        TCheckInputs inputs{false, true};
        inputs.Factors = {{"GammaM0", 1.1}, {"GammaM1", 1.1}, {"GammaMb", 1.25}, {"GammaMw", 1.25}};
        ASSERT_EQ(CheckJoint(j, code, "all", inputs).Errors, 0);
        c.breakIt(j, code, inputs);
        const TCheckReport r = CheckJoint(j, code, "all", inputs);
        EXPECT_GE(r.Errors, 1);
        EXPECT_TRUE(Has(r, c.said)) << r.Text;
        EXPECT_FALSE(Has(r, "0000000000")) << r.Text;
    }
}

// A rule broken by the plate's own data given whole does not hide the other rules of the
// plate: every finding of its page is told at once, the one requirement across the plate
// once. The sound plate (200 wide, rows 40 / 90 / 90 below its top, 80 above the beam,
// columns 45 from its sides and 110 apart, holes of 22) with its first column 10 from
// the side (its holes past it); then its second row 50 below the
// first as well (9.3 mm into the beam's upper flange of 10.7: no room for the wrench), or
// its first row 20 below its top (closer than 1.2 d0).
TEST_F(CheckReport, EveryFindingOfAPlateIsToldAtOnce)
{
    const std::string outside =
        LangFormat("BoltGroup", "BoltsOutside", {GridHeading(gridHorizontal), -1.0, 131.0, 200.0});
    const std::string wrench = "2. " + Text("CheckData", "Eep15");
    const std::string endDistance = GridEntryName(gridVertical, 0, 3) + " < 1" + Text("CheckData", "DecimalSign") + "2d";
    const struct {
        const char* name;
        std::array<double, 3> across;
        std::array<double, 4> down;
        std::vector<std::string> findings;
    } cases[] = {
        {"a column past the side", {10, 110, 80}, {40, 90, 90, 180}, {outside}},
        {"and the second row in the flange", {10, 110, 80}, {40, 50, 90, 220}, {outside, wrench}},
        {"and the first row near the top", {10, 110, 80}, {20, 110, 90, 180}, {outside, endDistance}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData j;
        detailingsamples::Clean(j);
        std::copy(c.across.begin(), c.across.end(), j.ep->Bolts->p2.begin());
        std::copy(c.down.begin(), c.down.end(), j.ep->Bolts->p1.begin());
        const TCheckReport r = CheckJoint(j, 1, "all", {false, true});
        for (const std::string& finding : c.findings)
            EXPECT_TRUE(Has(r, finding)) << finding << "\n" << r.Text;
        EXPECT_EQ(r.Errors, static_cast<int>(c.findings.size())) << r.Text;
        const std::string across = EndPlateAcrossRequirement(j, false);
        ASSERT_FALSE(across.empty());
        const auto first = r.Text.find(across);
        EXPECT_NE(first, std::string::npos) << across << "\n" << r.Text;
        EXPECT_EQ(r.Text.find(across, first + 1), std::string::npos) << across << "\n" << r.Text;
    }
}

// The joint's own rules (the flange weld above the column end, the sections) give one
// verdict under one heading, each finding under it.
TEST_F(CheckReport, TheJointGetsOneHeading)
{
    const std::string joint = Text("MainInput", "Joint");
    const auto lines = [](const TCheckReport& r) {
        std::vector<std::string> all;
        std::istringstream in(r.Text);
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        return all;
    };
    const auto count = [](const std::vector<std::string>& all, const std::string& line) {
        return std::count(all.begin(), all.end(), line);
    };
    TJointData sound;
    detailingsamples::Clean(sound);
    const std::vector<std::string> ok = lines(CheckJoint(sound, 1, "all", {false, true}));
    EXPECT_EQ(count(ok, "1" + joint + "... OK."), 1) << ::testing::PrintToString(ok);

    // Welded at a column end 10 mm below the weld's 8 x 1.4142 = 11.3, and an HEB 200
    // web of 1.5 mm: d = 200 - 2 x 15 - 2 x 18 = 134, 134 / 1.5 = 89.3 > 69 (S 235).
    TJointData broken;
    detailingsamples::Clean(broken);
    broken.ep->SetPresent(false);
    broken.SetCodCfg(3);
    broken.c->e = 10;
    broken.c->Cat.tw = 1.5;
    const std::vector<std::string> found = lines(CheckJoint(broken, 1, "all", {false, true}));
    const std::string heading = "1#h2&" + joint + "...";
    EXPECT_EQ(count(found, heading), 1) << ::testing::PrintToString(found);
    EXPECT_EQ(count(found, "1" + joint + "... OK."), 0) << ::testing::PrintToString(found);
    const auto at = std::find(found.begin(), found.end(), heading);
    ASSERT_NE(at, found.end());
    // Its block ends with its totals.
    const auto end = std::find_if(at + 1, found.end(), [](const std::string& l) { return l.starts_with("1#"); });
    ASSERT_NE(end, found.end());
    EXPECT_TRUE(end->starts_with("1#t2 " + Text("CheckData", "Errors"))) << *end;
    const auto under = [&](const std::string& part) {
        return std::any_of(at, end, [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(under("e#Dc#d < a#Df#d")) << ::testing::PrintToString(found);
    EXPECT_TRUE(under(Text("MainInput", "Column") + ": t#Dw#d")) << ::testing::PrintToString(found);
}
