// Why the input form greys a control, decided without a widget: a reason exactly where
// the kind and weld rules grey the control, and the one that fits the joint.
#include "shell/input/greyedrules.h"
#include "shell/input/weldrules.h"

#include "model/jointdata.h"

#include <gtest/gtest.h>

namespace {

// Builds a kind from the three codes alone; every other field keeps the value a
// default-constructed TJointKind gives it, so design code, column axis and research mode are the
// same in every case of this file.
TJointKind Kind(int framing, int cfg, int conn)
{
    TJointKind k;
    k.framing = framing;
    k.codCfg = cfg;
    k.codConn = conn;
    return k;
}

// Every kind the form can show: a control greyed by the rules has a reason, one they
// offer has none.
TEST(GreyedRules, AReasonExactlyWhereTheRulesGrey)
{
    // Walks 3 framings × 8 configurations × 9 connection codes × 2 optim settings × 2 flag sets,
    // 864 combinations in all, among them configuration 0 and the codes 11 and 13 that no list
    // offers.
    for (int framing : {0, 1, 2})
        for (int cfg = 0; cfg <= 7; ++cfg)
            for (int conn : {0, 1, 2, 3, 4, 5, 11, 12, 13})
                for (bool optim : {false, true})
                    for (int flags : {0, TJointData::WeldUFl | TJointData::WeldLFl}) {
                        // Names the failing combination in the output, for example "2/1/2 optim 1
                        // flags …".
                        SCOPED_TRACE(testing::Message() << framing << "/" << cfg << "/" << conn
                                                        << " optim " << optim << " flags " << flags);
                        const TJointKind k = Kind(framing, cfg, conn);
                        const TJointKindRules r = JointKindRules(k);
                        const TGreyedReasons why = GreyedReasons(k, optim, flags);
                        // No reason must go with exactly an enabled control: a reason on an
                        // enabled control fails, and so does a greyed control without one.
                        EXPECT_EQ(why.position.empty(), r.positionEnabled);
                        // The component switches are compared only while the kind shows them; for
                        // other kinds their reasons are not checked.
                        if (r.momentComponentsVisible) {
                            EXPECT_EQ(why.stiffeners.empty(), r.stiffenerEnabled);
                            EXPECT_EQ(why.webPlates.empty(), r.webPlateEnabled);
                            EXPECT_EQ(why.backingPlates.empty(), r.backingPlateEnabled);
                        }
                        // Weld reasons are held against WeldEnabling, which decides from the
                        // connection code, the optim setting and the weld flags rather than from
                        // the kind rules.
                        if (r.welds) {
                            const TWeldEnabling welds = WeldEnabling(conn, optim, flags);
                            EXPECT_EQ(why.flangeWelds.empty(), welds.flange);
                            EXPECT_EQ(why.webWelds.empty(), welds.web);
                        }
                    }
}

TEST(GreyedRules, TheReasonFitsTheJoint)
{
    // Each row picks the control it checks through a pointer to a member of TGreyedReasons, so one
    // loop can test a different control per row.
    const struct {
        const char* name;
        TJointKind kind;
        bool optim;
        int flags;
        TGreyedText TGreyedReasons::*control;
        // The expected reason as two strings, for example "MainInput" and "PositionContinuous".
        TGreyedText reason;
    } cases[] = {
        {"continuous column", Kind(2, 1, 2), false, 0, &TGreyedReasons::position, {"MainInput", "PositionContinuous"}},
        {"both sides of a column", Kind(1, 2, 12), false, 0, &TGreyedReasons::position, {"MainInput", "PositionContinuous"}},
        {"splice", Kind(2, 5, 3), false, 0, &TGreyedReasons::position, {"MainInput", "PositionNoSupport"}},
        {"no configuration", Kind(1, 0, 0), false, 0, &TGreyedReasons::position, {"MainInput", "PositionNoConfig"}},
        {"welded: backing plates", Kind(2, 1, 1), false, 0, &TGreyedReasons::backingPlates, {"MainInput", "WeldedNoBackingPlates"}},
        {"splice: backing plates", Kind(2, 5, 2), false, 0, &TGreyedReasons::backingPlates, {"MainInput", "SpliceNoColumn"}},
        {"splice: stiffeners", Kind(2, 5, 2), false, 0, &TGreyedReasons::stiffeners, {"MainInput", "SpliceNoColumn"}},
        {"fin plate: flange welds", Kind(1, 6, 13), false, 0, &TGreyedReasons::flangeWelds, {"Welds", "FinPlateNoFlangeWelds"}},
        {"header plate on the web", Kind(1, 1, 11), false, TJointData::WeldWeb, &TGreyedReasons::flangeWelds, {"Welds", "HeaderPlateWebOnly"}},
        {"designed: flange welds", Kind(2, 1, 2), true, 0, &TGreyedReasons::flangeWelds, {"Welds", "WeldsDesigned"}},
        {"designed: web welds", Kind(2, 1, 3), true, 0, &TGreyedReasons::webWelds, {"Welds", "WeldsDesigned"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `.*` applies the row's member pointer to the reasons computed for that kind, optim
        // setting and flags.
        EXPECT_EQ(GreyedReasons(c.kind, c.optim, c.flags).*c.control, c.reason);
    }
}

}  // namespace
