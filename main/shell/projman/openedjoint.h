// The joint that was current when the project manager opened, followed through what the
// manager does to the joint tables meanwhile: leaving the manager without taking another
// joint (Escape, Cancel) goes back to it where it now is, under the ID, project, folder
// and record a rename or move gave it. Plain data, no window.
#pragma once

#include <string>

/// A joint where it lies: its working directory, project, ID and record (from 1; 0 when
/// the record is not known and the ID alone names it).
struct TJointPlace {
    std::string workDir;
    std::string project;
    std::string joint;
    int recNo = 0;
};

/// Where the joint `opened` is once the joint at `from` was given the place `to` (a
/// rename in place, or a move, within its table or to another, which removes the source
/// record). The moved joint itself goes to `to`; a joint of the same table after the
/// source record moves up one record when the source went; any other stays as it was.
TJointPlace FollowMovedJoint(const TJointPlace& opened, const TJointPlace& from, const TJointPlace& to);
