// Shear and bending at the end of the notch of the supported beam: FM04 (double web
// cleats and fin plates) and FM10 (end plates).
#include <algorithm>
#include <cmath>
#include <memory>

#include "bs5950/failuremodes.h"

namespace simple {

namespace {
constexpr double kN = 1000.0;  // N per kN, for the recorded values
}

// Shared tail of FM04 and FM10; the caller must already have set py, tw, L and PvN. H is used only
// for a double notch. ZN, McN0, HighShear, f and Fv are all left in fields that the callers'
// entries read.
double TNotchMode::NotchTail(double H)
{
    // Moment capacity of the reduced section at the notch over the lever arm L:
    //   M_cN,0 = p_y Z_N (single notch) or p_y t_w H² / 6 (double notch)
    //   F_v = M_cN,0 / L; when 0.75 P_vN < F_v: f = 1.5 M_cN,0 / L, F_v = f / (1 + f²/P_vN²)^0.5
    ZN = NotchModulus(Joint->Supported);
    // Example, double notch: p_y 275, t_w 8, H 300 gives McN0 = 33,000,000 Nmm; with L = 110 mm,
    // FvN = 300 kN.
    McN0 = SingleNotched ? py * ZN : py * tw / 6.0 * H * H;
    double FvN = Quot(McN0, L, "the lever arm of the notch");
    HighShear = 0.75 * PvN < FvN;
    // Reset on every call so a low-shear result never keeps an f from an earlier run.
    f = 0.0;
    // Continuing: A_vN = 0.9*300*8 = 2160 mm² gives P_vN = 356.4 kN, and 300 > 267.3. So f = 450
    // kN and FvN = 450/(1 + 1.594)^0.5 ≈ 279.4 kN.
    if (HighShear) {
        f = 1.5 * McN0 / L;
        FvN = f / std::sqrt(1.0 + Quot(f * f, PvN * PvN, "the shear resistance at the notch"));
    }
    Fv = FvN;
    return Fv;
}

TFailureMode4::TFailureMode4(TBStJoint* joint, zub::IniFile* results)
    : TNotchMode("FM04", results, joint)
{
}

double TFailureMode4::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    py = Joint->Supported.Matw.py;
    pbs = Joint->Supported.Matw.pbs;
    return Guarded([&] {
        hp = l - e1t - e1b;
        // The web's own shear area serves when the bolts are far enough from the notch.
        OwnShear = SingleLine || 2.0 * d <= xN;
        std::string pvSymbol;
        std::string leverText;
        if (OwnShear) {
            AvN = (et + hp + eb) * tw;
            if (!SingleNotched)
                AvN *= 0.9;
            PvN = 0.6 * py * AvN;
            // Lever arm to the notch end: the gap plus the notch length.
            L = Gap + lN;
            pvSymbol = "P#DvN#d";
            leverText = "(  t#D1#d + c  )";
        } else {
            // The shear resistance at the bolts, from the web check of the connection.
            std::unique_ptr<TWebMode> inner;
            // Kind 2 builds FM03 with its own result output switched off, and kind 3 builds FM14.
            // Any other kind leaves PvN at 0.
            if (Joint->Kind == 2) {
                inner = std::make_unique<TFailureMode3>(Joint, Results);
                inner->WriteResults = false;
            } else if (Joint->Kind == 3) {
                inner = std::make_unique<TFailureMode14>(Joint);
            }
            PvN = 0.0;
            if (inner) {
                inner->Calculate();
                // Points CurrentSection back at this mode's Section once the inner check has run,
                // so the entries that follow belong to FM04.
                CurrentSection = Section;
                // A failure of the inner check ends this one with the inner reason.
                if (inner->Failed)
                    throw TBStCalcError(inner->FailReason);
                PvN = inner->PvMin;
            }
            // With Gap 10, c 100, e3 50 and g_b 60, the lever is max(110; 120) = 120 mm.
            L = std::max(Gap + lN, Gap + e3 + gb);
            pvSymbol = "P#Dv,min#d";
            leverText = "max( t#D1#d + c  ;  t#D1#d + e#D3#d + g#Db#d )";
        }
        // The double-notch section depth spans both end distances and the bolt pitches.
        NotchTail(et + hp + eb);

        // The case text is tested in the same order as OwnShear: bolts near the notch, then a
        // single line, then a double line far enough away.
        if (!OwnShear)
            TextEntry("Case", TextDoubleLine + " ;  X#DN#d < 2* d  =>");
        else if (SingleLine)
            TextEntry("Case", TextSingleLine + "  =>");
        else
            TextEntry("Case", TextDoubleLine + " ;  X#DN#d #GE 2* d  =>");
        if (!HighShear) {
            Entry("Fv", "F#Dv#d= M#DcN,0#d / " + leverText, "%0.1f kN #LE 0.75* " + pvSymbol,
                  {Fv / kN});
        } else {
            Entry("Fv", "F#Dv#d= f / ( 1 + 1 / " + pvSymbol + "#U 2#u * f#U 2#u )#U 0.5#u",
                  "%0.1f kN > 0.75* " + pvSymbol, {Fv / kN});
            Entry("f", "f = 1.5 M#DcN,0#d / " + leverText, "%0.1f kN", {f / kN});
        }
        if (!OwnShear)
            Entry("e3", "e#D3#d", "%0.1f mm", {e3});
        Entry("et", "e#Dt#d", "%0.1f mm", {et});
        Entry("eb", "e#Db#d", "%0.1f mm", {eb});
        if (SingleNotched) {
            Entry("McN0", "M#DcN,0#d= p#Dy#d* Z#DN#d", "%0.0f * 10#U 3#u Nmm ", {McN0 / 1000.0});
            Entry("ZN", "Z#DN#d", "%0.1f  * 10#U 3#u mm#U 3#u", {ZN / 1000.0});
        } else {
            Entry("McN0", "M#DcN,0#d= p#Dy#d* t#Dw#d / 6 * ( e#Dt#d + h#Dp#d + e#Db#d )#U 2#u",
                  "%0.0f * 10#U 3#u Nmm ", {McN0 / 1000.0});
            // hp1 and hp2 store the same h_p under two keys, so the note shows it under M_cN,0 for
            // a double notch and under A_vN for a single one.
            Entry("hp1", "h#Dp#d= sum( p#Di#d )", "%0.1f mm", {hp});
        }
        if (OwnShear) {
            Entry("Pv", pvSymbol + "= 0.6* p#Dy#d* A#DvN#d", "%0.1f kN", {PvN / kN});
            if (SingleNotched) {
                Entry("AvN", "A#DvN#d= ( e#Dt#d + h#Dp#d + e#Db#d ) t#Dw#d",
                      "%0.0f mm#U2#u ( " + TextSingleNotched + " )", {AvN});
                Entry("hp2", "h#Dp#d= sum( p#Di#d )", "%0.1f mm", {hp});
            } else {
                Entry("AvN", "A#DvN#d= 0.9* ( e#Dt#d + h#Dp#d + e#Db#d ) t#Dw#d",
                      "%0.0f mm#U2#u ( " + TextDoubleNotched + " )", {AvN});
            }
        } else {
            // When PvN came from the inner web check, only its value is recorded, marked as taken
            // from a preceding check.
            Entry("Pv", "P#Dv,min#d",
                  "%0.1f kN ( " + OlfText("BST", "PrecedingCheck") + " )", {PvN / kN});
        }
        return Fv;
    });
}

void TFailureMode4::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "Case"}, {2, "Fv"}, {3, "f"}, {4, "e3"}, {3, "McN0"}, {4, "hp1"},
                            {4, "ZN"}, {3, "Pv"}, {4, "AvN"}, {5, "hp2"}, {5, "et"}, {5, "eb"}});
}

TFailureMode10::TFailureMode10(TBStJoint* joint, zub::IniFile* results)
    : TNotchMode("FM10", results, joint)
{
}

double TFailureMode10::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    py = Joint->Supported.Matw.py;
    return Guarded([&] {
        // Shear area of the web at the notch:
        //   A_vN = (D - d_c1) t_w single notch, 0.9 (D - d_c1 - d_c2) t_w double notch
        if (SingleNotched)
            AvN = (D - dc1) * tw;
        else
            AvN = 0.9 * (D - dc1 - dc2) * tw;
        PvN = 0.6 * py * AvN;
        // For end plates, the plate thickness takes the place of the gap at the start of the lever
        // arm.
        L = tp + lN;
        // The reduced section is the web depth left after both notches.
        NotchTail(D - dc1 - dc2);

        const std::string leverText = "(  t#Dp#d + c  )";
        if (!HighShear) {
            Entry("Fv", "F#Dv#d= M#DcN,0#d / " + leverText, "%0.1f kN #LE 0.75* P#DvN#d",
                  {Fv / kN});
        } else {
            Entry("Fv", "F#Dv#d= f / ( 1 + 1 / P#DvN#d#U 2#u * f#U 2#u )#U 0.5#u",
                  "%0.1f kN > 0.75* P#DvN#d", {Fv / kN});
            Entry("f", "f = 1.5 M#DcN,0#d / " + leverText, "%0.1f kN", {f / kN});
        }
        Entry("PvN", "P#DvN#d= 0.6* p#Dy#d* A#DvN#d", "%0.1f kN", {PvN / kN});
        if (SingleNotched) {
            Entry("AvN", "A#DvN#d= ( D - d#Dc1#d ) t#Dw#d",
                  "%0.0f mm#U2#u ( " + TextSingleNotched + " )", {AvN});
            Entry("McN0", "M#DcN,0#d= p#Dy#d* Z#DN#d", "%0.0f * 10#U 3#u Nmm ", {McN0 / 1000.0});
            Entry("ZN", "Z#DN#d", "%0.1f  * 10#U 3#u mm#U 3#u", {ZN / 1000.0});
        } else {
            Entry("AvN", "A#DvN#d= 0.9* ( D - d#Dc1#d - d#Dc2#d ) t#Dw#d",
                  "%0.0f mm#U2#u ( " + TextDoubleNotched + " )", {AvN});
            Entry("McN0", "M#DcN,0#d= p#Dy#d* t#Dw#d / 6 * ( D - d#Dc1#d - d#Dc2#d  )#U 2#u",
                  "%0.0f * 10#U 3#u Nmm ", {McN0 / 1000.0});
        }
        return Fv;
    });
}

void TFailureMode10::WriteNote(TBStNote& note) const
{
    // ZN is stored only for a single notch; the other keys cover both notch cases, with f present
    // only under high shear.
    WriteStoredLines(note, {{2, "Fv"}, {3, "f"}, {3, "PvN"}, {4, "AvN"}, {5, "McN0"},
                            {6, "ZN"}});
}

}  // namespace simple
