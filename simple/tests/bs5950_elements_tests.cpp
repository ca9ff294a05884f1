// BS 5950-1 joint elements: strengths by grade and thickness, bolt-group geometry and
// the fixture joints' derived distances.
#include "bs5950_fixture.h"

#include "bs5950/bstelements.h"

#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>

using namespace bstest;

// Each row pairs a grade text and a thickness with the strength the table must give. A thickness
// on a band's edge stays in the thinner band, so 16.0 mm keeps 275 while 16.1 mm drops to 265.
// Past 150 mm the S 355 row gives 0, and a grade text that matches no table gives -999.
TEST(BStElements, DesignStrengthByGradeAndThickness)
{
    struct Row {
        const char* grade;
        double t, py;
    };
    const Row rows[] = {
        {"S 275", 16.0, 275}, {"S 275", 16.1, 265}, {"S 275", 40.0, 265}, {"S 275", 63.0, 255},
        {"S 275", 80.0, 245}, {"S 275", 100.0, 235}, {"S 355", 150.0, 295}, {"S 355", 151.0, 0},
        {"S 355", 10.0, 355}, {" S 275 ", 10.0, 275},  // blanks and case do not count
        {"s 275", 10.0, 275}, {"S275", 10.0, 275}, {"s355", 20.0, 345}, {"S 460", 10.0, -999},
        {"S 27", 10.0, -999},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TBStMaterial(r.grade, r.t).py, r.py) << r.grade << " " << r.t;
    // Us and pbs are fixed per grade. UsRed is Us / 1.25, and it is derived the same way from the
    // -999 of an unknown grade.
    const TBStMaterial s355("S 355", 20.0);
    EXPECT_EQ(s355.Us, 490.0);
    EXPECT_EQ(s355.pbs, 550.0);
    EXPECT_DOUBLE_EQ(s355.UsRed, 490.0 / 1.25);
    EXPECT_DOUBLE_EQ(TBStMaterial("S 460", 10).UsRed, -999.0 / 1.25);
}

TEST(BStElements, BoltStrengthAndHoles)
{
    EXPECT_EQ(BoltShearStrength("4.6"), 160.0);
    EXPECT_EQ(BoltShearStrength("8.8"), 375.0);
    EXPECT_EQ(BoltShearStrength("8.8 "), 375.0);  // a grade text with a trailing blank
    EXPECT_EQ(BoltShearStrength("10.9"), 400.0);
    // Trailing blanks of a grade text are ignored, but a comma decimal matches no grade and yields
    // -1000.
    EXPECT_EQ(BoltShearStrength("8,8"), -1000.0);
    TBStPlateWithBoltGroup g;
    g.d = 24;
    // M24 gets a 26 mm hole and M27 a 30 mm one, so the clearance over the bolt grows between
    // these two sizes.
    EXPECT_EQ(HoleDiameter(g), 26.0);
    g.d = 27;
    EXPECT_EQ(HoleDiameter(g), 30.0);
}

TEST(BStElements, MemberThicknessRuleAndNotchFlags)
{
    TMemberRec rec = Beam();
    rec.Profile.t1 = rec.Profile.t2 = 12.0;
    rec.Profile.tw = 18.0;
    TBStMember rolled;
    BuildMember(rolled, rec);
    EXPECT_EQ(rolled.Mat1.py, 265.0);  // all three parts take the 18 mm web's band
    // ProfileType 2 grades each part by its own thickness: the 12 mm flanges stay at 275 and the
    // 18 mm web falls to 265.
    rec.Profile.ProfileType = 2;
    TBStMember welded;
    BuildMember(welded, rec);
    EXPECT_EQ(welded.Mat1.py, 275.0);
    EXPECT_EQ(welded.Matw.py, 265.0);
    EXPECT_EQ(rolled.Series, 1);

    struct Row {
        int type;
        bool notNotched, single, dbl, top, bottom, hasNotch;
    };
    // Type 2 is a single notch at the top, 4 a double notch top and bottom, and 5 a single notch
    // at the bottom. Type 7 keeps a notch object but sets none of the position flags.
    const Row rows[] = {{0, true, false, false, false, false, false},
                        {2, false, true, false, true, false, true},
                        {4, false, false, true, true, true, true},
                        {5, false, true, false, false, true, true},
                        {7, false, false, false, false, false, true}};
    for (const Row& r : rows) {
        TMemberRec m = Beam();
        m.Profile.Notch.NotchType = r.type;
        TBStMember M;
        BuildMember(M, m);
        EXPECT_EQ(M.NotNotched, r.notNotched) << r.type;
        EXPECT_EQ(M.SingleNotched, r.single) << r.type;
        EXPECT_EQ(M.DoubleNotched, r.dbl) << r.type;
        EXPECT_EQ(M.NotchedTop, r.top) << r.type;
        EXPECT_EQ(M.NotchedBottom, r.bottom) << r.type;
        EXPECT_EQ(M.Notch != nullptr, r.hasNotch) << r.type;
    }
}

TEST(BStElements, BoltRowGeometry)
{
    TBStPlateWithBoltGroup g;
    g.SingleLine = true;
    // The list holds the edge, the pitches and the end distance. For three rows hp is the inner
    // pitches 70 + 70 = 140, the centroid lies 70 from the first row, and Zbg = Ibg / y = 9800 /
    // 70 = 140.
    SetBoltRows(g, {45, 70, 70, 45}, 3);
    EXPECT_EQ(g.hp, 140.0);
    EXPECT_EQ(g.yc, 70.0);  // (0 + 70 + 140) / 3
    EXPECT_EQ(g.y, 70.0);
    EXPECT_EQ(g.Ibg, 9800.0);  // 70² + 0 + 70²
    EXPECT_EQ(g.Zbg, 140.0);
    EXPECT_TRUE(g.Symmetric);
    EXPECT_TRUE(g.EqualPitch);

    // One row: no lever arm, and no division by zero.
    TBStPlateWithBoltGroup one;
    one.SingleLine = true;
    SetBoltRows(one, {40, 40}, 1);
    EXPECT_EQ(one.hp, 0.0);
    EXPECT_EQ(one.y, 0.0);
    EXPECT_EQ(one.Zbg, 0.0);

    // Two lines 60 apart: I_bg = 2 (35² + 30² + 35² + 30²)... rows at -35, +35 about yc.
    TBStPlateWithBoltGroup two;
    two.gb = 60;
    // With a second line gb apart, each row carries two bolts. Rows at ±35 about yc, each bolt 30
    // off the centre line, give 2 × 2 (35² + 30²).
    SetBoltRows(two, {40, 70, 40}, 2);
    EXPECT_DOUBLE_EQ(two.Ibg, 2 * (2 * (35.0 * 35 + 30.0 * 30)));

    TBStPlateWithBoltGroup shortList;
    // A distance list shorter than the rows need throws std::out_of_range, and so does a request
    // for zero rows.
    EXPECT_THROW(SetBoltRows(shortList, {40, 70}, 2), std::out_of_range);
    EXPECT_THROW(SetBoltRows(shortList, {40}, 0), std::out_of_range);
}

TEST(BStElements, WeldsOfPlates)
{
    EXPECT_DOUBLE_EQ(FilletLeg(5.0), 7.1);  // 5 / 0.7 = 7.142...
    struct Row {
        int elClass;
        int plate, web;
        double pw;
    };
    // For class 0 the given 123 comes back unchanged. Class 35 gives 220 for either plate grade,
    // classes 42 and 50 give 250, and class 60 or a plate strength of 0 gives 0.
    const Row rows[] = {{0, 275, 275, 123.0}, {35, 275, 355, 220}, {42, 355, 355, 250},
                        {50, 355, 355, 250},  {35, 355, 355, 220}, {60, 355, 355, 0},
                        {35, 0, 355, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(EndPlateWeldStrength(r.elClass, 123.0, r.plate, r.web), r.pw) << r.elClass;
}

TEST(BStElements, FixtureJointsGeometry)
{
    const TBStJoint A(JointA());
    ASSERT_TRUE(A.Cleat);
    const TBStPlateWithBoltGroup& leg1 = A.Cleat->Leg1;
    EXPECT_DOUBLE_EQ(A.Supported.Gap, 10.0);
    EXPECT_DOUBLE_EQ(leg1.e3, 40.0);
    EXPECT_DOUBLE_EQ(leg1.et, 105.0);
    EXPECT_DOUBLE_EQ(leg1.eb, 402.6 - 230 - 60 + 45);
    EXPECT_DOUBLE_EQ(A.Cleat->Leg2.a, 55.0);
    EXPECT_DOUBLE_EQ(A.Cleat->Leg2.e2, 35.0);
    // The cleat's g spans both 55 mm outstands plus the 7.7 mm web between them.
    EXPECT_DOUBLE_EQ(A.Cleat->g, 2 * 55 + 7.7);
    EXPECT_EQ(leg1.BoltName, "M20 8.8");

    const TBStJoint B(JointB());
    ASSERT_TRUE(B.FinPlate);
    EXPECT_DOUBLE_EQ(B.FinPlate->BoltGroup.et, 60 + 45 - 40.0);
    EXPECT_DOUBLE_EQ(B.FinPlate->BoltGroup.xN, 100 - 40.0);
    EXPECT_DOUBLE_EQ(B.FinPlate->s, 11.4);  // 8 / 0.7 = 11.43

    const TBStJoint C(JointC());
    ASSERT_TRUE(C.EndPlate);
    EXPECT_EQ(C.EndPlate->pw, 220.0);
    EXPECT_EQ(C.EndPlate->g, 90.0);

    TJoint none = JointC();
    none.Connections.clear();
    // A joint with an empty connection list cannot be built. The constructor throws
    // std::out_of_range instead of yielding a joint without an element.
    EXPECT_THROW(TBStJoint{none}, std::out_of_range);
}

TEST(BStElements, SectionProperties)
{
    TBStMember M;
    BuildMember(M, Beam());
    // An unnotched member has no notch modulus, and NotchModulus reports -999 for it.
    EXPECT_EQ(NotchModulus(M), -999.0);
    // r_y = (I_y / A)^0.5, I_y of the two flanges
    const double Iy = 2 * 10.9 * 177.7 * 177.7 * 177.7 / 12;
    const double A = 2 * 177.7 * 10.9 + (402.6 - 2 * 10.9) * 7.7;
    EXPECT_NEAR(MinorRadius(M), std::sqrt(Iy / A), 1e-9);
}

TEST(BStElements, NotchedTeeKeepsTheFlangeThatRemains)
{
    // Welded section of unequal flanges: top 200 x 20, bottom 150 x 10, web 8, h 500;
    // a notch 60 deep.
    TBStMember M;
    M.ProfileType = 2;
    M.h = 500.0;
    M.b1 = 200.0;
    M.t1 = 20.0;
    M.b2 = 150.0;
    M.t2 = 10.0;
    M.tw = 8.0;
    // Tee of flange b x t and web g = 500 - t - 60, z from the flange's outer face:
    //   Z = I / (g + t - z)
    auto tee = [](double b, double t) {
        // g is the web left between the remaining flange and the cut: 500 less that flange's
        // thickness less the 60 mm notch.
        const double g = 500.0 - t - 60.0, Af = b * t, Aw = g * 8.0;
        const double z = (Af * t / 2 + Aw * (t + g / 2)) / (Af + Aw);
        // Each part's own second moment plus its area times the squared offset from the centroid
        // z. The result is divided by the distance from z to the web's cut end.
        const double I = b * t * t * t / 12 + 8.0 * g * g * g / 12 +
                         Af * (z - t / 2) * (z - t / 2) + Aw * (z - t - g / 2) * (z - t - g / 2);
        return I / (g + t - z);
    };
    // Top notch: the bottom flange 150 x 10 is left.
    //   g = 430, A_f = 1500, A_w = 3440, z = (1500 x 5 + 3440 x 225) / 4940 = 158.20
    auto top = std::make_unique<TBStNotch>();
    top->NotchType = 1;
    top->h = 60.0;
    M.Complete("S 275", "S 275", "S 275", std::move(top));
    EXPECT_NEAR(NotchModulus(M), tee(150.0, 10.0), 1e-6 * tee(150.0, 10.0));
    // Bottom notch: the top flange 200 x 20 is left.
    //   g = 420, A_f = 4000, A_w = 3360, z = (4000 x 10 + 3360 x 230) / 7360 = 110.43
    auto bottom = std::make_unique<TBStNotch>();
    bottom->NotchType = 5;
    bottom->h = 60.0;
    // Complete is called again on the same member with a new notch, so the modulus follows the
    // latest notch and its remaining flange.
    M.Complete("S 275", "S 275", "S 275", std::move(bottom));
    const double Zbottom = tee(200.0, 20.0);
    EXPECT_NEAR(NotchModulus(M), Zbottom, 1e-6 * Zbottom);
    EXPECT_GT(std::abs(Zbottom - tee(150.0, 10.0)), 0.1 * Zbottom);  // the two differ
}
