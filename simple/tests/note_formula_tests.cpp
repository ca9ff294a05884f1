// Every formula that a simple joint's calculation note prints gives the value printed
// after it: the numbers the note prints for the formula's symbols (beside it, in its
// check, or in the joint's data and partial factors at the head of the note), put into
// the formula as printed, give the printed value within what the printed digits leave
// open. The hand formulas below are written from the printed formula texts, with the
// units the note prints; a formula line the table does not know fails, so every kind of
// line that a note can print is recomputed.
#include "note_reading.h"
#include "simple_fixture.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

using namespace simpletest;
using namespace notetest;

namespace {

const double sqrt3 = std::sqrt(3.0);

/// Positions of n equally spaced bolts from `first` to `last` (mm): the fixtures' groups.
std::vector<double> spaced(double first, double last, int n)
{
    std::vector<double> x;
    for (int i = 0; i < n; ++i)
        x.push_back(n == 1 ? first : first + (last - first) * i / (n - 1));
    return x;
}

double sumOfSquares(const std::vector<double>& x)
{
    double mean = 0.0;
    for (double v : x)
        mean += v / static_cast<double>(x.size());
    double s = 0.0;
    for (double v : x)
        s += (v - mean) * (v - mean);
    return s;
}

/// The mean distance of a list's bolt columns from its first edge: e_s1 and the pitches
/// p_s[k] of the list named by suffix s in the joint's data ("2", "l2"), n columns.
double listCentroid(Values& V, const std::string& s, int n)
{
    double x = V("e#D" + s + "1#d");
    double sum = x;
    for (int k = 1; k < n; ++k) {
        x += V("p#D" + s + "[" + std::to_string(k) + "]#d");
        sum += x;
    }
    return sum / n;
}

/// The largest of the stress coefficient's corner terms: the bolts at the corners of the
/// group, r_x of the first and last column, r_y of the first and last row.
double worstCorner(Values& V, double BV, double BH)
{
    const double n1 = V("n#D1#d"), n2 = V("n#D2#d"), z = V("z"), Ir = V("I#Dr#d");
    double worst = 0.0;
    for (double rx : {V("r#Dx 0#d"), V("r#Dx n2#d")})
        for (double ry : {V("r#Dy 0#d"), V("r#Dy n1#d")}) {
            const double v = (1 / (n1 * n2) - z * rx / Ir) / BV;
            const double h = (z * ry / Ir) / BH;
            worst = std::max(worst, std::sqrt(v * v + h * h));
        }
    return worst;
}

/// The hand formulas of the Eurocode 3 and DIN 18800 notes, by the formula text they
/// recompute (kN, mm, cm², cm³, N/mm² as the note prints them).
const std::map<std::string, HandFormula>& eurocodeAndDinFormulas()
{
    static const std::map<std::string, HandFormula> table = [] {
        std::map<std::string, HandFormula> t;
        // Stress coefficient of the eccentric bolt group (rows and columns equally spaced
        // in these joints).
        t["r#Dx 0#d = e#D21#d - x#Dg#d"] = [](Values& V) { return V("e#D21#d") - V("x#Dg#d"); };
        t["r#Dx n2#d = b#D2#d - e#D2n#d - x#Dg#d"] = [](Values& V) {
            return V("b#D2#d") - V("e#D2n#d") - V("x#Dg#d");
        };
        t["r#Dy 0#d = e#D11#d - y#Dg#d"] = [](Values& V) { return V("e#D11#d") - V("y#Dg#d"); };
        t["r#Dy n1#d = b#D1#d - e#D1n#d - y#Dg#d"] = [](Values& V) {
            return V("b#D1#d") - V("e#D1n#d") - V("y#Dg#d");
        };
        t["x#Dg#d = ( #S\xE5 x#Di#d ) / n#D2#d"] = [](Values& V) {
            return (V("e#D21#d") + V("b#D2#d") - V("e#D2n#d")) / 2;
        };
        t["y#Dg#d = ( #S\xE5 y#Di#d ) / n#D1#d"] = [](Values& V) {
            return (V("e#D11#d") + V("b#D1#d") - V("e#D1n#d")) / 2;
        };
        t["I#Dr#d = #S\xE5 r#Di#d \xB2"] = [](Values& V) {
            const int n1 = static_cast<int>(V("n#D1#d")), n2 = static_cast<int>(V("n#D2#d"));
            const auto y = spaced(V("e#D11#d"), V("b#D1#d") - V("e#D1n#d"), n1);
            const auto x = spaced(V("e#D21#d"), V("b#D2#d") - V("e#D2n#d"), n2);
            return n2 * sumOfSquares(y) + n1 * sumOfSquares(x);
        };
        t["f#D#St#d = #S\xD6 ( max [ ( 1 / ( n#D1#d * n#D2#d ) - z * r#Dx#d / I#Dr#d ) \xB2 + ( z * r#Dy#d / I#Dr#d ) \xB2 ] )"] =
            [](Values& V) { return worstCorner(V, 1.0, 1.0); };
        t["F#Db,Rd#d = 1 / #S\xD6 ( max [ ( ( 1 / ( n#D1#d * n#D2#d ) - z * r#Dx#d / I#Dr#d ) / B#DRd V#d ) \xB2 + ( ( z * r#Dy#d / I#Dr#d ) / B#DRd H#d ) \xB2 ] )"] =
            [](Values& V) { return 1 / worstCorner(V, V("B#DRd V#d"), V("B#DRd H#d")); };

        // Bolts in shear.
        t["F#DV,Rd total#d = n * F#DV,Rd#d"] = [](Values& V) { return V("n") * V("F#DV,Rd#d"); };
        t["F#DV,Rd total#d = 2 n * F#DV,Rd#d"] = [](Values& V) { return 2 * V("n") * V("F#DV,Rd#d"); };
        t["F#DV,Rd total#d = F#DV,Rd#d / f#D#St#d"] = [](Values& V) {
            return V("F#DV,Rd#d") / V("f#D#St#d");
        };
        t["F#DV,Rd total#d = 2 * F#DV,Rd#d / f#D#St#d"] = [](Values& V) {
            return 2 * V("F#DV,Rd#d") / V("f#D#St#d");
        };
        t["F#DV,Rd#d = 0.6 A#Dsb#d * f#Dub#d / #Sg#DMb#d"] = [](Values& V) {
            return 0.6 * V("A#Dsb#d") * V("f#Dub#d") / V("#Sg#DMb#d") / 1000;
        };
        t["F#DV,Rd#d = 0.5 A#Dsb#d * f#Dub#d / #Sg#DMb#d"] = [](Values& V) {
            return 0.5 * V("A#Dsb#d") * V("f#Dub#d") / V("#Sg#DMb#d") / 1000;
        };
        t["F#DV,Rd#d = 0.6 A#Db#d * f#Dub#d / #Sg#DMb#d"] = [](Values& V) {
            return 0.6 * V("A#Db#d") * V("f#Dub#d") / V("#Sg#DMb#d") / 1000;
        };
        t["F#DV,Rd#d = A#Dsp#d * #Sa#Da#d * f#Du,b,k#d / #Sg#DMDIN#d"] = [](Values& V) {
            return V("A#Dsp#d") * V("#Sa#Da#d") * V("f#Du,b,k#d") / V("#Sg#DMDIN#d") / 1000;
        };
        t["F#DV,Rd#d = A#DSch#d * #Sa#Da#d * f#Du,b,k#d / #Sg#DMDIN#d"] = [](Values& V) {
            return V("A#DSch#d") * V("#Sa#Da#d") * V("f#Du,b,k#d") / V("#Sg#DMDIN#d") / 1000;
        };

        // Bearing: the group from one bolt, Eurocode 3 (one bolt for the group) and DIN
        // 18800 (every bolt, the weakest governs).
        for (const char* b : {"B#DRd V#d", "B#DRd H#d"}) {
            t[std::string(b) + " = F#Db,Rd#d"] = [](Values& V) { return V("F#Db,Rd#d"); };
            t[std::string(b) + " = min F#Dl,R,d#d"] = [](Values& V) { return V.smallest("F#Dl,R,d#d"); };
        }
        t["F#Db,Rd total#d = F#Db,Rd#d"] = [](Values& V) { return V("F#Db,Rd#d"); };
        t["F#Db,Rd total#d = 2 F#Db,Rd#d"] = [](Values& V) { return 2 * V("F#Db,Rd#d"); };
        t["F#Db,Rd total#d = n * F#Db,Rd#d"] = [](Values& V) { return V("n") * V("F#Db,Rd#d"); };
        t["F#Db,Rd total#d = n * F#Db,Rd#d / 2"] = [](Values& V) { return V("n") * V("F#Db,Rd#d") / 2; };
        t["F#Db,Rd total#d = 2 n * F#Db,Rd#d"] = [](Values& V) { return 2 * V("n") * V("F#Db,Rd#d"); };
        t["F#Db,Rd total#d = n * min F#Dl,R,d#d"] = [](Values& V) {
            return V("n") * V.smallest("F#Dl,R,d#d");
        };
        t["F#Db,Rd total#d = n * min F#Dl,R,d#d / 2"] = [](Values& V) {
            return V("n") * V.smallest("F#Dl,R,d#d") / 2;
        };
        t["F#Db,Rd total#d = 2 n * min F#Dl,R,d#d"] = [](Values& V) {
            return 2 * V("n") * V.smallest("F#Dl,R,d#d");
        };
        t["F#Db,Rd#d = 2.5 * #Sr * #Sa * d * t * f#Du#d / #Sg#DMb#d"] = [](Values& V) {
            return 2.5 * V("#Sr") * V("#Sa") * V("d") * V("t") * V("f#Du#d") / V("#Sg#DMb#d") / 1000;
        };
        t["e#Dx#d = min( e#D2#d , p#D2#d / 2 )"] = [](Values& V) {
            return std::min(V("e#D2#d"), V("p#D2#d") / 2);
        };
        t["e#Dx#d = e#D2#d"] = [](Values& V) { return V("e#D2#d"); };
        t["e#Dx#d = p#D2#d / 2"] = [](Values& V) { return V("p#D2#d") / 2; };
        t["1.5 d#D0#d"] = [](Values& V) { return 1.5 * V("d#D0#d"); };
        t["e#Dx#d < 1.5 d#D0#d  #S\xDE  #Sr = ( e#Dx#d - 0.6 d#D0#d ) / ( 0.9 d#D0#d )"] = [](Values& V) {
            const double ex = V("e#Dx#d"), d0 = V("d#D0#d");
            return ex < 1.5 * d0 ? (ex - 0.6 * d0) / (0.9 * d0) : std::nan("");
        };
        t["e#Dx#d  #S\xB3  1.5 d#D0#d  #S\xDE  #Sr"] = [](Values& V) {
            return V("e#Dx#d") >= 1.5 * V("d#D0#d") ? 1.0 : std::nan("");
        };
        t["#Sa = min( #Sa#D1#d , #Sa#D2#d , #Sa#D3#d , 1 )"] = [](Values& V) {
            return std::min({V("#Sa#D1#d"), V("#Sa#D2#d"), V("#Sa#D3#d"), 1.0});
        };
        t["#Sa#D1#d = e#D1#d / 3 d#D0#d"] = [](Values& V) { return V("e#D1#d") / (3 * V("d#D0#d")); };
        t["#Sa#D2#d = p#D1#d / 3 d#D0#d - 1/4"] = [](Values& V) {
            return V("p#D1#d") / (3 * V("d#D0#d")) - 0.25;
        };
        t["#Sa#D3#d = f#Dub#d / f#Du#d"] = [](Values& V) { return V("f#Dub#d") / V("f#Du#d"); };
        t["F#Dl,R,d#d = #Sa * d * t * f#Dy#d / #Sg#DMDIN#d"] = [](Values& V) {
            return V("#Sa") * V("d") * V("t") * V("f#Dy#d") / V("#Sg#DMDIN#d") / 1000;
        };
        t["#Sa = #Sa#Df#d"] = [](Values& V) { return V("#Sa#Df#d"); };
        t["#Sa = #Sr * #Sa#Df#d"] = [](Values& V) { return V("#Sr") * V("#Sa#Df#d"); };
        t["e#Dx#d < 1.5 d#D0#d  #S\xDE  #Sr = ( #Sa#Di#d + ( e#Dx#d - 1.2 d#D0#d ) / ( 0.3 d#D0#d ) * ( #Sa#Df#d - #Sa#Di#d ) ) / #Sa#Df#d"] =
            [](Values& V) {
                const double ex = V("e#Dx#d"), d0 = V("d#D0#d"), ai = V("#Sa#Di#d"), af = V("#Sa#Df#d");
                return ex < 1.5 * d0 ? (ai + (ex - 1.2 * d0) / (0.3 * d0) * (af - ai)) / af : std::nan("");
            };
        t["#Sa#Di#d = min( 0.73 e#D1#d / d#D0#d - 0.2 ; 2 )"] = [](Values& V) {
            return std::min(0.73 * V("e#D1#d") / V("d#D0#d") - 0.2, 2.0);
        };
        t["#Sa#Df#d = min( 1.1 e#D1#d / d#D0#d - 0.3 ; 3 )"] = [](Values& V) {
            return std::min(1.1 * V("e#D1#d") / V("d#D0#d") - 0.3, 3.0);
        };
        t["#Sa#Di#d = min( 0.72 p#D1#d / d#D0#d - 0.51 ; 2 )"] = [](Values& V) {
            return std::min(0.72 * V("p#D1#d") / V("d#D0#d") - 0.51, 2.0);
        };
        t["#Sa#Df#d = min( 1.08 p#D1#d / d#D0#d - 0.77 ; 3 )"] = [](Values& V) {
            return std::min(1.08 * V("p#D1#d") / V("d#D0#d") - 0.77, 3.0);
        };

        // Sections in shear: gross (A_v in cm², f_y in N/mm²), net, block.
        t["F#DV,Rd total#d = F#DV,Rd#d"] = [](Values& V) { return V("F#DV,Rd#d"); };
        t["F#DV,Rd total#d = 2 F#DV,Rd#d"] = [](Values& V) { return 2 * V("F#DV,Rd#d"); };
        t["F#DV,Rd#d = A#Dv#d * f#Dy#d / ( 1.27 #S\xD6" "3 #Sg#DM0#d )"] = [](Values& V) {
            return V("A#Dv#d") * 100 * V("f#Dy#d") / (1.27 * sqrt3 * V("#Sg#DM0#d")) / 1000;
        };
        t["F#DV,Rd#d = A#Dv#d * f#Dy#d / ( 1.5 #S\xD6" "3 #Sg#DMDIN#d )"] = [](Values& V) {
            return V("A#Dv#d") * 100 * V("f#Dy#d") / (1.5 * sqrt3 * V("#Sg#DMDIN#d")) / 1000;
        };
        for (const char* g : {"#Sg#DM0#d", "#Sg#DMDIN#d"})
            t[std::string("F#DV,Rd#d = A#Dv#d * f#Dy#d / ( #S\xD6" "3 ") + g + " )"] = [g](Values& V) {
                return V("A#Dv#d") * 100 * V("f#Dy#d") / (sqrt3 * V(g)) / 1000;
            };
        for (const char* g : {"#Sg#DM2#d", "#Sg#DMDIN#d"})
            t[std::string("F#DV,Rd#d = A#Dv,net#d * f#Du#d / ( #S\xD6" "3 ") + g + " )"] = [g](Values& V) {
                return V("A#Dv,net#d") * 100 * V("f#Du#d") / (sqrt3 * V(g)) / 1000;
            };
        t["A#Dv,net#d = A#Dv#d - n#D1#d * d#D0#d * t"] = [](Values& V) {
            return (V("A#Dv#d") * 100 - V("n#D1#d") * V("d#D0#d") * V("t")) / 100;
        };
        t["L#D1#d = min( a#D1#d , 5 d )"] = [](Values& V) { return std::min(V("a#D1#d"), 5 * V("d")); };
        t["L#D2#d = ( a#D2#d - k * d#D0#d ) * f#Du#d / f#Dy#d"] = [](Values& V) {
            return (V("a#D2#d") - V("k") * V("d#D0#d")) * V("f#Du#d") / V("f#Dy#d");
        };
        t["L#D3#d = min( L#Dv#d + a#D1#d + a#D3#d , ( L#Dv#d + a#D1#d + a#D3#d - n#D1#d * d#D0#d ) * f#Du#d / f#Dy#d )"] =
            [](Values& V) {
                const double L = V("L#Dv#d") + V("a#D1#d") + V("a#D3#d");
                return std::min(L, (L - V("n#D1#d") * V("d#D0#d")) * V("f#Du#d") / V("f#Dy#d"));
            };
        t["L#Dv eff#d = min( L#Dv#d + L#D1#d + L#D2#d , L#D3#d )"] = [](Values& V) {
            return std::min(V("L#Dv#d") + V("L#D1#d") + V("L#D2#d"), V("L#D3#d"));
        };
        t["F#DV,Rd#d = t * L#Dv eff#d * f#Dy#d / ( #S\xD6" "3 #Sg#DM0#d )"] = [](Values& V) {
            return V("t") * V("L#Dv eff#d") * V("f#Dy#d") / (sqrt3 * V("#Sg#DM0#d")) / 1000;
        };

        // Plates and cleats in bending and buckling (W_el in cm³).
        t["W#Del#d = t * h\xB2 / 6"] = [](Values& V) { return V("t") * V("h") * V("h") / 6 / 1000; };
        for (const char* g : {"#Sg#DM0#d", "#Sg#DMDIN#d"}) {
            t[std::string("F#DV,Rd#d = W#Del#d * f#Dy#d / ( z * ") + g + " )"] = [g](Values& V) {
                return V("W#Del#d") * 1000 * V("f#Dy#d") / (V("z") * V(g)) / 1000;
            };
            t[std::string("F#DV,Rd#d = W#Del#d * f#Db#d / ( z * ") + g + " )"] = [g](Values& V) {
                return V("W#Del#d") * 1000 * V("f#Db#d") / (V("z") * V(g)) / 1000;
            };
        }
        t["f#Db#d = 19035 * ( t / z )\xB2"] = [](Values& V) { return 19035 * std::pow(V("t") / V("z"), 2); };
        t["f#Db#d = 19035 * ( t / ( z - t - r ) )\xB2"] = [](Values& V) {
            return 19035 * std::pow(V("t") / (V("z") - V("t") - V("r")), 2);
        };
        t["z = e#D21#d"] = [](Values& V) { return V("e#D21#d"); };
        t["z = e#Dr21#d"] = [](Values& V) { return V("e#Dr21#d"); };
        t["z = b#Dl2#d - x#Dg#d"] = [](Values& V) { return V("b#Dl2#d") - V("x#Dg#d"); };
        t["z = b#Dp#d / 2 - t#Dw#d / 2 - x#Dg#d"] = [](Values& V) {
            return V("b#Dp#d") / 2 - V("t#Dw#d", "Beam") / 2 - V("x#Dg#d");
        };
        // The centroid of the bolt columns that bend the part: the leg's own list on the
        // supporting member, the columns of one side of a header plate.
        t["x#Dg#d = ( #S\xE5 x#Di#d ) / n"] = [](Values& V) {
            const int n = static_cast<int>(V("n"));
            return V.formulaOf("z").find("b#Dl2#d") == std::string::npos ? listCentroid(V, "2", n)
                                                                          : listCentroid(V, "l2", n);
        };

        // Welds: Eurocode 3 with the ultimate strength and beta_w, DIN 18800 with the
        // yield strength and alpha_w.
        t["F#DV,Rd total#d = 2 F#DW,Rd#d"] = [](Values& V) { return 2 * V("F#DW,Rd#d"); };
        t["F#DW,Rd#d = a * l * f#Du#d / ( #S\xD6" "3 #Sb#Dw#d * #Sg#DMw#d )"] = [](Values& V) {
            return V("a") * V("l") * V("f#Du#d") / (sqrt3 * V("#Sb#Dw#d") * V("#Sg#DMw#d")) / 1000;
        };
        t["#Sb#Dw#d = 0.8 + ( f#Du#d - 360 ) / 70 * 0.05"] = [](Values& V) {
            return 0.8 + (V("f#Du#d") - 360) / 70 * 0.05;
        };
        t["#Sb#Dw#d = 0.85 + ( f#Du#d - 430 ) / 80 * 0.05"] = [](Values& V) {
            return 0.85 + (V("f#Du#d") - 430) / 80 * 0.05;
        };
        t["#Sb#Dw#d = 0.8 + ( f#Du#d - 360 ) / 150 * 0.1"] = [](Values& V) {
            return 0.8 + (V("f#Du#d") - 360) / 150 * 0.1;
        };
        t["F#DW,Rd#d = #Sa#Dw#d * a * l * f#Dy#d / #Sg#DMDIN#d"] = [](Values& V) {
            return V("#Sa#Dw#d") * V("a") * V("l") * V("f#Dy#d") / V("#Sg#DMDIN#d") / 1000;
        };
        t["#Sa#Dw#d = 0.95 - ( f#Dy#d - 240 ) / 35 * 0.0155"] = [](Values& V) {
            return 0.95 - (V("f#Dy#d") - 240) / 35 * 0.0155;
        };
        t["#Sa#Dw#d = 0.9345 - ( f#Dy#d - 275 ) / 80 * 0.1345"] = [](Values& V) {
            return 0.9345 - (V("f#Dy#d") - 275) / 80 * 0.1345;
        };
        t["#Sa#Dw#d = 0.8 - ( f#Dy#d - 360 ) / 80 * 0.1345"] = [](Values& V) {
            return 0.8 - (V("f#Dy#d") - 360) / 80 * 0.1345;
        };

        // The notched beam: moment and shear of the notched section (M_Rd in kNm).
        t["z = g + l - 4 / 5 r"] = [](Values& V) { return V("g") + V("l") - 0.8 * V("r"); };
        t["z = g + l"] = [](Values& V) { return V("g") + V("l"); };
        t["F#DV,Rd#d = M#DRd#d * V#DRd#d / ( z * V#DRd#d + M#DRd#d )"] = [](Values& V) {
            const double M = V("M#DRd#d") * 1e6, Vr = V("V#DRd#d") * 1000;
            return M * Vr / (V("z") * Vr + M) / 1000;
        };
        return t;
    }();
    return table;
}

/// The fixture joint (a header plate on a HEB 200 flange, Part of simple_fixture.h) under
/// design code `code`, with the DIN factor 1.1.
std::string fixture(const char* code)
{
    std::string t = withValue(OneJointFile, "Project", "DesignCode", code);
    return withValue(t, "Project", "GammaMDIN", "1.1");
}

std::string withValues(std::string t, std::initializer_list<std::array<const char*, 3>> values)
{
    for (const auto& v : values)
        t = withValue(t, v[0], v[1], v[2]);
    return t;
}

/// Double web cleats L 90 x 8, 200 long, two rows at 100 mm each leg, their heel 10 mm
/// before the beam's end.
std::string cleats(const char* code, const char* config)
{
    return withValues(fixture(code),
                      {{"Joints", "1", config}, {"Joint1", "1", "Cleats,2,-10,0,0"},
                       {"Cleats", "Caption", "L 90 x 8"}, {"Cleats", "t", "8"}, {"Cleats", "r", "11"},
                       {"Cleats", "l", "200"}, {"Cleats", "nl1", "2"}, {"Cleats", "pl1", "50,100,50"},
                       {"Cleats", "bl2", "90"}, {"Cleats", "nl2", "1"}, {"Cleats", "pl2", "40,50"},
                       {"Cleats", "nr1", "2"}, {"Cleats", "pr1", "50,100,50"}, {"Cleats", "br2", "90"},
                       {"Cleats", "nr2", "1"}, {"Cleats", "pr2", "50,40"}, {"Cleats", "Mat", "S235"},
                       {"Cleats", "Boltsl", "M20"}, {"Cleats", "Boltsr", "M20"}});
}

/// A fin plate 200 x 140 x 10 on a column flange: three rows at 60 mm, two columns 70 mm
/// apart (at least 3.0 d0 = 66 across the load), the first 40 mm from the weld; the weld
/// 10 mm before the beam's end.
std::string finPlate(const char* code)
{
    return withValues(fixture(code), {{"Joints", "1", "Joint1,3,13"}, {"Joint1", "1", "Plate,1,60,0,0"},
                                      {"Plate", "b", "140"}, {"Plate", "n1", "3"},
                                      {"Plate", "p1", "40,60,60,40"}, {"Plate", "n2", "2"},
                                      {"Plate", "p2", "40,70,30"}});
}

std::string notched(std::string t, const char* type)
{
    return withValues(std::move(t), {{"Beam", "Notch", "Cut"}, {"Cut", "NotchType", type}, {"Cut", "l", "100"},
                                     {"Cut", "h", "30"}, {"Cut", "r", "10"}});
}

struct NoteCase {
    std::string what;
    std::string file;
};

std::vector<NoteCase> noteCases()
{
    std::vector<NoteCase> cases;
    for (const char* code : {"1", "2"}) {
        const std::string c = std::string(code == std::string("1") ? "Eurocode 3" : "DIN 18800") + ": ";
        cases.push_back({"header plate on a column flange", fixture(code)});
        cases.push_back({"header plate on a column web, both sides, beam notched at the top",
                         notched(withValue(fixture(code), "Joints", "1", "Joint1,-4,11"), "1")});
        cases.push_back({"cleats on a column flange", cleats(code, "Joint1,3,12")});
        cases.push_back({"cleats on a supporting beam's web, beam notched top and bottom",
                         notched(cleats(code, "Joint1,2,12"), "3")});
        cases.push_back({"fin plate, two bolt columns, beam notched at the top", notched(finPlate(code), "1")});
        // S 235 to DIN 18800 with f_y = 240: a plate 230 deep, the rows 40 from its top
        // and 70 from its bottom, one column.
        cases.push_back({"fin plate 230 x 100 x 10, S 235 with f_y 240",
                         withValues(fixture(code),
                                    {{"Joints", "1", "Joint1,3,13"}, {"Joint1", "1", "Plate,1,40,0,0"},
                                     {"Plate", "h", "230"}, {"Plate", "b", "100"}, {"Plate", "n1", "3"},
                                     {"Plate", "p1", "40,60,60,70"}, {"Plate", "n2", "1"},
                                     {"Plate", "p2", "50,50"}, {"S235", "fy", "240"}})});
        for (std::size_t i = cases.size() - 6; i < cases.size(); ++i)
            cases[i].what = c + cases[i].what;
    }
    return cases;
}

/// The parts of the joint's data where a check's symbols are looked up, by its heading.
using PartsOfCheck = std::function<std::vector<std::string>(const std::string& heading)>;

/// Checks every formula line of `note` with `table`; returns the number checked.
int checkFormulas(const std::vector<std::string>& noteLines, const std::map<std::string, HandFormula>& table,
                  const PartsOfCheck& partsOf = {})
{
    const Note note(noteLines);
    int checked = 0;
    for (const ValueLine& line : note.lines) {
        if (line.data || !line.isFormula())
            continue;  // data and values as given
        const auto hand = table.find(line.key);
        const bool comparison = line.key.find("#LE") != std::string::npos ||
                                line.key.find("#GE") != std::string::npos ||
                                line.key.find("Sd#d") != std::string::npos;
        if (hand == table.end() && comparison)
            continue;  // a comparison, not a formula (the verdict against the design force)
        SCOPED_TRACE("line " + std::to_string(line.lineNumber) + ": " + line.text);
        if (hand == table.end()) {
            ADD_FAILURE() << "no hand formula for \"" << line.key << "\"";
            continue;
        }
        const std::vector<std::string> parts = partsOf ? partsOf(line.heading) : std::vector<std::string>{};
        Values nominal(note, line.index);
        nominal.parts = parts;
        const double value = hand->second(nominal);
        if (!nominal.missing.empty()) {
            ADD_FAILURE() << "the note prints no value for " << nominal.missing.front();
            continue;
        }
        // What the printed digits leave open: half a unit of the printed result, and the
        // change of the result when each printed input moves by half a unit of its own.
        double open = line.number.half + 1e-9 * std::fabs(value);
        for (const Printed* input : nominal.used) {
            Values shifted(note, line.index);
            shifted.parts = parts;
            shifted.shifted = input;
            shifted.shift = input->half;
            open += std::fabs(hand->second(shifted) - value);
        }
        EXPECT_NEAR(line.number.value, value, open) << "recomputed from the printed values";
        ++checked;
    }
    return checked;
}

/// Calculates each case and checks the formulas of its note; each note has many.
void checkNotes(const std::vector<NoteCase>& cases, const std::map<std::string, HandFormula>& table,
                const PartsOfCheck& partsOf = {})
{
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, c.file)) << dir.read("protocol.out");
        EXPECT_GT(checkFormulas(zub::splitLines(dir.read("calcnote1.out")), table, partsOf), 20);
    }
}

}  // namespace

TEST(SimpleNoteFormulas, EveryFormulaOfAnEurocodeOrDinNoteGivesItsPrintedValue)
{
    checkNotes(noteCases(), eurocodeAndDinFormulas());
}

namespace {

/// The bolts of one bearing group of a DIN 18800 note: for each "Bolt row: i - Bolt
/// column: j" block under the check headed `check` and its sub-heading `group` (empty:
/// the check's first group), the values its lines give, by symbol.
std::map<std::pair<int, int>, std::map<std::string, double>> boltBlocks(const std::vector<std::string>& note,
                                                                        const std::string& check,
                                                                        const std::string& group)
{
    std::map<std::pair<int, int>, std::map<std::string, double>> bolts;
    bool inCheck = false, inGroup = false;
    std::map<std::string, double>* block = nullptr;
    for (const std::string& line : note) {
        if (line.size() < 2)
            continue;
        const std::string text = line.substr(1);
        if (text.rfind("#h2&", 0) == 0 || text.rfind("#h1&", 0) == 0) {
            inCheck = text == "#h2&" + check;
            inGroup = inCheck && group.empty();
            block = nullptr;
        } else if (inCheck && text.rfind("#h3&", 0) == 0) {
            inGroup = text == "#h3&" + group;
            block = nullptr;
        } else if (inGroup && text.find("Bolt row: ") != std::string::npos) {
            int i = 0, j = 0;
            std::sscanf(text.c_str() + text.find("Bolt row: "), "Bolt row: %d  -  Bolt column: %d", &i, &j);
            block = &bolts[{i, j}];
        } else if (block) {
            const Note one({line});
            if (!one.lines.empty())
                (*block)[one.lines.front().symbol] = one.lines.front().number.value;
        }
    }
    return bolts;
}

}  // namespace

// A DIN 18800 note lists the bearing of every bolt; rows and columns are numbered the
// same way in every check, rows from the top and columns from the first edge of the
// bolt data, and the note says so. Hand geometry of the fin plate below (DIN 18800):
// rows 40, 100 and 160 mm from the plate's top, its bottom edge 50 mm below the last
// row; two columns, the first 40 mm from the weld, the second 60 mm further (at least
// 2.4 d0 = 52.8 across the load), 40 mm from the plate's free end.
//  - the plate under the vertical force bears towards its bottom edge: row 3 takes that
//    edge (e_1 = 50), rows 1 and 2 the pitch of 60 to the row below;
//  - under the horizontal force it bears towards its free end: column 2 takes that edge
//    (e_1 = 40), column 1 the pitch of 60; across the force row 1 has the top edge
//    (e_2 = 40), row 3 the bottom edge (e_2 = 50);
//  - the beam's web (no notch, so no edge above the top row) under the vertical force:
//    row 1 has no bolt above it and no edge (no distance printed), rows 2 and 3 the pitch of 60; under
//    the horizontal force row 1 has no edge across it either, only half the pitch of 60.
TEST(SimpleNoteBoltRows, EveryBearingCheckCountsRowsFromTheTopAndColumnsFromTheFirstEdge)
{
    const std::string file =
        withValues(finPlate("2"), {{"Plate", "p1", "40,60,60,50"}, {"Plate", "h", "210"}, {"Plate", "p2", "40,60,40"}});
    TempDir dir;
    ASSERT_TRUE(library().run(dir, file)) << dir.read("protocol.out");
    const std::vector<std::string> note = zub::splitLines(dir.read("calcnote1.out"));

    constexpr double NotPrinted = -1.0;
    struct Expected {
        const char* check;
        const char* group;
        int row, column;
        const char* symbol;
        double value;
    };
    const Expected cases[] = {
        {"Fin plate in bearing", "B#DRd V#d", 1, 1, "p#D1#d", 60},
        {"Fin plate in bearing", "B#DRd V#d", 2, 2, "p#D1#d", 60},
        {"Fin plate in bearing", "B#DRd V#d", 3, 1, "e#D1#d", 50},
        {"Fin plate in bearing", "B#DRd V#d", 3, 2, "e#D1#d", 50},
        {"Fin plate in bearing", "B#DRd H#d", 1, 2, "e#D1#d", 40},
        {"Fin plate in bearing", "B#DRd H#d", 3, 2, "e#D1#d", 40},
        {"Fin plate in bearing", "B#DRd H#d", 2, 1, "p#D1#d", 60},
        {"Fin plate in bearing", "B#DRd H#d", 1, 1, "e#D2#d", 40},
        {"Fin plate in bearing", "B#DRd H#d", 3, 1, "e#D2#d", 50},
        // Row 1 has neither an edge nor a bolt above it: no distance is printed.
        {"Supported beam web in bearing", "B#DRd V#d", 1, 1, "p#D1#d", NotPrinted},
        {"Supported beam web in bearing", "B#DRd V#d", 1, 1, "e#D1#d", NotPrinted},
        {"Supported beam web in bearing", "B#DRd V#d", 2, 2, "p#D1#d", 60},
        {"Supported beam web in bearing", "B#DRd V#d", 3, 1, "p#D1#d", 60},
        {"Supported beam web in bearing", "B#DRd H#d", 1, 1, "e#Dx#d", 30},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(std::string(c.check) + ", " + c.group + ", row " + std::to_string(c.row) + ", column " +
                     std::to_string(c.column) + ": " + c.symbol);
        const auto bolts = boltBlocks(note, c.check, c.group);
        EXPECT_EQ(bolts.size(), 6u);
        const auto bolt = bolts.find({c.row, c.column});
        if (bolt == bolts.end()) {
            ADD_FAILURE() << "no such bolt";
            continue;
        }
        const auto value = bolt->second.find(c.symbol);
        if (c.value == NotPrinted) {
            EXPECT_EQ(value, bolt->second.end()) << "printed " << value->second;
            continue;
        }
        if (value == bolt->second.end()) {
            ADD_FAILURE() << "the bolt's block prints no " << c.symbol;
            continue;
        }
        EXPECT_DOUBLE_EQ(value->second, c.value);
    }
    // The note says how it counts, once for each group of bolts it lists.
    int said = 0, groups = 0;
    for (const std::string& line : note) {
        said += line.find("Bolt rows are counted from the top") != std::string::npos;
        groups += line.find("Bolt row: 1  -  Bolt column: 1") != std::string::npos;
    }
    EXPECT_EQ(said, groups);
    EXPECT_EQ(groups, 4);
}

// The weld line names the strength that the weld's resistance takes: Eurocode 3 the
// smaller ultimate strength f_u of the welded parts, DIN 18800 the smaller yield
// strength f_y (alpha_w f_y,k). Hand values: the fin plate above of S 235 with
// f_y = 240, f_u = 360 N/mm², on a column of the same steel.
TEST(SimpleNoteFormulas, TheWeldLineNamesTheStrengthItTakes)
{
    struct Case {
        const char* code;
        const char* line;    //!< the strength line of the weld's check
        const char* absent;  //!< the other strength's symbol in that check
    };
    const Case cases[] = {
        {"1", "f#Du#d = 360.00 N/mm\xB2", "f#Dy#d"},
        {"2", "f#Dy#d = 240.00 N/mm\xB2", "f#Du#d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("design code ") + c.code);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, withValue(finPlate(c.code), "S235", "fy", "240")));
        const std::string note = dir.read("calcnote1.out");
        const auto at = note.find("#h2&Welds in shear\n");
        ASSERT_NE(at, std::string::npos);
        const std::string weld = note.substr(at, note.find("#h1&", at) - at);
        EXPECT_NE(weld.find("#t" + std::string(c.line) + "\n"), std::string::npos) << weld;
        EXPECT_EQ(weld.find(c.absent), std::string::npos) << weld;
    }
}

// The weld factor is the code's: Eurocode 3's beta_w by f_u read between the grades'
// points 360, 430 and 510, DIN 18800's alpha_w by f_y (the one the moment library's
// flange welds take), each with the piece of its table the strength falls in. Hand values of the grades the
// programs take: S 235 (f_u 360), S 275 and S 355 as BS 5950-1 gives them (f_u 410 and
// 490), and strengths between the table's points; the fin plate and its column of the
// steel S235 with the strength set. F_W,Rd = a l f_u / (sqrt3 beta_w gamma_Mw), or
// alpha_w a l f_y / gamma_M, from the note's a and l and the hand factor.
TEST(SimpleNoteFormulas, TheWeldFactorIsTheCodesForEveryGrade)
{
    struct Case {
        const char* code;
        const char* strength;  //!< "fu" or "fy" of S235
        const char* value;
        const char* formula;   //!< the factor's formula as the note prints it
        double factor;         //!< by hand
    };
    const Case cases[] = {
        // beta_w: 0.80 up to f_u 360
        {"1", "fu", "360", "#Sb#Dw#d", 0.80},
        // S 275 of BS 5950-1: 0.80 + 0.05 (410 - 360) / 70 = 0.83571
        {"1", "fu", "410", "#Sb#Dw#d = 0.8 + ( f#Du#d - 360 ) / 70 * 0.05", 0.80 + 0.05 * 50.0 / 70.0},
        // 0.85 + 0.05 (470 - 430) / 80 = 0.875
        {"1", "fu", "470", "#Sb#Dw#d = 0.85 + ( f#Du#d - 430 ) / 80 * 0.05", 0.875},
        // S 355 of BS 5950-1: 0.85 + 0.05 (490 - 430) / 80 = 0.8875
        {"1", "fu", "490", "#Sb#Dw#d = 0.85 + ( f#Du#d - 430 ) / 80 * 0.05", 0.8875},
        // 0.90 at the piece's end, 510
        {"1", "fu", "510", "#Sb#Dw#d = 0.85 + ( f#Du#d - 430 ) / 80 * 0.05", 0.90},
        // past 510: 0.80 + 0.1 (550 - 360) / 150 = 0.92667
        {"1", "fu", "550", "#Sb#Dw#d = 0.8 + ( f#Du#d - 360 ) / 150 * 0.1", 0.80 + 0.1 * 190.0 / 150.0},
        // alpha_w: 0.95 up to f_y 240
        {"2", "fy", "240", "#Sa#Dw#d", 0.95},
        // S 275: 0.95 - 0.0155 (275 - 240) / 35 = 0.9345
        {"2", "fy", "275", "#Sa#Dw#d = 0.95 - ( f#Dy#d - 240 ) / 35 * 0.0155", 0.9345},
        // 0.9345 - 0.1345 (320 - 275) / 80 = 0.858844
        {"2", "fy", "320", "#Sa#Dw#d = 0.9345 - ( f#Dy#d - 275 ) / 80 * 0.1345", 0.9345 - 0.1345 * 45.0 / 80.0},
        // S 355: 0.9345 - 0.1345 (355 - 275) / 80 = 0.80
        {"2", "fy", "355", "#Sa#Dw#d = 0.9345 - ( f#Dy#d - 275 ) / 80 * 0.1345", 0.80},
        // 0.80 on to 360
        {"2", "fy", "358", "#Sa#Dw#d", 0.80},
    };
    const auto numberAfter = [](const std::string& line, const std::string& text) {
        const auto at = line.find(text);
        return at == std::string::npos ? -1.0 : std::stod(line.substr(at + text.size()));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("design code ") + c.code + ", " + c.strength + " = " + c.value);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, withValue(finPlate(c.code), "S235", c.strength, c.value)))
            << dir.read("protocol.out");
        const std::string note = dir.read("calcnote1.out");
        const auto at = note.find("#h2&Welds in shear\n");
        ASSERT_NE(at, std::string::npos);
        double factor = -1.0, a = -1.0, l = -1.0, resistance = -1.0;
        for (std::string line : zub::splitLines(note.substr(at, note.find("#h1&", at) - at))) {
            // "3#t#t#t#ta = 4.00 mm": the line's level and tabs before its text.
            line.erase(0, line.find_first_not_of("0123456789"));
            while (line.starts_with("#t"))
                line.erase(0, 2);
            // The factor's line: its formula, " = ", its value.
            if (line.starts_with(c.formula) && line.substr(0, line.rfind(" = ")) == c.formula)
                factor = numberAfter(line, std::string(c.formula) + " = ");
            if (line.starts_with("a = "))
                a = numberAfter(line, "a = ");
            if (line.starts_with("l = "))
                l = numberAfter(line, "l = ");
            if (line.starts_with("F#DW,Rd#d = "))
                resistance = numberAfter(line, line.substr(0, line.rfind(" = ") + 3));
        }
        EXPECT_NEAR(factor, c.factor, 0.0051) << note.substr(at, 600);
        ASSERT_GT(a, 0.0);
        ASSERT_GT(l, 0.0);
        const double f = std::stod(c.value);
        const double expected = c.code == std::string("1") ? a * l * f / (sqrt3 * c.factor * 1.25) / 1000.0
                                                           : c.factor * a * l * f / 1.1 / 1000.0;
        EXPECT_NEAR(resistance, expected, 0.006) << note.substr(at, 600);
    }
}

// No line of a note doubles its equals sign ("f = = 240"), under any code or kind.
TEST(SimpleNoteFormulas, NoLineDoublesItsEqualsSign)
{
    for (const NoteCase& c : noteCases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, c.file));
        for (const std::string& line : zub::splitLines(dir.read("calcnote1.out"))) {
            std::string squeezed;  // the line without its blanks
            for (char ch : line)
                if (ch != ' ')
                    squeezed += ch;
            EXPECT_EQ(squeezed.find("=="), std::string::npos) << line;
        }
    }
}

namespace {

// BS 5950-1 ---------------------------------------------------------------------------
// The note prints forces in kN, lengths in mm, strengths in N/mm², moments in kN mm
// ("* 10³ Nmm" and "kNmm") or N mm, the section modulus Z_N in 10³ mm³.

/// K of the eccentric bolt group: one line ((1/n)² + (a / Z_bg)²)^0.5, two lines
/// ([1/2n + (a + x) x / I_bg]² + [(a + x) y / I_bg]²)^0.5.
double oneLineK(Values& V)
{
    return std::hypot(1 / V("n"), V("a") / V("Z#Dbg#d"));
}
double twoLinesK(Values& V)
{
    const double a = V("a"), x = V("x"), y = V("y"), Ibg = V("I#Dbg#d");
    return std::hypot(1 / (2 * V("n")) + (a + x) * x / Ibg, (a + x) * y / Ibg);
}
/// The same parts as an angle of the bolt force from the horizontal [rad].
double oneLineAngle(Values& V)
{
    return std::atan2(1 / V("n"), V("a") / V("Z#Dbg#d"));
}
double twoLinesAngle(Values& V)
{
    const double a = V("a"), x = V("x"), y = V("y"), Ibg = V("I#Dbg#d");
    return std::atan2(1 / (2 * V("n")) + (a + x) * x / Ibg, (a + x) * y / Ibg);
}

/// f / (1 + f² / P²)^0.5: the resistance of a part in shear and bending at high shear.
double highShear(double f, double P)
{
    return f / std::sqrt(1 + f * f / (P * P));
}

/// The end distances of the bolt rows: the note prints one for both ends when they are
/// equal ("e_1 = e_1t = e_1b").
double e1t(Values& V)
{
    return V.first({"e#D1t#d", "e#D1#d"});
}
double e1b(Values& V)
{
    return V.first({"e#D1b#d", "e#D1#d"});
}
/// The pitch between rows k and k + 1: one for all rows when they are equal ("p = p_i").
double pitch(Values& V, int k)
{
    return V.first({"p#D" + std::to_string(k) + "#d", "p"});
}
/// The sum of the effective pitches p_e1 ... p_e(n-1) that the note lists ("p#DeA1#d").
double effectivePitches(Values& V, const std::string& name)
{
    double sum = 0.0;
    for (int k = 1; k < static_cast<int>(V("n")); ++k)
        sum += V("p#D" + name + std::to_string(k) + "#d");
    return sum;
}

/// g_0 and K_max of a notched UB beam by c / L_b (the beams of these joints are UBs).
std::pair<double, double> notchRow(double ratio)
{
    const double g0[] = {5.56, 5.88, 6.19, 6.50, 6.81, 7.13};
    const double KmaxUB[] = {260, 280, 290, 300, 305, 315};
    for (int k = 0; k < 6; ++k)
        if (ratio <= 0.025 * (k + 1))
            return {g0[k], KmaxUB[k]};
    return {std::nan(""), std::nan("")};
}

/// The parts of a BS note's data where a check's symbols are looked up.
std::vector<std::string> bsPartsOf(const std::string& heading)
{
    const std::vector<std::string> connection = {"Fin plate", "Web cleats", "End plate"};
    auto with = [&](std::vector<std::string> first) {
        first.insert(first.end(), connection.begin(), connection.end());
        return first;
    };
    static const std::pair<const char*, std::vector<std::string>> table[] = {
        {"Bolt group of the fin plate", {"Supported beam side", "Fin plate", "Supported beam"}},
        {"Fin plate", {"Fin plate", "Supported beam side"}},
        {"Long fin plate", {"Fin plate", "Supported beam side"}},
        {"Bolt group in the supported beam web", {"Supported beam side"}},
        {"Cleats on the supported beam", {"Web cleats", "Supported beam side"}},
        {"Supported beam", {"Supported beam/Web", "Supported beam", "Supported beam side", "Notch"}},
        {"Notch stability", {"Supported beam", "Supported beam/Web", "Notch"}},
        {"Bolt group in the supporting member", {"Column side"}},
        {"Cleats or end plate on the supporting member", {"Column side"}},
        {"Supporting member at the bolts", {"Column side", "Column"}},
        {"Supporting member web at the fin plate", {"Column/Web", "Column"}},
        {"Welds of the end plate", {"Supported beam side"}},
        {"Tying: fin plate", {"Fin plate", "Supported beam side"}},
        {"Tying: supported beam web", {"Supported beam/Web", "Supported beam", "Supported beam side", "Column side"}},
        {"Tying: web cleats", {"Web cleats", "Column side"}},
        {"Tying: bolts", {"Column side"}},
        {"Tying: column web", {"Column/Web", "Column", "Column side"}},
        {"Tying: supporting web", {"Column/Web", "Column", "Column side"}},
        {"Tying: end plate", {"End plate", "Column side", "Supported beam side", "Supported beam"}},
        {"Tying: welds", {"Supported beam side", "Column side", "Supported beam"}},
    };
    for (const auto& [start, parts] : table)
        if (heading.rfind(start, 0) == 0)
            return with(parts);
    return connection;
}

const std::map<std::string, HandFormula>& bs5950Formulas()
{
    static const std::map<std::string, HandFormula> table = [] {
        std::map<std::string, HandFormula> t;
        const std::string oneLine = " / ( [ 1 / n ]#U 2#u + [ a / Z#Dbg#d ]#U 2#u )#U 0.5#u";
        const std::string twoLines =
            " / ( [ 1 / 2n + ( a + x ) x / I#Dbg#d ]#U 2#u + [ ( a + x ) y / I#Dbg#d ]#U 2#u )#U 0.5#u";
        auto K = [](bool one) { return one ? oneLineK : twoLinesK; };
        for (bool one : {true, false}) {
            const std::string k = one ? oneLine : twoLines;
            // Bolts of the eccentric group and their bearing.
            t["F#Dv#d= min( P#Ds#d ; P#Dbb#d ; P#Dbs#d )" + k] = [f = K(one)](Values& V) {
                return std::min({V("P#Ds#d"), V("P#Dbb#d"), V("P#Dbs#d")}) / f(V);
            };
            t["F#Dv#d= 2 P#Ds#d" + k] = [f = K(one)](Values& V) { return 2 * V("P#Ds#d") / f(V); };
            t["F#Dv,Pbs#d= 2 P#Db#d" + k] = [f = K(one)](Values& V) { return 2 * V("P#Db#d") / f(V); };
            t["F#Dv,Pbs#d= P#Db#d" + k] = [f = K(one)](Values& V) { return V("P#Db#d") / f(V); };
        }
        t["#Sa#Ds#d= ArcTan( [ 1 / n ] / [ a / Z#Dbg#d ] )"] = oneLineAngle;
        t["#Sa#Ds#d= ArcTan( [ 1 / 2n + ( a + x ) x / I#Dbg#d ] / [ ( a + x ) y / I#Dbg#d ] )"] = twoLinesAngle;
        t["P#Ds#d= p#Ds#d* A#Ds#d"] = [](Values& V) { return V("p#Ds#d") * V("A#Ds#d") / 1000; };
        t["P#Dbs#d= min( d* t#Dp#d* p#Dbs,p#d ; d* t#Dw#d* p#Dbs,w#d )"] = [](Values& V) {
            const double d = V("d");
            return std::min(d * V("t#Dp#d") * V("p#Dbs#d", "Fin plate"),
                            d * V("t#Dw#d", "Supported beam") * V("p#Dbs#d", "Supported beam/Web")) / 1000;
        };
        // The bolt's own bearing (p_bb of its grade) beside the ply's.
        t["P#Dbb#d= d* min( t#Dp#d ; t#Dw#d )* p#Dbb#d"] = [](Values& V) {
            return V("d") * std::min(V("t#Dp#d"), V("t#Dw#d", "Supported beam")) * V("p#Dbb#d") / 1000;
        };
        t["P#Db#d= min( d* t#Dp#d* p#Dbb#d ; d* t#Dp#d* p#Dbs#d ; 0.5* e* t#Dp#d* p#Dbs#d )"] = [](Values& V) {
            const double d = V("d"), tp = V("t#Dp#d"), pbs = V("p#Dbs#d");
            return std::min({d * tp * V("p#Dbb#d"), d * tp * pbs, 0.5 * V("e") * tp * pbs}) / 1000;
        };
        t["P#Db#d= min( d* t#Dw#d* p#Dbb#d ; d* t#Dw#d* p#Dbs#d ; 0.5* e* t#Dw#d* p#Dbs#d )"] = [](Values& V) {
            const double d = V("d"), tw = V("t#Dw#d"), pbs = V("p#Dbs#d");
            return std::min({d * tw * V("p#Dbb#d"), d * tw * pbs, 0.5 * V("e") * tw * pbs}) / 1000;
        };
        t["e= min( e#Dt#d ; e#Db#d )"] = [](Values& V) { return std::min(V("e#Dt#d"), V("e#Db#d")); };
        t["e#Dt#d= min( e#D2#d / cos(#Sa#Ds#d) ; e#D1t#d / sin(#Sa#Ds#d) )"] = [](Values& V) {
            const double a = V("#Sa#Ds#d");
            return std::min(V("e#D2#d") / std::cos(a), e1t(V) / std::sin(a));
        };
        t["e#Db#d= min( e#D2#d / cos(#Sa#Ds#d) ; e#D1b#d / sin(#Sa#Ds#d) )"] = [](Values& V) {
            const double a = V("#Sa#Ds#d");
            return std::min(V("e#D2#d") / std::cos(a), e1b(V) / std::sin(a));
        };
        t["e= e#D3#d / cos(#Sa#Ds#d)"] = [](Values& V) { return V("e#D3#d") / std::cos(V("#Sa#Ds#d")); };
        t["e= min( e#D3#d / cos(#Sa#Ds#d) ; e#Dt#d / sin(#Sa#Ds#d) )"] = [](Values& V) {
            const double a = V("#Sa#Ds#d");
            return std::min(V("e#D3#d") / std::cos(a), V("e#Dt#d") / std::sin(a));
        };
        t["e= min( e#D3#d / cos(#Sa#Ds#d) ; e#Db#d / sin(#Sa#Ds#d) )"] = [](Values& V) {
            const double a = V("#Sa#Ds#d");
            return std::min(V("e#D3#d") / std::cos(a), V("e#Db#d") / std::sin(a));
        };
        t["e= min( e#D3#d / cos(#Sa#Ds#d) ; e#Dt#d / sin(#Sa#Ds#d) ; e#Db#d / sin(#Sa#Ds#d) )"] = [](Values& V) {
            const double a = V("#Sa#Ds#d");
            return std::min({V("e#D3#d") / std::cos(a), V("e#Dt#d") / std::sin(a), V("e#Db#d") / std::sin(a)});
        };
        t["F#Dv#d= 2* ( ( n-1 ) P#Ds#d + P#Ds,Top/Bot#d )"] = [](Values& V) {
            return 2 * ((V("n") - 1) * V("P#Ds#d") + V("P#Ds,Top/Bot#d"));
        };
        t["P#Ds,Top/Bot#d= min( P#Ds#d ; 0.5* k#Dbs#d* min( e#D1t#d ; e#D1b#d ) t#Dp#d* p#Dbs#d )"] = [](Values& V) {
            return std::min(V("P#Ds#d"),
                            0.5 * V("k#Dbs#d") * std::min(e1t(V), e1b(V)) * V("t#Dp#d") * V("p#Dbs#d") / 1000);
        };

        // Shear of plates, cleats and webs: plain, net and block shear.
        t["F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Pbs#d )"] = [](Values& V) { return std::min(V("F#Dv,Pv#d"), V("F#Dv,Pbs#d")); };
        t["F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Notch#d ; F#Dv,Pbs#d )"] = [](Values& V) {
            return std::min({V("F#Dv,Pv#d"), V("F#Dv,Notch#d"), V("F#Dv,Pbs#d")});
        };
        t["F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Notch#d )"] = [](Values& V) { return std::min(V("F#Dv,Pv#d"), V("F#Dv,Notch#d")); };
        t["F#Dv#d= min( F#Dv,Pv#d ; F#Dv,Mc#d )"] = [](Values& V) { return std::min(V("F#Dv,Pv#d"), V("F#Dv,Mc#d")); };
        t["F#Dv#d= F#Dv,Pv#d"] = [](Values& V) { return V("F#Dv,Pv#d"); };
        t["F#Dv#d= P#Dv#d"] = [](Values& V) { return V("P#Dv#d"); };
        t["F#Dv,Pv#d= P#Dv#d"] = [](Values& V) { return V("P#Dv#d"); };
        t["F#Dv,Pv#d= 2* P#Dv#d"] = [](Values& V) { return 2 * V("P#Dv#d"); };
        t["F#Dv,Pv#d= 2* min( P#Dv#d ; P#Dr#d )"] = [](Values& V) { return 2 * std::min(V("P#Dv#d"), V("P#Dr#d")); };
        t["F#Dv,Pv#d= min( P#Dv#d ; P#Dr#d )"] = [](Values& V) { return std::min(V("P#Dv#d"), V("P#Dr#d")); };
        t["F#Dv,Pv#d= P#Dv,min#d"] = [](Values& V) { return std::min(V("P#Dv#d"), V("P#Dr#d")); };
        t["P#Dv#d= min( 0.6* p#Dy#d* A#Dv#d ; 0.7* p#Dy#d* K#De#d* A#Dv,Net#d )"] = [](Values& V) {
            // The supporting member takes the strength of the flange or web its bolts are in.
            const std::string part = V.heading().rfind("Supporting member at the bolts", 0) != 0 ? ""
                                     : V.formulaOf("A#Dv#d").find("t#Df#d") != std::string::npos ? "Column/Flange"
                                                                                                  : "Column/Web";
            const double py = V("p#Dy#d", part);
            return std::min(0.6 * py * V("A#Dv#d"), 0.7 * py * V("K#De#d") * V("A#Dv,Net#d")) / 1000;
        };
        t["P#Dv#d= 0.6* p#Dy#d* A#Dv#d"] = [](Values& V) { return 0.6 * V("p#Dy#d") * V("A#Dv#d") / 1000; };
        t["A#Dv#d= 0.9* l* t#Dp#d"] = [](Values& V) { return 0.9 * V("l") * V("t#Dp#d"); };
        t["A#Dv#d= 0.9* l* t#Dw#d"] = [](Values& V) { return 0.9 * V("l") * V("t#Dw#d"); };
        for (const char* tp : {"t#Dp#d", "t#Dw#d", "t#Df#d"})
            t[std::string("A#Dv,Net#d= A#Dv#d - n* D#Dh#d* ") + tp] = [tp](Values& V) {
                return V("A#Dv#d") - V("n") * V("D#Dh#d") * V(tp);
            };
        t["A#Dv,Net#d= A#Dv#d - n#D2#d* D#Dh#d* t#Dw#d"] = [](Values& V) {
            return V("A#Dv#d") - V("n#D2#d") * V("D#Dh#d") * V("t#Dw#d");
        };
        t["A#Dv#d= ( e#Dt#d + h#Dp#d + e#Db#d ) t#Dw#d"] = [](Values& V) {
            return (V("e#Dt#d") + V("h#Dp#d") + V("e#Db#d")) * V("t#Dw#d");
        };
        t["A#Dv#d= 0.9* ( e#Dt#d + h#Dp#d + e#Db#d ) t#Dw#d"] = [](Values& V) {
            return 0.9 * (V("e#Dt#d") + V("h#Dp#d") + V("e#Db#d")) * V("t#Dw#d");
        };
        t["A#Dv#d= ( e#Dt#d + h#Dp#d + e#Db#d ) t#Df#d"] = [](Values& V) {
            return (V("e#Dt#d") + V("h#Dp#d") + V("e#Db#d")) * V("t#Df#d");
        };
        t["A#Dv#d= ( e#Dt#d + h#Dp2#d + e#Db#d ) t#Dw#d"] = [](Values& V) {
            return (V("e#Dt#d") + V("h#Dp2#d") + V("e#Db#d")) * V("t#Dw#d");
        };
        t["h#Dp#d= sum( p#Di#d )"] = [](Values& V) { return (V("n") - 1) * pitch(V, 1); };
        t["h#Dp2#d= sum( p#Di#d )"] = [](Values& V) { return (V("n#D2#d") - 1) * pitch(V, 1); };
        for (const char* tp : {"t#Dp#d", "t#Dw#d"})
            t[std::string("P#Dr#d= 0.6* p#Dy#d* ") + tp + " ( L#Dv#d + K#De#d ( L#Dt#d - k* D#Dh#d ) )"] = [tp](Values& V) {
                return 0.6 * V("p#Dy#d") * V(tp) *
                       (V("L#Dv#d") + V("K#De#d") * (V("L#Dt#d") - V("k") * V("D#Dh#d"))) / 1000;
            };
        t["L#Dv#d= l - max( e#D1t#d ; e#D1b#d )"] = [](Values& V) { return V("l") - std::max(e1t(V), e1b(V)); };
        t["L#Dv#d= h#Dp#d + e#Dt#d"] = [](Values& V) { return V("h#Dp#d") + V("e#Dt#d"); };
        t["L#Dv#d= h#Dp#d + e#Db#d"] = [](Values& V) { return V("h#Dp#d") + V("e#Db#d"); };
        t["L#Dv#d= h#Dp#d + min( e#Dt#d ; e#Db#d )"] = [](Values& V) {
            return V("h#Dp#d") + std::min(V("e#Dt#d"), V("e#Db#d"));
        };
        t["L#Dt#d= e#D2#d"] = [](Values& V) { return V("e#D2#d"); };
        t["L#Dt#d= e#D2#d + g#Db#d"] = [](Values& V) { return V("e#D2#d") + V("g#Db#d"); };
        t["L#Dt#d= e#D3#d"] = [](Values& V) { return V("e#D3#d"); };
        t["L#Dt#d= e#D3#d + g#Db#d"] = [](Values& V) { return V("e#D3#d") + V("g#Db#d"); };
        t["F#Dv,Pbs#d= 2 #SSP#Db#d"] = [](Values& V) { return 2 * V("#SSP#Db#d"); };
        t["#SSP#Db#d= ( n-1 )* P#Db#d + P#Db,Top/Bot#d"] = [](Values& V) {
            return (V("n") - 1) * V("P#Db#d") + V("P#Db,Top/Bot#d");
        };
        t["P#Db,Top/Bot#d= min( P#Db#d ; 0.5* k#Dbs#d* min( e#D1t#d ; e#D1b#d ) t#Dp#d* p#Dbs#d )"] = [](Values& V) {
            return std::min(V("P#Db#d"),
                            0.5 * V("k#Dbs#d") * std::min(e1t(V), e1b(V)) * V("t#Dp#d") * V("p#Dbs#d") / 1000);
        };
        t["P#Db#d= min( P#Dbb#d ; P#Dbs#d )"] = [](Values& V) { return std::min(V("P#Dbb#d"), V("P#Dbs#d")); };
        t["P#Dbb#d= d* t#Dp#d* p#Dbb#d"] = [](Values& V) { return V("d") * V("t#Dp#d") * V("p#Dbb#d") / 1000; };
        t["P#Dbb#d= d* t#Df#d* p#Dbb#d"] = [](Values& V) { return V("d") * V("t#Df#d") * V("p#Dbb#d") / 1000; };
        t["P#Dbb#d= d* t#Dw#d* p#Dbb#d"] = [](Values& V) { return V("d") * V("t#Dw#d") * V("p#Dbb#d") / 1000; };
        t["P#Dbs#d= k#Dbs#d* d* t#Dp#d* p#Dbs#d"] = [](Values& V) {
            return V("k#Dbs#d") * V("d") * V("t#Dp#d") * V("p#Dbs#d") / 1000;
        };
        t["P#Dbs#d= k#Dbs#d* d* t#Df#d* p#Dbs#d"] = [](Values& V) {
            return V("k#Dbs#d") * V("d") * V("t#Df#d") * V("p#Dbs#d", "Column/Flange") / 1000;
        };
        t["P#Dbs#d= k#Dbs#d* d* t#Dw#d* p#Dbs#d"] = [](Values& V) {
            return V("k#Dbs#d") * V("d") * V("t#Dw#d") * V("p#Dbs#d", "Column/Web") / 1000;
        };
        t["F#Dv,Pbs#d= 2* n* P#Db#d"] = [](Values& V) { return 2 * V("n") * V("P#Db#d"); };

        // The supporting member's web between two beams: each side's share. Both beams
        // of these double-sided joints are alike (the data file's ratios of forces and
        // of rows are 1), so F_v' / F_v = n' / n = 1 and n' = n.
        t["#Sa = F#Dv#d' / F#Dv#d"] = [](Values&) { return 1.0; };
        t["#Sb = n' / n"] = [](Values&) { return 1.0; };
        t["n#D2#d= min( n ; n' )"] = [](Values& V) { return V("n"); };
        t["F#Dv,Pv#d= 2* P#Dv#d * #Sb / ( #Sa + #Sb )"] = [](Values& V) {
            return 2 * V("P#Dv#d") * V("#Sb") / (V("#Sa") + V("#Sb"));
        };
        t["F#Dv,Pbs#d= 2* n* P#Db#d * #Sb / ( #Sa + #Sb )"] = [](Values& V) {
            return 2 * V("n") * V("P#Db#d") * V("#Sb") / (V("#Sa") + V("#Sb"));
        };
        // The supporting member's shear area: its ends limited to 5 d (the end above the
        // bolts e_t1 and half the gauge g printed in the line itself).
        t["e#Dt#d= min( e#Dt1#d ; 5* d )"] = [](Values& V) { return std::min(V.inlined(0), 5 * V("d")); };
        t["e#Dt#d= 5* d"] = [](Values& V) { return 5 * V("d"); };
        t["e#Db#d= min( g/ 2 ; 5* d )"] = [](Values& V) { return std::min(V("g") / 2, 5 * V("d")); };

        // Fin plates in bending and buckling.
        t["F#Dv,Mc#d= M#DC#d / a"] = [](Values& V) { return V("M#DC#d") / V("a"); };
        t["M#DC#d= p#Dy#d* t#Dp#d / 6 * l#U2#u"] = [](Values& V) {
            return V("p#Dy#d") * V("t#Dp#d") / 6 * V("l") * V("l") / 1000;
        };
        t["M#DC,0#d= p#Dy#d* t#Dp#d / 6 * l#U2#u"] = t["M#DC#d= p#Dy#d* t#Dp#d / 6 * l#U2#u"];
        t["F#Dv,Mc#d= f / ( 1 + 1 / F#Dv,Pv#d#U 2#u * f#U 2#u )#U 0.5#u"] = [](Values& V) {
            return highShear(V("f"), V("F#Dv,Pv#d"));
        };
        t["f = 1.5 M#DC,0#d / a"] = [](Values& V) { return 1.5 * V("M#DC,0#d") / V("a"); };
        t["F#Dv#d= min( F#Dv,Mb#d ; F#Dv,EL#d )"] = [](Values& V) { return std::min(V("F#Dv,Mb#d"), V("F#Dv,EL#d")); };
        t["F#Dv,Mb#d= M#Db#d / ( m#DLT#d* a )"] = [](Values& V) {
            return V("M#Db#d") / (V("m#DLT#d") * V("a")) / 1000;
        };
        t["M#Db#d= p#Db#d* Z#Dx#d"] = [](Values& V) { return V("p#Db#d") * V("Z#Dx#d"); };
        t["#Sl#DLT#d= 2.8* ( a* l / [ 1.5* t#Dp#d#U2#u ] )#U 0.5#u"] = [](Values& V) {
            return 2.8 * std::sqrt(V("a") * V("l") / (1.5 * V("t#Dp#d") * V("t#Dp#d")));
        };
        t["Z#Dx#d= ( t#Dp#d* l#U2#u ) / 6"] = [](Values& V) { return V("t#Dp#d") * V("l") * V("l") / 6; };
        t["F#Dv,EL#d= p#Dy#d* Z#Dx#d / a"] = [](Values& V) { return V("p#Dy#d") * V("Z#Dx#d") / V("a") / 1000; };

        // The supported beam at its notch and along the bolts of a long fin plate.
        t["F#Dv,Notch#d= f / ( 1 + 1 / F#Dv,Pv#d#U 2#u * f#U 2#u )#U 0.5#u"] = [](Values& V) {
            return highShear(V("f"), V("F#Dv,Pv#d"));
        };
        t["F#Dv,Notch#d= M#DcC,0#d / ( t#D1#d + e#D3#d + g#Db#d )"] = [](Values& V) {
            return V("M#DcC,0#d") / (V("t#D1#d") + V("e#D3#d") + V("g#Db#d"));
        };
        t["f = 1.5 M#DcC,0#d / ( t#D1#d + e#D3#d + g#Db#d )"] = [](Values& V) {
            return 1.5 * V("M#DcC,0#d") / (V("t#D1#d") + V("e#D3#d") + V("g#Db#d"));
        };
        t["M#DcC,0#d= p#Dy#d* t#Dw#d / 6 * ( e#Dt#d + h#Dp#d + e#Db#d )#U 2#u"] = [](Values& V) {
            const double h = V("e#Dt#d") + V("h#Dp#d") + V("e#Db#d");
            return V("p#Dy#d") * V("t#Dw#d") / 6 * h * h / 1000;
        };
        t["M#DcN,0#d= p#Dy#d* t#Dw#d / 6 * ( e#Dt#d + h#Dp#d + e#Db#d )#U 2#u"] =
            t["M#DcC,0#d= p#Dy#d* t#Dw#d / 6 * ( e#Dt#d + h#Dp#d + e#Db#d )#U 2#u"];
        for (const char* P : {"P#DvN#d", "P#Dv,min#d"}) {
            t[std::string("F#Dv#d= f / ( 1 + 1 / ") + P + "#U 2#u * f#U 2#u )#U 0.5#u"] = [P](Values& V) {
                return highShear(V("f"), V(P));
            };
        }
        t["f = 1.5 M#DcN,0#d / ( t#D1#d + c )"] = [](Values& V) { return 1.5 * V("M#DcN,0#d") / (V("t#D1#d") + V("c")); };
        t["f = 1.5 M#DcN,0#d / ( t#Dp#d + c )"] = [](Values& V) { return 1.5 * V("M#DcN,0#d") / (V("t#Dp#d") + V("c")); };
        t["f = 1.5 M#DcN,0#d / max( t#D1#d + c ; t#D1#d + e#D3#d + g#Db#d )"] = [](Values& V) {
            const double t1 = V("t#D1#d");
            return 1.5 * V("M#DcN,0#d") / std::max(t1 + V("c"), t1 + V("e#D3#d") + V("g#Db#d"));
        };
        t["M#DcN,0#d= p#Dy#d* Z#DN#d"] = [](Values& V) { return V("p#Dy#d") * V("Z#DN#d"); };
        // A double notch: one depth serves for both notches, as the note's data says.
        t["M#DcN,0#d= p#Dy#d* t#Dw#d / 6 * ( D - d#Dc1#d - d#Dc2#d )#U 2#u"] = [](Values& V) {
            const double h = V("D") - 2 * V("d#Dc1#d");
            return V("p#Dy#d") * V("t#Dw#d") / 6 * h * h / 1000;
        };
        t["P#DvN#d= 0.6* p#Dy#d* A#DvN#d"] = [](Values& V) { return 0.6 * V("p#Dy#d") * V("A#DvN#d") / 1000; };
        t["A#DvN#d= ( e#Dt#d + h#Dp#d + e#Db#d ) t#Dw#d"] = t["A#Dv#d= ( e#Dt#d + h#Dp#d + e#Db#d ) t#Dw#d"];
        t["A#DvN#d= 0.9* ( e#Dt#d + h#Dp#d + e#Db#d ) t#Dw#d"] = t["A#Dv#d= 0.9* ( e#Dt#d + h#Dp#d + e#Db#d ) t#Dw#d"];
        t["A#DvN#d= 0.9* ( D - d#Dc1#d - d#Dc2#d ) t#Dw#d"] = [](Values& V) {
            return 0.9 * (V("D") - 2 * V("d#Dc1#d")) * V("t#Dw#d");
        };
        t["F#Dv#d= ( M#DcBC#d + P#DvAB#d* h#Dp#d ) / ( a + g#Db#d )"] = [](Values& V) {
            return (V("M#DcBC#d") + V("P#DvAB#d") * V("h#Dp#d")) / (V("a") + V("g#Db#d"));
        };
        t["F#Dv#d= ( M#DcBC#d + P#DvAB#d* h#Dp#d ) / a"] = [](Values& V) {
            return (V("M#DcBC#d") + V("P#DvAB#d") * V("h#Dp#d")) / V("a");
        };
        t["h#Dp#d= ( l - e#D1t#d - e#D1b#d )"] = [](Values& V) { return V("l") - e1t(V) - e1b(V); };
        t["P#DvBC#d= min( 0.6* p#Dy#d* h#Dp#d* t#Dw#d ; 0.7* p#Dy#d* K#De#d ( h#Dp#d - ( n-1 ) D#Dh#d ) t#Dw#d )"] =
            [](Values& V) {
                const double py = V("p#Dy#d"), hp = V("h#Dp#d"), tw = V("t#Dw#d");
                return std::min(0.6 * py * hp * tw, 0.7 * py * V("K#De#d") * (hp - (V("n") - 1) * V("D#Dh#d")) * tw) / 1000;
            };
        t["M#DcBC#d= p#Dy#d* t#Dw#d / 6 * ( h#Dp#d )#U 2#u"] = [](Values& V) {
            return V("p#Dy#d") * V("t#Dw#d") / 6 * V("h#Dp#d") * V("h#Dp#d") / 1000;
        };
        t["M#DcBC#d= p#Dy#d* t#Dw#d / 4 * ( h#Dp#d )#U 2#u ( 1 - ( F#DvBC#d / P#DvBC#d )#U 2#u )#U 0.5#u"] = [](Values& V) {
            const double r = V("F#DvBC#d") / V("P#DvBC#d");
            return V("p#Dy#d") * V("t#Dw#d") / 4 * V("h#Dp#d") * V("h#Dp#d") * std::sqrt(1 - r * r) / 1000;
        };
        t["F#DvBC#d= max( F#Dv#d - ( P#Dv#d - P#DvBC#d ) ; 0 )"] = [](Values& V) {
            return std::max(V("F#Dv#d") - (V("P#Dv#d") - V("P#DvBC#d")), 0.0);
        };
        t["P#DvAB#d= min( 0.6* p#Dy#d ( e#D3#d + g#Db#d ) t#Dw#d ; 0.7* p#Dy#d* K#De#d ( e#D3#d + g#Db#d - 3 / 2* D#Dh#d ) t#Dw#d )"] =
            [](Values& V) {
                const double py = V("p#Dy#d"), g = V("e#D3#d") + V("g#Db#d"), tw = V("t#Dw#d");
                return std::min(0.6 * py * g * tw, 0.7 * py * V("K#De#d") * (g - 1.5 * V("D#Dh#d")) * tw) / 1000;
            };
        t["P#DvAB#d= min( 0.6* p#Dy#d* e#D3#d* t#Dw#d ; 0.7* p#Dy#d* K#De#d ( e#D3#d - D#Dh#d / 2 ) t#Dw#d )"] =
            [](Values& V) {
                const double py = V("p#Dy#d"), e3 = V("e#D3#d"), tw = V("t#Dw#d");
                return std::min(0.6 * py * e3 * tw, 0.7 * py * V("K#De#d") * (e3 - V("D#Dh#d") / 2) * tw) / 1000;
            };

        // Notch stability of an unrestrained beam (the ends' values printed in the line).
        t["c= max( c#DJoint#d ; c#DOpposite#d )"] = [](Values& V) { return std::max(V.inlined(0), V.inlined(1)); };
        t["d#Dc1#d= max( d#Dc1,Joint#d ; d#Dc1,Opposite#d )"] = [](Values& V) {
            return std::max(V.inlined(0), V.inlined(1));
        };
        // u = 0.9, v = 1.0 and r_y as the line prints them.
        t["#Sl#Db#d= u* v* L#Db#d / r#Dy#d"] = [](Values& V) {
            return V.inlined(0) * V.inlined(1) * V("L#Db#d") / V.inlined(3);
        };
        t["x = D / t#Df#d"] = [](Values& V) { return V("D") / V("t#Df#d", "Supported beam"); };
        t["#Sl#Db#d #GE 30 => K#D0#d= min( g#D0#d* x ; K#Dmax#d)"] = [](Values& V) {
            const auto [g0, Kmax] = notchRow(V("c") / V("L#Db#d"));
            return V("#Sl#Db#d") >= 30 ? std::min(g0 * V("x"), Kmax) : std::nan("");
        };
        t["#Sl#Db#d < 30 => K#D0#d= min(1.1* g#D0#d* x ; 1.1* K#Dmax#d)"] = [](Values& V) {
            const auto [g0, Kmax] = notchRow(V("c") / V("L#Db#d"));
            return V("#Sl#Db#d") < 30 ? std::min(1.1 * g0 * V("x"), 1.1 * Kmax) : std::nan("");
        };
        t["K= K#D0#d / #Sl#Db#d"] = [](Values& V) { return V("K#D0#d") / V("#Sl#Db#d"); };
        t["L#DE#d= L#Db#d* ( 1+ 2c / L#Db#d* ( K#U 2#u + 2K ) )#U 0.5#u"] = [](Values& V) {
            const double Lb = V("L#Db#d"), K = V("K");
            return Lb * std::sqrt(1 + 2 * V("c") / Lb * (K * K + 2 * K));
        };

        // The supporting member's web at a fin plate, the end plate's welds and web.
        t["F#Dv#d= P#Dweld#d"] = [](Values& V) { return V("p#Dw#d") * V("l#Dwe#d") * V("a#Dw#d") / 1000; };
        t["l#Dwe#d= 2* ( l#Dw#d - 2* a#Dw#d / 0.7 )"] = [](Values& V) {
            return 2 * (V("l#Dw#d") - 2 * V("a#Dw#d") / 0.7);
        };

        // Tying.
        t["F#DTie#d= min( F#DTen#d ; F#DBear#d )"] = [](Values& V) { return std::min(V("F#DTen#d"), V("F#DBear#d")); };
        t["F#DTen#d= min( p#Dy#d* A ; K#De#d* p#Dy#d* A#Dnet#d )"] = [](Values& V) {
            const double py = V("p#Dy#d");
            return std::min(py * V("A"), V("K#De#d") * py * V("A#Dnet#d")) / 1000;
        };
        t["A= l* t#Dp#d"] = [](Values& V) { return V("l") * V("t#Dp#d"); };
        t["A#Dnet#d= A - n* D#Dh#d* t#Dp#d"] = [](Values& V) { return V("A") - V("n") * V("D#Dh#d") * V("t#Dp#d"); };
        for (const char* tp : {"t#Dp#d", "t#Dw#d"}) {
            const std::string e = tp == std::string("t#Dp#d") ? "e#D2#d" : "e#D3#d";
            t[std::string("F#DBear#d= min( 1.5 n* d* ") + tp + "* p#Dbs#d ; 0.5 n* " + e + "* " + tp + "* p#Dbs#d )"] =
                [tp, e](Values& V) {
                    const double n = V("n"), tt = V(tp), pbs = V("p#Dbs#d");
                    return std::min(1.5 * n * V("d") * tt * pbs, 0.5 * n * V(e) * tt * pbs) / 1000;
                };
            t[std::string("F#DBear#d= min( 3.0 n* d* ") + tp + "* p#Dbs#d ; n* " + tp + "* p#Dbs#d ( 1.5 d + 0.5 " + e + " ) )"] =
                [tp, e](Values& V) {
                    const double n = V("n"), tt = V(tp), pbs = V("p#Dbs#d"), d = V("d");
                    return std::min(3.0 * n * d * tt * pbs, n * tt * pbs * (1.5 * d + 0.5 * V(e))) / 1000;
                };
        }
        t["F#DBear#d= min( 3.0 n* d* t#Dw#d* p#Dbs#d ; n ( 1.5 d* t#Dw#d* p#Dbs#d + 0.5 e#D3#d* t#Dw#d* p#Dbs#d ) )"] =
            [](Values& V) {
                const double n = V("n"), tw = V("t#Dw#d"), pbs = V("p#Dbs#d"), d = V("d");
                return std::min(3.0 * n * d * tw * pbs, n * (1.5 * d * tw * pbs + 0.5 * V("e#D3#d") * tw * pbs)) / 1000;
            };
        t["F#DTen#d= L#De#d* t#Dw#d* p#Dy#d"] = [](Values& V) { return V("L#De#d") * V("t#Dw#d") * V("p#Dy#d") / 1000; };
        t["F#DTie#d= L#De#d* t#Dw#d* p#Dy#d"] = t["F#DTen#d= L#De#d* t#Dw#d* p#Dy#d"];
        for (const char* k : {"0.6", "0.5"})
            t[std::string("F#DTie#d= ") + k + "* L#De#d* t#Dp#d* p#Dy#d"] = [k](Values& V) {
                return std::stod(k) * V("L#De#d") * V("t#Dp#d") * V("p#Dy#d") / 1000;
            };
        t["L#De#d= e#Det#d + e#Deb#d + sum( p#Dei#d ) - n* D#Dh#d"] = [](Values& V) {
            return V("e#Det#d") + V("e#Deb#d") + effectivePitches(V, "e") - V("n") * V("D#Dh#d");
        };
        t["L#De#d= e#Det#d + e#Deb#d + sum( p#Dei#d )"] = [](Values& V) {
            return V("e#Det#d") + V("e#Deb#d") + effectivePitches(V, "e");
        };
        t["L#DeA#d= e#DetA#d + e#DebA#d + sum( p#DeAi#d )"] = [](Values& V) {
            return V("e#DetA#d") + V("e#DebA#d") + effectivePitches(V, "eA");
        };
        t["L#DeB#d= e#DetB#d + e#DebB#d + sum( p#DeBi#d )"] = [](Values& V) {
            return V("e#DetB#d") + V("e#DebB#d") + effectivePitches(V, "eB");
        };
        // The effective end distances and pitches: each bounded by the edge it has (the
        // beam's end distances e_t and e_b as the line prints them).
        for (const char* suffix : {"", "A"}) {
            const std::string s = suffix;
            t["e#Det" + s + "#d= min( e#D1t#d ; e#D2#d )"] = [](Values& V) { return std::min(e1t(V), V("e#D2#d")); };
            t["e#Deb" + s + "#d= min( e#D1b#d ; e#D2#d )"] = [](Values& V) { return std::min(e1b(V), V("e#D2#d")); };
        }
        t["e#Det#d= min( e#D1t#d ; e#D3#d )"] = [](Values& V) { return std::min(e1t(V), V("e#D3#d")); };
        t["e#Deb#d= min( e#D1b#d ; e#D3#d )"] = [](Values& V) { return std::min(e1b(V), V("e#D3#d")); };
        t["e#Det#d= min( e#D1t#d ; e#D3#d + g#Db#d - D#Dh#d )"] = [](Values& V) {
            return std::min(e1t(V), V("e#D3#d") + V("g#Db#d") - V("D#Dh#d"));
        };
        t["e#Deb#d= min( e#D1b#d ; e#D3#d + g#Db#d - D#Dh#d )"] = [](Values& V) {
            return std::min(e1b(V), V("e#D3#d") + V("g#Db#d") - V("D#Dh#d"));
        };
        t["e#Det#d= min( e#D3#d ; e#Dt#d )"] = [](Values& V) { return std::min(V("e#D3#d"), V.inlined(1)); };
        t["e#Deb#d= min( e#D3#d ; e#Db#d )"] = [](Values& V) { return std::min(V("e#D3#d"), V.inlined(1)); };
        t["e#Det#d= min( e#D3#d + g#Db#d - D#Dh#d ; e#Dt#d )"] = [](Values& V) {
            return std::min(V("e#D3#d") + V("g#Db#d") - V("D#Dh#d"), V.inlined(1));
        };
        t["e#Deb#d= min( e#D3#d + g#Db#d - D#Dh#d ; e#Db#d )"] = [](Values& V) {
            return std::min(V("e#D3#d") + V("g#Db#d") - V("D#Dh#d"), V.inlined(1));
        };
        for (const char* c : {"c", "c#D1#d"}) {
            const std::string s = c == std::string("c") ? "" : "B";
            t["e#Det" + s + "#d= min( e#D1t#d ; " + c + " + D#Dh#d / 2 )"] = [c](Values& V) {
                return std::min(e1t(V), V(c) + V("D#Dh#d") / 2);
            };
            t["e#Deb" + s + "#d= min( e#D1b#d ; " + c + " + D#Dh#d / 2 )"] = [c](Values& V) {
                return std::min(e1b(V), V(c) + V("D#Dh#d") / 2);
            };
            t[std::string(c) + "= 0.5 ( g - t#Dw#d - 2 a#Dw#d / 0.7 )"] = [](Values& V) {
                return 0.5 * (V("g") - V("t#Dw#d") - 2 * V("a#Dw#d") / 0.7);
            };
        }
        for (int k = 1; k <= 4; ++k) {
            const std::string i = std::to_string(k);
            const std::string pe = "p#De" + i + "#d= min( p#D" + i + "#d ; ";
            t[pe + "2* e#D2#d )"] = [k](Values& V) { return std::min(pitch(V, k), 2 * V("e#D2#d")); };
            t[pe + "2* e#D3#d )"] = [k](Values& V) { return std::min(pitch(V, k), 2 * V("e#D3#d")); };
            t[pe + "2* ( e#D3#d + g#Db#d - D#Dh#d ) )"] = [k](Values& V) {
                return std::min(pitch(V, k), 2 * (V("e#D3#d") + V("g#Db#d") - V("D#Dh#d")));
            };
            t[pe + "2 c + D#Dh#d )"] = [k](Values& V) { return std::min(pitch(V, k), 2 * V("c") + V("D#Dh#d")); };
            t["p#DeA" + i + "#d= min( p#D" + i + "#d ; 2* e#D2#d )"] = [k](Values& V) {
                return std::min(pitch(V, k), 2 * V("e#D2#d"));
            };
            t["p#DeB" + i + "#d= min( p#D" + i + "#d ; 2 c#D1#d + D#Dh#d )"] = [k](Values& V) {
                return std::min(pitch(V, k), 2 * V("c#D1#d") + V("D#Dh#d"));
            };
        }
        t["F#DTie#d= 2 n* A#Ds#d* p#Dtr#d"] = [](Values& V) {
            // Both bolt lines: n rows on each of the two legs or sides of the plate.
            return 2 * V("n") * V("A#Ds#d") * V("p#Dtr#d") / 1000;
        };
        t["F#DTie#d= 2 ( M#DuA#d + M#DuB#d ) / L"] = [](Values& V) {
            return 2 * (V("M#DuA#d") + V("M#DuB#d")) / V("L");
        };
        t["M#DuA#d= p#Du#d* L#DeA#d* t#Dp#d#U2#u / 4"] = [](Values& V) {
            return V("p#Du#d") * V("L#DeA#d") * V("t#Dp#d") * V("t#Dp#d") / 4 / 1000;
        };
        t["M#DuB#d= p#Du#d* L#DeB#d* t#Dp#d#U2#u / 4"] = [](Values& V) {
            return V("p#Du#d") * V("L#DeB#d") * V("t#Dp#d") * V("t#Dp#d") / 4 / 1000;
        };
        t["p#Du#d= U#Ds#d / 1.25"] = [](Values& V) {
            return V("U#Ds#d", V.heading().rfind("Tying: end plate", 0) == 0 ? "End plate" : "Column/Web") / 1.25;
        };
        t["L= c#D1#d - D#Dh#d / 2"] = [](Values& V) { return V("c#D1#d") - V("D#Dh#d") / 2; };
        t["F#DTie#d= 2 ( 1.25 p#Dw#d* a#Dw#d ( L#De#d - 2 a#Dw#d / 0.7 ) )"] = [](Values& V) {
            return 2 * 1.25 * V("p#Dw#d") * V("a#Dw#d") * (V("L#De#d") - 2 * V("a#Dw#d") / 0.7) / 1000;
        };
        // The supporting web in bending (M_u in kN mm per mm gives kN).
        t["M#Du#d= p#Du#d* t#Dw#d#U2#u / 4"] = [](Values& V) {
            return V("p#Du#d") * V("t#Dw#d") * V("t#Dw#d") / 4 / 1000;
        };
        t["d#Dc#d= D - 2 ( t#Df#d + r )"] = [](Values& V) { return V("D") - 2 * (V("t#Df#d") + V("r")); };
        t["#Sh#D1#d= l / d#Dc#d"] = [](Values& V) { return V("l") / V("d#Dc#d"); };
        t["#Sh#D1#d= ( ( l - e#D1t#d - e#D1b#d ) - n / 2 * D#Dh#d ) / d#Dc#d"] = [](Values& V) {
            return ((V("l") - e1t(V) - e1b(V)) - V("n") / 2 * V("D#Dh#d")) / V("d#Dc#d");
        };
        t["#Sb#D1#d= ( t#Dp#d + 2* a#Dw#d / 0.7 ) / d#Dc#d"] = [](Values& V) {
            return (V("t#Dp#d") + 2 * V("a#Dw#d") / 0.7) / V("d#Dc#d");
        };
        t["#Sb#D1#d= g / d#Dc#d"] = [](Values& V) { return V("g") / V("d#Dc#d"); };
        t["#Sg#D1#d= D#Dh#d / d#Dc#d"] = [](Values& V) { return V("D#Dh#d") / V("d#Dc#d"); };
        t["F#DTie#d= 8 M#Du#d / ( 1 - #Sb#D1#d ) * ( #Sh#D1#d + 1.5 ( 1 - #Sb#D1#d )#U 0.5#u )"] = [](Values& V) {
            const double b = V("#Sb#D1#d");
            return 8 * V("M#Du#d") / (1 - b) * (V("#Sh#D1#d") + 1.5 * std::sqrt(1 - b));
        };
        t["F#DTie#d= 8 M#Du#d / ( 1 - #Sb#D1#d ) * ( #Sh#D1#d + 1.5 ( 1 - #Sb#D1#d )#U 0.5#u* ( 1 - #Sg#D1#d )#U 0.5#u )"] =
            [](Values& V) {
                const double b = V("#Sb#D1#d");
                return 8 * V("M#Du#d") / (1 - b) *
                       (V("#Sh#D1#d") + 1.5 * std::sqrt(1 - b) * std::sqrt(1 - V("#Sg#D1#d")));
            };
        return t;
    }();
    return table;
}

/// The shipped BS 5950-1 fin plate with tying, and joints made from it: each kind of
/// connection, one and two bolt lines, single and double notches, one and two beams.
std::vector<NoteCase> bs5950Cases()
{
    std::string example;
    zub::readFileBytes(programDir() + "examples/simple/finplate-bs5950.ini", example);
    const std::string fin = withValues(example, {{"Forces", "IsStructuralIntegrity", "1"}, {"Forces", "F_Tie_Sd", "50"}});
    const std::string cleats = withValues(
        fin, {{"Joints", "1", "JointB,3,12"}, {"JointB", "1", "Cl,2,-10,0,-16.3"}, {"Cl", "Caption", "L 90 x 10"},
              {"Cl", "t", "10"}, {"Cl", "r", "11"}, {"Cl", "l", "250"}, {"Cl", "nl1", "3"},
              {"Cl", "pl1", "55,70,70,55"}, {"Cl", "bl2", "90"}, {"Cl", "nl2", "1"}, {"Cl", "pl2", "35,55"},
              {"Cl", "nr1", "3"}, {"Cl", "pr1", "55,70,70,55"}, {"Cl", "br2", "90"}, {"Cl", "nr2", "1"},
              {"Cl", "pr2", "50,40"}, {"Cl", "Mat", "S275"}, {"Cl", "Boltsl", "M20"}, {"Cl", "Boltsr", "M20"},
              {"Cl", "e", "60"}, {"Beam", "Notch", ""}});
    return {
        {"BS 5950-1: fin plate, notched at the top, beam unrestrained", fin},
        {"BS 5950-1: fin plate, beam restrained", withValue(fin, "Beam", "ResLTB", "1")},
        {"BS 5950-1: long fin plate, two bolt lines",
         withValues(fin, {{"Fin", "b", "210"}, {"Fin", "n2", "2"}, {"Fin", "p2", "110,60,40"},
                          {"JointB", "1", "Fin,1,95,0,-16.3"}})},
        {"BS 5950-1: end plate on a column flange, two bolt lines, notched top and bottom",
         withValues(fin, {{"Joints", "1", "JointB,3,11"}, {"JointB", "1", "Fin,1,0,0,-16.3"}, {"Fin", "b", "150"},
                          {"Fin", "n2", "2"}, {"Fin", "p2", "30,90,30"}, {"Fin", "Caption", "End plate 250 x 150 x 10"},
                          {"NotchB", "NotchType", "3"}, {"Weld", "aw", "5"}, {"Weld", "ElClass", "35"}})},
        {"BS 5950-1: web cleats on a column flange, one bolt line each leg", cleats},
        {"BS 5950-1: web cleats on a column web, two beams, two bolt lines, notched top and bottom",
         withValues(cleats, {{"Joints", "1", "JointB,-4,12"}, {"Cl", "nl2", "2"}, {"Cl", "pl2", "35,55,30"},
                             {"Cl", "bl2", "120"}, {"Cl", "nr2", "2"}, {"Cl", "pr2", "40,50,30"}, {"Cl", "br2", "120"},
                             {"Beam", "Notch", "NotchB"}, {"NotchB", "NotchType", "3"}})},
    };
}

}  // namespace

TEST(SimpleNoteFormulas, EveryFormulaOfABs5950NoteGivesItsPrintedValue)
{
    checkNotes(bs5950Cases(), bs5950Formulas(), bsPartsOf);
}

// A fin plate on a column web with a beam on each side: this side's force is compared
// with F_v alone, and the note says that the other beam's connection is checked in its
// own calculation; with one beam it says nothing of another.
TEST(SimpleNoteFormulas, ATwoSidedFinPlateSaysWhereTheOtherBeamIsChecked)
{
    const std::string sentence = "The connection of the beam on the other side is checked in that beam's own calculation";
    const std::string fin = bs5950Cases().front().file;
    for (const bool twoSided : {true, false}) {
        SCOPED_TRACE(twoSided);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, withValue(fin, "Joints", "1", twoSided ? "JointB,-4,13" : "JointB,4,13")))
            << dir.read("protocol.out");
        EXPECT_EQ(dir.read("calcnote1.out").find(sentence) != std::string::npos, twoSided);
    }
}

// A joint with a beam on each side of the supporting web names both beams' shears: the
// other side carries alpha = 0.8 of this side's 100 kN, 0.8 x 100 = 80 kN. The Eurocode 3
// and DIN 18800 notes say it under the configuration, the BS 5950-1 note in its share
// alpha = F_v' / F_v; a one-sided joint's note names no other beam.
TEST(SimpleNoteFormulas, ATwoSidedJointsNoteNamesBothShears)
{
    const std::string ec3Line = "1#TBeam on the other side: #tV#D1Sd#d = #Sa V#DSd#d = 0.80 * 100.0 kN = 80.0 kN\n";
    const std::string bsLine = "#Sa = F#Dv#d' / F#Dv#d = 80.0 kN / 100.0 kN = 0.80\n";
    const std::string bs = bs5950Cases().front().file;
    const struct {
        const char* what;
        std::string oneSided, twoSided;
        const std::string& line;
    } cases[] = {
        {"Eurocode 3 fin plate", withValue(finPlate("1"), "Joints", "1", "Joint1,4,13"),
         withValues(finPlate("1"), {{"Joints", "1", "Joint1,-4,13"}, {"Joint1", "Alpha_BS", "0.8"}}), ec3Line},
        {"DIN 18800 web cleats", cleats("2", "Joint1,4,12"),
         withValue(cleats("2", "Joint1,-4,12"), "Joint1", "Alpha_BS", "0.8"), ec3Line},
        {"BS 5950-1 fin plate", bs, withValues(bs, {{"Joints", "1", "JointB,-4,13"}, {"JointB", "Alpha_BS", "0.8"}}),
         bsLine},
    };
    for (const auto& c : cases)
        for (const bool twoSided : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (twoSided ? ", two-sided" : ", one-sided"));
            TempDir dir;
            const std::string file = withValues(twoSided ? c.twoSided : c.oneSided,
                                                {{"Forces", "IsForces", "1"}, {"Forces", "VSd1", "100"}});
            ASSERT_TRUE(library().run(dir, file)) << dir.read("protocol.out");
            const std::string note = dir.read("calcnote1.out");
            EXPECT_EQ(note.find(c.line) != std::string::npos, twoSided) << note;
            EXPECT_EQ(note.find("other side: #t") != std::string::npos || note.find("F#Dv#d' / F#Dv#d =") != std::string::npos,
                      twoSided);
        }
}

// The factor of the other side's shear is written with the digits its product needs:
// alpha = 1/150 of 150 kN is 1.0 kN, which "0.01 * 150.0 kN" (1.5 kN) would not give.
TEST(SimpleNoteFormulas, TheOtherSidesFactorHasTheDigitsItsProductNeeds)
{
    const std::string file = withValues(finPlate("1"), {{"Joints", "1", "Joint1,-4,13"},
                                                        {"Joint1", "Alpha_BS", "0.00666667"},
                                                        {"Forces", "IsForces", "1"},
                                                        {"Forces", "VSd1", "150"}});
    TempDir dir;
    ASSERT_TRUE(library().run(dir, file)) << dir.read("protocol.out");
    const std::string note = dir.read("calcnote1.out");
    EXPECT_NE(note.find("#tV#D1Sd#d = #Sa V#DSd#d = 0.0067 * 150.0 kN = 1.0 kN\n"), std::string::npos) << note;

    // The BS 5950-1 note writes it as the quotient of the two shears: 1.0 / 150.0.
    const std::string bs = withValues(bs5950Cases().front().file, {{"Joints", "1", "JointB,-4,13"},
                                                                   {"JointB", "Alpha_BS", "0.00666667"},
                                                                   {"Forces", "IsForces", "1"},
                                                                   {"Forces", "VSd1", "150"}});
    TempDir bsDir;
    ASSERT_TRUE(library().run(bsDir, bs)) << bsDir.read("protocol.out");
    const std::string bsNote = bsDir.read("calcnote1.out");
    EXPECT_NE(bsNote.find("#Sa = F#Dv#d' / F#Dv#d = 1.0 kN / 150.0 kN = 0.0067\n"), std::string::npos) << bsNote;
}

namespace {

/// Whether a note line shows more than markup: tab settings, tabs and switches alone
/// show nothing.
bool showsText(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '#') {
            shown += text[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == ',' ||
                                     text[end] == '=' || text[end] == '.'))
            ++end;
        i = end < text.size() && text[end] == '&' ? end + 1 : i + 2;
    }
    return shown.find_first_not_of(' ') != std::string::npos;
}

/// The headings of `note` shown at print level `level` that have nothing shown under
/// them before the next heading of their depth or above.
std::vector<std::string> emptyHeadings(const std::vector<std::string>& note, int level)
{
    std::vector<std::string> empty;
    std::vector<std::string> shown;
    for (const std::string& line : note)
        if (line.size() > 1 && line[0] - '0' <= level)
            shown.push_back(line.substr(1));
    const auto depthOf = [](const std::string& text) {
        return text.size() > 3 && text.rfind("#h", 0) == 0 && std::isdigit(static_cast<unsigned char>(text[2])) &&
                       text[3] == '&'
                   ? text[2] - '0'
                   : 0;
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int depth = depthOf(shown[i]);
        if (depth == 0)
            continue;
        bool figures = false;
        for (std::size_t k = i + 1; k < shown.size() && !figures; ++k) {
            const int d = depthOf(shown[k]);
            if (d != 0 && d <= depth)
                break;
            figures = d == 0 && showsText(shown[k]);
            // A sub-heading with figures under it counts for its heading too.
            if (d > depth)
                for (std::size_t m = k + 1; m < shown.size() && depthOf(shown[m]) == 0 && !figures; ++m)
                    figures = showsText(shown[m]);
        }
        if (!figures)
            empty.push_back(shown[i]);
    }
    return empty;
}

}  // namespace

// A heading stands with its figures at the level they show at, or not at all: at every
// print level of every note, each heading shown has something shown under it.
TEST(SimpleNoteHeadings, EveryHeadingShownHasItsFigures)
{
    std::vector<NoteCase> cases = noteCases();
    for (const NoteCase& c : bs5950Cases())
        cases.push_back(c);
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, c.file)) << dir.read("protocol.out");
        const std::vector<std::string> note = zub::splitLines(dir.read("calcnote1.out"));
        for (int level = 1; level <= 4; ++level)
            for (const std::string& heading : emptyHeadings(note, level))
                ADD_FAILURE() << "at level " << level << ": \"" << heading << "\" has nothing under it";
    }
}
