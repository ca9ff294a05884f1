// The lines of an interface file: the data file that the main program writes for a
// calculation library (the moment joint's fixed-column records, the simple joint's INI
// text). One writer collects the whole file and puts it on disk at once, so a failed
// write leaves the old file as it was.
#pragma once

#include "model/recordfindings.h"

#include "common/files.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

class TTable;

/// Writing an interface file failed: the file could not be written, or a value does not
/// fit its fixed columns. The message is the one shown to the user.
class EInterfaceFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A refusal of the writer that the form's check gives on a page of the form: the joint
/// holds something the file could give the library only as a value it refuses (bolts of
/// no size as records of 0). The check says it as `Finding()`, never after the writer.
class EInterfaceFileFinding : public EInterfaceFileError {
public:
    EInterfaceFileFinding(const std::string& message, TRecordFinding finding)
        : EInterfaceFileError(message), finding_(std::move(finding))
    {
    }
    const TRecordFinding& Finding() const { return finding_; }

private:
    TRecordFinding finding_;
};

/// The name of the data file of a calculation, always in the working directory: the
/// input form's calculate command sets "Input.dat", the data-file window the file
/// chosen there.
extern std::string InterfaceFileName;
/// The program that started Zub in interface mode ("/C-"), empty otherwise.
extern std::string CallerName;

/// `PitchList`: the first n distances (the first one always, also for n = 0), then the
/// rest of `total`, the distance from the last bolt to the far edge; joined by ",".
/// With 2 rows at 50 and 70 in a plate 200 deep: "50,70,80"; in one 100 deep, which
/// leaves nothing for the last, "50,70,0".
std::string PitchList(int n, const std::array<double, 12>& distances, double total);
/// The same values in reverse order: the rest first ("80,70,50").
std::string PitchListReversed(int n, const std::array<double, 12>& distances, double total);

/// The user's message of a write of the program's file `path` (as the file system
/// spells it; shown in the program's code page) that failed with `error`:
/// something there that is no regular file, or a link, named as such; a full disk; any
/// other failure as the data file that could not be written.
std::string InterfaceWriteError(const std::string& path, int error);

class TInterfaceWriter {
public:
    /// `table` is the joint table positioned on the record being written; the column
    /// writers read it.
    explicit TInterfaceWriter(TTable* table = nullptr) : table_(table) {}

    /// The file is written for the reader's rules of the parts' places alone, never
    /// handed to a library: a member's strengths its material lacks go in as not given
    /// (0, as the library reads a file without them), not as a failure.
    bool ForPlaces = false;

    /// One line as it stands (line breaks inside it become blanks).
    void WriteLine(std::string_view text);
    /// "*" + text.
    void WriteStarLine(std::string_view text);
    /// "*" + key + value ("*Project=" and the project's name).
    void WriteStarLine(std::string_view key, std::string_view value);

    // Records of the moment interface file: number in columns 1-4, value with two
    // decimals right-aligned in columns 6-14, comment (the program's own text, never a
    // user's) from column 26.
    void WriteKeyLine(int record, std::string_view comment, double value);
    void WriteKeyLineIfPositive(int record, std::string_view column, std::string_view comment);
    void WriteKeyLineIfFlag(int record, std::string_view flagColumn,
                            std::string_view valueColumn, std::string_view comment);
    void WriteKeyLineField(int record, std::string_view column, std::string_view comment);

    // Lines of the simple interface file.
    /// A blank line and "[name]".
    void WriteSection(std::string_view name);
    /// key + "=" + value, unchanged.
    void WriteValue(std::string_view key, std::string_view value);
    /// key=value padded to 12 characters (at least one blank), " ! ", comment.
    void WriteIniInteger(std::string_view key, long long value, std::string_view comment);
    void WriteIniFloat(std::string_view key, std::string_view comment, double value);

    /// Column values of the current record.
    double Column(std::string_view column) const;
    bool Flag(std::string_view column) const;
    std::string ColumnText(std::string_view column) const;

    const std::string& Text() const { return text_; }
    /// The whole file as it stands (bytes and line ends kept), in place of the lines: a
    /// file written back into the caller's keeps the caller's lines and line ends.
    void SetText(std::string text) { text_ = std::move(text); }
    /// Writes the collected lines into `path` whole or not at all; raises
    /// EInterfaceFileError when it cannot. A file the user named may be a link, and is
    /// written through it (`Links::WriteThrough`, as `zub::writeUserFile` writes the
    /// user's files: flushed); what is no regular file is never written, and neither is a
    /// link at a file of the program's own (`Links::Refuse`).
    void Save(const std::string& path, zub::Links links = zub::Links::WriteThrough) const;
    /// `Save` into the program's own file `name` of folder `dir` (the working folder's
    /// data file) under the spelling the folder holds (a file of exactly that name
    /// first; `name` when there is none). The path written.
    std::string SaveInFolder(std::string_view dir, std::string_view name) const;

private:
    /// The pieces as one line (line breaks inside them become blanks).
    void appendLine(std::initializer_list<std::string_view> pieces);

    TTable* table_;
    std::string text_;
};
