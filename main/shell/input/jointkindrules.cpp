/*
 * Turns a joint's framing, configuration and connection codes into the entries of the form's lists
 * and into a set of form rules, and writes those rules into the joint. JointKindRules works out
 * every flag from a TJointKind alone. ApplyJointKindRules then switches members, notch, plates and
 * cleats on or off and sets their codes. hiddenValues gathers the fields the rules hide.
 * DropHiddenValues zeroes them for good, while WithHiddenValuesDropped zeroes them only for the
 * duration of a callback. DroppedComponents runs the rules for a prospective kind to name the
 * entered components that kind would remove.
 */
#include "jointkindrules.h"

#include "forcerules.h"

#include "model/boltdata.h"
#include "model/cleat.h"
#include "model/jointdata.h"
#include "model/member.h"
#include "model/notch.h"
#include "model/mylib.h"
#include "model/plate.h"

namespace {

bool oneOf(int value, std::initializer_list<int> set)
{
    for (int v : set)
        if (v == value)
            return true;
    return false;
}

}  // namespace

std::vector<TKindChoice> ConfigChoices(int framing)
{
    // Configuration 5, the splice, is offered only for moment framing, and 6 and 7 only for simple
    // framing.
    switch (framing) {
        case 1:
            return {{"Config1", 1}, {"Config2", 2}, {"Config3", 3},
                    {"Config4", 4}, {"Config6", 6}, {"Config7", 7}};
        case 2:
            return {{"Config1", 1}, {"Config2", 2}, {"Config3", 3}, {"Config4", 4}, {"Config5", 5}};
        default:
            // Without a framing the list only shows what there is; a choice stores nothing.
            return {{"Config1", 0}, {"Config2", 0}, {"Config3", 0}, {"Config4", 0}};
    }
}

std::vector<TKindChoice> ConnectionChoices(int framing)
{
    switch (framing) {
        case 1: return {{"Connec12", 12}};
        case 2: return {{"Connec2", 2}, {"Connec3", 3}};
        default: return {};
    }
}

std::vector<TKindChoice> ConnectionChoices(int framing, std::initializer_list<int> own)
{
    std::vector<TKindChoice> choices = ConnectionChoices(framing);
    for (int code : own) {
        const bool ofFraming = (framing == 2 && code >= 1 && code <= 5) ||
                               (framing == 1 && code >= 11 && code <= 13);
        if (ofFraming && ChoiceIndex(choices, code) < 0)
            choices.push_back({ConnectionKey(code), code});
    }
    return choices;
}

std::string ConnectionKey(int codConn)
{
    const bool known = (codConn >= 1 && codConn <= 5) || (codConn >= 11 && codConn <= 13);
    return known ? "Connec" + std::to_string(codConn) : std::string();
}

int ChoiceIndex(const std::vector<TKindChoice>& choices, int code)
{
    // Code 0 never matches, so the framing-0 list, whose entries all carry 0, never shows an entry
    // as chosen.
    if (code == 0)
        return -1;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].code == code)
            return static_cast<int>(i);
    return -1;
}

TJointKind TJointKind::Of(const TJointData& joint, int designCode, bool researchMode)
{
    TJointKind k;
    k.framing = joint.Framing;
    k.codCfg = joint.Cod_Cfg;
    k.codConn = joint.Cod_Conn;
    k.designCode = designCode;
    // Dereferences joint.c, so the joint must hold a supporting member object even when that
    // member is not present.
    k.columnStrong = joint.c->strong;
    k.researchMode = researchMode;
    return k;
}

TJointKindRules JointKindRules(const TJointKind& k)
{
    TJointKindRules r;
    const int cfg = k.codCfg;
    const int conn = k.codConn;
    // Pages that depend on the kind open only once both a framing and a configuration are set.
    const bool chosen = k.framing != 0 && cfg > 0;

    r.bracingVisible = k.moment();
    // In research mode the axis choice is shown for every kind except a splice.
    r.axisVisible = (k.simple() && cfg >= 1 && cfg <= 4) || (k.moment() && (cfg == 2 || cfg == 4)) ||
                    (k.researchMode && !k.splice());
    r.designProcVisible = k.moment();
    r.positionEnabled = oneOf(cfg, {3, 4, 6, 7});
    r.configNoteVisible = oneOf(cfg, {2, 4, 7});
    // The BS factor beta belongs to two-sided simple joints; at a column's strong axis
    // (cfg 2 and 4) the two beams do not meet the same web, so it is not asked.
    r.betaBSVisible = k.designCode == 3 && k.simple() && oneOf(cfg, {2, 4, 7}) &&
                      !(oneOf(cfg, {2, 4}) && k.columnStrong);

    r.membersPage = chosen;
    r.columnEnabled = !k.splice();
    r.columnPresent = oneOf(cfg, {0, 1, 2, 3, 4, 6, 7});
    r.supportIsBeam = SupportIsBeam(cfg);
    r.columnTab = (r.columnPresent && !k.splice()) || cfg == 0;

    r.connectionPage = chosen;
    r.connectionEnabled = k.framing != 0;
    r.gapEnabled = oneOf(conn, {4, 5, 12, 13});
    r.momentComponentsVisible = k.moment();
    r.stiffenerEnabled = k.moment() && !k.splice();
    // A welded moment connection (1) takes no backing plate.
    r.backingPlateEnabled = k.moment() && !k.splice() && conn != 1;
    r.webPlateEnabled = k.moment() && !k.splice();
    r.haunchEnabled = k.moment();
    r.simpleComponentsVisible = k.simple();
    // A simple joint's beam may be notched at a column as at a beam (the simple library
    // calculates both); splices and moment joints drop the notch.
    r.notchEnabled = k.simple() && oneOf(cfg, {1, 2, 3, 4, 6, 7});
    r.keepNotch = r.notchEnabled;

    r.componentsPage = oneOf(conn, {1, 2, 3, 4, 5, 11, 12, 13});
    r.headerPlate = conn == 11;
    r.endPlate = oneOf(conn, {2, 3, 11});
    // The flush end plate (3) is code 2; the extended end plate (2) and the header plate (11) are
    // code 1.
    r.endPlateCode = r.endPlate ? (conn == 3 ? 2 : 1) : 0;
    r.boltsInTension = r.endPlate ? 1 : 0;
    r.finPlate = conn == 13;
    r.finPlateCode = r.finPlate ? 1 : 0;
    r.flangeCleats = conn == 4 || conn == 5;
    r.webCleats = conn == 5 || conn == 12;
    r.weldOptimVisible = k.moment();
    r.welds = oneOf(conn, {1, 2, 3, 11, 13});
    r.momentForcesPage = k.moment() && conn > 0;
    r.simpleForcesPage = k.simple() && conn > 0;

    // The last component that applies is the page shown first.
    if (r.endPlate)
        r.activeSheet = TComponentSheet::EndPlate;
    if (r.finPlate)
        r.activeSheet = TComponentSheet::FinPlate;
    if (r.webCleats)
        r.activeSheet = TComponentSheet::Cleat2;
    if (r.flangeCleats)
        r.activeSheet = TComponentSheet::Cleat1;
    return r;
}

void ApplyJointKindRules(TJointData& joint, const TJointKindRules& r)
{
    // The beam is always present; the supporting member follows the configuration.
    joint.b->SetPresent(true);
    joint.c->SetPresent(r.columnPresent);
    if (!r.keepNotch)
        joint.b->Notch->SetPresent(false);

    // A plate or cleat switched on holds the bolt counts its boxes show: each group at
    // least its least (a joint read keeps its counts, its components being on already).
    const auto switchOn = [](bool& present, bool on, auto&& set, std::initializer_list<TBoltData*> groups) {
        // Counts are raised only when a component goes from off to on, so a component that stays
        // on keeps whatever counts it already had.
        const bool was = present;
        set(on);
        if (on && !was)
            for (TBoltData* g : groups)
                g->RaiseCountsToLeast();
    };
    TPlate& ep = *joint.ep;
    // Set on every call, whether or not the end plate is switched on.
    ep.Bolts->MaxColumns = 2;
    switchOn(ep.Present, r.endPlate, [&](bool on) { ep.SetPresent(on); }, {ep.Bolts.get()});
    ep.cod = r.endPlateCode;
    joint.Cod_bt = r.boltsInTension;
    TPlate& fp = *joint.fp;
    switchOn(fp.Present, r.finPlate, [&](bool on) { fp.SetPresent(on); }, {fp.Bolts.get()});
    fp.cod = r.finPlateCode;
    TCleat& cl1 = *joint.cl1;
    switchOn(cl1.Present, r.flangeCleats, [&](bool on) { cl1.SetPresent(on); },
             {cl1.ColumnBolts.get(), cl1.BeamBolts.get()});
    TCleat& cl2 = *joint.cl2;
    switchOn(cl2.Present, r.webCleats, [&](bool on) { cl2.SetPresent(on); },
             {cl2.ColumnBolts.get(), cl2.BeamBolts.get()});
    joint.Cod_w = r.welds ? 1 : 0;

    // Captions are rebuilt first and then cleared for components the rules disable, so stale
    // captions do not survive a change of kind.
    joint.BuildCaptions();
    if (!r.stiffenerEnabled)
        joint.StCaption.clear();
    if (!r.backingPlateEnabled)
        joint.BpCaption.clear();
    if (!r.webPlateEnabled)
        joint.WpCaption.clear();
}

namespace {

bool dropValue(double& value)
{
    // Returns true only when a nonzero value was cleared, so an already-zero field does not count
    // as a change.
    if (value == 0.0)
        return false;
    value = 0.0;
    return true;
}

}  // namespace

namespace {

/// The values the form greys out or hides for the joint's kind (see DropHiddenValues).
std::vector<double*> hiddenValues(TJointData& joint, const TJointKindRules& r)
{
    std::vector<double*> hidden;
    if (!r.positionEnabled)
        hidden.push_back(&joint.c->e);
    if (!r.gapEnabled)
        hidden.push_back(&joint.b->gap);
    // Forces are hidden only for moment framing; the other framings stop after position and gap.
    if (joint.Framing != 2)
        return hidden;
    const TForceGroups groups = ForceGroupsShown(joint.Cod_Cfg);
    // Index 0 is the positive load case and index 1 the negative one; each is hidden as a whole
    // when the moment sign leaves it out.
    const bool cases[2] = {PositiveCaseShown(joint.MomentSign), NegativeCaseShown(joint.MomentSign)};
    for (int negative = 0; negative < 2; ++negative) {
        TJointData& j = joint;
        const bool shown = cases[negative];
        double* beam1[] = {negative ? &j.Mb1neg : &j.Mb1, negative ? &j.Vb1neg : &j.Vb1,
                           negative ? &j.Nb1neg : &j.Nb1};
        double* beam2[] = {negative ? &j.Mb2neg : &j.Mb2, negative ? &j.Vb2neg : &j.Vb2,
                           negative ? &j.Nb2neg : &j.Nb2};
        double* top[] = {negative ? &j.Mc2neg : &j.Mc2, negative ? &j.Vc2neg : &j.Vc2,
                         negative ? &j.Nc2neg : &j.Nc2};
        for (double* v : beam1)
            if (!shown || !groups.beam1)
                hidden.push_back(v);
        // A splice derives beam 2 and never reads what is stored for it.
        for (double* v : beam2)
            if ((!shown || !groups.beam2) && joint.Cod_Cfg != 5)
                hidden.push_back(v);
        for (double* v : top)
            if (!shown || !groups.columnTop)
                hidden.push_back(v);
    }
    return hidden;
}

}  // namespace

bool DropHiddenValues(TJointData& joint, const TJointKindRules& r)
{
    bool changed = false;
    // Clearing the position flag does not count toward the returned change flag; only zeroed
    // values do.
    if (!r.positionEnabled)
        joint.c->flag_e = false;
    for (double* v : hiddenValues(joint, r))
        changed |= dropValue(*v);
    return changed;
}

void WithHiddenValuesDropped(TJointData& joint, const TJointKindRules& rules, const std::function<void()>& look)
{
    // The field addresses and their values are captured before dropping, so putBack restores
    // exactly what stood. This happens on normal return and before rethrowing an exception from
    // look.
    const std::vector<double*> hidden = hiddenValues(joint, rules);
    std::vector<double> stood;
    for (double* v : hidden)
        stood.push_back(*v);
    const bool flag = joint.c->flag_e;
    const auto putBack = [&] {
        for (std::size_t i = 0; i < hidden.size(); ++i)
            *hidden[i] = stood[i];
        joint.c->flag_e = flag;
    };
    DropHiddenValues(joint, rules);
    try {
        look();
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
}

namespace {

// A component counts as dropped only when it holds something the user entered: an
// empty one that a rule switched on is no loss.
bool hasSection(const TMember& m) { return m.Present && (m.Userdef || !m.SectionType.empty()); }
// Any positive height, width or thickness counts as entered data.
bool hasSize(const TPlate& p) { return p.Present && (p.h > 0.0 || p.b > 0.0 || p.t > 0.0); }
bool hasAngle(const TCleat& c) { return c.Present && !c.Angle->size.empty(); }

}  // namespace

std::vector<std::string> DroppedComponents(const TJointData& joint, const TJointKind& next)
{
    // The rules are computed for the prospective kind and compared with what the joint holds now.
    const TJointKindRules r = JointKindRules(next);
    std::vector<std::string> dropped;
    if (hasSection(*joint.c) && !r.columnPresent)
        dropped.push_back("Column");
    if (hasSize(*joint.ep) && !r.endPlate)
        dropped.push_back(joint.Cod_Conn == 11 ? "HeaderPlate" : "EndPlate");
    if (hasSize(*joint.fp) && !r.finPlate)
        dropped.push_back("Finplate");
    if (hasAngle(*joint.cl1) && !r.flangeCleats)
        dropped.push_back("FlangeCleat");
    if (hasAngle(*joint.cl2) && !r.webCleats)
        dropped.push_back("WebCleat");
    if (joint.b->Notch->Present && !r.keepNotch)
        dropped.push_back("Notch");
    return dropped;
}

std::string GradeNote(bool hasSection, const std::vector<std::string>& offered, std::size_t gradesOfTheCode)
{
    // No note is given without a section, for an empty list, or when the list offers at least as
    // many grades as the code has.
    if (!hasSection || offered.empty() || offered.size() >= gradesOfTheCode)
        return {};
    std::string names = offered.front();
    for (std::size_t i = 1; i < offered.size(); ++i)
        names += (i + 1 == offered.size() ? " " + LangText("Extra", "And") + " " : ", ") + offered[i];
    return LangFormat("Extra", "GradesOffered", {names});
}
