// Beam-side chapter of a moment-sign pass (`out_result2`): the sections it writes in
// turn and the line forms they share.
//
// Every section prints the report values of its component as they stand after the
// column-side chapter of the same pass converted them in place (forces kN, plastic
// moments N m, the beam's moment kN m; lengths mm, stiffness coefficients mm). None of
// them changes a record.
#pragma once

#include "note/linegen.h"

#include <string>
#include <string_view>

namespace zub::moment {

class OutFile;

// Sections, in the order of the note; each is written only when its component ran.
/// End plate in bending: T-stub geometry and effective lengths of rows and groups.
void outresultPlateGeometry(OutFile& note);
/// End plate in bending: resistances of rows and groups, stiffness coefficients k5.
void outresultPlateResistance(OutFile& note);
/// Bolts in tension, beam flange and web in compression, column on its weak axis,
/// beam web in tension.
void outresultBoltsBeam(OutFile& note);
/// Flange cleat in bending and the bolts of the flange cleats.
void outresultCleats(OutFile& note);
/// Haunch flange and beam web in compression at the haunch.
void outresultHaunch(OutFile& note);

namespace beamside {

// Unit pieces of a value line.
inline constexpr std::string_view kMm = "mm";
inline constexpr std::string_view kKN = "kN";
inline constexpr std::string_view kKNm = "kNm";
inline constexpr std::string_view kNm = "Nm";

/// A value as most lines print it: 11 characters, 2 decimals.
std::string F(double value);

/// A whole number without blanks: "[n]".
std::string num(int n);

/// Text n whole after `indent` blanks (its fill kept up to its own length).
NotePiece whole(int text, int indent);

/// A built text whole after `indent` blanks; it refers to the text, as any piece does.
NotePiece whole(std::string_view text, int indent);

/// Row heading: text 260, the row number in two characters, a blank, text `text`;
/// at most 80 characters.
std::string rowHeading(int row, int text);

/// Text n trimmed, or several texts and numbers joined by single blanks, cut at 80
/// characters like the note's label buffers.
std::string label80(std::string built);

/// The spacer line (text 1) at `level`.
void spacer(OutFile& note, int level);

/// A line of the note that is not a note line: it marks a variant of this chapter that
/// the note's reader skips.
void variantMarker(OutFile& note, int number);

/// The formula reference of the T-stub resistances: the alternative formulas when the
/// data file asks for them.
std::string_view tstubFormulas();

}  // namespace beamside

}  // namespace zub::moment
