// Primitives of the calculation notes: headings, value lines, lines that copy a
// check's stored result from the first-results file, and fixed blocks for materials,
// bolt distances, bolts, welds and the stored details of each kind of check.
#pragma once

#include "variables.h"

#include "common/ini.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace simple {

extern std::array<std::string, 21> LinePrefix;  //!< entry k: "#T" k times
extern std::array<std::string, 5> HeadingTag;   //!< entries 1 to 4: "#h1&" ... "#h4&"
extern int IndentLevel;
extern int HeadingBase;

/// The tab stops of the lines of a joint's part (caption, symbol, "=", value, unit):
/// the longest caption ("Pitch between bolt row 1 and 2") and symbol ("p_r1[1]")
/// clear of what follows.
inline constexpr const char* PartTabs = "#SetTabs,TL=10,TL=85,TL=95,TD=110,TL=120&";

/// Sets LinePrefix, HeadingTag, IndentLevel 0 and HeadingBase 1; every note writer
/// calls it first.
void InitNoteWriter();

/// A note number: "%8.2f" with "." whatever the locale.
std::string NoteNumber(double value);

/// "#h" n "&": the mark of a heading of depth n (HeadingTag's entry where it has one).
std::string HeadingMark(int n);
/// level "#h" n "&" caption.
void WriteHeading(int level, int n, std::string_view key);
/// The same heading, written only with figures under it and at their level (HeldHeading).
void WriteHeldHeading(int level, int n, std::string_view key);
/// Makes a check's section current for the lines that follow and, unless `key` is null,
/// writes the check's heading (caption `key` of that section) one below HeadingBase.
void WriteCheckHeading(const char* section, const char* key);
/// The heading the note has written a check's section under: its own, or the heading
/// its figures stand beneath (a bearing check's vertical and horizontal parts); empty
/// for a section the note has not reached since `ForgetCheckHeadings`.
std::string CheckHeadingOf(std::string_view section);
void ForgetCheckHeadings();
/// level "#t" caption "#t" symbol, and unless value is exactly -1: "#t=#t" number "#t" unit.
void WriteValueLine(int level, std::string_view key, std::string_view symbol,
                    std::string_view unit, double value);
/// Copies a stored result of the current section, indented by its level; a missing
/// result writes nothing.
void WriteResultLine(int level, std::string_view key, std::string_view captionKey,
                     const zub::IniFile& results);

void WriteMaterialBlock(const TMetalRec& metal, std::string_view s);
void WriteHolesBlock(const std::vector<double>& p, int n, std::string_view s);
void WriteBoltsBlock(const TBolts& bolts);
void WriteWeldsBlock(const TWelds& welds);

// Stored details of the checks, read from the current section of `results`.
void WriteBoltShearDetails(const zub::IniFile& results);
void WriteBearingDetails(int rows, int columns, const zub::IniFile& results);
void WriteGrossShearDetails(const zub::IniFile& results);
void WriteNetShearDetails(const zub::IniFile& results);
void WriteBlockShearDetails(const zub::IniFile& results);
void WriteBendingDetails(const zub::IniFile& results);
void WriteCentroidDetails(const zub::IniFile& results);
void WriteWeldDetails(const zub::IniFile& results);
void WriteBoltGroupDetails(const zub::IniFile& results);
void WriteNotchedSectionDetails(const zub::IniFile& results);

}  // namespace simple
