// The interface file that another program hands over in interface mode, kept as it was
// handed over. Its joint goes back into it only when the program took the joint in,
// and a simple file written back keeps every key of the handed file that the program
// does not write itself.
#pragma once

#include <string>
#include <string_view>

class TJointData;
class TTable;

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
    void Keep(const std::string& why)
    {
        taken_ = false;
        whyKept_ = why;
    }
    bool Taken() const { return taken_; }
    /// The moment file written of the joint as it was taken in: what goes back into the
    /// caller's file is what the joint changed since (MomentFileWrittenBack).
    void TakenAs(std::string written) { takenAs_ = std::move(written); }
    const std::string& AsTaken() const { return takenAs_; }
    /// Why the file stays as it was although its joint was taken in; empty otherwise.
    const std::string& WhyKept() const { return whyKept_; }
    const std::string& Path() const { return path_; }
    /// The bytes of the file as handed over (empty when it could not be read).
    const std::string& Text() const { return text_; }
    void Clear();

private:
    std::string path_;
    std::string text_;
    std::string whyKept_;
    std::string takenAs_;
    bool taken_ = false;
};

/// The file handed over in this run of the program.
THandedFile& HandedFile();

/// The simple interface file `written` with the keys of the handed simple interface
/// file `handed` that it lacks. The sections of the two files are paired by the
/// library's fixed sections ([Settings], [Project], [Joints], [Forces]) and then by the
/// keys that name other sections (the joint's section, its members, the connecting
/// element when it is of the same type in a joint of the same connection, materials,
/// notch, bolts and welds); a key that `written` lacks is added at the end of the
/// paired section. Keys that name sections of the handed file are not added (those
/// parts of the caller's joint are no longer the joint's), nor are sections that only
/// such keys reach; a section that no key of the joint reaches comes back whole when
/// `written` holds no section of its name. Line ends follow `written`.
std::string KeepHandedKeys(std::string_view written, std::string_view handed);

/// Writes `joint` back into the handed file, when it was taken in (a simple joint
/// keeping the handed file's keys, `KeepHandedKeys`); `table` is the joint table
/// positioned on the joint's record. A file that was not taken in, or is kept for what
/// the joint cannot hold, is left as it was and a message says so; a failed write is
/// shown. True when the file was written.
bool WriteBackToCallerReported(TTable& table, TJointData& joint);
