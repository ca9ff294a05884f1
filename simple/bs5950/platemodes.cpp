// Shear of the connecting element along its bolt line: FM02 (cleat legs on the supported
// beam), FM06 (cleat legs or end plate on the supporting member), FM12 (fin plate).
#include <algorithm>
#include <cmath>

#include "bs5950/failuremodes.h"
#include "simple/olftext.h"
#include "simple/reasons.h"

namespace simple {

namespace {
constexpr double kN = 1000.0;  // N per kN, for the recorded values
}

void TPlateShearMode::ShearOfElement(bool fixedBlock)
{
    // Plain and net shear:  A_v = 0.9 l t_p,  A_v,net = A_v - n D_h t_p
    //   P_v = min(0.6 p_y A_v ; 0.7 p_y K_e A_v,net)
    // Block shear:  L_v = l - max(e_1t ; e_1b)
    //   P_r = 0.6 p_y t_p (L_v + K_e (L_t - k D_h)),  P_v,min = min(P_r ; P_v)   [N]
    Av = 0.9 * l * tp;
    AvNet = Av - n * Dh * tp;
    Ke = NetAreaFactor(Grade);
    Pv = std::min(0.6 * py * Av, 0.7 * py * Ke * AvNet);
    Lv = l - std::max(e1t, e1b);
    if (fixedBlock) {
        k = 0.5;
        Lt = e2;
    } else {
        k = BlockShearFactor();
        Lt = TensionLength(e2, gb);
    }
    Pr = 0.6 * py * tp * (Lv + Ke * (Lt - k * Dh));
    PvMin = std::min(Pr, Pv);
}

void TPlateShearMode::ShearAreaEntries()
{
    Entry("Av", "A#Dv#d= 0.9* l* t#Dp#d", "%0.0f mm#U2#u", {Av});
    Entry("Ke", "K#De#d", "%0.1f", {Ke});
    Entry("AvNet", "A#Dv,Net#d= A#Dv#d - n* D#Dh#d* t#Dp#d", "%0.0f mm#U2#u", {AvNet});
}

void TPlateShearMode::TensionLengthEntries()
{
    if (SingleLine) {
        TextEntry("Com1", TextSingleLine + " =>");
        Entry("Lt", "L#Dt#d= e#D2#d", "%0.0f mm", {Lt});
    } else {
        TextEntry("Com1", TextDoubleLine + " =>");
        Entry("Lt", "L#Dt#d= e#D2#d + g#Db#d", "%0.0f mm", {Lt});
    }
}

void TPlateShearMode::WriteShearNote(TBStNote& note,
                                     std::initializer_list<TBStNoteLine> lines) const
{
    WriteStoredLines(note, {{2, "Fv"}, {3, "FvPv"}, {4, "Pv"}, {5, "Av"}, {5, "Ke"},
                            {5, "AvNet"}, {4, "Pr"}, {5, "Lv"}, {5, "Com1"}, {6, "Lt"},
                            {6, "k"}});
    for (const TBStNoteLine& line : lines)
        note.StoredLine(line.level, Section, line.key);
}

TFailureMode2::TFailureMode2(TBStJoint* joint, zub::IniFile* results)
    : TPlateShearMode("FM02", results, joint)
{
}

double TFailureMode2::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    if (Joint->Cleat)
        LoadStrengths(Joint->Cleat->Mat);
    return Guarded([&] {
        if (!Joint->Cleat)
            throw TBStCalcError(ScreenReason(reason::NeedsWebCleat, {"FM02"}));
        ShearOfElement(false);
        FvPv = 2.0 * PvMin;
        // Bearing of the most loaded bolt on the two legs, with the edge distance taken
        // along the bolt force (angle alpha from the horizontal):
        //   e = min(e_2 / cos a ; e_1t / sin a ; e_1b / sin a)
        //   P_b = min(d t_p p_bb ; d t_p p_bs ; 0.5 e t_p p_bs),  F_v,Pbs = 2 P_b / K   [N]
        // (p_bb the bearing strength of the bolt itself)
        const double K = BoltGroupFactor(Joint->Cleat->Leg1);
        const double cosA = std::cos(Alpha);
        const double sinA = std::sin(Alpha);
        eT = std::min(e2 / cosA, e1t / sinA);
        eB = std::min(e2 / cosA, e1b / sinA);
        eMin = std::min(eT, eB);
        Pbs = std::min({d * tp * pbb, d * tp * pbs, 0.5 * eMin * tp * pbs});
        FvPbs = Quot(2.0 * Pbs, K, "K of the bolt group");
        Fv = std::min(FvPbs, FvPv);

        Entry("Fv", "F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Pbs#d )", "%0.1f kN", {Fv / kN});
        Entry("FvPv", "F#Dv,Pv#d= 2* min( P#Dv#d ; P#Dr#d ) ", "%0.1f kN", {FvPv / kN});
        Entry("Pv", "P#Dv#d= min( 0.6* p#Dy#d* A#Dv#d ; 0.7* p#Dy#d* K#De#d* A#Dv,Net#d )",
              "%0.1f kN", {Pv / kN});
        ShearAreaEntries();
        Entry("Pr", "P#Dr#d= 0.6* p#Dy#d* t#Dp#d ( L#Dv#d + K#De#d ( L#Dt#d - k* D#Dh#d ) )",
              "%0.1f kN", {Pr / kN});
        Entry("Lv", "L#Dv#d= l - max( e#D1t#d ; e#D1b#d )", "%0.0f mm", {Lv});
        TensionLengthEntries();
        Entry("k", "k", "%0.1f", {k});
        Entry("FvPbs", "F#Dv,Pbs#d= 2 P#Db#d / " + KFormula, "%0.1f kN", {FvPbs / kN});
        Entry("Pbs",
              "P#Db#d= min( d* t#Dp#d* p#Dbb#d ; d* t#Dp#d* p#Dbs#d ; 0.5* e* t#Dp#d* p#Dbs#d )",
              "min( %0.1f ; %0.1f ; %0.1f ) = %0.1f kN",
              {d * tp * pbb / kN, d * tp * pbs / kN, 0.5 * eMin * tp * pbs / kN, Pbs / kN});
        Entry("pbbBolt", "p#Dbb#d", "%0.0f N/mm#U2#u", {pbb});
        Entry("e", "e= min( e#Dt#d ; e#Db#d )", "%0.1f mm", {eMin});
        Entry("et", "e#Dt#d= min( e#D2#d / cos(#Sa#Ds#d) ; e#D1t#d / sin(#Sa#Ds#d) )",
              "%0.1f mm", {eT});
        Entry("eb", "e#Db#d= min( e#D2#d / cos(#Sa#Ds#d) ; e#D1b#d / sin(#Sa#Ds#d) )",
              "%0.1f mm", {eB});
        Entry("Als", "#Sa#Ds#d= ArcTan( " + KvFormula + " / " + KhFormula + " )", "%0.3f rad",
              {Alpha});
        Entry("e2", "e#D2#d", "%0.1f mm", {e2});
        return Fv;
    });
}

void TFailureMode2::WriteNote(TBStNote& note) const
{
    WriteShearNote(note, {{3, "FvPbs"}, {4, "Pbs"}, {5, "pbbBolt"}, {5, "e"}, {6, "et"}, {6, "eb"}, {7, "e2"},
                          {7, "Als"}});
}

TFailureMode6::TFailureMode6(TBStJoint* joint, zub::IniFile* results)
    : TPlateShearMode("FM06", results, joint)
{
}

double TFailureMode6::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportingSide();
    const TBStMaterial* mat = nullptr;
    if (Joint->Kind == 2 && Joint->Cleat)
        mat = &Joint->Cleat->Mat;
    else if (Joint->Kind == 1 && Joint->EndPlate)
        mat = &Joint->EndPlate->Mat;
    if (mat)
        LoadStrengths(*mat);
    else
        pbs = -1000.0;
    return Guarded([&] {
        ShearOfElement(true);
        FvPv = 2.0 * PvMin;
        // Bearing of each bolt: the smaller of the bolt's own bearing and the element's,
        // the outer bolt also limited by its end distance:
        //   P_bb = d t_p p_bb,  P_bs = k_bs d t_p p_bs,  P_b = min(P_bb ; P_bs)
        //   P_b,Top/Bot = min(P_b ; 0.5 k_bs min(e_1t ; e_1b) t_p p_bs)
        //   F_v,Pbs = 2 ((n - 1) P_b + P_b,Top/Bot)   [N]
        kbs = 1.0;
        Pbb = d * tp * pbb;
        Pbs = kbs * d * tp * pbs;
        Pb = std::min(Pbb, Pbs);
        PbsTop = std::min(Pb, 0.5 * kbs * std::min(e1t, e1b) * tp * pbs);
        SumPbs = (n - 1) * Pb + PbsTop;
        FvPbs = 2.0 * SumPbs;
        Fv = std::min(FvPbs, FvPv);

        Entry("Fv", "F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Pbs#d )", "%0.1f kN", {Fv / kN});
        Entry("FvPv", "F#Dv,Pv#d= 2* min( P#Dv#d ; P#Dr#d ) ", "%0.1f kN", {FvPv / kN});
        Entry("Pv", "P#Dv#d= min( 0.6* p#Dy#d* A#Dv#d ; 0.7* p#Dy#d* K#De#d* A#Dv,Net#d )",
              "%0.1f kN", {Pv / kN});
        ShearAreaEntries();
        Entry("Pr", "P#Dr#d= 0.6* p#Dy#d* t#Dp#d ( L#Dv#d + K#De#d ( L#Dt#d - k* D#Dh#d ) )",
              "%0.1f kN", {Pr / kN});
        Entry("Lv", "L#Dv#d= l - max( e#D1t#d ; e#D1b#d )", "%0.0f mm", {Lv});
        Entry("Lt", "L#Dt#d= e#D2#d", "%0.0f mm", {Lt});
        Entry("k", "k", "%0.1f", {k});
        Entry("FvPbs", "F#Dv,Pbs#d= 2 #SSP#Db#d", "%0.1f kN", {FvPbs / kN});
        Entry("SumPbs", "#SSP#Db#d= ( n-1 )* P#Db#d + P#Db,Top/Bot#d", "%0.1f  kN",
              {SumPbs / kN});
        Entry("Pb", "P#Db#d= min( P#Dbb#d ; P#Dbs#d )", "min( %0.2f ; %0.2f ) = %0.2f  kN",
              {Pbb / kN, Pbs / kN, Pb / kN});
        Entry("Pbb", "P#Dbb#d= d* t#Dp#d* p#Dbb#d", "%0.2f  kN", {Pbb / kN});
        Entry("pbbBolt", "p#Dbb#d", "%0.0f N/mm#U2#u", {pbb});
        Entry("Pbs", "P#Dbs#d= k#Dbs#d* d* t#Dp#d* p#Dbs#d", "%0.2f  kN", {Pbs / kN});
        Entry("PbsTop",
              "P#Db,Top/Bot#d= min( P#Db#d ; 0.5* k#Dbs#d* min( e#D1t#d ; e#D1b#d ) t#Dp#d*  p#Dbs#d )",
              "%0.1f  kN", {PbsTop / kN});
        Entry("kbs", "k#Dbs#d",
              BstFormat("%0.1f", {kbs}) + " ( " + BstText("ForStandardClearanceHoles") + " )", {});
        return Fv;
    });
}

void TFailureMode6::WriteNote(TBStNote& note) const
{
    WriteShearNote(note,
                   {{3, "FvPbs"}, {4, "SumPbs"}, {5, "Pb"}, {6, "Pbb"}, {7, "pbbBolt"}, {6, "Pbs"},
                    {5, "PbsTop"}, {6, "kbs"}});
}

TFailureMode12::TFailureMode12(TBStJoint* joint, zub::IniFile* results)
    : TPlateShearMode("FM12", results, joint)
{
}

double TFailureMode12::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    if (Joint->FinPlate)
        LoadStrengths(Joint->FinPlate->Mat);
    return Guarded([&] {
        if (!Joint->FinPlate)
            throw TBStCalcError(ScreenReason(reason::NeedsFinPlate, {"FM12"}));
        ShearOfElement(false);
        FvPv = PvMin;
        // Bending of the plate at the bolt line, reduced for high shear:
        //   M_C = p_y t_p l² / 6,  F_v,Mc = M_C / a
        //   when 0.75 P_v,min < F_v,Mc: f = 1.5 M_C / a, F_v,Mc = f / (1 + f² / P_v,min²)^0.5
        MC0 = py * tp * l * l / 6.0;
        FvMc = Quot(MC0, a, "a, the distance from the supporting face to the bolt line");
        const bool highShear = 0.75 * PvMin < FvMc;
        if (highShear) {
            f = 1.5 * MC0 / a;
            FvMc = f / std::sqrt(1.0 + Quot(f * f, PvMin * PvMin, "P_v,min of the plate"));
        }
        Fv = std::min(FvMc, FvPv);

        Entry("Fv", "F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Mc#d  )", "%0.1f kN", {Fv / kN});
        Entry("FvPv", "F#Dv,Pv#d= min( P#Dv#d ; P#Dr#d )", "%0.1f kN", {FvPv / kN});
        Entry("Pv",
              "P#Dv#d= min( 0.6* p#Dy#d* A#Dv#d ; 0.7* p#Dy#d* K#De#d* A#Dv,Net#d )",
              "%0.1f kN", {Pv / kN});
        ShearAreaEntries();
        Entry("Pr", "P#Dr#d= 0.6* p#Dy#d* t#Dp#d ( L#Dv#d + K#De#d ( L#Dt#d - k* D#Dh#d ) )",
              "%0.1f kN", {Pr / kN});
        Entry("Lv", "L#Dv#d= l - max( e#D1t#d ; e#D1b#d )", "%0.0f mm", {Lv});
        TensionLengthEntries();
        Entry("k", "k", "%0.1f", {k});
        if (!highShear) {
            Entry("MC0", "M#DC#d= p#Dy#d* t#Dp#d / 6 * l#U2#u", "%0.0f * 10#U 3#u Nmm ",
                  {MC0 / 1000.0});
            Entry("FvMc", "F#Dv,Mc#d= M#DC#d / a", "%0.1f kN  #LE 0.75* F#Dv,Pv#d", {FvMc / kN});
        } else {
            Entry("FvMc", "F#Dv,Mc#d= f / ( 1 + 1 / F#Dv,Pv#d#U 2#u * f#U 2#u )#U 0.5#u",
                  "%0.1f kN > 0.75* F#Dv,Pv#d", {FvMc / kN});
            Entry("f", "f = 1.5 M#DC,0#d / a", "%0.1f kN", {f / kN});
            Entry("MC0", "M#DC,0#d= p#Dy#d* t#Dp#d / 6 * l#U2#u", "%0.0f * 10#U 3#u Nmm ",
                  {MC0 / 1000.0});
        }
        return Fv;
    });
}

void TFailureMode12::WriteNote(TBStNote& note) const
{
    WriteShearNote(note, {{3, "FvMc"}, {4, "f"}, {5, "MC0"}});
}

}  // namespace simple
