/*
 * Runs three BS 5950-1 general checks on a joint. Each records a finding in Passed plus keyed text
 * and value entries, not a resistance. Every Calculate runs the base Calculate, opens a section
 * and loads the supported side, then does its work inside Guarded. WriteNote later lays the stored
 * keys out in its own order and levels. G1 tests notch depth and length for a restrained beam, G2
 * applies notch limits to an unrestrained beam and derives its effective length LE, and G3
 * compares the fin plate's weld leg with its thickness.
 */
#include "bs5950/generalchecks.h"

#include <algorithm>
#include <cmath>

#include "simple/olftext.h"

namespace simple {

namespace {
constexpr double Found = 1e16;  // the value of a general check that ran; never compared
}

TCheck_G1::TCheck_G1(TBStJoint* joint, zub::IniFile* results) : TFailureMode("G001", results, joint)
{
}

double TCheck_G1::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    // The grade picks the slenderness limit and coefficient for the notch-length check further
    // down; only 275 and 355 set them.
    const int grade = Joint->Supported.Matw.Grade;
    return Guarded([&] {
        // Passed starts true and each failed limit clears it; nothing sets it back, so any single
        // failure decides the finding.
        Passed = true;
        TextEntry("ComRes", BstText("BeamIsRestrainedAgainstLTB"));
        // Notch depths: single notch d_c1 <= D/2, double notch d_c1, d_c2 <= D/5.
        if (SingleNotched) {
            TextEntry("Com0", BstText("SingleNotchedBeam") + "=>");
            if (dc1 <= D / 2) {
                TextEntry("Check1", "d#Dc1#d #LE D/2 => sufficient");
            } else {
                Passed = false;
                TextEntry("Check1", "d#Dc1#d > D/2 => not sufficient");
            }
            Entry("dc1", "d#Dc1#d", "%0.1f mm", {dc1});
        } else {
            TextEntry("Com0", BstText("DoubleNotchedBeam") + "=>");
            if (dc1 <= D / 5 && dc2 <= D / 5) {
                TextEntry("Check1", "d#Dc1#d #LE D/5  and  d#Dc2#d #LE D/5 => sufficient");
            } else {
                Passed = false;
                TextEntry("Check1", "d#Dc1#d > D/5  or  d#Dc2#d > D/5 => not sufficient");
            }
            Entry("dc1", "d#Dc1#d =  d#Dc2#d", "%0.1f mm", {dc1});
        }
        Entry("D", "D", "%0.1f mm", {D});
        // Notch length: c <= D for a stocky web, else c <= k D / (D / t_w)³.
        double lamLim = 0.0, coef = 0.0;
        std::string coefText;
        if (grade == 275) {
            lamLim = 54.3;
            coef = 160000.0;
            coefText = "160000";
        } else if (grade == 355) {
            lamLim = 48.0;
            coef = 110000.0;
            coefText = "110000";
        }
        // The web slenderness D/t_w, e.g. 400/8 = 50, which for S 275 is within 54.3, so the notch
        // length c is limited to D itself.
        const double lam = Quot(D, tw, "t_w of the supported beam");
        const std::string gradeText = "S " + std::to_string(grade);
        if (lam <= lamLim) {
            TextEntry("Com1", BstFormat(gradeText + " and D/t#Dw#d #LE %0.1f  =>", {lamLim}));
            if (lN <= D) {
                TextEntry("Check2", "c #LE D => sufficient");
            } else {
                Passed = false;
                TextEntry("Check2", "c > D => not sufficient");
            }
        } else {
            TextEntry("Com1", BstFormat(gradeText + " and D/t#Dw#d > %0.1f  =>", {lamLim}));
            // Example: S 275, D = 400, t_w = 6 gives lam = 66.7 and cLim = 160000*400/296296 ≈ 216
            // mm.
            const double cLim = coef * D / (lam * lam * lam);
            if (lN <= cLim) {
                TextEntry("Check2", "c #LE " + coefText + "* D / ( D / t#Dw#d )#U3#u  => sufficient");
            } else {
                Passed = false;
                TextEntry("Check2",
                          "c > " + coefText + "* D / ( D / t#Dw#d )#U3#u  => not sufficient");
            }
        }
        Entry("c", "c", "%0.1f mm", {lN});
        TextEntry("Com2", BstText(Passed ? "NoAccountNeedBeTakenOfNotchStability"
                                         : "AccountNeedBeTakenOfNotchStability"));
        // Found only marks that the check ran; its outcome is Passed and the stored entries.
        return Found;
    });
}

void TCheck_G1::WriteNote(TBStNote& note) const
{
    // Each pair is a note level and a stored key; this order, not the order of entry, fixes the
    // note's layout.
    WriteStoredLines(note, {{2, "ComRes"}, {2, "Com0"}, {3, "Check1"}, {3, "Com1"},
                            {3, "Check2"}, {4, "dc1"}, {4, "D"}, {4, "c"}, {2, "Com2"}});
}

TCheck_G2::TCheck_G2(TBStJoint* joint, zub::IniFile* results) : TFailureMode("G002", results, joint)
{
}

double TCheck_G2::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    const int series = Joint->Supported.Series;
    // Cleared before the body so LE stays 0 when the check is not applicable or a limit fails.
    LE = 0.0;
    return Guarded([&] {
        Passed = true;
        TextEntry("ComRes", BstText("BeamIsUnrestrainedAgainstLTB"));
        // Only single notches of a nonzero series go on. Otherwise the body stores a
        // not-applicable comment, clears Passed and returns 0 rather than Found.
        if (!SingleNotched || series == 0) {
            TextEntry("Com0", BstText(!SingleNotched ? "DoubleNotchedBeam" : "BeamSectionNotUB_UC") +
                                  "=>");
            TextEntry("Com1", BstText("ChecksAreNotapplicable"));
            Passed = false;
            return 0.0;
        }
        TextEntry("Com0", BstText("SingleNotchedBeam") + "=>");
        // The longer and the deeper of the notches at the two ends.
        const double cm = std::max(lN, lN_Op);
        const double dm = std::max(dc1, dcOp);
        const double r = Quot(cm, Lb, "L_b of the supported beam");
        if (r < 0.15) {
            TextEntry("Check1", "c/L#Db#d < 0.15 => sufficient");
        } else {
            Passed = false;
            TextEntry("Check1", "c/L#Db#d #GE 0.15 => not sufficient");
        }
        if (dm / D < 0.20) {
            TextEntry("Check2", "d#Dc1#d/D < 0.20 => sufficient");
        } else {
            Passed = false;
            TextEntry("Check2", "d#Dc1#d/D #GE 0.20 => not sufficient");
        }
        Entry("c", "c= max( c#DJoint#d ; c#DOpposite#d )", " max ( %0.1f ; %0.1f ) =  %0.1f mm",
              {lN, lN_Op, cm});
        Entry("dc1", "d#Dc1#d= max( d#Dc1,Joint#d ; d#Dc1,Opposite#d )",
              " max ( %0.1f ; %0.1f ) =  %0.1f mm", {dc1, dcOp, dm});
        Entry("Lb", "L#Db#d", "%0.0f mm", {Lb});
        Entry("D", "D", "%0.1f mm", {D});
        // A failed limit stops here with Found and no effective length; only a beam passing both
        // limits reaches L_E.
        if (!Passed) {
            TextEntry("Com2", BstText("BeamShouldBeCheckedAsTeeSectionOrStiffened"));
            return Found;
        }
        TextEntry("Com2", BstText("BeamsShouldBeCheckedForLTB"));

        // Effective length of the notched beam:
        //   lambda_b = u v L_b / r_y (u 0.9, v 1.0),  x = D / T
        //   K_0 = min(g_0 x ; K_max) (x 1.1 below lambda_b 30),  K = K_0 / lambda_b
        //   L_E = L_b (1 + 2 c / L_b (K² + 2K))^0.5
        struct Row {
            double g0, KmaxUB, KmaxUC;
            const char* bound;
        };
        static constexpr Row rows[] = {{5.56, 260, 70, "0.025"},  {5.88, 280, 80, "0.050"},
                                       {6.19, 290, 90, "0.075"},  {6.50, 300, 95, "0.100"},
                                       {6.81, 305, 95, "0.125"},  {7.13, 315, 100, "0.150"}};
        // k counts the 0.025 steps that r exceeds, capped at the last row. For r = 0.06 it passes
        // 0.025 and 0.050 but not 0.075, giving k = 2; r = 0.025 exactly stays in row 0.
        int k = 0;
        while (k < 5 && r > (k + 1) * 0.025)
            ++k;
        const Row& row = rows[k];
        std::string range = BstFormat("c/L#Db#d= %0.3f", {r}) + "   #LE " + row.bound;
        if (k > 0)
            range = std::string(rows[k - 1].bound) + " <   " + range;
        // Series 1 takes the UB column of K_max; any other series reaching here takes the UC
        // column.
        const double Kmax = series == 1 ? row.KmaxUB : row.KmaxUC;
        const double lamb = Quot(0.9 * 1.0 * Lb, ry, "r_y of the supported beam");
        const double x = Quot(D, tf, "T of the supported beam");
        double K0;
        std::string K0Text;
        if (lamb < 30.0) {
            K0 = std::min(1.1 * row.g0 * x, 1.1 * Kmax);
            K0Text = BstFormat("#Sl#Db#d < 30 => K#D0#d= min(1.1* g#D0#d* x  ; 1.1* K#Dmax#d)= %0.1f", {K0});
        } else {
            K0 = std::min(row.g0 * x, Kmax);
            K0Text = BstFormat("#Sl#Db#d #GE 30 => K#D0#d= min( g#D0#d* x  ; K#Dmax#d) = %0.1f", {K0});
        }
        const double K = K0 / lamb;
        // Worked through with L_b 6000, r_y 40, D 400, T 13.5, c 360, series 1: lambda_b = 135, x
        // = 29.6, K_0 = min(183.3; 290) = 183.3, K = 1.358, and L_E = 6000*(1 + 0.12*4.56)^0.5 ≈
        // 7464 mm.
        LE = Lb * Root(1.0 + 2.0 * cm / Lb * (K * K + 2.0 * K), "the effective length");
        Entry("LE", "L#DE#d= L#Db#d* ( 1+ 2c / L#Db#d* ( K#U 2#u + 2K ) )#U 0.5#u ", "%0.0f mm", {LE});
        Entry("K", "K= K#D0#d / #Sl#Db#d", "%0.2f", {K});
        Entry("Lamb", "#Sl#Db#d= u* v* L#Db#d / r#Dy#d", "0.9* 1.0* %0.0f / %0.1f =  %0.1f",
              {Lb, ry, lamb});
        Entry("x", "x = D / t#Df#d", "%0.1f / %0.1f = %0.2f", {D, tf, x});
        TextEntry("K0", K0Text);
        TextEntry("Com3", BstFormat(range + "   => g#D0#d= %0.2f  ;  K#Dmax#d= %0.0f", {row.g0, Kmax}));
        return Found;
    });
}

void TCheck_G2::WriteNote(TBStNote& note) const
{
    // Com1 is stored only on the not-applicable path, and the L_E keys only when both limits pass,
    // so each run fills a subset of these keys.
    WriteStoredLines(note, {{2, "ComRes"}, {2, "Com0"}, {3, "Check1"}, {3, "Com1"},
                            {3, "Check2"}, {4, "c"}, {4, "dc1"}, {4, "Lb"}, {4, "D"},
                            {2, "Com2"}, {2, "LE"}, {3, "K"}, {4, "Lamb"}, {4, "x"}, {4, "K0"},
                            {5, "Com3"}});
}

TCheck_G3::TCheck_G3(TBStJoint* joint, zub::IniFile* results) : TFailureMode("G003", results, joint)
{
}

double TCheck_G3::Calculate()
{
    TFailureMode::Calculate();
    BeginSection();
    LoadSupportedSide();
    return Guarded([&] {
        // The fillet leg of the plate's welds: s >= 0.8 t_p.
        Passed = !(0.8 * tp > s);
        TextEntry("Com0", Passed ? "s #GE 0.8 t#Dp#d   OK" : "s < 0.8 t#Dp#d     => Error in Data Check");
        return 0.0;
    });
}

void TCheck_G3::WriteNote(TBStNote& note) const { WriteStoredLines(note, {{2, "Com0"}}); }

}  // namespace simple
