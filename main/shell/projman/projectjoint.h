// The working joint as the project manager's window handles it: made, named and asked
// whether it was loaded, without the joint model's header in the window's own source
// (its notification type and that of the edit controls share one name).
#pragma once

#include <memory>
#include <string>

class TJointData;

struct TJointDeleter {
    void operator()(TJointData* joint) const;
};
using TJointPtr = std::unique_ptr<TJointData, TJointDeleter>;

TJointPtr MakeJoint();
const std::string& JointIdOf(const TJointData& joint);
void SetJointId(TJointData& joint, const std::string& id);
void SetJointName(TJointData& joint, const std::string& name);
bool JointLoaded(const TJointData& joint);
