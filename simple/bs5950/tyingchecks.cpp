#include "bs5950/tyingchecks.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/simpledetailing.h"
#include "simple/olftext.h"
#include "simple/reasons.h"
#include "simple/webrules.h"

namespace simple {

namespace {
constexpr double kN = 1000.0;  // N per kN, for the recorded values

/// The text of section [BST].
std::string BST(std::string_view key) { return OlfText("BST", key); }
}  // namespace

double BoltTyingStrength(std::string_view grade)
{
    const std::string_view g = zub::trim(grade);
    if (g == "4.6")
        return 130.0;
    if (g == "8.8")
        return 300.0;
    return 0.0;
}

double TStructInteg::PitchSum(const std::string& key, const std::string& formula, double limit)
{
    double sum = 0.0;
    for (int i = 1; i <= n - 1; ++i) {
        const double term = std::min(Pitches.at(static_cast<std::size_t>(i)), limit);
        sum += term;
        Entry(key + std::to_string(i), BstFormat(formula, {double(i), double(i)}), "%0.1f mm",
              {term});
    }
    return sum;
}

void TStructInteg::Begin(Side side)
{
    TFailureMode::Calculate();
    BeginSection();
    if (side == Side::Supporting)
        LoadSupportingSide();
    else
        LoadSupportedSide();
}

TStructInteg::TieLength TStructInteg::EffectiveLength(double e, double eTop, double eBottom,
                                                      const std::string& key,
                                                      const std::string& formula,
                                                      bool deductHoles)
{
    TieLength L{};
    L.eet = std::min(e, eTop);
    L.eeb = std::min(e, eBottom);
    const double sum = PitchSum(key, formula, 2.0 * e);
    L.Le = deductHoles ? L.eet + L.eeb - n * Dh + sum : L.eet + L.eeb + sum;
    return L;
}

TStructInteg::TieBearing TStructInteg::BearingOnPart(double t, double e) const
{
    TieBearing B{};
    if (SingleLine) {
        B.F1 = 1.5 * n * d * t * pbs;
        B.F2 = 0.5 * n * e * t * pbs;
    } else {
        B.F1 = 3.0 * n * d * t * pbs;
        B.F2 = n * t * pbs * (1.5 * d + 0.5 * e);
    }
    B.FBear = std::min(B.F1, B.F2);
    return B;
}

void TStructInteg::PitchLines(TBStNote& note, int level, const std::string& key) const
{
    for (int i = 1; i <= n; ++i)
        note.StoredLine(level, Section, key + std::to_string(i));
}

void TStructInteg::Line(TBStNote& note, int level, const char* key) const
{
    note.StoredLine(level, Section, key);
}

// SI01 -------------------------------------------------------------------------------

TStructInteg1::TStructInteg1(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI01", results, joint)
{
}

double TStructInteg1::Calculate()
{
    Begin(Side::Supporting);
    if (Joint->Cleat) {
        Grade = Joint->Cleat->Mat.Grade;
        py = Joint->Cleat->Mat.py;
    }
    return Guarded([&] {
        if (!Joint->Cleat)
            throw TBStCalcError(ScreenReason(reason::NeedsWebCleat, {"SI01"}));
        const double t = Joint->Cleat->t;
        FTie = 0.0;
        if (g > 140.0 || t < 8.0) {
            TextEntry("Err", BST("LimitationsNotFulfilled"));
            return 0.0;
        }
        // Both cleats in tension along their bolt line, holes deducted:
        //   L_e = min(e_2 ; e_1t) + min(e_2 ; e_1b) - n D_h + sum min(2 e_2 ; p_i)
        //   F_Tie = k L_e t p_y  (k 0.6 for S 275, 0.5 for S 355)
        double k = 0.0;
        std::string kText, gradeText;
        if (Grade == 275) {
            k = 0.6;
            kText = "0.6";
            gradeText = "S 275";
        } else if (Grade == 355) {
            k = 0.5;
            kText = "0.5";
            gradeText = "S 355";
        } else {
            TextEntry("Err", BST("ChecksNotValidForSteelGrade") + " S " + std::to_string(Grade));
            return 0.0;
        }
        const TieLength L =
            EffectiveLength(e2, e1t, e1b, "pe", "p#De%d#d= min( p#D%d#d  ; 2* e#D2#d )", true);
        FTie = k * L.Le * t * py;
        Entry("FTie", "F#DTie#d= " + kText + "* L#De#d* t#Dp#d* p#Dy#d",
              "%0.1f kN ( " + gradeText + " )", {FTie / kN});
        Entry("Le", "L#De#d= e#Det#d + e#Deb#d + sum( p#Dei#d ) - n* D#Dh#d", "%0.1f mm", {L.Le});
        Entry("eet", "e#Det#d= min( e#D1t#d ; e#D2#d )", "%0.1f mm", {L.eet});
        Entry("eeb", "e#Deb#d= min( e#D1b#d ; e#D2#d )", "%0.1f mm", {L.eeb});
        return FTie;
    });
}

void TStructInteg1::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "Err"}, {2, "FTie"}, {3, "Le"}, {4, "eet"}, {4, "eeb"}});
    PitchLines(note, 4, "pe");
}

// SI02 -------------------------------------------------------------------------------

TStructInteg2::TStructInteg2(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI02", results, joint)
{
}

double TStructInteg2::Calculate()
{
    Begin(Side::Supported);
    py = Joint->Supported.Matw.py;
    pbs = Joint->Supported.Matw.pbs;
    return Guarded([&] {
        // The beam web in tension across the bolt lines of the cleats:
        //   e = e_3 (one line) or e_3 + g_b - D_h (two lines)
        //   L_e = min(e ; e_1t) + min(e ; e_1b) - n D_h + sum min(2e ; p_i),  F_Ten = L_e t_w p_y
        //   bearing: min(1.5 n d t_w p_bs ; 0.5 n e_3 t_w p_bs) (one line),
        //            min(3.0 n d t_w p_bs ; n (1.5 d + 0.5 e_3) t_w p_bs) (two lines)
        const double eEnd = SingleLine ? e3 : e3 + gb - Dh;
        const std::string eText = SingleLine ? "e#D3#d" : "e#D3#d + g#Db#d - D#Dh#d";
        const std::string e2Text = SingleLine ? "2* e#D3#d" : "2* ( e#D3#d + g#Db#d - D#Dh#d )";
        const TieLength L = EffectiveLength(
            eEnd, e1t, e1b, "pe", "p#De%d#d= min( p#D%d#d  ; " + e2Text + " )", true);
        const double FTen = L.Le * tw * py;
        const TieBearing B = BearingOnPart(tw, e3);
        FTie = std::min(B.FBear, FTen);
        const std::string lineText = (SingleLine ? TextSingleLine : TextDoubleLine) + " =>";
        Entry("FTie", "F#DTie#d= min( F#DTen#d  ; F#DBear#d )", "%0.1f kN", {FTie / kN});
        Entry("FTen", "F#DTen#d= L#De#d* t#Dw#d* p#Dy#d", "%0.1f kN", {FTen / kN});
        Entry("Le", "L#De#d= e#Det#d + e#Deb#d + sum( p#Dei#d ) - n* D#Dh#d", "%0.1f mm", {L.Le});
        TextEntry("Com1", lineText);
        Entry("eet", "e#Det#d= min( e#D1t#d ; " + eText + " )", "%0.1f mm", {L.eet});
        Entry("eeb", "e#Deb#d= min( e#D1b#d ; " + eText + " )", "%0.1f mm", {L.eeb});
        Entry("e3", "e#D3#d", "%0.1f mm", {e3});
        TextEntry("Com2", lineText);
        if (SingleLine)
            Entry("FBear", "F#DBear#d= min( 1.5 n* d* t#Dw#d* p#Dbs#d ; 0.5 n* e#D3#d* t#Dw#d* p#Dbs#d )",
                  "min( %0.1f  ;  %0.1f ) = %0.1f kN", {B.F1 / kN, B.F2 / kN, B.FBear / kN});
        else
            Entry("FBear",
                  "F#DBear#d= min( 3.0 n* d* t#Dw#d* p#Dbs#d ; n ( 1.5 d* t#Dw#d* p#Dbs#d + 0.5 e#D3#d* t#Dw#d* p#Dbs#d ) )",
                  "min( %0.1f  ;  %0.1f ) = %0.1f kN", {B.F1 / kN, B.F2 / kN, B.FBear / kN});
        return FTie;
    });
}

void TStructInteg2::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "FTie"}, {3, "FTen"}, {4, "Le"}, {5, "Com1"}, {5, "eet"},
                            {5, "eeb"}});
    PitchLines(note, 5, "pe");
    Line(note, 6, "e3");
    Line(note, 3, "Com2");
    Line(note, 3, "FBear");
}

// SI03 -------------------------------------------------------------------------------

TStructInteg3::TStructInteg3(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI03", results, joint)
{
}

double TStructInteg3::Calculate()
{
    Begin(Side::Supporting);
    return Guarded([&] {
        // Both bolts of each row in tension:  F_Tie = 2 n A_s p_tr
        const double ptr = BoltTyingStrength(BoltGrade);
        if (ptr <= 0.0)
            throw TBStCalcError(ScreenReason(reason::NoTyingStrength, {BoltGrade}));
        FTie = 2.0 * n * As * ptr;
        Entry("FTie", "F#DTie#d= 2 n* A#Ds#d* p#Dtr#d", "%0.1f kN", {FTie / kN});
        Entry("ptr", "p#Dtr#d", "%0.0f N/mm#U2#u ( Grade: " + BoltGrade + " )", {ptr});
        return FTie;
    });
}

void TStructInteg3::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "FTie"}, {3, "ptr"}});
}

// SI04 and SI10: the supporting web bent through yield lines ----------------------------

namespace {

/// Clear depth d_c of the supporting web and its ultimate moment per length M_u = t_w² p_u / 4.
struct WebYield {
    double b = 0.0;      //!< root radius or weld leg [mm]
    double pu = 0.0;     //!< reduced ultimate strength [N/mm²]
    double dc = 0.0;     //!< clear web depth [mm]
    double Mu = 0.0;     //!< ultimate moment per length [N mm / mm]
    const char* bText = "";   //!< symbol of b
    const char* puText = "";  //!< symbol of p_u
    const char* puFormula = "";  //!< p_u and what it is made of
    std::string gradeText;
};

WebYield SupportingWeb(const TBStMember& S)
{
    WebYield w;
    if (S.ProfileType == 1) {
        w.b = S.r;
        w.bText = "r";
        w.pu = S.Matw.UsRed;
        w.puText = "p#Du#d";
        w.puFormula = "p#Du#d= U#Ds#d / 1.25";
    } else {
        w.b = S.a1 / 0.7;
        w.bText = "s#Df#d";
        w.pu = S.Matw.py / 1.25;
        w.puText = "p#Dy#d / 1.25";
        w.puFormula = "p#Dy#d";
    }
    w.gradeText = S.Matw.Name;
    w.dc = S.h - 2.0 * (S.t1 + w.b);
    w.Mu = S.tw * S.tw * w.pu / 4.0;
    return w;
}

/// The yield lines run across the web's clear depth d_c beside what pulls on it, of
/// `width` (`what`: the gauge g, or the fin plate with its welds): beta_1 = width / d_c
/// below 1. A web no deeper has no such lines, and 1 - beta_1 no root: refused naming the
/// member's keys and the least depth D that leaves room, the next tenth beyond.
void RequireWebRoom(const TBStMember& S, const WebYield& w, double width, const std::string& what)
{
    if (w.dc > width)
        return;
    const bool rolled = S.ProfileType == 1;
    TKeys keys;
    keys.number(S.Section, "h", S.h).number(S.Section, "t1", S.t1).number(S.Section, rolled ? "r" : "a1", rolled ? S.r : S.a1);
    // The root beside the flange: a rolled section's radius r, a welded one's weld leg s_f.
    const std::string why =
        ScreenReason(reason::WebTooShallow, {rolled ? "r" : "s_f", ScreenAtMost(w.dc), what, ScreenAtLeast(width)});
    const double least = zub::simpledetailing::LeastClearingGauge(width + 2.0 * (S.t1 + w.b));
    throw TBStCalcError(KeyedRefusal(keys, why, AtLeastBound("h", least)));
}

}  // namespace

TStructInteg4::TStructInteg4(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI04", results, joint)
{
}

double TStructInteg4::Calculate()
{
    Begin(Side::Supporting);
    return Guarded([&] {
        FTie = 0.0;
        if (Joint->Config == 2) {
            TextEntry("CBeamtoBeam", BST("WebInBeamToBeamNotChecked"));
            return 0.0;
        }
        // Yield lines in the supporting web:
        //   beta_1 = g / d_c, gamma_1 = D_h / d_c, eta_1 = ((l - e_1t - e_1b) - n/2 D_h) / d_c
        //   F_Tie = 8 M_u / (1 - beta_1) (eta_1 + 1.5 (1 - beta_1)^0.5 (1 - gamma_1)^0.5)
        const WebYield w = SupportingWeb(Joint->Supporting);
        RequireWebRoom(Joint->Supporting, w, g, "g");
        const double beta1 = Quot(g, w.dc, "d_c of the supporting web");
        const double gamma1 = Dh / w.dc;
        const double eta1 = ((l - e1t - e1b) - n / 2.0 * Dh) / w.dc;
        FTie = Quot(8.0 * w.Mu, 1.0 - beta1, "1 - beta_1 of the supporting web") *
               (eta1 + 1.5 * Root(1.0 - beta1, "1 - beta_1 of the supporting web") *
                           Root(1.0 - gamma1, "1 - gamma_1 of the supporting web"));
        Entry("FTie",
              "F#DTie#d= 8 M#Du#d / ( 1 - #Sb#D1#d ) * ( #Sh#D1#d + 1.5 ( 1 - #Sb#D1#d )#U 0.5#u* ( 1 - #Sg#D1#d )#U 0.5#u )",
              "%0.1f kN", {FTie / kN});
        Entry("Mu", std::string("M#Du#d= ") + w.puText + "* t#Dw#d#U2#u / 4", "%0.3f kNmm / mm", {w.Mu / 1000.0});
        Entry("pv", w.puFormula, "%0.0f N/mm#U2#u ( Grade: " + w.gradeText + " )", {w.pu});
        Entry("eta1", "#Sh#D1#d= ( ( l - e#D1t#d - e#D1b#d ) - n / 2 * D#Dh#d ) / d#Dc#d", "%0.3f",
              {eta1});
        Entry("dc", std::string("d#Dc#d= D - 2 ( t#Df#d + ") + w.bText + " )", "%0.1f mm", {w.dc});
        Entry("beta1", "#Sb#D1#d= g / d#Dc#d", "%0.3f", {beta1});
        Entry("gamma1", "#Sg#D1#d= D#Dh#d / d#Dc#d", "%0.3f", {gamma1});
        return FTie;
    });
}

void TStructInteg4::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "CBeamtoBeam"}, {2, "FTie"}, {3, "Mu"}, {4, "pv"}, {3, "eta1"},
                            {4, "dc"}, {3, "beta1"}, {3, "gamma1"}});
}

TStructInteg10::TStructInteg10(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI10", results, joint)
{
}

double TStructInteg10::Calculate()
{
    Begin(Side::Supporting);
    return Guarded([&] {
        if (!Joint->FinPlate)
            throw TBStCalcError(ScreenReason(reason::NeedsFinPlate, {"SI10"}));
        // The fin plate with its welds pulls on the column web:
        //   beta_1 = (t_p + 2 a_w / 0.7) / d_c, eta_1 = l / d_c
        //   F_Tie = 8 M_u / (1 - beta_1) (eta_1 + 1.5 (1 - beta_1)^0.5)
        const WebYield w = SupportingWeb(Joint->Supporting);
        const double awFin = Joint->FinPlate->aw;
        RequireWebRoom(Joint->Supporting, w, tp + 2.0 * awFin / 0.7, "t_p + 2 a_w / 0.7");
        const double beta1 = Quot(tp + 2.0 * awFin / 0.7, w.dc, "d_c of the supporting web");
        const double eta1 = l / w.dc;
        FTie = Quot(8.0 * w.Mu, 1.0 - beta1, "1 - beta_1 of the supporting web") *
               (eta1 + 1.5 * Root(1.0 - beta1, "1 - beta_1 of the supporting web"));
        Entry("FTie",
              "F#DTie#d= 8 M#Du#d / ( 1 - #Sb#D1#d ) * ( #Sh#D1#d + 1.5 ( 1 - #Sb#D1#d )#U 0.5#u )",
              "%0.1f kN", {FTie / kN});
        Entry("Mu", std::string("M#Du#d= ") + w.puText + "* t#Dw#d#U2#u / 4", "%0.2f kNmm / mm", {w.Mu / 1000.0});
        Entry("pv", w.puFormula, "%0.0f N/mm#U2#u ( Grade: " + w.gradeText + " )", {w.pu});
        Entry("eta1", "#Sh#D1#d= l / d#Dc#d", "%0.3f", {eta1});
        Entry("dc", std::string("d#Dc#d= D - 2 ( t#Df#d + ") + w.bText + " )", "%0.1f mm", {w.dc});
        Entry("beta1", "#Sb#D1#d= ( t#Dp#d + 2* a#Dw#d / 0.7 ) / d#Dc#d", "%0.3f", {beta1});
        return FTie;
    });
}

void TStructInteg10::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "FTie"}, {3, "Mu"}, {4, "pv"}, {3, "eta1"}, {4, "dc"},
                            {3, "beta1"}});
}

// SI05, SI06, SI07: the header plate, the beam web behind it and their welds -------------

TStructInteg5::TStructInteg5(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI05", results, joint)
{
}

double TStructInteg5::Calculate()
{
    Begin(Side::Supporting);
    return Guarded([&] {
        if (!Joint->EndPlate)
            throw TBStCalcError(ScreenReason(reason::NeedsHeaderPlate, {"SI05"}));
        const double pu = Joint->EndPlate->Mat.UsRed;
        const double awP = Joint->EndPlate->aw;
        const double twB = Joint->Supported.tw;
        // The plate bends between the bolts and the web weld; yield lines A at the bolts
        // and B at the weld:
        //   c_1 = 0.5 (g - t_w - 2 a_w / 0.7),  L = c_1 - D_h / 2
        //   L_eA = min(e_2 ; e_1t) + min(e_2 ; e_1b) + sum min(p_i ; 2 e_2)
        //   L_eB = min(e_1t ; c_1 + D_h/2) + min(e_1b ; c_1 + D_h/2) + sum min(p_i ; 2 c_1 + D_h)
        //   M_u = t_p² p_u L_e / 4,  F_Tie = 2 (M_uA + M_uB) / L
        const double c1 = 0.5 * (g - twB - 2.0 * awP / 0.7);
        const TieLength A =
            EffectiveLength(e2, e1t, e1b, "peA", "p#DeA%d#d= min( p#D%d#d  ; 2* e#D2#d )", false);
        const TieLength B = EffectiveLength(c1 + Dh / 2.0, e1t, e1b, "peB",
                                            "p#DeB%d#d= min( p#D%d#d  ; 2 c#D1#d + D#Dh#d )", false);
        const double MuA = tp * tp * pu * A.Le / 4.0;
        const double MuB = tp * tp * pu * B.Le / 4.0;
        const double L = c1 - Dh / 2.0;
        FTie = Quot(2.0 * (MuA + MuB), L, "L = c1 - Dh / 2 of the header plate");
        Entry("FTie", "F#DTie#d= 2 ( M#DuA#d + M#DuB#d ) / L", "%0.1f kN", {FTie / kN});
        Entry("MuA", "M#DuA#d= p#Du#d* L#DeA#d* t#Dp#d#U2#u / 4", "%0.0f kNmm", {MuA / 1000.0});
        Entry("pu", "p#Du#d= U#Ds#d / 1.25", "%0.0f N/mm#U2#u", {pu});
        Entry("LeA", "L#DeA#d= e#DetA#d + e#DebA#d + sum( p#DeAi#d )", "%0.1f mm", {A.Le});
        Entry("eetA", "e#DetA#d= min( e#D1t#d ; e#D2#d )", "%0.1f mm", {A.eet});
        Entry("eebA", "e#DebA#d= min( e#D1b#d ; e#D2#d )", "%0.1f mm", {A.eeb});
        Entry("MuB", "M#DuB#d= p#Du#d* L#DeB#d* t#Dp#d#U2#u / 4", "%0.0f kNmm", {MuB / 1000.0});
        Entry("LeB", "L#DeB#d= e#DetB#d + e#DebB#d + sum( p#DeBi#d )", "%0.1f mm", {B.Le});
        Entry("eetB", "e#DetB#d= min( e#D1t#d ; c#D1#d + D#Dh#d / 2 )", "%0.1f mm", {B.eet});
        Entry("eebB", "e#DebB#d= min( e#D1b#d ; c#D1#d + D#Dh#d / 2 )", "%0.1f mm", {B.eeb});
        Entry("c1", "c#D1#d= 0.5 ( g - t#Dw#d - 2 a#Dw#d / 0.7 )", "%0.1f mm", {c1});
        Entry("L", "L= c#D1#d - D#Dh#d / 2", "%0.1f mm", {L});
        return FTie;
    });
}

void TStructInteg5::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "FTie"}, {3, "MuA"}, {4, "pu"}, {4, "LeA"}, {5, "eetA"}, {5, "eebA"}});
    PitchLines(note, 5, "peA");
    for (const TBStNoteLine& line : {TBStNoteLine{3, "MuB"}, TBStNoteLine{4, "LeB"},
                                     TBStNoteLine{5, "eetB"}, TBStNoteLine{5, "eebB"},
                                     TBStNoteLine{6, "c1"}})
        Line(note, line.level, line.key);
    PitchLines(note, 5, "peB");
    Line(note, 3, "L");
}

TStructInteg::WebBehindPlate TStructInteg::HeaderPlateWeb(double tw, double aw)
{
    const double c = 0.5 * (g - tw - 2.0 * aw / 0.7);
    const TieLength L = EffectiveLength(c + Dh / 2.0, e1t, e1b, "pe",
                                        "p#De%d#d= min( p#D%d#d  ; 2 c + D#Dh#d  )", false);
    return {c, L.eet, L.eeb, L.Le};
}

void TStructInteg::HeaderPlateWebEntries(const WebBehindPlate& w)
{
    Entry("Le", "L#De#d= e#Det#d + e#Deb#d + sum( p#Dei#d )", "%0.1f mm", {w.Le});
    Entry("eet", "e#Det#d= min( e#D1t#d  ;  c + D#Dh#d / 2 )", "min( %0.1f  ;  %0.1f ) = %0.1f mm",
          {e1t, w.c + Dh / 2.0, w.eet});
    Entry("eeb", "e#Deb#d= min( e#D1b#d  ;  c + D#Dh#d / 2 )", "min( %0.1f  ;  %0.1f ) = %0.1f mm",
          {e1b, w.c + Dh / 2.0, w.eeb});
    Entry("c", "c= 0.5 ( g - t#Dw#d - 2 a#Dw#d / 0.7 )", "%0.1f mm", {w.c});
}

void TStructInteg::HeaderPlateWebNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "FTie"}, {3, "Le"}, {5, "eet"}, {5, "eeb"}, {6, "c"}});
    PitchLines(note, 5, "pe");
}

TStructInteg6::TStructInteg6(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI06", results, joint)
{
}

double TStructInteg6::Calculate()
{
    Begin(Side::Supporting);
    return Guarded([&] {
        if (!Joint->EndPlate)
            throw TBStCalcError(ScreenReason(reason::NeedsHeaderPlate, {"SI06"}));
        // F_Tie = L_e t_w p_y with p_y of the header plate's steel.
        const double twB = Joint->Supported.tw;
        py = Joint->EndPlate->Mat.py;
        const WebBehindPlate w = HeaderPlateWeb(twB, Joint->EndPlate->aw);
        FTie = w.Le * twB * py;
        Entry("FTie", "F#DTie#d= L#De#d* t#Dw#d* p#Dy#d", "%0.1f kN", {FTie / kN});
        HeaderPlateWebEntries(w);
        return FTie;
    });
}

void TStructInteg6::WriteNote(TBStNote& note) const
{
    HeaderPlateWebNote(note);
}

TStructInteg7::TStructInteg7(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI07", results, joint)
{
}

double TStructInteg7::Calculate()
{
    Begin(Side::Supporting);
    return Guarded([&] {
        if (!Joint->EndPlate)
            throw TBStCalcError(ScreenReason(reason::NeedsHeaderPlate, {"SI07"}));
        // Two welds along the effective length:  F_Tie = 2 (1.25 p_w a_w (L_e - 2 a_w / 0.7))
        const double twB = Joint->Supported.tw;
        const double awP = Joint->EndPlate->aw;
        const double pwP = Joint->EndPlate->pw;
        const WebBehindPlate w = HeaderPlateWeb(twB, awP);
        FTie = 2.0 * (1.25 * pwP * awP * (w.Le - 2.0 * awP / 0.7));
        Entry("FTie", "F#DTie#d=  2 ( 1.25 p#Dw#d* a#Dw#d ( L#De#d - 2 a#Dw#d / 0.7 ) )", "%0.1f kN",
              {FTie / kN});
        HeaderPlateWebEntries(w);
        return FTie;
    });
}

void TStructInteg7::WriteNote(TBStNote& note) const
{
    HeaderPlateWebNote(note);
}

// SI08, SI09: the fin plate and the beam web at its bolts -------------------------------

TStructInteg8::TStructInteg8(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI08", results, joint)
{
}

double TStructInteg8::Calculate()
{
    Begin(Side::Supported);
    if (Joint->FinPlate)
        LoadStrengths(Joint->FinPlate->Mat);
    return Guarded([&] {
        if (!Joint->FinPlate)
            throw TBStCalcError(ScreenReason(reason::NeedsFinPlate, {"SI08"}));
        // Tension of the plate:  F_Ten = min(p_y A ; K_e p_y A_net),  A = l t_p
        // Bearing:  min(1.5 n d t_p p_bs ; 0.5 n e_2 t_p p_bs) (one line),
        //           min(3.0 n d t_p p_bs ; n t_p p_bs (1.5 d + 0.5 e_2)) (two lines)
        const double A = l * tp;
        const double Anet = A - n * Dh * tp;
        const double Ke = NetAreaFactor(Grade);
        const double FTen = std::min(py * A, Ke * py * Anet);
        const TieBearing B = BearingOnPart(tp, e2);
        FTie = std::min(B.FBear, FTen);
        Entry("FTie", "F#DTie#d= min( F#DTen#d  ; F#DBear#d )", "%0.1f kN", {FTie / kN});
        Entry("FTen", "F#DTen#d= min( p#Dy#d* A ; K#De#d* p#Dy#d* A#Dnet#d )",
              "min( %0.1f  ;  %0.1f ) = %0.1f kN", {py * A / kN, Ke * py * Anet / kN, FTen / kN});
        Entry("A", "A= l* t#Dp#d", "%0.0f mm#U2#u", {A});
        Entry("Anet", "A#Dnet#d= A - n* D#Dh#d* t#Dp#d", "%0.0f mm#U2#u", {Anet});
        Entry("Ke", "K#De#d", "%0.1f", {Ke});
        TextEntry("Com1", (SingleLine ? TextSingleLine : TextDoubleLine) + " =>");
        Entry("FBear",
              SingleLine
                  ? "F#DBear#d= min( 1.5 n* d* t#Dp#d* p#Dbs#d  ; 0.5 n* e#D2#d* t#Dp#d* p#Dbs#d )"
                  : "F#DBear#d= min( 3.0 n* d* t#Dp#d* p#Dbs#d  ; n* t#Dp#d* p#Dbs#d ( 1.5 d + 0.5 e#D2#d ) )",
              "min( %0.1f  ;  %0.1f ) = %0.1f kN", {B.F1 / kN, B.F2 / kN, B.FBear / kN});
        return FTie;
    });
}

void TStructInteg8::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "FTie"}, {3, "FTen"}, {4, "A"}, {4, "Anet"}, {4, "Ke"},
                            {3, "Com1"}, {3, "FBear"}});
}

TStructInteg9::TStructInteg9(TBStJoint* joint, zub::IniFile* results)
    : TStructInteg("SI09", results, joint)
{
}

double TStructInteg9::Calculate()
{
    Begin(Side::Supported);
    py = Joint->Supported.Matw.py;
    pbs = Joint->Supported.Matw.pbs;
    return Guarded([&] {
        // As at double web cleats, with the end distances of the beam (e_t, e_b):
        //   e = e_3 (one line) or e_3 + g_b - D_h (two lines)
        //   L_e = min(e ; e_t) + min(e ; e_b) - n D_h + sum min(2e ; p_i),  F_Ten = L_e t_w p_y
        const double eEnd = SingleLine ? e3 : e3 + gb - Dh;
        const TieLength L = EffectiveLength(
            eEnd, et, eb, "pe",
            SingleLine ? "p#De%d#d= min( p#D%d#d  ; 2* e#D3#d )"
                       : "p#De%d#d= min( p#D%d#d  ; 2* ( e#D3#d + g#Db#d - D#Dh#d ) )",
            true);
        const double FTen = L.Le * tw * py;
        const TieBearing B = BearingOnPart(tw, e3);
        FTie = std::min(B.FBear, FTen);
        Entry("FTie", "F#DTie#d= min( F#DTen#d  ; F#DBear#d )", "%0.1f kN", {FTie / kN});
        Entry("FTen", "F#DTen#d= L#De#d* t#Dw#d* p#Dy#d", "%0.1f kN", {FTen / kN});
        Entry("Le", "L#De#d= e#Det#d + e#Deb#d + sum( p#Dei#d ) - n* D#Dh#d", "%0.1f mm", {L.Le});
        TextEntry("Com1", (SingleLine ? TextSingleLine : TextDoubleLine) + " =>");
        Entry("eet",
              SingleLine ? "e#Det#d= min( e#D3#d ;  e#Dt#d )"
                         : "e#Det#d= min( e#D3#d + g#Db#d - D#Dh#d ; e#Dt#d )",
              "min( %0.1f  ;  %0.1f ) = %0.1f mm", {eEnd, et, L.eet});
        Entry("eeb",
              SingleLine ? "e#Deb#d= min( e#D3#d ;  e#Db#d )"
                         : "e#Deb#d= min( e#D3#d + g#Db#d - D#Dh#d ; e#Db#d )",
              "min( %0.1f  ;  %0.1f ) = %0.1f mm", {eEnd, eb, L.eeb});
        Entry("e3", "e#D3#d", "%0.1f mm", {e3});
        Entry("FBear",
              SingleLine
                  ? "F#DBear#d= min( 1.5 n* d* t#Dw#d* p#Dbs#d  ; 0.5 n* e#D3#d* t#Dw#d* p#Dbs#d )"
                  : "F#DBear#d= min( 3.0 n* d* t#Dw#d* p#Dbs#d  ; n* t#Dw#d* p#Dbs#d ( 1.5 d + 0.5 e#D3#d ) )",
              "min( %0.1f  ;  %0.1f ) = %0.1f kN", {B.F1 / kN, B.F2 / kN, B.FBear / kN});
        return FTie;
    });
}

void TStructInteg9::WriteNote(TBStNote& note) const
{
    WriteStoredLines(note, {{2, "FTie"}, {3, "FTen"}, {4, "Le"}, {5, "Com1"}, {5, "eet"},
                            {5, "eeb"}});
    PitchLines(note, 5, "pe");
    Line(note, 6, "e3");
    Line(note, 3, "Com1");
    Line(note, 3, "FBear");
}

}  // namespace simple
