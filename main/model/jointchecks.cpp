// Input checks of the joint and its components: each component writes its sheet of the
// check report (incomplete input as errors, questionable values as warnings, the value
// that satisfies a rule as a "required" hint). Simple joints to BS 5950-1 get the
// detailing rules of that code for simple connections; the bolt groups' rules are in
// boltcheck.cpp.
#include "boltdata.h"
#include "checkdata.h"
#include "checktext.h"
#include "cleat.h"
#include "detailing.h"
#include "haunch.h"
#include "jointdata.h"
#include "material.h"
#include "member.h"
#include "mylib.h"
#include "notch.h"
#include "pitchlabels.h"
#include "plate.h"
#include "sectionchecks.h"

#include "common/boltholes.h"
#include "common/rounding.h"
#include "common/simpledetailing.h"
#include "common/strengthrules.h"
#include "common/weldrules.h"
#include "common/rtftext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace checktext;
using zub::bounds::Quantity;

namespace {

/// Framing 1 (simple joint) checked to BS 5950-1.
bool SimpleBS(const TCheckData& data)
{
    return data.Joint && data.Joint->Framing == 1 && data.DesignCode == 3;
}

bool IsUsed(const std::unique_ptr<TPlate>& p) { return p && p->Present; }
bool IsUsed(const std::unique_ptr<TCleat>& c) { return c && c->Present; }

std::string NotSelected(const TCheckData& data, const std::string& what)
{
    return what + " " + data.NotSelected;
}

/// The greater-or-equal hint of a length: "H >= 12 mm".
std::string AtLeast(const std::string& symbol, double value)
{
    return symbol + " " + Symbol(GreaterEqual) + " " + Ceil(value) + " mm";
}

/// A beam framing into the web of a supporting beam (a simple joint of configuration
/// 6 or 7, both members present).
bool BeamToBeam(const TJointData& joint)
{
    return joint.Framing == 1 && (joint.Cod_Cfg == 6 || joint.Cod_Cfg == 7) && joint.b &&
           joint.b->Present && joint.c && joint.c->Present;
}

/// The end of a beam on a supporting beam stops beyond the supporting beam's flanges:
/// their roots lie nearer the web, so flanges and roots pass beside the end and the beam
/// needs no notch to clear them (what a long fin plate is used for). The end stands the
/// gap from the supporting web, or the header plate's thickness where the plate is
/// welded across it; the flanges reach (b - t_w) / 2 from the web.
bool EndClearsTheSupportingFlanges(const TJointData& joint)
{
    if (!BeamToBeam(joint))
        return false;
    const TMember& c = *joint.c;
    const double end = IsUsed(joint.ep) ? joint.ep->t : joint.b->gap;              // [mm]
    const double outstand = (std::max(c.GetB1(), c.GetB2()) - c.GetTw()) / 2;  // [mm]
    return end >= outstand;
}

/// What the beam's web carries of the connection, measured down from the beam's top:
/// the plate or the cleat (top edge and length) and its bolt rows.
struct TWebConnection {
    double top = 0.0, length = 0.0;
    std::vector<double> rows;
    const TBoltData* bolts = nullptr;
};

/// The header plate, fin plate or web cleats on the beam's web; none for other joints.
std::optional<TWebConnection> WebConnection(const TJointData& joint)
{
    TWebConnection w;
    const auto rowsOf = [&w](const std::array<double, 12>& s, int count) {
        w.rows = zub::simpledetailing::RowsDown(w.top, s, std::clamp(count, 0, TBoltData::MaxBolts));
    };
    if (IsUsed(joint.ep) && joint.ep->Bolts) {
        // The rows of a header plate run down direction 1.
        w.top = joint.ep->e, w.length = joint.ep->h;
        rowsOf(joint.ep->Bolts->p1, joint.ep->Bolts->n1);
        w.bolts = joint.ep->Bolts.get();
    } else if (IsUsed(joint.fp) && joint.fp->Bolts) {
        w.top = joint.fp->e, w.length = joint.fp->h;
        rowsOf(joint.fp->Bolts->p2, joint.fp->Bolts->n2);
        w.bolts = joint.fp->Bolts.get();
    } else if (IsUsed(joint.cl2) && joint.cl2->Angle && joint.cl2->BeamBolts) {
        w.top = joint.cl2->e, w.length = joint.cl2->Angle->L;
        rowsOf(joint.cl2->BeamBolts->p2, joint.cl2->BeamBolts->n2);
        w.bolts = joint.cl2->BeamBolts.get();
    } else {
        return std::nullopt;
    }
    return w;
}

/// The part on the beam's web as the simple library's rules take it
/// (common/simpledetailing.h): the beam with its flanges, their roots (a welded beam's
/// welds) and its notch, the part's place and length, its rows through the web.
zub::simpledetailing::TWebConnection WebRules(const TJointData& joint, const TWebConnection& w, int designCode)
{
    namespace sd = zub::simpledetailing;
    const TMember& b = *joint.b;
    const bool welded = b.proftyp == TMember::kWelded;
    sd::TWebConnection web;
    web.designCode = designCode;
    web.beamDepth = b.GetH();
    if (b.Notch && b.Notch->Present) {
        web.notchType = b.Notch->typ;
        web.notchDepth = b.Notch->h;
        web.notchRadius = b.Notch->r;
    }
    web.top = w.top;
    web.length = w.length;
    // A header plate is welded to the web; its bolts stand in the supporting member.
    if (!IsUsed(joint.ep))
        web.rows = w.rows;
    if (w.bolts) {
        web.d = w.bolts->Bolt.d;
        web.d0 = w.bolts->Bolt.d0;
    }
    const sd::TFlangeRoots roots = sd::FlangeRoots(welded, b.GetTf(), b.GetTf2(), b.GetA1(), b.GetA2(), b.GetR1());
    web.flangeTop = roots.top;
    web.flangeBottom = roots.bottom;
    return web;
}

/// A fin plate or web cleat reaching into a flange of the beam or its root, where no
/// notch's cut bounds the web there (the notch's page tells of a cut): the rule the
/// simple library refuses by, told on the part's page with what clears it, its place e
/// or its length as the page labels it.
/// A header plate standing past the beam's depth: the rule the simple library refuses
/// by, told on the plate's page with what clears it, its place e or its height.
void CheckHeaderWithinBeam(const TJointData& joint, TCheckData& data, const std::string& heightLabel)
{
    namespace sd = zub::simpledetailing;
    if (joint.Framing != 1 || !joint.b || !IsUsed(joint.ep))
        return;
    const TPlate& plate = *joint.ep;
    const double depth = joint.b->GetH();
    const double beyond = sd::BeyondBeamDepth(plate.e, plate.h, depth);
    if (!sd::TooNear(-beyond, 0.0)) {
        // Within the beam's depth it is welded to the web the flanges with their roots and
        // the notches' cuts leave, where it may stand past a cut: a plate beside none of
        // that web is welded to nothing.
        if (const auto w = WebConnection(joint)) {
            const double lw = sd::HeaderWeldLength(WebRules(joint, *w, data.DesignCode));
            if (!(lw > 0.0))
                data.AddError(LangFormat("Checkdata", "HeaderOffWeb", {lw}));
        }
        return;
    }
    data.AddError(LangFormat("Checkdata", "HeaderBeyondBeam", {beyond}));
    const std::string le = " " + Symbol(LessEqual) + " ", ge = " " + Symbol(GreaterEqual) + " ";
    if (plate.h > depth) {
        // At the beam's depth, its top e kept: where that leaves it past the beam, its
        // place goes with the height.
        const sd::TDepthFit fit = sd::FitInBeamDepth(plate.e, plate.h, depth, /*byCentre=*/false);
        const std::string height = heightLabel + le + AtMostTenth(fit.height) + " mm";
        if (fit.topAtLeast)
            data.AddRequired("e" + ge + AtLeastTenth(*fit.topAtLeast) + " mm, " + height);
        else if (fit.topAtMost)
            data.AddRequired("e" + le + AtMostTenth(*fit.topAtMost) + " mm, " + height);
        else
            data.AddRequired(height);
    } else if (plate.e < 0)
        data.AddRequired("e" + ge + "0 mm");
    else
        data.AddRequired("e" + le + AtMostTenth(depth - plate.h) + " mm");
}

/// A part longer than the web left fits nowhere as long as it is: its place e (at least
/// the web's top where it reaches into the top, at most the lowest top the length fits
/// at where into the bottom) and the length the web leaves, together, as the simple
/// library gives them.
std::string PlaceAndLengthNeed(const TCheckData& data, const zub::simpledetailing::TPartOnWeb& on, bool placeAtLeast,
                               const std::string& lengthLabel)
{
    const zub::simpledetailing::TPartFit fit = zub::simpledetailing::FitOnWeb(data.DesignCode, on);
    const std::string le = " " + Symbol(LessEqual) + " ", ge = " " + Symbol(GreaterEqual) + " ";
    // One requirement: neither alone clears it.
    return "e" + (placeAtLeast ? ge : le) + Dec1(placeAtLeast ? fit.top : fit.lowest) + " mm, " + lengthLabel + le +
           Dec1(fit.length) + " mm";
}

void RequirePlaceAndLength(TCheckData& data, const zub::simpledetailing::TPartOnWeb& on, bool placeAtLeast,
                           const std::string& lengthLabel)
{
    data.AddRequired(PlaceAndLengthNeed(data, on, placeAtLeast, lengthLabel));
}

void CheckPartOnFlanges(const TJointData& joint, TCheckData& data, const std::string& lengthLabel)
{
    namespace sd = zub::simpledetailing;
    if (joint.Framing != 1 || !joint.b || IsUsed(joint.ep))
        return;
    const auto w = WebConnection(joint);
    if (!w)
        return;
    const sd::TPartOnWeb on = sd::PartOnWeb(WebRules(joint, *w, data.DesignCode));
    const bool top = on.inTop && !on.topByCut;
    if (!top && !(on.inBottom && !on.bottomByCut))
        return;
    data.AddError(LangFormat("Checkdata", top ? "PartInTopFlange" : "PartInBottomFlange",
                             {top ? on.intoTop : on.intoBottom}));
    const std::string le = " " + Symbol(LessEqual) + " ", ge = " " + Symbol(GreaterEqual) + " ";
    if (on.tooLong)
        RequirePlaceAndLength(data, on, top, lengthLabel);
    else if (top)
        data.AddRequired("e" + ge + AtLeastTenth(on.webTop) + " mm");
    else
        data.AddRequired("e" + le + AtMostTenth(on.webBottom - w->length) + " mm");
}

}  // namespace

// ---------------------------------------------------------------------------------
// The joint

bool TJointData::Check(TCheckData& data)
{
    // The user's names as typed, never as markup.
    data.AddLine(1, "#SetTabs,TL=45,TL=60,TL=80&" + LangText("Project", "JointID") + ":#t" +
                        zub::markupEscaped(Joint_ID));
    data.AddLine(1, "#SetTabs,TL=45,TL=60,TL=80&" + LangText("Project", "JointName") + ":#t" +
                        zub::markupEscaped(Joint_Nam));
    for (const std::string& warning : data.JointWarnings)
        data.AddWarning(warning);

    if (data.BeginSheet("TabSheetGeneral")) {
        if (Framing == 0)
            data.AddError(NotSelected(data, LangText("MainInput", "Framing")));
        if (Framing == 2 && Braced == 0)
            data.AddError(NotSelected(data, LangText("MainInput", "Bracing")));
        if (Cod_Cfg == 0)
            data.AddError(NotSelected(data, LangText("MainInput", "Configuration")));
        data.EndSheet(LangText("MainInput", "General"));
    }

    if (b)
        b->Check(data);
    if (c)
        c->Check(data);

    if (data.BeginSheet("TabSheetConnection")) {
        if (Cod_Conn == 0)
            data.AddError(NotSelected(data, LangText("MainInput", "Connection")));
        data.EndSheet(LangText("MainInput", "Conn"));
    }

    // A simple joint's design forces against what the libraries take (a moment joint's
    // are checked with the detailing rules); their sheet is written when one is refused.
    if (Framing == 1) {
        std::vector<std::string> refused;
        for (const auto& [field, value] : {std::pair<std::string, double>{"V#DSd#d", VB1}, {"V#D1Sd#d", VB2},
                                           {LangText("Loading", "TieForce"), F_Tie}})
            if (std::string problem = BoundProblem(field, Quantity::Force, value); !problem.empty())
                refused.push_back(std::move(problem));
        // A beam on each side: the joint is checked from the side with the larger shear,
        // as the simple library refuses it otherwise.
        const bool twoSided = Cod_Cfg == 2 || Cod_Cfg == 4 || Cod_Cfg == 7;
        if (refused.empty() && zub::simpledetailing::CheckedFromTheSmallerShear(twoSided, Cod_forces == 2, Alpha_BS))
            refused.push_back(LangMarkupFormat("Loading", "OtherSideLarger", {Alpha_BS * VB1, VB1}));
        if (!refused.empty() && data.BeginSheet("TabSheetForces")) {
            for (const std::string& problem : refused)
                data.AddError(problem);
            data.EndSheet(LangText("Detailing", "Forces"));
        }
    }

    for (TJointComponent* part : {static_cast<TJointComponent*>(ep.get()), static_cast<TJointComponent*>(fp.get()),
                                  static_cast<TJointComponent*>(cl1.get()), static_cast<TJointComponent*>(cl2.get()),
                                  static_cast<TJointComponent*>(hb.get())})
        if (part)
            part->Check(data);

    // A beam on a supporting beam without a notch must clear the supporting beam's
    // flanges and roots by its position alone (with a notch, the notch's rules say so).
    if (BeamToBeam(*this) && !(b->Notch && b->Notch->Present) && !EndClearsTheSupportingFlanges(*this) &&
        data.BeginSheet("TabSheetConnection")) {
        const double base = c->GetTf() + c->GetR1();
        if (base > c->e) {
            data.AddError(LangText("Checkdata", "Notch1"));
            data.AddRequired(AtLeast("H", base - c->e));
        }
        const double below = b->GetH() + c->e - (c->GetH() - base);
        if (below > 0) {
            data.AddError(LangText("Checkdata", "Notch2"));
            data.AddRequired(AtLeast("H", below));
        }
        data.EndSheet(LangText("MainInput", "Conn"));
    }

    if (HasWelds() && ep && data.BeginSheet("SheetWelds")) {
        if (!WeldOptim) {
            if (Cod_Conn >= 1 && Cod_Conn <= 3 && !(ep->afb_w > 0))
                data.AddNotComplete("a" + Sub("f"));
            if (!(ep->awb_w > 0))
                data.AddNotComplete("a" + Sub("w"));
        }
        data.AddBounded("a" + Sub("f"), Quantity::Thickness, ep->afb_w);
        data.AddBounded("a" + Sub("w"), Quantity::Thickness, ep->awb_w);
        // BS 5950-1: a fin plate's welds develop the plate, judged once plate and throat
        // are given, by the rule the simple library refuses the joint by.
        if (data.SheetErrorCount == 0 && SimpleBS(data) && IsUsed(fp) && fp->t > 0 && fp->awb_w > 0) {
            if (const zub::welds::FinPlateWeldLeg leg = zub::welds::finPlateWeldLeg(fp->t, fp->awb_w); !leg.holds) {
                data.AddError(LangText("Plate", "Chk_BS_Simple3"));
                data.AddRequired("aw " + Symbol(GreaterEqual) + " " + AtLeastTenth(leg.leastThroat) + " mm");
            }
        }
        data.EndSheet(LangText("ComponentInput", "Welds"));
    }

    // The joint's own rules, all under one heading.
    if (data.BeginSheet("TabSheetMembers")) {
        // A flange weld at the column end must fit above the column: e_c >= a_f sqrt(2).
        if (c && c->Present && ep && ep->afb_w > 0 && !ep->Present && (Cod_Cfg == 3 || Cod_Cfg == 4) &&
            ep->afb_w * zub::holes::kRoot2 > c->e) {
            data.AddError("e" + Sub("c") + " < a" + Sub("f") + Symbol(SquareRoot) + "2");
            data.AddRequired("e" + Sub("c") + " #S" + GreaterEqual + " " + Ceil(ep->afb_w * zub::holes::kRoot2) + " mm");
        }
        // The sections by the rules the moment library computes them by.
        CheckMomentSections(*this, data);
        data.EndSheet(LangText("MainInput", "Joint"));
    }
    CheckWeakAxisTable(*this, data);
    return data.Clean();
}

// ---------------------------------------------------------------------------------
// Members

bool TMember::Check(TCheckData& data)
{
    if (!Present)
        return true;
    const TJointData* joint = data.Joint;
    // Named as the members page names it: a supporting beam is the main beam.
    const std::string name =
        LangText("MainInput", IsBeam ? "Beam" : joint && SupportIsBeam(joint->Cod_Cfg) ? "Beam1" : "Column");
    if (data.BeginSheet("TabSheetMembers")) {
        if (Userdef) {
            if (GetH() <= 0) data.AddNotComplete("h");
            if (GetB() <= 0) data.AddNotComplete("b");
            if (GetTf() <= 0) data.AddNotComplete("t#Df#d");
            if (GetTw() <= 0) data.AddNotComplete("t#Dw#d");
            // A root radius or weld throat of 0 is a section the libraries calculate (the
            // flange meets the web at a sharp corner: the web is left its whole depth
            // between the flanges); only one below 0 is none.
            if (proftyp == kWelded) {
                if (GetA1() < 0) data.AddNotComplete("a#D#d");
            } else if (GetR1() < 0) {
                data.AddNotComplete("r#D#d");
            }
            // What the libraries would refuse, named here by the field that holds it.
            data.AddBounded("h", Quantity::Size, GetH(), true);
            data.AddBounded("b", Quantity::Size, GetB(), true);
            data.AddBounded("t#Df#d", Quantity::Thickness, GetTf(), true);
            data.AddBounded("t#Dw#d", Quantity::Thickness, GetTw(), true);
            data.AddBounded(proftyp == kWelded ? "a#D#d" : "r#D#d", Quantity::Size,
                            proftyp == kWelded ? GetA1() : GetR1());
        } else {
            if (SectionType.empty())
                data.AddError(name + ": " + NotSelected(data, LangText("MainInput", "SectionType")));
            if (SectionSize.empty())
                data.AddError(name + ": " + NotSelected(data, LangText("MainInput", "SectionSize")));
            else if (!SectionType.empty() && SectionNotFound)
                data.AddError(name + ": " + zub::markupEscaped(SectionType) + " " +
                              zub::markupEscaped(SectionSize) + " " +
                              data.CheckText("SectionNotFound"));
        }
        // A moment joint joins the flanges and the web of an I or H section: the moment
        // library has no tube to calculate (its walls would be taken for an H section's
        // flanges and one web), so a hollow series is refused here, naming the member.
        if (joint && joint->Framing == 2 && (proftyp == kRHS || proftyp == kCHS))
            data.AddError(name + ": " + zub::markupEscaped(SectionType) + " " + data.CheckText("HollowSection"));
        if (Material) {
            Material->Check(data);
            // Each part's grade must give strengths for the part's thickness: the data
            // file of a calculation carries them, and a part without them would be
            // calculated with none.
            const struct {
                const char* key;
                double t;
            } parts[] = {{"UpperFlange", GetTf()}, {"Web", GetTw()}};
            const bool named = Material->IsUserMaterial || Material->GradeChosen(0);
            for (int part = 0; part < 2 && named; ++part) {
                if (parts[part].t <= 0.0 || Material->HasStrengthForThickness(part, parts[part].t))
                    continue;
                data.AddError(name + ", " + LangText("Member", parts[part].key) + " (" +
                              zub::markupEscaped(Material->GetMaterialName(part)) + "): " +
                              data.CheckText("NoStrength") + " t = " + WithScreenSeparator(FloatToDotStr(parts[part].t)) +
                              " mm");
            }
        }
        data.AddBounded("e", Quantity::Length, e);
        data.AddBounded("gap", Quantity::Length, gap);
        if (IsBeam) {
            data.AddBounded("L#Db#d", Quantity::Length, L);
            const std::string limit = FloatToDotStr(kMaxInclination) + "\xB0";
            if (al_deg > kMaxInclination)
                data.AddError(LangText("Beam Data", "BoxInclination") + " > " + limit);
            if (al_deg < -kMaxInclination)
                data.AddError(LangText("Beam Data", "BoxInclination") + " < -" + limit);
            if (Request(NtcGetCalcMod).Value == 2 && std::fabs(L) <= 0.1)
                data.AddWarning("L#Db#d " + data.NotGiven + " (" + data.CheckText("W1") + ")");
        }
        data.EndSheet(name);
    }

    // BS 5950-1: the beam of a simple joint without end plate.
    // The least gap from the supporting member to the beam's end is the simple library's
    // (BS 5950-1: 10 mm, 20 mm at a deep beam's fin plate; a fin plate's or the cleats'
    // beam never stands inside the supporting member under any code).
    namespace sd = zub::simpledetailing;
    const double leastGap = joint ? sd::LeastBeamGap(data.DesignCode, IsUsed(joint->fp), GetH()) : 0.0;
    // Named as the connection page labels the field, with the least the library gives.
    const std::string gapField = LangText("Connection", "Gap");
    const std::string gapAtLeast = gapField + " " + Symbol(GreaterEqual) + " " + AtLeastTenth(leastGap) + " mm";
    if (IsBeam && data.SheetErrorCount == 0 && SimpleBS(data) && !IsUsed(joint->ep)) {
        const double H = GetH();
        if (H > 610 && IsUsed(joint->fp)) {
            if (zub::RoundHalfEven(L / 20) > H) {
                data.AddError(LangText("Member", "Chk_BS_Simple2"));
                data.AddRequired("h " + Symbol(GreaterEqual) + " " + Dec0(zub::RoundHalfEven(L / 20)) + " mm");
            }
            if (sd::TooNear(gap, leastGap)) {
                data.AddError(LangText("Member", "Chk_BS_Simple3"));
                data.AddRequired(gapAtLeast);
            }
            const TBoltData& g = *joint->fp->Bolts;
            if (zub::RoundHalfEven(g.p2[1] * (g.n2 - 1)) > 530)
                data.AddError(LangText("Member", "Chk_BS_Simple4"));
        } else if (sd::TooNear(gap, leastGap)) {
            data.AddError(LangText("Member", "Chk_BS_Simple1"));
            data.AddRequired(gapAtLeast);
        }
    } else if (IsBeam && data.SheetErrorCount == 0 && joint && joint->Framing == 1 &&
               (IsUsed(joint->fp) || IsUsed(joint->cl2)) && sd::TooNear(gap, leastGap)) {
        data.AddError(LangFormat("Member", "GapBelowLeast", {gapField, gap, leastGap}));
        data.AddRequired(gapAtLeast);
    }

    if (Notch)
        Notch->Check(data);
    return data.Clean();
}

// ---------------------------------------------------------------------------------
// Notch of the supported beam

bool TNotch::Check(TCheckData& data)
{
    if (!Present)
        return true;
    if (!data.BeginSheet("SheetNotch"))
        return data.Clean();
    if (typ > 0) {
        if (l <= 0) data.AddNotComplete("L");
        if (h <= 0) data.AddNotComplete("H");
        // A square corner has no radius; a round hole at the corner needs one.
        if (HasCornerHole() ? r <= 0 : r < 0) data.AddNotComplete("R");
        data.AddBounded("L", Quantity::Size, l);
        data.AddBounded("H", Quantity::Size, h);
        data.AddBounded("R", Quantity::Size, r);
    } else {
        data.AddError(LangText("Notch", "Configuration") + " " + data.NotSelected);
    }

    const TJointData* joint = data.Joint;
    const TMember* b = joint ? joint->b.get() : nullptr;
    const TMember* c = joint ? joint->c.get() : nullptr;
    if (data.SheetErrorCount == 0 && joint && joint->Framing == 1 && b && c) {
        const double base = c->GetTf() + c->GetR1();  // flange and root of the supporting member
        const bool top = TNotch::CutsTop(typ);
        const bool bottom = TNotch::CutsBottom(typ);
        // A notch need not clear what the beam's end clears, nor flanges that a beam on a
        // column's flange or web does not run into.
        const bool clear = EndClearsTheSupportingFlanges(*joint);
        if ((data.DesignCode == 1 || data.DesignCode == 2) && BeamToBeam(*joint) && !clear) {
            // The notch clears the supporting member's flange and root, at the top ...
            const double needL = (c->GetB() - c->GetTw()) / 2 - b->gap + 5;
            if (base > c->e) {
                const double need = base - c->e;
                if (h < need) {
                    data.AddError(LangText("Checkdata", "Notch1"));
                    data.AddRequired(AtLeast("H", need));
                }
                if (l < needL) {
                    data.AddError(LangText("Checkdata", "Notch1"));
                    data.AddRequired(AtLeast("L", needL));
                }
            }
            // ... and at the bottom.
            const double X = b->GetH() + c->e;
            const double Y = c->GetH() - c->GetTf() - c->GetR1();
            if (X > Y) {
                if (h < X - Y) {
                    data.AddError(LangText("Checkdata", "Notch2"));
                    data.AddRequired(AtLeast("H", X - Y));
                }
                if (l < needL) {
                    data.AddError(LangText("Checkdata", "Notch1"));
                    data.AddRequired(AtLeast("L", needL));
                }
            }
        } else if (data.DesignCode == 3 && BeamToBeam(*joint)) {
            const double needL = OptimalLength(joint, 10);
            if (!clear && l < needL) {
                data.AddWarning(LangText("Notch", "Chk_BS_Simple1"));
                data.AddRequired("L " + Symbol(GreaterEqual) + " " + AtLeastTenth(needL) + " mm");
            }
            const std::string hHint = "H " + Symbol(GreaterEqual) + " ";
            if (!clear && top && h < base - c->e) {
                data.AddWarning(LangText("Notch", "Chk_BS_Simple2"));
                data.AddRequired(hHint + AtLeastTenth(base - c->e) + " mm");
            }
            const double needBottom = b->GetH() - c->GetH() + base + c->e;
            if (!clear && bottom && h < needBottom) {
                data.AddWarning(LangText("Notch", "Chk_BS_Simple5"));
                data.AddRequired(hHint + AtLeastTenth(needBottom) + " mm");
            }
            // Edge distances of the beam web's bolts from the notch.
            const bool fin = IsUsed(joint->fp);
            if (!IsUsed(joint->ep) && (fin || IsUsed(joint->cl2))) {
                const double topEdge = fin ? joint->fp->e : joint->cl2->e;
                const double len = fin ? joint->fp->h : joint->cl2->Angle->L;
                const TBoltData& G = fin ? *joint->fp->Bolts : *joint->cl2->BeamBolts;
                const int n = std::clamp(G.n2, 0, TBoltData::MaxBolts);
                const double dTop = topEdge + G.p2[0] - h;
                const double dBot = b->GetH() - topEdge - len + G.p2[static_cast<size_t>(n)] - h;
                const double fy = b->Material ? b->Material->GetFy(0) : 0.0;
                // 11 t sqrt(275 / py); without a strength the material check has spoken.
                if (fy > 0) {
                    const double lim = zub::simpledetailing::LargestEdgeDistance(zub::simpledetailing::CodeBS5950,
                                                                                 b->GetTw(), fy, data.Corrosive);
                    // The notch deep enough that the distance keeps to the limit.
                    if (top && dTop > lim) {
                        data.AddWarning(LangText("Notch", "Chk_BS_Simple3"));
                        data.AddRequired(hHint + AtLeastTenth(h + dTop - lim) + " mm");
                    }
                    if (bottom && dBot > lim) {
                        data.AddWarning(LangText("Notch", "Chk_BS_Simple4"));
                        data.AddRequired(hHint + AtLeastTenth(h + dBot - lim) + " mm");
                    }
                }
                // The smallest distance from the cut is the rule every code shares, below.
            }
        }
    }
    // The fin plate or cleat stands on what the notches leave of the web, and its bolts
    // keep their least edge distance from a cut, whatever the beam is connected to: the
    // rule the simple library keeps as well. A header plate, welded across the beam's
    // end, may stand past a cut: its weld on the web left is its plate's rule.
    if (data.SheetErrorCount == 0 && joint && typ > 0 && joint->Framing == 1 && b && !IsUsed(joint->ep)) {
        if (const auto w = WebConnection(*joint)) {
            namespace sd = zub::simpledetailing;
            sd::TWebConnection web = WebRules(*joint, *w, data.DesignCode);
            web.notchType = typ;
            web.notchDepth = h;
            web.notchRadius = r;
            // Each finding asks what clears it, field by field as the pages label them:
            // the notch's depth H (whole mm down, a corner hole's radius beyond it) or the
            // plate's or cleat's place e below the beam's top (whole mm, away from the cut).
            const double hole = typ == 2 || typ == 4 || typ == 6 ? r : 0.0;
            const std::string le = " " + Symbol(LessEqual) + " ", ge = " " + Symbol(GreaterEqual) + " ";
            const auto depthNeed = [&](double deepest) {
                return deepest > 0 ? "H" + le + Floor(deepest) + " mm" : std::string();
            };
            // The part (and its rows) moved by `shift` [mm], down when positive.
            const auto placeNeed = [&](double shift) {
                const double e = w->top + shift;
                if (shift > 0)
                    return "e" + ge + Ceil(e) + " mm";
                if (std::floor(e) >= 0)
                    return "e" + le + Floor(e) + " mm";
                return std::string();
            };
            // Either clears the finding: one requirement, the two joined by "or".
            const auto requireEither = [&](const std::string& one, const std::string& other) {
                if (!one.empty() && !other.empty())
                    data.AddRequired(one + "   " + LangText("CheckData", "Or") + "   " + other);
                else if (!one.empty() || !other.empty())
                    data.AddRequired(one.empty() ? other : one);
            };
            bool partTold = false, rowTold = false;
            // The part against the web left: a part longer than the web between a cut
            // and the other flange with its root fits by its length alone.
            const sd::TPartOnWeb on = sd::PartOnWeb(web);
            const std::string lengthLabel =
                IsUsed(joint->cl2) ? LangText("Cleat", "Length") : LangText("Plate", "Height");
            for (const sd::TWebFinding& f : sd::WebFindings(web)) {
                if (f.kind == sd::TWebFinding::Kind::PartInCut) {
                    // Where the flange with its root reaches deeper than the cut, the
                    // part's page tells.
                    if (f.bottom ? !on.bottomByCut : !on.topByCut)
                        continue;
                    if (!std::exchange(partTold, true)) {
                        data.AddError(LangText("Checkdata", "Notch3"));
                        const double deepest =
                            std::floor(f.bottom ? b->GetH() - (w->top + w->length) - hole : w->top - hole);
                        requireEither(depthNeed(deepest),
                                      on.tooLong ? PlaceAndLengthNeed(data, on, !f.bottom, lengthLabel)
                                                 : placeNeed(f.bottom ? -on.intoBottom : on.intoTop));
                    }
                    continue;
                }
                if (std::exchange(rowTold, true))
                    continue;  // the row nearest the cut tells
                // The notch depth that leaves the row its distance, whole mm down.
                const double fromFace = f.bottom ? b->GetH() - w->rows[static_cast<size_t>(f.row - 1)]
                                                 : w->rows[static_cast<size_t>(f.row - 1)];
                if (f.distance <= 0) {
                    data.AddError(LangText("Checkdata", "Notch4"));
                } else if (data.DesignCode == 3) {
                    data.AddError(LangText("Notch", f.bottom ? "Chk_BS_Simple7" : "Chk_BS_Simple6") + " (" +
                                  Refused(f.distance, f.least) + " mm < " + AtLeastTenth(f.least) + " mm)");
                } else {
                    data.AddError(LangFormat("Checkdata", f.bottom ? "Notch6" : "Notch5",
                                             {static_cast<long long>(f.row), f.distance, f.least}));
                }
                requireEither(depthNeed(sd::DeepestNotch(typ, r, fromFace, f.least)),
                              placeNeed(f.bottom ? f.distance - f.least : f.least - f.distance));
            }
        }
    }
    data.EndSheet(LangText("ComponentInput", "Notch"));
    return data.Clean();
}

// ---------------------------------------------------------------------------------
// Plates

namespace {

/// BS 5950-1: a plate or cleat at least 0.6 of the supported beam's depth, the field as
/// its page names it and the figure rounded up to the tenth that the field shows.
std::string AtLeastOfBeamDepth(const std::string& field, const TMember& beam)
{
    return field + " " + Symbol(GreaterEqual) + " 0.6 h#Db#d = " + Dec1(std::ceil(0.6 * beam.GetH() * 10 - 1e-9) / 10) + " mm";
}

/// BS 5950-1 ductility of a fin plate: the limit of a part's thickness is 0.5 d for
/// S 275 and 0.42 d for S 355; 0 for other grades (the rule does not apply).
double FinPlateLimit(const std::string& grade, double d)
{
    const std::string key = GradeKey(grade);
    if (key == "S275")
        return 0.5 * d;
    if (key == "S355")
        return 0.42 * d;
    return 0.0;
}

/// The end or header plate's two bolt columns stand either side of the beam's web, and
/// of the column's web where the plate is bolted to the column's flange; the gauge w
/// is what the plate's width leaves between the two edge distances. A column whose
/// distance m to the web's weld or root is not positive stands in the web: the plate
/// cannot be bolted (m = (w - t_w) / 2 - 0.8 a_w sqrt(2) at the beam, (w - t_wc) / 2 -
/// 0.8 r_c at the column). One column alone stands on the axis, in the web. The gauge
/// and the edge distances hang together on the plate's width, so the requirement is the
/// one that meets every rule across the plate.
void CheckBoltColumnsClearTheWebs(const TPlate& plate, const TJointData& joint, TCheckData& data)
{
    const TBoltData& g = *plate.Bolts;
    if (joint.Framing == 1 && g.n2 == 2) {
        const double w = zub::simpledetailing::HeaderGauge(g.p2, g.n2);
        // A simple joint's header plate: the rules of its design code across the plate,
        // as the simple library refuses a data file by. Each finding names the gauge
        // (the grid's pitch across) and what it must clear; the one requirement meets
        // them all, so that typed it is not followed by the next.
        const TSimpleAcross a = SimpleHeaderAcross(joint, data.DesignCode, plate.b, g.p2[0], w);
        const std::string gauge = GridEntryName(gridHorizontal, 1, 2);
        if (a.pitchShort)
            data.AddFinding(LangFormat("Plate", "GaugeBelowLeastPitch",
                                     {gauge, w, std::string(zub::simpledetailing::LeastGaugeFormula(data.DesignCode)),
                                      a.leastPitch}));
        if (a.inWelds)
            data.AddFinding(LangMarkupFormat("Plate", "HolesInWebWelds", {gauge, w, a.atWeldToes}));
        if (a.inRoots)
            data.AddFinding(LangMarkupFormat("Plate", "HolesInColumnRoot", {gauge, w, a.atColumnRoots}));
        if (a.pitchShort || a.inWelds || a.inRoots) {
            if (const std::string need = EndPlateAcrossRequirement(joint, data.Corrosive, data.DesignCode); !need.empty())
                data.AddRequired(need);
        } else {
            WarnBelowNormalGauge(data, gauge, w, g.Bolt.d0);
        }
        return;
    }
    const double w = g.n2 >= 2 ? plate.b - 2 * g.p2[0] : 0.0;
    // The holes clear of the beam web's weld and of the column web's root, by the rule
    // the moment library's reader refuses a data file by; the finding names the gauge
    // and the least that clears it.
    const TEndPlateBesideWebs webs = EndPlateBesideWebs(joint, w);
    const std::string gauge = GridEntryName(gridHorizontal, 1, 2);
    const bool welded = joint.c && joint.c->proftyp != TMember::kRolled;
    bool clear = true;
    for (const auto& [web, key] : {std::pair{&webs.beam, "BoltColumnInBeamWeb"},
                                   std::pair{&webs.column, welded ? "BoltColumnInColumnWeld" : "BoltColumnInColumnWeb"}}) {
        if (!web->shortOf())
            continue;
        data.AddFinding(LangMarkupFormat("Plate", key, {gauge, w, AtLeastTenth(web->leastGauge())}));
        clear = false;
    }
    if (!clear)
        if (const std::string need = EndPlateAcrossRequirement(joint, data.Corrosive); !need.empty())
            data.AddRequired(need);
}

/// A moment joint's end plate: its two bolt columns stand the edge distance in from
/// either edge of its width, and a width that leaves them a gauge below d0 makes their
/// holes overlap, as the moment library's reader refuses a data file by. The finding
/// names the width and the edge distance, the fields the user gives, with what clears
/// each; an edge distance below the code's least is not offered, as it is refused in
/// turn.
void CheckBoltColumnsApart(const TPlate& plate, TCheckData& data, const std::string& width)
{
    namespace holes = zub::holes;
    const TBoltData& g = *plate.Bolts;
    const double e = g.p2[0], d0 = g.Bolt.d0;
    // One column alone has no gauge: it stands on the axis, in the webs (below).
    if (g.n2 == 1 || !(plate.b > 0) || !(e > 0) || !(d0 > 0))
        return;
    const double w = holes::columnGauge(plate.b, e);
    if (!holes::overlap(w, d0))
        return;
    const std::string edge = GridEntryName(gridHorizontal, 0, 2);
    data.AddFinding(LangMarkupFormat("Plate", "BoltColumnsOverlap",
                                     {width, Refused(plate.b, holes::leastWidthOfColumns(e, d0)), edge,
                                      Refused(e, holes::largestEdgeOfColumns(plate.b, d0)),
                                      Refused(w, holes::leastPitch(d0)), AtLeastTenth(holes::leastPitch(d0))}));
    std::string need = width + " " + Symbol(GreaterEqual) + " " + AtLeastTenth(holes::leastWidthOfColumns(e, d0)) + " mm";
    const double largestEdge = holes::largestEdgeOfColumns(plate.b, d0);
    if (largestEdge >= holes::leastEdgeDistance(holes::DesignCode::Eurocode3, d0))
        need += "   or   " + edge + " " + Symbol(LessEqual) + " " + AtMostTenth(largestEdge) + " mm";
    data.AddRequired(need);
}

}  // namespace

bool TPlate::Check(TCheckData& data)
{
    if (!Present)
        return true;
    const bool fin = Kind == kFinPlate;
    const TJointData* joint = data.Joint;
    const int codConn = joint ? joint->Cod_Conn : CodConn;
    const std::string title = LangText("ComponentInput", fin ? "FinPlate" : codConn == 11 ? "HeaderPlate" : "EndPlate");
    if (data.BeginSheet(fin ? "SheetFinPlate" : "SheetEndPlate")) {
        // Named as the plate's page labels them.
        const std::string height = LangText("Plate", "Height"), width = LangText("Plate", "Width"),
                          thickness = LangText("Plate", "Thickness");
        if (h <= 0) data.AddNotComplete(height);
        if (b <= 0) data.AddNotComplete(width);
        if (t <= 0) data.AddNotComplete(thickness);
        data.AddBounded(height, Quantity::Size, h, true);
        data.AddBounded(width, Quantity::Size, b, true);
        data.AddBounded(thickness, Quantity::Thickness, t, true);
        data.AddBounded("e", Quantity::Length, e);
        // A fin plate's welds to the supporting member are its only hold: a throat of
        // nothing is a weld of nothing, which the simple library refuses as well.
        if (fin) {
            if (!(awb_w > 0))
                data.AddNotComplete("a#Dw#d");
            data.AddBounded("a#Dw#d", Quantity::Thickness, awb_w, true);
        }
        if (Material)
            Material->Check(data);
        if (Bolts)
            Bolts->Check(data);
        if (!fin && Bolts && joint && joint->Framing == 2)
            CheckBoltColumnsApart(*this, data, width);
        // The part's length and place are all these rules need: a finding of its bolts
        // (a list that does not add up to it) leaves them to judge.
        if (fin && data.SheetIncompleteCount == 0 && joint)
            CheckPartOnFlanges(*joint, data, height);
        if (!fin && data.SheetIncompleteCount == 0 && joint)
            CheckHeaderWithinBeam(*joint, data, height);
        data.EndSheet(title);
        if (!fin && Bolts && Bolts->n2 > 2)
            data.AddError(LangText("Plate", "BoltColumns"));
    }

    if (!fin && data.SheetPlacesIncomplete() == 0 && joint && joint->b && Bolts)
        CheckBoltColumnsClearTheWebs(*this, *joint, data);

    if (data.SheetErrorCount == 0 && SimpleBS(data) && joint->b) {
        const TMember& beam = *joint->b;
        if (h + 1e-10 < 0.6 * beam.GetH()) {
            data.AddWarning(LangText("Plate", "Chk_BS_Simple1"));
            data.AddRequired(AtLeastOfBeamDepth(LangText("Plate", "Height"), beam));
        }
        if (fin) {
            const double d = Bolts ? Bolts->Bolt.d : 0.0;
            const double twmax = beam.Material ? FinPlateLimit(beam.Material->GetMaterialName(0), d) : 0.0;
            const double tpmax = Material ? FinPlateLimit(Material->GetMaterialName(0), d) : 0.0;
            if (twmax > 0 && tpmax > 0 && beam.GetTw() > twmax && t > tpmax) {
                data.AddWarning(LangText("Plate", "Chk_BS_Simple2"));
                data.AddRequired("tp " + Symbol(LessEqual) + " " + AtMostTenth(tpmax) + " mm   or   tw " +
                                 Symbol(LessEqual) + " " + AtMostTenth(twmax) + " mm");
            }
            // Its welds are judged with the welds (TJointData::Check).
        } else if (t < 8 || t > 10) {
            data.AddWarning(LangText("Plate", "Chk_BS_Simple4"));
        }
    }
    return data.Clean();
}

// ---------------------------------------------------------------------------------
// Cleats

bool TCleat::Check(TCheckData& data)
{
    if (!Present)
        return true;
    const bool web = Kind == kWebCleats;
    if (data.BeginSheet(web ? "SheetCleat2" : "SheetCleat1")) {
        if (Angle->size.empty())
            data.AddError(NotSelected(data, LangText("Cleat", "Size")));
        else if (Angle->SizeNotFound)
            data.AddError(LangText("Cleat", "Size") + " L " + Angle->size + " " + data.CheckText("SectionNotFound"));
        if (Angle->L <= 0)
            data.AddNotComplete(LangText("Cleat", "Length"));
        data.AddBounded(LangText("Cleat", "Length"), Quantity::Size, Angle->L, true);
        data.AddBounded("e", Quantity::Length, e);
        if (Angle->Material)
            Angle->Material->Check(data);
        // Each leg's findings begin with the leg's name, as the page's tabs call it, and
        // each leg is checked whole whatever the other's faults.
        const int ownerErrors = data.SheetPlacesIncomplete();
        for (const auto& [group, leg] : {std::pair{ColumnBolts.get(), "Leg1"}, std::pair{BeamBolts.get(), "Leg2"}})
            if (group) {
                data.Subject = LangText("Cleat", leg);
                group->CheckGroup(data, ownerErrors);
                data.Subject.clear();
            }
        if (web && data.SheetIncompleteCount == 0 && data.Joint)
            CheckPartOnFlanges(*data.Joint, data, LangText("Cleat", "Length"));
        data.EndSheet(LangText("ComponentInput", web ? "WebCleat" : "FlangeCleat"));
    }

    const TJointData* joint = data.Joint;
    if (web && data.SheetErrorCount == 0 && SimpleBS(data) && joint->b && ColumnBolts && BeamBolts) {
        const TMember& beam = *joint->b;
        if (Angle->tf > 10)
            data.AddWarning(LangText("Cleat", "Chk_BS_Simple1"));
        if (0.6 * beam.GetH() > Angle->L) {
            data.AddWarning(LangText("Cleat", "Chk_BS_Simple2"));
            data.AddRequired(AtLeastOfBeamDepth(LangText("Cleat", "Length"), beam));
        }
        if (ColumnBolts->n1 > 1)
            data.AddError(LangText("Cleat", "Chk_BS_Simple3"));
        if (BeamBolts->n1 > 2)
            data.AddError(LangText("Cleat", "Chk_BS_Simple4"));
        if (BeamBolts->n1 == 2 && 2.5 * BeamBolts->Bolt.d > BeamBolts->p1[1]) {
            data.AddError(LangText("Cleat", "Chk_BS_Simple5"));
            data.AddRequired(LangText("Cleat", "Leg2") + ": " + GridEntryName(gridHorizontal, 1, BeamBolts->n1) + " " +
                             Symbol(GreaterEqual) + " " + AtLeastTenth(2.5 * BeamBolts->Bolt.d) + " mm");
        }
        // Cross-centres of the bolts in the supporting member.
        // g = 2 e2 + t_w, e2 the column leg's bolts from the heel: asked of that field.
        const double g = 2 * ColumnBolts->p1[0] + beam.GetTw();
        const std::string e2 = LangText("Cleat", "Leg1") + ": " + GridEntryName(gridHorizontal, 0, ColumnBolts->n1);
        if (g > 140) {
            data.AddWarning(LangText("Cleat", "Chk_BS_Simple6"));
            data.AddRequired("g " + Symbol(LessEqual) + " 140 mm: " + e2 + " " + Symbol(LessEqual) + " " +
                             AtMostTenth((140 - beam.GetTw()) / 2) + " mm");
        }
        if (g < 90) {
            data.AddWarning(LangText("Cleat", "Chk_BS_Simple7"));
            data.AddRequired("g " + Symbol(GreaterEqual) + " 90 mm: " + e2 + " " + Symbol(GreaterEqual) + " " +
                             AtLeastTenth((90 - beam.GetTw()) / 2) + " mm");
        }
    }
    return data.Clean();
}

// ---------------------------------------------------------------------------------
// Haunch

bool THaunch::Check(TCheckData& data)
{
    if (!Present)
        return true;
    if (!data.BeginSheet("SheetHaunch"))
        return data.Clean();
    if (l <= 0) data.AddNotComplete("l");
    if (h <= 0) data.AddNotComplete("h");
    if (b <= 0) data.AddNotComplete("b");
    if (tw <= 0) data.AddNotComplete("t#Dw#d");
    if (tf <= 0) data.AddNotComplete("t#Df#d");
    data.AddBounded("l", Quantity::Size, l, true);
    data.AddBounded("h", Quantity::Size, h, true);
    data.AddBounded("b", Quantity::Size, b, true);
    data.AddBounded("t#Dw#d", Quantity::Thickness, tw, true);
    data.AddBounded("t#Df#d", Quantity::Thickness, tf, true);
    if (Material)
        Material->Check(data);
    // A welded haunch (code 2, only from a data file handed over): its weld throats
    // widen the compression zones, and the joint has no place for them. They are 0 mm,
    // no weld, as the library takes a file that gives them so: said, not refused.
    if (data.Joint && data.Joint->Cod_hb == 2)
        data.AddWarning(LangText("Checkdata", "HaunchWelds"));
    if (data.SheetErrorCount == 0) {
        if (3 * tf > b)
            data.AddWarning(LangText("Checkdata", "Haunch1"));
        // No bolt row within 30 mm of the haunch flange.
        const TJointData* joint = data.Joint;
        if (joint && IsUsed(joint->ep) && joint->b) {
            const TBoltData& g = *joint->ep->Bolts;
            const double y0 = joint->b->GetH() - joint->ep->e + h;
            double y = 0.0;
            const int rows = std::clamp(g.n1, 0, TBoltData::MaxBolts);
            for (int i = 1; i <= rows; ++i) {
                y += g.p1[static_cast<size_t>(i - 1)];
                if (std::fabs(y - y0) < 30)
                    data.AddError(LangFormat("Checkdata", "Haunch2", {static_cast<long long>(i)}));
            }
        }
    }
    data.EndSheet(LangText("ComponentInput", "Haunch"));
    return data.Clean();
}

// ---------------------------------------------------------------------------------
// Material, inside the owner's sheet

std::vector<TStrengthFinding> OwnStrengthFindings(const TMetal& m, bool momentJoint, bool din)
{
    std::vector<TStrengthFinding> found;
    if (!m.IsUserMaterial)
        return found;
    static constexpr std::array<std::pair<const char*, const char*>, 3> kTabs = {
        {{"Beam data", "Flange"}, {"Beam data", "Web"}, {"Member", "LowerFlange"}}};
    const std::string material = m.MaterialKind == 1
                                     ? LangText("ComponentInput", "Bolts") + ": " + LangText("EndPlate", "Grade")
                                     : LangText("MainInput", "Material");
    // A moment joint's lower flange takes the upper flange's strengths: the moment
    // library is handed those of the flange and the web.
    const int parts = std::clamp(m.StrengthParts, 1, momentJoint ? 2 : 3);
    for (int part = 0; part < parts; ++part) {
        const auto [section, key] = kTabs[static_cast<std::size_t>(part)];
        const std::string field = parts > 1 ? material + ", " + LangText(section, key) : material;
        const double fy = m.GetFy(part), fu = m.GetFu(part);
        if (parts == 1 && fy <= 0)
            found.push_back({field + ": f#Dy#d", true});
        if (parts == 1 && fu <= 0)
            found.push_back({field + ": f#Du#d", true});
        bool bounded = false;
        for (const auto& [symbol, value] : {std::pair<const char*, double>{": f#Dy#d", fy}, {": f#Du#d", fu}})
            if (std::string problem = BoundProblem(field + symbol, Quantity::Strength, value, true); !problem.empty()) {
                found.push_back({std::move(problem), false});
                bounded = true;
            }
        // Strengths within their bounds the libraries still refuse, by the one rule.
        const zub::strengths::StrengthsHold rules = zub::strengths::strengthsHold(fy, fu, m.MaterialKind == 1, din);
        if (bounded || rules.holds())
            continue;
        if (rules.yieldAboveTensile)
            found.push_back({LangMarkupFormat("CheckData", "YieldAboveTensile",
                                        {field, zub::formatShortest(fy), zub::formatShortest(fu)}),
                             false});
        else
            found.push_back({LangMarkupFormat("CheckData", "BeyondDinWelds",
                                        {field, zub::formatShortest(fy),
                                         zub::formatFixed(zub::welds::alphaW(fy), 3),
                                         zub::formatFixed(zub::welds::alphaWEnds(), 1)}),
                             false});
    }
    return found;
}

namespace {

/// The strengths of a user-defined material in the owner's sheet (`OwnStrengthFindings`).
void CheckOwnStrengths(const TMetal& m, TCheckData& data)
{
    const bool before = data.OfStrengths;
    data.OfStrengths = true;
    for (const TStrengthFinding& f : OwnStrengthFindings(m, data.Joint && data.Joint->Framing == 2, data.DesignCode == 2)) {
        if (f.notGiven)
            data.AddNotComplete(f.text);
        else
            data.AddError(f.text);
    }
    data.OfStrengths = before;
}

}  // namespace

bool TMetal::Check(TCheckData& data)
{
    if (IsUserMaterial) {
        if (UserName.empty())
            data.AddWarning(LangText("MainInput", "Material") + " " + data.NotGiven);
        CheckOwnStrengths(*this, data);
    } else if (!GradeChosen(0)) {
        if (MaterialKind == 1)
            data.AddError(LangText("ComponentInput", "Bolts") + ": " + NotSelected(data, LangText("EndPlate", "Grade")));
        else
            data.AddError(NotSelected(data, LangText("MainInput", "Material")));
    }
    if (data.SheetErrorCount == 0 && SimpleBS(data) && MaterialKind == 0) {
        const std::string grade = GradeKey(GetMaterialName(0));
        if (grade != "S275" && grade != "S355")
            data.AddError(LangText("Material", "Chk_BS_Simple1"));
    }
    return data.Clean();
}
