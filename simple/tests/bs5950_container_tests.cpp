// The BS 5950-1 check container: the check set of each joint, the governing results and
// the summary it writes into the first-results file.
#include "bs5950_fixture.h"
#include "simple_fixture.h"

#include "bs5950/bstcontainer.h"
#include "bs5950/failuremodes.h"
#include "simple/notefile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bstest;

namespace {

std::string Join(const std::vector<std::string>& codes)
{
    std::string s;
    for (const auto& c : codes)
        s += (s.empty() ? "" : " ") + c;
    return s;
}

/// Output texts for the summary.
struct Texts {
    zub::IniFile ini;
    Texts()
    {
        ini.parse("[BST]\nOK=OK\nNOK=NOT OK\nCalculationFailed=calculation failed\n"
                  "[Bst_Results]\nFM01=bolts\nFM03=web\nFM11=fin bolts\n");
        OutputTexts = &ini;
    }
    ~Texts() { OutputTexts = nullptr; }
};

}  // namespace

TEST(BStContainer, ChecksForKindNotchAndIntegrity)
{
    struct Row {
        int kind, notch, resLTB, integrity, config;
        const char* codes;
    };
    const Row rows[] = {
        {1, 0, 0, 0, 3, "FM05 FM06 FM07 FM08 FM09 SI03"},
        {1, 1, 0, 1, 2, "FM05 FM06 FM07 FM08 FM09 FM10 G002 SI03 SI04 SI05 SI06 SI07"},
        {1, 1, 1, 1, 3, "FM05 FM06 FM07 FM08 FM09 FM10 G001 SI03 SI05 SI06 SI07"},
        {2, 0, 0, 0, 3, "FM01 FM02 FM03 FM05 FM06 FM07 SI01 SI02 SI03"},
        {2, 5, 1, 1, 4, "FM01 FM02 FM03 FM04 FM05 FM06 FM07 G001 SI01 SI02 SI03 SI04"},
        {2, 0, 0, 1, 3, "FM01 FM02 FM03 FM05 FM06 FM07 SI01 SI02 SI03"},
        {3, 0, 0, 1, 3, "FM11 FM12 FM13 FM14 FM15 FM16 G003 SI08 SI09"},
        {3, 3, 0, 1, 4, "FM04 FM11 FM12 FM13 FM14 FM15 FM16 G002 G003 SI08 SI09 SI10"},
        {3, 0, 0, 0, 4, "FM11 FM12 FM13 FM14 FM15 FM16 G003"},
        {0, 1, 0, 1, 3, "G002"},
    };
    for (const Row& r : rows) {
        TBStJoint J;
        J.Kind = r.kind;
        J.Config = r.config;
        J.IsStructuralIntegrity = r.integrity != 0;
        J.Supported.ResLTB = r.resLTB;
        std::unique_ptr<TBStNotch> notch;
        if (r.notch) {
            notch = std::make_unique<TBStNotch>();
            notch->NotchType = r.notch;
        }
        J.Supported.Complete("S 275", "S 275", "S 275", std::move(notch));
        EXPECT_EQ(Join(ApplicableChecks(J)), r.codes) << "kind " << r.kind << " notch " << r.notch;
    }
}

TEST(BStContainer, BuildsTheFailureModesOfTheJoint)
{
    const TBStContainer A(JointA());
    EXPECT_EQ(Join(A.BuiltCodes()), "FM01 FM02 FM03 FM05 FM06 FM07 SI01 SI02 SI03");
    const TBStContainer B(JointB());
    EXPECT_EQ(Join(B.BuiltCodes()), "FM04 FM11 FM12 FM13 FM14 FM15 FM16 G002 G003");
    const TBStContainer C(JointC());
    EXPECT_EQ(Join(C.BuiltCodes()), "FM05 FM06 FM07 FM08 FM09 FM10 G002 SI03");
}

TEST(BStContainer, GoverningShearCheckOfEachFixture)
{
    // Hand-calculated governing checks (see the modes' and tying tests): A the web
    // bearing FM03 and the web's bearing in tension SI02 (0.5 n e3 t_w p_bs), B the fin
    // plate bolts FM11 (both 70.84 kN / K per bolt) and no tying check without the
    // request, C the web shear FM09 and the bolts in tension SI03, which always run.
    struct Row {
        TJoint (*joint)();
        const char* key;
        double value;
        const char* tieKey;
        double tie;
    };
    const double K = std::sqrt(1.0 / 9 + (50.0 / 140) * (50.0 / 140));
    const Row rows[] = {{JointA, "FM03", 20 * 7.7 * 460 / K, "SI02", 0.5 * 3 * 40 * 7.7 * 460},
                        {JointB, "FM11", 20 * 7.7 * 460 / K, "", 1e20},
                        {JointC, "FM09", 0.6 * 275 * 0.9 * 230 * 7.7, "SI03", 2 * 3 * 245 * 300.0}};
    for (const Row& r : rows) {
        zub::IniFile results;
        TJoint rec = r.joint();
        rec.FirstResults = &results;
        TBStContainer c(rec);
        RResFail governing;
        c.Run(governing);
        EXPECT_EQ(governing.Key, r.key);
        EXPECT_NEAR(governing.Value, r.value, 1e-9 * r.value);
        EXPECT_TRUE(c.Errors().empty());
        EXPECT_EQ(c.TieFail.Key, r.tieKey);
        EXPECT_NEAR(c.TieFail.Value, r.tie, 1e-9 * r.tie);
    }
}

namespace {
class FixedCheck : public TFailureMode {
public:
    FixedCheck(const char* code, double value) : TFailureMode(code, nullptr, nullptr), v(value) {}
    double Calculate() override { return v; }
    void WriteNote(TBStNote&) const override {}
    double v;
};
}  // namespace

TEST(BStContainer, OfEqualResistancesTheLowerCodeGoverns)
{
    TBStContainer c(std::make_unique<TBStJoint>(), nullptr);
    RResFail governing{1e20, ""};
    FixedCheck fm02("FM02", 100.0), fm05("FM05", 100.0), fm07("FM07", 100.5);
    c.KeepGoverningMode(governing, fm02);
    c.KeepGoverningMode(governing, fm05);
    c.KeepGoverningMode(governing, fm07);
    EXPECT_EQ(governing.Key, "FM02");
    EXPECT_EQ(governing.Value, 100.0);
}

TEST(BStContainer, WritesTheSummary)
{
    Texts texts;
    zub::IniFile results;
    TJoint rec = JointB();
    rec.IsForces = 1;
    rec.VSd1 = 100.0;
    rec.FirstResults = &results;
    TBStContainer c(rec);
    RResFail governing;
    c.Run(governing);
    EXPECT_EQ(results.readString("Bst_Results", "Fv_All"),
              "F#Dv#d = 145.0 kN #GE F#Dv,Sd#d = 100.0 kN  OK");
    EXPECT_EQ(results.readString("Bst_Results", "FailMode"), " = fin bolts");
    EXPECT_EQ(results.readString("Bst_Results", "Ftie_All"),
              "F#DTie#d = 100000000000000000.0 kN #GE F#DTie,Sd#d = 0.0 kN  OK");
    EXPECT_EQ(results.readString("Bst_Results", "SIMode"), " = ");  // no tying check

    rec.VSd1 = 145.1;
    zub::IniFile again;
    rec.FirstResults = &again;
    TBStContainer c2(rec);
    c2.Run(governing);
    EXPECT_EQ(again.readString("Bst_Results", "Fv_All"),
              "F#Dv#d = 145.0 kN < F#Dv,Sd#d = 145.1 kN  NOT OK");
}

TEST(BStContainer, AFailingCheckShowsAsFailure)
{
    Texts texts;
    zub::IniFile results;
    TJoint rec = JointA();
    rec.IsForces = 1;
    rec.VSd1 = 10.0;
    rec.Connections[0].Cleat.nr1 = 1;  // one row: its eccentricity cannot be carried
    rec.Connections[0].Cleat.pr1 = {115.0, 115.0};
    rec.FirstResults = &results;
    TBStContainer c(rec);
    RResFail governing;
    c.Run(governing);
    EXPECT_EQ(governing.Key, "FM01");
    EXPECT_TRUE(c.ShearFailed());
    // Every check of the eccentric group on the beam meets the same error.
    ASSERT_EQ(c.Errors().size(), 3u);
    EXPECT_EQ(c.Errors()[0].Code, "FM01");
    EXPECT_EQ(c.Errors()[2].Code, "FM03");
    EXPECT_EQ(results.readString("Bst_Results", "Fv_All"),
              "F#Dv#d = calculation failed  NOT OK");
}

TEST(BStContainer, ElementsThatCannotBeBuiltGiveNoCheck)
{
    TJoint rec = JointB();
    rec.Connections[0].Plate.p1 = {45.0, 70.0};  // three rows, two distances
    TBStContainer c(rec);
    EXPECT_FALSE(c.BuildError.empty());
    EXPECT_TRUE(c.BuiltCodes().empty());
    RResFail governing;
    c.Run(governing);
    EXPECT_TRUE(governing.Key.empty());
}

TEST(BStContainer, NoteHasABlockPerCheck)
{
    Texts texts;
    zub::IniFile results;
    TJoint rec = JointA();
    rec.FirstResults = &results;
    TBStContainer c(rec);
    RResFail governing;
    c.Run(governing);
    // The note goes into a folder of the test's own: the library makes its output
    // files anew, and a device of that name would be removed for it.
    simpletest::TempDir dir;
    OpenNote(dir.file("calcnote1.out"));
    c.WriteCalcNote();
    const std::string note = NoteText();
    CloseNote();
    EXPECT_NE(note.find("2#h2&bolts\n"), std::string::npos);
    EXPECT_NE(note.find("2#t#t#tF#Dv#d= 2 P#Ds#d / "), std::string::npos);
    EXPECT_NE(note.find("2#h2&web\n"), std::string::npos);
}
