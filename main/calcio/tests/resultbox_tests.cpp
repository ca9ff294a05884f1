// The result box: what it holds for each kind of joint and view, the markup of its
// texts, and the drawn box against its reference pictures.
#include "common/tests/casename.h"
#include "resulttest.h"

#include "calcio/markuptext.h"
#include "calcio/resultbox.h"
#include "calcio/resultreader.h"

#include "common/ini.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/project.h"

#include <QPainter>

#include <cctype>
#include <tuple>

using namespace resulttest;

namespace {

class ResultBox : public ResultFixture {
protected:
    void TearDown() override
    {
        Project().SetDesignCode(0);
        DecimalSeparator = '.';
        ResultFixture::TearDown();
    }
    static QFont paintBoxFont()
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSize(8);
        return f;
    }
    /// The box drawn on white, cut to the size it reports.
    QImage drawn(const TJointData& joint)
    {
        QImage image(900, 700, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        const QSize size = DrawResultBox(p, paintBoxFont(), joint, QColor(240, 240, 240));
        p.end();
        EXPECT_EQ(size, LastResultBoxSize);
        return image.copy(0, 0, size.width(), size.height());
    }
    static std::vector<std::string> captions(const TResultBox& box)
    {
        std::vector<std::string> out;
        for (const auto& g : box.Groups)
            out.push_back(g.Caption);
        return out;
    }
    static std::vector<std::string> lines(const TResultBoxGroup& g)
    {
        std::vector<std::string> out;
        for (const auto& l : g.Lines)
            out.push_back(l.Label + l.Value);
        return out;
    }
    /// A moment joint of the design procedure: the joint the result box reads.
    struct MomentJoint : TJointData {
        explicit MomentJoint(int designProc)
        {
            Framing = 2;
            DesignProc = designProc;
        }
    };
    TResultBox build(const TJointData& j, int view, int designCode = 1)
    {
        zub::IniFile r1, mn;
        r1.load(work.file("results1.out"));
        mn.load(work.file("MN.OUT"));
        return BuildResultBox(j, view, designCode, r1, mn);
    }
};

}  // namespace

// A moment joint of each design procedure: the procedure, the resistances of the
// view's sign, the stiffness lines the procedure and the curve choice call for, the
// classes and the failure mode.
const std::string sjIniLine = "S#Tj,ini#t=  51333 kNm/rad";
const std::string sjLine = "S#Tj#t=  25666 kNm/rad  (S#Tj#t = S#Tj,ini#t / #Sh#s )";
struct ProcedureCase {
    const char* name;
    int dp;
    int view;
    TCurveChoice choice;
    bool sameStiffness;
    std::vector<std::string> stiffness;
    size_t classLines;
};
const ProcedureCase procedureCases[] = {
    {"procedure 1", 1, 0, {}, false, {sjIniLine}, 1},
    {"procedure 2, reduced stiffness", 2, 0, {}, false, {sjLine}, 2},
    {"procedure 2, equal stiffnesses", 2, 0, {}, true, {sjIniLine}, 2},
    {"procedure 3, bi-linear curve", 3, 1, {true, false, false}, false, {sjLine}, 3},
    {"procedure 3, tri-linear curve", 3, 0, {false, true, false}, false, {sjIniLine}, 3},
    {"procedure 3, all curves", 3, 0, {true, true, true}, false, {sjIniLine, sjLine}, 3},
};

class ResultBoxProcedure : public ResultBox, public ::testing::WithParamInterface<ProcedureCase> {};

TEST_P(ResultBoxProcedure, MomentJointGroupsFollowTheDesignProcedure)
{
    const ProcedureCase& c = GetParam();
    TResultTexts& t = ResultTexts();
    t.MjRdText = "120.5 kNm";
    t.VjRdText = "504.0 kN";
    t.SjIniText = "51333 kNm/rad";
    t.SjText = "25666 kNm/rad";
    t.StrengthClassText = "partial strength";
    t.StiffnessClassText = "semi-rigid";
    t.RotationClassText = "limited to 0.0312 rad";
    t.FailureModeText = "Column web panel in shear";

    const std::vector<std::string> allGroups = {"Design procedure", "Resistance - Eurocode 3", "Stiffness",
                                                "Classification", "Failure mode"};
    CurveChoice = c.choice;
    t.SjText = c.sameStiffness ? t.SjIniText : "25666 kNm/rad";
    const TResultBox box = build(MomentJoint(c.dp), c.view);
    ASSERT_EQ(captions(box), allGroups);
    EXPECT_EQ(lines(box.Groups[0]),
              std::vector<std::string>{LangText("MainInput", "DesignProc" + std::to_string(c.dp))});
    EXPECT_EQ(lines(box.Groups[1]),
              (std::vector<std::string>{"M#Tj,Rd#t =  120.5 kNm (" + std::string(c.view ? "negative" : "positive") + " moment)",
                                        "V#Tj,Rd#t =  504.0 kN"}));
    EXPECT_EQ(lines(box.Groups[2]), c.stiffness);
    // The values of the later lines stand in the column of the moment line.
    EXPECT_EQ(box.Groups[1].Lines[1].ValueColumnOf, 1);
    EXPECT_EQ(box.Groups[2].Lines[0].ValueColumnOf, 1);
    EXPECT_EQ(box.Groups[3].Lines.size(), c.classLines);
    EXPECT_EQ(box.Groups[3].Lines.back().Label,
              c.dp == 3 ? "Rotation capacity: limited to 0.0312 rad" : "Stiffness: semi-rigid");
    EXPECT_EQ(lines(box.Groups[4]), std::vector<std::string>{t.FailureModeText});
}

INSTANTIATE_TEST_SUITE_P(Procedures, ResultBoxProcedure, ::testing::ValuesIn(procedureCases),
                         [](const auto& info) { return zubtest::caseTestName(info.param.name); });

// Caption and value once each, set apart, in both screen languages: the classes and the
// failure mode of a moment joint as the results file gives them (strength class 493,
// stiffness class 490, the rotation capacity limited to 0.0312 rad, failure mode 401),
// and the failure mode of a simple joint as its library writes it for the language of
// the screen.
struct ClassLinesCase {
    const char* language;
    const char* strength;
    const char* stiffness;
    const char* rotation;
    const char* failureCaption;
    const char* failure;
    const char* simpleFailure;
};
const ClassLinesCase classLinesCases[] = {
    {"UK", "Strength: full strength", "Stiffness: rigid", "Rotation capacity: limited to 0.0312 rad",
     "Failure mode", "Column web panel in shear", "Supported beam web in bearing"},
    {"DE", "Tragf\xE4higkeit: volltragf\xE4hig", "Steifigkeit: starr",
     "Rotationskapazit\xE4t: begrenzt auf 0.0312 rad", "Versagensart", "St\xFCtzenstegfeld auf Schub",
     "Lochleibung im Steg des angeschlossenen Tr\xE4gers"},
};

class ResultBoxClassLines : public ResultBox, public ::testing::WithParamInterface<ClassLinesCase> {};

TEST_P(ResultBoxClassLines, ClassAndFailureLinesInEachLanguage)
{
    const ClassLinesCase& c = GetParam();
    SetProgramLanguage(c.language);
    writeText(work.file("results1.out"), "A  493\nB  490\nC  498\nP  0.0312\nD  401\n");
    ASSERT_TRUE(ReadResultCurves(0, false));
    const TResultBox box = build(MomentJoint(3), 0);
    ASSERT_EQ(box.Groups.size(), 5u);
    EXPECT_EQ(lines(box.Groups[3]), (std::vector<std::string>{c.strength, c.stiffness, c.rotation}));
    EXPECT_EQ(box.Groups[4].Caption, c.failureCaption);
    EXPECT_EQ(lines(box.Groups[4]), std::vector<std::string>{c.failure});

    // The delivered DIN double cleat, calculated for this screen language.
    std::string example = readText(ZUB_SOURCE_DIR "/data/examples/simple/cleats-din.ini");
    example.replace(example.find("OutputLanguage=uk"), 17,
                    std::string("OutputLanguage=uk\nScreenLanguage=") + c.language);
    writeText(work.file("cleats.ini"), example);
    ASSERT_TRUE(calculateSimpleFile(work.file("cleats.ini")));
    TJointData simple;
    simple.Framing = 1;
    ReadFailureMode(simple);
    const TResultBox simpleBox = build(simple, 0, 2);
    ASSERT_EQ(simpleBox.Groups.size(), 2u);
    EXPECT_EQ(simpleBox.Groups[1].Caption, c.failureCaption);
    EXPECT_EQ(lines(simpleBox.Groups[1]), std::vector<std::string>{c.simpleFailure});
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultBoxClassLines, ::testing::ValuesIn(classLinesCases),
                         [](const auto& info) { return std::string(info.param.language); });

// A rigid joint, whose stiffness has no number: the moment library's stiffness lines
// say "rigid", and the box shows the word of the screen language where a stiffness
// stands, for each design procedure (one line, the two stiffnesses being the same).
struct RigidCase {
    const char* language;
    const char* stiffness;
    const char* stiffnessClass;
};
const RigidCase rigidCases[] = {
    {"UK", "S#Tj,ini#t=  rigid", "Stiffness: rigid"},
    {"DE", "S#Tj,ini#t=  starr", "Steifigkeit: starr"},
};

class ResultBoxRigid : public ResultBox, public ::testing::WithParamInterface<std::tuple<RigidCase, int>> {};

TEST_P(ResultBoxRigid, RigidJointStiffnessInEachLanguage)
{
    const auto& [c, dp] = GetParam();
    SetProgramLanguage(c.language);
    CurveChoice = {false, true, false};
    writeText(work.file("results1.out"),
              "B  490\nA    0\n5    145.2 kNm\n6    620.6 kN\n7     rigid\nF      rigid\nD  407\n");
    ASSERT_TRUE(ReadResultCurves(0, false));
    const TResultBox box = build(MomentJoint(dp), 0);
    ASSERT_GE(box.Groups.size(), 4u);
    EXPECT_EQ(lines(box.Groups[2]), std::vector<std::string>{c.stiffness});
    EXPECT_EQ(box.Groups[3].Lines.at(dp == 1 ? 0 : 1).Label, c.stiffnessClass);
    EXPECT_EQ(messages.all(), "");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndProcedures, ResultBoxRigid,
                         ::testing::Combine(::testing::ValuesIn(rigidCases), ::testing::Values(1, 2, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).language) + "_DesignProcedure" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The welded example with its column stiffened at both beam flanges and in its web panel
// (stiffener code 10, d_s = z = 347.3 mm), calculated by the real library to design
// procedure 1: the box of the rigid joint it gives.
//   MjRd = 2/3 Mc,Rd of the IPE 360 = 2/3 * 1 019 146 mm3 * 235 / 1.1 = 145.15 kNm,
//   the beam flange in compression governing; Sj,ini without bound: rigid.
TEST_F(ResultBox, FullyStiffenedWeldedJointFromTheLibrary)
{
    ASSERT_TRUE(calculateMoment("welded_ec3.dat", {{"DESIGNPROC", "1"}},
                                {{11, 10}, {127, 347.3}, {128, 140}, {129, 5}, {130, 15}}))
        << readText(work.file("calc.log"));
    CurveChoice = {false, true, false};
    ASSERT_TRUE(ReadResultCurves(0, false));
    const TResultBox box = build(MomentJoint(1), 0);
    ASSERT_GE(box.Groups.size(), 5u);
    EXPECT_TRUE(lines(box.Groups[1]).at(0).starts_with("M#Tj,Rd#t =  145.2 kNm")) << lines(box.Groups[1]).at(0);
    EXPECT_EQ(lines(box.Groups[2]), std::vector<std::string>{"S#Tj,ini#t=  rigid"});
    EXPECT_EQ(lines(box.Groups[3]), std::vector<std::string>{"Stiffness: rigid"});
    EXPECT_EQ(lines(box.Groups[4]).at(0), "Beam flange and web in compression");
    EXPECT_EQ(messages.all(), "");
}

// The box's moment resistance is the one the design procedure takes, for a joint whose
// welds are checked and for one without flange welds alike, calculated by the real
// library: elastic global analysis (1) two thirds of the assembled resistance (unless the
// flange welds carry less), rigid-plastic analysis (2) all of it.
//   flange cleats: MjRd,0 = 4·(0.25·125·15²·235/1.1)/37.2 · 432.5 = 69.86 kNm:
//     procedure 1: 46.57 kNm, procedure 2: 69.86 kNm
//   extended end plate: MjRd,0 = 180.74 kNm, Mw,Rd = 196.34 kNm: procedure 1: 120.49 kNm
struct ResistanceCase {
    const char* example;
    int designProc;
    const char* line;
};
const ResistanceCase resistanceCases[] = {
    {"flange_cleats_ec3.dat", 1, "M#Tj,Rd#t =  46.6 kNm"},
    {"flange_cleats_ec3.dat", 2, "M#Tj,Rd#t =  69.9 kNm"},
    {"extended_endplate_ec3.dat", 1, "M#Tj,Rd#t =  120.5 kNm"},
};

class ResultBoxResistance : public ResultBox, public ::testing::WithParamInterface<ResistanceCase> {};

TEST_P(ResultBoxResistance, MomentResistanceOfTheDesignProcedureFromTheLibrary)
{
    const ResistanceCase& c = GetParam();
    ASSERT_TRUE(calculateMoment(c.example, {{"DESIGNPROC", std::to_string(c.designProc)}}))
        << readText(work.file("calc.log"));
    ASSERT_TRUE(ReadResultCurves(0, false));
    const TResultBox box = build(MomentJoint(c.designProc), 0);
    ASSERT_GE(box.Groups.size(), 2u);
    EXPECT_TRUE(lines(box.Groups[1]).at(0).starts_with(c.line)) << lines(box.Groups[1]).at(0);
}

INSTANTIATE_TEST_SUITE_P(Examples, ResultBoxResistance, ::testing::ValuesIn(resistanceCases),
                         [](const auto& info) {
                             std::string name = info.param.example;
                             name = name.substr(0, name.find('.'));
                             return zubtest::caseTestName(name) + "_DesignProcedure" +
                                    std::to_string(info.param.designProc);
                         });

// The resistance group names the code the joint was calculated to: the project's for
// a simple joint, Eurocode 3 for a moment joint of a BS 5950-1 project.
TEST_F(ResultBox, ResistanceNamesTheCodeOfTheCalculation)
{
    const struct Case {
        int framing;
        int code;
        const char* caption;
    } cases[] = {
        {2, 1, "Resistance - Eurocode 3"}, {2, 2, "Resistance - DIN 18800"},
        {2, 3, "Resistance - Eurocode 3"}, {1, 1, "Resistance - Eurocode 3"},
        {1, 2, "Resistance - DIN 18800"},  {1, 3, "Resistance - BS 5950"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.framing) + "/" + std::to_string(c.code));
        TJointData j;
        j.Framing = c.framing;
        j.DesignProc = 1;
        const TResultBox box = build(j, 0, c.code);
        EXPECT_EQ(captions(box)[c.framing == 2 ? 1 : 0], c.caption);
    }
}

// Simple joints: the shear text of results1.out, or "0" and an empty failure line
// without the file; under BS 5950 the structural-integrity group, three steps high.
TEST_F(ResultBox, SimpleJointGroups)
{
    TJointData j;
    j.Framing = 1;
    TResultBox box = build(j, 0, 1);
    ASSERT_EQ(captions(box), (std::vector<std::string>{"Resistance - Eurocode 3", "Failure mode"}));
    EXPECT_EQ(lines(box.Groups[0]), std::vector<std::string>{"0"});
    EXPECT_EQ(lines(box.Groups[1]), std::vector<std::string>{""});

    ASSERT_TRUE(calculateSimple("finplate-bs5950.ini"));
    ReadFailureMode(j);
    box = build(j, 0, 3);
    ASSERT_EQ(captions(box), (std::vector<std::string>{"Resistance - BS 5950", "Failure mode", "Structural integrity"}));
    zub::IniFile r1;
    r1.load(work.file("results1.out"));
    EXPECT_EQ(lines(box.Groups[0]), std::vector<std::string>{r1.readString("Results", "Vrd")});
    EXPECT_EQ(lines(box.Groups[1]), std::vector<std::string>{r1.readString("Results", "FailureMode")});
    EXPECT_EQ(lines(box.Groups[2]),
              (std::vector<std::string>{r1.readString("Results", "F_Tie"), r1.readString("Results", "SIFailure")}));

    Project().SetDesignCode(3);
    const QImage image = drawn(j);
    EXPECT_TRUE(matchesReference(image, "resultbox-simple-bs5950.png"));
}

// The interaction view of a moment joint calculated with forces: both resistances of
// each kind as "MN.OUT" writes them, and each load case with its ratios and marks.
TEST_F(ResultBox, InteractionViewWithTheLoadCaseChecks)
{
    ASSERT_TRUE(calculateMoment("interaction_ec3.dat"));
    MomentJoint j(1);
    j.Cod_forces = 2;
    zub::IniFile mn;
    mn.load(work.file("MN.OUT"));
    TResultBox box = build(j, kInteraction);
    ASSERT_EQ(captions(box), (std::vector<std::string>{"Moment resistances", "Axial resistances", "Design checks"}));
    EXPECT_EQ(lines(box.Groups[0])[0], "M#Tj,Rd#t =  " + mn.readString("Results", "MjRdpos") + " kNm (positive moment)");
    EXPECT_EQ(lines(box.Groups[1])[1], "N#Tj,Rd#t =  " + mn.readString("Results", "NjRdTens") + " kN (tension)");
    const TResultBoxGroup& checks = box.Groups[2];
    // The plastic line, then per load case: title, N/Npl, two ratios (no interaction
    // below the limit 0.1), shear ratio.
    ASSERT_EQ(checks.Lines.size(), 1u + 2 * 5);
    EXPECT_EQ(checks.ExtraSteps, 1);
    EXPECT_EQ(checks.Lines[1].Step, TLineStep::OneAndHalf);
    EXPECT_EQ(checks.Lines[6].Step, TLineStep::OneAndHalfTrunc);
    EXPECT_EQ(checks.Lines[1].Label.rfind("positive moment: M#TSd#t = 150 kNm, N#TSd#t = 60 kN, V#TSd#t = 100 kN", 0), 0u);
    EXPECT_EQ(checks.Lines[2].Label, "N#TSd#t / N#Tpl,Rd#t = 0.035 <= 0.1  (no M-N interaction)");
    // MSd / MjRd = 150 / 120.73 = 1.242 > 1.
    EXPECT_EQ(checks.Lines[3].Label, "    M#TSd#t / M#Tj,Rd#t = 1.242");
    EXPECT_DOUBLE_EQ(*checks.Lines[3].Ratio, 1.242);
    EXPECT_EQ(checks.Lines[5].Label, "    V#TSd#t / V#Tj,Rd#t = 0.198");
    // Without given forces no checks.
    j.Cod_forces = 0;
    EXPECT_EQ(build(j, kInteraction).Groups.size(), 2u);

    j.Cod_forces = 2;
    MomentView = kInteraction;
    const QImage image = drawn(j);
    EXPECT_GT(countColour(image, QColor(255, 0, 0)), 5);  // the " > 1" marks
    EXPECT_TRUE(matchesReference(image, "resultbox-interaction.png"));

    // An N/Npl above the limit: the combined ratio; a ratio of exactly 1 is black.
    zub::IniFile edited = mn;
    edited.setValue("Results", "LCC01", "100\t60\t100\t0.2\t0.1\t1\t0.5");
    edited.setValue("Results", "LCC02", "100\t60\t100\t0.2\t0.1\t1.0001\t0.5");
    box = BuildResultBox(j, kInteraction, 1, zub::IniFile(), edited);
    EXPECT_EQ(box.Groups[2].Lines[2].Label, "N#TSd#t / N#Tpl,Rd#t = 0.2 > 0.1  (M-N interaction)");
    EXPECT_EQ(box.Groups[2].Lines[3].Label, "    M#TSd#t / M#Tj,Rd#t +  N#TSd#t / N#Tj,Rd#t = 1");
    EXPECT_EQ(box.Groups[2].Lines.size(), 1u + 2 * 4);
    QImage marks(900, 600, QImage::Format_RGB32);
    marks.fill(Qt::white);
    QPainter p(&marks);
    TResultBox one;
    one.Groups.push_back({"", {box.Groups[2].Lines[3]}});
    PaintResultBox(p, paintBoxFont(), one, Qt::white);
    p.end();
    EXPECT_EQ(countColour(marks, QColor(255, 0, 0)), 0);  // exactly 1: " <= 1" in black
    one.Groups[0].Lines[0] = box.Groups[2].Lines[7];       // 1.0001
    marks.fill(Qt::white);
    p.begin(&marks);
    PaintResultBox(p, paintBoxFont(), one, Qt::white);
    p.end();
    EXPECT_GT(countColour(marks, QColor(255, 0, 0)), 3);
}

// A German screen shows the box's numbers with the decimal comma its user types: the
// resistances and stiffnesses as the moment library wrote them, the rotation capacity,
// the interaction view's values and ratios. A failure mode is words and stays as given.
TEST_F(ResultBox, GermanScreenShowsTheDecimalComma)
{
    SetProgramLanguage("DE");
    DecimalSeparator = ',';
    writeText(work.file("results1.out"),
              "5    73.6 kNm <  150.0 kNm $501\n6    168.0 kN >  100.5 kN\n7    49563.5 kNm/rad\n"
              "F    24781.75 kNm/rad\nA  493\nB  490\nC  498\nP  0.0312\nD  401\n");
    ASSERT_TRUE(ReadResultCurves(0, false));
    CurveChoice = {true, true, true};
    ResultTexts().FailureModeText = "Versagen nach 6.2.6.3";
    TResultBox box = build(MomentJoint(3), 0);
    ASSERT_EQ(box.Groups.size(), 5u);
    EXPECT_TRUE(lines(box.Groups[1]).at(0).starts_with("M#Tj,Rd#t =  73,6 kNm <  150,0 kNm ")) << lines(box.Groups[1]).at(0);
    EXPECT_EQ(lines(box.Groups[1]).at(1), "V#Tj,Rd#t =  168,0 kN >  100,5 kN");
    EXPECT_EQ(lines(box.Groups[2]),
              (std::vector<std::string>{"S#Tj,ini#t=  49563,5 kNm/rad",
                                        "S#Tj#t=  24781,75 kNm/rad  (S#Tj#t = S#Tj,ini#t / #Sh#s )"}));
    EXPECT_EQ(box.Groups[3].Lines.back().Label, "Rotationskapazit\xE4t: begrenzt auf 0,0312 rad");
    EXPECT_EQ(lines(box.Groups[4]), std::vector<std::string>{"Versagen nach 6.2.6.3"});

    MomentJoint interaction(1);
    interaction.Cod_forces = 2;
    zub::IniFile mn;
    mn.setValue("Results", "MjRdpos", "120.73");
    mn.setValue("Results", "NumberLCCs", "1");
    mn.setValue("Results", "LCC01", "100.5\t60\t100\t0.2\t0.1\t1\t0.5");
    box = BuildResultBox(interaction, kInteraction, 1, zub::IniFile(), mn);
    ASSERT_EQ(box.Groups.size(), 3u);
    EXPECT_EQ(lines(box.Groups[0]).at(0).rfind("M#Tj,Rd#t =  120,73 kNm", 0), 0u) << lines(box.Groups[0]).at(0);
    EXPECT_EQ(box.Groups[2].Lines.at(1).Label.rfind("positives Moment: M#TSd#t = 100,5 kNm", 0), 0u)
        << box.Groups[2].Lines.at(1).Label;
    EXPECT_EQ(box.Groups[2].Lines.at(2).Label.rfind("N#TSd#t / N#Tpl,Rd#t = 0,2 > 0,1", 0), 0u)
        << box.Groups[2].Lines.at(2).Label;

    // An English screen keeps the point.
    DecimalSeparator = '.';
    SetProgramLanguage("UK");
    box = build(MomentJoint(3), 0);
    EXPECT_TRUE(lines(box.Groups[1]).at(0).starts_with("M#Tj,Rd#t =  73.6 kNm <  150.0 kNm ")) << lines(box.Groups[1]).at(0);
}

// The box of the example joint calculated for both signs, drawn for its positive moment.
TEST_F(ResultBox, DrawnForAMomentJoint)
{
    ASSERT_TRUE(calculateMoment("both_signs_ec3.dat", {{"DESIGNPROC", "3"}, {"WELDDESIGN", "2"}}));
    ASSERT_TRUE(ReadResultCurves(0, false));
    Project().SetDesignCode(1);
    const QImage image = drawn(MomentJoint(3));
    // Captions blue, frames grey.
    EXPECT_GT(countColour(image, QColor(0, 0, 255)), 50);
    EXPECT_GT(countColour(image, QColor(128, 128, 128)), 500);
    EXPECT_TRUE(matchesReference(image, "resultbox-moment-dp3.png"));
}

// The markup: "#T"..."#t" subscript, smaller and lower; "#S"..."#s" Symbol letters; any
// other command dropped; a "#" at the end drawn.
TEST(MarkupText, SubscriptSymbolAndPlainCharacters)
{
    resulttest::app();
    EXPECT_EQ(MarkupPlainText("V#Tj,Rd#t = 12.5 kN"), U"Vj,Rd = 12.5 kN");
    EXPECT_EQ(MarkupPlainText("(S#Tj#t = S#Tj,ini#t / #Sh#s )"), U"(Sj = Sj,ini / η )");
    EXPECT_EQ(MarkupPlainText("a#xb#"), U"ab#");
    EXPECT_EQ(MarkupPlainText("#Sg#sM0 \xB0"), U"γM0 °");

    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    const TMyFont font{"Liberation Sans", 0, 20};
    const int plainEnd = DrawMarkupText(p, 0, 0, font, "XX");
    const int subEnd = DrawMarkupText(p, 100, 0, font, "X#TX#t");
    p.end();
    // The subscript X is narrower (0.7 of the size) after a small gap.
    EXPECT_LT(subEnd - 100, plainEnd);
    EXPECT_GT(subEnd - 100, plainEnd * 0.7);
    // Its ink starts well lower (moved down by half the size, 10 pixels, and shorter)
    // and ends no higher than the first letter's.
    auto inkRows = [&](int x0, int x1) {
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        return std::pair{top, bottom};
    };
    const int half = plainEnd / 2;
    EXPECT_EQ(inkRows(0, half), inkRows(half, plainEnd));
    const auto [bigTop, bigBottom] = inkRows(100, 100 + half);
    const auto [subTop, subBottom] = inkRows(100 + half + 2, subEnd);
    EXPECT_GT(subTop, bigTop + 5);
    EXPECT_GE(subBottom, bigBottom);
}
