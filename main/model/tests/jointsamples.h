// Fully populated joints of each kind, for the table tests and the benchmark.
#pragma once

#include "model/boltdata.h"
#include "model/cleat.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/notch.h"
#include "model/plate.h"
#include "model/table.h"

#include <initializer_list>
#include <string>

namespace jointsamples {

enum class Kind { MomentEndPlate, HeaderPlate, FinPlate, DoubleCleatsNotched };

/// The kind of the table's current record as a joint handed over by another program
/// holds it, of a kind the form's lists do not offer (welded, header plate, fin plate):
/// framing, configuration and connection codes, and welded, as each of these kinds is.
inline void handedOverKind(TTable& table, int framing, int cfg, int conn)
{
    table.Edit();
    table.FieldByName("Framing").SetAsInteger(framing);
    table.FieldByName("Cod_Cfg").SetAsFloat(cfg);
    table.FieldByName("Cod_Conn").SetAsFloat(conn);
    table.FieldByName("Cod_W").SetAsInteger(1);
    table.Post();
}

inline const char* name(Kind kind)
{
    switch (kind) {
        case Kind::MomentEndPlate: return "moment joint, extended end plate";
        case Kind::HeaderPlate: return "header plate";
        case Kind::FinPlate: return "fin plate";
        case Kind::DoubleCleatsNotched: return "double web cleats, notched beam";
    }
    return "";
}

inline void material(TMetal& m, int parts, const std::string& grade)
{
    for (int p = 0; p < parts; ++p)
        m.SetMaterialName(p, grade);
}

/// A bolt group of `size` and `grade` with its counts and spacing lists (the entries
/// not given are 0); false when the bolt library has no such size.
inline bool boltLayout(TBoltData& g, const std::string& size, const std::string& grade, int n1,
                       std::initializer_list<double> p1, int n2, std::initializer_list<double> p2)
{
    g.Bolt.name = size;
    const bool found = g.LookupBolt();
    g.Grade().SetMaterialName(0, grade);
    g.n1 = n1;
    g.n2 = n2;
    g.p1.fill(0.0);
    g.p2.fill(0.0);
    std::copy(p1.begin(), p1.end(), g.p1.begin());
    std::copy(p2.begin(), p2.end(), g.p2.begin());
    return found;
}

/// The same with every bolt option of the group set.
inline void bolts(TBoltData& g, const std::string& size, const std::string& grade, int n1,
                  std::initializer_list<double> p1, int n2, std::initializer_list<double> p2)
{
    boltLayout(g, size, grade, n1, p1, n2, p2);
    g.Bolt.Washers = 2;
    g.Bolt.Prestressed = size == "M24";
    g.Bolt.ShearInThread = true;
}

inline void catalogueMember(TMember& m, const std::string& series, const std::string& size,
                            const std::string& grade)
{
    m.SetPresent(true);
    m.SetSectionType(series);
    m.SetSectionSize(size);
    material(*m.Material, 3, grade);
}

/// A joint of the kind with every stored value given; `n` varies its name and forces.
inline void fill(TJointData& j, Kind kind, int n = 1)
{
    j.Joint_ID = "J-" + std::to_string(n);
    j.Joint_Nam = std::string(name(kind)) + " no. " + std::to_string(n);
    j.Braced = 1 + n % 2;
    j.DesignProc = 2;
    j.Cod_forces = 2;
    j.CompareTst = false;
    j.Alpha_BS = 1.25;
    j.Beta_BS = 0.85;
    j.F_Tie = 75.0;
    TMember& beam = *j.b;
    TMember& column = *j.c;
    beam.IsBeam = true;
    column.IsBeam = false;
    for (TPlate* plate : {j.ep.get(), j.fp.get()})
        plate->Elect = 35;  // the smallest electrode class the table keeps

    if (kind == Kind::MomentEndPlate) {
        j.SetFraming(2);
        j.SetCodCfg(2);
        j.SetCodConn(2);
        j.SetAlterTStub(true);
        j.MomentSign = 3;
        j.Mb1 = 210.5 + n, j.Vb1 = 95.25, j.Nb1 = -12.5;
        j.Mb2 = 80.0, j.Vb2 = 40.0, j.Nb2 = 5.0;
        j.Mc2 = 30.5, j.Vc2 = 8.0, j.Nc2 = -150.0;
        j.Mb1neg = -120.0, j.Vb1neg = 60.0, j.Nb1neg = 4.0;
        j.Mb2neg = -45.0, j.Vb2neg = 22.0, j.Nb2neg = -3.0;
        j.Mc2neg = -10.0, j.Vc2neg = 2.5, j.Nc2neg = -140.0;
        catalogueMember(beam, "IPE", "400", "S 355");
        beam.strong = true;
        beam.al_deg = 5.0;
        beam.gap = 2.0;
        beam.L = 6000.0;
        catalogueMember(column, "HEB", "300", "S 235");
        column.strong = true;
        column.e = 150.0;
        column.flag_e = true;

        TPlate& ep = *j.ep;
        ep.SetPresent(true);
        ep.SetH(520.0);
        ep.SetB(200.0);
        ep.SetT(20.0);
        ep.SetE(-60.0);
        ep.SetEqualPitches(true);
        ep.cod = 1;
        ep.Elect = 42;
        material(*ep.Material, 1, "S 355");
        bolts(*ep.Bolts, "M24", "10.9", 5, {50, 100, 90, 90, 140, 50}, 2, {50, 100, 50});
        ep.afb_w = 8.0, ep.awb_w = 5.0, ep.afb_w_opt = 7.0, ep.awb_w_opt = 4.5;
        j.WeldOptim = true;
        j.WeldFlags = TJointData::WeldUFl | TJointData::WeldWeb | TJointData::WeldLFl;
        j.Cod_w = 1;
        j.Cod_bt = 2;

        THaunch& hb = *j.hb;
        hb.SetPresent(true);
        hb.SetL(600.0);
        hb.SetH(250.0);
        hb.b = 180.0, hb.tw = 8.6, hb.tf = 13.5;
        material(*hb.Material, 1, "S 355");
        j.Cod_hb = 1;

        j.flag_st = true, j.Cod_s = 13;
        j.d_s = 10.0, j.b_s = 140.0, j.a_s = 6.0, j.t_s = 15.0, j.l_s = 262.0;
        material(*j.MatSt, 1, "S 355");
        j.flag_wp = true, j.Cod_wp = 1;
        j.t_wp = 10.0, j.b_wp = 200.0, j.h_wp = 262.0, j.e_wp = 5.0, j.a_wp = 6.0;
        material(*j.MatWp, 1, "S 235");
        j.flag_bp = true, j.Cod_bp = 1;
        j.t_bp = 15.0, j.h_bp = 200.0, j.b_bp = 100.0, j.e1_bp = 40.0, j.e2_bp = 50.0;
        // A user-defined steel for the backing plates.
        j.MatBp->IsUserMaterial = true;
        j.MatBp->IsUserStrength = true;
        j.MatBp->UserName = "Special plate";
        j.MatBp->SetMaterialName(0, "S 275");
        j.MatBp->UsedFy[0] = 300.0;
        j.MatBp->UsedFu[0] = 450.0;
        return;
    }

    // Simple joints.
    j.SetFraming(1);
    j.VB1 = 120.5 + n;
    j.VB2 = kind == Kind::DoubleCleatsNotched ? 80.0 : 0.0;
    j.IsStrucInt = true;
    j.F_Tie = 95.0;
    catalogueMember(column, "HEB", "300", "S 235");

    if (kind == Kind::HeaderPlate) {
        j.SetCodCfg(1);
        j.SetCodConn(11);
        column.strong = true;
        // A welded beam given by the user, unequal flanges and weld throats.
        beam.SetPresent(true);
        beam.Userdef = true;
        beam.proftyp = TMember::kWelded;
        beam.symm = false;
        beam.Usr = {200.0, 12.0, 180.0, 10.0, 450.0, 8.0, 0.0, 0.0, 4.0, 6.0};
        material(*beam.Material, 3, "S 355");
        beam.LookupSection();  // a user section: grade flags and caption only
        beam.L = 7200.0;
        beam.gap = 10.0;
        TPlate& ep = *j.ep;
        ep.SetPresent(true);
        ep.SetH(200.0);
        ep.SetB(150.0);
        ep.SetT(10.0);
        ep.SetE(50.0);
        ep.Elect = 35;
        material(*ep.Material, 1, "S 275");
        bolts(*ep.Bolts, "M16", "8.8", 3, {40, 60, 60, 40}, 2, {35, 80, 35});
        ep.awb_w = 4.0;
        j.WeldFlags = TJointData::WeldWeb;
        j.Cod_w = 1;
        return;
    }

    catalogueMember(beam, "IPE", "300", "S 275");
    beam.L = 5000.0;
    beam.gap = 15.0;
    column.strong = false;
    if (kind == Kind::FinPlate) {
        j.SetCodCfg(6);
        j.SetCodConn(13);
        TPlate& fp = *j.fp;
        fp.SetPresent(true);
        fp.SetH(230.0);
        fp.SetB(110.0);
        fp.SetT(10.0);
        fp.SetE(40.0);
        fp.cod = 2;
        fp.Elect = 35;
        material(*fp.Material, 1, "S 275");
        // Direction 1 runs across the plate (one bolt line), direction 2 down it.
        bolts(*fp.Bolts, "M20", "8.8", 1, {50, 60}, 3, {40, 75, 75, 40});
        j.ep->awb_w = 6.0;
        j.fp->awb_w = 6.0;
        j.Cod_w = 1;
        return;
    }

    j.SetCodCfg(7);
    j.SetCodConn(12);
    TCleat& cl = *j.cl2;
    cl.SetPresent(true);
    cl.Angle->SetSize("90x90x10");
    cl.Angle->SetL(210.0);
    cl.SetE(45.0);
    cl.SetEqualPitches(true);
    material(*cl.Angle->Material, 2, "S 275");
    // Direction 1 runs across the leg, direction 2 along the angle.
    bolts(*cl.ColumnBolts, "M20", "8.8", 1, {40, 50}, 3, {45, 60, 60, 45});
    bolts(*cl.BeamBolts, "M20", "8.8", 1, {40, 50}, 2, {45, 120, 45});
    TNotch& notch = *beam.Notch;
    notch.SetPresent(true);
    notch.SetType(1);
    notch.SetL(100.0);
    notch.SetH(40.0);
    notch.SetR(10.0);
    notch.ResLTB = false;
    notch.Lb = 5000.0, notch.Lopp = 80.0, notch.Hopp = 30.0;
}

}  // namespace jointsamples
