#include "projecttree.h"

#include "projectops.h"

#include "model/table.h"

#include "common/ownfiles.h"

#include <sqlite3.h>

#include <optional>

namespace {

// A write of the other program holds the table for a moment: the question waits for it
// this long, then takes the list as changed.
constexpr int kWatchWaitMs = 2000;

/// The table's data version as the connection `db` sees it now; nothing when it cannot
/// be asked. It changes whenever any connection, of this program or another, committed
/// a write to the file since the connection last asked.
std::optional<long long> dataVersion(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    std::optional<long long> version;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return version;
}

/// Reads the joints of `node` on a connection of its own, kept to tell later whether
/// the table was written since: the rows and the data version in one read, so that no
/// write falls between them unseen.
void readJoints(TProjectNode& node, const std::string& path)
{
    sqlite3* db = nullptr;
    if (TTable::IsTableFile(path) &&
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        std::shared_ptr<sqlite3> watch(db, sqlite3_close);
        sqlite3_busy_timeout(db, kWatchWaitMs);
        if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
            std::optional<TJointRows> rows = ReadJointRows(db);
            const std::optional<long long> version = rows ? dataVersion(db) : std::nullopt;
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            if (rows && version) {
                node.joints = std::move(rows->ids);
                node.records = std::move(rows->records);
                node.watch = std::move(watch);
                node.version = *version;
                const zub::FileIdentity file = zub::FileIdentity::at(path);
                node.device = file.device;
                node.inode = file.inode;
                return;
            }
        }
    } else {
        sqlite3_close(db);
    }
    TJointRows rows = JointRows(path);
    node.joints = std::move(rows.ids);
    node.records = std::move(rows.records);
}

}  // namespace

void TProjectTree::Fill(const std::string& dir)
{
    dir_ = dir;
    projects_.clear();
    for (std::string& name : ProjectNames(dir))
        projects_.push_back({std::move(name), false, {}, {}, nullptr, 0, 0, 0});
}

std::string TProjectTree::Expand(int index)
{
    TProjectNode& node = projects_.at(static_cast<size_t>(index));
    if (node.expanded)
        return {};
    return Reload(index);
}

std::string TProjectTree::Reload(int index)
{
    TProjectNode& node = projects_.at(static_cast<size_t>(index));
    node.expanded = true;
    node.joints.clear();
    node.records.clear();
    node.watch.reset();
    if (std::string problem = PrepareJointTable(dir_, node.name); !problem.empty())
        return problem;
    readJoints(node, JointTablePath(dir_, node.name));
    return {};
}

bool TProjectTree::Changed(int index) const
{
    if (index < 0 || index >= Count())
        return false;
    const TProjectNode& node = projects_[static_cast<size_t>(index)];
    if (!node.expanded)
        return false;
    const std::string path = JointTablePath(dir_, node.name);
    const zub::FileIdentity file = zub::FileIdentity::at(path);
    if (!node.watch)
        // Read without a watch (nothing could be read): a table there now is news.
        return file.known();
    if (file.device != node.device || file.inode != node.inode)
        return true;
    const std::optional<long long> version = dataVersion(node.watch.get());
    return !version || *version != node.version;
}

int TProjectTree::Find(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (projects_[static_cast<size_t>(i)].name == name)
            return i;
    return -1;
}

int TProjectTree::FindJoint(int project, const std::string& id, int recNo) const
{
    if (project < 0 || project >= Count())
        return -1;
    const std::vector<std::string>& joints = Project(project).joints;
    if (recNo >= 1 && recNo <= static_cast<int>(joints.size()) &&
        joints[static_cast<size_t>(recNo - 1)] == id)
        return recNo - 1;
    for (size_t i = 0; i < joints.size(); ++i)
        if (joints[i] == id)
            return static_cast<int>(i);
    return -1;
}

int TProjectTree::FindRecord(int project, long long recordId) const
{
    if (project < 0 || project >= Count() || recordId <= 0)
        return -1;
    const std::vector<long long>& records = Project(project).records;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i] == recordId)
            return static_cast<int>(i);
    return -1;
}

std::string TProjectTree::JointCaption(const std::string& id, const std::string& noname)
{
    return id.empty() ? noname : id;
}
