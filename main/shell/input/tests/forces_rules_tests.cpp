// The force pages' decisions without a widget: groups and enabling per configuration,
// the forces shown (derived ones against hand calculations), what is stored, the
// load-case choice, the diagram and the simple joint's shear ratio and tie force.
#include "shell/input/forcerules.h"

#include "model/jointdata.h"
#include "model/member.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(ForcesRules, GroupsAndEnablingFollowTheConfiguration)
{
    struct Case {
        int cfg;
        TForceGroups groups;
    };
    const Case cases[] = {
        {1, {true, false, true, true}},  {2, {true, true, true, true}},
        {3, {true, false, false, true}}, {4, {true, true, false, true}},
        {5, {true, true, false, false}}, {6, {false, false, false, false}},
        {0, {false, false, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForceGroupsShown(c.cfg), c.groups) << "configuration " << c.cfg;

    for (int cfg = 1; cfg <= 5; ++cfg) {
        for (bool known : {false, true}) {
            const TForceEnabling e = ForceEnabling(known, cfg);
            const TForceEditState entered{known, known}, derived{false, false};
            EXPECT_EQ(e.beam1, entered) << cfg;
            EXPECT_EQ(e.columnTop, entered) << cfg;
            EXPECT_EQ(e.columnBottom, derived) << cfg;
            EXPECT_EQ(e.beam2, cfg == 5 ? derived : entered) << cfg;
        }
    }
}

// The derived forces of the node against hand values. With a the inclination of
// beam 1, s = sin a, co = cos a:
//   M_c1 = M_b1 [+ M_c2 (1, 2)] [- M_b2 (2, 4)]
//   V_c1 = co N_b1 - s V_b1 [- V_c2 (1, 2)] [- co N_b2 + s V_b2 (2, 4)]
//   N_c1 = co V_b1 + s N_b1 [+ N_c2 (1, 2)] [+ co V_b2 + s N_b2 (2, 4)]
// and for a splice (5): M_b2 = M_b1, V_b2 = -N_b1 sin 2a - V_b1 cos 2a,
//   N_b2 = N_b1 cos 2a - V_b1 sin 2a (N_b2 = N_b1 when a = 0).
struct DerivedCase {
    const char* name;
    int cfg;
    double alDeg;
    bool negative;
    TForceValues in;   // entered: beam 1, beam 2, column above
    double d1, d2, d3; // expected: Mc1, Vc1, Nc1 or, for a splice, Mb2, Vb2, Nb2
};

// Inputs: Mb1 100, Vb1 50, Nb1 10; Mb2 40, Vb2 20, Nb2 5; Mc2 30, Vc2 8, Nc2 -150.
constexpr TForceValues kIn{100, 50, 10, 40, 20, 5, 30, 8, -150, 0, 0, 0};
// The same with every sign turned, for the negative load case.
constexpr TForceValues kInNeg{-100, -50, -10, -40, -20, -5, -30, -8, 150, 0, 0, 0};

const DerivedCase kDerived[] = {
    // a = 0: Mc1 = 100 + 30 = 130; Vc1 = 10 - 8 = 2; Nc1 = 50 - 150 = -100
    {"cfg 1, level", 1, 0, false, kIn, 130, 2, -100},
    // Mc1 = 100 + 30 - 40 = 90; Vc1 = 10 - 8 - 5 = -3; Nc1 = 50 - 150 + 20 = -80
    {"cfg 2, level", 2, 0, false, kIn, 90, -3, -80},
    {"cfg 2, level, negative", 2, 0, true, kInNeg, -90, 3, 80},
    // a = 30: s = 0.5, co = 0.8660254. Mc1 = 100;
    // Vc1 = 0.8660254 * 10 - 0.5 * 50 = -16.339746; Nc1 = 0.8660254 * 50 + 0.5 * 10 = 48.30127
    {"cfg 3, 30 degrees", 3, 30, false, kIn, 100, -16.339746, 48.30127},
    {"cfg 3, 30 degrees, negative", 3, 30, true, kInNeg, -100, 16.339746, -48.30127},
    // a = 30: Mc1 = 100 - 40 = 60;
    // Vc1 = -16.339746 - 0.8660254 * 5 + 0.5 * 20 = -10.669873;
    // Nc1 = 48.30127 + 0.8660254 * 20 + 0.5 * 5 = 68.121778
    {"cfg 4, 30 degrees", 4, 30, false, kIn, 60, -10.669873, 68.121778},
    // splice, a = 0: Mb2 = 100, Vb2 = -50, Nb2 = 10
    {"cfg 5, level", 5, 0, false, kIn, 100, -50, 10},
    // splice, a = 30 (2a = 60): Vb2 = -10 * 0.8660254 - 50 * 0.5 = -33.660254;
    // Nb2 = 10 * 0.5 - 50 * 0.8660254 = -38.30127
    {"cfg 5, 30 degrees", 5, 30, false, kIn, 100, -33.660254, -38.30127},
    {"cfg 5, 30 degrees, negative", 5, 30, true, kInNeg, -100, 33.660254, 38.30127},
};

TEST(ForcesRules, DerivedForcesShownAgainstHandValues)
{
    for (const DerivedCase& c : kDerived) {
        TJointData joint;
        joint.SetFraming(2);
        joint.SetCodCfg(c.cfg);
        joint.b->al_deg = c.alDeg;
        StoreForces(joint, c.negative, c.in);
        const TForceValues shown = ShownForces(joint, c.negative);
        EXPECT_DOUBLE_EQ(shown.Mb1, c.in.Mb1) << c.name;
        EXPECT_DOUBLE_EQ(shown.Nc2, c.in.Nc2) << c.name;
        if (c.cfg == 5) {
            EXPECT_NEAR(shown.Mb2, c.d1, 1e-5) << c.name;
            EXPECT_NEAR(shown.Vb2, c.d2, 1e-5) << c.name;
            EXPECT_NEAR(shown.Nb2, c.d3, 1e-5) << c.name;
        } else {
            EXPECT_NEAR(shown.Mc1, c.d1, 1e-5) << c.name;
            EXPECT_NEAR(shown.Vc1, c.d2, 1e-5) << c.name;
            EXPECT_NEAR(shown.Nc1, c.d3, 1e-5) << c.name;
            EXPECT_DOUBLE_EQ(shown.Vb2, c.in.Vb2) << c.name;  // entered, as stored
        }
        // The other load case is untouched.
        const TForceValues other = ShownForces(joint, !c.negative);
        EXPECT_EQ(other.Mb1, 0.0) << c.name;
    }
}

TEST(ForcesRules, DerivedForcesAreNeverStored)
{
    TJointData joint;
    joint.SetFraming(2);
    joint.SetCodCfg(5);
    TForceValues typed = kIn;
    typed.Mb2 = 999, typed.Vb2 = 999, typed.Nb2 = 999;  // typed over the derived beam 2
    typed.Mc1 = 777;                                    // and over the column below
    StoreForces(joint, false, typed);
    EXPECT_EQ(joint.Mb2, 0.0);
    EXPECT_EQ(joint.Vb2, 0.0);
    EXPECT_EQ(joint.Nb2, 0.0);
    const TForceValues shown = ShownForces(joint, false);
    EXPECT_DOUBLE_EQ(shown.Mb2, 100.0);
    EXPECT_DOUBLE_EQ(shown.Vb2, -50.0);
    // Once no splice, beam 2 is entered and stored.
    joint.SetCodCfg(2);
    StoreForces(joint, false, typed);
    EXPECT_EQ(joint.Mb2, 999.0);
}

TEST(ForcesRules, LoadCaseChoice)
{
    struct Case {
        int framing, conn, item, current;
        bool refused;
        int sign;
    };
    const Case cases[] = {
        {2, 1, 2, 1, true, 1},   // welded moment joint: both signs refused
        {2, 1, 1, 1, false, 2},
        {2, 1, 0, 2, false, 1},
        {2, 2, 2, 1, false, 3},  // bolted end plate: both signs
        {1, 1, 2, 2, false, 3},  // not a moment joint
    };
    for (const Case& c : cases) {
        const TLoadCaseChoice choice = ChooseLoadCase(c.framing, c.conn, c.item, c.current);
        EXPECT_EQ(choice.refused, c.refused) << c.framing << c.conn << c.item;
        EXPECT_EQ(choice.momentSign, c.sign) << c.framing << c.conn << c.item;
    }
    const bool pos[] = {false, true, false, true, true, false};
    const bool neg[] = {false, false, true, true, true, false};
    for (int sign = 0; sign <= 5; ++sign) {
        EXPECT_EQ(PositiveCaseShown(sign), pos[sign]) << sign;
        EXPECT_EQ(NegativeCaseShown(sign), neg[sign]) << sign;
    }
}

TEST(ForcesRules, DiagramLimitsTheBeamAngle)
{
    const double deg = std::numbers::pi / 180.0;
    EXPECT_FALSE(InclinationNoteShown(30 * deg));
    EXPECT_FALSE(InclinationNoteShown(36 * deg));
    EXPECT_TRUE(InclinationNoteShown(40 * deg));

    // 40 degrees is drawn at 36: dx = Round(cos 36 * 35) = Round(28.32) = 28,
    // dy = Round(sin 36 * 35) = Round(20.57) = 21.
    const TForceDiagram d = ForceDiagram(2, 40 * deg);
    EXPECT_DOUBLE_EQ(d.beamAngle, std::numbers::pi / 5);
    EXPECT_EQ(d.node, QPointF(190, 171));
    ASSERT_GE(d.lines.size(), 4u);
    EXPECT_EQ(d.lines[0].line, QLineF(QPointF(190, 171), QPointF(218, 150)));  // beam 1
    EXPECT_EQ(d.lines[1].line, QLineF(QPointF(190, 171), QPointF(162, 150)));  // beam 2
    EXPECT_EQ(d.lines[2].line, QLineF(QPointF(190, 150), QPointF(190, 115)));  // above
    EXPECT_EQ(d.lines[3].line, QLineF(QPointF(190, 150), QPointF(190, 185)));  // below
    EXPECT_EQ(d.lines[0].width, 6);
    // Each member: a normal and a shear arrow of three strokes, the moment's V of two.
    EXPECT_EQ(d.lines.size(), 4u + 4u * 8u);
    EXPECT_EQ(d.arcs.size(), 4u);
    for (const auto& arc : d.arcs) {
        EXPECT_EQ(arc.radius, 30.0);
        EXPECT_EQ(std::abs(arc.spanDeg), 180.0);
    }
    // The column's normal force arrow is vertical, 30 long, 48 from the node.
    const QLineF normalBelow = d.lines[4 + 3 * 8].line;
    EXPECT_EQ(normalBelow, QLineF(QPointF(190, 198), QPointF(190, 228)));

    EXPECT_EQ(ForceDiagram(3, 0).lines.size(), 2u + 2u * 8u);  // beam 1 and below
    EXPECT_TRUE(ForceDiagram(0, 0).lines.empty());
}

TEST(ForcesRules, SimpleJointShearRatioAndTieForce)
{
    // alpha = 0.5 with VSd = 80 gives V1Sd = 0.5 * 80 = 40; VSd = 100 then gives
    // alpha = 40 / 100 = 0.4.
    const double v1 = ShearFromAlpha(80, 0.5);
    EXPECT_DOUBLE_EQ(v1, 40.0);
    EXPECT_DOUBLE_EQ(AlphaFromShears(100, v1), 0.4);
    // VSd = 0: alpha 1, and an entered alpha gives no second shear.
    EXPECT_DOUBLE_EQ(AlphaFromShears(0, 40), 1.0);
    EXPECT_DOUBLE_EQ(ShearFromAlpha(0, 0.7), 0.0);

    EXPECT_DOUBLE_EQ(TieForce(60), 75.0);
    EXPECT_DOUBLE_EQ(TieForce(75), 75.0);
    EXPECT_DOUBLE_EQ(TieForce(120.5), 120.5);

    for (int cfg = 0; cfg <= 8; ++cfg)
        EXPECT_EQ(DoubleSidedShown(cfg), cfg == 2 || cfg == 4 || cfg == 7) << cfg;

    const TSimpleForceEnabling known = SimpleForceEnabling(true, 3, false);
    EXPECT_TRUE(known.shears);
    EXPECT_FALSE(known.alpha);
    EXPECT_TRUE(known.alphaShown);
    EXPECT_FALSE(known.tieForce);
    const TSimpleForceEnabling unknown = SimpleForceEnabling(false, 1, true);
    EXPECT_FALSE(unknown.shears);
    EXPECT_TRUE(unknown.alpha);
    EXPECT_FALSE(unknown.alphaShown);
    EXPECT_FALSE(unknown.integrityShown);
    EXPECT_TRUE(unknown.tieForce);
}

}  // namespace
