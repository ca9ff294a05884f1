// A moment joint handed over by another program: a moment interface file taken back
// into the joint. Every value that the writer puts into the file comes back from it,
// so that writing, importing and writing again gives the same file; what the file does
// not hold keeps the value the joint had. The file is read as the moment library reads
// it (a record's second value, when above 0, is its value; codes are their first value
// cut to an integer), and it may come in the program's star lines or in the library's
// own (`*BEAM=IPE 360` and the strengths of the records instead of named grades).
#include "interfacefile.h"
#include "interfacewriter.h"
#include "momentrecords.h"

#include "model/boltdata.h"
#include "model/cleat.h"
#include "model/datmodul.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/libtable.h"
#include "model/material.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/plate.h"
#include "model/profilelookup.h"
#include "model/project.h"
#include "model/table.h"

#include "common/files.h"
#include "common/numtext.h"
#include "common/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using Records = zub::momentfile::DataFile;
using zub::momentfile::Switch;
using zub::momentfile::Text;

/// The record codes 1 to 4 of a member (rolled, welded, RHS, CHS) mean present.
bool memberPresent(int code) { return code >= 1 && code <= 4; }

/// Two values that the file's two decimals cannot tell apart.
bool sameSize(double a, double b) { return std::fabs(a - b) < 0.005; }

/// A name without blanks at either end and without the note that the output language
/// adds to a user-defined material ("S 235 (User-defined material)").
std::string materialNameOf(std::string name)
{
    name = std::string(zub::trim(name));
    if (TableMaterialName(name).empty() && !name.empty() && name.back() == ')') {
        const auto open = name.rfind(" (");
        if (open != std::string::npos && open > 0)
            name = std::string(zub::trim(name.substr(0, open)));
    }
    return name;
}

/// The material after the ",  " of a star line that describes a part ("490 x 220 x 20,
/// S 235"); none when the line names none.
std::optional<std::string> materialAfterComma(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    const auto comma = text->rfind(",  ");
    if (comma == std::string::npos)
        return std::nullopt;
    const std::string name = materialNameOf(text->substr(comma + 3));
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

/// The material that a star line of the program names ("*Haunch=S 235"); the library's
/// line of the same key ("*HAUNCH=...") describes the part and names no material, so in
/// a file without the program's member lines only a grade of the table counts.
std::optional<std::string> namedGrade(const Records& f, const char* key)
{
    auto v = f.LibraryStar(key);
    if (v && TableMaterialName(materialNameOf(*v)).empty() && !f.Star("*BeamType") && !f.Star("*ColumnType"))
        return std::nullopt;
    return v;
}

/// The strengths that the file gives for one part of a material: the records of f_y and
/// f_u (0: none) and the thickness t [mm] they belong to; below 0 for a plate, whose
/// strengths are those of the grade's first thickness range.
struct PartRecords {
    int part;
    int fy;
    int fu;
    double t;
};

/// f_y and f_u [N/mm²] of `grade` for the thickness t; none when the table has no range
/// for it.
std::optional<std::pair<double, double>> gradeStrengths(const std::string& grade, double t)
{
    TMetal m;
    m.SetMaterialName(0, grade);
    if (t < 0.0)
        return std::make_pair(m.GetFy(0), m.GetFu(0));
    if (!m.HasStrengthForThickness(0, t))
        return std::nullopt;
    return std::make_pair(m.GetFyForThickness(0, t), m.GetFuForThickness(0, t));
}

/// True when every strength that the file gives is the grade's for its thickness.
bool gradeGives(const Records& f, const std::string& grade, const std::vector<PartRecords>& parts)
{
    for (const PartRecords& p : parts) {
        const auto fy = p.fy > 0 ? f.Given(p.fy) : std::nullopt;
        const auto fu = p.fu > 0 ? f.Given(p.fu) : std::nullopt;
        if (!fy && !fu)
            continue;
        const auto s = gradeStrengths(grade, p.t);
        if (!s || (fy && !sameSize(*fy, s->first)) || (fu && !sameSize(*fu, s->second)))
            return false;
    }
    return true;
}

/// The grades of the Material table: bolt grades ("8.8") or steels; the grades of DIN
/// 18800 only for a DIN 18800 project, whose lists alone offer them.
std::vector<std::string> tableGrades(bool bolt)
{
    std::vector<std::string> names;
    TLibraryTable& table = DM().Material;
    if (!table.Active())
        return names;
    const bool din = Project().DesignCode() == 2;
    for (table.First(); !table.Eof(); table.Next()) {
        const std::string name = table.FieldText("Name");
        if ((name.find('.') != std::string::npos) == bolt && (bolt || din || !DinGrade(name)))
            names.push_back(name);
    }
    return names;
}

/// Names the material of a part after the file: the grade it names, else the grade whose
/// strengths the records give. Where the records give other strengths than the grade's
/// (or no grade has them), the material is the file's own: named as the file names it
/// (or after the grade of its first strengths), with the strengths of the records, so
/// that the joint is calculated with what the caller gave. Parts without records of
/// their own take those of the first part that has them. Neither a name nor a strength:
/// the material stays as it was.
void takeMaterial(const Records& f, TMetal& material, int parts, const std::optional<std::string>& named,
                  const std::vector<PartRecords>& records, bool bolt = false)
{
    const std::string name = named ? materialNameOf(*named) : std::string();
    std::string grade = TableMaterialName(name);
    const bool strengthsGiven = std::any_of(records.begin(), records.end(), [&](const PartRecords& p) {
        return (p.fy > 0 && f.Has(p.fy)) || (p.fu > 0 && f.Has(p.fu));
    });
    if (grade.empty() && strengthsGiven) {
        for (const std::string& candidate : tableGrades(bolt))
            if (gradeGives(f, candidate, records)) {
                grade = candidate;
                break;
            }
    }
    if (!grade.empty() && gradeGives(f, grade, records)) {
        material.IsUserMaterial = false;
        for (int part = 0; part < parts; ++part)
            material.SetMaterialName(part, grade);
        return;
    }
    if (!strengthsGiven)
        return;

    // The file's own strengths, part by part, as given: a strength of 0 too goes back
    // into the file as the caller wrote it (where the library calculates without it, as
    // a bolt's f_y, the file is calculated as handed over, and a material kept as it was
    // would go back with strengths of its own in place of the caller's), and the check
    // names it where the joint needs it.
    std::array<double, 3> fy{}, fu{};
    for (const PartRecords& p : records) {
        fy[p.part] = p.fy > 0 ? f.Value(p.fy) : 0.0;
        fu[p.part] = p.fu > 0 ? f.Value(p.fu) : 0.0;
    }
    // The part whose strengths the others take: the first with f_y, else the first given.
    auto first = std::find_if(records.begin(), records.end(), [&](const PartRecords& p) { return fy[p.part] > 0.0; });
    if (first == records.end())
        first = std::find_if(records.begin(), records.end(), [&](const PartRecords& p) {
            return (p.fy > 0 && f.Has(p.fy)) || (p.fu > 0 && f.Has(p.fu));
        });
    std::string userName = name;
    if (userName.empty() || userName == MaterialNotDefined) {
        // The grade of the first range that has the part's strengths, as the caller
        // will have meant it; else the strengths say what it is.
        for (const std::string& candidate : tableGrades(bolt)) {
            const auto s = gradeStrengths(candidate, -1.0);
            if (s && sameSize(s->first, fy[first->part]) && sameSize(s->second, fu[first->part])) {
                userName = candidate;
                break;
            }
        }
        if (userName.empty())
            userName = "fy " + FloatToDotStr(fy[first->part]);
    }
    material.IsUserMaterial = true;
    material.IsUserStrength = true;
    material.UserName = userName;
    for (int part = 0; part < parts; ++part) {
        const bool own = std::any_of(records.begin(), records.end(),
                                     [&](const PartRecords& p) { return p.part == part && fy[part] > 0.0; });
        material.UsedFy[part] = own ? fy[part] : fy[first->part];
        material.UsedFu[part] = own ? fu[part] : fu[first->part];
    }
}

/// The connection of a file without the program's record 999: an end plate by its code
/// (1 and 4 extended, 2, 3 and 5 flush), flange cleats, else the beam welded on where
/// the file says there is no end plate or gives the welds; 0 where it says nothing of
/// the connection (the joint keeps its own).
int connectionOf(const Records& f)
{
    if (f.Has(999))
        return static_cast<int>(zub::RoundHalfEven(f.Value(999)));
    switch (f.Code(5)) {
        case 1:
        case 4: return 2;
        case 2:
        case 3:
        case 5: return 3;
        default: break;
    }
    if (f.Code(6) != 0 || f.Code(7) != 0)
        return 4;
    return f.Has(5) || f.Code(8) == 1 ? 1 : 0;
}

void takeGeneral(const Records& f, TJointData& joint)
{
    if (f.Has(2))
        joint.SetCodCfg(f.Code(2));
    if (f.Has(3))
        joint.b->SetPresent(memberPresent(f.Code(3)));
    if (f.Has(4))
        joint.c->SetPresent(memberPresent(f.Code(4)));
    if (const int conn = connectionOf(f); conn > 0)
        joint.SetCodConn(conn);
    if (f.Has(5)) {
        joint.ep->cod = f.Code(5);
        joint.ep->SetPresent(joint.ep->cod > 0);
    }
    // A component's code 0 says it is not there.
    if (f.Has(9)) {
        joint.Cod_bp = f.Code(9);
        joint.flag_bp = joint.Cod_bp != 0;
    }
    if (f.Has(10)) {
        joint.Cod_wp = f.Code(10);
        joint.flag_wp = joint.Cod_wp != 0;
    }
    if (f.Has(11)) {
        joint.Cod_s = f.Code(11);
        joint.flag_st = joint.Cod_s != 0;
    }
    if (f.Has(12))
        joint.Cod_bt = f.Code(12);
    if (f.Has(14))
        joint.Cod_forces = f.Code(14);
    if (f.Has(15)) {
        joint.Cod_hb = f.Code(15);
        joint.hb->SetPresent(joint.Cod_hb != 0);
    }
    // The frame as the calculation takes it: a file that gives a code other than 1 or 2
    // is braced, not a joint whose bracing the form would refuse as not chosen. A file
    // that gives no code at all (the program's own, of a joint not yet complete) leaves
    // the bracing to be chosen, as the form asks of a new joint.
    if (f.Has(177))
        joint.Braced = zub::momentfile::bracingTaken(f.Code(177));
    if (f.Code(6) != 0 || f.Code(7) != 0)
        joint.cl1->SetPresent(true);

    // The joint's name as the library reads it; its ID, where the file gives none, the
    // start took from the name or the file's name.
    if (const auto v = f.TextOf(Text::Joint); v && !zub::trim(*v).empty())
        joint.Joint_Nam = std::string(zub::trim(*v));
    if (const auto v = f.TextOf(Text::JointId); v && !zub::trim(*v).empty())
        joint.Joint_ID = std::string(zub::trim(*v));
    if (f.SwitchGiven(Switch::AlTStub))
        joint.SetAlterTStub(f.switchValue(Switch::AlTStub) == 1);
    if (f.SwitchGiven(Switch::DesignProc))
        joint.DesignProc = f.switchValue(Switch::DesignProc);
    // Moment-axial interaction is written as both signs with the interaction asked for.
    if (f.switchValue(Switch::MnInter) == 1)
        joint.MomentSign = 4;
    else if (f.SwitchGiven(Switch::MomentSign))
        joint.MomentSign = f.switchValue(Switch::MomentSign);
    // A welded moment joint has no interaction calculation.
    if (joint.Cod_Conn == 1 && joint.MomentSign == 4)
        joint.MomentSign = 3;
    if (f.SwitchGiven(Switch::WeldDesign))
        joint.WeldOptim = f.switchValue(Switch::WeldDesign) == 2;
}

/// Record numbers of a member's section and strengths, and its star lines.
struct MemberRecords {
    int code, h, b, tf, tw, radius, throat, fyWeb, fuWeb, fyFlange, fuFlange;
    const char* typeKey;
    const char* sizeKey;
    const char* materialKey;
    const char* libraryKey;  //!< the library's description ("*BEAM="), or the program's caption line
};

constexpr MemberRecords kBeam{3, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33,
                              "*BeamType", "*BeamSize", "*BeamMaterial", "*BEAM="};
constexpr MemberRecords kColumn{4, 34, 35, 36, 37, 38, 39, 44, 45, 46, 47,
                                "*ColumnType", "*ColumnSize", "*ColumnMaterial", "*COLUMN="};

/// The entry of the section series that stands for a user-defined section.
std::string userSectionEntry()
{
    return UserSectionEntry.empty() ? "<" + LangText("Material", "Userdef") + ">" : UserSectionEntry;
}

/// True when the member's section has the dimensions that the file gives.
bool sectionFits(const Records& f, const TMember& m, const MemberRecords& r, bool rolled)
{
    const std::pair<int, double> dims[] = {{r.h, m.GetH()}, {r.b, m.GetB()}, {r.tf, m.GetTf()},
                                           {r.tw, m.GetTw()}, {rolled ? r.radius : r.throat, m.GetA1()}};
    for (const auto& [record, value] : dims)
        if (f.Has(record) && !sameSize(f.Value(record), value))
            return false;
    return true;
}

/// The catalogue section (series and size) with the file's dimensions; false when the
/// Profile table has none.
bool catalogueSectionOf(const Records& f, const MemberRecords& r, std::string& series, std::string& size)
{
    TLibraryTable& table = DM().Profile;
    if (!table.Active() || !f.Has(r.h) || !f.Has(r.b) || !f.Has(r.tf) || !f.Has(r.tw))
        return false;
    for (table.First(); !table.Eof(); table.Next()) {
        const std::string type = table.FieldText("Type");
        if (type == "L")
            continue;
        if (sameSize(table.FieldFloat("h"), f.Value(r.h)) && sameSize(table.FieldFloat("b"), f.Value(r.b)) &&
            sameSize(table.FieldFloat("tf"), f.Value(r.tf)) && sameSize(table.FieldFloat("tw"), f.Value(r.tw)) &&
            (!f.Has(r.radius) || sameSize(table.FieldFloat("r1"), f.Value(r.radius)))) {
            series = type;
            size = table.FieldText("Size");
            return true;
        }
    }
    return false;
}

/// The member's section: the series and size of the program's star lines; else the
/// section that the library's description names ("*BEAM=IPE 360"); a section whose
/// dimensions are not those of the records gives way to the catalogue section that has
/// them, else to a section of the user with the records' dimensions. A welded member
/// (code 2) is always the user's section.
void takeSection(const Records& f, TMember& m, const MemberRecords& r)
{
    const int code = f.Code(r.code);
    const auto type = f.Star(r.typeKey);
    const auto size = f.Star(r.sizeKey);
    if (type)
        m.SetSectionType(*type);
    if (size)
        m.SetSectionSize(*size);
    if (!type && !size && code != 2) {
        if (auto described = f.LibraryStar(r.libraryKey)) {
            const auto comma = described->find(",  ");
            const std::string name(zub::trim(described->substr(0, comma)));
            TProfileRow row;
            if (!name.empty() && FindProfileRow(RemoveBlanks(zub::toUpperAscii(name)), row) && row.Type != "L") {
                m.SetSectionType(row.Type);
                m.SetSectionSize(row.Size);
            }
        }
    }
    if (!f.Has(r.h) || code == 0)
        return;
    const bool rolled = code != 2;
    if (!m.Userdef && rolled && sectionFits(f, m, r, true) && !m.SectionType.empty() && !m.SectionNotFound)
        return;
    std::string series, catalogueSize;
    if (rolled && catalogueSectionOf(f, r, series, catalogueSize)) {
        m.SetSectionType(series);
        m.SetSectionSize(catalogueSize);
        return;
    }
    // The user's section: rolled with its root radius, or welded with its throats.
    m.SectionType = userSectionEntry();
    m.SectionSize.clear();
    m.SetUserdef(true);
    m.SetSectionKind(rolled ? TMember::kRolled : TMember::kWelded);
    m.Material->IsWeldedSection = !rolled;
    m.LookupSection();
    TMember::TUserSection& u = m.Usr;
    u.h = f.Value(r.h);
    u.b1 = u.b2 = f.Value(r.b);
    u.t1 = u.t2 = f.Value(r.tf);
    u.tw = f.Value(r.tw);
    u.a1 = u.a2 = f.Value(rolled ? r.radius : r.throat);
    m.SetSymmetric(true);
    m.UpdateCaption();
}

void takeMember(const Records& f, TMember& m, const MemberRecords& r)
{
    takeSection(f, m, r);
    // The grade named by the program's star line, else by the library's description
    // ("*BEAM=IPE 360,  S 235"); the strengths of the records decide where none is named.
    std::optional<std::string> grade = f.Star(r.materialKey);
    if (!grade)
        grade = materialAfterComma(f.LibraryStar(r.libraryKey));
    const double tw = m.GetTw(), tf = m.GetTf();
    takeMaterial(f, *m.Material, 3, grade,
                 {{1, r.fyWeb, r.fuWeb, tw}, {0, r.fyFlange, r.fuFlange, tf}});
}

void takeMembers(const Records& f, TJointData& joint)
{
    TMember& beam = *joint.b;
    TMember& column = *joint.c;
    takeMember(f, beam, kBeam);
    if (f.Has(19))
        beam.L = f.Value(19);
    if (f.Has(56))
        beam.al_deg = f.Value(56);
    takeMember(f, column, kColumn);
    if (f.Has(220))
        column.strong = f.Code(220) != 2;
    if (f.Has(48)) {
        column.e = f.Value(48);
        column.flag_e = column.e != 0.0;
    }
}

void takeEndPlate(const Records& f, TJointData& joint)
{
    TPlate& ep = *joint.ep;
    if (f.Has(49))
        ep.SetH(f.Value(49));
    if (f.Has(50))
        ep.SetB(f.Value(50));
    if (f.Has(51))
        ep.SetT(f.Value(51));
    if (f.Has(52))
        ep.SetE(-f.Value(52));
    takeMaterial(f, *ep.Material, 1, materialAfterComma(f.LibraryStar("*ENDPLATE=")), {{0, 53, 54, -1.0}});

    TBoltData& bolts = *ep.Bolts;
    // Rows: the edge distance e1 and the pitches, one record each from 57 on.
    int rows = 0;
    while (rows < 10 && f.Has(57 + rows))
        ++rows;
    if (rows > 0) {
        bolts.p1.fill(0.0);
        double used = 0.0;
        for (int k = 0; k < rows; ++k)
            used += bolts.p1[k] = f.Value(57 + k);
        bolts.n1 = rows;
        // The rest of the plate below the last row.
        bolts.p1[rows] = std::max(0.0, ep.h - used);
    }
    // Columns: two, symmetric about the web, e2 from each edge.
    if (const auto e2 = f.Given(55)) {
        bolts.p2.fill(0.0);
        bolts.p2[0] = *e2;
        if (ep.b > 2.0 * *e2) {
            bolts.n2 = 2;
            bolts.p2[1] = ep.b - 2.0 * *e2;
            bolts.p2[2] = *e2;
        }
    }

    // Bolts in tension: the size by its diameter, the grade by its strengths.
    TBolt& bolt = bolts.Bolt;
    if (const auto d = f.Given(133)) {
        const std::string size = BoltSizeOfDiameter(*d);
        if (!size.empty() && size != bolt.name) {
            bolt.name = size;
            bolts.LookupBolt();
        }
    }
    // The dimensions the file gives are the bolt's own where they are not those of its
    // size in the Bolts table (a nut, head or washers of another standard).
    const std::pair<int, double*> own[] = {{131, &bolt.As},        {132, &bolt.d0},
                                           {134, &bolt.NutHeight}, {135, &bolt.WidthAcrossCorners},
                                           {136, &bolt.HeadHeight}, {141, &bolt.WasherDiameter}};
    for (const auto& [record, field] : own)
        if (const auto v = f.Given(record))
            *field = *v;
    // All washers together: as many washers as the table's thickness comes nearest to,
    // each of the thickness that gives the file's total.
    if (const auto v = f.Given(140)) {
        int count = 0;
        if (*v > 0.0 && bolt.WasherThickness > 0.0)
            count = std::max(1, static_cast<int>(zub::RoundHalfEven(*v / bolt.WasherThickness)));
        else if (*v > 0.0)
            count = 1;
        bolt.Washers = count;
        if (count > 0)
            bolt.WasherThickness = *v / count;
    }
    if (f.Has(271))
        bolt.ShearInThread = f.Code(271) == 2;
    takeMaterial(f, bolts.Grade(), 1, std::nullopt, {{0, 142, 143, -1.0}}, /*bolt=*/true);

    if (f.Has(120))
        ep.afb_w = f.Value(120);
    if (f.Has(121))
        ep.awb_w = f.Value(121);
}

/// Flange cleats: the program does not calculate them and the writer does not write
/// them, but the joint shows the angle the file gives.
void takeFlangeCleats(const Records& f, TJointData& joint)
{
    if (f.Code(6) == 0 && f.Code(7) == 0)
        return;
    const int base = f.Code(6) != 0 ? 68 : 94;
    TLProf& angle = *joint.cl1->Angle;
    const auto a = f.Given(base), b = f.Given(base + 1), t = f.Given(base + 2);
    if (a && b && t) {
        for (const std::string& size : {FloatToDotStr(*a) + "x" + FloatToDotStr(*b) + "x" + FloatToDotStr(*t),
                                        FloatToDotStr(*b) + "x" + FloatToDotStr(*a) + "x" + FloatToDotStr(*t)}) {
            TProfileRow row;
            if (FindProfileRow(zub::toUpperAscii(RemoveBlanks("L" + size)), row)) {
                angle.SetSize(size);
                break;
            }
        }
    }
    if (const auto width = f.Given(f.Code(6) != 0 ? 73 : 99))
        angle.SetL(*width);
    const int fy = f.Code(6) != 0 ? 79 : 103;
    takeMaterial(f, *angle.Material, 2, std::nullopt, {{0, fy, fy + 2, -1.0}, {1, fy + 1, fy + 3, -1.0}});
    joint.cl1->ProfileChanged();
}

/// The column's steel for a plate welded to it: the column's grade; where the column
/// is of the file's own strengths (another program gives strengths, not a grade), the
/// grade they are named after, else those strengths (of its flange).
void takeColumnSteel(TMetal& plate, const TMetal& column)
{
    if (!column.IsUserMaterial) {
        if (!TableMaterialName(column.GetMaterialName(0)).empty())
            plate.SetMaterialName(0, column.GetMaterialName(0));
        return;
    }
    if (const std::string grade = TableMaterialName(column.UserName); !grade.empty()) {
        plate.IsUserMaterial = false;
        plate.SetMaterialName(0, grade);
        return;
    }
    if (!(column.GetFy(0) > 0.0))
        return;
    plate.IsUserMaterial = true;
    plate.IsUserStrength = true;
    plate.UserName = column.UserName;
    plate.UsedFy[0] = column.GetFy(0);
    plate.UsedFu[0] = column.GetFu(0);
}

void takePlatesAndStiffeners(const Records& f, TJointData& j)
{
    const auto take = [&](int record, double& field) {
        if (f.Has(record))
            field = f.Value(record);
    };
    take(122, j.t_bp);
    take(178, j.h_bp);
    take(262, j.e1_bp);
    take(263, j.e2_bp);
    take(268, j.b_bp);
    auto backing = materialAfterComma(f.Star("*BackingPlate"));
    takeMaterial(f, *j.MatBp, 1, backing, {{0, 123, 0, -1.0}});

    take(124, j.t_wp);
    take(125, j.b_wp);
    take(126, j.h_wp);
    take(264, j.e_wp);
    take(265, j.a_wp);
    takeMaterial(f, *j.MatWp, 1, materialAfterComma(f.Star("*WebPlate")), {{0, 266, 0, -1.0}});

    take(127, j.d_s);
    take(128, j.b_s);
    take(129, j.a_s);
    take(130, j.t_s);
    take(139, j.l_s);
    takeMaterial(f, *j.MatSt, 1, namedGrade(f, "*STIFFENERS="), {{0, 267, 0, -1.0}});

    // Plates that the file gives no grade and no strength for: the library does not read
    // one; they are welded to the column and take its steel.
    for (TMetal* m : {j.MatWp.get(), j.MatSt.get()})
        if (!m->IsUserMaterial && TableMaterialName(m->GetMaterialName(0)).empty())
            takeColumnSteel(*m, *j.c->Material);

    THaunch& hb = *j.hb;
    if (f.Has(162))
        hb.SetH(f.Value(162));
    if (f.Has(163))
        hb.SetL(f.Value(163));
    take(164, hb.tw);
    take(165, hb.tf);
    take(166, hb.b);
    takeMaterial(f, *hb.Material, 1, namedGrade(f, "*HAUNCH="), {{0, 167, 168, -1.0}});
}

/// The forces of both signs. Given forces are the beams' and the upper column end's;
/// the lower column end follows from the node's equilibrium and is not taken. Without
/// given forces the file holds the column's axial forces alone, and the beam's shear
/// (which the program then keeps without writing it) is the one that gives them.
void takeForces(const Records& f, TJointData& j, bool given)
{
    for (const bool negative : {false, true}) {
        const int base = negative ? 250 : 150;
        const auto take = [&](int offset, double& field) {
            if (f.Has(base + offset))
                field = f.Value(base + offset);
        };
        take(3, negative ? j.Mc2neg : j.Mc2);
        take(4, negative ? j.Vc2neg : j.Vc2);
        take(5, negative ? j.Nc2neg : j.Nc2);
        take(6, negative ? j.Mb1neg : j.Mb1);
        take(7, negative ? j.Vb1neg : j.Vb1);
        take(8, negative ? j.Nb1neg : j.Nb1);
        if (f.Has(base + 9))
            negative ? j.SetMb2neg(f.Value(base + 9)) : j.SetMb2(f.Value(base + 9));
        if (f.Has(base + 10))
            negative ? j.SetVb2neg(f.Value(base + 10)) : j.SetVb2(f.Value(base + 10));
        if (f.Has(base + 11))
            negative ? j.SetNb2neg(f.Value(base + 11)) : j.SetNb2(f.Value(base + 11));

        const double co = std::cos(j.b->GetInclination());
        const bool columnEnd = j.Cod_Cfg >= 1 && j.Cod_Cfg <= 4;
        if (!given && f.Has(base + 2) && columnEnd && std::fabs(co) > 1.0e-9) {
            // N_c1 = cos α · V_b1 + ...: the shear that gives the file's N_c1.
            double& Vb1 = negative ? j.Vb1neg : j.Vb1;
            Vb1 += (f.Value(base + 2) - (negative ? j.GetNc1neg() : j.GetNc1())) / co;
        }
    }
}

}  // namespace

bool ImportMomentInterfaceFile(const std::string& path, TJointData& joint, TTable& table)
{
    if (path.empty())
        return true;
    std::string bytes;
    if (!zub::readFileBytes(path, bytes))
        return false;
    const Records file(bytes);

    takeGeneral(file, joint);
    takeMembers(file, joint);
    takeEndPlate(file, joint);
    takeFlangeCleats(file, joint);
    takePlatesAndStiffeners(file, joint);
    // Forces are known where the file says so (record 14) or gives a beam's forces of a
    // sign it calculates, which the load-case checks read whatever the code; otherwise as
    // the joint had it. Forces of the sign left out make nothing known: the library
    // calculates the file without them, and so does the form.
    const bool beamForces = zub::momentfile::beamForcesGiven(file);
    bool forcesGiven = table.FieldByName("flag_force").AsBoolean();
    if (file.Has(14) || beamForces)
        forcesGiven = file.Code(14) != 0 || beamForces;
    takeForces(file, joint, forcesGiven);
    // The welds: as the file gives them (record 8), else those of the connection.
    joint.Cod_w = file.Has(8) ? file.Code(8) : joint.HasWelds() ? 1 : 0;
    joint.BuildCaptions();

    joint.SaveToTable(table);
    joint.SaveInputColumns(table);
    // Columns that the input form's own controls keep.
    if (file.SwitchGiven(Switch::CorrEnv))
        table.FieldByName("corrosive").SetAsBoolean(file.switchValue(Switch::CorrEnv) == 1);
    table.FieldByName("flag_force").SetAsBoolean(forcesGiven);
    if (file.Has(13))
        table.FieldByName("cod_bs").SetAsFloat(file.Code(13));
    return true;
}

std::vector<TMomentNotHeld> MomentFileNotKept(TTable& table, TJointData& joint, const std::string& handed,
                                              std::string& problem, std::string* written)
{
    problem.clear();
    std::string text;
    try {
        text = MomentInterfaceText(table, joint);
    } catch (const EInterfaceFileError& e) {
        problem = e.what();
        if (written)
            written->clear();
        return {};
    }
    if (written)
        *written = text;
    return MomentRecordsNotKept(Records(handed), Records(text));
}
