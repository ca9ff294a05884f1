// Conversion of joint tables written by older program versions to the current column
// list: old dBase tables ("<name>.zdb", each material in several columns), Paradox
// tables and our own tables of another version. Every record is copied column by column
// by name, the material texts are built from the old material columns, the program
// version is stamped, and the new table replaces the old file.
//
// The original is never at risk: the new table is written beside it under a temporary
// name and renamed into place only when it is complete and holds every joint of the
// old one; a failure or a cancel leaves the old file as it was and removes the
// temporary one. An old table that the new one replaces stays beside it, under a name
// of its own.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TOldRecord;

/// The version text that a converted (or new) joint table carries in `version`.
std::string ProgramVersionText();

/// What a conversion did.
enum class TConvertResult {
    NoFile,     //!< the file does not exist: nothing happened
    LeftAlone,  //!< a current table of this version (only when converting when needed)
    Recreated,  //!< a table without records, made anew with the current columns
    Converted,  //!< the new table is in place
    Cancelled,  //!< the user stopped it; the old file is unchanged
};

/// What shows a conversion's progress (a window). It is created when a conversion
/// starts and destroyed when it ends, on every road. The conversion calls what it is
/// given, so that the joint model knows no window: the window sets the calls it needs.
class TConvertProgress {
public:
    virtual ~TConvertProgress() = default;
    /// The conversion of `fileName` in `directory` starts; it has `recordCount` records.
    std::function<void(const std::string& directory, const std::string& fileName,
                       int recordCount)>
        OnStarted;
    /// Record `recNo` (from 1) of `recordCount` is being copied. False stops the
    /// conversion (the user cancelled).
    std::function<bool(int recNo, int recordCount)> OnRecord;
    /// The converted table `table` is in place; the old table it replaced is kept
    /// beside it as `keptAs`.
    std::function<void(const std::string& table, const std::string& keptAs)> OnKeptOld;
};

using TConvertProgressFactory = std::function<std::unique_ptr<TConvertProgress>()>;

/// Installs the window layer's progress window (an empty function: none is shown).
/// Returns the previous factory.
TConvertProgressFactory SetConvertProgressFactory(TConvertProgressFactory factory);

/// Converts directory + name. `mode` 1 converts only when needed: a table of our own
/// format without records is made anew in place, one whose first record carries this
/// program's version is left alone, everything else is converted; `mode` 0 always
/// converts. The new table is named after the old one's whole stem (the name up to its
/// last ".") with ".zdf". The original is never deleted: once the new table is in
/// place, it stays beside it as "<name>.old" (or ".old2" and on), where a dBase
/// original is renamed so and one of the new table's very name keeps a second name, and
/// the progress window hears that name.
///
/// The data module's `Joint` table is closed for the conversion and opened again
/// afterwards when it was open, whatever the outcome. Failures (a file of no known
/// kind, a header that does not agree with itself or the file, an unreadable record, a
/// record without a joint ID, a value that does not fit its column, a new table that
/// does not hold the old one's joints, a new table's name taken by another table that
/// holds joints) raise EDatabaseError with the file and record named; the old file is
/// then unchanged.
TConvertResult ConvertJointDatabase(const std::string& directory, const std::string& name,
                                    int mode);

/// Why a conversion failed (the text of what `ConvertJointDatabase` threw) as a sentence
/// that ends, for the message that says so after its own words.
std::string ConvertFailureReason(const std::exception& failure);

/// The material text (tab-separated, as the joint table stores it) built from the old
/// material columns of `record` for the component suffix: "flMat_"+x and "flStr_"+x as
/// "0"/"1", "UsrMat_"+x, then for each part label p its name "Mat"+p+"_"+x and its
/// strengths "fy"+p+"_"+x and "fu"+p+"_"+x, and a closing TAB. An empty label list
/// means one part with an empty label. Missing columns read as empty or 0.
std::string BuildOldMaterialString(const TOldRecord& record, const std::string& suffix,
                                   const std::vector<std::string>& partLabels);
