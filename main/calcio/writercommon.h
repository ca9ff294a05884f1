// What the moment and the simple interface files share: the time stamp of their title
// and the creator line.
#pragma once

#include <string>

class TInterfaceWriter;
class TJointData;
class TMetal;
class TTable;

/// Saves the collected file into `path`, or, where `path` is null, into the working
/// folder's data file under the spelling the folder holds. The path written.
std::string SaveInterfaceFile(const TInterfaceWriter& w, const std::string* path);
/// `WriteMomentInterfaceFile` into `path` or, where it is null, as `SaveInterfaceFile`.
std::string WriteMomentInterfaceFileTo(TTable& table, TJointData& joint, const std::string* path);
/// The current date and time in the locale's short formats, two blanks between them
/// (one reading of the clock for both).
std::string CurrentDateTimeText();
/// "Created=Zub for " + the caller in interface mode, else "Created=Zub".
std::string CreatedText();
/// A folder of this machine (its name as the file system spells it, UTF-8) as the
/// files name it: in their single-byte code page, where that page holds every letter
/// of it; as it stands otherwise.
std::string FolderText(const std::string& folder);

/// `TMetal::PartFy` and `PartFu`: f_y and f_u [N/mm²] of a material's part as the
/// data file carries them.
double PartFy(const TMetal& material, int part, double t);
double PartFu(const TMetal& material, int part, double t);
