// The interface file that another program hands over in interface mode, kept as it was
// handed over. Its joint goes back into it only when the program took the joint in; a
// simple file whose joint the program holds whole goes back as it was handed over with
// only what the joint changed put in (common/simplefile.h). The way in and back is
// handover.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class THandedFile {
public:
    /// The caller's file as it is now, before anything of it is taken in: not taken.
    void HandOver(const std::string& path);
    /// The joint of the file is now the program's: it may go back into the file.
    void Take() { taken_ = true; }
    /// The file's joint could not be taken in whole: the file stays as it was.
    void Refuse() { taken_ = false; }
    /// The joint was taken in, but the file gives what the joint cannot hold (`why`):
    /// the file stays as it was, and leaving says why.
    void Keep(const std::string& why, std::vector<std::string> keptFor = {})
    {
        taken_ = false;
        whyKept_ = why;
        keptFor_ = std::move(keptFor);
    }
    /// Where the values stand that the joint cannot hold ("record 170", "*MODEL="), as
    /// `Keep` was told them: leaving says them as they are then.
    const std::vector<std::string>& KeptFor() const { return keptFor_; }
    bool Taken() const { return taken_; }
    /// The simple file's joint is held whole: `baseline` is the file the program writes
    /// of the joint `jointId` as it was taken in; what the joint changes from it goes into
    /// the handed file.
    /// `callersOwn`: where the file gives a value that the program holds otherwise and
    /// the library calculates the same with either (a header plate's place in its
    /// element's line): the caller's value stays in the file.
    void Hold(const std::string& baseline, const std::string& jointId, std::vector<std::string> callersOwn = {})
    {
        baseline_ = baseline;
        jointId_ = jointId;
        callersOwn_ = std::move(callersOwn);
    }
    /// The paths of the values that stay as the caller gave them (zub::simplefile::Entry).
    const std::vector<std::string>& CallersOwn() const { return callersOwn_; }
    bool Held() const { return taken_ && !baseline_.empty(); }
    const std::string& Baseline() const { return baseline_; }
    const std::string& JointId() const { return jointId_; }
    /// The moment file written of the joint as it was taken in: what goes back into the
    /// caller's file is what the joint changed since (MomentFileWrittenBack).
    void TakenAs(std::string written) { takenAs_ = std::move(written); }
    const std::string& AsTaken() const { return takenAs_; }
    /// Why the file stays as it was although its joint was taken in; empty otherwise.
    const std::string& WhyKept() const { return whyKept_; }
    const std::string& Path() const { return path_; }
    /// The bytes of the file as handed over (empty when it could not be read).
    const std::string& Text() const { return text_; }
    /// What the start said of the file in its boxes, each finding in a line of its own,
    /// of the joint `jointId` taken in from it: the input check says it again while the
    /// joint is the one handed over, so that the check and the start say the same.
    void Said(const std::string& jointId, std::vector<std::string> findings)
    {
        saidOf_ = jointId;
        said_.insert(said_.end(), findings.begin(), findings.end());
    }
    /// What the start said of the joint `jointId`; none of another joint.
    std::vector<std::string> SaidOf(const std::string& jointId) const
    {
        return jointId == saidOf_ ? said_ : std::vector<std::string>{};
    }
    void Clear();

private:
    std::string path_;
    std::string text_;
    std::string whyKept_;
    std::string baseline_;
    std::string jointId_;
    std::string takenAs_;
    std::vector<std::string> keptFor_;
    std::vector<std::string> said_;
    std::vector<std::string> callersOwn_;
    std::string saidOf_;
    bool taken_ = false;
};

/// The file handed over in this run of the program.
THandedFile& HandedFile();
