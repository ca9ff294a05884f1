#include "projecttree.h"

#include "projectops.h"

void TProjectTree::Fill(const std::string& dir)
{
    dir_ = dir;
    projects_.clear();
    for (std::string& name : ProjectNames(dir))
        projects_.push_back({std::move(name), false, {}});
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
    if (std::string problem = PrepareJointTable(dir_, node.name); !problem.empty())
        return problem;
    node.joints = JointIds(JointTablePath(dir_, node.name));
    return {};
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

std::string TProjectTree::JointCaption(const std::string& id, const std::string& noname)
{
    return id.empty() ? noname : id;
}
