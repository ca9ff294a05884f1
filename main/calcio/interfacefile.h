// Writing a joint for its calculation library, and reading a moment joint back.
#pragma once

#include "momentrecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TJointData;
class TTable;

/// The data file of a calculation: `InterfaceFileName` in the working directory (an
/// existing file of that name in any case is the file).
std::string InterfaceFilePath();

/// Writes the interface file of `joint` into `path`: the moment interface file for a
/// moment joint (framing 2), the simple interface file for every other joint. `table`
/// is the joint table positioned on the joint's record. The file is replaced whole or
/// not at all; raises EInterfaceFileError (interfacewriter.h) with the message to show.
/// The joint's interface configuration (`IfConfig`, `IfDoubleSided`, `IfColumnEnd`) is
/// set only when the file was written.
void WriteInterfaceFile(TTable& table, TJointData& joint, const std::string& path);

/// `WriteInterfaceFile` into the working directory's data file (`InterfaceFilePath`),
/// whose spelling is looked for only where no file of exactly that name is there. The
/// path written.
std::string WriteInterfaceFile(TTable& table, TJointData& joint);

/// The simple interface file of `joint` as the program writes it, written nowhere;
/// `table` is the joint table positioned on the joint's record.
std::string SimpleInterfaceText(TTable& table, const TJointData& joint);

/// `into` (the simple file handed over, or the caller's file as it is now) with what
/// `joint` changed since it was taken in (simplefile::ApplyChanges); none when the file
/// handed over is not held whole or `joint` is another joint.
std::optional<std::string> SimpleFileWithChanges(TTable& table, const TJointData& joint, std::string_view into);

/// The moment interface file of `joint` into `path`; as `WriteInterfaceFile`.
void WriteMomentInterfaceFile(TTable& table, TJointData& joint, const std::string& path);

/// The text of the moment interface file of `joint`, written nowhere; raises
/// EInterfaceFileError as the writer does, but, `forPlaces`, writes a member's strengths
/// its material lacks as not given (TInterfaceWriter::ForPlaces).
std::string MomentInterfaceText(TTable& table, TJointData& joint, bool forPlaces = false);

/// `WriteInterfaceFile`, its failure shown in a message box. False when it failed.
bool WriteInterfaceFileReported(TTable& table, TJointData& joint, const std::string& path);
/// The same for the working directory's data file, as `WriteInterfaceFile(table, joint)`.
bool WriteInterfaceFileReported(TTable& table, TJointData& joint);

/// Takes a moment interface file into `joint`: every value the writer puts into the file
/// (codes, members and their materials for all parts, end plate and its bolts, welds,
/// backing plates, web plates, stiffeners, haunch, forces, the moment sign and the
/// switches of its star lines); a value the file does not hold keeps the joint's. The
/// file may be another program's, in the program's star lines or in the library's: the
/// connection then follows from the component codes, the sections from the library's
/// descriptions or the dimensions of the records, the grades from the strengths; a bolt
/// keeps a nut, head or washers of its own, and stiffeners and web plates of no grade or
/// strength take the column's steel. Saves the joint into the current record of `table`,
/// which is in edit or insert state (the caller posts and refreshes the main window).
/// An empty path does nothing. False, with the joint unchanged, when the file cannot be
/// read.
bool ImportMomentInterfaceFile(const std::string& path, TJointData& joint, TTable& table);

/// What the moment file `joint` gives on the current record of `table` loses of the
/// file `handed` (its bytes): the values the library would read differently from the
/// two (MomentRecordsNotKept). When the joint cannot be written at all, `problem` is the
/// writer's message. `written`, where given, receives the file written of the joint
/// (empty when it could not be written).
std::vector<TMomentNotHeld> MomentFileNotKept(TTable& table, TJointData& joint, const std::string& handed,
                                              std::string& problem, std::string* written = nullptr);
