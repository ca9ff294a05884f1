// Three BS 5950-1 joints of the tests, built as the reader leaves them in the joint
// records, and the hand calculations that go with them.
//
// Members (S 275, rolled; the thickest part picks the strength: 10.9 and 14.2 mm give
// p_y = 275 N/mm², p_bs = 460 N/mm², U_s = 410 N/mm²):
//   beam   UB 406x178x54: h 402.6, b 177.7, t_f 10.9, t_w 7.7, r 10.2
//   column UC 254x254x73: h 254.1, b 254.6, t_f 14.2, t_w 8.6, r 12.7
// Bolts M20 8.8: d 20, A_s 245 mm², D_h = d + 2 = 22, p_s = 375, P_s = 375 x 245 = 91 875 N.
// Every plate or cleat: t 10 (S 275), l 230, e 60 from the beam top, 3 rows at 70 pitch
// with 45 mm end distances (p1 = 45, 70, 70, 45).
//
// A  double web cleats on a column flange (Config 3), beam not notched, connection x = -10:
//    leg on the beam: one line, a = 50, e2 = 40; leg on the column: one line, a = 55, e2 = 35.
//    Gap = -x = 10, e3 = a - Gap = 40, et = e + e1t = 105, eb = h - l - e + e1b = 157.6,
//    g = 2 x 55 + t_w = 117.7.
// B  fin plate on a column web (Config 4), one beam, top notch (type 1) l 100, h 40:
//    b 100, connection x = 40, one line p2 = 50, 50 (a = 50, e2 = 50), a_w 8.
//    Gap = b/2 - x = 10, e3 = 40, et = 60 + 45 - 40 = 65, eb = 157.6, x_N = 100 - 40 = 60.
// C  end plate on a column flange (Config 3), double notch (type 3) l 100, h 40:
//    b 150, two lines p2 = 30, 90, 30 (a = 30, g_b = 90, e2 = 30), a_w 5, l_w 200, class 35.
#pragma once

#include "simple/variables.h"

#include <string>
#include <vector>

namespace bstest {

using namespace simple;

inline TMetalRec S275() { return TMetalRec{"S 275", 275.0, 410.0, ""}; }

inline TMemberRec Beam()
{
    TMemberRec m;
    m.Name = "Beam";
    TProfile& p = m.Profile;
    p.Caption = "UB 406x178x54";
    p.ProfileType = 1;
    p.h = 402.6;
    p.b1 = p.b2 = 177.7;
    p.t1 = p.t2 = 10.9;
    p.tw = 7.7;
    p.r = p.r2 = 10.2;
    p.Mat1 = p.Matw = p.Mat2 = S275();
    return m;
}

inline TMemberRec Column()
{
    TMemberRec m;
    m.Name = "Column";
    TProfile& p = m.Profile;
    p.Caption = "UC 254x254x73";
    p.ProfileType = 1;
    p.h = 254.1;
    p.b1 = p.b2 = 254.6;
    p.t1 = p.t2 = 14.2;
    p.tw = 8.6;
    p.r = p.r2 = 12.7;
    p.Mat1 = p.Matw = p.Mat2 = S275();
    return m;
}

inline TBolts M20()
{
    TBolts b;
    b.Caption = "M20";
    b.d = 20.0;
    b.d0 = 22.0;
    b.Asb = 245.0;
    b.Ab = 314.0;
    b.Mat = TMetalRec{"8.8", 640.0, 800.0, ""};
    return b;
}

inline const std::vector<double> Rows3 = {45.0, 70.0, 70.0, 45.0};

inline TJoint JointA()
{
    TJoint j;
    j.Name = "A";
    j.Kind = 2;
    j.Config = 3;
    j.Members = {Column(), Beam()};
    TConnection c;
    c.Kind = 2;
    c.x = -10.0;
    TCleatRec& cl = c.Cleat;
    cl.t = 10.0;
    cl.l = 230.0;
    cl.e = 60.0;
    cl.Mat = S275();
    cl.nr1 = 3;
    cl.pr1 = Rows3;
    cl.nr2 = 1;
    cl.pr2 = {50.0, 40.0};
    cl.br2 = 90.0;
    cl.nl1 = 3;
    cl.pl1 = Rows3;
    cl.nl2 = 1;
    cl.pl2 = {35.0, 55.0};  // held from the far end: a = 55, e2 = 35
    cl.bl2 = 90.0;
    cl.Boltsr = cl.Boltsl = M20();
    j.Connections = {c};
    j.ConnectionCount = 1;
    return j;
}

inline TJoint JointB()
{
    TJoint j;
    j.Name = "B";
    j.Kind = 3;
    j.Config = 4;
    j.Members = {Column(), Beam()};
    TNotchRec& n = j.Members[1].Profile.Notch;
    n.NotchType = 1;
    n.l = n.l_Op = 100.0;
    n.h = n.h_Op = 40.0;
    TConnection c;
    c.Kind = 1;
    c.x = 40.0;
    TPlateRec& p = c.Plate;
    p.t = 10.0;
    p.h = 230.0;
    p.b = 100.0;
    p.e = 60.0;
    p.n1 = 3;
    p.p1 = Rows3;
    p.n2 = 1;
    p.p2 = {50.0, 50.0};
    p.Mat = S275();
    p.Bolts = M20();
    p.Welds.aw = 8.0;
    j.Connections = {c};
    j.ConnectionCount = 1;
    return j;
}

inline TJoint JointC()
{
    TJoint j;
    j.Name = "C";
    j.Kind = 1;
    j.Config = 3;
    j.Members = {Column(), Beam()};
    TNotchRec& n = j.Members[1].Profile.Notch;
    n.NotchType = 3;
    n.l = n.l_Op = 100.0;
    n.h = n.h_Op = 40.0;
    TConnection c;
    c.Kind = 1;
    TPlateRec& p = c.Plate;
    p.t = 10.0;
    p.h = 230.0;
    p.b = 150.0;
    p.e = 60.0;
    p.n1 = 3;
    p.p1 = Rows3;
    p.n2 = 2;
    p.p2 = {30.0, 90.0, 30.0};
    p.Mat = S275();
    p.Bolts = M20();
    p.Welds.aw = 5.0;
    p.Welds.lw = 200.0;
    p.Welds.ElClass = 35;
    j.Connections = {c};
    j.ConnectionCount = 1;
    return j;
}

}  // namespace bstest
