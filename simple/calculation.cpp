#include "calculation.h"

#include "checkrecord.h"
#include "prepar.h"
#include "profil.h"
#include "units.h"

#include "common/numtext.h"
#include "common/weldrules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace simple {

namespace {

const double sqrt3 = std::sqrt(3.0);

double kN(double F)
{
    return F / N_per_kN;
}

/// Partial factor of a Eurocode 3 resistance, DIN's under design code 2, else -1.
double gammaFor(double eurocodeFactor)
{
    if (DesignCode == CodeEurocode3)
        return eurocodeFactor;
    if (DesignCode == CodeDIN18800)
        return GammaMDIN;
    return -1.0;
}

double at(const std::vector<double>& list, int i)
{
    return (i >= 0 && static_cast<size_t>(i) < list.size()) ? list[static_cast<size_t>(i)] : 0.0;
}

/// The smallest pitch between entries 1 ... n - 1 of a list, or 10000 when n = 1.
double smallestPitch(const std::vector<double>& list, int n)
{
    if (n <= 1)
        return NoEdge;
    double p = at(list, 1);
    for (int i = 2; i <= n - 1; ++i)
        p = std::min(p, at(list, i));
    return p;
}

}  // namespace

std::string GammaSymbol(std::string_view eurocodeSymbol)
{
    return DesignCode == CodeDIN18800 ? std::string("#Sg#DMDIN#d") : std::string(eurocodeSymbol);
}

std::string BoltBearingSymbol()
{
    return DesignCode == CodeDIN18800 ? "min F#Dl,R,d#d" : "F#Db,Rd#d";
}

bool IsBoltGrade(const TMetalRec& Material, double Grade)
{
    const double whole = std::trunc(Grade);
    const double fraction = Grade - whole;
    return std::fabs(Material.fu / 100 - whole) < 0.001 &&
           std::fabs(Material.fy / Material.fu - fraction) < 0.001;
}

double BoltShearResistance(const TBolts& Bolts, zub::IniFile& Ini)
{
    const double fub = Bolts.Mat.fu;  // f_ub [N/mm²]
    const double fyb = Bolts.Mat.fy;  // f_yb [N/mm²]
    if (DesignCode == CodeEurocode3) {
        // F_v,Rd = 0.6 (or 0.5) A f_ub / gamma_Mb
        double FvRd = 0.0;
        if (Bolts.ShearInThread) {
            const bool sixTenths = (fyb == 240 && fub == 400) || (fyb == 300 && fub == 500) ||
                                   (fyb == 360 && fub == 600) || (fyb == 640 && fub == 800);
            if (sixTenths) {
                FvRd = 0.6 * Bolts.Asb * fub / GammaMb;
                WriteCheckValue("FVRd", "F#DV,Rd#d = 0.6 A#Dsb#d * f#Dub#d / #Sg#DMb#d", Unit_kN, Ini, kN(FvRd));
            } else {
                FvRd = 0.5 * Bolts.Asb * fub / GammaMb;
                WriteCheckValue("FVRd", "F#DV,Rd#d = 0.5 A#Dsb#d * f#Dub#d / #Sg#DMb#d", Unit_kN, Ini, kN(FvRd));
            }
            WriteCheckValue("Asb", "A#Dsb#d", Unit_mm2, Ini, Bolts.Asb);
        } else {
            FvRd = 0.6 * Bolts.Ab * fub / GammaMb;
            WriteCheckValue("FVRd", "F#DV,Rd#d = 0.6 A#Db#d * f#Dub#d / #Sg#DMb#d", Unit_kN, Ini, kN(FvRd));
            WriteCheckValue("Ab", "A#Db#d", Unit_mm2, Ini, Bolts.Ab);
        }
        WriteCheckValue("fub", "f#Dub#d", Unit_N_mm2, Ini, fub);
        return FvRd;
    }
    if (DesignCode == CodeDIN18800) {
        // F_v,Rd = alpha_a f_u,b,k A / gamma_M
        const bool grade109 = IsBoltGrade(Bolts.Mat, 10.9);
        const double alpha_a = grade109 ? (Bolts.ShearInThread ? 0.44 : 0.55) : 0.6;
        double FvRd = 0.0;
        if (Bolts.ShearInThread) {
            FvRd = alpha_a * fub * Bolts.Asb / GammaMDIN;
            WriteCheckValue("FVRd", "F#DV,Rd#d = A#Dsp#d * #Sa#Da#d * f#Du,b,k#d / #Sg#DMDIN#d", Unit_kN, Ini, kN(FvRd));
            WriteCheckValue("Asb", "A#Dsp#d", "mm#U2#u", Ini, Bolts.Asb);
        } else {
            FvRd = alpha_a * fub * Bolts.Ab / GammaMDIN;
            WriteCheckValue("FVRd", "F#DV,Rd#d = A#DSch#d * #Sa#Da#d * f#Du,b,k#d / #Sg#DMDIN#d", Unit_kN, Ini, kN(FvRd));
            WriteCheckValue("Ab", "A#DSch#d", "mm#U2#u", Ini, Bolts.Ab);
        }
        WriteCheckValue("alpha", "#Sa#Da#d", "", Ini, alpha_a);
        WriteCheckValue("fub", "f#Du,b,k#d", "N/mm#U2#u", Ini, fub);
        return FvRd;
    }
    return -1.0;
}

double BoltBearingResistance(double e1, double e2, double p1, double p2, double d, double t,
                             double d0, double fub, double fu, double fy, zub::IniFile& Ini)
{
    // e_x: the edge distance across the force, or half the pitch when that is smaller.
    double ex = e2;
    if (p2 > 0.0)
        ex = std::min(p2 / 2, e2);
    // The formula names only what the group has (a group of one bolt column has no
    // pitch across the force, a column between two others no edge), and the distances it
    // took are recorded beside it: they are those of the group the check sees, which
    // may be a part of the plate (the bolts on one side of the beam's web).
    const bool edge = e2 != NoEdge, pitch = p2 > 0.0 && p2 != NoEdge;
    const char* exFormula = edge == pitch ? "e#Dx#d = min( e#D2#d , p#D2#d / 2 )"
                            : edge        ? "e#Dx#d = e#D2#d"
                                          : "e#Dx#d = p#D2#d / 2";
    WriteCheckValue("ex", exFormula, Unit_mm, Ini, ex);
    if (edge)
        WriteCheckValue("ex e2", "e#D2#d", Unit_mm, Ini, e2);
    if (pitch)
        WriteCheckValue("ex p2", "p#D2#d", Unit_mm, Ini, p2);
    ex = std::min(ex, 1.5 * d0);
    WriteCheckValue("1.5d0", "1.5 d#D0#d", Unit_mm, Ini, 1.5 * d0);

    if (DesignCode == CodeEurocode3) {
        // F_b,Rd = 2.5 rho alpha d t f_u / gamma_Mb
        double alpha1 = 1.0, alpha2 = 1.0;
        if (e1 == NoEdge) {
            WriteCheckInt("Alpha1", "#Sa#D1#d", 1, Ini);
        } else {
            alpha1 = e1 / (3 * d0);
            WriteCheckValue("Alpha1", "#Sa#D1#d = e#D1#d / 3 d#D0#d", "", Ini, alpha1);
            WriteCheckValue("e1", "e#D1#d", Unit_mm, Ini, e1);
        }
        if (p1 == NoEdge) {
            WriteCheckInt("Alpha2", "#Sa#D2#d", 1, Ini);
        } else {
            alpha2 = p1 / (3 * d0) - 0.25;
            WriteCheckValue("Alpha2", "#Sa#D2#d = p#D1#d / 3 d#D0#d - 1/4", "", Ini, alpha2);
            WriteCheckValue("p1", "p#D1#d", Unit_mm, Ini, p1);
        }
        const double alpha3 = fub / fu;
        WriteCheckValue("Alpha3", "#Sa#D3#d = f#Dub#d / f#Du#d", "", Ini, alpha3);
        const double alpha = std::min({alpha1, alpha2, alpha3, 1.0});
        WriteCheckValue("Alpha", "#Sa = min( #Sa#D1#d , #Sa#D2#d , #Sa#D3#d , 1 )", "", Ini, alpha);
        double rho = 1.0;
        if (ex < 1.5 * d0) {
            rho = (ex - 0.6 * d0) / (0.9 * d0);  // 2/3 at 1.2 d0, 1 at 1.5 d0
            WriteCheckValue("Interpolation",
                            "e#Dx#d < 1.5 d#D0#d  #S\xDE  #Sr = ( e#Dx#d - 0.6 d#D0#d ) / ( 0.9 d#D0#d )", "",
                            Ini, rho);
        } else {
            WriteCheckValue("Interpolation", "e#Dx#d  #S\xB3  1.5 d#D0#d  #S\xDE  #Sr", "", Ini, 1.0);
        }
        const double FbRd = 2.5 * rho * alpha * d * t * fu / GammaMb;
        WriteCheckValue("FbRd", "F#Db,Rd#d = 2.5 * #Sr * #Sa * d * t * f#Du#d / #Sg#DMb#d", Unit_kN, Ini, kN(FbRd));
        WriteCheckValue("d", "d", Unit_mm, Ini, d);
        WriteCheckValue("d0", "d#D0#d", Unit_mm, Ini, d0);
        WriteCheckValue("t", "t", Unit_mm, Ini, t);
        WriteCheckValue("fub", "f#Dub#d", Unit_N_mm2, Ini, fub);
        WriteCheckValue("fu", "f#Du#d", Unit_N_mm2, Ini, fu);
        return FbRd;
    }
    if (DesignCode == CodeDIN18800) {
        // F_l,R,d = alpha d t f_y / gamma_M, alpha_l interpolated between e2 = 1.2 d0 and 1.5 d0
        double alpha_i = 0.0, alpha_f = 0.0;
        if (e1 != NoEdge) {
            alpha_i = std::min(0.73 * e1 / d0 - 0.2, 2.0);
            alpha_f = std::min(1.1 * e1 / d0 - 0.3, 3.0);
            WriteCheckValue("e", "e#D1#d", Unit_mm, Ini, e1);
            WriteCheckValue("Alphai", "#Sa#Di#d = min( 0.73 e#D1#d / d#D0#d - 0.2 ; 2 )", "", Ini, alpha_i);
            WriteCheckValue("Alphaf", "#Sa#Df#d = min( 1.1 e#D1#d / d#D0#d - 0.3 ; 3 )", "", Ini, alpha_f);
        } else if (p1 == NoEdge) {
            // Neither an end edge nor a bolt before it along the force: the greatest factors.
            alpha_i = 2.0;
            alpha_f = 3.0;
            WriteCheckInt("Alphai", "#Sa#Di#d", 2, Ini);
            WriteCheckInt("Alphaf", "#Sa#Df#d", 3, Ini);
        } else {
            // A bolt with no end edge along the force: its pitch to the bolt before it.
            alpha_i = std::min(0.72 * p1 / d0 - 0.51, 2.0);
            alpha_f = std::min(1.08 * p1 / d0 - 0.77, 3.0);
            WriteCheckValue("e", "p#D1#d", Unit_mm, Ini, p1);
            WriteCheckValue("Alphai", "#Sa#Di#d = min( 0.72 p#D1#d / d#D0#d - 0.51 ; 2 )", "", Ini, alpha_i);
            WriteCheckValue("Alphaf", "#Sa#Df#d = min( 1.08 p#D1#d / d#D0#d - 0.77 ; 3 )", "", Ini, alpha_f);
        }
        WriteCheckValue("d0", "d#D0#d", Unit_mm, Ini, d0);
        double alpha = alpha_f;
        if (ex < 1.5 * d0) {
            alpha = alpha_i + (ex - 1.2 * d0) / (0.3 * d0) * (alpha_f - alpha_i);
            WriteCheckValue("Interpolation",
                            "e#Dx#d < 1.5 d#D0#d  #S\xDE  #Sr = ( #Sa#Di#d + ( e#Dx#d - 1.2 d#D0#d ) / "
                            "( 0.3 d#D0#d ) * ( #Sa#Df#d - #Sa#Di#d ) ) / #Sa#Df#d",
                            "", Ini, alpha / alpha_f);
            WriteCheckValue("Alpha", "#Sa = #Sr * #Sa#Df#d", "", Ini, alpha);
        } else {
            WriteCheckValue("Interpolation", "e#Dx#d  #S\xB3  1.5 d#D0#d  #S\xDE  #Sr", "", Ini, 1.0);
            WriteCheckValue("Alpha", "#Sa = #Sa#Df#d", "", Ini, alpha_f);
        }
        const double FlRd = alpha * d * t * fy / GammaMDIN;
        WriteCheckValue("FbRd", "F#Dl,R,d#d = #Sa * d * t * f#Dy#d / #Sg#DMDIN#d", Unit_kN, Ini, kN(FlRd));
        WriteCheckValue("d", "d", Unit_mm, Ini, d);
        WriteCheckValue("t", "t", Unit_mm, Ini, t);
        WriteCheckValue("fy", "f#Dy#d", Unit_N_mm2, Ini, fy);
        return FlRd;
    }
    return -1.0;
}

double BearingResistance(const TPlateRec& Plate, zub::IniFile& Ini)
{
    const int n1 = Plate.n1, n2 = Plate.n2;
    if (n1 < 1 || n2 < 1)
        return -1.0;  // no bolt to bear
    const auto& p1 = Plate.p1;
    const auto& p2 = Plate.p2;
    const TBolts& b = Plate.Bolts;
    if (DesignCode == CodeEurocode3) {
        const double FbRd = BoltBearingResistance(
            at(p1, 0), std::min(at(p2, 0), at(p2, n2)), smallestPitch(p1, n1),
            smallestPitch(p2, n2), b.d, Plate.t, b.d0, b.Mat.fu, Plate.Mat.fu, Plate.Mat.fy, Ini);
        // A bolt at or past an edge bears nothing the formula could give: no resistance.
        return FbRd < 0.0 ? -1.0 : FbRd * n1 * n2;
    }
    if (DesignCode != CodeDIN18800)
        return -1.0;

    // DIN 18800: every bolt with its own distances; the weakest governs.
    BaseSection = CurrentSection;
    // The weakest bolt governs; one that bears nothing the formula could give (at or past
    // an edge) leaves the group without a resistance.
    double result = 0.0;
    bool first = true, failed = false;
    for (int i = 1; i <= n1; ++i) {
        for (int j = 1; j <= n2; ++j) {
            const double e1 = i == 1 ? at(p1, 0) : NoEdge;
            const double pitch1 = i == 1 ? NoEdge : at(p1, i - 1);
            double e2 = NoEdge, pitch2 = NoEdge;
            if (n2 == 1) {
                e2 = std::min(at(p2, 0), at(p2, 1));
            } else if (j == 1) {
                pitch2 = at(p2, 1);
                e2 = at(p2, 0);
            } else if (j == n2) {
                pitch2 = at(p2, n2 - 1);
                e2 = at(p2, n2);
            } else {
                pitch2 = std::min(at(p2, j - 1), at(p2, j));
            }
            // Every group names its bolts as the plate does (rows from the top, columns
            // from the first edge), however it was read or turned for the force.
            const int groupRow = PlateNumber(Plate.RowNumbers, i);
            const int groupCol = PlateNumber(Plate.ColumnNumbers, j);
            const int row = Plate.Transposed ? groupCol : groupRow;
            const int col = Plate.Transposed ? groupRow : groupCol;
            CurrentSection = BaseSection + " " + std::to_string(row) + " " + std::to_string(col);
            WriteCheckInt("BoltRow", "i", row, Ini);
            WriteCheckInt("BoltCol", "j", col, Ini);
            WriteCheckValue("e1", "e#D1#d", Unit_mm, Ini, e1);
            WriteCheckValue("e2", "e#D2#d", Unit_mm, Ini, e2);
            WriteCheckValue("p2", "p#D2#d", Unit_mm, Ini, pitch2);
            WriteCheckValue("p1", "p#D1#d", Unit_mm, Ini, pitch1);
            const double F = BoltBearingResistance(e1, e2, pitch1, pitch2, b.d, Plate.t, b.d0,
                                                   b.Mat.fu, Plate.Mat.fu, Plate.Mat.fy, Ini) *
                             n1 * n2;
            failed = failed || F < 0.0;
            result = first ? F : std::min(result, F);
            first = false;
        }
    }
    CurrentSection = BaseSection;
    return failed ? -1.0 : result;
}

double GrossShearResistance(bool Reduced, zub::IniFile& Ini, double h, double t, double fy)
{
    // F_V,Rd = A_v f_y / (sqrt3 gamma_M0), A_v = h t; a plate that is also bent keeps a
    // share of its shear area for the bending: / 1.27 under Eurocode 3, / 1.5 under DIN
    const double Av = h * t;
    const std::string gamma = GammaSymbol("#Sg#DM0#d");
    double FVRd = Av * fy / (sqrt3 * gammaFor(GammaM0));
    WriteCheckValue("Av", "A#Dv#d", Unit_cm2, Ini, Av / mm2_per_cm2);
    WriteCheckValue("fy", "f#Dy#d", Unit_N_mm2, Ini, fy);
    if (Reduced) {
        const bool eurocode = DesignCode == CodeEurocode3;
        FVRd /= eurocode ? 1.27 : 1.5;
        const std::string factor = eurocode ? "1.27" : "1.5";
        WriteCheckValue("FVRd", "F#DV,Rd#d = A#Dv#d * f#Dy#d / ( " + factor + " #S\xD6" "3 " + gamma + " )",
                        Unit_kN, Ini, kN(FVRd));
    } else {
        WriteCheckValue("FVRd", "F#DV,Rd#d = A#Dv#d * f#Dy#d / ( #S\xD6" "3 " + gamma + " )", Unit_kN, Ini,
                        kN(FVRd));
    }
    return FVRd;
}

double NetShearResistance(int n1, zub::IniFile& Ini, double h, double t, double fu, double d0)
{
    // F_V,Rd = A_v,net f_u / (sqrt3 gamma_M2), A_v,net = (h - n1 d0) t
    const double Avnet = (h - n1 * d0) * t;
    const double FvRd = Avnet * fu / (sqrt3 * gammaFor(GammaM2));
    WriteCheckValue("Avnet", "A#Dv,net#d = A#Dv#d - n#D1#d * d#D0#d * t", Unit_cm2, Ini, Avnet / mm2_per_cm2);
    WriteCheckValue("Av", "A#Dv#d", Unit_cm2, Ini, h * t / mm2_per_cm2);
    WriteCheckInt("n1", "n#D1#d", n1, Ini);
    WriteCheckValue("d0", "d#D0#d", Unit_mm, Ini, d0);
    WriteCheckValue("t", "t", Unit_mm, Ini, t);
    WriteCheckValue("fu", "f#Du#d", Unit_N_mm2, Ini, fu);
    WriteCheckValue("FvRd", "F#DV,Rd#d = A#Dv,net#d * f#Du#d / ( #S\xD6" "3 " + GammaSymbol("#Sg#DM2#d") + " )",
                    Unit_kN, Ini, kN(FvRd));
    return FvRd;
}

double BlockShearResistance(int n1, int Columns, zub::IniFile& Ini, double a1, double a2,
                            double a3, double Lv, double t, double d, double d0, double fy,
                            double fu)
{
    // L_v,eff = min(L_v + L1 + L2, L3); F_V,Rd = t L_v,eff f_y / (sqrt3 gamma_M0)
    const double k = Columns == 1 ? 0.5 : 2.5;
    const double L1 = std::min(a1, 5 * d);
    const double L2 = (a2 - k * d0) * fu / fy;
    const double L3 = std::min(Lv + a1 + a3, (Lv + a1 + a3 - n1 * d0) * fu / fy);
    const double Lveff = std::min(Lv + L1 + L2, L3);
    const double FvRd = t * Lveff * fy / (sqrt3 * GammaM0);
    WriteCheckValue("L1", "L#D1#d = min( a#D1#d , 5 d )", Unit_mm, Ini, L1);
    WriteCheckValue("a1", "a#D1#d", Unit_mm, Ini, a1);
    WriteCheckValue("d", "d", Unit_mm, Ini, d);
    WriteCheckValue("L2", "L#D2#d = ( a#D2#d - k * d#D0#d ) * f#Du#d / f#Dy#d", Unit_mm, Ini, L2);
    WriteCheckValue("a2", "a#D2#d", Unit_mm, Ini, a2);
    WriteCheckValue("k", "k", "", Ini, k);
    WriteCheckValue("d0", "d#D0#d", Unit_mm, Ini, d0);
    WriteCheckValue("L3", "L#D3#d = min( L#Dv#d + a#D1#d + a#D3#d , ( L#Dv#d + a#D1#d + a#D3#d - n#D1#d * d#D0#d ) * f#Du#d / f#Dy#d )", Unit_mm, Ini, L3);
    WriteCheckValue("a3", "a#D3#d", Unit_mm, Ini, a3);
    WriteCheckInt("n1", "n#D1#d", n1, Ini);
    WriteCheckValue("fu", "f#Du#d", Unit_N_mm2, Ini, fu);
    WriteCheckValue("fy", "f#Dy#d", Unit_N_mm2, Ini, fy);
    WriteCheckValue("Lveff", "L#Dv eff#d = min( L#Dv#d + L#D1#d + L#D2#d , L#D3#d )", Unit_mm, Ini, Lveff);
    WriteCheckValue("Lv", "L#Dv#d", Unit_mm, Ini, Lv);
    WriteCheckValue("FvRd", "F#DV,Rd#d = t * L#Dv eff#d * f#Dy#d / ( #S\xD6" "3 #Sg#DM0#d )", Unit_kN, Ini, kN(FvRd));
    WriteCheckValue("t", "t", Unit_mm, Ini, t);
    return FvRd;
}

double BoltGroupCentroid(const std::vector<double>& List, zub::IniFile& Ini, double b)
{
    // x_g = (sum x_i) / n, the columns measured from the first edge
    const int n = static_cast<int>(List.size()) - 1;
    double x = 0.0, sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        x += at(List, i - 1);
        sum += x;
    }
    const double xg = n >= 1 ? sum / n : 0.0;
    WriteCheckValue("xg", "x#Dg#d = ( #S\xE5 x#Di#d ) / n", Unit_mm, Ini, xg);
    WriteCheckInt("n", "n", n, Ini);
    if (b == 0.0) {
        WriteCheckValue("z", "z = x#Dg#d", Unit_mm, Ini, xg);
        return xg;
    }
    WriteCheckValue("z", "z = b -x#Dg#d", Unit_mm, Ini, b - xg);
    return b - xg;
}

/// The plate's elastic modulus W_el = t h² / 6 [mm³], written with what it is made of
/// and the grade's yield strength.
static double writePlateModulus(zub::IniFile& Ini, double h, double t, double fy)
{
    const double Wel = t * h * h / 6;
    WriteCheckValue("Wel", "W#Del#d = t * h\xB2 / 6", Unit_cm3, Ini, Wel / mm3_per_cm3);
    WriteCheckValue("t", "t", Unit_mm, Ini, t);
    WriteCheckValue("h", "h", Unit_mm, Ini, h);
    WriteCheckValue("fy", "f#Dy#d", Unit_N_mm2, Ini, fy);
    return Wel;
}

double PlateBendingResistance(zub::IniFile& Ini, double h, double t, double z,
                              std::string_view zFormula, double fy)
{
    // W_el = t h² / 6; F_V,Rd = W_el f_y / (z gamma_M0)
    const double Wel = writePlateModulus(Ini, h, t, fy);
    const double FvRd = Wel * fy / (z * gammaFor(GammaM0));
    WriteCheckValue("z", zFormula, Unit_mm, Ini, z);
    WriteCheckValue("FvRd", "F#DV,Rd#d = W#Del#d * f#Dy#d / ( z * " + GammaSymbol("#Sg#DM0#d") + " )", Unit_kN,
                    Ini, kN(FvRd));
    return FvRd;
}

double PlateBucklingResistance(zub::IniFile& Ini, double h, double t, double z,
                               std::string_view zFormula, double fy, double fb,
                               std::string_view fbFormula)
{
    // W_el = t h² / 6; F_V,Rd = W_el f_b / (z gamma_M0). The buckling stress f_b is no
    // strength of the steel: it can lie far above f_y, and such a check never governs.
    const double Wel = writePlateModulus(Ini, h, t, fy);
    const double FvRd = Wel * fb / (z * gammaFor(GammaM0));
    WriteCheckValue("fb", fbFormula, Unit_N_mm2, Ini, fb);
    WriteCheckValue("z", zFormula, Unit_mm, Ini, z);
    WriteCheckValue("FvRd", "F#DV,Rd#d = W#Del#d * f#Db#d / ( z * " + GammaSymbol("#Sg#DM0#d") + " )", Unit_kN,
                    Ini, kN(FvRd));
    return FvRd;
}

namespace {

/// A weld factor's line of the note: its symbol, and where the factor varies with the
/// strength the piece of the code's table it was taken from, in that strength
/// ("#Sb#Dw#d = 0.85 + ( f#Du#d - 430 ) / 60 * 0.05").
std::string WeldFactorFormula(const std::string& symbol, const std::string& strength,
                              const zub::welds::FactorPiece& piece)
{
    if (piece.step == 0.0)
        return symbol;
    return symbol + " = " + zub::formatShortest(piece.base) + (piece.step > 0.0 ? " + " : " - ") + "( " + strength +
           " - " + zub::formatShortest(piece.from) + " ) / " + zub::formatShortest(piece.per) + " * " +
           zub::formatShortest(std::fabs(piece.step));
}

}  // namespace

double WeldResistance(zub::IniFile& Ini, double a, double l, double f)
{
    // The codes' weld factors live in common/weldrules.h: alpha_w is the one the moment
    // library's flange welds take, beta_w the simple joints' own reading of the grades.
    if (DesignCode == CodeEurocode3) {
        // F_W,Rd = a l f_u / (sqrt3 beta_w gamma_Mw), beta_w rising with f_u
        const zub::welds::FactorPiece& piece = zub::welds::betaWOfSimpleJointsPiece(f);
        const double beta_w = piece.at(f);
        WriteCheckValue("coef", WeldFactorFormula("#Sb#Dw#d", "f#Du#d", piece), "", Ini, beta_w);
        const double FWRd = a * l * f / (sqrt3 * beta_w * GammaMw);
        WriteCheckValue("f", "f#Du#d", Unit_N_mm2, Ini, f);
        WriteCheckValue("a", "a", Unit_mm, Ini, a);
        WriteCheckValue("l", "l", Unit_mm, Ini, l);
        WriteCheckValue("FWRd", "F#DW,Rd#d = a * l * f#Du#d / ( #S\xD6" "3 #Sb#Dw#d * #Sg#DMw#d )", Unit_kN, Ini, kN(FWRd));
        return FWRd;
    }
    if (DesignCode == CodeDIN18800) {
        // F_W,Rd = alpha_w a l f_y / gamma_M: DIN takes the smaller yield strength of the
        // welded parts, where Eurocode 3 takes the ultimate one
        const double alpha_w = zub::welds::alphaW(f);
        WriteCheckValue("coef", WeldFactorFormula("#Sa#Dw#d", "f#Dy#d", zub::welds::alphaWPiece(f)), "", Ini, alpha_w);
        const double FWRd = alpha_w * a * l * f / GammaMDIN;
        WriteCheckValue("a", "a", Unit_mm, Ini, a);
        WriteCheckValue("l", "l", Unit_mm, Ini, l);
        WriteCheckValue("f", "f#Dy#d", Unit_N_mm2, Ini, f);
        WriteCheckValue("FWRd", "F#DW,Rd#d = #Sa#Dw#d * a * l * f#Dy#d / #Sg#DMDIN#d", Unit_kN, Ini, kN(FWRd));
        return FWRd;
    }
    return -1.0;
}

double NotchedSectionResistance(const TProfile& Profile, zub::IniFile& Ini, double g)
{
    const TNotchRec& n = Profile.Notch;
    const double fyw = Profile.Matw.fy;
    if (n.NotchType == 3)
        return GrossShearResistance(true, Ini, Profile.h - 2 * n.h, Profile.tw, fyw);
    if (n.NotchType == 4)
        return GrossShearResistance(true, Ini, Profile.h - 2 * (n.h + n.r), Profile.tw, fyw);

    // F_V,Rd = M_Rd V_Rd / (z V_Rd + M_Rd): shear at the lever arm z from the supporting face
    double z = g + n.l;
    if (n.NotchType == 1 || n.NotchType == 5) {
        z = g + n.l - 0.8 * n.r;
        WriteCheckValue("z", "z = g + l - 4 / 5 r", Unit_mm, Ini, z);
    } else {
        WriteCheckValue("z", "z = g + l", Unit_mm, Ini, z);
    }
    WriteCheckValue("r", "r", Unit_mm, Ini, n.r);
    WriteCheckValue("gap", "g", Unit_mm, Ini, g);
    WriteCheckValue("l", "l", Unit_mm, Ini, n.l);
    const TEffectiveSection s = EffectiveSectionProperties(Profile);
    const double FvRd = s.MRd * s.VRd / (z * s.VRd + s.MRd);
    WriteCheckValue("MRd", "M#DRd#d", Unit_kNm, Ini, s.MRd / Nmm_per_kNm);
    WriteCheckValue("VRd", "V#DRd#d", Unit_kN, Ini, kN(s.VRd));
    WriteCheckValue("FvRd", "F#DV,Rd#d = M#DRd#d * V#DRd#d / ( z * V#DRd#d + M#DRd#d )", Unit_kN, Ini, kN(FvRd));
    return FvRd;
}

double NotchEdgeDistance(const TProfile& Profile, bool Bottom, double zc, double hp, double e)
{
    const double h = Profile.h, nh = Profile.Notch.h, r = Profile.Notch.r;
    const int type = Profile.Notch.NotchType;
    if (!Bottom) {
        // From the first row up to the notch's lower edge.
        const double D = (h / 2 - nh) + (zc - hp / 2 + e);
        switch (type) {
        case 1: case 3: return D;
        case 2: return D - r;
        case 4: return D - 2 * r;
        default: return NoEdge;
        }
    }
    // From the last row down to the lower notch's upper edge.
    const double D = (h / 2 - nh) - (zc + hp / 2 - e);
    switch (type) {
    case 3: case 5: return D;
    case 4: return D - r;
    case 6: return D - 2 * r;
    default: return NoEdge;
    }
}

void BeamWebBoltDistances(const TProfile& Profile, const TPlateRec& Plate, double& e1t, double x,
                          double zc, double& e2, double& e1b, double& Lv)
{
    const double h = Profile.h, hp = Plate.h;
    const int n1 = Plate.n1, n2 = Plate.n2;
    e1t = NotchEdgeDistance(Profile, false, zc, hp, at(Plate.p1, 0));
    if (e1t == NoEdge)
        e1t = h / 2 + zc - hp / 2 + at(Plate.p1, 0);
    e2 = x - Plate.b / 2;
    for (int i = 0; i <= n2 - 1; ++i)
        e2 += at(Plate.p2, i);
    e1b = NotchEdgeDistance(Profile, true, zc, hp, at(Plate.p1, n1));
    if (e1b == NoEdge)
        e1b = h / 2 - (hp / 2 + zc - at(Plate.p1, n1));
    Lv = 0.0;
    for (int i = 1; i <= n1 - 1; ++i)
        Lv += at(Plate.p1, i);
}

}  // namespace simple
