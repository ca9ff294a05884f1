// The supported beam's web at its bolts: FM03 (double web cleats: shear, block shear,
// shear and bending at a notch, bolt bearing on the web) and FM14 (fin plate: the same
// without bearing).
#include <algorithm>
#include <cmath>

#include "bs5950/failuremodes.h"
#include "simple/olftext.h"
#include "simple/reasons.h"

namespace simple {

namespace {
// Forces are worked in N and divided by this only when recorded, so P_v = 250000 N is written as
// 250.0 kN.
constexpr double kN = 1000.0;  // N per kN, for the recorded values
}

// WithBearing decides whether the bolts' bearing on the web enters the governing minimum and the
// recorded entries.
TWebMode::TWebMode(std::string code, TBStJoint* joint, zub::IniFile* results, bool withBearing)
    : TFailureMode(std::move(code), results, joint), WithBearing(withBearing)
{
}

// FM03 always takes bearing, so Calculate throws for a joint without a web cleat, whose leg gives
// the bolt group factor K.
TFailureMode3::TFailureMode3(TBStJoint* joint, zub::IniFile* results)
    : TWebMode("FM03", joint, results, true)
{
}

TFailureMode14::TFailureMode14(TBStJoint* joint, zub::IniFile* results)
    : TWebMode("FM14", joint, results, false)
{
}

// With WriteResults false, Calculate returns F_v before opening a section, so this form only
// computes the resistance.
TFailureMode14::TFailureMode14(TBStJoint* joint) : TWebMode("FM14", joint, nullptr, false)
{
    WriteResults = false;
}

// The web's p_bs, p_y and grade are copied before the lambda, which reads them together with the
// geometry LoadSupportedSide has just loaded; the result is F_v, the smallest of the shear,
// block-shear, bearing and notch resistances that apply.
double TWebMode::Calculate()
{
    TFailureMode::Calculate();
    LoadSupportedSide();
    const TBStMaterial& web = Joint->Supported.Matw;
    pbs = web.pbs;
    Grade = web.Grade;
    py = web.py;
    return Guarded([&] {
        if (WithBearing && !Joint->Cleat)
            throw TBStCalcError(ScreenReason(reason::NeedsWebCleat, {"FM03"}));
        // Web of the beam over the depth of the bolt group and its end distances:
        //   h_p = l - e_1t - e_1b,  A_v = (e_t + h_p + e_b) t_w (x 0.9 double notched)
        //   A_v,net = A_v - n D_h t_w,  P_v = min(0.6 p_y A_v ; 0.7 p_y K_e A_v,net)   [N]
        hp = l - e1t - e1b;
        // The notch check applies only to a notched web with two bolt lines whose e_3 + g_b falls
        // short of l_N, e.g. 40 + 60 = 100 < 120.
        NotchCheck = !NotNotched && !SingleLine && e3 + gb < lN;
        Av = (et + hp + eb) * tw;
        if (DoubleNotched)
            Av *= 0.9;
        // All n holes are deducted over the full web thickness; K_e then scales this net area by
        // the steel grade.
        AvNet = Av - n * Dh * tw;
        Ke = NetAreaFactor(Grade);
        Pv = std::min(0.6 * py * Av, 0.7 * py * Ke * AvNet);

        double K = 0.0;
        if (WithBearing) {
            // Bearing of the most loaded bolt on the web, the edge distance taken along
            // the bolt force, and of the bolt itself on the web:
            //   P_b = min(d t_w p_bb ; d t_w p_bs ; 0.5 e t_w p_bs),  F_v,Pbs = P_b / K
            K = BoltGroupFactor(Joint->Cleat->Leg1);
            // The edge distance is measured along the bolt force at angle alpha: e_3 projects as
            // e_3 / cos, and the notched top or bottom edges as e_t or e_b over sin; e.g. e_3 = 40
            // mm at 0.5 rad gives 45.6 mm.
            const double alongEnd = e3 / std::cos(Alpha);
            if (DoubleNotched)
                eBear = std::min({alongEnd, et / std::sin(Alpha), eb / std::sin(Alpha)});
            else if (NotchedTop)
                eBear = std::min(alongEnd, et / std::sin(Alpha));
            else if (NotchedBottom)
                eBear = std::min(alongEnd, eb / std::sin(Alpha));
            else
                eBear = alongEnd;
            Pbs = std::min({d * tw * pbb, 0.5 * eBear * tw * pbs, d * tw * pbs});
            // The bearing of the most loaded bolt is divided by K to give the force on the whole
            // group.
            FvPbs = Quot(Pbs, K, "K of the bolt group");
        }

        // An unnotched web has no block shear, so P_v alone governs and is also kept as P_v,min
        // for the notch reduction.
        if (NotNotched) {
            FvPv = Pv;
            PvMin = Pv;
        } else {
            // Block shear of the notched web:
            //   P_r = 0.6 p_y t_w (L_v + K_e (L_t - k D_h)),  P_v,min = min(P_r ; P_v)
            if (DoubleNotched)
                Lv = hp + std::min(et, eb);
            else if (NotchedTop)
                Lv = hp + et;
            else
                Lv = hp + eb;
            // Block shear takes the hole factor k and the tension length from e_3 and g_b, the
            // latter only with two bolt lines.
            k = BlockShearFactor();
            Lt = TensionLength(e3, gb);
            Pr = 0.6 * py * tw * (Lv + Ke * (Lt - k * Dh));
            PvMin = std::min(Pr, Pv);
            FvPv = PvMin;
        }
        // F_v,Pv already holds P_v or P_v,min, so this is the governing value before any notch
        // check.
        Fv = WithBearing ? std::min(FvPv, FvPbs) : FvPv;

        // This is reset on each call because WriteEntries reads it to choose the notch formula.
        HighShear = false;
        if (NotchCheck) {
            // Shear and bending at the notch, lever from the supporting face:
            //   F_v,Notch = M_cC,0 / (t_1 + e_3 + g_b), reduced for high shear
            Z = NotchModulus(Joint->Supported);
            // A single notch uses the notched section's modulus Z; otherwise the web is a
            // rectangle of depth e_t + h_p + e_b, e.g. t_w = 8 mm and depth 300 mm give 120000 mm³
            // times p_y.
            if (SingleNotched)
                McC0 = py * Z;
            else
                McC0 = py * tw / 6.0 * (et + hp + eb) * (et + hp + eb);
            const double lever = Gap + e3 + gb;
            FvNotch = Quot(McC0, lever, "t1 + e3 + gb, the lever arm of the notch");
            // Above 0.75 P_v,min, shear and bending interact: with f = 300 kN and P_v,min = 400
            // kN, F_v,Notch = 300 / sqrt(1 + 0.5625) = 240 kN.
            if (0.75 * PvMin < FvNotch) {
                HighShear = true;
                f = 1.5 * McC0 / lever;
                FvNotch = f / std::sqrt(1.0 + Quot(f * f, PvMin * PvMin, "P_v,min of the web"));
            }
            Fv = std::min(FvNotch, Fv);
        }
        // Without results nothing is recorded, and the section is opened only after every value is
        // known.
        if (!WriteResults)
            return Fv;
        BeginSection();
        WriteEntries();
        return Fv;
    });
}

// Each entry's formula follows the same branches Calculate took, so a change to a condition there
// must be mirrored here.
void TWebMode::WriteEntries()
{
    if (NotchCheck)
        Entry("Fv",
              WithBearing ? "F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Notch#d ; F#Dv,Pbs#d )"
                          : "F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Notch#d )",
              "%0.1f kN", {Fv / kN});
    else
        Entry("Fv", WithBearing ? "F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Pbs#d )" : "F#Dv#d= F#Dv,Pv#d",
              "%0.1f kN", {Fv / kN});
    Entry("FvPv",
          NotNotched ? "F#Dv,Pv#d= P#Dv#d" : "F#Dv,Pv#d= P#Dv,min#d= min( P#Dv#d ; P#Dr#d )",
          "%0.1f kN", {FvPv / kN});
    Entry("Pv", "P#Dv#d= min( 0.6* p#Dy#d* A#Dv#d ; 0.7* p#Dy#d* K#De#d* A#Dv,Net#d )",
          "%0.1f kN", {Pv / kN});
    if (DoubleNotched)
        Entry("Av", "A#Dv#d= 0.9* ( e#Dt#d + h#Dp#d  + e#Db#d ) t#Dw#d",
              "%0.0f mm#U2#u ( " + TextDoubleNotched + " )", {Av});
    else
        Entry("Av", "A#Dv#d= ( e#Dt#d + h#Dp#d + e#Db#d ) t#Dw#d",
              "%0.0f mm#U2#u ( " + TextNotDoubleNotched + " )", {Av});
    Entry("hp", "h#Dp#d= sum( p#Di#d )", "%0.0f mm", {hp});
    Entry("et", "e#Dt#d", "%0.1f mm", {et});
    Entry("eb", "e#Db#d", "%0.1f mm", {eb});
    Entry("Ke", "K#De#d", "%0.1f", {Ke});
    Entry("AvNet", "A#Dv,Net#d= A#Dv#d - n* D#Dh#d* t#Dw#d", "%0.0f mm#U2#u", {AvNet});
    // The block-shear lines are written only for a notched web, matching the branch that computed
    // P_r.
    if (!NotNotched) {
        Entry("Pr", "P#Dr#d= 0.6* p#Dy#d* t#Dw#d ( L#Dv#d + K#De#d ( L#Dt#d - k* D#Dh#d ) )", "%0.1f kN",
              {Pr / kN});
        const char* lvFormula = DoubleNotched ? "L#Dv#d= h#Dp#d + min( e#Dt#d ; e#Db#d ) "
                                : NotchedTop  ? "L#Dv#d= h#Dp#d + e#Dt#d"
                                              : "L#Dv#d= h#Dp#d + e#Db#d";
        Entry("Lv", lvFormula, "%0.0f mm", {Lv});
        // The single- or double-line remark explains which tension length follows.
        TextEntry("Com1", (SingleLine ? TextSingleLine : TextDoubleLine) + " =>");
        Entry("Lt", SingleLine ? "L#Dt#d= e#D3#d" : "L#Dt#d= e#D3#d + g#Db#d", "%0.0f mm", {Lt});
        Entry("e3Lt", "e#D3#d", "%0.1f mm", {e3});
        Entry("k", "k", "%0.1f", {k});
    }
    if (NotchCheck) {
        // HighShear, set in Calculate, decides whether the plain ratio or the reduced interaction
        // formula is shown with f.
        if (!HighShear) {
            Entry("FvNotch",
                  WithBearing ? "F#Dv,Notch#d= M#DcC,0#d / ( t#D1#d + e#D3#d + g#Db#d )"
                              : "F#Dv,Notch#d= M#DcC,0#d / ( t#D1#d + e#D3#d + g#Db#d )",
                  "%0.1f kN  #LE 0.75* F#Dv,Pv#d", {FvNotch / kN});
        } else {
            Entry("FvNotch", "F#Dv,Notch#d= f / ( 1 + 1 / F#Dv,Pv#d#U 2#u * f#U 2#u )#U 0.5#u",
                  "%0.1f kN  > 0.75* F#Dv,Pv#d", {FvNotch / kN});
            Entry("f", "f = 1.5 M#DcC,0#d / ( t#D1#d + e#D3#d + g#Db#d )", "%0.1f kN", {f / kN});
        }
        if (SingleNotched) {
            Entry("McC0", "M#DcC,0#d= p#Dy#d* Z", "%0.0f * 10#U 3#u Nmm ", {McC0 / 1000.0});
            Entry("Z", "Z", "%0.1f  * 10#U 3#u mm#U 3#u", {Z / 1000.0});
        } else {
            Entry("McC0",
                  WithBearing
                      ? "M#DcC,0#d= p#Dy#d* t#Dw#d / 6 * ( e#Dt#d + h#Dp#d + e#Db#d )#U 2#u"
                      : "M#DcC,0#d= p#Dy#d* t#Dw#d / 6 * ( e#Dt#d + ( l - e#D1t#d - e#D1b#d ) + e#Db#d )#U 2#u",
                  "%0.0f * 10#U 3#u Nmm ", {McC0 / 1000.0});
        }
    }
    // The three bearing terms are recomputed from the same inputs so the note shows which one
    // governed.
    if (WithBearing) {
        Entry("FvPbs", "F#Dv,Pbs#d= P#Db#d / " + KFormula, "%0.1f kN", {FvPbs / kN});
        Entry("Pbs",
              "P#Db#d= min( d* t#Dw#d* p#Dbb#d ; d* t#Dw#d* p#Dbs#d ; 0.5* e* t#Dw#d* p#Dbs#d )",
              "min( %0.1f ; %0.1f ; %0.1f ) = %0.1f kN",
              {d * tw * pbb / kN, d * tw * pbs / kN, 0.5 * eBear * tw * pbs / kN, Pbs / kN});
        Entry("pbbBolt", "p#Dbb#d", "%0.0f N/mm#U2#u", {pbb});
        const char* eFormula =
            DoubleNotched
                ? "e= min( e#D3#d / cos(#Sa#Ds#d) ; e#Dt#d / sin(#Sa#Ds#d) ; e#Db#d / sin(#Sa#Ds#d) )"
            : NotchedTop    ? "e= min( e#D3#d / cos(#Sa#Ds#d) ; e#Dt#d / sin(#Sa#Ds#d) )"
            : NotchedBottom ? "e= min( e#D3#d / cos(#Sa#Ds#d) ; e#Db#d / sin(#Sa#Ds#d) )"
                            : "e= e#D3#d / cos(#Sa#Ds#d)";
        Entry("e", eFormula, "%0.1f mm", {eBear});
        Entry("e3", "e#D3#d", "%0.1f mm", {e3});
        Entry("Als", "#Sa#Ds#d= ArcTan( " + KvFormula + " / " + KhFormula + " )", "%0.3f rad",
              {Alpha});
    }
    // A notched double-line web that skipped the notch check records why: e_3 + g_b reaches the
    // notch length.
    if (!NotNotched && !SingleLine && !NotchCheck)
        TextEntry("Com2", "c #LE ( e#D3#d + g#Db#d )   => " +
                              OlfText("BST", "ShearAndBendingInteractionNotNess"));
}

// The stored lines are printed in a fixed order, each with the level beside its key; only the
// bearing list names FvPbs, Pbs, pbbBolt, e, e3 and Als, which FM14 never records.
void TWebMode::WriteNote(TBStNote& note) const
{
    if (WithBearing)
        WriteStoredLines(note, {{2, "Fv"}, {3, "FvPv"}, {4, "Pv"}, {5, "Av"}, {6, "hp"},
                                {6, "et"}, {6, "eb"}, {5, "Ke"}, {5, "AvNet"}, {4, "Pr"},
                                {5, "Lv"}, {5, "Com1"}, {6, "Lt"}, {7, "e3Lt"}, {6, "k"}, {3, "FvNotch"},
                                {4, "f"}, {5, "McC0"}, {6, "Z"}, {3, "FvPbs"}, {4, "Pbs"},
                                {5, "pbbBolt"}, {5, "e"}, {6, "e3"}, {6, "Als"}, {2, "Com2"}});
    else
        WriteStoredLines(note, {{2, "Fv"}, {3, "FvPv"}, {4, "Pv"}, {5, "Av"}, {6, "hp"},
                                {6, "et"}, {6, "eb"}, {5, "Ke"}, {5, "AvNet"}, {4, "Pr"},
                                {5, "Lv"}, {5, "Com1"}, {6, "Lt"}, {7, "e3Lt"}, {6, "k"}, {3, "FvNotch"},
                                {4, "f"}, {5, "McC0"}, {6, "Z"}, {2, "Com2"}});
}

}  // namespace simple
