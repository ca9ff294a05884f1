// The supporting member where the connection is fixed to it: FM07 (end plates and
// double web cleats: shear along the bolt lines and bolt bearing), FM16 (fin plates:
// shear along the plate and punching of the web). A beam on the other side of a
// supporting web takes its share of the web through Alpha_BS and Beta_BS.
#include <algorithm>
#include <cmath>
#include <limits>

#include "bs5950/failuremodes.h"
#include "common/rounding.h"

namespace simple {

namespace {
constexpr double kN = 1000.0;  // N per kN, for the recorded values
}

TFailureMode7::TFailureMode7(TBStJoint* joint, zub::IniFile* results)
    : TFailureMode("FM07", results, joint)
{
}

double TFailureMode7::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportingSide();
    const TBStMember& S = Joint->Supporting;
    const int config = Joint->Config;
    std::string tSym = "t#Dp#d";
    TwoBeams = false;
    if (config == 1 || config == 3) {
        // The connection bears on the supporting member's flange.
        LoadStrengths(S.Mat1);
        tp = S.t1;
        tSym = "t#Df#d";
    } else if (config == 2 || config == 4) {
        // On its web, shared with a beam on the other side when there is one.
        LoadStrengths(S.Matw);
        TwoBeams = Joint->DoubleSided;
        alpha = Joint->Alpha_BS;
        beta = Joint->Beta_BS;
        tp = S.tw;
        tSym = "t#Dw#d";
    } else {
        pbs = std::numeric_limits<double>::infinity();
    }
    return Guarded([&] {
        hp = l - e1t - e1b;
        et1 = eS + e + e1t;
        int nEff = n;  // n': rows that share the web with the other side's bolts
        const std::string nSym = TwoBeams ? "n#D2#d" : "n";
        const std::string eb1Sym = TwoBeams ? "e#Db2#d" : "e#Db1#d";
        const std::string hpSym = TwoBeams ? "h#Dp2#d" : "h#Dp#d";
        if (config == 2) {
            // The last row stands h_p below the first, which is e_1t below the top of the
            // plate: e_b1 = H - (e_S + e + e_1t + h_p).
            eb1 = S.h - (eS + e + e1t + hp);
            if (TwoBeams && beta < 1.0) {
                nEff = static_cast<int>(zub::RoundHalfEven(beta * n));
                for (int i = nEff; i <= n - 1; ++i)
                    eb1 += Pitches.at(static_cast<std::size_t>(i));
            }
        } else {
            eb1 = 9999.0;
        }
        n2 = nEff;
        // End distances on the supporting part, each at most 5 d:
        //   e_t = min(5 d ; e_t1),  e_b = min(e_b1 ; g / 2 ; 5 d)
        etS = std::min(5.0 * d, et1);
        ebS = std::min({eb1, g / 2.0, 5.0 * d});
        hp2 = 0.0;
        for (int i = 1; i <= nEff - 1; ++i)
            hp2 += Pitches.at(static_cast<std::size_t>(i));
        // A_v = (h_p2 + e_b + e_t) t,  A_v,net = A_v - n' D_h t
        // P_v = min(0.6 p_y A_v ; 0.7 p_y K_e A_v,net)
        Av = (hp2 + ebS + etS) * tp;
        AvNet = Av - nEff * Dh * tp;
        Ke = NetAreaFactor(Grade);
        Pv = std::min(0.6 * py * Av, 0.7 * py * Ke * AvNet);
        FvPv = 2.0 * Pv;
        if (TwoBeams)
            FvPv = beta >= 1.0 ? Quot(2.0 * Pv * beta, beta + alpha, "beta + alpha")
                               : Quot(2.0 * Pv, beta + alpha, "beta + alpha");
        // Bearing of all bolts on the supporting part, each the smaller of the bolt's own
        // bearing and the part's:
        //   P_bb = d t p_bb,  P_bs = k_bs d t p_bs,  P_b = min(P_bb ; P_bs),  F = 2 n P_b
        kbs = 1.0;
        Pbb = d * tp * pbb;
        Pbs = kbs * d * tp * pbs;
        Pb = std::min(Pbb, Pbs);
        FvPbs = 2.0 * n * Pb;
        if (TwoBeams)
            FvPbs = Quot(FvPbs * beta, beta + alpha, "beta + alpha");
        Fv = std::min(FvPbs, FvPv);

        Entry("Fv", "F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Pbs#d )", "%0.1f kN", {Fv / kN});
        if (TwoBeams) {
            TextEntry("ComOther", BstText("OtherBeamCheckedInItsOwnCalculation"));
            TextEntry("Com1", BstText("TwoSupportedBeams") + " =>");
            Entry("FvPv",
                  beta >= 1.0 ? "F#Dv,Pv#d= 2* P#Dv#d * #Sb / ( #Sa + #Sb )"
                              : "F#Dv,Pv#d= 2* P#Dv#d  / ( #Sa + #Sb )",
                  "%0.1f kN", {FvPv / kN});
            OtherSideShareEntry(alpha);
            TextEntry("ComFv1", "F#Dv#d' :#t" + BstText("ShearForceOnTheAdjacentBeamSide"));
            TextEntry("ComFv", "F#Dv#d :#t" + BstText("ShearForceOnTheActualBeamSide"));
            Entry("beta", "#Sb = n' / n", "%0.3f", {beta});
            TextEntry("Com_n1", "n' :#t" + BstText("NumberOfBoltRowsOnTheAdjacentBeamSide"));
            TextEntry("Com_n", "n :#t" + BstText("NumberOfBoltRowsOnTheActualBeamSide"));
        } else {
            TextEntry("Com1", BstText("OneSupportedBeam") + " =>");
            Entry("FvPv", "F#Dv,Pv#d= 2* P#Dv#d", "%0.1f kN", {FvPv / kN});
        }
        Entry("Pv", "P#Dv#d= min( 0.6* p#Dy#d* A#Dv#d ; 0.7* p#Dy#d* K#De#d* A#Dv,Net#d )",
              "%0.1f kN", {Pv / kN});
        Entry("Av", "A#Dv#d= ( e#Dt#d + " + hpSym + " + e#Db#d ) " + tSym, "%0.0f mm#U2#u", {Av});
        if (TwoBeams) {
            Entry("hp", hpSym + "= sum( p#Di#d )", "%0.0f mm  ( i = 1 , n#D2#d - 1 )", {hp2});
            Entry("n2", "n#D2#d= min( n ; n' )", "%0d", {static_cast<double>(nEff)});
        } else {
            Entry("hp", hpSym + "= sum( p#Di#d )", "%0.0f mm  ( i = 1 , n - 1 )", {hp2});
        }
        Entry("t", tSym, "%0.1f mm", {tp});
        if (et1 >= 9000.0)
            Entry("et", "e#Dt#d= 5* d", "%0.1f mm", {etS});
        else
            Entry("et", "e#Dt#d= min( e#Dt1#d ; 5* d )", "min( %0.1f ; %0.1f ) = %0.1f mm",
                  {et1, 5.0 * d, etS});
        if (eb1 >= 9000.0)
            Entry("eb", "e#Db#d= min( g/ 2 ; 5* d )", "min( %0.1f ; %0.1f ) = %0.1f mm",
                  {g / 2.0, 5.0 * d, ebS});
        else
            Entry("eb", "e#Db#d= min( " + eb1Sym + " ; g/ 2 ; 5* d )",
                  "min( %0.1f ; %0.1f ; %0.1f ) = %0.1f mm", {eb1, g / 2.0, 5.0 * d, ebS});
        Entry("Ke", "K#De#d", "%0.1f", {Ke});
        Entry("AvNet", "A#Dv,Net#d= A#Dv#d - " + nSym + "* D#Dh#d* " + tSym, "%0.0f mm#U2#u",
              {AvNet});
        TextEntry("Com2", BstText(TwoBeams ? "TwoSupportedBeams" : "OneSupportedBeam") + "=>");
        Entry("FvPbs",
              TwoBeams ? "F#Dv,Pbs#d= 2* n* P#Db#d * #Sb / ( #Sa + #Sb )"
                       : "F#Dv,Pbs#d= 2* n* P#Db#d",
              "%0.1f kN", {FvPbs / kN});
        Entry("Pb", "P#Db#d= min( P#Dbb#d ; P#Dbs#d )", "min( %0.2f ; %0.2f ) = %0.2f  kN",
              {Pbb / kN, Pbs / kN, Pb / kN});
        Entry("Pbb", "P#Dbb#d= d* " + tSym + "* p#Dbb#d", "%0.2f  kN", {Pbb / kN});
        Entry("pbbBolt", "p#Dbb#d", "%0.0f N/mm#U2#u", {pbb});
        Entry("Pbs", "P#Dbs#d= k#Dbs#d* d* " + tSym + "* p#Dbs#d", "%0.2f  kN", {Pbs / kN});
        Entry("kbs", "k#Dbs#d",
              BstFormat("%0.1f", {kbs}) + " ( " + BstText("ForStandardClearanceHoles") + " )", {});
        return Fv;
    });
}

void TFailureMode7::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "Fv"}, {3, "ComOther"}, {3, "Com1"}, {3, "FvPv"}, {4, "alpha"}, {5, "ComFv1"},
                            {5, "ComFv"}, {4, "beta"}, {5, "Com_n1"}, {5, "Com_n"}, {4, "Pv"},
                            {5, "Av"}, {6, "hp"}, {7, "n2"}, {6, "t"}, {6, "et"}, {6, "eb"},
                            {5, "Ke"}, {5, "AvNet"}, {3, "Com2"}, {3, "FvPbs"}, {4, "Pb"},
                            {5, "Pbb"}, {6, "pbbBolt"}, {5, "Pbs"}, {6, "kbs"}});
}

TFailureMode16::TFailureMode16(TBStJoint* joint, zub::IniFile* results)
    : TFailureMode("FM16", results, joint)
{
}

double TFailureMode16::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportingSide();
    const TBStMember& S = Joint->Supporting;
    tFin = Joint->FinPlate ? Joint->FinPlate->t : 0.0;
    const double pyp = Joint->FinPlate ? Joint->FinPlate->Mat.py : 0.0;
    const int config = Joint->Config;
    bool applies = false;
    TwoBeams = false;
    if (config == 2 || config == 4) {
        pbs = S.Matw.pbs;
        py = S.Matw.py;
        Us = S.Matw.Us;
        TwoBeams = Joint->DoubleSided;
        alpha = Joint->Alpha_BS;
        beta = Joint->Beta_BS;
        tp = S.tw;
        applies = true;
    } else if (config != 1 && config != 3) {
        pbs = std::numeric_limits<double>::infinity();
    }
    if (!applies) {
        // A fin plate on a flange needs no check of the supporting web.
        TextEntry("Com0", BstText("CheckNotRelevant1"));
        Resistance = 1e20;
        return Resistance;
    }
    const std::string tSym = "t#Dw#d";
    return Guarded([&] {
        // Shear of the supporting web along the plate:  A_v = 0.9 l t_w,  P_v = 0.6 p_y A_v
        l2 = l;
        std::string lSym = "l";
        if (TwoBeams) {
            lSym = "l#D2#d";
            if (beta < 1.0)
                l2 = zub::RoundHalfEven(beta * l);
        }
        Av = 0.9 * l2 * tp;
        Pv = 0.6 * py * Av;
        std::string leverText;
        if (TwoBeams) {
            FvPv = beta > 1.0 ? Quot(2.0 * Pv * beta, beta + alpha, "beta + alpha")
                              : Quot(2.0 * Pv, beta + alpha, "beta + alpha");
            Fv = FvPv;
        } else {
            // Punching of the web by the plate, needed only when the plate is thicker
            // than t_w U_s / p_y,plate:  Pun = l² t_w U_s / (6 lever)
            FvPv = 2.0 * Pv;
            tlim = Quot(tp * Us, pyp, "p_y of the fin plate");
            PunchingOk = tFin <= tlim;
            if (PunchingOk) {
                Fv = FvPv;
            } else {
                const double lever = SingleLine ? a : a + gb / 2.0;
                leverText = SingleLine ? "a" : "( a + x )";
                Pun = Quot(l * l * tp * Us, 6.0 * lever, "the lever arm of the fin plate");
                Fv = std::min(Pun, FvPv);
            }
        }

        if (TwoBeams) {
            Entry("Fv", "F#Dv#d= F#Dv,Pv#d",
                  "%0.1f kN ( " + BstText("TwoSupportedBeams") + " )", {Fv / kN});
            // This side's force alone is compared with F_v: the beam on the other side
            // is judged where it is calculated.
            TextEntry("ComOther", BstText("OtherBeamCheckedInItsOwnCalculation"));
            Entry("FvPv",
                  beta > 1.0 ? "F#Dv,Pv#d= 2* P#Dv#d * #Sb / ( #Sa + #Sb )"
                             : "F#Dv,Pv#d= 2* P#Dv#d / ( #Sa + #Sb )",
                  "%0.1f kN", {FvPv / kN});
            OtherSideShareEntry(alpha);
            TextEntry("ComFv1", "F#Dv#d' :#t" + BstText("ShearForceOnTheAdjacentBeamSide"));
            TextEntry("ComFv", "F#Dv #d :#t" + BstText("ShearForceOnTheActualBeamSide"));
            Entry("beta", "#Sb = l' / l", "%0.3f", {beta});
            TextEntry("Com_l1", "l' :#t" + BstText("LengthOfFinPlateOnTheAdjacentBeamSide"));
            TextEntry("Com_l", "l :#t" + BstText("LengthOfFinPlateOnTheActualBeamSide"));
        } else {
            if (PunchingOk) {
                Entry("Fv", "F#Dv#d= F#Dv,Pv#d",
                      "%0.1f kN ( " + BstText("OneSupportedBeam") + " )", {Fv / kN});
                TextEntry("Com1",
                          BstText("PunchingShearCapacityConservativeRequirementSufficient") + ":");
                TextEntry("Com2", "t#Dp#d #LE " + tSym + " ( U#Ds#d / p#Dyf#d )" +
                                      BstFormat("  <=>  %0.1f mm #LE %0.1f mm", {tFin, tlim}));
            } else {
                Entry("Fv", "F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Pun#d )",
                      "%0.1f kN ( " + BstText("OneSupportedBeam") + " )", {Fv / kN});
            }
            Entry("FvPv", "F#Dv,Pv#d= 2* P#Dv#d", "%0.1f kN", {FvPv / kN});
        }
        Entry("Pv", "P#Dv#d= 0.6* p#Dy#d* A#Dv#d", "%0.1f kN", {Pv / kN});
        Entry("Av", "A#Dv#d= 0.9* " + lSym + "* " + tSym, "%0.0f mm#U2#u", {Av});
        if (TwoBeams)
            Entry("l2", "l#D2#d= min( l ; l' )", "%0.1f", {l2});
        Entry("t", tSym, "%0.1f mm", {tp});
        if (!TwoBeams && !PunchingOk) {
            TextEntry("Com4",
                      BstText("PunchingShearCapacityConservativeRequirementNotSufficient") + "=>");
            Entry("FvPun", "F#Dv,Pun#d= P#Dun#d", "%0.1f kN ( " + BstText("OneSupportedBeam") + " )",
                  {Pun / kN});
            Entry("Pun", "P#Dun#d= " + tSym + " ( U#Ds#d* l#U2#u ) / ( 6* " + leverText + " )",
                  "%0.1f kN", {Pun / kN});
        }
        return Fv;
    });
}

void TFailureMode16::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "Com0"}, {2, "Fv"}, {3, "ComOther"}, {3, "Com1"}, {3, "Com2"}, {3, "FvPv"},
                            {4, "alpha"}, {5, "ComFv1"}, {5, "ComFv"}, {4, "beta"},
                            {5, "Com_l1"}, {5, "Com_l"}, {4, "Pv"}, {4, "Av"}, {5, "l2"},
                            {5, "t"}, {3, "Com4"}, {3, "FvPun"}, {4, "Pun"}});
}

}  // namespace simple
