// Values that no steel joint has: a thickness of 1e308 mm, a strength of a million
// N/mm², a design moment of 1e308 kNm; and parts given without size or strength (a
// beam of height 0, a bolt of no area). The components would calculate with them and
// report a result; each such record of the data file is a data error instead.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zub::momentfile {
struct Bound;
struct GeometryFault;
}

namespace zub::momentfile {
class Source;
}

namespace zub::moment {

/// True when the data file last read gives record n (1..300).
bool recordGiven(int n);

/// The records and switches of the data file last read, for the checks of the table of
/// records that the program's import reads too.
const momentfile::Source& recordsRead();

/// Keeps the records of the data file just read as the joint as its file gives it
/// (the first read of a call): the inputs a refusal names are these, also in the pass
/// of the negative moment, which reads the joint turned.
void keepRecordsAsGiven();
const momentfile::Source& recordsAsGiven();

/// A record as a reason names it: its number, and on an English screen the record
/// table's name after it ("58 (end plate pitch 1)").
std::string recordNamed(int number);

/// Writes the records that the joint's codes call for, that a component needs above 0
/// and that the file does not give, in one keyed line, and sets the error flag; false
/// when there was one. Such a file ends before its joint does.
bool checkcomplete(std::int32_t& flag);

/// Writes the reason to the protocol and sets the error flag when the beam is welded (to
/// its end plate or to the column) and the file gives no welds (record 8 is not 1):
/// false then. Without its welds neither the joint's moment nor its shear resistance is
/// known, and the verdict must not depend on what the file leaves out.
bool checkwelds(std::int32_t& flag);

/// Writes each record given that a component divides by or takes as the size of a part
/// and that is not greater than 0, or lies below the least value of its kind, to the
/// protocol and sets the error flag; false when there was one. (A record the file leaves
/// out is left to the checks of its component.)
bool checkpositive(std::int32_t& flag);

/// Writes each bolt hole that overlaps another or reaches past the edge of its plate
/// (common/boltholes.h) to the protocol, naming the records that place it, and sets the
/// error flag; false when there was one. A bearing factor or a row's tension area of
/// such holes would be calculated negative or of no material.
bool checkholes(std::int32_t& flag);

/// Writes each hole of the flange cleats' bolts that a bolt cannot be put in as the file
/// places it (common/cleatholes.h) to the protocol, with the records that place it and
/// the values that clear it, and sets the error flag; false when there was one.
bool checkcleats(std::int32_t& flag);

/// Writes each part the joint's configuration needs and the file does not give, and
/// each bolt of the end plate that no shop can place where the file puts it
/// (common/momentgeometry.h), with the records it comes from and the value of a record
/// that clears it, and sets the error flag; false when there was one. The joint as the
/// file gives it is checked, not the turned copy of the negative moment's pass.
bool checkgeometry(std::int32_t& flag);

/// The inputs of a refusal as its line lists them: "record 35 (column width) = 75 mm,
/// record 50 (end plate width) = 200 mm", each record the file gives with the value it
/// takes it with; a record of 0 that says nothing (one that then takes another's
/// value, a partial factor's own, a part the file has not) is left out.
std::string inputsOf(std::span<const int> records);
/// The record of the column's fillet at its web: its root radius (38), or where it has
/// none the throat of its welds (39).
int rootRecordOfColumn();
/// Writes the line "Inputs: ..." of a refusal.
void lineInputs(std::span<const int> records);
inline void lineInputs(std::initializer_list<int> records) { lineInputs(std::span(records.begin(), records.size())); }

/// Writes the line of a geometry rule's refusal: its reasons with their values, each
/// record named.
void lineFault(const momentfile::GeometryFault& fault);

/// Writes the line that gives the values of records that clear a refusal, rounded the
/// safe way: "Typed, any of these calculates: record 37 (column web thickness) at
/// least 4.26 mm; record 34 (column height) at most 631.93 mm."
struct ClearingBound {
    int record;
    bool atLeast;
    double value;  //!< a length [mm]
};
void lineBounds(const std::vector<ClearingBound>& bounds);
/// The same, then each bound that clears only with a second, typed together.
void lineBounds(const std::vector<ClearingBound>& bounds,
                const std::vector<std::pair<momentfile::Bound, momentfile::Bound>>& together);

/// Writes a warning that names the pitch of 0 that ends the end plate's bolt rows and
/// the rows the file gives, where a pitch of 0 follows its last row.
void noteRowsEnd();

/// Writes each record that the reader takes for this joint and whose value lies beyond
/// the bound of its kind (common/jointbounds.h) to the protocol and sets the error flag;
/// false when there was one.
bool checkbounds(std::int32_t& flag);

/// Writes each part whose strengths the library does not take (a yield strength above
/// the tensile strength; under DIN 18800 one beyond its weld factor, common/
/// strengthrules.h) to the protocol, naming its records and their values, and sets the
/// error flag; false when there was one.
bool checkstrengths(std::int32_t& flag);

}  // namespace zub::moment
