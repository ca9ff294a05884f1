// The configuration and connection rules of the input form as a table: for each kind
// of joint, which lists, pages, component switches and components it gets; and the
// components a change of kind would drop.
#include "model/cleat.h"
#include "model/jointdata.h"
#include "shell/input/jointkindrules.h"
#include "model/member.h"
#include "model/notch.h"
#include "model/plate.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

/// The rules that hold, by name, so that a row of the table lists what it enables.
std::string enabled(const TJointKindRules& r)
{
    // The order of this array fixes the order of the names in the returned string, so every
    // expected string in kKindCases must list its names in this order.
    const std::pair<const char*, bool> flags[] = {
        {"bracing", r.bracingVisible}, {"axis", r.axisVisible},
        {"designProc", r.designProcVisible}, {"position", r.positionEnabled},
        {"cfgNote", r.configNoteVisible}, {"betaBS", r.betaBSVisible},
        {"membersPage", r.membersPage}, {"columnEnabled", r.columnEnabled},
        {"column", r.columnPresent}, {"supportIsBeam", r.supportIsBeam},
        {"columnTab", r.columnTab}, {"connectionPage", r.connectionPage},
        {"connectionList", r.connectionEnabled}, {"gap", r.gapEnabled},
        {"momentComps", r.momentComponentsVisible}, {"st", r.stiffenerEnabled},
        {"bp", r.backingPlateEnabled}, {"wp", r.webPlateEnabled}, {"hb", r.haunchEnabled},
        {"simpleComps", r.simpleComponentsVisible}, {"notchSwitch", r.notchEnabled},
        {"keepNotch", r.keepNotch}, {"componentsPage", r.componentsPage},
        {"headerPlate", r.headerPlate}, {"ep", r.endPlate}, {"fp", r.finPlate},
        {"cl1", r.flangeCleats}, {"cl2", r.webCleats}, {"weldOptim", r.weldOptimVisible},
        {"welds", r.welds}, {"momentForces", r.momentForcesPage},
        {"simpleForces", r.simpleForcesPage},
    };
    // Joins the names of the flags that hold with single spaces, with none leading or trailing;
    // when no flag holds the result is the empty string.
    std::string out;
    for (const auto& [name, on] : flags)
        if (on)
            out += (out.empty() ? "" : " ") + std::string(name);
    return out;
}

// One row of the table: the kind (framing, configuration, connection, design code, strong column
// axis), the names it must enable, and the end plate, fin plate and bolts-in-tension codes and the
// component sheet in front.
struct KindCase {
    const char* name;
    int framing, cfg, conn, designCode;
    bool strong;
    const char* enabled;
    int epCode, fpCode, codBt;
    TComponentSheet sheet;
};

// For example, the "nothing chosen" row (0/0/0) enables only the three column flags, with all
// codes 0 and no sheet; the splice row (2/5/2) has neither column nor column tab, and only it and
// the fin plate row lack axis and position both.
const KindCase kKindCases[] = {
    {"nothing chosen", 0, 0, 0, 1, false, "columnEnabled column columnTab", 0, 0, 0,
     TComponentSheet::None},
    {"moment, one-sided, extended end plate", 2, 1, 2, 1, true,
     "bracing designProc membersPage columnEnabled column columnTab connectionPage "
     "connectionList momentComps st bp wp hb componentsPage ep weldOptim welds momentForces",
     1, 0, 1, TComponentSheet::EndPlate},
    {"moment, two-sided, flush end plate", 2, 2, 3, 1, true,
     "bracing axis designProc cfgNote membersPage columnEnabled column columnTab "
     "connectionPage connectionList momentComps st bp wp hb componentsPage ep weldOptim "
     "welds momentForces",
     2, 0, 1, TComponentSheet::EndPlate},
    {"moment, welded at the column end", 2, 3, 1, 1, true,
     "bracing designProc position membersPage columnEnabled column columnTab connectionPage "
     "connectionList momentComps st wp hb componentsPage weldOptim welds momentForces",
     0, 0, 0, TComponentSheet::None},
    {"moment splice", 2, 5, 2, 1, true,
     "bracing designProc membersPage connectionPage connectionList momentComps hb "
     "componentsPage ep weldOptim welds momentForces",
     1, 0, 1, TComponentSheet::EndPlate},
    {"moment, flange and web cleats", 2, 4, 5, 2, false,
     "bracing axis designProc position cfgNote membersPage columnEnabled column columnTab "
     "connectionPage connectionList gap momentComps st bp wp hb componentsPage cl1 cl2 "
     "weldOptim momentForces",
     0, 0, 0, TComponentSheet::Cleat1},
    {"simple, one-sided, double web cleats", 1, 1, 12, 1, true,
     "axis membersPage columnEnabled column columnTab connectionPage connectionList gap "
     "simpleComps notchSwitch keepNotch componentsPage cl2 simpleForces",
     0, 0, 0, TComponentSheet::Cleat2},
    {"simple, beam to beam, fin plate", 1, 6, 13, 1, false,
     "position membersPage columnEnabled column supportIsBeam columnTab connectionPage "
     "connectionList gap simpleComps notchSwitch keepNotch componentsPage fp welds "
     "simpleForces",
     0, 1, 0, TComponentSheet::FinPlate},
    {"simple, two-sided beam to beam, header plate, BS", 1, 7, 11, 3, false,
     "position cfgNote betaBS membersPage columnEnabled column supportIsBeam columnTab "
     "connectionPage connectionList simpleComps notchSwitch keepNotch componentsPage "
     "headerPlate ep welds simpleForces",
     1, 0, 1, TComponentSheet::EndPlate},
    {"simple, two-sided at the strong axis, BS", 1, 2, 12, 3, true,
     "axis cfgNote membersPage columnEnabled column columnTab connectionPage connectionList "
     "gap simpleComps notchSwitch keepNotch componentsPage cl2 simpleForces",
     0, 0, 0, TComponentSheet::Cleat2},
    {"simple, two-sided at the weak axis, BS", 1, 2, 12, 3, false,
     "axis cfgNote betaBS membersPage columnEnabled column columnTab connectionPage "
     "connectionList gap simpleComps notchSwitch keepNotch componentsPage cl2 simpleForces",
     0, 0, 0, TComponentSheet::Cleat2},
};

class KindRules : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindRules, EnableWhatTheKindOffers)
{
    const KindCase& c = GetParam();
    TJointKind k;
    // The comma operator sets two fields per statement; the research mode is left as a default
    // TJointKind has it.
    k.framing = c.framing, k.codCfg = c.cfg, k.codConn = c.conn;
    k.designCode = c.designCode, k.columnStrong = c.strong;
    const TJointKindRules r = JointKindRules(k);
    // Compares the whole string, so a flag too many or too few fails and both lists are printed.
    EXPECT_EQ(enabled(r), c.enabled);
    EXPECT_EQ(r.endPlateCode, c.epCode);
    EXPECT_EQ(r.finPlateCode, c.fpCode);
    EXPECT_EQ(r.boltsInTension, c.codBt);
    EXPECT_EQ(r.activeSheet, c.sheet);
}

// Test names may hold only letters, digits and underscores: each other character becomes '_', so
// "moment splice" is named "moment_splice". The two BS rows stay distinct through "strong" and
// "weak".
INSTANTIATE_TEST_SUITE_P(Table, KindRules, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

TEST(KindRules, ResearchModeOffersTheAxisExceptForSplices)
{
    TJointKind k;
    k.framing = 2, k.codCfg = 1, k.researchMode = true;
    EXPECT_TRUE(JointKindRules(k).axisVisible);
    // Configuration 5 is the moment splice: it hides the axis even in research mode.
    k.codCfg = 5;
    EXPECT_FALSE(JointKindRules(k).axisVisible);
}

TEST(KindLists, ConfigurationAndConnectionListsOfEachFraming)
{
    using V = std::vector<TKindChoice>;
    // The simple framing lists no Config5 and the moment framing lists no Config6 or Config7.
    EXPECT_EQ(ConfigChoices(1), (V{{"Config1", 1}, {"Config2", 2}, {"Config3", 3},
                                   {"Config4", 4}, {"Config6", 6}, {"Config7", 7}}));
    EXPECT_EQ(ConfigChoices(2), (V{{"Config1", 1}, {"Config2", 2}, {"Config3", 3},
                                   {"Config4", 4}, {"Config5", 5}}));
    // With no framing four entries are shown, yet each carries code 0.
    EXPECT_EQ(ConfigChoices(0).size(), 4u);
    for (const auto& c : ConfigChoices(0))
        EXPECT_EQ(c.code, 0) << c.key;  // choosing one stores nothing
    // The simple framing offers connection 12 only; 11 and 13 are missing from the list.
    EXPECT_EQ(ConnectionChoices(1), (V{{"Connec12", 12}}));
    EXPECT_EQ(ConnectionChoices(2), (V{{"Connec2", 2}, {"Connec3", 3}}));
    EXPECT_TRUE(ConnectionChoices(0).empty());

    // Shown entries: simple 6 and 7 are entries 4 and 5; a simple splice code, and the
    // header and fin plates, have no entry.
    EXPECT_EQ(ChoiceIndex(ConfigChoices(1), 6), 4);
    EXPECT_EQ(ChoiceIndex(ConfigChoices(1), 7), 5);
    // A code that is not in the list gives -1.
    EXPECT_EQ(ChoiceIndex(ConfigChoices(1), 5), -1);
    EXPECT_EQ(ChoiceIndex(ConfigChoices(2), 5), 4);
    EXPECT_EQ(ChoiceIndex(ConnectionChoices(1), 13), -1);
    EXPECT_EQ(ChoiceIndex(ConnectionChoices(1), 11), -1);
    EXPECT_EQ(ChoiceIndex(ConnectionChoices(2), 3), 1);
    EXPECT_EQ(ChoiceIndex(ConnectionChoices(2), 0), -1);
}

TEST(KindRules, AppliedToTheJointSetComponentsAndCodes)
{
    TJointData j;
    j.SetFraming(1);
    j.SetCodCfg(7);
    j.SetCodConn(13);
    j.b->Notch->SetPresent(true);
    j.ep->SetPresent(true);
    j.cl2->SetPresent(true);
    // Set to 2 so the check below shows that the rules overwrite it.
    j.Cod_bt = 2;
    // For configuration 7 with connection 13 (the fin plate) the rules switch beam and column on,
    // drop end plate and web cleats with their codes, set fin plate code 1 and mark the joint
    // welded.
    ApplyJointKindRules(j, JointKindRules(TJointKind::Of(j, 1, false)));
    EXPECT_TRUE(j.b->Present);
    EXPECT_TRUE(j.c->Present);
    EXPECT_TRUE(j.b->Notch->Present);  // beam to beam keeps its notch
    EXPECT_FALSE(j.ep->Present);
    EXPECT_EQ(j.ep->cod, 0);
    EXPECT_EQ(j.Cod_bt, 0);
    EXPECT_TRUE(j.fp->Present);
    EXPECT_EQ(j.fp->cod, 1);
    EXPECT_FALSE(j.cl2->Present);
    EXPECT_EQ(j.Cod_w, 1);

    // Beam to a column: the notch stays (the simple library calculates it there too); a
    // splice: the notch goes; a moment splice: the supporting member goes.
    j.SetCodCfg(1);
    ApplyJointKindRules(j, JointKindRules(TJointKind::Of(j, 1, false)));
    EXPECT_TRUE(j.b->Notch->Present);
    j.SetCodCfg(5);
    ApplyJointKindRules(j, JointKindRules(TJointKind::Of(j, 1, false)));
    EXPECT_FALSE(j.b->Notch->Present);
    // A moment splice with connection 3 drops the column and sets end plate code 2 and
    // bolts-in-tension 1; the splice row of the table, with connection 2, has end plate code 1.
    j.SetFraming(2);
    j.SetCodCfg(5);
    j.SetCodConn(3);
    ApplyJointKindRules(j, JointKindRules(TJointKind::Of(j, 1, false)));
    EXPECT_FALSE(j.c->Present);
    EXPECT_TRUE(j.ep->Present);
    EXPECT_EQ(j.ep->cod, 2);
    EXPECT_EQ(j.Cod_bt, 1);
}

TEST(KindRules, DroppedComponentsOfAChangeOfKind)
{
    TJointData j;
    j.SetFraming(1);
    j.SetCodCfg(7);
    j.SetCodConn(12);
    // The rules are applied first, so the components they switch on hold only default values.
    ApplyJointKindRules(j, JointKindRules(TJointKind::Of(j, 1, false)));
    TJointKind next = TJointKind::Of(j, 1, false);
    next.codCfg = 5;
    next.codConn = 13;
    // Components the rules switched on but that hold nothing entered are no loss.
    EXPECT_TRUE(DroppedComponents(j, next).empty());

    // Gives column, web cleat and notch something entered, so that dropping them now counts as a
    // loss.
    j.c->SetSectionType("IPE");
    j.cl2->Angle->SetSize("90x90x10");
    j.b->Notch->SetPresent(true);
    next = TJointKind::Of(j, 1, false);
    // The next kind is the kind the joint already has.
    EXPECT_TRUE(DroppedComponents(j, next).empty());  // no change

    next.codConn = 13;
    // Connection 13 at configuration 7 drops only the web cleat; column and notch stay.
    EXPECT_EQ(DroppedComponents(j, next), (std::vector<std::string>{"WebCleat"}));
    next.codCfg = 2;  // at a column web the notch stays
    EXPECT_EQ(DroppedComponents(j, next), (std::vector<std::string>{"WebCleat"}));
    next = TJointKind::Of(j, 1, false);
    // Starting again from the joint's kind, a change of framing alone now drops the notch only.
    next.framing = 2;  // a moment joint has no notch
    EXPECT_EQ(DroppedComponents(j, next), (std::vector<std::string>{"Notch"}));
    next.codCfg = 5;
    // The names come in this order, and the comparison of the vectors depends on it.
    EXPECT_EQ(DroppedComponents(j, next), (std::vector<std::string>{"Column", "Notch"}));
}

}  // namespace
