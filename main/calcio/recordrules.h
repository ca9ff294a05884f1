// The reader's rules of the moment library on the joint the form holds: the file the
// program would hand the library is written (as Calculate writes it) and read by the
// library's own rules (the code ranges and the welds of common/momentfile.h, the parts
// and the bolts' places of common/momentgeometry.h). Each fault becomes a finding of the
// form's check, worded as the library words it, its records named as the form's pages
// label their fields, with the library's bounds.
#pragma once

#include "model/checkreport.h"
#include "model/table.h"

#include <optional>
#include <string>
#include <vector>

class TJointData;
class TTable;

/// A record of the moment file as the form holds it: the input sheet and its heading,
/// the field's label on the page and the factor that turns the record's value into the
/// field's (-1 for the end plate's projection, which the form gives as e = -ep).
struct TRecordField {
    std::string sheet, title, label;
    double sign = 1.0;
};
TRecordField RecordField(int record, const TJointData& joint);

/// A record of the moment file in the screen's words ("end plate thickness",
/// "Stirnplattendicke"), as a message names one that no field of the form holds; its
/// number where it is none of the library's records.
std::string RecordWords(int record);

/// The findings of the library's reader on the file written of `joint` (the table's
/// current record being the joint's; `image`, where given, the record as the form would
/// store it, which the record's buffer takes for the writing and then gives back); none
/// for a simple joint, or where the writer cannot write the file (the check's own
/// findings say what is missing; where the writer words its refusal as a finding of a
/// page, that finding alone).
std::vector<TRecordFinding> MomentRecordFindings(TTable& table, TJointData& joint,
                                                 const std::optional<TTable::TBuffer>& image = std::nullopt);

/// What the form's check takes beside the joint: the record's flags
/// (`CheckInputsFromRecord`) and the reader's findings.
TCheckInputs FormCheckInputs(TTable& table, TJointData& joint,
                             const std::optional<TTable::TBuffer>& image = std::nullopt);

/// The library's words as the check says them: each record they name ("record 55
/// (Horizontal e2)", "records 20, 49 and 52", "(record 12)") given by the label of its
/// field on the form's pages, its own description left out. The library's protocol
/// keeps its record numbers; the user of the form knows the fields.
std::string InPageWords(const std::string& said, const TJointData& joint);

/// A bound as a finding says it: the field's label, "at least" or "at most", the value
/// in mm with the screen's decimal sign ("Vertical e1 at least 72.31 mm").
std::string RecordBoundText(const TRecordField& field, bool atLeast, double value);
