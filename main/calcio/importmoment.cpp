// A moment joint handed over by another program: a moment interface file taken back
// into the joint. Every value that the writer puts into the file comes back from it,
// so that writing, importing and writing again gives the same file; what the file does
// not hold keeps the value the joint had. Strengths are not taken from the file: they
// follow from the materials named in it.
#include "interfacefile.h"

#include "model/boltdata.h"
#include "model/datmodul.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/libtable.h"
#include "model/material.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/plate.h"
#include "model/table.h"

#include "common/files.h"
#include "common/numtext.h"
#include "common/rounding.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

int rounded(double value) { return static_cast<int>(zub::RoundHalfEven(value)); }

/// The record codes 1 to 4 of a member (rolled, welded, RHS, CHS) mean present.
bool memberPresent(double value)
{
    const int code = rounded(value);
    return code >= 1 && code <= 4;
}

/// The lines of the file: its numbered records (a later line of the same number wins)
/// and its star lines.
class TImportedFile {
public:
    explicit TImportedFile(const std::string& bytes) : lines_(zub::splitLines(bytes))
    {
        for (const std::string& line : lines_) {
            if (!line.empty() && line[0] == '*')
                continue;
            // Record number in columns 1-4, value in columns 6-14.
            const int record = StrToIntSafe(zub::trim(std::string_view(line).substr(0, 4)));
            if (record <= 0)
                continue;
            const double value =
                line.size() > 5 ? StrToFloatSafe(zub::trim(std::string_view(line).substr(5, 9))) : 0.0;
            records_[record] = value;
        }
    }

    std::optional<double> Record(int record) const
    {
        const auto it = records_.find(record);
        return it == records_.end() ? std::nullopt : std::optional<double>(it->second);
    }

    /// Calls `take` with the record's value when the file holds the record.
    template <typename F>
    void Take(int record, F&& take) const
    {
        if (const auto value = Record(record))
            take(*value);
    }

    /// The text after "=" of the first star line whose text before its first "=" is
    /// `key` (without regard to case); none when there is no such line.
    std::optional<std::string> Star(std::string_view key) const
    {
        for (const std::string& line : lines_) {
            if (line.empty() || line[0] != '*')
                continue;
            const auto eq = line.find('=');
            if (eq != std::string::npos && zub::equalsNoCase(std::string_view(line).substr(0, eq), key))
                return line.substr(eq + 1);
        }
        return std::nullopt;
    }

    /// The material name after the last ",  " of a star line ("h x b x t,  S 235").
    std::optional<std::string> StarMaterial(std::string_view key) const
    {
        const auto value = Star(key);
        if (!value)
            return std::nullopt;
        const auto comma = value->rfind(",  ");
        return std::string(zub::trim(comma == std::string::npos ? *value : value->substr(comma + 3)));
    }

private:
    std::vector<std::string> lines_;
    std::map<int, double> records_;
};

/// Every part of `material` named `name`. A name that the Material table does not know
/// is a user-defined material when the file gives its yield strength (`fy`, `fu`:
/// records of the strengths; 0 where there is none); otherwise the material stays as it
/// was.
void takeMaterial(const TImportedFile& f, TMetal& material, const std::optional<std::string>& name,
                  int parts, int fy = 0, int fu = 0)
{
    if (!name)
        return;
    const std::string grade = TableMaterialName(*name);
    if (!grade.empty()) {
        material.IsUserMaterial = false;
        for (int part = 0; part < parts; ++part)
            material.SetMaterialName(part, grade);
        return;
    }
    const auto yield = fy > 0 ? f.Record(fy) : std::nullopt;
    if (!yield || !(*yield > 0.0) || name->empty() || *name == MaterialNotDefined)
        return;
    material.IsUserMaterial = true;
    material.UserName = *name;
    material.UsedFy[0] = *yield;
    if (const auto ultimate = fu > 0 ? f.Record(fu) : std::nullopt)
        material.UsedFu[0] = *ultimate;
}

/// The bolt grade whose strengths are f_y and f_u [N/mm²]; empty when none has them.
std::string boltGradeOf(double fy, double fu)
{
    TLibraryTable& table = DM().Material;
    if (!table.Active())
        return {};
    for (table.First(); !table.Eof(); table.Next()) {
        const std::string name = table.FieldText("Name");
        if (name.find('.') != std::string::npos && std::abs(table.FieldFloat("fy_1") - fy) < 0.005 &&
            std::abs(table.FieldFloat("fu_1") - fu) < 0.005)
            return name;
    }
    return {};
}

/// The bolt size of nominal diameter d [mm]; empty when the Bolts table has none.
std::string boltSizeOf(double d)
{
    TLibraryTable& table = DM().Bolts;
    if (!table.Active())
        return {};
    for (table.First(); !table.Eof(); table.Next())
        if (std::abs(table.FieldFloat("d") - d) < 0.005)
            return table.FieldText("Name");
    return {};
}

void takeGeneral(const TImportedFile& f, TJointData& joint)
{
    f.Take(2, [&](double v) { joint.SetCodCfg(rounded(v)); });
    f.Take(3, [&](double v) { joint.b->SetPresent(memberPresent(v)); });
    f.Take(4, [&](double v) { joint.c->SetPresent(memberPresent(v)); });
    f.Take(999, [&](double v) { joint.SetCodConn(rounded(v)); });
    f.Take(5, [&](double v) {
        joint.ep->cod = rounded(v);
        joint.ep->SetPresent(joint.ep->cod > 0);
    });
    f.Take(9, [&](double v) { joint.flag_bp = true, joint.Cod_bp = rounded(v); });
    f.Take(10, [&](double v) { joint.flag_wp = true, joint.Cod_wp = rounded(v); });
    f.Take(11, [&](double v) { joint.flag_st = true, joint.Cod_s = rounded(v); });
    f.Take(12, [&](double v) { joint.Cod_bt = rounded(v); });
    f.Take(14, [&](double v) { joint.Cod_forces = rounded(v); });
    f.Take(15, [&](double v) {
        joint.hb->SetPresent(true);
        joint.Cod_hb = rounded(v);
    });
    f.Take(177, [&](double v) { joint.Braced = rounded(v); });

    if (const auto v = f.Star("*Joint"))
        joint.Joint_Nam = *v;
    if (const auto v = f.Star("*Joint_ID"))
        joint.Joint_ID = *v;
    if (const auto v = f.Star("*Al_TSTUB"))
        joint.SetAlterTStub(zub::trim(*v) == "1");
    if (const auto v = f.Star("*DesignProc"))
        joint.DesignProc = StrToIntSafe(zub::trim(*v));
    // Moment-axial interaction is written as both signs with the interaction asked for.
    const auto mn = f.Star("*MNInter");
    const auto sign = f.Star("*MomentSign");
    if (mn && zub::trim(*mn) == "1")
        joint.MomentSign = 4;
    else if (sign)
        joint.MomentSign = StrToIntSafe(zub::trim(*sign));
    // A welded moment joint has no interaction calculation.
    if (joint.Cod_Conn == 1 && joint.MomentSign == 4)
        joint.MomentSign = 3;
    if (const auto v = f.Star("*WeldDesign"))
        joint.WeldOptim = zub::trim(*v) == "2";
}

/// A user-defined (welded) section takes its dimensions from the records of the member:
/// height, width, flange and web thickness and the throat of its welds.
void takeUserSection(const TImportedFile& f, TMember& m, int code, int h, int b, int tf, int tw,
                     int throat)
{
    // Member code 2: a welded section, given by its dimensions.
    const auto kind = f.Record(code);
    if (kind && rounded(*kind) == 2) {
        m.SetUserdef(true);
        m.SetSectionKind(TMember::kWelded);
    }
    if (!m.Userdef)
        return;
    TMember::TUserSection& u = m.Usr;
    f.Take(h, [&](double v) { u.h = v; });
    f.Take(b, [&](double v) { u.b1 = u.b2 = v; });
    f.Take(tf, [&](double v) { u.t1 = u.t2 = v; });
    f.Take(tw, [&](double v) { u.tw = v; });
    f.Take(throat, [&](double v) { u.a1 = u.a2 = v; });
    m.SetSymmetric(true);
    m.UpdateCaption();
}

void takeMembers(const TImportedFile& f, TJointData& joint)
{
    TMember& beam = *joint.b;
    TMember& column = *joint.c;
    if (const auto v = f.Star("*BeamType"))
        beam.SetSectionType(*v);
    if (const auto v = f.Star("*BeamSize"))
        beam.SetSectionSize(*v);
    takeMaterial(f, *beam.Material, f.Star("*BeamMaterial"), 3);
    takeUserSection(f, beam, 3, 20, 21, 22, 23, 25);
    f.Take(19, [&](double v) { beam.L = v; });
    f.Take(56, [&](double v) { beam.al_deg = v; });

    if (const auto v = f.Star("*ColumnType"))
        column.SetSectionType(*v);
    if (const auto v = f.Star("*ColumnSize"))
        column.SetSectionSize(*v);
    takeMaterial(f, *column.Material, f.Star("*ColumnMaterial"), 3);
    takeUserSection(f, column, 4, 34, 35, 36, 37, 39);
    f.Take(220, [&](double v) { column.strong = rounded(v) != 2; });
    f.Take(48, [&](double v) {
        column.e = v;
        column.flag_e = v != 0.0;
    });
}

void takeEndPlate(const TImportedFile& f, TJointData& joint)
{
    TPlate& ep = *joint.ep;
    f.Take(49, [&](double v) { ep.SetH(v); });
    f.Take(50, [&](double v) { ep.SetB(v); });
    f.Take(51, [&](double v) { ep.SetT(v); });
    f.Take(52, [&](double v) { ep.SetE(-v); });
    takeMaterial(f, *ep.Material, f.StarMaterial("*Endplate"), 1);

    TBoltData& bolts = *ep.Bolts;
    // Rows: the edge distance e1 and the pitches, one record each from 57 on.
    int rows = 0;
    while (rows < 10 && f.Record(57 + rows))
        ++rows;
    if (rows > 0) {
        bolts.p1.fill(0.0);
        double used = 0.0;
        for (int k = 0; k < rows; ++k)
            used += bolts.p1[k] = *f.Record(57 + k);
        bolts.n1 = rows;
        // The rest of the plate below the last row.
        bolts.p1[rows] = std::max(0.0, ep.h - used);
    }
    // Columns: two, symmetric about the web, e2 from each edge.
    if (const auto e2 = f.Record(55)) {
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
    if (const auto d = f.Record(133)) {
        const std::string size = boltSizeOf(*d);
        if (!size.empty() && size != bolt.name) {
            bolt.name = size;
            bolts.LookupBolt();
        }
    }
    f.Take(140, [&](double v) {
        if (bolt.WasherThickness > 0.0)
            bolt.Washers = rounded(v / bolt.WasherThickness);
    });
    f.Take(271, [&](double v) { bolt.ShearInThread = rounded(v) == 2; });
    const auto fy = f.Record(142), fu = f.Record(143);
    if (fy && fu) {
        const std::string grade = boltGradeOf(*fy, *fu);
        if (!grade.empty())
            bolts.Grade().SetMaterialName(0, grade);
    }

    f.Take(120, [&](double v) { ep.afb_w = v; });
    f.Take(121, [&](double v) { ep.awb_w = v; });
}

void takePlatesAndStiffeners(const TImportedFile& f, TJointData& j)
{
    f.Take(122, [&](double v) { j.t_bp = v; });
    f.Take(178, [&](double v) { j.h_bp = v; });
    f.Take(262, [&](double v) { j.e1_bp = v; });
    f.Take(263, [&](double v) { j.e2_bp = v; });
    f.Take(268, [&](double v) { j.b_bp = v; });
    takeMaterial(f, *j.MatBp, f.StarMaterial("*BackingPlate"), 1, 123);

    f.Take(124, [&](double v) { j.t_wp = v; });
    f.Take(125, [&](double v) { j.b_wp = v; });
    f.Take(126, [&](double v) { j.h_wp = v; });
    f.Take(264, [&](double v) { j.e_wp = v; });
    f.Take(265, [&](double v) { j.a_wp = v; });
    takeMaterial(f, *j.MatWp, f.StarMaterial("*WebPlate"), 1, 266);

    f.Take(127, [&](double v) { j.d_s = v; });
    f.Take(128, [&](double v) { j.b_s = v; });
    f.Take(129, [&](double v) { j.a_s = v; });
    f.Take(130, [&](double v) { j.t_s = v; });
    f.Take(139, [&](double v) { j.l_s = v; });
    takeMaterial(f, *j.MatSt, f.Star("*Stiffeners"), 1, 267);

    THaunch& hb = *j.hb;
    f.Take(162, [&](double v) { hb.SetH(v); });
    f.Take(163, [&](double v) { hb.SetL(v); });
    f.Take(164, [&](double v) { hb.tw = v; });
    f.Take(165, [&](double v) { hb.tf = v; });
    f.Take(166, [&](double v) { hb.b = v; });
    takeMaterial(f, *hb.Material, f.Star("*Haunch"), 1, 167, 168);
}

/// The given forces of both signs; those of the column below the node follow from the
/// node's equilibrium and are not taken.
void takeForces(const TImportedFile& f, TJointData& j)
{
    for (const bool negative : {false, true}) {
        const int base = negative ? 250 : 150;
        f.Take(base + 3, [&](double v) { (negative ? j.Mc2neg : j.Mc2) = v; });
        f.Take(base + 4, [&](double v) { (negative ? j.Vc2neg : j.Vc2) = v; });
        f.Take(base + 5, [&](double v) { (negative ? j.Nc2neg : j.Nc2) = v; });
        f.Take(base + 6, [&](double v) { (negative ? j.Mb1neg : j.Mb1) = v; });
        f.Take(base + 7, [&](double v) { (negative ? j.Vb1neg : j.Vb1) = v; });
        f.Take(base + 8, [&](double v) { (negative ? j.Nb1neg : j.Nb1) = v; });
        f.Take(base + 9, [&](double v) { negative ? j.SetMb2neg(v) : j.SetMb2(v); });
        f.Take(base + 10, [&](double v) { negative ? j.SetVb2neg(v) : j.SetVb2(v); });
        f.Take(base + 11, [&](double v) { negative ? j.SetNb2neg(v) : j.SetNb2(v); });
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
    const TImportedFile file(bytes);

    takeGeneral(file, joint);
    takeMembers(file, joint);
    takeEndPlate(file, joint);
    takePlatesAndStiffeners(file, joint);
    takeForces(file, joint);
    // The welds of a connection that has them are always in its data file.
    joint.Cod_w = joint.HasWelds() ? 1 : 0;
    joint.BuildCaptions();

    joint.SaveToTable(table);
    joint.SaveInputColumns(table);
    // Columns that the input form's own controls keep.
    if (const auto v = file.Star("*CorrEnv"))
        table.FieldByName("corrosive").SetAsBoolean(zub::trim(*v) == "1");
    // Record 14 is the code of the given forces: 2 given, anything else not.
    file.Take(14, [&](double v) { table.FieldByName("flag_force").SetAsBoolean(rounded(v) == 2); });
    file.Take(13, [&](double v) { table.FieldByName("cod_bs").SetAsFloat(v); });
    return true;
}
