// Two joints compared field by field, as far as the joint table keeps them.
#pragma once

#include "jointsamples.h"

#include <gtest/gtest.h>

namespace jointsamples {

// Expands to a check of the same field on the enclosing function's parameters `a` and `b`, and
// streams the field's source text so a failure names it. It only works inside functions whose two
// parameters are named `a` and `b`.
#define ZUB_SAME(field) EXPECT_EQ(a.field, b.field) << #field
// Uses EXPECT_DOUBLE_EQ, which accepts values within four units in the last place, not only exact
// equality.
#define ZUB_SAME_REAL(field) EXPECT_DOUBLE_EQ(a.field, b.field) << #field

// Only the first `parts` entries of the per-part arrays are compared. Members pass 3, cleat angles
// 2, and plates, bolt grades and the haunch 1.
inline void expectSame(const TMetal& a, const TMetal& b, int parts, const std::string& what)
{
    // The trace text is added to every failure in this scope, so nested calls stack their labels.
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
    // The bolt grade is checked as a one-part material, labelled with " bolts" after the owner's
    // name.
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
    // Section dimensions are compared through the getters, not the stored fields.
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
    // Both members' Material pointers are dereferenced, so each member must own a material before
    // this call.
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
    // After its single-part material, a plate's bolt group is compared under the same label.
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
    // The cleat's own material is reached through its angle and compared over two parts.
    expectSame(*a.Angle->Material, *b.Angle->Material, 2, what);
    // Each cleat carries two bolt groups, one per leg, and the labels tell them apart in failure
    // messages.
    expectSame(*a.BeamBolts, *b.BeamBolts, what + " beam leg");
    expectSame(*a.ColumnBolts, *b.ColumnBolts, what + " column leg");
}

/// Every value that the joint table keeps, compared (captions and the drawing's weld
/// throats are built by the reader and checked on their own).
inline void expectSame(const TJointData& a, const TJointData& b)
{
    // No trace is opened at this level, so a failure here shows only the field text from the
    // macro.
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
    // The loop over pointers to members compares 23 force values. Its failures carry no field
    // label, only the expression `a.*force`.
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
    // These four weld throats sit on the end plate, but the plate comparison does not include
    // them, so they are checked here.
    ZUB_SAME_REAL(ep->afb_w);
    ZUB_SAME_REAL(ep->awb_w);
    ZUB_SAME_REAL(ep->afb_w_opt);
    ZUB_SAME_REAL(ep->awb_w_opt);
    ZUB_SAME(flag_bp);
    ZUB_SAME(flag_wp);
    ZUB_SAME(flag_st);
    // Fifteen dimensions of the backing plates, web plates and stiffeners are compared. As with
    // the forces, a failure does not name the field.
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
    // In this function `b` is both the second parameter and the joint's beam field, so this
    // compares `a.b->L` with `b.b->L`. The span is not part of the member comparison.
    ZUB_SAME_REAL(b->L);
    expectSame(*a.c, *b.c, "supporting member");
    {
        SCOPED_TRACE("notch");
        // The notch hangs off the supported beam and is compared field by field here under its own
        // trace.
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
    // Flange cleats are `cl1` and web cleats are `cl2`. Each is compared with its angle, material
    // and both bolt groups.
    expectSame(*a.ep, *b.ep, "end plate");
    expectSame(*a.fp, *b.fp, "fin plate");
    expectSame(*a.cl1, *b.cl1, "flange cleats");
    expectSame(*a.cl2, *b.cl2, "web cleats");
    {
        SCOPED_TRACE("haunch");
        // The haunch is compared inline: its dimensions first, then its single-part material.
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
