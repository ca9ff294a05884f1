// The interface file of a joint: moment joints go to the moment writer; every other
// joint is written as the simple interface file, an INI text describing exactly one
// joint ("Joint1") with its two members, its connecting element, the materials and
// bolts of each part, and the forces. Lengths in mm, strengths in N/mm², forces in kN.
#include "handedfile.h"
#include "interfacefile.h"
#include "interfacewriter.h"
#include "writercommon.h"

#include "model/boltdata.h"
#include "model/cleat.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/notch.h"
#include "model/plate.h"
#include "model/project.h"
#include "model/table.h"
#include "model/tableconvert.h"

#include "common/codepage.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/jointbounds.h"
#include "common/numtext.h"
#include "common/simpledetailing.h"
#include "common/simplefile.h"

#include <optional>

#include <string>

namespace {

/// The configuration of the [Joints] line: 1 beam to beam in line, 2 beam to the web
/// of a beam, 3 beam to a column flange, 4 beam to a column web; negative for a
/// two-sided joint; the end flag 1 at the end of a column.
struct InterfaceConfig {
    // The configuration number written in the [Joints] line before its sign is applied; 0 when the
    // joint's Cod_Cfg matches none of the cases.
    int config = 0;
    // When true, simpleText writes the configuration negated; for example, configuration 4
    // two-sided is written as -4.
    bool doubleSided = false;
    // Third field of the [Joints] line; only Cod_Cfg 3 and 4 set it to 1.
    int columnEnd = 0;
};

// Maps the joint's own Cod_Cfg to the simple library's configuration. Codes 1 to 4 are column
// joints, whose number depends on the column's axis. Code 5 is an in-line beam joint, and codes 6
// and 7 are beams to a beam's web. For example, Cod_Cfg 4 with a strong-axis column gives {3,
// true, 1}. writeInterfaceFile also stores this result in the joint's If fields.
InterfaceConfig interfaceConfig(const TJointData& joint)
{
    // joint.c is dereferenced for every Cod_Cfg, including 5 to 7, which do not use the result, so
    // it must point to a member.
    const int flangeOrWeb = joint.c->strong ? 3 : 4;
    switch (joint.Cod_Cfg) {
        case 1: return {flangeOrWeb, false, 0};
        case 2: return {flangeOrWeb, true, 0};
        case 3: return {flangeOrWeb, false, 1};
        case 4: return {flangeOrWeb, true, 1};
        case 5: return {1, false, 0};
        case 6: return {2, false, 0};
        case 7: return {2, true, 0};
        // No configuration of the simple library: 0, never the previous joint's.
        default: return {0, false, 0};
    }
}

// Adding 0.0 turns a negative zero into +0.0, so a coordinate that comes out as -0.0 is written
// without a minus sign; FloatToDotStr gives the dot-decimal text.
std::string num(double value) { return FloatToDotStr(value + 0.0); }

// Writes [Mat<suffix>] for one part of a material: part 0, 1 or 2 selects the upper flange, web or
// lower flange in writeMemberSection. t is the thickness used to look up strengths; bolts pass -1.
// Name is the material name upper-cased without blanks, and Caption keeps it as given.
void writeMaterialSection(TInterfaceWriter& w, const TMetal& mat, const std::string& suffix,
                          double t, int part)
{
    const std::string name = mat.GetMaterialName(part);
    w.WriteSection("Mat" + suffix);
    w.WriteValue("Name", zub::toUpperAscii(RemoveBlanks(name)));
    w.WriteValue("Caption", name);
    const double fy = PartFy(mat, part, t);
    if (fy < 0)
        return;  // reported by the material; no strength for this thickness
    const double fu = PartFu(mat, part, t);
    w.WriteIniFloat("fy", "yield strength [N/mm2]", fy);
    // fu is written only after a usable fy, and only when it is not negative, so a section can
    // hold fy without fu.
    if (fu >= 0)
        w.WriteIniFloat("fu", "ultimate strength [N/mm2]", fu);
}

// index names the bolt grade's material section "Matb<index>", both as the Mat reference and as
// the section written, independently of the bolt section's own name. Plates use 1, web cleats 3
// and 4, and flange cleats 5 and 6.
void writeBoltSection(TInterfaceWriter& w, int index, const std::string& section,
                      const TBoltData& group)
{
    const TBolt& bolt = group.Bolt;
    w.WriteSection(section);
    w.WriteValue("Name", bolt.name);
    w.WriteValue("Caption", bolt.name);
    w.WriteIniFloat("d", "nominal diameter [mm]", bolt.d);
    w.WriteIniFloat("d0", "hole diameter [mm]", bolt.d0);
    w.WriteIniFloat("Ab", "shank area [mm2]", bolt.a);
    w.WriteIniFloat("Asb", "stress area [mm2]", bolt.As);
    w.WriteIniFloat("tn", "thickness of bolt nut [mm]", bolt.NutHeight);
    w.WriteIniFloat("th", "thickness of bolt head [mm]", bolt.HeadHeight);
    w.WriteIniFloat("dh", "across points dimension of bolt head & nut", bolt.WidthAcrossCorners);
    w.WriteIniFloat("nw", "number of washers", bolt.Washers);
    w.WriteIniFloat("tw", "washer thickness [mm]", bolt.WasherThickness);
    w.WriteIniFloat("dw", "washer diameter [mm]", bolt.WasherDiameter);
    // The flag is written as the number 1 or 0 through WriteIniFloat, like the other bolt values.
    w.WriteIniFloat("ShearInThread", "shear areas in the threaded part of the bolt shank",
                    bolt.ShearInThread ? 1 : 0);
    w.WriteValue("Mat", "Matb" + std::to_string(index));
    // The grade is written as part 0 with thickness -1, not with a member or plate thickness.
    writeMaterialSection(w, group.Grade(), "b" + std::to_string(index), -1, 0);
}

// The section header is written as a plain line rather than through WriteSection.
// writeInterfaceFile later overwrites the two language values in a handed file written to the
// working folder.
void writeSettings(TInterfaceWriter& w, const TJointData& joint)
{
    w.WriteLine("[Settings]");
    w.WriteLine(CreatedText());
    w.WriteValue("AppDir", FolderText(AppDir));
    w.WriteValue("WorkDir", FolderText(WorkDir));
    w.WriteValue("ScreenLanguage", ProgramLanguageCode());
    w.WriteValue("OutputLanguage", OutputLanguageCode());
    // The key is spelled AlternTStub while the joint field is AlterTStub; the value is the text
    // TRUE or FALSE.
    w.WriteValue("AlternTStub", joint.AlterTStub ? "TRUE" : "FALSE");
}

void writeProjectSection(TInterfaceWriter& w, const TProject& project)
{
    w.WriteSection("Project");
    w.WriteValue("Name", project.Name());
    w.WriteValue("Caption", project.Title1());
    w.WriteValue("Subtitle1", project.Title2());
    w.WriteValue("Client", project.Client());
    w.WriteValue("Engineer", project.Engineer());
    w.WriteValue("Date", project.Date());
    w.WriteLine("; Coding system for profiles used for output (1=HE 600 A, e.g.European, 2=HEA "
                "600, e.g. DIN)");
    w.WriteValue("ProfileCoding", std::to_string(project.ProfileCoding()));
    const int code = project.DesignCode();
    // Only codes 0 to 3 index DesignCodeNames; any other code is written with an empty comment.
    w.WriteIniInteger("DesignCode", code, code >= 0 && code <= 3 ? DesignCodeNames[code] : "");
    // Only design code 1 gets the five separate partial factors; every other code, including one
    // out of range, gets the single GammaMDIN.
    if (code == 1) {
        w.WriteIniFloat("GammaM0", "", project.GammaM0());
        w.WriteIniFloat("GammaM1", "", project.GammaM1());
        w.WriteIniFloat("GammaM2", "", project.GammaM2());
        w.WriteIniFloat("GammaMb", "", project.GammaMb());
        w.WriteIniFloat("GammaMw", "", project.GammaMw());
    } else {
        w.WriteIniFloat("GammaMDIN", "", project.GammaMDIN());
    }
}

void writeJointSection(TInterfaceWriter& w, const TJointData& joint)
{
    // Both member pointers are dereferenced unconditionally, even though simpleText writes member
    // sections only for members marked Present.
    const TMember& beam = *joint.b;
    const TMember& column = *joint.c;
    const InterfaceConfig cfg = interfaceConfig(joint);

    w.WriteSection("Joint1");
    // Name and Caption come from the table's current record, not from the joint data.
    w.WriteValue("Name", w.ColumnText("joint_id"));
    w.WriteValue("Caption", w.ColumnText("joint_nam"));
    w.WriteLine("; Connected members");
    w.WriteLine("; Name of member, position (x1,y1,z1,x2,y2,z2,alpha (global))");
    using zub::bounds::kOpenEnd;
    const double hb = beam.GetH();
    // At a column end (Cod_Cfg 3 or 4) the column starts above the beam axis by half the beam
    // height plus the column's e. For example, hb 300 and e 50 give z1 = 200. Otherwise it starts
    // at kOpenEnd, and it always ends at -kOpenEnd.
    const double z1 = joint.Cod_Cfg == 3 || joint.Cod_Cfg == 4 ? hb / 2 + column.e : kOpenEnd;
    w.WriteValue("SupportingMember", "Column,0,0," + num(z1) + ",0,0," + num(-kOpenEnd) + ",0");
    // The beam starts at the face of the supporting member's web (beam to beam, weak
    // axis) or flange (strong axis of a column), behind the plate or the gap.
    const bool atFlange = (cfg.config == 3 || cfg.config == 4) && column.strong;
    // Half the column height when the beam meets a strong-axis flange, otherwise half the web
    // thickness. For example, a 300 mm column at its flange gives 150, and a beam web of tw 8
    // gives 4.
    const double s = atFlange ? column.GetH() / 2 : column.GetTw() / 2;
    // Connection codes other than 11, 12 and 13 leave the beam starting at kOpenEnd.
    double x1 = kOpenEnd;
    // A header plate puts the beam behind the plate's thickness, while cleats and fin plates put
    // it behind the gap. For example, s 150 and t 10 give x1 = 160.
    if (joint.Cod_Conn == 11)
        x1 = s + joint.ep->t;
    else if (joint.Cod_Conn == 12 || joint.Cod_Conn == 13)
        x1 = s + beam.gap;
    // The second x is beam.L - 2*x1. For example, L 6000 and x1 160 give 5680.
    w.WriteValue("SupportedMember", "Beam," + num(x1) + ",0,0," + num(beam.L - 2 * x1) +
                                        ",0,0," + num(beam.al_deg));
    w.WriteLine("; Connecting elements");
    // Count is always 1; for a Cod_Conn other than 11, 12 or 13 no element line follows it.
    w.WriteValue("Count", "1");
    w.WriteLine("; Name, Type(1=plate,2=cleat), position relative to supported member (x,y,z)");
    if (joint.Cod_Conn == 11) {
        const TPlate& p = *joint.ep;
        w.WriteLine("; header plate: position relative to center of plate");
        // z runs from the beam axis: -hb/2 is the top flange, then e down to the plate's top and
        // h/2 to its centre. For example, hb 300, e 20 and h 200 give -150 + 20 + 100 = -30.
        w.WriteValue("1", "Plate1,1," + num(-p.t / 2) + ",0," + num(-hb / 2 + p.e + p.h / 2));
    } else if (joint.Cod_Conn == 12) {
        const TCleat& cl = *joint.cl2;
        w.WriteLine("; web cleats: position relative to outer corner of the leg and mid of the length");
        // The cleat is set back by the gap, and its centre height is taken from the angle's length
        // L like a plate's h.
        w.WriteValue("1", "Cleat1,2," + num(-beam.gap) + ",0," +
                              num(-hb / 2 + cl.e + cl.Angle->L / 2));
    } else if (joint.Cod_Conn == 13) {
        const TPlate& p = *joint.fp;
        w.WriteLine("; fin plate: position relative to center of plate");
        // The fin plate sits beside the web: y is half the web plus half the plate, and x moves
        // from the gap to the plate's centre.
        w.WriteValue("1", "Plate1,1," + num(-beam.gap + p.b / 2) + "," +
                              num(beam.GetTw() / 2 + p.t / 2) + "," +
                              num(-hb / 2 + p.e + p.h / 2));
    }
    w.WriteIniFloat("Alpha_BS", "ratio of forces F'/F", joint.Alpha_BS);
    w.WriteIniFloat("Beta_BS", "ratio of bolt row  n'/n or weld length l'/l", joint.Beta_BS);
}

// n numbers the member's material and notch sections (Mat1<n>, Matw<n>, Mat2<n>, Notch<n>);
// simpleText passes 1 for the column and 2 for the beam.
void writeMemberSection(TInterfaceWriter& w, int n, const TMember& m, const std::string& section,
                        int codCfg)
{
    const std::string idx = std::to_string(n);
    w.WriteSection(section);
    w.WriteValue("Name", m.Caption);
    w.WriteValue("Caption", m.Caption);
    w.WriteValue("Type", m.SectionType);
    w.WriteValue("Size", m.SectionSize);
    // The profile type number is appended straight after "welded" in the comment line, and then
    // written again as the key.
    w.WriteLine(";ProfileType: 0=nil, 1=rolled, 2=welded" + std::to_string(m.proftyp));
    w.WriteValue("ProfileType", std::to_string(m.proftyp));
    // Welded profiles write the throat thicknesses a1 and a2; every other profile type writes the
    // radius r and no a2.
    const bool welded = m.proftyp == TMember::kWelded;
    w.WriteIniFloat("b1", "Width of the upper flange [mm]", m.GetB1());
    w.WriteIniFloat("t1", "Thickness of the upper flange [mm]", m.GetT1());
    if (welded)
        w.WriteIniFloat("a1", "throat thickness web to upper flange [mm]", m.GetA1());
    else
        w.WriteIniFloat("r", "radius [mm]", m.GetR1());
    w.WriteIniFloat("h", "Height [mm]", m.GetH());
    w.WriteIniFloat("tw", "Thickness of the web of the beam [mm]", m.GetTw());
    w.WriteIniFloat("b2", "Width of the lower flange [mm]", m.GetB2());
    w.WriteIniFloat("t2", "Thickness of the lower flange [mm]", m.GetTf2());
    w.WriteIniFloat("L", "Length (span) [mm]", m.L);
    if (welded)
        w.WriteIniFloat("a2", "throat thickness web to lower flange [mm]", m.GetA2());
    // The position is given only in the configurations whose input form offers it.
    const bool positioned = codCfg == 3 || codCfg == 4 || codCfg == 6 || codCfg == 7;
    // Configurations other than 3, 4, 6 and 7 write kNoPosition instead of the member's e.
    w.WriteIniFloat("e", "Absolute position (vertical) [mm]", positioned ? m.e : zub::bounds::kNoPosition);
    w.WriteValue("Mat1", "Mat1" + idx);
    w.WriteValue("Matw", "Matw" + idx);
    w.WriteValue("Mat2", "Mat2" + idx);
    // m.Notch is dereferenced even when the member has no notch, so it must always point to a
    // notch.
    const TNotch& notch = *m.Notch;
    // The notch keys and the Notch<n> section are written only for a present notch.
    if (notch.Present) {
        w.WriteIniInteger("ResLTB", notch.ResLTB ? 1 : 0, "Supported Beam (notched) Restrained to LTB");
        w.WriteIniFloat("Lb", "Length of Beam [mm]", notch.Lb);
        w.WriteValue("Notch", "Notch" + idx);
    }
    // Each part's strength is looked up with that part's own thickness: upper flange t1, web tw,
    // lower flange t2.
    writeMaterialSection(w, *m.Material, "1" + idx, m.GetT1(), 0);
    writeMaterialSection(w, *m.Material, "w" + idx, m.GetTw(), 1);
    writeMaterialSection(w, *m.Material, "2" + idx, m.GetTf2(), 2);
    if (notch.Present) {
        w.WriteSection("Notch" + idx);
        w.WriteValue("NotchType", std::to_string(notch.typ));
        w.WriteIniFloat("l", "Length of the notch [mm]", notch.l);
        w.WriteIniFloat("h", "Height of the notch [mm]", notch.h);
        w.WriteIniFloat("r", "Radius [mm]", notch.r);
        w.WriteIniFloat("l_Op", "Length of the notch (opposite side) [mm]", notch.Lopp);
        w.WriteIniFloat("h_Op", "Height of the notch (opposite side) [mm]", notch.Hopp);
    }
}

/// A part's list across its bolt lines in the data file's order, from the grid's.
std::string acrossList(zub::simpledetailing::BoltPart part, int n, const std::array<double, 12>& distances,
                       double total)
{
    // FileTurnsAcross decides, per part, whether the across list is written in reversed order.
    return zub::simpledetailing::FileTurnsAcross(part) ? PitchListReversed(n, distances, total)
                                                       : PitchList(n, distances, total);
}

/// The header plate (`finPlate` false) or the fin plate, whose bolt directions are
/// swapped: its rows run across the plate.
void writePlateSection(TInterfaceWriter& w, const std::string& section, const TPlate& p,
                       bool finPlate)
{
    // A fin plate swaps the groups' directions. For example, g.n1 2 and g.n2 4 are written as n1 =
    // 4, with p1 taken from g.p2 over h, and n2 = 2, with the across list taken from g.p1 over b.
    const TBoltData& g = *p.Bolts;
    w.WriteSection(section);
    // Name joins h, b and t with X and Caption with *, for example 200X150X10 and 200*150*10.
    w.WriteValue("Name", num(p.h) + "X" + num(p.b) + "X" + num(p.t));
    w.WriteValue("Caption", num(p.h) + "*" + num(p.b) + "*" + num(p.t));
    w.WriteIniFloat("h", "depth of the plate [mm]", p.h);
    w.WriteIniFloat("b", "width of the plate [mm]", p.b);
    w.WriteIniFloat("t", "thickness of the plate [mm]", p.t);
    w.WriteIniFloat("e", "distance top beam flange to top of plate [mm]", p.e);
    if (finPlate) {
        w.WriteIniInteger("n1", g.n2, "number of bolt rows (direction 1)");
        w.WriteValue("p1", PitchList(g.n2, g.p2, p.h));
        w.WriteIniInteger("n2", g.n1, "number of bolt columns (direction 2)");
        w.WriteValue("p2", acrossList(zub::simpledetailing::BoltPart::FinPlate, g.n1, g.p1, p.b));
    } else {
        w.WriteIniInteger("n1", g.n1, "number of bolt rows (direction 1)");
        w.WriteValue("p1", PitchList(g.n1, g.p1, p.h));
        w.WriteIniInteger("n2", g.n2, "number of bolt columns (direction 2)");
        w.WriteValue("p2", acrossList(zub::simpledetailing::BoltPart::HeaderPlate, g.n2, g.p2, p.b));
    }
    // The references are fixed names. The bolt grade's material therefore becomes Matb1, because
    // writeBoltSection gets index 1.
    w.WriteValue("Mat", "Matpl");
    w.WriteValue("Bolts", "Bolt1");
    w.WriteValue("Welds", "Welds1");
    writeMaterialSection(w, *p.Material, "pl", p.t, 0);
    writeBoltSection(w, 1, "Bolt1", g);
    w.WriteSection("Welds1");
    w.WriteIniFloat("aw", "weld to web of connected profile [mm]", p.awb_w);
    // ElClass is written only for the header plate; the fin plate's Welds1 section holds aw alone.
    if (!finPlate)
        w.WriteIniInteger("ElClass", p.Elect, "Electrode classification; BS 5910-1:2000 page 149");
}

/// One leg's bolt counts and lists: `prefix` "l" (at the supporting member) or "r".
void writeLeg(TInterfaceWriter& w, const std::string& prefix, const TBoltData& g, double l,
              double legWidth, bool webCleats)
{
    // Web cleats swap directions as the fin plate does, and only their across list goes through
    // acrossList. Flange cleats write both lists with PitchList, along the length and across the
    // leg.
    const char* rows = "number of bolt rows (direction 1)";
    const char* cols = "number of bolt columns (direction 2)";
    if (webCleats) {
        w.WriteIniInteger("n" + prefix + "1", g.n2, rows);
        w.WriteValue("p" + prefix + "1", PitchList(g.n2, g.p2, l));
        w.WriteIniInteger("n" + prefix + "2", g.n1, cols);
        w.WriteValue("p" + prefix + "2", acrossList(zub::simpledetailing::BoltPart::CleatLeg, g.n1, g.p1, legWidth));
    } else {
        w.WriteIniInteger("n" + prefix + "1", g.n1, rows);
        w.WriteValue("p" + prefix + "1", PitchList(g.n1, g.p1, l));
        w.WriteIniInteger("n" + prefix + "2", g.n2, cols);
        w.WriteValue("p" + prefix + "2", PitchList(g.n2, g.p2, legWidth));
    }
}

/// [Cleat1] of the web cleats or [Cleat2] of the flange cleats.
void writeCleatSection(TInterfaceWriter& w, const TCleat& cl, bool webCleats)
{
    const TLProf& angle = *cl.Angle;
    // n selects Cleat1 or Cleat2 and Matcl1 or Matcl2. The bolt grade materials get indices 3 and
    // 4 for web cleats and 5 and 6 for flange cleats, while both write their bolt sections as
    // Bolt1 and Bolt2.
    const std::string n = webCleats ? "1" : "2";
    w.WriteSection("Cleat" + n);
    w.WriteValue("Name", zub::toUpperAscii(RemoveBlanks(cl.Caption)));
    w.WriteValue("Caption", cl.Caption);
    // The cleat's thickness and radius come from its angle profile.
    w.WriteIniFloat("t", "thickness of the cleat [mm]", angle.tf);
    w.WriteIniFloat("r", "radius between the legs [mm]", angle.r1);
    w.WriteIniFloat("l", "length of the cleat [mm]", angle.L);
    w.WriteIniFloat("e", "distance top beam flange to top of cleat [mm]", cl.e);
    w.WriteLine("; leg at supporting member (index 'l')");
    // leg1 is the leg at the supporting member and carries ColumnBolts; leg2 is the leg at the
    // beam and carries BeamBolts.
    w.WriteIniFloat("bl2", "width of the cleat [mm]", cl.leg1);
    writeLeg(w, "l", *cl.ColumnBolts, angle.L, cl.leg1, webCleats);
    w.WriteValue("Boltsl", "Bolt1");
    w.WriteLine("; leg at supported member(index 'r')");
    w.WriteIniFloat("br2", "width of the cleat [mm]", cl.leg2);
    writeLeg(w, "r", *cl.BeamBolts, angle.L, cl.leg2, webCleats);
    w.WriteValue("Boltsr", "Bolt2");
    w.WriteValue("Mat", "Matcl" + n);
    writeMaterialSection(w, *angle.Material, "cl" + n, angle.tf, 0);
    writeBoltSection(w, webCleats ? 3 : 5, "Bolt1", *cl.ColumnBolts);
    writeBoltSection(w, webCleats ? 4 : 6, "Bolt2", *cl.BeamBolts);
}

// Four decimals, with the same +0.0 that keeps num from writing -0.
std::string fixed4(double value) { return zub::formatFixed(value + 0.0, 4); }

}  // namespace

std::string InterfaceFilePath()
{
    // The working folder is searched for InterfaceFileName regardless of letter case.
    return zub::findFileNoCase(WorkDir, InterfaceFileName);
}

namespace {

namespace sf = zub::simplefile;

/// The simple interface file of the joint as the program writes it.
std::string simpleText(TTable& table, const TJointData& joint)
{
    // The text is built in memory; the writer reads joint_id, joint_nam, flag_force and vb1 from
    // the table's current record.
    TInterfaceWriter w(&table);
    const InterfaceConfig cfg = interfaceConfig(joint);
    w.WriteLine("; Zub Interface2 (for simple joints)");
    w.WriteLine("; This file has been created by Zub Version " + ProgramVersionText() + "   " +
                CurrentDateTimeText());
    w.WriteLine("");
    writeSettings(w, joint);
    writeProjectSection(w, Project());
    w.WriteSection("Joints");
    w.WriteValue("Count", "1");
    w.WriteLine("; Name, Config (1=BeamSBeamS, 2=BeamSBeamW, 3=BeamSColumnS, 4=BeamSColumnW),");
    w.WriteLine(";       Type (moment: 1=welded, 2=ext. end plate, 3=flush end plate, 4=flange "
                "cleats, 5=flange + dbl. web cleats)");
    w.WriteLine(";       Type (simple: 11=header plate, 12=dbl. web cleated, 13=fin plate)");
    w.WriteLine(";       EndSupportingMember (=0 continuous, =1 end of column)");
    // For example, Cod_Cfg 2 with a weak-axis column and a header plate gives "Joint1,-4,11,0".
    w.WriteValue("1", "Joint1," + std::to_string(cfg.doubleSided ? -cfg.config : cfg.config) +
                          "," + std::to_string(joint.Cod_Conn) + "," +
                          std::to_string(cfg.columnEnd));
    writeJointSection(w, joint);
    // Sections follow in a fixed order: column, beam, plate, web cleats, flange cleats. A header
    // plate and a fin plate both write their section as Plate1.
    if (joint.c->Present)
        writeMemberSection(w, 1, *joint.c, "Column", joint.Cod_Cfg);
    if (joint.b->Present)
        writeMemberSection(w, 2, *joint.b, "Beam", joint.Cod_Cfg);
    if (joint.ep->Exists())
        writePlateSection(w, "Plate1", *joint.ep, false);
    if (joint.fp->Exists())
        writePlateSection(w, "Plate1", *joint.fp, true);
    if (joint.cl2->Present)
        writeCleatSection(w, *joint.cl2, true);
    if (joint.cl1->Present)
        writeCleatSection(w, *joint.cl1, false);
    w.WriteSection("Forces");
    w.WriteValue("IsForces", w.Flag("flag_force") ? "1" : "0");
    // VSd1 is taken from the table column vb1 whether or not the forces flag is set.
    w.WriteValue("VSd1", fixed4(w.Column("vb1")));
    w.WriteValue("IsStructuralIntegrity", joint.IsStrucInt ? "1" : "0");
    w.WriteValue("F_Tie_Sd", fixed4(joint.F_Tie));
    return w.Text();
}

}  // namespace

std::string SimpleInterfaceText(TTable& table, const TJointData& joint)
{
    return simpleText(table, joint);
}

// Returns nothing for a moment joint, when no handed file is held, or for another joint's id.
// Otherwise sf::ApplyChanges merges into the text of `into`, the handed file's baseline, the text
// the program now writes and the handed file's CallersOwn.
std::optional<std::string> SimpleFileWithChanges(TTable& table, const TJointData& joint, std::string_view into)
{
    const THandedFile& handed = HandedFile();
    if (joint.Framing == 2 || !handed.Held() || joint.Joint_ID != handed.JointId())
        return std::nullopt;
    return sf::ApplyChanges(into, sf::ViewOf(into, 1), sf::ViewOf(handed.Baseline()),
                            sf::ViewOf(simpleText(table, joint)), handed.CallersOwn());
}

namespace {

/// The file into `path` (the working folder's data file when it is null). The simple
/// joint handed over and held whole is written as the handed file with what it changed;
/// the calculation's data file then speaks the program's languages.
std::string writeInterfaceFile(TTable& table, TJointData& joint, const std::string* path)
{
    // Moment joints return here, before the If fields of the joint are set.
    if (joint.Framing == 2)
        return WriteMomentInterfaceFileTo(table, joint, path);
    const InterfaceConfig cfg = interfaceConfig(joint);
    TInterfaceWriter w(&table);
    // The handed file's own text is the text the changes are applied into.
    if (auto handed = SimpleFileWithChanges(table, joint, HandedFile().Text())) {
        // Only the working folder's data file gets the program's current languages; a file written
        // to a chosen path keeps the handed values.
        if (!path) {
            *handed = sf::SetValue(*handed, "Settings", "OutputLanguage", OutputLanguageCode());
            *handed = sf::SetValue(*handed, "Settings", "ScreenLanguage", ProgramLanguageCode());
        }
        w.SetText(std::move(*handed));
    } else {
        w.SetText(simpleText(table, joint));
    }
    // The If fields are set only after SaveInterfaceFile returns, so a save that throws leaves
    // them as they were.
    std::string written = SaveInterfaceFile(w, path);
    joint.IfConfig = cfg.config;
    joint.IfDoubleSided = cfg.doubleSided;
    joint.IfColumnEnd = cfg.columnEnd;
    return written;
}

// Only EInterfaceFileError and EDatabaseError are caught and shown; any other exception passes to
// the caller. The written text is discarded.
bool writeInterfaceFileReported(TTable& table, TJointData& joint, const std::string* path)
{
    try {
        writeInterfaceFile(table, joint, path);
        return true;
    } catch (const EInterfaceFileError& e) {
        // The working folder's data file is written for a calculation, and its box is
        // one of the program's; a file the user chose to write is an interface file.
        LangMessageDlg(path ? LangText("Interface", "Caption") : ApplicationTitle, e.what(), TMsgDlgType::mtError,
                       Buttons({mbOK}), 0, ProgramLanguageFilePath());
    } catch (const EDatabaseError& e) {
        // The joint's record could not be read: a table error, shown as such.
        ShowFixedMessage(e.what(), TMsgDlgType::mtError);
    }
    return false;
}

}  // namespace

void WriteInterfaceFile(TTable& table, TJointData& joint, const std::string& path)
{
    writeInterfaceFile(table, joint, &path);
}

// With no path the working folder's data file is written, and its text is returned.
std::string WriteInterfaceFile(TTable& table, TJointData& joint)
{
    return writeInterfaceFile(table, joint, nullptr);
}

bool WriteInterfaceFileReported(TTable& table, TJointData& joint, const std::string& path)
{
    return writeInterfaceFileReported(table, joint, &path);
}

// Returns false once the error message has been shown.
bool WriteInterfaceFileReported(TTable& table, TJointData& joint)
{
    return writeInterfaceFileReported(table, joint, nullptr);
}
