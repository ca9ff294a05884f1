#include "projectops.h"

#include "model/datmodul.h"
#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/oldtable.h"
#include "model/project.h"
#include "model/table.h"
#include "model/tableconvert.h"
#include "model/userpaths.h"

#include "common/codepage.h"
#include "common/files.h"

#include <algorithm>
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

const char* const NewJointId = "New joint";

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Something stands at `path`: a file, or anything else, a link too (dangling or not).
/// What stands at a name is never replaced by another project's file.
bool exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

/// Both paths name one file that exists.
bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

std::string nameRefused(const std::string& name, const std::string& problem)
{
    return LangFormat("Project", "NameRefused", {name, problem});
}

std::string fileFailed(const std::string& path, const std::string& what)
{
    // The path as the file system spells it, shown in the program's code page.
    return LangFormat("Project", "FileFailed", {zub::PathAsText(path), what});
}

// The message of a copy to `to` that failed with the system's `error`: a full disk
// (or a quota, or a limit on a file's size) says so.
std::string copyFailed(const std::string& to, int error)
{
    if (zub::diskFullError(error))
        return LangFormat("Project", "CopyDiskFull", {to});
    return fileFailed(to, std::strerror(error));
}

// A copy of `from` written whole under a work name in the folder of `to` (flushed, with
// the mode of `from`), for `publishCopy` to give it its name: the work name, with the
// identity of the file made in `made`, or "" with `error` telling why and nothing left
// behind.
std::string copyToWorkFile(const std::string& from, const std::string& to, std::string& error,
                           zub::FileIdentity& made)
{
    std::string work;
    bool sourceFailed = false;
    if (const int failure = zub::copyBeside(from, to, work, made, sourceFailed); failure != 0) {
        error = sourceFailed ? FileNotWrittenMessage(from, failure) : copyFailed(to, failure);
        return {};
    }
    return work;
}

// Gives the complete work file `made` its name `to`, never in place of a file of that
// name that appeared meanwhile. False, with the work file removed, when it cannot.
bool publishCopy(const std::string& work, const zub::FileIdentity& made, const std::string& to,
                 std::string& error)
{
    if (zub::renameNoReplace(work, to))
        return true;
    error = errno == EEXIST ? LangText("Project", "MsgProjectExists") : fileFailed(to, std::strerror(errno));
    zub::removeOwnFile(work, made);
    return false;
}

/// Moves `from` to `to`, where nothing may stand (nothing there is ever replaced, a
/// dangling link neither): renamed in place, or, to another file system, copied whole
/// and published under its name before the original, found as a file of one name, is
/// removed. False, with `from` kept, when neither works.
bool moveFile(const std::string& from, const std::string& to, std::string& error)
{
    if (zub::renameNoReplace(from, to))
        return true;
    const int failure = errno;
    // A move that changes only the case of the name, where the file system sees one name.
    if (failure == EEXIST && sameFile(from, to)) {
        if (zub::renameToOwnName(from, to))
            return true;
        error = errno == EEXIST ? LangText("Project", "MsgProjectExists") : fileFailed(to, std::strerror(errno));
        return false;
    }
    if (failure != EXDEV) {
        error = failure == EEXIST ? LangText("Project", "MsgProjectExists") : fileFailed(to, std::strerror(failure));
        return false;
    }
    const zub::FileIdentity original = zub::soleFileAt(from);
    if (!original.known()) {
        error = FileNotWrittenMessage(from, zub::ownFileRefusal(from));
        return false;
    }
    zub::FileIdentity copied;
    const std::string work = copyToWorkFile(from, to, error, copied);
    if (work.empty())
        return false;
    if (!publishCopy(work, copied, to, error))
        return false;
    if (!zub::removeOwnFile(from, original)) {
        zub::removeOwnFile(to, copied);
        error = fileFailed(from, "not removed");
        return false;
    }
    return true;
}

/// Why the joints of the project `name` in `dir` cannot be read: what stands in place
/// of its joint table, a table whose header does not hold, or an old table (at its
/// table's name or beside it) that does not convert (converted here when it does).
/// Empty when they can be read, and for a project without any table.
std::string unreadableTable(const std::string& dir, const std::string& name)
{
    const std::string zdf = JointTablePath(dir, name);
    if (exists(zdf)) {
        if (std::string problem = JointTableProblem(zdf); !problem.empty())
            return problem;
        if (TTable::IsTableFile(zdf))
            return {};
        if (std::string fault = OldTableHeaderFault(zdf); !fault.empty())
            return fault;
        return PrepareJointTable(dir, name);
    }
    const std::string old = zub::findFileNoCase(dir, name + ".zdb");
    if (!exists(old))
        return {};
    if (std::string fault = OldTableHeaderFault(old); !fault.empty())
        return fault;
    return PrepareJointTable(dir, name);
}

}  // namespace

std::string ProjectFilePath(const std::string& dir, const std::string& name)
{
    return ProjectFileOf(dir, name, ".zpf");
}

std::string JointTablePath(const std::string& dir, const std::string& name)
{
    return ProjectFileOf(dir, name, ".zdf");
}

std::vector<std::string> ProjectNames(const std::string& dir)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() > 4 && lower(file.substr(file.size() - 4)) == ".zpf" &&
            it->is_regular_file(ec))
            names.push_back(ProjectNameOfFile(file.substr(0, file.size() - 4)));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a), lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
    // A project whose files an earlier version named in the code page, beside one of
    // the same name in UTF-8, is listed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string NormaliseProjectName(const std::string& typed)
{
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    std::string name = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    name.erase(0, name.find_first_not_of('.') == std::string::npos ? name.size()
                                                                     : name.find_first_not_of('.'));
    while (!name.empty() && name.back() == '.')
        name.pop_back();
    std::string result;
    for (size_t i = 0; i < name.size(); ++i)
        if (!(name[i] == '.' && i + 1 < name.size() && name[i + 1] == '.'))
            result += name[i];
    return result;
}

bool ProjectExists(const std::string& dir, const std::string& name)
{
    return exists(ProjectFilePath(dir, name)) || exists(JointTablePath(dir, name));
}

std::string NewProjectProblem(const std::string& dir, const std::string& name)
{
    if (const std::string problem = FileNameProblem(name); !problem.empty())
        return nameRefused(name, problem);
    if (ProjectExists(dir, name))
        return LangText("Project", "MsgProjectExists");
    return {};
}

std::string CreateNewProject(TProject& project, const std::string& dir, const std::string& name)
{
    if (std::string problem = NewProjectProblem(dir, name); !problem.empty())
        return problem;
    // A project is made whole or not at all: its joint table first, then the project
    // file that lists it, written whole. When the second cannot be written (a full
    // disk), the table that this call made goes again: a project file without its table
    // would be listed, and could not be opened.
    const std::string table = JointTablePath(dir, name);
    zub::FileIdentity tableMade;
    try {
        CreateJointTable(dir, table.substr(dir.size()));
        tableMade = zub::FileIdentity::at(table);
    } catch (const EDatabaseError& e) {
        if (e.Cause() == EDatabaseError::TCause::DiskFull)
            return LangFormat("Project", "NewDiskFull", {name, zub::PathAsText(dir)});
        return LangFormat("Project", "TableNotMade", {zub::PathAsText(table), name, std::string(e.what())});
    }
    // A project of the same name in another folder may be the open one: switched
    // through no name, the project loads the new file.
    project.SetName("");
    project.SetName(name);
    project.SetDesignCode(1);
    if (!project.Save()) {
        const int error = project.SaveError();
        project.SetName("");
        zub::removeOwnFile(table, tableMade);
        if (zub::diskFullError(error))
            return LangFormat("Project", "NewDiskFull", {name, zub::PathAsText(dir)});
        return FileNotWrittenMessage(ProjectFilePath(dir, name), error);
    }
    return {};
}

std::string TransferProject(const std::string& fromDir, const std::string& name,
                            const std::string& toDir, const std::string& newName, bool copy)
{
    if (const std::string problem = FileNameProblem(newName); !problem.empty())
        return nameRefused(newName, problem);
    const std::string fromZpf = ProjectFilePath(fromDir, name);
    const std::string fromZdf = JointTablePath(fromDir, name);
    const std::string toZpf = ProjectFilePath(toDir, newName);
    const std::string toZdf = JointTablePath(toDir, newName);
    if (!exists(fromZpf))
        return fileFailed(fromZpf, "not found");
    if (fromZpf == toZpf)
        return copy ? LangText("Project", "MsgProjectExists") : std::string();
    // A project whose joints cannot be read goes nowhere: its copy would be a project
    // without them, its table (or the old one beside it) left behind by a move.
    if (std::string problem = unreadableTable(fromDir, name); !problem.empty())
        return LangFormat("Project", copy ? "CopyRefused" : "MoveRefused", {name, problem});
    const bool hasTable = exists(fromZdf);
    // Another project's files under the new name are never replaced; a move that only
    // changes the case of the name finds its own files there.
    const bool zpfTaken = exists(toZpf) && (copy || !sameFile(toZpf, fromZpf));
    const bool zdfTaken = exists(toZdf) && (copy || !hasTable || !sameFile(toZdf, fromZdf));
    if (zpfTaken || zdfTaken)
        return LangText("Project", "MsgProjectExists");

    std::string error;
    if (copy) {
        // Both files are written whole under work names first and take their names
        // only then: a copy that fails (a full disk) leaves nothing that blocks the
        // name or passes for a project. Only the files made here are removed again, each
        // by its identity.
        zub::FileIdentity zdfMade, zpfMade;
        const std::string workZdf = hasTable ? copyToWorkFile(fromZdf, toZdf, error, zdfMade) : std::string();
        if (hasTable && workZdf.empty())
            return error;
        const std::string workZpf = copyToWorkFile(fromZpf, toZpf, error, zpfMade);
        if (workZpf.empty()) {
            if (hasTable)
                zub::removeOwnFile(workZdf, zdfMade);
            return error;
        }
        if (hasTable && !publishCopy(workZdf, zdfMade, toZdf, error)) {
            zub::removeOwnFile(workZpf, zpfMade);
            return error;
        }
        if (!publishCopy(workZpf, zpfMade, toZpf, error)) {
            if (hasTable)
                zub::removeOwnFile(toZdf, zdfMade);
            return error;
        }
        return {};
    }
    if (hasTable && !moveFile(fromZdf, toZdf, error))
        return error;
    if (!moveFile(fromZpf, toZpf, error)) {
        std::string back;
        if (hasTable)
            moveFile(toZdf, fromZdf, back);
        return error;
    }
    return {};
}

std::string DeleteProjectFiles(const std::string& dir, const std::string& name)
{
    // Only the project's own files go, each a regular file of one name: what else stands
    // at a name (a folder, a FIFO, a link, a file of other names) is named and left, and
    // then nothing of the project is removed.
    const std::string paths[] = {ProjectFilePath(dir, name), JointTablePath(dir, name)};
    zub::FileIdentity found[2];
    for (int i = 0; i < 2; ++i) {
        const int refusal = zub::ownFileRefusal(paths[i]);
        if (refusal == ENOENT)
            continue;
        if (refusal != 0)
            return FileNotWrittenMessage(paths[i], refusal);
        found[i] = zub::soleFileAt(paths[i]);
    }
    for (int i = 0; i < 2; ++i) {
        if (!found[i].known())
            continue;
        errno = 0;
        if (!zub::removeOwnFile(paths[i], found[i]))
            return FileNotWrittenMessage(paths[i], zub::ownFileRefusal(paths[i]));
        const zub::FileIdentity after = zub::FileIdentity::at(paths[i]);
        if (after.known() && after.device == found[i].device && after.inode == found[i].inode)
            return fileFailed(paths[i], std::strerror(errno != 0 ? errno : EACCES));
    }
    return {};
}

std::string PrepareJointTable(const std::string& dir, const std::string& name)
{
    const std::string table = JointTablePath(dir, name).substr(dir.size());
    try {
        if (!exists(dir + table)) {
            const std::string old = zub::findFileNoCase(dir, name + ".zdb");
            if (!old.empty() && exists(old))
                ConvertJointDatabase(dir, fs::path(old).filename().string(), 1);
        }
        if (exists(dir + table))
            ConvertJointDatabase(dir, table, 1);
    } catch (const std::exception& e) {
        return LangFormat("Project", "ConvertFailed", {name, ConvertFailureReason(e)});
    }
    // No table and no old one: made anew, which is no conversion of anything.
    if (!exists(dir + table)) {
        try {
            CreateJointTable(dir, table);
        } catch (const std::exception& e) {
            return LangFormat("Project", "TableNotMade", {zub::PathAsText(dir + table), name, std::string(e.what())});
        }
    }
    return {};
}

std::vector<std::string> ConvertOldDatabases(const std::string& dir)
{
    std::vector<std::string> failures;
    for (const std::string& name : ProjectNames(dir)) {
        const std::string old = zub::findFileNoCase(dir, name + ".zdb");
        if (old.empty() || !exists(old))
            continue;
        try {
            ConvertJointDatabase(dir, fs::path(old).filename().string(), 1);
        } catch (const std::exception& e) {
            failures.push_back(LangFormat("Project", "ConvertFailed", {name, ConvertFailureReason(e)}));
        }
    }
    return failures;
}

namespace {

/// The joints read with one query on a connection of the caller's, in the table layer's
/// record order (the order of the rows); nothing when the file cannot be read so.
/// Filling the tree of a folder full of projects reads only these two columns of every
/// joint.
std::optional<TJointRows> queryJointRows(sqlite3* db)
{
    std::optional<TJointRows> rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT rowid, joint_id FROM joints ORDER BY rowid", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        rows.emplace();
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            rows->records.push_back(sqlite3_column_int64(stmt, 0));
            rows->ids.emplace_back(zub::StoredText(text ? text : ""));
        }
        if (rc != SQLITE_DONE)
            rows.reset();
    }
    sqlite3_finalize(stmt);
    return rows;
}

std::optional<TJointRows> queryJointRows(const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    std::optional<TJointRows> rows = queryJointRows(db);
    sqlite3_close(db);
    return rows;
}

}  // namespace

std::string JointTableProblem(const std::string& path)
{
    std::error_code ec;
    // A table is opened and written only under its own name: a link at the name, or a
    // file of other names, would have the joints written into a file elsewhere.
    if (const int refusal = zub::ownFileRefusal(path);
        refusal == zub::kLinkNotFollowed || refusal == zub::kOtherName)
        return FileNotWrittenMessage(path, refusal);
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status) || TTable::IsTableFile(path))
        return {};
    if (fs::is_directory(status))
        return LangFormat("Project", "TableIsFolder", {zub::PathAsText(path)});
    if (!fs::is_regular_file(status))
        return LangFormat("Project", "TableNotAFile", {zub::PathAsText(path)});
    // A table of an older version is no table of this program's own, but its conversion
    // reads it, or says what in its header does not hold.
    if (DetectOldTableKind(path) != TOldTableKind::None || !OldTableHeaderFault(path).empty())
        return {};
    return LangFormat("Project", "TableNotJoints", {zub::PathAsText(path)});
}

std::optional<TJointRows> ReadJointRows(sqlite3* db)
{
    return queryJointRows(db);
}

TJointRows JointRows(const std::string& path)
{
    if (TTable::IsTableFile(path))
        if (auto rows = queryJointRows(path))
            return *std::move(rows);
    TJointRows rows;
    TTable table;
    try {
        table.SetFileName(path);
        table.Open();
        TField& id = table.FieldByName("Joint_ID");
        for (table.First(); !table.Eof(); table.Next()) {
            rows.ids.push_back(id.AsString());
            rows.records.push_back(table.RecordId());
        }
    } catch (const EDatabaseError&) {
        rows = {};
    }
    return rows;
}

std::vector<std::string> JointIds(const std::string& path)
{
    return JointRows(path).ids;
}

std::vector<std::string> DuplicateJointIds(const std::vector<std::string>& ids)
{
    // Counted in one pass: a table of many thousand joints is looked through at once.
    std::unordered_map<std::string_view, int> count;
    count.reserve(ids.size());
    for (const std::string& id : ids)
        if (!id.empty())
            ++count[id];
    std::vector<std::string> twice;
    for (const std::string& id : ids) {
        if (id.empty())
            continue;
        int& n = count[id];
        if (n > 1) {
            twice.push_back(id);
            n = 0;  // each once
        }
    }
    return twice;
}

std::string FreeJointId(const std::vector<std::string>& ids, const std::string& base)
{
    const auto taken = [&ids](const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (!taken(base))
        return base;
    for (size_t n = 2;; ++n)
        if (const std::string id = base + " " + std::to_string(n); !taken(id))
            return id;
}

namespace {

/// Whether another joint than `ownRecord` of the joint table at `path` holds `id`, asked
/// of the table in one statement; nothing when the file cannot be asked so.
std::optional<bool> queryIdTaken(const std::string& path, const std::string& id, long long ownRecord)
{
    sqlite3* db = nullptr;
    std::optional<bool> taken;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // The ID as this program stores it, or as the UTF-8 text another program may have
        // stored it in (read as the same ID).
        const std::string utf8 = zub::Win1252AsUtf8(id);
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM joints WHERE (joint_id = ? OR joint_id = ?) AND rowid <> ? LIMIT 1",
                               -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(stmt, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC) == SQLITE_OK &&
            sqlite3_bind_text(stmt, 2, utf8.data(), static_cast<int>(utf8.size()), SQLITE_STATIC) == SQLITE_OK &&
            sqlite3_bind_int64(stmt, 3, ownRecord) == SQLITE_OK) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW || rc == SQLITE_DONE)
                taken = rc == SQLITE_ROW;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return taken;
}

}  // namespace

std::string JointIdProblem(const std::string& path, const std::string& project,
                           const std::string& id, long long ownRecord)
{
    std::optional<bool> taken = TTable::IsTableFile(path) ? queryIdTaken(path, id, ownRecord) : std::nullopt;
    if (!taken) {
        const TJointRows rows = JointRows(path);
        taken = false;
        for (size_t i = 0; i < rows.ids.size() && !*taken; ++i)
            taken = rows.ids[i] == id && (ownRecord == 0 || rows.records[i] != ownRecord);
    }
    return *taken ? LangFormat("Project", "JointExists", {id, project}) : std::string();
}

void AppendNewJoint(TTable& table, const std::string& jointId)
{
    table.Append();
    table.FieldByName("Joint_ID").SetAsString(jointId);
    table.FieldByName("Version").SetAsString(ProgramVersionText());
    for (const char* off : {"Flag_St", "Flag_Wp", "Flag_Bp", "Flag_Hb", "Flag_force", "Corrosive",
                            "WeldOptim"})
        table.FieldByName(off).SetAsBoolean(false);
    table.FieldByName("MomentSign").SetAsInteger(1);
    for (const char* on : {"Strong_c", "Symm_b", "Symm_c", "threat_bo1", "threat_bo2",
                           "threat_bo3", "threat_bo4", "threat_bo5", "threat_bo6"})
        table.FieldByName(on).SetAsBoolean(true);
    table.Post();
    table.Last();
}

std::string CopyJointToProject(const std::string& sourcePath, long long sourceRecord,
                               const std::string& targetDir, const std::string& targetProject,
                               const std::string& newId, bool move, TCopiedJoint* copied)
{
    if (const std::string problem = FileNameProblem(newId); !problem.empty())
        return nameRefused(newId, problem);
    const std::string targetPath = JointTablePath(targetDir, targetProject);
    const auto failed = [&](const std::string& why) {
        return LangFormat("Project", "CopyJointFailed", {zub::PathAsText(targetPath), why});
    };
    // A table reached through a link, or one of other names, is never written: the
    // joints would go into a file elsewhere (the source itself, perhaps).
    if (const int refusal = zub::ownFileRefusal(targetPath);
        refusal == zub::kLinkNotFollowed || refusal == zub::kOtherName)
        return failed(FileNotWrittenMessage(targetPath, refusal));
    const bool targetIsSource = exists(targetPath) && sameFile(sourcePath, targetPath);
    if (!targetIsSource) {
        if (std::string problem = PrepareJointTable(targetDir, targetProject); !problem.empty())
            return failed(problem);
    }
    // One ID, one joint: a copy or move onto an ID the target holds is refused.
    if (std::string problem = JointIdProblem(targetPath, targetProject, newId,
                                             targetIsSource && move ? sourceRecord : 0);
        !problem.empty())
        return problem;

    // The joint is read from its record, wherever that stands now, and reaches the target
    // whole in one step under its new ID; a move within one table adds the copy and
    // removes the original in that same step, a move to another table removes the
    // original only once the target holds the copy. Nothing passes through a file that
    // another program copying at the same time would share.
    TTable source, other;
    TTable& target = targetIsSource ? source : other;
    try {
        source.SetFileName(sourcePath);
        source.Open();
        if (!source.MoveToRecord(sourceRecord))
            return LangFormat("JointStore", "DeletedNotDone", {newId});
        const std::string sourceId = source.FieldByName("Joint_ID").AsString();
        if (!targetIsSource) {
            target.SetFileName(targetPath);
            target.Open();
        }
        target.StartTransaction();
        try {
            // Read again inside the step: what is copied is the record as it is stored.
            if (targetIsSource && !source.MoveToRecord(sourceRecord)) {
                target.Rollback();
                return LangFormat("JointStore", "DeletedNotDone", {sourceId});
            }
            if (targetIsSource) {
                // One table object: the record's values, taken before the new record
                // clears them, go into it whole.
                const TTable::TBuffer values = source.CopyBuffer();
                target.Append();
                target.RestoreBuffer(values);
            } else {
                target.Append();
                for (int i = 0; i < target.FieldCount(); ++i) {
                    TField& to = target.Fields(i);
                    if (const TField* from = source.FindField(to.FieldName()))
                        to.Assign(*from);
                }
            }
            target.FieldByName("Joint_ID").SetAsString(newId);
            target.Post();
            const long long added = target.RecordId();
            if (move && targetIsSource) {
                source.MoveToRecord(sourceRecord);
                source.Delete();
            }
            target.Commit();
            if (copied) {
                copied->record = added;
                target.MoveToRecord(added);
                copied->recNo = target.RecNo();
            }
        } catch (...) {
            if (target.State() != TTableState::Browse)
                target.Cancel();
            if (target.InTransaction())
                target.Rollback();
            throw;
        }
        if (move && !targetIsSource) {
            // Gone from the source meanwhile (moved by another program too): the copy
            // stays, and the joint is where it was to go.
            if (source.MoveToRecord(sourceRecord))
                source.Delete();
        }
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    return {};
}

std::string DeleteJointRecord(const std::string& path, int recNo)
{
    TTable table;
    try {
        table.SetFileName(path);
        table.Open();
        if (!table.MoveTo(recNo))
            return fileFailed(path, "record " + std::to_string(recNo) + " not found");
        table.Delete();
    } catch (const std::exception& e) {
        return fileFailed(path, e.what());
    }
    return {};
}

std::string ExportJoint(TTable& table, long long record, TJointData& joint, const std::string& path)
{
    try {
        if (!table.MoveToRecord(record))
            return LangFormat("JointStore", "DeletedNotDone", {joint.Joint_ID});
        LoadJointFromTable(table, joint);
        WriteInterfaceFile(table, joint, path);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}
