#include "openedjoint.h"

#include "workdirchoice.h"

namespace {

bool sameTable(const TJointPlace& a, const TJointPlace& b)
{
    return SameWorkDir(a.workDir, b.workDir) && a.project == b.project;
}

}  // namespace

TJointPlace FollowMovedJoint(const TJointPlace& opened, const TJointPlace& from, const TJointPlace& to)
{
    if (!sameTable(opened, from) || opened.joint.empty() || opened.joint.front() == '<')
        return opened;
    // An older table may hold several joints of one ID: the record tells them apart
    // where it is known.
    const bool moved = opened.joint == from.joint && (opened.recNo <= 0 || opened.recNo == from.recNo);
    if (moved)
        return to;
    TJointPlace followed = opened;
    const bool sourceGone = !(sameTable(from, to) && from.recNo == to.recNo);
    if (sourceGone && opened.recNo > from.recNo)
        --followed.recNo;
    return followed;
}
