// What the project manager's tree shows, without the widget: one node per project file
// of the working directory, under it the project-data node and, once the project was
// expanded, the joints node with one node per record of its joint table.
//
// A joint node is its record, by the record's identity (`TTable::RecordId`), not by its
// place in the list: another program (or window) on the same project may rename, move
// or delete joints meanwhile, and every record after one that went then stands one place
// higher. The tree tells when the table was written since it read the joints, so that
// the list is read again before anything is done to a joint of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

struct TProjectNode {
    std::string name;                 //!< caption: the project file's name less ".zpf"
    bool expanded = false;            //!< the joints were read
    std::vector<std::string> joints;  //!< joint IDs in table order
    std::vector<long long> records;   //!< each joint's record (`TTable::RecordId`), as `joints`
    /// The connection that read the joints, kept to ask the table's data version.
    std::shared_ptr<sqlite3> watch;
    long long version = 0;            //!< the table's data version when the joints were read
    std::uint64_t device = 0, inode = 0;  //!< the table's file when the joints were read
};

class TProjectTree {
public:
    /// The projects of `dir` (`ProjectNames`), none expanded.
    void Fill(const std::string& dir);
    /// Reads the joints of project `index`: its joint table made ready
    /// (`PrepareJointTable`: converted when old, created when missing) and its IDs read.
    /// Empty, or the text of a failed conversion (the project then shows no joints).
    std::string Expand(int index);
    /// Reads the joints of the project again (after a change of its table).
    std::string Reload(int index);
    /// True when the joint table of the expanded project `index` was written since its
    /// joints were read (by this program or another), or another file stands at its name:
    /// the list may no longer be the table's. Asks the table's data version, reading no
    /// record. False for a project not expanded.
    bool Changed(int index) const;

    const std::string& Dir() const { return dir_; }
    int Count() const { return static_cast<int>(projects_.size()); }
    const TProjectNode& Project(int index) const { return projects_.at(static_cast<size_t>(index)); }
    /// Index of the first project captioned `name`, -1 when none.
    int Find(const std::string& name) const;
    /// Index (from 0) of the joint to select in an expanded project: the record
    /// `recNo` (from 1) when it is given and carries `id`, else the first joint whose
    /// ID is `id`; -1 when none. Copies share IDs: the record number tells them apart.
    int FindJoint(int project, const std::string& id, int recNo = 0) const;
    /// Index (from 0) of the joint of record `recordId` (`TTable::RecordId`) in an
    /// expanded project; -1 when the list holds none.
    int FindRecord(int project, long long recordId) const;

    /// The caption of a joint node: its ID, or `noname` when the ID is empty.
    static std::string JointCaption(const std::string& id, const std::string& noname);

private:
    std::string dir_;
    std::vector<TProjectNode> projects_;
};
