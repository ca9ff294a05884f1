// Force-deformation laws of the spring model, each checked at points of its branches
// against the formulas of the law:
//   A = 2/3 Fpl, mu(F) = (1.5 |F|/Fpl)^2.7, E = 210000 N/mm2
//   elastic    d = F/(E k)
//   curved     d = F mu(F)/(E k)
//   tri-linear d = A/(E k) + 7 (|F| - A)/(E k)
#include <gtest/gtest.h>

#include <cmath>

#include "engine/records.h"
#include "engine/springmodel.h"

namespace zub::moment::test {
namespace {

constexpr double E = 210000.0;

class SpringLaw : public ::testing::Test {
protected:
    void SetUp() override
    {
        crsss(1) = kTolerance;
        iniinc();
        codes(2) = 1;  // a column
    }
    static double F(int i, int j) { return couress.F(i, j); }
    static double d(int i, int j) { return couress.d(i, j); }
    static void law(int shape) { general[gen::springVariant] = shape; }
};

TEST_F(SpringLaw, FormulasOfTheShapes)
{
    // Fpl = 300000 N, k = 5 mm: A = 200000 N, E k = 1050000 N/mm.
    struct Case {
        double F, curved, trilinear;
    } cases[] = {
        {100000.0, 100000.0 / 1050000.0, 100000.0 / 1050000.0},  // elastic branch
        {200000.0, 200000.0 / 1050000.0, 200000.0 / 1050000.0},  // at A: mu = 1
        {250000.0, 250000.0 * std::pow(1.5 * 250000.0 / 300000.0, 2.7) / 1050000.0,
         200000.0 / 1050000.0 + 7.0 * 50000.0 / 1050000.0},       // plastic branch
        {-250000.0, -250000.0 * std::pow(1.25, 2.7) / 1050000.0,
         -(200000.0 / 1050000.0 + 7.0 * 50000.0 / 1050000.0)},    // signed like F
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(curvedDeformation(c.F, 300000.0, 5.0), c.curved, 1e-12) << c.F;
        EXPECT_NEAR(trilinearDeformation(c.F, 300000.0, 5.0), c.trilinear, 1e-12) << c.F;
    }
    EXPECT_DOUBLE_EQ(curvatureFactor(300000.0, 300000.0), std::pow(1.5, 2.7));
}

TEST_F(SpringLaw, CompressionLawCurvedWithBeamAboveResistance)
{
    // Fpl = 300000, B = 1e6, k = 5: (0, 400), (0, 0), (-A, -A/Ek), 50 curved steps of
    // dF = 0.02 (Fpl - A) = 2000 to -Fpl, then the plateau (-Fpl, -400).
    law(1);
    Fpla(2) = 300000.0;
    Fpla(7) = 1.0e6;
    ec3(2) = 5.0;
    ressci();
    const double Ek = E * 5.0, A = 200000.0;
    EXPECT_EQ(d(1, 2), 400.0);
    EXPECT_EQ(F(2, 2), 0.0);
    EXPECT_DOUBLE_EQ(F(3, 2), -A);
    EXPECT_DOUBLE_EQ(d(3, 2), -A / Ek);
    EXPECT_DOUBLE_EQ(F(4, 2), -(A + 2000.0));
    EXPECT_DOUBLE_EQ(d(4, 2), -(A + 2000.0) * std::pow(1.5 * 202000.0 / 300000.0, 2.7) / Ek);
    EXPECT_DOUBLE_EQ(F(53, 2), -300000.0);
    EXPECT_NEAR(d(53, 2), -300000.0 * std::pow(1.5, 2.7) / Ek, 1e-12);
    EXPECT_EQ(F(54, 2), -300000.0);
    EXPECT_EQ(d(54, 2), -400.0);
    EXPECT_EQ(d(55, 2), 0.0);
    EXPECT_DOUBLE_EQ(couress.elastic(2), A);
}

TEST_F(SpringLaw, CompressionLawEndsAtTheBeamSide)
{
    const double Ek = E * 5.0, A = 200000.0;
    // Beam side below the elastic limit: elastic - perfectly plastic at B.
    law(1);
    Fpla(18) = 300000.0;
    Fpla(19) = 150000.0;
    ec3(18) = 5.0;
    resscs();
    EXPECT_DOUBLE_EQ(F(3, 1), -150000.0);
    EXPECT_DOUBLE_EQ(d(3, 1), -150000.0 / Ek);
    EXPECT_EQ(d(4, 1), -400.0);
    EXPECT_EQ(F(5, 1), 0.0);

    // Curved, A <= B < Fpl: the step that reaches B is moved back onto B.
    Fpla(19) = 251000.0;
    resscs();
    // steps of 2000 from 200000: the 26th reaches 252000 >= B, point 3 + 26 = 29
    EXPECT_DOUBLE_EQ(F(29, 1), -251000.0);
    EXPECT_DOUBLE_EQ(d(29, 1), -251000.0 * std::pow(1.5 * 251000.0 / 300000.0, 2.7) / Ek);
    EXPECT_EQ(d(30, 1), -400.0);

    // Tri-linear, A <= B <= Fpl: (-B, -A/Ek - 7 (B - A)/Ek), then the plateau.
    law(2);
    resscs();
    EXPECT_DOUBLE_EQ(d(4, 1), -A / Ek - 7.0 * 51000.0 / Ek);
    EXPECT_EQ(F(5, 1), -251000.0);
    // Tri-linear, B > Fpl: (-Fpl, -2.9885 Fpl/Ek).
    Fpla(19) = 1.0e6;
    resscs();
    EXPECT_DOUBLE_EQ(d(4, 1), -2.9885 * 300000.0 / Ek);
    EXPECT_EQ(F(5, 1), -300000.0);
}

// A bolt row: components 3..6 with Fpl = 150000, 180000, 210000, 120000 N and k = 10,
// 20, 10, 5 mm. Elastic limits 100000, 120000, 140000, 80000: s1 = 80000 (bolts),
// Fplmin = 120000. Deformation at F: sum over the components of their own law.
class BoltRowLaw : public SpringLaw {
protected:
    void SetUp() override
    {
        SpringLaw::SetUp();
        biece(1) = 10.0;
        biece(20) = 20.0;
        biece(39) = 10.0;
        ec3(6) = 5.0;
        Fpla(3) = 150000.0;
        Fpla(4) = 180000.0;
        Fpla(5) = 210000.0;
        Fpla(6) = 120000.0;
        Fpla(8) = 1.0e6;
        Fplagg(1) = 1.0e6;
    }
    static double trilinear(double Fv)
    {
        return trilinearDeformation(Fv, 150000.0, 10.0) + trilinearDeformation(Fv, 180000.0, 20.0)
               + trilinearDeformation(Fv, 210000.0, 10.0) + trilinearDeformation(Fv, 120000.0, 5.0);
    }
};

TEST_F(BoltRowLaw, TrilinearKneesEndAtTheSmallestResistance)
{
    law(2);
    resst(3);
    // Knees s1 = 80000, s2 = 100000; s3 = 120000 is not above C = min(120000, B) =
    // 120000, so it is a knee too; s4 = 140000 > C ends the law at C.
    EXPECT_EQ(d(1, 3), -400.0);
    EXPECT_DOUBLE_EQ(F(3, 3), 80000.0);
    EXPECT_DOUBLE_EQ(d(3, 3), 80000.0 / E * (1 / 10.0 + 1 / 20.0 + 1 / 10.0 + 1 / 5.0));
    EXPECT_DOUBLE_EQ(F(4, 3), 100000.0);
    // 100000: the bolts above their limit, 20000 on the plastic branch of 1/(E 5)
    EXPECT_DOUBLE_EQ(d(4, 3), 100000.0 / E * (1 / 10.0 + 1 / 20.0 + 1 / 10.0)
                                  + (80000.0 + 7.0 * 20000.0) / (E * 5.0));
    EXPECT_DOUBLE_EQ(F(5, 3), 120000.0);
    EXPECT_DOUBLE_EQ(F(6, 3), 120000.0);
    EXPECT_DOUBLE_EQ(d(6, 3), trilinear(120000.0));
    EXPECT_EQ(d(7, 3), 400.0);
    EXPECT_EQ(F(8, 3), 0.0);
    // The row's coefficients stay in ec3(3..5).
    EXPECT_EQ(ec3(3), 10.0);
    EXPECT_EQ(ec3(5), 10.0);
}

TEST_F(BoltRowLaw, CurvedLawAndCap)
{
    law(1);
    resst(3);
    // Curved: s1 = 80000 then 50 steps of 0.02 (120000 - 80000) = 800 to 120000.
    EXPECT_DOUBLE_EQ(F(4, 3), 80800.0);
    const double k[4] = {10, 20, 10, 5};
    const double Fpl[4] = {150000, 180000, 210000, 120000};
    // 80800 is above the bolts' limit only: (1.5 * 80800 / 120000)^2.7 on their share
    EXPECT_DOUBLE_EQ(d(4, 3), 80800.0 / E * (1 / 10.0 + 1 / 20.0 + 1 / 10.0)
                                  + 80800.0 * std::pow(1.5 * 80800.0 / 120000.0, 2.7) / (E * 5.0));
    EXPECT_DOUBLE_EQ(d(4, 3), rowDeformation(80800.0, Fpl, k, 1));
    EXPECT_DOUBLE_EQ(F(53, 3), 120000.0);
    EXPECT_EQ(d(54, 3), 400.0);

    // A cap of 100000 cuts the law between the points 80000 + 24 * 800 = 99200 and
    // 100000 (point 28, exactly on it) and ends it with the plateau.
    Fplagg(1) = 100000.0;
    resst(3);
    EXPECT_DOUBLE_EQ(F(28, 3), 100000.0);
    EXPECT_DOUBLE_EQ(d(28, 3), rowDeformation(100000.0, Fpl, k, 1));
    EXPECT_EQ(F(29, 3), 100000.0);
    EXPECT_EQ(d(29, 3), 400.0);
    EXPECT_EQ(F(30, 3), 0.0);

    // A cap between two points: interpolated on the segment.
    Fplagg(1) = 99600.0;
    resst(3);
    const double d27 = rowDeformation(99200.0, Fpl, k, 1), d28 = rowDeformation(100000.0, Fpl, k, 1);
    EXPECT_DOUBLE_EQ(d(28, 3), d27 + (d28 - d27) * 0.5);
    // A cap of nothing: the row carries no tension.
    Fplagg(1) = 0.0;
    resst(3);
    EXPECT_EQ(F(3, 3), 0.0);
    EXPECT_EQ(d(3, 3), 400.0);
}

TEST_F(BoltRowLaw, BeamWebBelowTheFirstLimitAndSplice)
{
    law(2);
    Fpla(8) = 60000.0;  // B < s1: elastic - perfectly plastic at B
    resst(3);
    EXPECT_DOUBLE_EQ(F(3, 3), 60000.0);
    EXPECT_DOUBLE_EQ(d(3, 3), 60000.0 / E * (1 / 10.0 + 1 / 20.0 + 1 / 10.0 + 1 / 5.0));
    EXPECT_EQ(d(4, 3), 400.0);

    // A splice: column web and flange rigid (100000 mm), the bolts twice as long,
    // the bolt coefficient restored afterwards.
    codes(2) = 0;
    resst(3);
    EXPECT_DOUBLE_EQ(d(3, 3), 60000.0 / E * (2 / 100000.0 + 1 / 10.0 + 1 / 10.0));
    EXPECT_EQ(ec3(6), 5.0);
}

TEST_F(SpringLaw, ForceToDeformationOnThePanelLaw)
{
    // Law 13 written by hand as a tri-linear panel: Fpl = 300000 N, k = 1000 mm2.
    const double Ek = E * 1000.0, A = 200000.0;
    const double pts[7][2] = {{-300000, -200},          {-300000, -3 * 300000 / Ek}, {-A, -A / Ek}, {0, 0},
                              {A, A / Ek},              {300000, 3 * 300000 / Ek},   {300000, 200}};
    for (int i = 0; i < 7; ++i) {
        couress.F(i + 1, 13) = pts[i][0];
        couress.d(i + 1, 13) = pts[i][1];
    }
    double dpanel = -1.0;
    couress.stepStatus = 1;
    courbforce(100000.0, dpanel, 13);
    EXPECT_DOUBLE_EQ(dpanel, 100000.0 / Ek);
    courbforce(250000.0, dpanel, 13);  // half way along the plastic branch
    EXPECT_DOUBLE_EQ(dpanel, A / Ek + 0.5 * (3 * 300000 / Ek - A / Ek));
    EXPECT_EQ(couress.stepStatus, 1);
    courbforce(300001.0, dpanel, 13);  // beyond the law: unchanged, step status 2
    EXPECT_DOUBLE_EQ(dpanel, A / Ek + 0.5 * (3 * 300000 / Ek - A / Ek));
    EXPECT_EQ(couress.stepStatus, 2);
    couress.stepStatus = 1;
    courbforce(-300001.0, dpanel, 13);  // below the law
    EXPECT_EQ(couress.stepStatus, 2);
}

TEST_F(SpringLaw, DeformationToForce)
{
    law(2);
    Fpla(2) = 300000.0;
    Fpla(7) = 1.0e6;
    ec3(2) = 5.0;
    ressci();
    const double Ek = E * 5.0;
    struct Case {
        double d, F;
    } cases[] = {
        {0.01, 0.0},                      // an opening compression spring carries nothing
        {-0.1, -0.1 * Ek},                // elastic
        {-1000.0, -300000.0},             // beyond the plateau: the plateau force
        {-(200000.0 / Ek + 2.9885 * 300000.0 / Ek) / 2.0, -250000.0},  // half way on the second branch
    };
    for (const Case& c : cases) {
        double Fv = 12345.0;
        courbdelta(c.d, Fv, 2);
        EXPECT_NEAR(Fv, c.F, 1e-6) << c.d;
    }
    // A closing bolt row carries nothing; an empty law leaves the force as it was.
    double Fv = 5.0;
    couress.F(1, 3) = 0.0;
    couress.d(1, 3) = -400.0;
    courbdelta(-0.5, Fv, 3);
    EXPECT_EQ(Fv, 0.0);
    Fv = 5.0;
    courbdelta(0.5, Fv, 9);
    EXPECT_EQ(Fv, 5.0);
}

}  // namespace
}  // namespace zub::moment::test
