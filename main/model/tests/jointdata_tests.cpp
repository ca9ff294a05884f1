// The joint record: forces derived by the equilibrium of the node, setters, requests,
// captions.
#include "model/boltdata.h"
#include "model/cleat.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/member.h"
#include "model/notch.h"
#include "model/plate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Beam 1 M_b1 = 100 kNm, V_b1 = 50 kN, N_b1 = 20 kN; column above M_c2 = 30, V_c2 = 10,
// N_c2 = 40; beam 2 M_b2 = 60, V_b2 = 25, N_b2 = 15. With s = sin a, co = cos a:
//   a = 0:   s = 0,   co = 1
//   a = 30:  s = 0.5, co = 0.8660254 (co N_b1 = 17.320508, co V_b1 = 43.301270,
//            co N_b2 = 12.990381, co V_b2 = 21.650635)
//   splice, sin 2a = 0.8660254 and cos 2a = 0.5 at 30 degrees; at -10 degrees
//   sin 2a = -0.3420201, cos 2a = 0.9396926.
struct ForcesCase {
    int cfg;
    double al_deg;
    double Mc1, Vc1, Nc1, Mb2, Vb2, Nb2;
};

const ForcesCase kForces[] = {
    // cfg 1: Mb1 + Mc2;            co Nb1 - s Vb1 - Vc2;      co Vb1 + s Nb1 + Nc2
    {1, 0.0, 130.0, 20.0 - 10.0, 50.0 + 40.0, 60.0, 25.0, 15.0},
    {1, 30.0, 130.0, 17.320508 - 25.0 - 10.0, 43.301270 + 10.0 + 40.0, 60.0, 25.0, 15.0},
    // cfg 2: also - Mb2, - co Nb2 + s Vb2, + co Vb2 + s Nb2
    {2, 0.0, 100.0 + 30.0 - 60.0, 20.0 - 10.0 - 15.0, 50.0 + 40.0 + 25.0, 60.0, 25.0, 15.0},
    {2, 30.0, 70.0, 17.320508 - 25.0 - 10.0 - 12.990381 + 12.5,
     43.301270 + 10.0 + 40.0 + 21.650635 + 7.5, 60.0, 25.0, 15.0},
    // cfg 3: beam 1 alone
    {3, 0.0, 100.0, 20.0, 50.0, 60.0, 25.0, 15.0},
    {3, 30.0, 100.0, 17.320508 - 25.0, 43.301270 + 10.0, 60.0, 25.0, 15.0},
    // cfg 4: beam 1 and beam 2, no column above
    {4, 0.0, 100.0 - 60.0, 20.0 - 15.0, 50.0 + 25.0, 60.0, 25.0, 15.0},
    {4, 30.0, 40.0, 17.320508 - 25.0 - 12.990381 + 12.5, 43.301270 + 10.0 + 21.650635 + 7.5,
     60.0, 25.0, 15.0},
    // cfg 5, splice: no column; beam 2 from beam 1
    //   Vb2 = -Nb1 sin 2a - Vb1 cos 2a; Nb2 = Nb1 (sin a <= 0.001) or Nb1 cos 2a - Vb1 sin 2a
    {5, 0.0, 0.0, 0.0, 0.0, 100.0, -50.0, 20.0},
    {5, 30.0, 0.0, 0.0, 0.0, 100.0, -20.0 * 0.8660254 - 50.0 * 0.5,
     20.0 * 0.5 - 50.0 * 0.8660254},
    {5, -10.0, 0.0, 0.0, 0.0, 100.0, 20.0 * 0.3420201 - 50.0 * 0.9396926, 20.0},
    // cfg 6 and 7, beam to beam: no column forces
    {6, 0.0, 0.0, 0.0, 0.0, 60.0, 25.0, 15.0},
    {7, 30.0, 0.0, 0.0, 0.0, 60.0, 25.0, 15.0},
};

TEST(JointForces, DerivedByNodeEquilibriumForEveryConfiguration)
{
    for (const auto& f : kForces) {
        SCOPED_TRACE("cfg " + std::to_string(f.cfg) + ", alpha " + std::to_string(f.al_deg));
        TJointData j;
        j.Mb1 = 100.0, j.Vb1 = 50.0, j.Nb1 = 20.0;
        j.Mc2 = 30.0, j.Vc2 = 10.0, j.Nc2 = 40.0;
        j.Mb2 = 60.0, j.Vb2 = 25.0, j.Nb2 = 15.0;
        j.Cod_Cfg = f.cfg;
        j.b->al_deg = f.al_deg;
        EXPECT_NEAR(j.GetMc1(), f.Mc1, 1e-5);
        EXPECT_NEAR(j.GetVc1(), f.Vc1, 1e-5);
        EXPECT_NEAR(j.GetNc1(), f.Nc1, 1e-5);
        EXPECT_NEAR(j.GetMb2(), f.Mb2, 1e-5);
        EXPECT_NEAR(j.GetVb2(), f.Vb2, 1e-5);
        EXPECT_NEAR(j.GetNb2(), f.Nb2, 1e-5);
    }
}

TEST(JointForces, NegativeCaseUsesItsOwnFields)
{
    TJointData j;
    j.Cod_Cfg = 2;
    j.Mb1 = 999.0;  // the positive case must not leak in
    j.Mb1neg = -80.0, j.Vb1neg = 40.0, j.Nb1neg = -10.0;
    j.Mc2neg = -20.0, j.Vc2neg = 5.0, j.Nc2neg = 30.0;
    j.Mb2neg = -50.0, j.Vb2neg = 20.0, j.Nb2neg = -5.0;
    EXPECT_DOUBLE_EQ(j.GetMc1neg(), -80.0 - 20.0 + 50.0);
    EXPECT_DOUBLE_EQ(j.GetVc1neg(), -10.0 - 5.0 + 5.0);
    EXPECT_DOUBLE_EQ(j.GetNc1neg(), 40.0 + 30.0 + 20.0);
    j.Cod_Cfg = 5;
    EXPECT_DOUBLE_EQ(j.GetMb2neg(), -80.0);
    EXPECT_DOUBLE_EQ(j.GetVb2neg(), -40.0);
    EXPECT_DOUBLE_EQ(j.GetNb2neg(), -10.0);
}

TEST(JointSetters, MarkChangeOnceAndBeamTwoOfASpliceIsNotStored)
{
    TJointData j;
    int changes = 0;
    j.OnChange = [&](TJointComponent*) { ++changes; };
    j.SetFraming(2);
    j.SetFraming(2);
    j.SetCodCfg(5);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(j.Modified);

    j.Modified = false;
    j.SetMb2(12.0);
    j.SetVb2neg(3.0);
    EXPECT_EQ(j.Mb2, 0.0);
    EXPECT_EQ(j.Vb2neg, 0.0);
    EXPECT_FALSE(j.Modified);
    EXPECT_EQ(changes, 2);
    j.SetCodCfg(1);
    j.SetMb2(12.0);
    EXPECT_EQ(j.Mb2, 12.0);
}

TEST(JointSetters, ConnectionCodeReachesPlatesAndPresetsWebCleatBolts)
{
    TJointData j;
    j.SetFraming(2);
    j.MomentSign = 4;
    j.SetCodConn(1);
    EXPECT_EQ(j.MomentSign, 3);
    EXPECT_EQ(j.ep->CodConn, 1);
    EXPECT_EQ(j.fp->CodConn, 1);

    j.SetCodConn(12);
    const TBoltData& column = *j.cl2->ColumnBolts;
    const TBoltData& beam = *j.cl2->BeamBolts;
    EXPECT_EQ(column.n1, 1);
    EXPECT_EQ(column.MaxRows, 3);
    EXPECT_EQ(column.MaxColumns, 1);
    EXPECT_TRUE(column.RowsEditable);
    EXPECT_FALSE(column.ColumnsEditable);
    EXPECT_EQ(beam.MaxColumns, 2);
    EXPECT_TRUE(beam.ColumnsEditable);
    EXPECT_FALSE(j.HasWelds());
    j.SetCodConn(13);
    EXPECT_TRUE(j.HasWelds());
}

TEST(JointRequests, JointAnswersItsOwnAndPassesTheRestUp)
{
    TJointData j;
    j.SetCodCfg(4);
    j.SetFraming(1);
    int designCode = 3;
    j.OnNotify = [&](const std::string& request, TJointComponent*, TNtcContainer* data) {
        if (request == NtcGetDesignCode && data)
            data->Value = designCode;
    };
    // Asked from the notch, through the beam, to the joint and on to the application.
    EXPECT_EQ(j.b->Notch->Request(NtcGetJoint).Joint, &j);
    EXPECT_EQ(j.b->Notch->Request(NtcGetCod_Cfg).Value, 4);
    EXPECT_EQ(j.c->Request(NtcGetCalcMod).Value, 1);
    EXPECT_EQ(j.b->Request(NtcGetDesignCode).Value, 3);
    // Plates are not wired.
    EXPECT_EQ(j.ep->Request(NtcGetCod_Cfg).Value, 0);
}

TEST(JointCaptions, WeldStiffenerPlateAndHaunchTexts)
{
    TJointData j;
    j.Cod_Conn = 2;
    j.ep->afb_w = 7.0;
    j.ep->awb_w = 4.5;
    j.ep->awb_w_opt = 3.5;
    j.BuildCaptions();
    EXPECT_EQ(j.AfCaption, "af = 7 mm");
    EXPECT_EQ(j.AwCaption, "aw = 4.5 mm");
    j.WeldOptim = true;
    j.BuildCaptions();
    EXPECT_EQ(j.AfCaption, "af = ??");
    EXPECT_EQ(j.AwCaption, "aw = 3.5 mm");
    j.Cod_Conn = 12;
    j.BuildCaptions();
    EXPECT_EQ(j.AfCaption, "");

    // Stiffener fitted between the flanges: h - 2 tf = 300 - 2 x 10.7 = 278.6.
    j.c->Usr.h = 300.0;
    j.c->Usr.t1 = 10.7;
    j.c->Userdef = true;
    j.b_s = 120.0;
    j.t_s = 12.0;
    j.BuildCaptions();
    EXPECT_EQ(j.StCaption, "278.6/120/12");
    j.Cod_s = 13;
    j.l_s = 150.0;
    j.BuildCaptions();
    EXPECT_EQ(j.StCaption, "150/120/12");

    j.b_wp = 200.0, j.h_wp = 250.0, j.t_wp = 8.0;
    j.b_bp = 100.0, j.h_bp = 180.0;
    j.hb->l = 600.0, j.hb->h = 300.0;
    j.BuildCaptions();
    EXPECT_EQ(j.WpCaption, "200/250/8");
    EXPECT_EQ(j.BpCaption, "");  // no thickness
    EXPECT_EQ(j.HbCaption, "");  // no web thickness
    j.hb->tw = 8.0;
    j.BuildCaptions();
    EXPECT_EQ(j.HbCaption, "l=600, h=300");
}

}  // namespace
