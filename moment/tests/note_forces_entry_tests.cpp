// What the note says of the forces and strengths it takes, through the exported entry
// point: the column moment that the web stress takes at the beam flange, the forces of
// the column's second end that beta takes, the design moment the results compare with,
// and which strengths and factors a DIN 18800 joint takes.
#include "exampleruns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zub::moment::test {
namespace {

class NoteForces : public MomentLibrary {};

// ---------------------------------------------------------------------------------
// Hand calculation: the welded example (IPE 360 welded to HEB 300) with all forces
// given at the node (record 14 = 2), single-sided:
//   Mb1 150 kNm, Vb1 100 kN, Nb1 0;  Mc2 50 kNm, Vc2 20 kN, Nc2 300 kN;
//   equilibrium: Mc1 = Mb1 + Mc2 = 200 kNm, Nc1 = Nc2 + Vb1 = 400 kN, Vc1 = -Vc2 = -20 kN
// The web stress takes the column moment where the compressed flange meets the column,
// e = z/2 = (360 - 12.7)/2 = 173.65 mm from the node:
//   Mc1 = Mc1,given - Vc1 e = 200 + 20 x 0.17365 = 203.473 kNm
// and the beam moment at the column flange's mid-plane, (hc - tfc)/2 = 140.5 mm out:
//   Mb1 = 150 - 100 x 0.1405 = 135.95 kNm;   Mc1/Mb1 = 1.4967
constexpr double kMc1AtFlange = 200.0 + 20.0 * 0.5 * (360.0 - 12.7) * 1e-3;  // [kNm]
constexpr double kMb1AtFlange = 150.0 - 100.0 * 0.5 * (300.0 - 19.0) * 1e-3;  // [kNm]

std::string allForcesGiven(const ScratchDir& work)
{
    return preparedExample("welded_ec3.dat", work, {},
                           {{14, 2}, {150, 200}, {151, -20}, {152, 400}, {153, 50}, {154, 20}, {155, 300},
                            {156, 150}, {157, 100}, {158, 0}});
}

TEST_F(NoteForces, TheColumnMomentAtTheFlangeIsPrintedWhereTheStressTakesIt)
{
    ScratchDir work("note-mc1");
    ASSERT_EQ(calculate(allForcesGiven(work)), 1);
    const auto Mc1 = noteNumbers(work, R"(\s+Mc1\s+=\s+(-?[0-9.]+) kNm)");
    const auto Mb1 = noteNumbers(work, R"(\s+Mb1\s+=\s+(-?[0-9.]+) kNm)");
    const auto ratio = noteNumbers(work, R"(Mc1/Mb1\s+=\s+(-?[0-9.]+))");
    ASSERT_EQ(Mc1.size(), 1u);
    EXPECT_NEAR(Mc1[0], kMc1AtFlange, 0.005);
    ASSERT_FALSE(Mb1.empty());
    for (double M : Mb1)  // in beta and in the stress alike
        EXPECT_NEAR(M, kMb1AtFlange, 0.005);
    ASSERT_EQ(ratio.size(), 1u);
    EXPECT_NEAR(ratio[0], kMc1AtFlange / kMb1AtFlange, 0.005);
    // The printed factor follows from the two printed moments.
    EXPECT_NEAR(ratio[0], Mc1[0] / Mb1.back(), 0.005);
}

// The forces given for the column's second end enter beta (Vc2) and the equilibrium:
// the echo lists them although a single-sided joint has no second column end of its
// configuration.
TEST_F(NoteForces, TheSecondColumnEndsForcesAreListed)
{
    ScratchDir work("note-end2");
    ASSERT_EQ(calculate(allForcesGiven(work)), 1);
    const auto note = readLinesOf(work.file("CALCNOTE1.OUT"));
    std::size_t at = note.size();
    for (std::size_t i = 0; i < note.size(); ++i)
        if (note[i].find("Column, end 2") != std::string::npos) {
            at = i;
            break;
        }
    ASSERT_LT(at + 3, note.size());
    EXPECT_NE(note[at + 1].find("50.00 kNm"), std::string::npos) << note[at + 1];
    EXPECT_NE(note[at + 2].find("20.00 kN"), std::string::npos) << note[at + 2];
    EXPECT_NE(note[at + 3].find("300.00 kN"), std::string::npos) << note[at + 3];
}

// Without design forces taken (record 14 = 0) the results still compare the joint's
// moment resistance with record 156: the note names that moment and gives the same
// verdict as the results file.
TEST_F(NoteForces, TheNoteNamesTheMomentItsVerdictComparesWith)
{
    struct Case {
        double Mb1;  //!< record 156 [kNm]
        bool enough;
    };
    // The shipped welded joint, design procedure 2 with the flange welds of a = 8:
    //   MjRd = min(MjRd,0, Mw,Rd) = min(160.2, 8 x 24.54) = 160.2 kNm (the web panel).
    for (const Case c : {Case{150.0, true}, Case{170.0, false}}) {
        SCOPED_TRACE(c.Mb1);
        ScratchDir work("note-msd");
        ASSERT_EQ(calculate(preparedExample("welded_ec3.dat", work, {{"*DESIGNPROC=", "2"}}, {{14, 0}, {156, c.Mb1}})),
                  1);
        const std::string moment = resultsRecord(readLinesOf(work.file("RESULTS1.OUT")), '5');
        EXPECT_NE(moment.find(c.enough ? "$500" : "$501"), std::string::npos) << moment;
        const auto MSd = noteNumbers(work, R"(record 156\) \.*:?\s*MSd\s+=\s+([0-9.]+) kNm)");
        ASSERT_EQ(MSd.size(), 1u);
        EXPECT_DOUBLE_EQ(MSd[0], c.Mb1);
        const auto verdict = linesWith(work, "CALCNOTE1.OUT", c.enough ? "MRd >= MSd: sufficient" : "MRd < MSd: NOT");
        ASSERT_EQ(verdict.size(), 1u);
        EXPECT_NE(verdict[0].find("record 14 = 0"), std::string::npos) << verdict[0];
    }
}

// A DIN 18800 joint as the program writes it (gamma_M0 1.00 beside gamma_M 1.1): the
// note says which strengths it takes and why gamma_M0 is 1.00; the EC3 joint says
// neither.
TEST_F(NoteForces, ADinJointSaysWhichStrengthsAndFactorsItTakes)
{
    for (const char* model : {"DIN", "EC3"}) {
        SCOPED_TRACE(model);
        ScratchDir work("note-din");
        const bool din = std::string(model) == "DIN";
        const std::map<int, double> factors =
            din ? std::map<int, double>{{171, 1.0}, {269, 1.1}, {172, 1.1}, {173, 1.1}} : std::map<int, double>{};
        ASSERT_EQ(calculate(preparedExample("welded_ec3.dat", work, {{"*MODEL=", model}}, factors)), 1);
        EXPECT_EQ(linesWith(work, "CALCNOTE1.OUT", "as the joint's data give them").size(), din ? 1u : 0u);
        EXPECT_EQ(linesWith(work, "CALCNOTE1.OUT", "gamma_M0 is the project's gamma_M divided by 1.1").size(),
                  din ? 1u : 0u);
        EXPECT_TRUE(linesWith(work, "CALCNOTE1.OUT", "characteristic values to DIN 18800").empty());
    }
}

}  // namespace
}  // namespace zub::moment::test
