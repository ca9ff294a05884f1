/*
 * Creates, deletes, names and queries a `TJointData` where its type is complete, so holders of the
 * opaque `TJointPtr` never include the model header.
 */
#include "projectjoint.h"

#include "model/jointdata.h"

void TJointDeleter::operator()(TJointData* joint) const { delete joint; }

TJointPtr MakeJoint() { return TJointPtr(new TJointData); }

const std::string& JointIdOf(const TJointData& joint) { return joint.Joint_ID; }

void SetJointId(TJointData& joint, const std::string& id) { joint.Joint_ID = id; }

void SetJointName(TJointData& joint, const std::string& name) { joint.Joint_Nam = name; }

bool JointLoaded(const TJointData& joint) { return joint.Loaded; }
