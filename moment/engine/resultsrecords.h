// The records of the results file of a pass ("RESULTS1.OUT" for the positive moment,
// "RESULTS2.OUT" for the negative): one tagged line each, numbers in fixed columns. A
// value that does not fit its field fills it with asterisks and is a fault that ends
// the call (engine/outfiles.h): no results file of a call that returns 1 holds one.
// The main program draws the curves from the point records and looks the text numbers
// up among its curve texts.
//
// Units of the file: rad, kNm, kN, kNm/rad, mm. The builders take these units; the
// routines that call them convert from the library's N and mm.
#pragma once

#include <string>
#include <string_view>

namespace zub::moment {

/// Curve-text numbers that the results file carries.
namespace curvetext {
inline constexpr int notClassified = 489;     //!< 'B': beam length not positive
inline constexpr int rigid = 490;             //!< 'B'
inline constexpr int semiRigid = 491;         //!< 'B'
inline constexpr int nominallyPinned = 492;   //!< 'B'
inline constexpr int noStrengthClass = 0;     //!< 'A': design procedure 1
inline constexpr int fullStrength = 493;      //!< 'A'
inline constexpr int partialStrength = 494;   //!< 'A'
inline constexpr int sufficient = 495;        //!< 'C': rotation capacity sufficient
inline constexpr int none = 496;              //!< 'C': no rotation capacity
inline constexpr int notDetermined = 497;     //!< 'C'
inline constexpr int limited = 498;           //!< 'C': value in the following 'P'
inline constexpr int notRequired = 502;       //!< 'C': stronger than 1.2 x full strength
inline constexpr int resistanceEnough = 500;  //!< key of '5' and '6': resistance >= action
inline constexpr int resistanceShort = 501;   //!< key of '5' and '6': resistance < action
}  // namespace curvetext

/// A point of a curve or boundary line: tag, 2 blanks, rotation in 12 columns with 8
/// decimals [rad], a blank, moment in 10 columns with 4 decimals [kNm].
std::string pointRecord(char tag, double phi, double M);

/// A text-number record of the classes ('B', 'A', 'D'): tag, 2 blanks, number in 3 columns.
std::string classRecord(char tag, int number);

/// A rotation-capacity record 'C': tag, 3 blanks, number in 3 columns.
std::string capacityRecord(int number);

/// The value of a limited rotation capacity, 'P': tag, 3 blanks, 6 columns, 4 decimals [rad].
std::string limitedRotationRecord(double phiCd);

/// '5': moment resistance MjRd [kNm]; compared with |MSd| [kNm] when MSd is not 0 (the
/// negative pass gives its design moment negative).
std::string momentRecord(double MjRd, double MSd);

/// The verdict of '5' and '6': the resistance R reaches the action S (both magnitudes,
/// equal within 1e-5 counts as reached).
bool resistanceSufficient(double R, double S);

/// The design moment that the pass's '5' record compares with, as the data file gives
/// it [kNm]: record 156, or record 256 in the negative pass (0: none).
double passDesignMoment();

/// '6': shear resistance VjRd [kN]; compared with |VSd| [kN] when VSd is not 0.
std::string shearRecord(double VjRd, double VSd);

/// What the stiffness records of a rigid joint carry in place of a number.
inline constexpr std::string_view kRigidWord = "rigid";

/// '7' (initial) or 'F' (design curve) rotational stiffness [kNm/rad], cut to a whole
/// number toward zero; for a rigid joint (`isRigid`) the word "rigid", right-aligned in
/// the number's field, and no unit.
std::string stiffnessRecord(char tag, double S);

/// 'W' or 'V': a designed weld throat [mm], rounded to 0.1 mm half away from zero and
/// written with 2 decimals.
std::string throatRecord(char tag, double a);

}  // namespace zub::moment
