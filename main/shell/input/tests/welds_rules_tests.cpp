// The welds page's decisions without a widget: leg lengths, which welds the user
// gives, the start values, the "design the welds" switch, the fin plate's copy and the
// electrode class.
#include "shell/input/weldrules.h"

#include "model/jointdata.h"
#include "model/plate.h"

#include <gtest/gtest.h>

namespace {

TEST(WeldsRules, LegLengthAndThroat)
{
    // s = a sqrt 2 to 0.1 mm: 5 * 1.41421 = 7.07 -> 7.1; a = s / sqrt 2: 10 / 1.41421 =
    // 7.07 -> 7.1; 3 * 1.41421 = 4.24 -> 4.2; 20 * 1.41421 = 28.28 -> 28.3.
    EXPECT_DOUBLE_EQ(LegLength(5), 7.1);
    // Both conversions round to 0.1 mm, so they are not exact inverses: 7.1 back to a throat gives
    // 7.1 / 1.41421 = 5.02, which rounds to 5.0 only because of that rounding.
    EXPECT_DOUBLE_EQ(ThroatFromLeg(10), 7.1);
    // These two are the leg lengths at the ends of the throat range 3..20 mm, the range the welds
    // page names in its refusal box.
    EXPECT_DOUBLE_EQ(LegLength(3), 4.2);
    EXPECT_DOUBLE_EQ(LegLength(20), 28.3);
}

// Traced cases: {11, false, W} gives no flange because connection 11 needs an upper or lower
// flange bit; {11, true, L} still gives the flange, since for 11 the switch does not matter; {12,
// false, U | L} gives no flange despite its bits, because 12 is neither 1-3 nor 11.
TEST(WeldsRules, WhichWeldsTheUserGives)
{
    // The same bit values as the weld flags in the header: 4, 8 and 16.
    constexpr int U = TJointData::WeldUFl, W = TJointData::WeldWeb, L = TJointData::WeldLFl;
    struct Case {
        int conn;
        bool optim;
        int flags;
        TWeldEnabling expected;
    };
    const Case cases[] = {
        {1, false, W, {true, true}},   {2, false, 0, {true, true}},
        {3, true, W, {false, false}},  {11, false, W, {false, true}},
        {11, false, U | W, {true, true}}, {11, true, L, {true, false}},
        {12, false, U | L, {false, true}}, {13, true, U, {false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeldEnabling(c.conn, c.optim, c.flags), c.expected)
            << c.conn << " " << c.optim << " " << c.flags;
}

TEST(WeldsRules, DesignSwitchAndStartValues)
{
    TJointData joint;
    joint.SetFraming(2);
    joint.SetCodConn(2);
    joint.ep->afb_w = 8.0, joint.ep->afb_w_opt = 6.5;
    joint.ep->awb_w = 0.0, joint.ep->awb_w_opt = 4.0;

    // Given welds: the page shows the given throats; an unset one starts at 3 mm.
    EXPECT_TRUE(ApplyWeldDefaults(joint));
    EXPECT_DOUBLE_EQ(joint.ep->awb_w, 3.0);
    EXPECT_DOUBLE_EQ(joint.fp->awb_w, 3.0);
    EXPECT_DOUBLE_EQ(joint.ep->afb_w, 8.0);
    EXPECT_DOUBLE_EQ(ShownFlangeThroat(joint), 8.0);
    // A second call finds nothing unset and returns false, so calling it again changes nothing.
    EXPECT_FALSE(ApplyWeldDefaults(joint));
    EXPECT_EQ(joint.AwCaption, "aw = 3 mm");

    // Designed welds: the designed throats are shown and nothing is given.
    SetWeldOptim(joint, true);
    EXPECT_DOUBLE_EQ(ShownFlangeThroat(joint), 6.5);
    EXPECT_DOUBLE_EQ(ShownWebThroat(joint), 4.0);
    EXPECT_EQ(WeldEnabling(joint.Cod_Conn, joint.WeldOptim, joint.WeldFlags), (TWeldEnabling{false, false}));
    EXPECT_EQ(joint.AfCaption, "af = 6.5 mm");
    joint.ep->awb_w = 0.0;
    // The web is not given while designed, so an unset web throat stays 0.
    EXPECT_FALSE(ApplyWeldDefaults(joint));
    EXPECT_DOUBLE_EQ(joint.ep->awb_w, 0.0);

    // A joint without welds gets no start values.
    TJointData bolted;
    bolted.SetCodConn(12);
    // Connection 12 has no welds, so even an unset throat gets no start value.
    EXPECT_FALSE(ApplyWeldDefaults(bolted));
    EXPECT_EQ(bolted.ep->awb_w, 0.0);
}

TEST(WeldsRules, ThroatsGoToTheEndPlateWithAFinPlateCopy)
{
    TJointData joint;
    joint.SetCodConn(13);
    // 5.04 is stored rounded to 5.0, and fp gets the rounded value.
    SetFlangeThroat(joint, 5.04);
    EXPECT_DOUBLE_EQ(joint.ep->afb_w, 5.0);
    EXPECT_DOUBLE_EQ(joint.fp->afb_w, 5.0);
    SetWebThroat(joint, ThroatFromLeg(10));
    EXPECT_DOUBLE_EQ(joint.ep->awb_w, 7.1);
    EXPECT_DOUBLE_EQ(joint.fp->awb_w, 7.1);
    EXPECT_EQ(joint.AwCaption, "aw = 7.1 mm");
}

TEST(WeldsRules, FlagsAndElectrode)
{
    // Setting 4 in 8 gives 12, clearing 16 from 28 gives 12, and setting a bit that is already set
    // leaves 8.
    EXPECT_EQ(WithWeldFlag(8, 4, true), 12);
    EXPECT_EQ(WithWeldFlag(28, 16, false), 12);
    EXPECT_EQ(WithWeldFlag(8, 8, true), 8);

    TJointData joint;
    const struct {
        int conn;
        TPlate* plate;
    } plates[] = {{1, joint.ep.get()}, {3, joint.ep.get()}, {11, joint.ep.get()},
                  {13, joint.fp.get()}, {12, nullptr}, {0, nullptr}};
    for (const auto& p : plates) {
        joint.SetCodConn(p.conn);
        EXPECT_EQ(ElectrodePlate(joint), p.plate) << p.conn;
    }
    EXPECT_EQ(ElectrodeIndex(35), 0);
    EXPECT_EQ(ElectrodeIndex(42), 1);
    EXPECT_EQ(ElectrodeIndex(50), 2);
    // 43 is not one of the three choices, so it has no index.
    EXPECT_EQ(ElectrodeIndex(43), -1);
    EXPECT_EQ(ElectrodeOfIndex(2), 50);
    EXPECT_EQ(ElectrodeOfIndex(3), 0);
    // Only design code 3, framing 1 and connection 11 together show the choice; changing any one
    // of them hides it.
    EXPECT_TRUE(ElectrodeShown(3, 1, 11));
    EXPECT_FALSE(ElectrodeShown(1, 1, 11));
    EXPECT_FALSE(ElectrodeShown(3, 2, 11));
    EXPECT_FALSE(ElectrodeShown(3, 1, 13));
    EXPECT_TRUE(LegLengthsShown(3));
    EXPECT_FALSE(LegLengthsShown(1));
}

}  // namespace
