// The form's check of a moment joint's sections by the rules the moment library
// computes them by.
#include "sectionchecks.h"

#include "checkdata.h"
#include "checktext.h"
#include "jointdata.h"
#include "material.h"
#include "member.h"
#include "plate.h"
#include "boltdata.h"
#include "mylib.h"

#include "common/fileread.h"
#include "common/filenames.h"
#include "common/sectionrules.h"
#include "common/stiffenerlayout.h"
#include "common/weakaxistable.h"

#include <cmath>
#include <numbers>
#include <string>

using namespace checktext;
namespace sr = zub::sections;

namespace {

/// A member's plates as the writer hands them to the library: one flange for both.
sr::IPlates PlatesOf(const TMember& m)
{
    const bool welded = m.proftyp == TMember::kWelded;
    return {m.GetH(), m.GetB(), m.GetTf(), m.GetTw(), welded ? 0.0 : m.GetR1(), welded ? m.GetA1() : 0.0, welded};
}

/// Every plate of the section given: the completeness rules speak of the others.
bool Given(const sr::IPlates& s)
{
    return s.h > 0 && s.b > 0 && s.tf > 0 && s.tw > 0;
}

std::string Least(const std::string& field, double value)
{
    return field + " " + Symbol(GreaterEqual) + " " + AtLeastTenth(value) + " mm";
}

std::string Most(const std::string& field, double value)
{
    return field + " " + Symbol(LessEqual) + " " + AtMostTenth(value) + " mm";
}

std::string Either(const std::string& one, const std::string& other)
{
    return one + "   " + LangText("SectionRules", "Or") + "   " + other;
}

/// A value that clears a strict bound at the tenth the field shows: one tenth past it
/// when the tenth would meet it.
double TenthAbove(double x) { return std::floor(x * 10.0 + 1e-6) / 10.0 + 0.1; }
double TenthBelow(double x) { return std::ceil(x * 10.0 - 1e-6) / 10.0 - 0.1; }

void CheckClearWeb(const TMember& m, TCheckData& data)
{
    const sr::IPlates s = PlatesOf(m);
    if (!Given(s))
        return;
    const sr::ClearWebDepth web = sr::clearWebDepth(s);
    if (web.holds())
        return;
    const std::string name = LangText("MainInput", m.IsBeam ? "Beam" : "Column");
    data.AddFinding(name + ": " + LangFormat("SectionRules", "NoClearWeb", {web.d}));
    data.AddRequired(name + ": " + Least("h", TenthAbove(s.h - web.d)));
}

/// A column on its weak axis is calculated only for a joint the library's table holds,
/// looked up by the number the joint ID begins with.
void CheckWeakAxisTableLine(const TJointData& joint, TCheckData& data)
{
    std::string table;
    if (!zub::readFileBytes(zub::findFileNoCase(AppDir, zub::weakaxis::kWeakAxisTable), table))
        return;  // the library says where it looked
    std::string id3 = joint.Joint_ID.substr(0, 3);
    id3.resize(3, ' ');
    const auto number = zub::weakaxis::jointNumber(id3);
    if (number && zub::weakaxis::lookUpWeakAxisStiffness(table, *number).found)
        return;
    if (!data.BeginSheet("TabSheetGeneral"))
        return;
    const std::string held = zub::weakaxis::jointNumbersHeld(table);
    data.AddFinding(number ? LangFormat("SectionRules", "WeakAxisNotInTable", {static_cast<long long>(*number), held})
                           : LangFormat("SectionRules", "WeakAxisNoNumber", {held}));
    data.AddRequired(LangFormat("SectionRules", "WeakAxisClears", {LangText("MainInput", "ColumnStrongAxis"), held}));
    data.EndSheet(LangText("MainInput", "General"));
}

/// The column flange of a welded joint is checked unstiffened in the pass of the
/// positive moment when its layout has no tension stiffener. The negative moment alone
/// is calculated with the layout turned upside down, which the library works out: with
/// stiffeners, the check leaves that pass to it.
bool FlangeCheckedUnstiffened(const TJointData& joint)
{
    const bool stiffened = joint.flag_st && joint.Cod_s != 0;
    if (joint.MomentSign == 2)
        return !stiffened;
    return !(stiffened && zub::stiffeners::layoutOf(joint.Cod_s).tension);
}

}  // namespace

void CheckMomentSections(const TJointData& joint, TCheckData& data)
{
    if (joint.Framing != 2 || !joint.b || !joint.b->Present || !data.SheetOpen())
        return;
    const TMember& beam = *joint.b;
    const bool column = joint.c && joint.c->Present;
    const int before = data.SheetErrorCount;
    CheckClearWeb(beam, data);
    if (column)
        CheckClearWeb(*joint.c, data);
    // The column's rules take its clear web.
    if (!column || data.SheetErrorCount > before || !joint.c->Material)
        return;
    const TMember& c = *joint.c;
    const sr::IPlates s = PlatesOf(c);
    const std::string columnName = LangText("MainInput", "Column") + ": ";
    if (Given(s)) {
        // The column web yields in shear before it buckles.
        const sr::WebSlenderness web = sr::columnWebSlenderness(s, c.Material->PartFy(1, s.tw));
        if (!web.holds) {
            data.AddFinding(columnName + LangFormat("SectionRules", "WebSlender", {"t" + Sub("w"), web.d / s.tw, web.limit}));
            data.AddRequired(columnName + Either(Least("t" + Sub("w"), web.leastTw), Most("h", web.mostH)));
        }
    }
    // A column on its weak axis: its web wider than what the end plate loads on it.
    const TPlate* ep = joint.ep && joint.ep->Present ? joint.ep.get() : nullptr;
    if (!c.strong && ep && ep->Bolts && Given(s) && ep->b > 0) {
        const sr::IPlates web{s.h, s.b, s.tf, s.tw, s.welded ? 0.0 : s.r, 0.0, false};
        const sr::WeakAxisWeb w = sr::weakAxisWeb(web, ep->b, ep->Bolts->p2[0], ep->Bolts->Bolt.WidthAcrossCorners);
        if (!w.holds) {
            data.AddFinding(columnName + LangFormat("SectionRules", "WeakAxisWebNarrow", {"t" + Sub("f"), w.b, w.loaded}));
            std::string clears = Least(columnName + "h", TenthAbove(w.leastH));
            if (w.mostPlateWidth > 0)
                clears = Either(clears, Most(LangText("ComponentInput", "EndPlate") + ": " + LangText("Plate", "Width"),
                                             TenthBelow(w.mostPlateWidth)));
            data.AddRequired(clears);
        }
    }
    // A beam welded to the column flange: the flange takes the beam's tension flange
    // unstiffened, under each moment sign calculated.
    const bool welded = !(joint.ep && joint.ep->Present) && c.strong && beam.Material;
    if (welded && Given(s) && FlangeCheckedUnstiffened(joint)) {
        const double alpha = beam.al_deg * std::numbers::pi / 180.0;
        const double tfb = beam.GetTf() / (std::fabs(std::cos(alpha)) > 0 ? std::cos(alpha) : 1.0);
        const sr::WeldedColumnFlange f = sr::weldedColumnFlange(
            s, c.Material->PartFy(0, s.tf), beam.GetB(), tfb, beam.Material->PartFy(0, beam.GetTf()));
        if (!f.holds) {
            data.AddFinding(LangFormat("SectionRules", "FlangeTooWeak", {"b" + Sub("eff"), f.beff, "b" + Sub("fb"), f.least}));
            std::string clears = Most(LangText("MainInput", "Beam") + ": b", f.mostBfb);
            if (f.leastTfc > 0)
                clears = Either(Least(columnName + "t" + Sub("f"), f.leastTfc), clears);
            data.AddRequired(clears);
        }
    }
}

void CheckWeakAxisTable(const TJointData& joint, TCheckData& data)
{
    if (joint.Framing == 2 && joint.b && joint.b->Present && joint.c && joint.c->Present && !joint.c->strong)
        CheckWeakAxisTableLine(joint, data);
}
