// Bolt checks: FM01 (bolts of a double web cleat in the supported beam), FM05 (bolts in
// the supporting member), FM11 (bolts of a fin plate).
#include <algorithm>

#include "bs5950/failuremodes.h"
#include "simple/olftext.h"
#include "simple/reasons.h"

namespace simple {

namespace {
constexpr double kN = 1000.0;  // N per kN, for the recorded values
}

TFailureMode1::TFailureMode1(TBStPlateWithBoltGroup* group, zub::IniFile* results,
                             TBStJoint* joint)
    : TFailureMode("FM01", results, joint), Group(group)
{
}

double TFailureMode1::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    return Guarded([&] {
        // Two shear planes, most loaded bolt of the eccentric group:
        //   F_v = 2 P_s / K   [N]
        const double K = BoltGroupFactor(*Group);
        Fv = Quot(2.0 * ShearCapacity(*Group), K, "K of the bolt group");
        Entry("Fv", "F#Dv#d= 2 P#Ds#d / " + KFormula, "%0.1f kN", {Fv / kN});
        return Fv;
    });
}

void TFailureMode1::WriteNote(TBStNote& note) const { WriteStoredLines(note, {{2, "Fv"}}); }

TFailureMode5::TFailureMode5(TBStJoint* joint, zub::IniFile* results)
    : TFailureMode("FM05", results, joint)
{
}

double TFailureMode5::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportingSide();
    if (Joint->Kind == 2 && Joint->Cleat)
        pbs = Joint->Cleat->Mat.pbs;
    else if (Joint->Kind == 1 && Joint->EndPlate)
        pbs = Joint->EndPlate->Mat.pbs;
    else
        pbs = -1000.0;
    return Guarded([&] {
        // Bolts in the supporting member, the outer bolt limited by its end distance:
        //   P_s,Top/Bot = min(P_s ; 0.5 k_bs min(e_1t ; e_1b) t_p p_bs)
        //   F_v = 2 ((n - 1) P_s + P_s,Top/Bot)   [N]
        kbs = 1.0;
        PsTop = std::min(Ps, 0.5 * kbs * std::min(e1t, e1b) * tp * pbs);
        Fv = 2.0 * ((n - 1) * Ps + PsTop);
        Entry("Fv", "F#Dv#d= 2* ( ( n-1 ) P#Ds#d + P#Ds,Top/Bot#d )", "%0.1f kN", {Fv / kN});
        Entry("PsTop",
              "P#Ds,Top/Bot#d= min( P#Ds#d ; 0.5* k#Dbs#d* min( e#D1t#d ; e#D1b#d ) t#Dp#d* p#Dbs#d )",
              "%0.1f kN", {PsTop / kN});
        Entry("kbs", "k#Dbs#d",
              BstFormat("%0.1f", {kbs}) + " ( " + BstText("ForStandardClearanceHoles") + " )", {});
        return Fv;
    });
}

void TFailureMode5::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "Fv"}, {3, "PsTop"}, {4, "kbs"}});
}

TFailureMode11::TFailureMode11(TBStJoint* joint, zub::IniFile* results)
    : TFailureMode("FM11", results, joint)
{
}

double TFailureMode11::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    pbsP = Joint->FinPlate ? Joint->FinPlate->Mat.pbs : -1000.0;
    pbsW = Joint->Supported.Matw.pbs;
    return Guarded([&] {
        if (!Joint->FinPlate)
            throw TBStCalcError(ScreenReason(reason::NeedsFinPlate, {"FM11"}));
        // Each bolt carries the least of its shear capacity, its bearing on the
        // plate and on the beam web, and the bolt's own bearing on the thinner of them:
        //   P_bs = min(d t_p p_bs,p ; d t_w p_bs,w),  P_bb = d min(t_p ; t_w) p_bb
        //   F_v = min(P_s ; P_bb ; P_bs) / K   [N]
        const double K = BoltGroupFactor(Joint->FinPlate->BoltGroup);
        Pbs = std::min(d * tp * pbsP, d * tw * pbsW);
        Pbb = d * std::min(tp, tw) * pbb;
        Pmin = std::min({Ps, Pbb, Pbs});
        Fv = Quot(Pmin, K, "K of the bolt group");
        Entry("Fv", "F#Dv#d= min( P#Ds#d ; P#Dbb#d ; P#Dbs#d ) / " + KFormula, "%0.1f kN",
              {Fv / kN});
        Entry("Ps", "P#Ds#d= p#Ds#d* A#Ds#d", "%0.1f kN", {Ps / kN});
        Entry("Pbb", "P#Dbb#d= d* min( t#Dp#d ; t#Dw#d )* p#Dbb#d", "%0.1f kN", {Pbb / kN});
        Entry("pbbBolt", "p#Dbb#d", "%0.0f N/mm#U2#u", {pbb});
        Entry("Pbs", "P#Dbs#d= min( d* t#Dp#d* p#Dbs,p#d ; d* t#Dw#d* p#Dbs,w#d )", "%0.1f kN",
              {Pbs / kN});
        return Fv;
    });
}

void TFailureMode11::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "Fv"}, {3, "Ps"}, {3, "Pbb"}, {4, "pbbBolt"}, {3, "Pbs"}});
}

}  // namespace simple
