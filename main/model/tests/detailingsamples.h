// A moment joint that meets every detailing rule and passes the components' own input
// checks: the base of the detailing fixtures and of the check-run tests.
#pragma once

#include "model/boltdata.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/plate.h"

#include "jointsamples.h"

#include <gtest/gtest.h>

namespace detailingsamples {

// IPE 300 (h 300, b 150, tw 7.1, tf 10.7) on the flange of HEB 200 (h 200, b 200, tw 9,
// tf 15, r 18), S 235. Extended end plate 400 x 200 x 20 standing 80 mm above the beam
// (p_e = 80), three rows of two M20 (d0 22) with washers of 37 mm (s = 37):
//   a_f sqrt2 = 8 x 1.4142 = 11.31; row 1 at 40 above the flange (j = 1):
//   40 <= 80 - 11.31 - 18.5 = 50.19; row 2 at 130 >= K1 = 10.7 + 11.31 + 80 + 18.5 =
//   120.51; row 3 at 220, 220 + 18.5 <= 380 - 11.31 - 10.7 = 357.99; plate bottom
//   e_low = 400 - 80 - 300 = 20 >= 11.31. Gauge w = 110, e2 = 45 (t = tf_c = 15, limit
//   150); the washer within the T-stubs' distance m from the webs, m_b = 7.1 + 1.6 x
//   1.4142 x 5 = 18.41, m_c = 9 + 1.6 x 18 = 37.8: 37 <= 110 - 37.8; b_p - w = 90 >=
//   2.4 x 22.
// Backing plates 300 x 77, e1 45, e2 45: (200 - 110)/2 = 45 <= 45; b within 3 mm of
//   the root radius's toe, m_c = 9 + 2 x 18 = 45: (110 - 45)/2 + 45 - 3 = 74.5 .. 79.5; e1 >= 2 x 20; rows at 45, 135, 225 in the
//   plate, 225 + 44 < 300.
// Web plates code 1, t 9 = tw_c, a 7 >= 9 / 1.4142 = 6.36, b 100 <= 40 x 9.
// Stiffeners code 1, b 90 within (150 - 9)/2 = 70.5 .. 1.05 (200 - 9)/2 = 100.3,
//   t 12 >= 10.7, d 289 within (300 - 8.56) - 6 = 285.44 .. (300 - 12.84) + 6 = 293.16.
// Forces of both signs given.
inline void Clean(TJointData& j)
{
    j.SetFraming(2);
    j.Braced = 1;
    j.SetCodCfg(1);
    j.SetCodConn(2);
    j.b->IsBeam = true;
    jointsamples::catalogueMember(*j.b, "IPE", "300", "S 235");
    j.b->L = 6000;  // the classification of the joint needs it
    jointsamples::catalogueMember(*j.c, "HEB", "200", "S 235");
    j.c->strong = true;
    TPlate& ep = *j.ep;
    ep.SetPresent(true);
    ep.cod = 1;
    ep.SetH(400);
    ep.SetB(200);
    ep.SetT(20);
    ep.SetE(-80);
    ep.Material->SetMaterialName(0, "S 235");
    ep.afb_w = 8;
    ep.awb_w = 5;
    TBoltData& g = *ep.Bolts;
    g.AxesSwapped = true;
    ASSERT_TRUE(jointsamples::boltLayout(g, "M20", "8.8", 3, {40, 90, 90, 180}, 2, {45, 110, 45}));
    g.Bolt.Washers = 2;
    g.Bolt.WasherDiameter = 37;
    j.flag_bp = true;
    j.MatBp->SetMaterialName(0, "S 235");
    j.h_bp = 300, j.b_bp = 77, j.t_bp = 15, j.e1_bp = 45, j.e2_bp = 45;
    j.flag_wp = true;
    j.Cod_wp = 1;
    j.MatWp->SetMaterialName(0, "S 235");
    j.h_wp = 150, j.e_wp = 20, j.t_wp = 9, j.a_wp = 7, j.b_wp = 100;
    j.flag_st = true;
    j.Cod_s = 1;
    j.MatSt->SetMaterialName(0, "S 235");
    j.b_s = 90, j.t_s = 12, j.a_s = 5, j.d_s = 289;
    j.MomentSign = 3;
    j.Mb1 = 100, j.Vb1 = 50, j.Mb1neg = -80, j.Vb1neg = 40;
}

}  // namespace detailingsamples
