// The joint current when the project manager opened, followed through the renames and
// moves done in the manager: the moved joint goes with its move, a joint after the
// source record of its table moves up one record, every other stays where it was.
#include "shell/projman/openedjoint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string placeText(const TJointPlace& p)
{
    return p.workDir + "|" + p.project + "|" + p.joint + "|" + std::to_string(p.recNo);
}

}  // namespace

TEST(OpenedJoint, FollowsTheJointRenamedOrMovedInTheManager)
{
    const TJointPlace e1{"/w/", "Hall", "E1", 3};
    struct Case {
        const char* name;
        TJointPlace opened, from, to;
        TJointPlace expected;
    };
    const Case cases[] = {
        // Renamed in the tree: the same record under a new ID.
        {"renamed in place", e1, e1, {"/w/", "Hall", "E9", 3}, {"/w/", "Hall", "E9", 3}},
        // Rename/move... within its project: the copy at the end, the source gone.
        {"moved within its project", e1, e1, {"/w/", "Hall", "E9", 5}, {"/w/", "Hall", "E9", 5}},
        {"moved to another project", e1, e1, {"/w/", "Shed", "E1", 2}, {"/w/", "Shed", "E1", 2}},
        {"moved to another folder", e1, e1, {"/v/", "Hall", "E1", 1}, {"/v/", "Hall", "E1", 1}},
        // The folder compared as the working directory always is.
        {"folder spelt otherwise", e1, {"/W", "Hall", "E1", 3}, {"/W", "Hall", "E9", 5}, {"/W", "Hall", "E9", 5}},
        // The record unknown: the ID names the joint.
        {"record unknown", {"/w/", "Hall", "E1", 0}, e1, {"/w/", "Hall", "E9", 5}, {"/w/", "Hall", "E9", 5}},
        // An older table with two joints "E1": only the one on the opened record goes.
        {"another joint of its ID", e1, {"/w/", "Hall", "E1", 1}, {"/w/", "Shed", "E1", 1}, {"/w/", "Hall", "E1", 2}},
        // Another joint moved: one before it moves it up a record, one after it does not.
        {"a joint before it moved out", e1, {"/w/", "Hall", "W1", 1}, {"/w/", "Shed", "W1", 4}, {"/w/", "Hall", "E1", 2}},
        {"a joint before it moved within", e1, {"/w/", "Hall", "W1", 2}, {"/w/", "Hall", "W2", 5}, {"/w/", "Hall", "E1", 2}},
        {"a joint before it renamed", e1, {"/w/", "Hall", "W1", 2}, {"/w/", "Hall", "W2", 2}, e1},
        {"a joint after it moved", e1, {"/w/", "Hall", "W1", 4}, {"/w/", "Shed", "W1", 1}, e1},
        {"a joint of another project", e1, {"/w/", "Shed", "E1", 1}, {"/w/", "Hall", "E7", 6}, e1},
        {"a joint of another folder", e1, {"/v/", "Hall", "E1", 3}, {"/v/", "Hall", "E9", 5}, e1},
        // No joint was open: none is made current by a move.
        {"no joint open", {"/w/", "Hall", "", 0}, e1, {"/w/", "Hall", "E9", 5}, {"/w/", "Hall", "", 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeText(FollowMovedJoint(c.opened, c.from, c.to)), placeText(c.expected)) << c.name;
}
