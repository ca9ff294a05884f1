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

/// A fin plate 200 x 140 x 10 on a column flange: three rows at 60 mm, two columns 60 mm
/// apart, the first 40 mm from the weld; the weld 10 mm before the beam's end.
std::string finPlate(const char* code)
{
    return withValues(fixture(code), {{"Joints", "1", "Joint1,3,13"}, {"Joint1", "1", "Plate,1,60,0,0"},
                                      {"Plate", "b", "140"}, {"Plate", "n1", "3"},
                                      {"Plate", "p1", "40,60,60,40"}, {"Plate", "n2", "2"},
                                      {"Plate", "p2", "40,60,40"}});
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
        // and 50 from its bottom, one column.
        cases.push_back({"fin plate 230 x 100 x 10, S 235 with f_y 240",
                         withValues(fixture(code),
                                    {{"Joints", "1", "Joint1,3,13"}, {"Joint1", "1", "Plate,1,40,0,0"},
                                     {"Plate", "h", "230"}, {"Plate", "b", "100"}, {"Plate", "n1", "3"},
                                     {"Plate", "p1", "40,60,60,50"}, {"Plate", "n2", "1"},
                                     {"Plate", "p2", "50,50"}, {"S235", "fy", "240"}})});
        for (std::size_t i = cases.size() - 6; i < cases.size(); ++i)
            cases[i].what = c + cases[i].what;
    }
    return cases;
}

/// Checks every formula line of `note` with `table`; returns the number checked.
int checkFormulas(const std::vector<std::string>& noteLines, const std::map<std::string, HandFormula>& table)
{
    const Note note(noteLines);
    int checked = 0;
    for (const ValueLine& line : note.lines) {
        if (line.data || !line.isFormula() || line.key.find("Sd#d") != std::string::npos)
            continue;  // data as given, values as given, the verdict against the design force
        SCOPED_TRACE("line " + std::to_string(line.lineNumber) + ": " + line.text);
        const auto hand = table.find(line.key);
        if (hand == table.end()) {
            ADD_FAILURE() << "no hand formula for \"" << line.key << "\"";
            continue;
        }
        Values nominal(note, line.index);
        const double value = hand->second(nominal);
        if (!nominal.missing.empty()) {
            ADD_FAILURE() << "the note prints no value for " << nominal.missing.front();
            continue;
        }
        // What the printed digits leave open: half a unit of the printed result, and the
        // change of the result when each printed input moves by half a unit of its own.
        double open = line.number.half + 1e-9 * std::fabs(value);
        for (const ValueLine* input : nominal.used) {
            Values shifted(note, line.index);
            shifted.shifted = input;
            shifted.shift = input->number.half;
            open += std::fabs(hand->second(shifted) - value);
        }
        EXPECT_NEAR(line.number.value, value, open) << "recomputed from the printed values";
        ++checked;
    }
    return checked;
}

}  // namespace

TEST(SimpleNoteFormulas, EveryFormulaOfAnEurocodeOrDinNoteGivesItsPrintedValue)
{
    for (const NoteCase& c : noteCases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, c.file)) << dir.read("protocol.out");
        const int checked = checkFormulas(zub::splitLines(dir.read("calcnote1.out")), eurocodeAndDinFormulas());
        EXPECT_GT(checked, 20);
    }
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
// row; two columns, the first 40 mm from the weld, the second 60 mm further, 40 mm from
// the plate's free end.
//  - the plate under the vertical force bears towards its bottom edge: row 3 takes that
//    edge (e_1 = 50), rows 1 and 2 the pitch of 60 to the row below;
//  - under the horizontal force it bears towards its free end: column 2 takes that edge
//    (e_1 = 40), column 1 the pitch of 60; across the force row 1 has the top edge
//    (e_2 = 40), row 3 the bottom edge (e_2 = 50);
//  - the beam's web (no notch, so no edge above the top row) under the vertical force:
//    row 1 has no bolt above it and no edge (10000), rows 2 and 3 the pitch of 60; under
//    the horizontal force row 1 has no edge across it either, only half the pitch of 60.
TEST(SimpleNoteBoltRows, EveryBearingCheckCountsRowsFromTheTopAndColumnsFromTheFirstEdge)
{
    const std::string file = withValues(finPlate("2"), {{"Plate", "p1", "40,60,60,50"}, {"Plate", "h", "210"}});
    TempDir dir;
    ASSERT_TRUE(library().run(dir, file)) << dir.read("protocol.out");
    const std::vector<std::string> note = zub::splitLines(dir.read("calcnote1.out"));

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
        {"Supported beam web in bearing", "B#DRd V#d", 1, 1, "p#D1#d", 10000},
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
