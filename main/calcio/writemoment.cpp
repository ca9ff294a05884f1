// The moment interface file: the title line, the star lines of the project and the
// joint, then the records of the members, the end plate, welds, plates, stiffeners,
// bolts, forces, haunch and partial safety factors in the order the library's format
// lists them. Values in mm, N/mm², kN, kNm and degrees.
#include "interfacefile.h"
#include "interfacewriter.h"
#include "momentrecords.h"
#include "writercommon.h"

#include "model/boltdata.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/plate.h"
#include "model/project.h"
#include "model/stiffeners.h"
#include "model/tableconvert.h"

#include <string>
#include <utility>

namespace {

/// Code of a member for records 3 and 4: 1 rolled, 2 welded, 3 RHS, 4 CHS, 0 otherwise.
/// A tube is written as what it is, never as a rolled I section: the library refuses it
/// rather than calculate its walls as flanges and web.
int memberCode(const TMember& m)
{
    if (!m.Present)
        return 0;
    switch (m.proftyp) {
        case TMember::kRolled: return 1;
        case TMember::kWelded: return 2;
        case TMember::kRHS: return 3;
        case TMember::kCHS: return 4;
        default: return 0;
    }
}

/// "h x b x t" of three columns, each in its own text form.
std::string sizeText(const TInterfaceWriter& w, const char* h, const char* b, const char* t)
{
    return w.ColumnText(h) + " x " + w.ColumnText(b) + " x " + w.ColumnText(t);
}

void writeHeader(TInterfaceWriter& w, TJointData& joint)
{
    const TProject& project = Project();
    w.WriteStarLine("Zub Interface1 Version " + ProgramVersionText() + "   " + CurrentDateTimeText());
    w.WriteStarLine(CreatedText());
    w.WriteStarLine("AppDir=", FolderText(AppDir));
    w.WriteStarLine("WorkDir=", FolderText(WorkDir));
    w.WriteStarLine("ScreenLanguage=", ProgramLanguageCode());
    w.WriteStarLine("OutputLanguage=", OutputLanguageCode());
    if (project.DesignCode() == 1)
        w.WriteStarLine("Model=EC3");
    else if (project.DesignCode() == 2)
        w.WriteStarLine("Model=DIN");
    w.WriteStarLine(w.Flag("AlterTStub") ? "Al_TSTUB=1" : "Al_TSTUB=0");
    w.WriteStarLine("Project=", project.Name());
    w.WriteStarLine("Project1=", project.Title1());
    w.WriteStarLine("Project2=", project.Title2());
    w.WriteStarLine("Joint=", w.ColumnText("joint_nam"));
    w.WriteStarLine("Joint_ID=", w.ColumnText("joint_id"));
    w.WriteStarLine("BeamType=", joint.b->SectionType);
    w.WriteStarLine("BeamSize=", joint.b->SectionSize);
    w.WriteStarLine("BeamMaterial=", joint.b->Material->GetMaterialName(0));
    w.WriteStarLine("ColumnType=", joint.c->SectionType);
    w.WriteStarLine("ColumnSize=", joint.c->SectionSize);
    w.WriteStarLine("ColumnMaterial=", joint.c->Material->GetMaterialName(0));
    w.WriteStarLine("Client=", project.Client());
    w.WriteStarLine("Engineer=", project.Engineer());
    w.WriteStarLine("Date=", project.Date());
    w.WriteStarLine(w.Flag("corrosive") ? "CorrEnv=1" : "CorrEnv=0");
    w.WriteStarLine("DesignProc=", std::to_string(static_cast<long long>(w.Column("DesignProc"))));
    const long long momentSign = static_cast<long long>(w.Column("MomentSign"));
    if (momentSign >= 4) {
        w.WriteStarLine("MNInter=1");
        w.WriteStarLine("MomentSign=3");
    } else {
        w.WriteStarLine("MNInter=0");
        w.WriteStarLine("MomentSign=", std::to_string(momentSign));
    }
    w.WriteStarLine(w.Flag("WeldOptim") ? "WeldDesign=2" : "WeldDesign=1");
    w.WriteStarLine("");
    w.WriteStarLine("Format Version III: (I4,1X,F9.2,1X,F9.2,A)");
    w.WriteStarLine("key value          description (comment)");
    w.WriteStarLine("---+---------+---------+------------------------------------------");
    w.WriteStarLine("General Parameters");
    w.WriteStarLine("Joint configuration (1=SingleSidedBeamToCol, 2=DblSidedBeamToCol,");
    w.WriteStarLine("   3=SingleSidedBeamToColEnd, 4=DblSidedBeamToColEnd, 5=BeamSplice)");
}

void writeGeneral(TInterfaceWriter& w, const TJointData& joint)
{
    w.WriteKeyLineIfPositive(2, "cod_cfg", "Code for joint configuration");
    w.WriteKeyLineIfPositive(999, "cod_conn", "Code for connection");
    w.WriteKeyLine(3,
                   joint.b->Present ? "Code for beam (0=none, 1=rolled, 2=welded, 3=RHS, 4=CHS)"
                                    : "Code for beam (0=N, 1=rolled, 2=welded)",
                   memberCode(*joint.b));
    w.WriteKeyLine(4,
                   joint.c->Present ? "Code for column (0=none, 1=rolled, 2=welded, 3=RHS, 4=CHS)"
                                    : "Code for column (0=N, 1=rolled, 2=welded)",
                   memberCode(*joint.c));
    w.WriteKeyLineIfPositive(5, "cod_ep", "Code for endplate (type of endplate)");
    w.WriteKeyLineIfPositive(8, "cod_w", "Code for welds");
    w.WriteKeyLineIfFlag(9, "flag_bp", "cod_bp", "Code for backing plates (0=N, 1=Y)");
    w.WriteKeyLineIfFlag(10, "flag_wp", "cod_wp", "Code for supplementary web plates");
    w.WriteKeyLineIfFlag(11, "flag_st", "cod_s", "Code for stiffeners");
    w.WriteKeyLineIfPositive(12, "cod_bt", "Code for bolts in tension");
    w.WriteKeyLineIfPositive(13, "cod_bs", "Code for bolts in shearing");
    w.WriteKeyLineIfFlag(14, "flag_force", "cod_forces", "Code for given forces");
    // A haunch switched on is one to the library too: where the joint holds no code for it
    // (taken in switched off, then switched on) it is the haunch the form's page gives
    // once a size is typed (1), as the form's checks and drawing take it.
    if (w.Flag("flag_hb"))
        w.WriteKeyLine(15, "Code for haunches", w.Column("cod_hb") != 0.0 ? w.Column("cod_hb") : 1.0);
    w.WriteKeyLineIfPositive(177, "braced", "Code for frame bracing");
}

/// Record numbers of a member's dimensions and strengths, and the comments that name
/// the member.
struct MemberRecords {
    int h, b, tf, tw, radius, throat, fyWeb, fuWeb, fyFlange, fuFlange;
    const char* height;
    const char* width;
    const char* flange;
    const char* web;
    const char* rolling;
    const char* nameKey;  //!< [MainInput] key of the member's name
};

constexpr MemberRecords kBeamRecords{20, 21, 22, 23, 24, 25, 30, 31, 32, 33,
                                     "Height of the beam [mm]",
                                     "Width of the beam [mm]",
                                     "Thickness of the flange of the beam [mm]",
                                     "Thickness of the web of the beam [mm]",
                                     "rolling radius of the beam (hot rolled) [mm]",
                                     "Beam"};
constexpr MemberRecords kColumnRecords{34, 35, 36, 37, 38, 39, 44, 45, 46, 47,
                                       "Height of the column [mm]",
                                       "Width of the column [mm]",
                                       "Thickness of the flange of the column [mm]",
                                       "Thickness of the web of the column [mm]",
                                       "rolling radius of the column (hot rolled) [mm]",
                                       "Column"};

/// The dimensions and the strengths of the web (for tw) and of the first flange (for
/// tf) of the beam or the column; `extraHeight` repeats the height under a second
/// record (0: none).
void writeMemberRecords(TInterfaceWriter& w, const TMember& m, const MemberRecords& r, int extraHeight)
{
    const TMetal& mat = *m.Material;
    w.WriteKeyLine(r.h, r.height, m.GetH());
    if (extraHeight > 0)
        w.WriteKeyLine(extraHeight, r.height, m.GetH());
    w.WriteKeyLine(r.b, r.width, m.GetB());
    w.WriteKeyLine(r.tf, r.flange, m.GetTf());
    w.WriteKeyLine(r.tw, r.web, m.GetTw());
    if (m.proftyp == TMember::kRolled)
        w.WriteKeyLine(r.radius, r.rolling, m.GetR1());
    else
        w.WriteKeyLine(r.throat, "throat thickness (welded) [mm]", m.GetA1());
    // A part without strengths for its thickness would reach the library as -1: the
    // file is not written, and the message names the part.
    const std::pair<int, double> parts[] = {{1, m.GetTw()}, {0, m.GetTf()}};
    bool strengths = true;
    for (const auto& [part, t] : parts) {
        if (mat.HasStrengthForThickness(part, t))
            continue;
        strengths = false;
        if (!w.ForPlaces)
            throw EInterfaceFileError(LangFormat(
                "Interface", "NoStrength",
                {LangText("MainInput", r.nameKey),
                 LangText("Member", part == 1 ? "Web" : "UpperFlange"), mat.GetMaterialName(part),
                 FloatToDotStr(t)}));
    }
    const char* fu = "        ultimate strength fu [N/mm2]";
    const auto given = [strengths](double f) { return strengths ? f : 0.0; };
    w.WriteKeyLine(r.fyWeb, "web:    yield strength fy [N/mm2]", given(PartFy(mat, 1, m.GetTw())));
    w.WriteKeyLine(r.fuWeb, fu, given(PartFu(mat, 1, m.GetTw())));
    w.WriteKeyLine(r.fyFlange, "flange: yield strength fy [N/mm2]", given(PartFy(mat, 0, m.GetTf())));
    w.WriteKeyLine(r.fuFlange, fu, given(PartFu(mat, 0, m.GetTf())));
}

void writeBeam(TInterfaceWriter& w, const TMember& beam)
{
    if (!beam.Present)
        return;
    w.WriteStarLine("Beam=" + beam.Caption + ",  " +
                    beam.Material->GetOutputName(OutputLanguageCode()));
    if (beam.L > 0.0)
        w.WriteKeyLine(19, "Length of the beam [mm]", beam.L);
    w.WriteKeyLineField(56, "al_deg_b", "Inclination of the beam [degree]");
    writeMemberRecords(w, beam, kBeamRecords, 270);
}

void writeColumn(TInterfaceWriter& w, const TMember& column)
{
    if (!column.Present)
        return;
    w.WriteStarLine("Column=" + column.Caption + ",  " +
                    column.Material->GetOutputName(OutputLanguageCode()));
    w.WriteKeyLine(220, "Code for axis (0=none 1=strong axis 2=weak axis", column.strong ? 1 : 2);
    writeMemberRecords(w, column, kColumnRecords, 0);
    // The library takes any distance above 0 as the end of the column: a distance kept
    // from an earlier configuration must not turn a continuous column into an end.
    const int cfg = static_cast<int>(w.Column("cod_cfg"));
    const bool columnEnd = cfg == 3 || cfg == 4;
    w.WriteKeyLine(48, "dist. between upper beam flange - end of column",
                   columnEnd ? w.Column("e_c") : 0.0);
}

void writeEndPlate(TInterfaceWriter& w, const TPlate& ep)
{
    if (!(w.Column("cod_ep") > 0.0))
        return;
    w.WriteStarLine("Endplate=" + sizeText(w, "h_ep", "b_ep", "t_ep") + ",  " +
                    ep.Material->GetOutputName(OutputLanguageCode()));
    w.WriteKeyLineField(49, "h_ep", "depth of the endplate [mm]");
    w.WriteKeyLineField(50, "b_ep", "width of the endplate [mm]");
    w.WriteKeyLineField(51, "t_ep", "thickness of the endplate [mm]");
    w.WriteKeyLine(52, "ep [mm] (distance beam flange to top of endpl.", -ep.e);
    w.WriteKeyLine(53, "yield strength fy [N/mm2]", ep.Material->GetFy(0));
    w.WriteKeyLine(54, "ultimate strength fu [N/mm2]", ep.Material->GetFu(0));
    const TBoltData& bolts = *ep.Bolts;
    w.WriteKeyLine(55, "horizontal distance bolt - edge of endplate", bolts.p2[0]);
    // Records 57 to 66: the edge distance e1 and the pitches p11 to p19 of the rows.
    static constexpr const char* kPitches[] = {
        "vertical pitches of bolts e1",  "vertical pitches of bolts p11", "vertical pitches of bolts p12",
        "vertical pitches of bolts p13", "vertical pitches of bolts p14", "vertical pitches of bolts p15",
        "vertical pitches of bolts p16", "vertical pitches of bolts p17", "vertical pitches of bolts p18",
        "vertical pitches of bolts p19"};
    for (int k = 0; k < bolts.n1 && k < 10; ++k)
        w.WriteKeyLine(57 + k, kPitches[k], bolts.p1[k]);
}

void writeWelds(TInterfaceWriter& w)
{
    if (!(w.Column("cod_w") > 0.0) || w.Flag("WeldOptim"))
        return;
    w.WriteStarLine("WELDS");
    w.WriteKeyLineField(120, "afb_w", "throat thickness of the weld \"flange to endplate\"");
    w.WriteKeyLineField(121, "awb_w", "throat thickness of the weld \"web to endplate\"");
}

void writePlatesAndStiffeners(TInterfaceWriter& w, const TJointData& joint)
{
    if (w.Flag("flag_bp")) {
        w.WriteStarLine("BackingPlate=" + sizeText(w, "h_bp", "b_bp", "t_bp") + ",  " +
                        joint.MatBp->GetMaterialName(0));
        w.WriteKeyLineField(122, "t_bp", "thickness of the backing plates [mm]");
        w.WriteKeyLine(123, "yield strength [N/mm2]", joint.MatBp->GetFy(0));
        w.WriteKeyLineField(178, "h_bp", "height of the backing plates [mm]");
        w.WriteKeyLineField(262, "e1_bp", "upper end distance to first bolt row [mm]");
        w.WriteKeyLineField(263, "e2_bp", "horizontal edge distance (to outer edge of plate) [mm]");
        w.WriteKeyLineField(268, "b_bp", "width of the backing plates [mm]");
    }
    if (w.Flag("flag_wp")) {
        w.WriteStarLine("WebPlate=" + sizeText(w, "h_wp", "b_wp", "t_wp") + ",  " +
                        joint.MatWp->GetMaterialName(0));
        w.WriteKeyLineField(124, "t_wp", "thickness of the supplementary web plate(s)");
        w.WriteKeyLineField(125, "b_wp", "width of the supplementary web plate(s)");
        w.WriteKeyLineField(126, "h_wp", "height of the supplementary web plate(s)");
        w.WriteKeyLineField(264, "e_wp", "distance from top of beam to top of web plate(s)");
        w.WriteKeyLineField(265, "a_wp", "throat thickness of the welds of the web plate(s)");
        w.WriteKeyLine(266, "yield strength [N/mm2]", joint.MatWp->GetFy(0));
    }
    if (w.Flag("flag_st")) {
        w.WriteStarLine("Stiffeners=", joint.MatSt->GetMaterialName(0));
        // Stiffener arrangements with a level at d_s: a tension stiffener or a diagonal.
        if (StiffenerLayout(static_cast<int>(w.Column("cod_s"))).hasDistance())
            w.WriteKeyLineField(127, "d_s", "dist.betw.centre compression-centre tension stiff.");
        w.WriteKeyLineField(128, "b_s", "width of the stiffener [mm]");
        w.WriteKeyLineField(129, "a_s", "throat thickness of the welds [mm]");
        w.WriteKeyLineField(130, "t_s", "thickness [mm]");
        w.WriteKeyLineField(139, "l_s", "length [mm]");
        w.WriteKeyLine(267, "yield strength [N/mm2]", joint.MatSt->GetFy(0));
    }
}

void writeBoltsInTension(TInterfaceWriter& w, const TPlate& ep)
{
    if (!(w.Column("cod_bt") > 0.0))
        return;
    const TBoltData& group = *ep.Bolts;
    const TBolt& bolt = group.Bolt;
    // A bolt of no size (a data file's diameter that no size of the Bolts table has, on a
    // joint whose end plate is not there to ask for one) would reach the library as
    // records 131 to 133 = 0, which it refuses: the file is not written, and the check
    // says so on the end plate's page, where the form asks the bolts' size.
    if (!(bolt.As > 0.0 && bolt.d0 > 0.0 && bolt.d > 0.0)) {
        const std::string size = LangText("ComponentInput", "Bolts") + ": " + LangText("Endplate", "Size") + " " +
                                 LangText("CheckData", "NotSelected");
        const std::string endPlate = LangText("ComponentInput", "EndPlate");
        throw EInterfaceFileFinding(LangFormat("Interface", "BoltsOfNoSize", {endPlate, size}),
                                    TRecordFinding{"SheetEndPlate", endPlate,
                                                   LangFormat("CheckData", "BoltsOfNoSize", {size}), {}, {size}});
    }
    w.WriteStarLine("BOLTS IN TENSION");
    w.WriteKeyLine(131, "stress area [mm2]", bolt.As);
    w.WriteKeyLine(132, "hole diameter (tension) [mm]", bolt.d0);
    w.WriteKeyLine(133, "bolt diameter (tension) [mm]", bolt.d);
    w.WriteKeyLine(134, "thickness of bolt nut [mm]", bolt.NutHeight);
    w.WriteKeyLine(135, "across points dimension of bolt head & nut", bolt.WidthAcrossCorners);
    w.WriteKeyLine(136, "thickness of bolt head [mm]", bolt.HeadHeight);
    w.WriteKeyLine(140, "thickness of ALL washers [mm]", bolt.Washers * bolt.WasherThickness);
    w.WriteKeyLine(141, "diameter of washer(s) [mm]", bolt.WasherDiameter);
    w.WriteKeyLine(142, "yield strength fy [N/mm2]", group.Grade().GetFy(0));
    w.WriteKeyLine(143, "ultimate strength fu [N/mm2]", group.Grade().GetFu(0));
    w.WriteKeyLine(271, "shear plane in 1=shank 2=threaded part of the bolt",
                   bolt.ShearInThread ? 2 : 1);
}

/// The forces of one moment sign: records `base` + 0 .. 11 (150 or 250).
void writeForces(TInterfaceWriter& w, const TJointData& joint, bool negative)
{
    const int cfg = static_cast<int>(w.Column("cod_cfg"));
    const bool given = w.Flag("flag_force");
    const int base = negative ? 250 : 150;
    const std::string sfx = negative ? "neg" : "";
    auto field = [&](int offset, const char* column, const char* comment) {
        w.WriteKeyLineField(base + offset, std::string(column) + sfx, comment);
    };
    const bool column1 = cfg >= 1 && cfg <= 4;
    const bool column2 = cfg == 1 || cfg == 2;
    if (column1 && given) {
        field(0, "mc1", "Mc1");
        field(1, "vc1", "Vc1");
    }
    if (column1)
        field(2, "nc1", "Nc1");
    if (column2 && given) {
        field(3, "mc2", "Mc2");
        field(4, "vc2", "Vc2");
    }
    if (column2)
        field(5, "nc2", "Nc2");
    if (cfg >= 1 && cfg <= 5 && given) {
        field(6, "mb1", "Mb1");
        field(7, "vb1", "Vb1");
        field(8, "nb1", "Nb1");
    }
    if ((cfg == 2 || cfg == 4 || cfg == 5) && given) {
        if (negative) {
            w.WriteKeyLine(259, "Mb2_neg [kNm]", joint.GetMb2neg());
            w.WriteKeyLine(260, "Vb2_neg [kN]", joint.GetVb2neg());
            w.WriteKeyLine(261, "Nb2_neg [kN]", joint.GetNb2neg());
        } else {
            w.WriteKeyLine(159, "Mb2 [kNm]", joint.GetMb2());
            w.WriteKeyLine(160, "Vb2 [kN]", joint.GetVb2());
            w.WriteKeyLine(161, "Nb2 [kN]", joint.GetNb2());
        }
    }
}

void writeHaunch(TInterfaceWriter& w, const THaunch& hb)
{
    if (!w.Flag("flag_hb"))
        return;
    w.WriteStarLine("Haunch=", hb.Material->GetMaterialName(0));
    w.WriteKeyLine(162, "depth of the haunch (web) [mm]", hb.h);
    w.WriteKeyLine(163, "length of the haunch (web) [mm]", hb.l);
    w.WriteKeyLine(164, "thickness of the web [mm]", hb.tw);
    w.WriteKeyLine(165, "thickness of the flange [mm]", hb.tf);
    w.WriteKeyLine(166, "width of the flange [mm]", hb.b);
    w.WriteKeyLine(167, "yield strength fy [N/mm2]", hb.Material->GetFy(0));
    w.WriteKeyLine(168, "ultimate strength fu [N/mm2]", hb.Material->GetFu(0));
}

void writeSafetyFactors(TInterfaceWriter& w)
{
    const TProject& p = Project();
    w.WriteStarLine("SAFETY FACTORS");
    if (p.DesignCode() == 2) {
        // DIN 18800: gamma_M = 1.1 throughout; the increase of 10 % is in gamma_M0.
        w.WriteKeyLine(171, "Gamma M0 = 1.1 incl. increase of 10% acc. to DIN 18800 A1", 1.0);
        w.WriteKeyLine(269, "Gamma M1", 1.1);
        w.WriteKeyLine(172, "Gamma Mb", 1.1);
        w.WriteKeyLine(173, "Gamma Mw", 1.1);
    } else {
        w.WriteKeyLine(171, "Gamma M0", p.GammaM0());
        w.WriteKeyLine(269, "Gamma M1", p.GammaM1());
        w.WriteKeyLine(172, "Gamma Mb", p.GammaMb());
        w.WriteKeyLine(173, "Gamma Mw", p.GammaMw());
    }
}

/// The whole file of `joint` in the writer `w`.
void writeMomentFile(TInterfaceWriter& w, TJointData& joint)
{
    writeHeader(w, joint);
    writeGeneral(w, joint);
    writeBeam(w, *joint.b);
    writeColumn(w, *joint.c);
    writeEndPlate(w, *joint.ep);
    writeWelds(w);
    writePlatesAndStiffeners(w, joint);
    writeBoltsInTension(w, *joint.ep);
    w.WriteStarLine("FORCES");
    const int sign = static_cast<int>(w.Column("MomentSign"));
    if (sign == 1 || sign == 3 || sign == 4) {
        w.WriteStarLine("for positive moment");
        writeForces(w, joint, false);
    }
    if (sign == 2 || sign == 3 || sign == 4) {
        w.WriteStarLine("for negative moment");
        writeForces(w, joint, true);
    }
    writeHaunch(w, *joint.hb);
    writeSafetyFactors(w);
}

}  // namespace

std::string WriteMomentInterfaceFileTo(TTable& table, TJointData& joint, const std::string* path)
{
    TInterfaceWriter w(&table);
    writeMomentFile(w, joint);
    return SaveInterfaceFile(w, path);
}

std::string MomentInterfaceText(TTable& table, TJointData& joint, bool forPlaces)
{
    TInterfaceWriter w(&table);
    w.ForPlaces = forPlaces;
    writeMomentFile(w, joint);
    return w.Text();
}

void WriteMomentInterfaceFile(TTable& table, TJointData& joint, const std::string& path)
{
    WriteMomentInterfaceFileTo(table, joint, &path);
}
