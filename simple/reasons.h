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
inline constexpr int NoConnectionType = 36;     //!< [Joints] key, entry, type code
inline constexpr int NoBSStrength = 37;
inline constexpr int NoBSElements = 38;         //!< why
inline constexpr int NoBSCheck = 39;
inline constexpr int NoElement = 40;
inline constexpr int ElementNotPlate = 41;
inline constexpr int ElementNotCleat = 42;
inline constexpr int NoBoltLine = 43;
inline constexpr int FinPlateSplice = 44;
inline constexpr int SteelGradeNoBS = 45;       //!< material section, grade, part
inline constexpr int ThickerThanBSTable = 46;   //!< thickness keys, part
inline constexpr int BoltGradeNoBS = 47;        //!< material section, grade, bolts
inline constexpr int PartInTopCut = 48;         //!< part, depth
inline constexpr int PartInBottomCut = 49;      //!< part, depth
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
// Why a BS 5950-1 check or its elements could not be calculated.
inline constexpr int DivisionByZero = 61;
inline constexpr int NegativeRoot = 62;
inline constexpr int NotANumber = 63;
inline constexpr int NoTyingStrength = 64;
inline constexpr int BoltLinesShort = 65;
inline constexpr int BoltRowsShort = 66;
inline constexpr int CleatLegShort = 67;
inline constexpr int NoConnectingElement = 68;
inline constexpr int NeedsFinPlate = 69;
inline constexpr int NeedsWebCleat = 70;
inline constexpr int NeedsHeaderPlate = 71;
inline constexpr int NoWebBlockLimit = 72;
// A call that stopped because a file of a joint could not be written.
inline constexpr int CalculationStopped = 73;  //!< why
inline constexpr int CannotWrite = 74;         //!< file
// A bolt of the supported beam's web too near a cut of its notch or its end.
inline constexpr int RowNearTopCut = 75;        //!< row, bolts, distance, least
inline constexpr int RowNearBottomCut = 76;     //!< row, bolts, distance, least
inline constexpr int BoltsNearBeamEnd = 77;     //!< bolts, distance, least
// A bolt too near an edge of its own plate or cleat leg.
inline constexpr int RowNearOwnEdge = 78;       //!< row, bolts, edge distance symbol, distance, least
// A cleat leg's bolts whose holes reach the other leg or its root.
inline constexpr int BoltsInCleatRoot = 79;     //!< bolts, edge distance symbol, distance, t + r, least
// The quantities those name, 80 on, in the order of the English table.
inline constexpr int FirstQuantity = 80;
inline constexpr int LastQuantity = 108;
inline constexpr int Last = LastQuantity;

// The joint's geometry as the data file gives it, refused before any check takes it
// (webrules.h): the keys that give a refusal, then why, then the bound that clears it.
inline constexpr int FirstGeometry = 120;
inline constexpr int Keyed = 120;               //!< keys, why
inline constexpr int WithBound = 121;           //!< refusal, bound
inline constexpr int AtLeast = 122;             //!< what, least [mm]
inline constexpr int AtMost = 123;              //!< what, greatest [mm]
inline constexpr int PitchShort = 124;          //!< pitch number, bolts, pitch, formula, least, clause
inline constexpr int PartInTopFlange = 125;     //!< part, depth
inline constexpr int PartInBottomFlange = 126;  //!< part, depth
inline constexpr int ColumnOnAxis = 127;        //!< bolts
inline constexpr int HolesInWebWelds = 128;     //!< bolts, gauge, touching
inline constexpr int HolesInColumnRoot = 129;   //!< bolts, gauge, touching
inline constexpr int GapShort = 130;            //!< gap, least
inline constexpr int OtherSideLarger = 131;     //!< other side's shear, this side's
inline constexpr int WeldNoStrength = 132;
inline constexpr int HeaderOffWeb = 133;        //!< weld length
// A resistance at or below zero, or none at all: the last guard before a result.
inline constexpr int ResistanceNotAbove0 = 134;      //!< check, resistance
inline constexpr int ResistanceNotAbove0From = 135;  //!< check, resistance, figures
inline constexpr int SingleBolt = 136;          //!< bolts
inline constexpr int AtLeastCount = 137;        //!< what, least
inline constexpr int BeyondBeamDepth = 138;     //!< part, how far
inline constexpr int HolesNearFlangeEdge = 139; //!< bolts, distance, least
inline constexpr int LastGeometry = 139;
// Refusals of the joint's shape, after the reader's (common/simplefile.h).
inline constexpr int FirstGeometryMore = 150;
inline constexpr int GaugeShort = 150;          //!< bolts, gauge, formula, least, clause
inline constexpr int WebTooShallow = 151;       //!< the root (r, s_f), d_c, what spans it, its width
inline constexpr int LastGeometryMore = 151;
// What the joint's welds must be.
inline constexpr int FirstWelds = 160;
inline constexpr int FinPlateWeldLeg = 160;     //!< leg s, 0.8 t_p
inline constexpr int LastWelds = 160;
// What a material's strengths must be (common/strengthrules.h).
inline constexpr int FirstStrengths = 165;
inline constexpr int YieldAboveTensile = 165;    //!< section, fy, fu
inline constexpr int BeyondDinWeldFactor = 166;  //!< section, fy, alpha_w, greatest fy
inline constexpr int LastStrengths = 166;

}  // namespace simple::reason

namespace simple {

/// The English text of reason `text`, the reader's or the library's, as the language
/// file "UK" holds it; empty for a number that names none.
std::string_view EnglishReason(int text);

/// The quantity that a calculation error names (its English words as the checks give
/// them, "t_p of the fin plate") in the screen's language; as given when no text names it.
std::string ScreenQuantity(std::string_view english);

}  // namespace simple
