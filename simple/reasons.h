// The library's own reasons in its protocol (a joint not calculated, and why): numbered
// texts of the section [SimpleProtocol] of the screen language's file, after the
// reader's (common/simplefile.h). `ScreenReason` (olftext.h) words them.
#pragma once

#include <string_view>

namespace simple::reason {

inline constexpr int First = 30;
inline constexpr int NotCalculated = 30;        //!< joint number, name, why
inline constexpr int JointDataError = 31;       //!< joint number, name, what
inline constexpr int CheckFailedBecause = 32;   //!< joint number, name, check, why
inline constexpr int CheckFailed = 33;          //!< joint number, name, check
inline constexpr int FileNotCalculated = 34;    //!< data file
inline constexpr int NoDesignCode = 35;
inline constexpr int NoConnectionType = 36;     //!< type code
inline constexpr int NoBSStrength = 37;
inline constexpr int NoBSElements = 38;         //!< why
inline constexpr int NoBSCheck = 39;
inline constexpr int NoElement = 40;
inline constexpr int ElementNotPlate = 41;
inline constexpr int ElementNotCleat = 42;
inline constexpr int NoBoltLine = 43;
inline constexpr int FinPlateSplice = 44;
inline constexpr int SteelGradeNoBS = 45;       //!< grade, part
inline constexpr int ThickerThanBSTable = 46;   //!< part
inline constexpr int BoltGradeNoBS = 47;        //!< grade, bolts
// The parts and bolts that those name.
inline constexpr int SupportingTopFlange = 50;
inline constexpr int SupportingWeb = 51;
inline constexpr int SupportingBottomFlange = 52;
inline constexpr int SupportedTopFlange = 53;
inline constexpr int SupportedWeb = 54;
inline constexpr int SupportedBottomFlange = 55;
inline constexpr int ConnectingElement = 56;
inline constexpr int EndPlateBolts = 57;
inline constexpr int BoltsInBeamWeb = 58;
inline constexpr int BoltsInSupporting = 59;
inline constexpr int FinPlateBolts = 60;
inline constexpr int Last = FinPlateBolts;

}  // namespace simple::reason

namespace simple {

/// The English text of reason `text`, the reader's or the library's, as the language
/// file "UK" holds it; empty for a number that names none.
std::string_view EnglishReason(int text);

}  // namespace simple
