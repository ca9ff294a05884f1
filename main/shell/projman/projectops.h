// What the project manager does to the files of the working directory: projects made,
// renamed or moved, copied and deleted; joints appended, copied or moved between
// projects, deleted and exported as interface files; old joint tables converted before
// a project's table is opened. No widgets here: the windows call these and show what
// they report.
//
// Every operation that could lose data does its work in the order that loses nothing
// when a step fails: a moved joint is deleted from its project only once the target
// holds it, a renamed project's second file is moved back when the first cannot follow,
// and nothing ever replaces another project's files.
//
// Operations report a failure as the text to show (empty on success).
#pragma once

#include "model/filenotwritten.h"

#include <optional>
#include <string>
#include <vector>

struct sqlite3;
class TProject;
class TTable;

/// `<dir><name>.zpf` and `<dir><name>.zdf`.
std::string ProjectFilePath(const std::string& dir, const std::string& name);
std::string JointTablePath(const std::string& dir, const std::string& name);


/// The projects of `dir`: every "*.zpf" file's name less its last four characters, in
/// the order of their names (without regard to case, so the tree is the same on every
/// machine).
std::vector<std::string> ProjectNames(const std::string& dir);

/// Blanks around the name and dots at its ends removed, every run of dots made one dot:
/// "..a...b.." gives "a.b".
std::string NormaliseProjectName(const std::string& typed);

/// True when `<dir><name>.zpf` or `<dir><name>.zdf` exists.
bool ProjectExists(const std::string& dir, const std::string& name);

/// Why the project `name` cannot be made in `dir`: the name check of file-name parts,
/// or an existing project file or joint table of that name. Empty when it can.
std::string NewProjectProblem(const std::string& dir, const std::string& name);

/// Makes the project `name` in `dir` whole or not at all: its empty joint table, then
/// the project object switched to it (the working directory must be `dir`), given design
/// code 1 (Eurocode 3) and saved as its project file. Refused, with nothing written, for
/// the reasons of `NewProjectProblem`; a failure to write (a full disk, said so) leaves
/// nothing behind.
std::string CreateNewProject(TProject& project, const std::string& dir, const std::string& name);

/// Copies, or moves (renames), the project `name` of `fromDir` to `newName` in `toDir`:
/// the project file, and the joint table when there is one. A move onto itself does
/// nothing. Refused, with nothing changed, when the new name fails the name check or
/// another project's file stands under the new name; a move whose second file cannot
/// follow brings the first one back.
std::string TransferProject(const std::string& fromDir, const std::string& name,
                            const std::string& toDir, const std::string& newName, bool copy);

/// Deletes the project file and the joint table of `name` in `dir`.
std::string DeleteProjectFiles(const std::string& dir, const std::string& name);

/// Makes the joint table of the project `name` in `dir` ready to open: an old dBase
/// table "<name>.zdb" beside it is converted (when there is no joint table yet), an
/// existing joint table of another version converted, a missing one created. A failed
/// conversion keeps the original and is reported; the table is then not ready.
std::string PrepareJointTable(const std::string& dir, const std::string& name);

/// Converts the old dBase joint table "<base>.zdb" of every project "<base>.zpf" of
/// `dir`; the failures, one text each (the originals stay).
std::vector<std::string> ConvertOldDatabases(const std::string& dir);

/// Why the file at `path` cannot be opened as a project's joint table, with what the
/// user can do about it (a folder in its place, a device, a file of another kind);
/// empty when it is a joint table, a table of an older version (whose conversion says
/// what it finds) or is missing (and can be made).
std::string JointTableProblem(const std::string& path);

/// The joints of a joint table in table order: each one's ID and its record
/// (`TTable::RecordId`, what tells it from every other joint of the table for as long as
/// it lives, wherever others come and go).
struct TJointRows {
    std::vector<std::string> ids;
    std::vector<long long> records;
};

/// The joints of the joint table at `path`; nothing when it cannot be read.
TJointRows JointRows(const std::string& path);
/// The joints of the joint table open on `db`, read in one statement; nothing when it
/// cannot be read so.
std::optional<TJointRows> ReadJointRows(sqlite3* db);

/// The joint IDs of the joint table at `path`, in table order; nothing when it cannot
/// be read.
std::vector<std::string> JointIds(const std::string& path);

/// The ID a new joint gets.
extern const char* const NewJointId;

/// The IDs that more than one joint of `ids` holds (tables of older versions may), each
/// once, in the order of their first joint; empty IDs aside (those are asked for when
/// the joint is chosen).
std::vector<std::string> DuplicateJointIds(const std::vector<std::string>& ids);

/// `base` when no joint of `ids` holds it, else the first of "base 2", "base 3", ...
/// that none holds: a new joint never shares its ID.
std::string FreeJointId(const std::vector<std::string>& ids, const std::string& base);

/// Why the joint table at `path` (of the project `project`) cannot take a joint of the
/// ID `id`: another of its joints holds it. `ownRecord` (`TTable::RecordId`) is the joint
/// being renamed or moved within that table, whose own ID does not count; 0 for none.
/// Empty when it can.
std::string JointIdProblem(const std::string& path, const std::string& project,
                           const std::string& id, long long ownRecord = 0);

/// Appends a new joint to the open `table` with the ID `jointId`, the program's
/// version and the defaults of a new joint (no stiffeners, web or backing plates,
/// haunch, forces, corrosion or weld optimisation; positive moment; the supporting
/// member on its strong axis; both members symmetric; bolt threads in the shear
/// planes), and posts it. The new record is the current one.
void AppendNewJoint(TTable& table, const std::string& jointId = NewJointId);

/// Where a copied or moved joint went: its record (`TTable::RecordId`) and its place
/// (from 1) in the target table.
struct TCopiedJoint {
    long long record = 0;
    int recNo = 0;
};

/// Copies the joint of record `sourceRecord` (`TTable::RecordId`) of the joint table
/// `sourcePath` to the end of the project `targetProject`'s joint table in `targetDir`
/// under the ID `newId`; `move` then deletes the source record. The joint is found by
/// its record, never by its place: another program may have added or deleted joints
/// before it meanwhile; a record gone is refused, saying so. The target table is made
/// ready first (`PrepareJointTable`); an ID that another joint of the target holds is
/// refused (`JointIdProblem`; a joint moved within its own table keeps its own ID), with
/// nothing written. The copy reaches the target in one step, and the source record is
/// deleted only once the target holds the copy (within one table, in that same step),
/// so a failure at any step loses nothing. `copied` receives where the copy went.
std::string CopyJointToProject(const std::string& sourcePath, long long sourceRecord,
                               const std::string& targetDir, const std::string& targetProject,
                               const std::string& newId, bool move, TCopiedJoint* copied = nullptr);

/// Deletes record `recNo` (from 1) of the joint table at `path`.
std::string DeleteJointRecord(const std::string& path, int recNo);

/// Writes the interface file of the joint of record `record` (`TTable::RecordId`) of
/// the open `table` into `path`: the joint is read into `joint` (the working joint),
/// moment joints in the moment form, the others in the simple form. A record gone is
/// refused, naming `joint`'s ID. The file is replaced whole or not at all.
std::string ExportJoint(TTable& table, long long record, class TJointData& joint,
                        const std::string& path);
