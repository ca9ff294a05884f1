// The example joints under data/examples as joints of the model, for the calculation
// tests and the benchmark.
#pragma once

#include "model/project.h"
#include "model/tests/jointsamples.h"

namespace calciotest {

/// The joint of "moment/extended_endplate_ec3.dat" in the model: IPE 360 to HEB 300,
/// both S 235, single-sided; extended end plate 490 x 200 x 20 S 235, 100 mm above the
/// beam; three rows of M20 10.9 at 50, 100, 90 mm from its top, columns 50 mm from the
/// edges; welds 8 (flange) and 5 (web); positive moment; Eurocode 3 with
/// gamma_M0 = gamma_M1 = 1.1, gamma_Mb = gamma_Mw = 1.25.
inline void exampleEndPlateJoint(TJointData& j)
{
    j.Joint_ID = "J1";
    j.Joint_Nam = "Joint 1";
    j.SetFraming(2);
    j.SetCodCfg(1);
    j.SetCodConn(2);
    j.DesignProc = 1;
    j.MomentSign = 1;
    j.Mb1 = 150.0, j.Vb1 = 100.0;
    jointsamples::catalogueMember(*j.b, "IPE", "360", "S 235");
    j.b->IsBeam = true;
    j.b->L = 6000.0;
    jointsamples::catalogueMember(*j.c, "HEB", "300", "S 235");
    j.c->strong = true;
    TPlate& ep = *j.ep;
    ep.SetPresent(true);
    ep.SetH(490.0);
    ep.SetB(200.0);
    ep.SetT(20.0);
    ep.SetE(-100.0);
    ep.cod = 1;
    jointsamples::material(*ep.Material, 1, "S 235");
    jointsamples::bolts(*ep.Bolts, "M20", "10.9", 3, {50, 100, 90}, 2, {50, 100, 50});
    ep.afb_w = 8.0, ep.awb_w = 5.0;
    j.WeldOptim = false;
    j.Cod_w = 1;
    j.Cod_bt = 1;
    Project().SetGammaM0(1.1);
    Project().SetGammaM1(1.1);
    Project().SetGammaMb(1.25);
    Project().SetGammaMw(1.25);
}

/// The joint of "simple/headerplate-ec3.ini": IPE 300 to the flange of HEB 200, both
/// S 235; header plate 200 x 150 x 10 S 235, 50 mm below the beam's top, two rows of
/// M20 8.8 at 50 and 100, two columns at 35 and 80, shear plane in the thread; web
/// weld 4 mm; V_Sd = 100 kN; Eurocode 3, gamma_M0 = gamma_M1 = 1.1, gamma_M2 = gamma_Mb
/// = gamma_Mw = 1.25.
inline void exampleHeaderPlateJoint(TJointData& j)
{
    j.Joint_ID = "J1";
    j.Joint_Nam = "Beam IPE 300 to column HEB 200 flange, header plate";
    j.SetFraming(1);
    j.SetCodCfg(1);
    j.SetCodConn(11);
    j.VB1 = 100.0;
    j.Alpha_BS = j.Beta_BS = 1.0;
    jointsamples::catalogueMember(*j.c, "HEB", "200", "S 235");
    j.c->strong = true;
    jointsamples::catalogueMember(*j.b, "IPE", "300", "S 235");
    j.b->IsBeam = true;
    j.b->L = 6000.0;
    TPlate& ep = *j.ep;
    ep.SetPresent(true);
    ep.SetH(200.0);
    ep.SetB(150.0);
    ep.SetT(10.0);
    ep.SetE(50.0);
    ep.Elect = 35;
    jointsamples::material(*ep.Material, 1, "S 235");
    jointsamples::boltLayout(*ep.Bolts, "M20", "8.8", 2, {50, 100}, 2, {35, 80});
    ep.Bolts->Bolt.ShearInThread = true;
    ep.awb_w = 4.0;
    Project().SetGammaM0(1.1);
    Project().SetGammaM1(1.1);
    Project().SetGammaM2(1.25);
    Project().SetGammaMb(1.25);
    Project().SetGammaMw(1.25);
}

}  // namespace calciotest
