// Pieces shared by the sections of the column-side chapter: the web panel and the web
// in compression, the column flange in bending and the column web in tension.
//
// Lines are composed from the builders of linegen.h; a value stands in the note's
// number field of 11 characters with 2 decimals unless a section says otherwise.
#pragma once

#include "engine/outfiles.h"
#include "note/linegen.h"
#include "note/rowgroupflags.h"

#include <string>
#include <string_view>

namespace zub::moment::colside {

// Units as the note prints them (Windows-1252).
inline constexpr const char* kMm = "mm";
inline constexpr const char* kCm2 = "cm\xB2";
inline constexpr const char* kStress = "N/mm\xB2";
inline constexpr const char* kForce = "kN";
inline constexpr const char* kPlasticMoment = "Nm";

/// A value in the note's number field: 11 characters, 2 decimals.
std::string value(double v);

/// The spacer line (text 1) at the given level.
void spacer(OutFile& note, int level);

/// The absolute value of the joint configuration: 1, 2 beam to column, 3, 4 at the
/// column end, 5 beam splice.
int configuration();

/// n, the bolt rows of the joint, held within the ten rows the components report.
int boltRows();

/// nt, the bolt rows that the assembly takes, held within the ten rows as well.
int rowsInUse();

/// rs, the bolt rows above the tension stiffener, held within 0..n.
int rowsAboveStiffener();

/// Whether some group of rows i to j (1 <= i <= 9, i < j <= 10) has its flag set.
bool anyGroup(const GroupFlagTable& flags);

/// R(k): "*", two blanks, the word for a bolt row (text 260), one blank, k.
std::string rowLabel(int k);

/// Text n whole, after `indent` blanks: `ltext`(text n, L(n), indent).
NotePiece wholeText(int n, int indent);

/// A built label whole, after `indent` blanks: `ltext`(label, its length, indent); it
/// refers to the label, as any piece does.
NotePiece wholeLabel(std::string_view label, int indent);

/// The compression stiffener flag while the column flange section is written: the
/// arrangements with a stiffener that does not hold the flange are written as not
/// stiffened on the compression side. The flag is given back when the section ends,
/// whichever way it ends.
class FlangeCompressionStiffenerView {
public:
    FlangeCompressionStiffenerView();
    ~FlangeCompressionStiffenerView();
    FlangeCompressionStiffenerView(const FlangeCompressionStiffenerView&) = delete;
    FlangeCompressionStiffenerView& operator=(const FlangeCompressionStiffenerView&) = delete;

private:
    int saved_;
};

/// Rows of a column flange stiffened on the tension side, from the top of the column
/// down, between the effective-length heading and the row groups.
void stiffenedFlangeRows(OutFile& note);

/// Resistance of the column flange in bending. False when the column flange of a
/// welded joint is too weak: the note then ends with its message and the protocol
/// holds the reasons.
bool columnFlangeResistance(OutFile& note);

/// Stiffness of the column flange in bending (none for a welded joint).
void columnFlangeStiffness(OutFile& note);

}  // namespace zub::moment::colside
