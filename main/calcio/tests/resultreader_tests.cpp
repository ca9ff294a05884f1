// The result readers on the files that the real libraries write for the example joints,
// on the cases the readers must take apart by hand, and on malformed files.
#include "resulttest.h"

#include "calcio/resultreader.h"

#include "common/ini.h"
#include "common/numtext.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/plate.h"
#include "model/table.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace resulttest;

namespace {

class ResultReader : public ResultFixture {};

/// The [OutputCurves] text of `key` in the delivered UK screen language.
std::string curveText(const std::string& key)
{
    zub::IniFile plf;
    plf.load(ZUB_PROGRAM_DIR "/UK.PLF");
    return plf.readString("OutputCurves", key);
}

/// The point of a result line as the file's fixed columns give it: rotation in columns
/// 4-15, moment in 17-26.
TCurvePoint columnsOf(const std::string& line)
{
    return {*zub::parseReal(line.substr(3, 12)), *zub::parseReal(line.substr(16, 10))};
}

void expectSeriesIsFile(int series, const std::vector<std::string>& lines)
{
    ASSERT_EQ(CurveStore().Count(series), static_cast<int>(lines.size())) << "series " << series;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TCurvePoint want = columnsOf(lines[i]);
        const TCurvePoint got = CurveStore().Point(series, static_cast<int>(i) + 1);
        EXPECT_DOUBLE_EQ(got.X, want.X) << lines[i];
        EXPECT_DOUBLE_EQ(got.Y, want.Y) << lines[i];
    }
}

}  // namespace

// Positive and negative moment of the example calculated for both signs: every curve and
// boundary line of its file, the texts with their [OutputCurves] verdicts and keys.
TEST_F(ResultReader, BothSignsOfTheExampleReadIntoSeriesAndTexts)
{
    ASSERT_TRUE(calculateMoment("both_signs_ec3.dat"));
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const std::string file = mode == 0 ? "RESULTS1.OUT" : "RESULTS2.OUT";
        ASSERT_TRUE(ReadResultCurves(mode, false));
        EXPECT_EQ(messages.all(), "");
        const struct {
            int series;
            char tag;
        } tags[] = {{1, '1'}, {2, '2'}, {3, '3'}, {4, '8'}, {5, 'E'}, {6, '9'}, {7, 'N'}};
        for (const auto& t : tags)
            expectSeriesIsFile(t.series, linesTagged(file, t.tag));
        EXPECT_EQ(CurveStore().Count(8), 0);
        // The curve starts at the origin.
        EXPECT_EQ(CurveStore().Point(1, 1).X, 0.0);
        EXPECT_EQ(CurveStore().Point(1, 1).Y, 0.0);

        const TResultTexts& t = ResultTexts();
        // With a design force the verdict's key follows "$"; without one the value stands.
        for (const auto& [tag, text] : {std::pair{'5', t.MjRdText}, std::pair{'6', t.VjRdText}}) {
            const std::string m = linesTagged(file, tag).at(0);
            const auto dollar = m.find('$');
            if (dollar != std::string::npos)
                EXPECT_EQ(text, std::string(zub::trim(m.substr(1, dollar - 1))) + " " +
                                    curveText(m.substr(dollar + 1)));
            else
                EXPECT_EQ(text, std::string(zub::trim(m.substr(1))));
            // Both signs carry their design forces (150 kNm and 100 kN, the negative
            // pass's given negative): each resistance is compared with them.
            EXPECT_NE(dollar, std::string::npos) << m;
        }
        EXPECT_EQ(t.SjIniText, std::string(zub::trim(linesTagged(file, '7').at(0).substr(1))));
        EXPECT_EQ(t.SjText, std::string(zub::trim(linesTagged(file, 'F').at(0).substr(1))));
        const std::string stiffnessKey(zub::trim(linesTagged(file, 'B').at(0).substr(1)));
        EXPECT_TRUE(stiffnessKey == "490" || stiffnessKey == "491") << stiffnessKey;
        EXPECT_EQ(t.StiffnessClassKey, stiffnessKey);
        EXPECT_EQ(t.StiffnessClassText, curveText(stiffnessKey));
        EXPECT_EQ(t.FailureModeKey, std::string(zub::trim(linesTagged(file, 'D').at(0).substr(1))));
        EXPECT_EQ(t.FailureModeText, curveText(t.FailureModeKey));
        // The result box's caption names the failure mode; the text does not again.
        EXPECT_EQ(t.FailureModeText.find("Failure mode"), std::string::npos) << t.FailureModeText;
    }
}

// The interaction: series 1 stays empty outside research mode, series 2 and 3 hold the
// code curves, series 4 the load cases divided by the resistances of their own sign:
// x = MSd / |MjRd|, y = NSd / |NjRd|.
TEST_F(ResultReader, InteractionReadsTheCodeCurvesAndNormalisedLoadCases)
{
    ASSERT_TRUE(calculateMoment("interaction_ec3.dat"));
    ASSERT_TRUE(ReadResultCurves(kInteraction, false));
    EXPECT_EQ(messages.all(), "");
    EXPECT_EQ(CurveStore().Count(1), 0);
    EXPECT_EQ(CurveStore().Count(2), static_cast<int>(linesTagged("MN.OUT", '2').size()));
    EXPECT_EQ(CurveStore().Count(3), static_cast<int>(linesTagged("MN.OUT", '3').size()));
    EXPECT_GT(CurveStore().Count(2), 3);

    zub::IniFile mn;
    mn.load(work.file("MN.OUT"));
    const double MjRdPos = std::fabs(mn.readReal("Results", "MjRdPos"));
    const double MjRdNeg = std::fabs(mn.readReal("Results", "MjRdNeg"));
    const double NjRdComp = std::fabs(mn.readReal("Results", "NjRdComp"));
    const double NjRdTens = std::fabs(mn.readReal("Results", "NjRdTens"));
    const long long n = mn.readInteger("Results", "NumberLCCs");
    ASSERT_EQ(n, 2);
    ASSERT_EQ(CurveStore().Count(4), 2);
    for (int i = 1; i <= 2; ++i) {
        const std::string v = mn.readString("Results", "LCC0" + std::to_string(i));
        const double MSd = *zub::parseReal(v.substr(0, v.find('\t')));
        const double NSd = *zub::parseReal(v.substr(v.find('\t') + 1, v.find('\t', v.find('\t') + 1) - v.find('\t') - 1));
        EXPECT_NEAR(CurveStore().Point(4, i).X, MSd / (MSd > 0 ? MjRdPos : MjRdNeg), 1e-12);
        EXPECT_NEAR(CurveStore().Point(4, i).Y, NSd / (NSd > 0 ? NjRdComp : NjRdTens), 1e-12);
    }
    // In research mode the interaction diagram itself is kept.
    ResultSource().ResearchMode = true;
    ASSERT_TRUE(ReadResultCurves(kInteraction, false));
    EXPECT_EQ(CurveStore().Count(1), static_cast<int>(linesTagged("MN.OUT", '1').size()));
}

// Design procedure 3 with designed welds: the three curves, strength and rotation
// classes, and the designed throats go into the current joint and its table record.
TEST_F(ResultReader, DesignedWeldThroatsReachTheJointAndItsRecord)
{
    ASSERT_TRUE(calculateMoment("both_signs_ec3.dat", {{"DESIGNPROC", "3"}, {"WELDDESIGN", "2"}}));
    const std::string W = linesTagged("RESULTS1.OUT", 'W').at(0);
    const std::string V = linesTagged("RESULTS1.OUT", 'V').at(0);

    CreateJointTable(work.dir(), "P.zdf");
    TTable table;
    table.SetFileName(work.file("P.zdf"));
    table.Open();
    for (const char* id : {"J1", "J2"}) {
        table.Append();
        table.FieldByName("Joint_ID").SetAsString(id);
        table.Post();
    }
    ASSERT_TRUE(table.Locate("Joint_ID", "J2"));
    TJointData joint;
    joint.Joint_ID = "J2";
    joint.Framing = 2;
    joint.DesignProc = 3;
    ResultSource().CurrentJoint = &joint;
    ResultSource().WorkingJoint = &joint;
    ResultSource().JointTable = &table;

    ASSERT_TRUE(ReadResultCurves(kPositiveMoment, false));
    EXPECT_EQ(messages.all(), "");
    EXPECT_DOUBLE_EQ(joint.ep->afb_w_opt, *zub::parseReal(W.substr(1)));
    EXPECT_DOUBLE_EQ(joint.ep->awb_w_opt, *zub::parseReal(V.substr(1)));
    EXPECT_DOUBLE_EQ(table.FieldByName("Afb_w_opt").AsFloat(), joint.ep->afb_w_opt);
    EXPECT_DOUBLE_EQ(table.FieldByName("Awb_w_opt").AsFloat(), joint.ep->awb_w_opt);
    table.Locate("Joint_ID", "J1");
    EXPECT_EQ(table.FieldByName("Afb_w_opt").AsFloat(), 0.0);

    for (int s = 1; s <= 3; ++s)
        EXPECT_GT(CurveStore().Count(s), 2) << s;
    EXPECT_EQ(ResultTexts().StrengthClassText, curveText(ResultTexts().StrengthClassKey));
    EXPECT_FALSE(ResultTexts().RotationClassText.empty());

    // A current record of another joint is left alone.
    joint.Joint_ID = "J3";
    table.Locate("Joint_ID", "J2");
    table.Edit();
    table.FieldByName("Afb_w_opt").SetAsFloat(1.0);
    table.Post();
    ASSERT_TRUE(ReadResultCurves(kPositiveMoment, false));
    EXPECT_EQ(table.FieldByName("Afb_w_opt").AsFloat(), 1.0);
}

// A simple joint: its failure mode from results1.out, no curve.
TEST_F(ResultReader, SimpleJointFailureModeAndNoCurve)
{
    ASSERT_TRUE(calculateSimple("headerplate-ec3.ini"));
    CurveStore().Add(1, {0.001, 10.0});
    TJointData joint;
    joint.Framing = 1;
    ReadFailureMode(joint);
    EXPECT_EQ(CurveStore().Count(1), 0);
    zub::IniFile r;
    r.load(work.file("results1.out"));
    EXPECT_FALSE(ResultTexts().FailureModeText.empty());
    EXPECT_EQ(ResultTexts().FailureModeText, r.readString("Results", "FailureMode"));

    // Results gone since: nothing of the last joint's stays, and the file is named, to
    // be calculated again.
    std::filesystem::remove(work.file("results1.out"));
    ReadFailureMode(joint);
    EXPECT_EQ(ResultTexts().FailureModeText, "");
    EXPECT_EQ(messages.all(), "Error (138) - Results: The file '" + work.file("results1.out") +
                                  "' is not there: it was removed after the calculation, or the calculation wrote "
                                  "none. Calculate the joint again.\n");
}

// Texts the reader composes from its lines.
TEST_F(ResultReader, TextLinesAsTheResultBoxNeedsThem)
{
    writeText(work.file("results1.out"),
              "5    100.0 kNm\n"
              "5    123.4 kNm >  100.0 kNm $501\r\n"
              "6    80.0 kN\n"
              "P  0.0312\n"
              "A  493\n"
              "F      25666 kNm/rad \n");
    ResultTexts().SjText = "kept";
    ResultTexts().RotationClassKey = "kept";
    ASSERT_TRUE(ReadResultCurves(0, false));
    const TResultTexts& t = ResultTexts();
    // The second '5' line replaces the first.
    EXPECT_EQ(t.MjRdText, "123.4 kNm >  100.0 kNm " + curveText("501"));
    EXPECT_EQ(t.VjRdText, "80.0 kN");
    // 'P' before any 'C' gives the value alone, with its unit.
    EXPECT_EQ(t.RotationValue, "0.0312");
    EXPECT_EQ(t.RotationClassText, "0.0312 rad");
    EXPECT_EQ(t.RotationClassKey, "kept");
    EXPECT_EQ(t.StrengthClassText, curveText("493"));
    EXPECT_EQ(t.SjText, "25666 kNm/rad");
    EXPECT_EQ(t.SjIniText, "");
    EXPECT_EQ(messages.all(), "");
}

// "MN.out" whose first load case is 150.0 kNm and -20.0 kN, with MjRdPos 300 and
// NjRdTens -400: the point (150 / 300, -20 / 400) = (0.5, -0.05).
TEST_F(ResultReader, LoadCaseNormalisedByTheResistancesOfItsSign)
{
    writeText(work.file("MN.out"),
              "[Results]\n  NjRdComp=  500.00\n  NjRdTens=  -400.00\n   MjRdpos=  300.00\n"
              "   MjRdneg=  -250.00\nNumberLCCs=2\n"
              "LCC01=   150.0\t  -20.0\t  10.0\n"
              "LCC02=  -100.0\t  250.0\t  10.0\n");
    ASSERT_TRUE(ReadResultCurves(kInteraction, false));
    ASSERT_EQ(CurveStore().Count(4), 2);
    EXPECT_DOUBLE_EQ(CurveStore().Point(4, 1).X, 0.5);
    EXPECT_DOUBLE_EQ(CurveStore().Point(4, 1).Y, -0.05);
    EXPECT_DOUBLE_EQ(CurveStore().Point(4, 2).X, -100.0 / 250.0);
    EXPECT_DOUBLE_EQ(CurveStore().Point(4, 2).Y, 250.0 / 500.0);
}

// Research mode with the working joint's test-curve flag: a measured curve of 150 lines
// keeps 100 points with one warning; a missing one is the single point (0, 0); a test
// joint's .cid file replaces the non-linear curve.
TEST_F(ResultReader, ResearchModeTestCurves)
{
    writeText(work.file("results1.out"), "1    0.00000000     0.0000\n3    0.00100000    50.0000\n");
    TJointData joint;
    joint.Joint_ID = "033 Tombre 1A";
    joint.CompareTst = true;
    ResultSource() = {&joint, &joint, nullptr, true};

    std::string crv;
    for (int i = 0; i < 150; ++i)
        crv += std::to_string(i * 0.001) + "\t" + std::to_string(i) + "\n\n";
    writeText(work.file("033 Tombre 1A.crv"), crv);
    writeText(work.file("033 TOMBRE 1A.CID"), "3  0.0 0.0\n3  0.002 ****\n3  0.002 60.0\n3  0.004 70.0\n2  1 1\n");
    ASSERT_TRUE(ReadResultCurves(0, false));
    EXPECT_EQ(CurveStore().Count(8), 100);
    EXPECT_DOUBLE_EQ(CurveStore().Point(8, 100).X, 0.099);
    EXPECT_DOUBLE_EQ(CurveStore().Point(8, 100).Y, 99.0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.all().find("Error (139) - Curve data file '"), std::string::npos);
    EXPECT_NE(messages.all().find("Too many data (max=100)."), std::string::npos);
    ASSERT_EQ(CurveStore().Count(3), 3);
    EXPECT_DOUBLE_EQ(CurveStore().Point(3, 3).Y, 70.0);

    messages.shown.clear();
    std::filesystem::remove(work.file("033 Tombre 1A.crv"));
    joint.Joint_ID = "J1";
    ASSERT_TRUE(ReadResultCurves(0, false));
    ASSERT_EQ(CurveStore().Count(8), 1);
    EXPECT_EQ(CurveStore().Point(8, 1).X, 0.0);
    EXPECT_EQ(CurveStore().Count(3), 1);  // not a test joint: its own curve
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message, "Error (138) - Curve data file '" + work.file("J1.crv") + "' not found.");

    // Without the flag nothing of this is read.
    messages.shown.clear();
    joint.CompareTst = false;
    ASSERT_TRUE(ReadResultCurves(0, false));
    EXPECT_EQ(CurveStore().Count(8), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// Malformed result files: each gives its message (or none where the moment library's
// overflow marks are meant), never a crash, and keeps what could be read.
TEST_F(ResultReader, MalformedFilesGiveAClearMessage)
{
    std::string hundredFifty;
    for (int i = 0; i < 150; ++i)
        hundredFifty += "1    " + zub::formatFixed(i * 1e-4, 8) + "   " + zub::formatFixed(i * 1.0, 4) + "\n";
    const struct Case {
        const char* name;
        int mode;
        const char* file;
        std::string text;
        int curvePoints;  // of series 1 (mode 0) or 4 (mode 2)
        const char* message;
    } cases[] = {
        {"missing file", 0, nullptr, "", 0, "Error (138) - Results: The file '"},
        {"missing MN.out", 2, nullptr, "", 0, "Error (138) - Results: The file '"},
        {"cut short in a point", 0, "results1.out", "1    0.00000000     0.0000\n1    0.0023", 1,
         "1 line without readable numbers left out (line 2: '1    0.0023')"},
        {"not a number", 0, "results1.out", "1    0.00000000     0.0000\n1    abc   12.0\n8  x y\n", 1,
         "2 lines without readable numbers left out (line 2:"},
        {"overflow marks are skipped", 0, "results1.out",
         "1    0.00000000     0.0000\n1    **********   12.0000\n1    0.00100000    12.0000\n", 2, ""},
        {"too many points", 0, "results1.out", hundredFifty, 100,
         "Too many data (max=100) in curve 1; the points after the limit are left out."},
        {"overflowed weld throat", 0, "results1.out", "1    0.00000000     0.0000\nW  *****\n", 1,
         "1 line without readable numbers left out (line 2: 'W  *****')"},
        {"empty file", 0, "results1.out", "", 0, "holds no results."},
        {"empty MN.out", 2, "MN.out", "\n", 0, "holds no results."},
        {"interaction point cut short", 2, "MN.out", "[Results]\nNumberLCCs=0\n2\t  1.00\n2\t  0.50\t  0.20\n", 0,
         "1 line without readable numbers left out (line 3: '2\t  1.00')"},
        {"zero resistance", 2, "MN.out",
         "[Results]\nMjRdpos=0\nMjRdneg=-100\nNjRdComp=100\nNjRdTens=-100\nNumberLCCs=2\n"
         "LCC01=50\t10\nLCC02=-50\t10\n", 1,
         "Error (141) - Results file '"},
        {"load cases beyond the store", 2, "MN.out",
         "[Results]\nMjRdpos=100\nMjRdneg=-100\nNjRdComp=100\nNjRdTens=-100\nNumberLCCs=100000\n", 100,
         "Too many data (max=100) in curve 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {"results1.out", "MN.out"})
            std::filesystem::remove(work.file(f));
        if (c.file)
            writeText(work.file(c.file), c.text);
        messages.shown.clear();
        const bool read = ReadResultCurves(c.mode, false);
        EXPECT_EQ(read, c.file != nullptr);
        EXPECT_EQ(CurveStore().Count(c.mode == 2 ? 4 : 1), c.curvePoints);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(messages.shown.empty()) << messages.all();
        } else {
            ASSERT_EQ(messages.shown.size(), 1u) << messages.all();
            EXPECT_NE(messages.shown[0].message.find(c.message), std::string::npos) << messages.shown[0].message;
        }
    }
}

// What stands at a results file's name in place of the file the library wrote is named
// for what it is, and nothing is read through it, though the file it names holds results;
// a missing file is named as the moment library writes it.
TEST_F(ResultReader, WhatIsNoFileOfTheCalculationIsNamedAndNotRead)
{
    const std::string results = "1    0.00000000     0.0000\n1    0.00100000    12.0000\n5  123.3 kNm\n";
    writeText(work.file("elsewhere.out"), results);
    std::filesystem::create_directory(work.file("a folder"));
    const struct Case {
        const char* name;
        int mode;
        std::function<void(const std::string& path)> put;  // empty: nothing stands there
        const char* file;
        const char* message;
    } cases[] = {
        {"a link", 0, [&](const std::string& p) { std::filesystem::create_symlink(work.file("elsewhere.out"), p); },
         "RESULTS1.OUT", "' is a link, not a regular file"},
        {"a hard link", 1, [&](const std::string& p) { std::filesystem::create_hard_link(work.file("elsewhere.out"), p); },
         "RESULTS2.OUT", "' is a file with another name as well (a hard link)"},
        {"a folder", 2, [](const std::string& p) { std::filesystem::create_directory(p); }, "MN.OUT",
         "' is not a regular file"},
        {"missing", 0, nullptr, "RESULTS1.OUT", "' is not there: it was removed after the calculation"},
        {"missing MN.OUT", 2, nullptr, "MN.OUT", "' is not there: it was removed after the calculation"},
        {"200 MB", 0,
         [](const std::string& p) {
             std::ofstream{p};
             std::filesystem::resize_file(p, std::uintmax_t(200) << 20);
         },
         "RESULTS1.OUT", "' is larger than 16 MiB, far more than a calculation writes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = work.file(c.file);
        if (c.put)
            c.put(path);
        messages.shown.clear();
        EXPECT_FALSE(ReadResultCurves(c.mode, false));
        EXPECT_EQ(CurveStore().Count(1), 0);
        EXPECT_EQ(ResultTexts().MjRdText, "");
        ASSERT_EQ(messages.shown.size(), 1u) << messages.all();
        EXPECT_NE(messages.shown[0].message.find(path + c.message), std::string::npos) << messages.shown[0].message;
        std::filesystem::remove(path);
    }
    EXPECT_EQ(readText(work.file("elsewhere.out")), results);
}

// A read with repaint sets the curve colours and runs the windows' handlers; a missing
// file repaints nothing.
TEST_F(ResultReader, RepaintRunsTheRegisteredHandlers)
{
    int repaints = 0;
    const int id = AddResultRepaintHandler([&] { ++repaints; });
    BiLinearColour = Qt::yellow;
    writeText(work.file("results2.out"), "1    0.00000000     0.0000\n");
    EXPECT_TRUE(ReadResultCurves(1, true));
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(BiLinearColour, QColor(0, 128, 0));
    EXPECT_FALSE(ReadResultCurves(0, true));
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(ReadResultCurves(1, false));
    RemoveResultRepaintHandler(id);
    EXPECT_TRUE(ReadResultCurves(1, true));
    EXPECT_EQ(repaints, 1);
}
