// Long fin plates, whose bolt line lies far from the supporting face: FM13 (lateral-
// torsional buckling of the plate) and FM15 (shear and bending of the supported beam's
// web along the bolt group, block A-B-C). A short plate needs neither.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "bs5950/failuremodes.h"
#include "simple/olftext.h"
#include "simple/reasons.h"

namespace simple {

namespace {
constexpr double kN = 1000.0;  // N per kN, for the recorded values
constexpr double pi = std::numbers::pi;
constexpr double NotChecked = 1e30;  // a result that never governs
}

bool ShortFinPlate(double a, double tp) { return tp / 0.15 >= a; }

TFailureMode13::TFailureMode13(TBStJoint* joint, zub::IniFile* results)
    : TFailureMode("FM13", results, joint)
{
}

double TFailureMode13::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    if (ShortFinPlate(a, tp)) {
        TextEntry("ComA", "a #LE t#Dp#d / 0.15 => " + BstText("NoCheckRequired"));
        Resistance = NotChecked;
        return Resistance;
    }
    py = Joint->FinPlate ? Joint->FinPlate->Mat.py : 0.0;
    return Guarded([&] {
        // Lateral-torsional buckling of the plate as a cantilever of length a:
        //   lambda_LT = 2.8 (a l / (1.5 t_p²))^0.5,  lambda_0 = 0.4 (pi² E / p_y)^0.5
        //   eta = max(0 ; alpha_LT (lambda_LT - lambda_0) / 1000)
        //   p_E = pi² E / lambda_LT²,  phi_LT = ((eta + 1) p_E + p_y) / 2
        //   p_b = p_E p_y / (phi_LT + (phi_LT² - p_E p_y)^0.5)
        //   Z_x = t_p l² / 6,  M_b = p_b Z_x
        //   F_v,Mb = M_b / (m_LT a),  F_v,EL = p_y Z_x / a,  F_v = min   [N]
        LamLT = 2.8 * Root(Quot(a * l, 1.5 * tp * tp, "t_p of the fin plate"), "a l of the plate");
        Lam0 = 0.4 * Root(Quot(pi * pi * E, py, "p_y of the fin plate"), "p_y of the fin plate");
        eta = std::max(0.0, alphaLT * (LamLT - Lam0) / 1000.0);
        pE = Quot(pi * pi * E, LamLT * LamLT, "lambda_LT of the fin plate");
        phiLT = ((eta + 1.0) * pE + py) / 2.0;
        pb = Quot(pE * py, phiLT + Root(phiLT * phiLT - pE * py, "phi_LT\xB2" " - p_E p_y"),
                  "phi_LT + (phi_LT² - p_E p_y)^0.5");
        Zx = tp * l * l / 6.0;
        Mb = pb * Zx;
        FvMb = Mb / mLT / a;
        FvEL = py * Zx / a;
        Fv = std::min(FvEL, FvMb);

        Entry("Fv", "F#Dv#d= min( F#Dv,Mb#d ; F#Dv,EL#d  )", "%0.1f kN", {Fv / kN});
        Entry("FvMb", "F#Dv,Mb#d= M#Db#d / ( m#DLT#d* a )", "%0.1f kN", {FvMb / kN});
        Entry("mLT", "m#DLT#d", "%0.1f", {mLT});
        Entry("Mb", "M#Db#d= p#Db#d* Z#Dx#d", "%0.0f Nmm", {Mb});
        Entry("pb", "p#Db#d", "%0.0f N/mm#U2#u ( BS 5950-1, Table 17)", {pb});
        Entry("LamLT", "#Sl#DLT#d= 2.8* ( a* l / [ 1.5* t#Dp#d#U2#u ] )#U 0.5#u", "%0.0f", {LamLT});
        Entry("Zx", "Z#Dx#d= ( t#Dp#d* l#U2#u ) / 6", "%0.1f mm#U3#u", {Zx});
        Entry("FvEL", "F#Dv,EL#d= p#Dy#d* Z#Dx#d / a", "%0.1f kN", {FvEL / kN});
        return Fv;
    });
}

void TFailureMode13::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "ComA"}, {2, "Fv"}, {3, "FvMb"}, {4, "mLT"}, {4, "Mb"},
                            {5, "pb"}, {6, "LamLT"}, {5, "Zx"}, {3, "FvEL"}});
}

TFailureMode15::TFailureMode15(TBStJoint* joint, zub::IniFile* results)
    : TFailureMode("FM15", results, joint)
{
}

double TFailureMode15::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    if (ShortFinPlate(a, tp)) {
        TextEntry("ComA", "a #LE t#Dp#d / 0.15 => " + BstText("NoCheckRequired"));
        Resistance = NotChecked;
        return Resistance;
    }
    const TBStMaterial& web = Joint->Supported.Matw;
    py = web.py;
    Grade = web.Grade;
    pbs = web.pbs;
    return Guarded([&] {
        // Web of the beam: block A-B-C, edge A-B above the bolts, line B-C through them.
        //   h_p = l - e_1t - e_1b,  lever L = a (one line) or a + g_b (two lines)
        hp = l - e1t - e1b;
        L = SingleLine ? a : a + gb;
        Av = (et + hp + eb) * tw;
        if (DoubleNotched)
            Av *= 0.9;
        AvNet = Av - n * Dh * tw;
        Ke = NetAreaFactor(Grade);
        Pv = std::min(0.6 * py * Av, 0.7 * py * Ke * AvNet);
        if (SingleLine) {
            PvAB = std::min(0.6 * py * e3 * tw, 0.7 * py * Ke * (e3 - Dh / 2.0) * tw);
        } else {
            const double gAB = e3 + gb;
            PvAB = std::min(0.6 * py * gAB * tw, 0.7 * py * Ke * (gAB - 3.0 * Dh / 2.0) * tw);
        }
        PvBC = std::min(0.6 * py * hp * tw, 0.7 * py * Ke * (hp - (n - 1) * Dh) * tw);
        McBC0 = py * tw * hp * hp / 6.0;
        Quot(1.0, L, "the lever arm of the bolt group");

        // The block at a shear Fv: B-C takes what A-B and the rest of the web leave,
        //   F_vBC = max(0 ; F_v - (P_v - P_vBC)),
        //   M_cBC = M_cBC,0 (low shear), 1.5 M_cBC,0 (1 - (F_vBC / P_vBC)²)^0.5 (high shear),
        // and carries Fv while (P_vAB h_p + M_cBC) / L >= F_v.
        struct State {
            double FvBC, McBC;
            bool high, carries;
        };
        auto evaluate = [&](double force) {
            State st{std::max(0.0, force - (Pv - PvBC)), McBC0, false, false};
            if (!(0.75 * PvBC >= st.FvBC)) {
                st.high = true;
                const double ratio = Quot(st.FvBC, PvBC, "P_vBC of the web");
                if (ratio * ratio > 1.0)
                    return st;  // B-C has no shear left: the block is exhausted
                st.McBC = 1.5 * McBC0 * std::sqrt(1.0 - ratio * ratio);
            }
            st.carries = (PvAB * hp + st.McBC) / L >= force;
            return st;
        };
        // Search in fixed steps from 0 for the largest force the block carries.
        constexpr double limit = 1e9;  // N, far beyond any joint
        double force = 0.0;
        while (evaluate(force).carries) {
            force += Step;
            if (force > limit)
                throw TBStCalcError(ScreenReason(reason::NoWebBlockLimit, {}));
        }
        Fv = force - Step;  // -Step when even 0 is not carried
        Resistance = Fv;
        const State last = evaluate(std::max(Fv, 0.0));
        FvBC = last.FvBC;
        McBC = last.McBC;
        HighShear = last.high;

        Entry("Fv",
              std::string("F#Dv#d= ( M#DcBC#d + P#DvAB#d* h#Dp#d ) / ") +
                  (SingleLine ? "a" : "( a + g#Db#d )"),
              "%0.1f kN", {Fv / kN});
        Entry("hp", "h#Dp#d= ( l - e#D1t#d - e#D1b#d )", "%0.1f mm", {hp});
        if (!HighShear) {
            TextEntry("Com1", "F#DvBC#d #LE 0.75 P#DvBC#d ( low shear ) =>");
            Entry("PvBC",
                  "P#DvBC#d= min( 0.6* p#Dy#d* h#Dp#d* t#Dw#d ; 0.7* p#Dy#d* K#De#d ( h#Dp#d - ( n-1 ) D#Dh#d ) t#Dw#d )",
                  "%0.1f kN", {PvBC / kN});
            Entry("McBC", "M#DcBC#d= p#Dy#d* t#Dw#d / 6 * ( h#Dp#d )#U 2#u", "%0.1f kNmm",
                  {McBC / 1000.0});
        } else {
            TextEntry("Com1", "F#DvBC#d > 0.75 P#DvBC#d ( high shear ) =>");
            Entry("PvBC",
                  "P#DvBC#d= min( 0.6* p#Dy#d* h#Dp#d* t#Dw#d ; 0.7* p#Dy#d* K#De#d ( h#Dp#d - ( n-1 ) D#Dh#d ) t#Dw#d )",
                  "%0.1f kN", {PvBC / kN});
            Entry("McBC",
                  "M#DcBC#d= p#Dy#d* t#Dw#d / 4 * ( h#Dp#d )#U 2#u ( 1 - ( F#DvBC#d / P#DvBC#d )#U 2#u )#U 0.5#u",
                  "%0.1f kNmm", {McBC / 1000.0});
        }
        Entry("FvBC", "F#DvBC#d= max( F#Dv#d - ( P#Dv#d - P#DvBC#d ) ; 0 )", "%0.1f kN",
              {FvBC / kN});
        Entry("Pv", "P#Dv#d", "%0.1f kN", {Pv / kN});
        if (SingleLine)
            Entry("PvAB",
                  "P#DvAB#d= min( 0.6* p#Dy#d* e#D3#d* t#Dw#d ; 0.7* p#Dy#d* K#De#d ( e#D3#d - D#Dh#d / 2 ) t#Dw#d )",
                  "%0.1f kN", {PvAB / kN});
        else
            Entry("PvAB",
                  "P#DvAB#d= min( 0.6* p#Dy#d ( e#D3#d + g#Db#d ) t#Dw#d ; 0.7* p#Dy#d* K#De#d ( e#D3#d + g#Db#d - 3 / 2* D#Dh#d ) t#Dw#d )",
                  "%0.1f kN", {PvAB / kN});
        Entry("Ke", "K#De#d", "%0.1f", {Ke});
        Entry("e3", "e#D3#d", "%0.1f mm", {e3});
        return Fv;
    });
}

void TFailureMode15::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "ComA"}, {2, "Fv"}, {3, "hp"}, {3, "Com1"}, {3, "PvBC"},
                            {3, "McBC"}, {3, "FvBC"}, {4, "Pv"}, {3, "PvAB"}, {4, "Ke"}, {4, "e3"}});
}

}  // namespace simple
