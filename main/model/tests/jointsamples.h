// Fully populated joints of each kind, for the table tests and the benchmark, and a
// field-by-field comparison of two joints as the joint table keeps them.
#pragma once

#include "boltdata.h"
#include "cleat.h"
#include "haunch.h"
#include "jointdata.h"
#include "material.h"
#include "member.h"
#include "notch.h"
#include "plate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace jointsamples {

enum class Kind { MomentEndPlate, HeaderPlate, FinPlate, DoubleCleatsNotched };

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

inline void bolts(TBoltData& g, const std::string& size, const std::string& grade, int n1,
                  std::initializer_list<double> p1, int n2, std::initializer_list<double> p2)
{
    g.Bolt.name = size;
    g.LookupBolt();
    g.Grade().SetMaterialName(0, grade);
    g.Bolt.Washers = 2;
    g.Bolt.Prestressed = size == "M24";
    g.Bolt.ShearInThread = true;
    g.n1 = n1;
    g.n2 = n2;
    g.p1.fill(0.0);
    g.p2.fill(0.0);
    std::copy(p1.begin(), p1.end(), g.p1.begin());
    std::copy(p2.begin(), p2.end(), g.p2.begin());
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
        bolts(*fp.Bolts, "M20", "8.8", 3, {40, 75, 75, 40}, 1, {50, 60});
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
    bolts(*cl.ColumnBolts, "M20", "8.8", 3, {45, 60, 60, 45}, 1, {40, 50});
    bolts(*cl.BeamBolts, "M20", "8.8", 3, {45, 60, 60, 45}, 2, {30, 60, 30});
    TNotch& notch = *beam.Notch;
    notch.SetPresent(true);
    notch.SetType(1);
    notch.SetL(100.0);
    notch.SetH(40.0);
    notch.SetR(10.0);
    notch.ResLTB = false;
    notch.Lb = 5000.0, notch.Lopp = 80.0, notch.Hopp = 30.0;
}

#define ZUB_SAME(field) EXPECT_EQ(a.field, b.field) << #field
#define ZUB_SAME_REAL(field) EXPECT_DOUBLE_EQ(a.field, b.field) << #field

inline void expectSame(const TMetal& a, const TMetal& b, int parts, const std::string& what)
{
    SCOPED_TRACE("material of " + what);
    ZUB_SAME(IsUserMaterial);
    ZUB_SAME(IsUserStrength);
    ZUB_SAME(UserName);
    for (int p = 0; p < parts; ++p) {
        ZUB_SAME(PartNames[p]);
        ZUB_SAME_REAL(UsedFy[p]);
        ZUB_SAME_REAL(UsedFu[p]);
        ZUB_SAME_REAL(TableFy[p]);
        ZUB_SAME_REAL(TableFu[p]);
    }
}

inline void expectSame(const TBoltData& a, const TBoltData& b, const std::string& what)
{
    SCOPED_TRACE("bolts of " + what);
    ZUB_SAME(Bolt.name);
    ZUB_SAME_REAL(Bolt.d);
    ZUB_SAME_REAL(Bolt.d0);
    ZUB_SAME_REAL(Bolt.As);
    ZUB_SAME(Bolt.Washers);
    ZUB_SAME(Bolt.Prestressed);
    ZUB_SAME(Bolt.ShearInThread);
    ZUB_SAME(n1);
    ZUB_SAME(n2);
    ZUB_SAME(p1);
    ZUB_SAME(p2);
    ZUB_SAME_REAL(Extent1);
    ZUB_SAME_REAL(Extent2);
    expectSame(a.Grade(), b.Grade(), 1, what + " bolts");
}

inline void expectSame(const TMember& a, const TMember& b, const std::string& what)
{
    SCOPED_TRACE(what);
    ZUB_SAME(Present);
    ZUB_SAME(Caption);
    ZUB_SAME(SectionName);
    ZUB_SAME(SectionType);
    ZUB_SAME(SectionSize);
    ZUB_SAME(proftyp);
    ZUB_SAME(symm);
    ZUB_SAME(Userdef);
    ZUB_SAME(IsBeam);
    ZUB_SAME(strong);
    ZUB_SAME_REAL(GetH());
    ZUB_SAME_REAL(GetB1());
    ZUB_SAME_REAL(GetTf());
    ZUB_SAME_REAL(GetB2());
    ZUB_SAME_REAL(GetTf2());
    ZUB_SAME_REAL(GetTw());
    ZUB_SAME_REAL(GetA1());
    ZUB_SAME_REAL(GetA2());
    ZUB_SAME_REAL(Cat.r1);
    ZUB_SAME_REAL(al_deg);
    ZUB_SAME_REAL(e);
    ZUB_SAME_REAL(gap);
    ZUB_SAME(flag_e);
    ZUB_SAME(IsGrade460);
    ZUB_SAME(IsDravok);
    expectSame(*a.Material, *b.Material, 3, what);
}

inline void expectSame(const TPlate& a, const TPlate& b, const std::string& what)
{
    SCOPED_TRACE(what);
    ZUB_SAME(Present);
    ZUB_SAME(Caption);
    ZUB_SAME_REAL(h);
    ZUB_SAME_REAL(b);
    ZUB_SAME_REAL(t);
    ZUB_SAME_REAL(e);
    ZUB_SAME(Eqpich);
    ZUB_SAME(Kind);
    ZUB_SAME(CodConn);
    ZUB_SAME(cod);
    ZUB_SAME(Elect);
    expectSame(*a.Material, *b.Material, 1, what);
    expectSame(*a.Bolts, *b.Bolts, what);
}

inline void expectSame(const TCleat& a, const TCleat& b, const std::string& what)
{
    SCOPED_TRACE(what);
    ZUB_SAME(Present);
    ZUB_SAME(Caption);
    ZUB_SAME(Eqpich);
    ZUB_SAME_REAL(e);
    ZUB_SAME(Angle->size);
    ZUB_SAME_REAL(Angle->L);
    ZUB_SAME_REAL(Angle->h);
    ZUB_SAME_REAL(Angle->b);
    ZUB_SAME_REAL(Angle->tf);
    ZUB_SAME_REAL(Angle->r1);
    ZUB_SAME_REAL(Angle->r2);
    ZUB_SAME_REAL(leg1);
    ZUB_SAME_REAL(leg2);
    expectSame(*a.Angle->Material, *b.Angle->Material, 2, what);
    expectSame(*a.BeamBolts, *b.BeamBolts, what + " beam leg");
    expectSame(*a.ColumnBolts, *b.ColumnBolts, what + " column leg");
}

/// Every value that the joint table keeps, compared (captions and the drawing's weld
/// throats are built by the reader and checked on their own).
inline void expectSame(const TJointData& a, const TJointData& b)
{
    ZUB_SAME(Joint_Nam);
    ZUB_SAME(Joint_ID);
    ZUB_SAME(Framing);
    ZUB_SAME(Cod_Cfg);
    ZUB_SAME(Cod_Conn);
    ZUB_SAME(Braced);
    ZUB_SAME(DesignProc);
    ZUB_SAME(MomentSign);
    ZUB_SAME(Cod_forces);
    ZUB_SAME(AlterTStub);
    ZUB_SAME(CompareTst);
    ZUB_SAME(IsStrucInt);
    ZUB_SAME(Cod_w);
    ZUB_SAME(Cod_bp);
    ZUB_SAME(Cod_wp);
    ZUB_SAME(Cod_s);
    ZUB_SAME(Cod_bt);
    ZUB_SAME(Cod_hb);
    for (double TJointData::*force :
         {&TJointData::Mb1, &TJointData::Vb1, &TJointData::Nb1, &TJointData::Mb2,
          &TJointData::Vb2, &TJointData::Nb2, &TJointData::Mc2, &TJointData::Vc2,
          &TJointData::Nc2, &TJointData::Mb1neg, &TJointData::Vb1neg, &TJointData::Nb1neg,
          &TJointData::Mb2neg, &TJointData::Vb2neg, &TJointData::Nb2neg, &TJointData::Mc2neg,
          &TJointData::Vc2neg, &TJointData::Nc2neg, &TJointData::VB1, &TJointData::VB2,
          &TJointData::Alpha_BS, &TJointData::Beta_BS, &TJointData::F_Tie})
        EXPECT_DOUBLE_EQ(a.*force, b.*force);
    ZUB_SAME(WeldFlags);
    ZUB_SAME(WeldOptim);
    ZUB_SAME_REAL(ep->afb_w);
    ZUB_SAME_REAL(ep->awb_w);
    ZUB_SAME_REAL(ep->afb_w_opt);
    ZUB_SAME_REAL(ep->awb_w_opt);
    ZUB_SAME(flag_bp);
    ZUB_SAME(flag_wp);
    ZUB_SAME(flag_st);
    for (double TJointData::*value :
         {&TJointData::t_bp, &TJointData::h_bp, &TJointData::b_bp, &TJointData::e1_bp,
          &TJointData::e2_bp, &TJointData::t_wp, &TJointData::b_wp, &TJointData::h_wp,
          &TJointData::e_wp, &TJointData::a_wp, &TJointData::d_s, &TJointData::b_s,
          &TJointData::a_s, &TJointData::t_s, &TJointData::l_s})
        EXPECT_DOUBLE_EQ(a.*value, b.*value);
    expectSame(*a.MatBp, *b.MatBp, 1, "backing plates");
    expectSame(*a.MatWp, *b.MatWp, 1, "web plates");
    expectSame(*a.MatSt, *b.MatSt, 1, "stiffeners");
    expectSame(*a.b, *b.b, "supported beam");
    ZUB_SAME_REAL(b->L);
    expectSame(*a.c, *b.c, "supporting member");
    {
        SCOPED_TRACE("notch");
        ZUB_SAME(b->Notch->Present);
        ZUB_SAME(b->Notch->Caption);
        ZUB_SAME(b->Notch->typ);
        ZUB_SAME_REAL(b->Notch->l);
        ZUB_SAME_REAL(b->Notch->h);
        ZUB_SAME_REAL(b->Notch->r);
        ZUB_SAME(b->Notch->ResLTB);
        ZUB_SAME_REAL(b->Notch->Lb);
        ZUB_SAME_REAL(b->Notch->Lopp);
        ZUB_SAME_REAL(b->Notch->Hopp);
    }
    expectSame(*a.ep, *b.ep, "end plate");
    expectSame(*a.fp, *b.fp, "fin plate");
    expectSame(*a.cl1, *b.cl1, "flange cleats");
    expectSame(*a.cl2, *b.cl2, "web cleats");
    {
        SCOPED_TRACE("haunch");
        ZUB_SAME(hb->Present);
        ZUB_SAME_REAL(hb->l);
        ZUB_SAME_REAL(hb->h);
        ZUB_SAME_REAL(hb->b);
        ZUB_SAME_REAL(hb->tw);
        ZUB_SAME_REAL(hb->tf);
        expectSame(*a.hb->Material, *b.hb->Material, 1, "haunch");
    }
}

#undef ZUB_SAME
#undef ZUB_SAME_REAL

}  // namespace jointsamples
