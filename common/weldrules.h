// What the welds of a joint must be for the calculation libraries to take the joint: a
// BS 5950-1 fin plate's fillet welds as strong as the plate, and the throat that the
// welds of a moment joint's beam flanges need for the moment they carry. Each rule says
// whether it holds and the throat that clears it; the libraries refuse the joint naming
// their keys or records, the program's form names the throat on the page of the welds.
// Lengths in mm, strengths in N/mm², moments in N mm.
#pragma once

#include "momentgeometry.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zub::welds {

/// BS 5950-1: the leg s of a fillet weld of throat a_w, s = a_w / 0.7 to the nearest
/// 0.1 mm, as the calculation note gives it [mm].
double filletLeg(double aw);

/// BS 5950-1: a fin plate's welds to the supporting member develop the plate only with
/// a leg s ≥ 0.8 t_p; a smaller weld gives way before the plate it holds. Cleared by a
/// throat of at least `leastThroat` (to the hundredth).
struct FinPlateWeldLeg {
    double s = 0.0;            //!< s, the leg of the weld given [mm]
    double least = 0.0;        //!< 0.8 t_p [mm]
    double leastThroat = 0.0;  //!< the least a_w whose leg clears it [mm]
    bool holds = true;
};
FinPlateWeldLeg finPlateWeldLeg(double tp, double aw);

/// One piece of a weld factor's table, which holds for strengths f up to `upTo`: the
/// factor `base` + `step` (f - `from`) / `per`, or `base` alone where `step` is 0. A
/// calculation note writes the piece a factor was taken from as its formula.
struct FactorPiece {
    double upTo = 0.0;  //!< [N/mm²]; the last piece holds without bound
    double base = 0.0;
    double from = 0.0;  //!< [N/mm²]
    double per = 1.0;   //!< [N/mm²]
    double step = 0.0;  //!< the factor's change over `per`, negative where it falls
    double at(double f) const { return step == 0.0 ? base : base + step * (f - from) / per; }
};

/// Eurocode 3: β_w, correlation factor of a fillet weld by the ultimate strength f_u:
/// 0.80 up to 390, rising linearly through 0.85 at 430 and 0.90 at 490, 0.90 up to 510,
/// then 0.05 per 60 N/mm² without bound.
double betaW(double fu);
/// The piece of that table f_u falls in.
const FactorPiece& betaWPiece(double fu);

/// Eurocode 3: β_w of a simple joint's welds, by the ultimate strength f_u, read
/// between the grades' own points: 0.80 up to 360, rising linearly through 0.85 at 430
/// to 0.90 at 510, then 0.1 per 150 N/mm² from 0.80 at 360. The simple joints' notes
/// have always taken it so; the moment library's flange welds take `betaW`, which reads
/// the same grades between 390 and 490.
const FactorPiece& betaWOfSimpleJointsPiece(double fu);

/// DIN 18800: α_w, weld factor by the yield strength f_y: 0.95 up to 240, falling
/// linearly through 0.9345 at 275 to 0.80 at 355, 0.80 up to 360, then 0.1345 per
/// 80 N/mm² without bound.
double alphaW(double fy);
/// The piece of that table f_y falls in.
const FactorPiece& alphaWPiece(double fy);

/// The yield strength at which that α_w reaches 0: 360 + 80 × 0.80 / 0.1345 =
/// 835.84 N/mm²; a steel of f_y at or above it has no weld strength.
double alphaWEnds();

/// The welds of a beam's two flanges to the end plate (or to the column flange of a
/// welded joint), which carry the joint's moment as a couple of forces M / z_f.
struct FlangeWelds {
    bool eurocode = true;                //!< Eurocode 3, else DIN 18800
    std::array<double, 2> b{};           //!< b_i, the weld's length: the narrower of flange and plate [mm]
    std::array<double, 2> strength{};    //!< f_u,i (Eurocode 3) or f_y,i (DIN) of the weaker part [N/mm²]
    double gammaMw = 0.0;                //!< γ_Mw
    double zf = 0.0;                     //!< z_f, lever arm between the flanges' centres [mm]
};

/// Throat per moment, the flange whose welds carry least governing [mm/(N mm)]:
///   Eurocode 3: C = √3 γ_Mw max(β_w,i / (b_i f_u,i)) / (2 z_f)
///   DIN 18800:  C = γ_Mw max(1 / (b_i α_w,i f_y,i)) / (2 z_f)
double throatPerMoment(const FlangeWelds& w);

/// Over-strength factor of a joint of plastic global analysis, whose welds must carry
/// K M_j,Rd,0 (at most the beam's own moment resistance): 1.4 braced, 1.7 unbraced.
double overStrength(bool unbraced);

/// The throat the welds need for the moment M [N mm]: a_req = C M, at least the least
/// throat the moment library takes (common/momentgeometry.h).
double requiredThroat(double C, double M);

/// A given throat short of the required one by 0.1 mm or more (tenths cut toward zero),
/// which the library refuses; a throat less short is taken as the rounding of a weld
/// that is ordered in tenths.
bool throatShort(double a, double aRequired);

/// The throat to type to clear a required one: a_req raised to the tenth, the weld as
/// it is ordered [mm].
double throatAtTheTenth(double aRequired);

/// The throats of a file's flange welds to type so that they clear `aRequired`, each at
/// `throatAtTheTenth(aRequired)`: flange 1's (record 120) alone where flange 2 takes it
/// (record 209 not given, also where both come from the plates) or is not short;
/// flange 2's alone where only it is short; both together where both are. None where
/// neither is short.
struct ThroatClearing {
    std::vector<momentfile::Bound> alone;
    std::vector<std::pair<momentfile::Bound, momentfile::Bound>> together;
};
ThroatClearing flangeThroatClearing(const momentfile::Source& file, double aRequired);

/// The throats a clearing types, each record with its value (a pair's two included).
std::vector<momentfile::Bound> throatsTyped(const ThroatClearing& clearing);

/// How often the throat to offer is asked again at most (`throatToClear`).
inline constexpr int kThroatAsks = 8;

/// The required throat whose `flangeThroatClearing`, typed, the calculation takes. Under
/// plastic global analysis a thicker flange weld widens the column web's effective
/// breadth, which can raise M_j,Rd,0 and with it the throat the welds need: the throat
/// at the tenth above `aRequired` (asked of the file as given) may be refused once typed.
/// So the throats of the clearing are typed and the throat asked again (`askedWith`,
/// the required throat of the file with those records typed; none where the calculation
/// does not reach the welds), and again while that throat leaves a typed throat short,
/// each time from the higher throat; after `kThroatAsks` asks `ceiling`, the throat the
/// beam's own M_c,Rd asks, which no M_j,Rd,0 raises. Never below `aRequired` [mm].
double throatToClear(const momentfile::Source& file, double aRequired, double ceiling,
                     const std::function<std::optional<double>(const std::vector<momentfile::Bound>&)>& askedWith);

/// What the given throats of a moment joint's flange welds must be under plastic global
/// analysis (design procedure 3), worked out of its data file: the welds carry
/// min(K M_j,Rd,0, M_c,Rd), at most the beam's own moment resistance M_c,Rd, which the
/// joint's resistance M_j,Rd,0 (known only to the calculation) can lower. None for a
/// file of another procedure, of throats designed by the calculation, of no beam welded
/// by its flanges, or of a beam whose section has no moment resistance (said otherwise).
struct FlangeThroatNeed {
    double given = 0.0;     //!< a_f, the smaller of the two flanges' throats [mm]
    double C = 0.0;         //!< throat per moment [mm/(N mm)]
    double McRd = 0.0;      //!< M_c,Rd of the beam's section [N mm]
    double K = 0.0;         //!< over-strength factor
    double required = 0.0;  //!< a_req = C M_c,Rd ≥ 3 mm [mm]
    bool shortOf = false;   //!< `throatShort(given, required)`
};
/// `model` the file's model (1 Eurocode 3, else the DIN 18800 formulas of the welds).
std::optional<FlangeThroatNeed> flangeThroatNeed(const momentfile::Source& file, int model);

}  // namespace zub::welds
