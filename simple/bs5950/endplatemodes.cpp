// The supported beam's side of an end-plate connection: FM08 (fillet welds of the plate
// to the beam web) and FM09 (shear of the beam web over the plate's depth).
#include "bs5950/failuremodes.h"

namespace simple {

namespace {
constexpr double kN = 1000.0;  // N per kN, for the recorded values
}

TFailureMode8::TFailureMode8(TBStJoint* joint, zub::IniFile* results)
    : TFailureMode("FM08", results, joint)
{
}

double TFailureMode8::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    return Guarded([&] {
        // Two welds, each shortened by twice its leg length:
        //   l_we = 2 (l_w - 2 a_w / 0.7),  F_v = P_weld = p_w l_we a_w   [N]
        lwe = 2.0 * (lw - 2.0 * aw / 0.7);
        Fv = pw * lwe * aw;
        Entry("Fv", "F#Dv#d= P#Dweld#d= p#Dw#d* l#Dwe#d* a#Dw#d", "%0.1f kN", {Fv / kN});
        Entry("pw", "p#Dw#d", "%0.1f N/mm#U2#u", {pw});
        Entry("lwe", "l#Dwe#d= 2* ( l#Dw#d - 2* a#Dw#d / 0.7 )", "%0.1f mm", {lwe});
        Entry("aw", "a#Dw#d", "%0.1f mm", {aw});
        return Fv;
    });
}

void TFailureMode8::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "Fv"}, {3, "pw"}, {3, "lwe"}, {3, "aw"}});
}

TFailureMode9::TFailureMode9(TBStJoint* joint, zub::IniFile* results)
    : TFailureMode("FM09", results, joint)
{
}

double TFailureMode9::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    py = Joint->Supported.Matw.py;
    return Guarded([&] {
        // Shear of the web over the plate depth l:  A_v = 0.9 l t_w,  P_v = 0.6 p_y A_v
        Av = 0.9 * l * tw;
        Pv = 0.6 * py * Av;
        Fv = Pv;
        Entry("Fv", "F#Dv#d= P#Dv#d", "%0.1f kN", {Fv / kN});
        Entry("Pv", "P#Dv#d= 0.6* p#Dy#d* A#Dv#d", "%0.1f kN", {Pv / kN});
        Entry("Av", "A#Dv#d= 0.9* l* t#Dw#d", "%0.0f mm#U2#u", {Av});
        return Fv;
    });
}

void TFailureMode9::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "Fv"}, {3, "Pv"}, {4, "Av"}});
}

}  // namespace simple
