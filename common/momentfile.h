// The moment data file as the moment library reads it: the fields of its value lines,
// the one-column switches of its star lines, and one table of every record the library
// reads, each with the group whose code decides whether it is read, the kind of value
// and its bound, whether a component needs it above 0, and the value the library takes
// where the file gives none; the codes with the ranges the reader accepts. The library's
// reader checks a file through it, and the program reads a file another program handed
// over through it, so that the two cannot come to read one file in two ways.
#pragma once

#include "jointbounds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zub::momentfile {

/// A number field of a value line: blanks anywhere are left out, an all-blank field is
/// 0, a sign, a decimal point ("." or ",") and an exponent are optional, a field
/// without a point is the whole number written. None for anything else, "inf", "nan"
/// and values beyond the range of a double included.
std::optional<double> numberField(std::string_view field);

/// The fields of a value line: the record number (columns 1-4), the first value (6-14)
/// and the second (16-24); blanks stand for columns the line lacks.
struct ValueLine {
    double number = 0.0;
    double first = 0.0;
    double second = 0.0;
};

/// None when a field is no number or the record number is not whole: the reader stops
/// reading at such a line and refuses the file.
std::optional<ValueLine> valueLine(std::string_view line);

/// Records 1 to 300 are read; a line of any other number is ignored.
inline bool isRecord(double number) { return number >= 1.0 && number <= 300.0; }

/// A code as the reader takes it: the first value truncated toward zero, beyond the
/// 32-bit range the nearest 32-bit limit (so that every range check fails).
std::int32_t codeOf(double first);

/// The value of a record: its second value when that is above 0, else its first.
inline double valueOf(double first, double second) { return second > 0.0 ? second : first; }

/// The library's protocol line for a line it cannot read, numbered from 1: the line
/// shown with its printable characters, its first 40 columns.
std::string unreadableLine(long lineNumber, std::string_view line);

/// The one-column switches of the star lines: a digit, or a blank for 0, in the column
/// of its key.
enum class Switch { AlTStub, DesignProc, WeldDesign, CorrEnv, MomentSign, MnInter };

struct SwitchKey {
    Switch which;
    std::string_view key;  //!< in capitals; a line matches when it begins with it
    int column;            //!< 1-based column of the digit
};

std::span<const SwitchKey> switchKeys();

/// The switch that the upper-case copy `up` of a star line sets, or none.
const SwitchKey* switchOf(std::string_view up);

/// The digit at `column` of the star line (a blank or a line too short: 0); none when
/// it is neither a digit nor a blank: the reader stops reading at such a line.
std::optional<int> switchDigit(std::string_view line, int column);

/// Which code decides whether the reader reads a record.
enum class Group {
    Code,           //!< the codes themselves, always read
    Always,         //!< forces, partial factors and the further values
    Welds,          //!< record 8 = 1
    Beam,           //!< record 3 not 0
    Column,         //!< record 4 not 0
    Haunch,         //!< record 15 not 0
    EndPlate,       //!< record 5 not 0
    TopCleat,       //!< record 6 not 0
    BottomCleat,    //!< record 7 not 0
    BackingPlates,  //!< record 9 = 1
    WebPlates,      //!< record 10 not 0
    Stiffeners,     //!< record 11 not 0
    BoltsTension,   //!< record 12 = 1
    BoltsShear,     //!< record 13 not 0
    WeldedPanel,    //!< record 221 = 1
};

/// One record of the file.
struct Record {
    int number;
    Group group;
    const char* what;  //!< its name in the protocol
    /// The kind whose bound the value must keep; none for a code or a count.
    std::optional<bounds::Quantity> kind = std::nullopt;
    /// A component divides by it or takes it as the size of a part: given, it must be
    /// above 0.
    bool positive = false;
    /// False for a record that the program writes for itself (and reads back) and the
    /// library does not read.
    bool read = true;
    /// Where the value is 0 the library takes that of this record (the second flange
    /// takes the first's); 0 for none.
    int zeroTakes = 0;
    /// Above 0: the value the library takes where the record is not above 0 (the
    /// partial factors).
    double standard = 0.0;
    /// Codes: the protocol text of a code out of range, and the range; 0 for none.
    int text = 0;
    int lowest = 0;
    int highest = 0;
    /// Codes: a value inside the range that the reader refuses all the same.
    std::optional<int> refused = std::nullopt;
};

/// Every record of the file, the groups in the order the reader reads them.
std::span<const Record> records();

/// The record `number`, or none when the library does not know it.
const Record* recordOf(int number);

/// The protocol texts of the switches out of range: design procedure 1..3, weld design
/// 1..2, moment sign 1..4.
struct SwitchRange {
    Switch which;
    int text;
    int lowest;
    int highest;
};
std::span<const SwitchRange> switchRanges();

/// What a reader has taken from a file.
class Source {
public:
    virtual ~Source() = default;
    /// A line gives record n (1..300).
    virtual bool given(int n) const = 0;
    /// Its value: the second value when above 0, else the first; 0 when not given.
    virtual double value(int n) const = 0;
    /// Its first value alone; 0 when not given.
    virtual double first(int n) const = 0;
    /// The value of a switch (0 when the file sets none).
    virtual int switchValue(Switch s) const = 0;
    /// `codeOf` the record's first value.
    std::int32_t code(int n) const { return codeOf(first(n)); }
};

/// True when the reader reads the records of group `g` from a file of these codes.
bool groupRead(Group g, const Source& file);

/// The protocol texts of the codes and switches that the reader refuses, in the order
/// it writes them.
std::vector<int> codeFaults(const Source& file);

/// Each record given, of a group the reader reads, that a component needs above 0 and
/// that is not: "Data error: record 51 (end plate thickness) = 0 must be greater than
/// 0."
std::vector<std::string> positiveFaults(const Source& file);

/// Each record given, of a group the reader reads, whose value lies beyond the bound of
/// its kind: "Data error: record 51 (end plate thickness) = 1e+308 mm lies beyond 500
/// mm: no steel joint has such a value."
std::vector<std::string> boundFaults(const Source& file);

/// The protocol text of a file whose lines give no record: nothing to calculate.
inline constexpr int kTextNoJoint = 680;
/// The protocol text that follows a refused code: what to do about it.
inline constexpr int kTextHowToMend = 601;

}  // namespace zub::momentfile
