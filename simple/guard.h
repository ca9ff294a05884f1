// The last guard before a result: a resistance at or below zero, or not finite, is no
// resistance, and never reaches the results as one. Every resistance a check records
// passes here; the first that is none stops the joint, and the protocol names the check
// as the note labels it, what it gave and the figures at or below zero it came from.
// The rules of the joint's geometry (webrules.h) refuse what they know before a check
// runs; this guard holds for whatever they do not know.
#pragma once

#include "variables.h"

#include "common/ini.h"

#include <optional>
#include <string>
#include <string_view>

namespace simple {

/// A resistance that is none: where it was recorded and what it was.
struct TNoResistance {
    std::string section;  //!< the check's section of the first-results file
    std::string symbol;   //!< its symbol in the report markup ("F#Db,Rd#d")
    double value = 0.0;   //!< as recorded
    std::string unit;     //!< "kN", "kNm"
};

/// Forgets what an earlier joint gave.
void ResetGuard();
/// A resistance recorded in the section `CurrentSection` with `formula` ("symbol = ..."):
/// the first at or below zero, or not finite, is kept.
void GuardResistance(std::string_view formula, double value, std::string_view unit);
/// The first resistance of the joint that is none, if any.
const std::optional<TNoResistance>& NoResistanceFound();

/// Markup of a record as plain text: "#D...#d" a subscript after "_", "#U...#u" after "^",
/// a letter of the Symbol font by its Greek name ("#Sa" alpha).
std::string PlainSymbol(std::string_view markup);

/// The figures of a section of the first-results file at or below zero, each "symbol =
/// formula = value unit" as plain text, one after the other: not the forces (the
/// resistance and those worked out of it), nor the bolts' signed places about their
/// centroid (r_x, r_y). A tying check that declines says why in an entry of its own.
std::string FiguresNotAbove0(const zub::IniFile& results, std::string_view section);

/// Why a joint to Eurocode 3 or DIN 18800 whose check gave a resistance that is none
/// (`NoResistanceFound`) is not calculated, in the screen's language: the check as its
/// note labels it, what it gave and the figures at or below zero it came from.
std::string EurocodeNoResistance(TJoint& joint);
/// The same of a joint to BS 5950-1 whose check `none` gave one.
std::string BSNoResistance(const TJoint& joint, const RResFail& none);

}  // namespace simple
