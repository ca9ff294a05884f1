// What the project manager's tree shows, without the widget: one node per project file
// of the working directory, under it the project-data node and, once the project was
// expanded, the joints node with one node per record of its joint table.
#pragma once

#include <string>
#include <vector>

struct TProjectNode {
    std::string name;                 //!< caption: the project file's name less ".zpf"
    bool expanded = false;            //!< the joints were read
    std::vector<std::string> joints;  //!< joint IDs in table order (record n at n - 1)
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

    const std::string& Dir() const { return dir_; }
    int Count() const { return static_cast<int>(projects_.size()); }
    const TProjectNode& Project(int index) const { return projects_.at(static_cast<size_t>(index)); }
    /// Index of the first project captioned `name`, -1 when none.
    int Find(const std::string& name) const;
    /// Index (from 0) of the joint to select in an expanded project: the record
    /// `recNo` (from 1) when it is given and carries `id`, else the first joint whose
    /// ID is `id`; -1 when none. Copies share IDs: the record number tells them apart.
    int FindJoint(int project, const std::string& id, int recNo = 0) const;

    /// The caption of a joint node: its ID, or `noname` when the ID is empty.
    static std::string JointCaption(const std::string& id, const std::string& noname);

private:
    std::string dir_;
    std::vector<TProjectNode> projects_;
};
