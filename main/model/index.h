// The index rebuild of the library tables (the index window's logic; the window itself
// belongs to the shell). Each checked table gets its indexes deleted and built again.
#pragma once

#include <string>

class TDM;

class TIndexRebuild {
public:
    explicit TIndexRebuild(TDM& dm) : dm_(dm) {}

    // The window's check boxes.
    bool Profile = true, Material = true, Bolts = true, Joints = false;
    bool JointsEnabled = true;
    std::string ProfileCaption, MaterialCaption, BoltsCaption, JointsCaption;

    /// Captions: the tables' paths in lower case; the joints box is unchecked and
    /// disabled when the working directory holds no file named "Joints".
    void FormShow();
    /// Rebuilds the indexes of the checked library tables, in the order Profile,
    /// Material, Bolts. The joints box has no rebuild of its own.
    void BtnIndexClick();

private:
    TDM& dm_;
};
