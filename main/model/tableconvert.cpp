#include "tableconvert.h"

#include "datmodul.h"
#include "jointtable.h"
#include "mylib.h"
#include "oldtable.h"
#include "filenotwritten.h"

#include "common/files.h"
#include "common/numtext.h"

#include <cerrno>
#include <filesystem>

#ifndef ZUB_VERSION_TEXT
#define ZUB_VERSION_TEXT "0.0.0"
#endif

std::string ProgramVersionText() { return ZUB_VERSION_TEXT; }

// ------------------------------------------------------------------ the material text

std::string BuildOldMaterialString(const TOldRecord& record, const std::string& suffix,
                                   const std::vector<std::string>& partLabels)
{
    constexpr char TAB = '\t';
    std::string text;
    text += record.AsBoolean("flMat_" + suffix) ? "1" : "0";
    text += TAB;
    text += record.AsBoolean("flStr_" + suffix) ? "1" : "0";
    text += TAB;
    text += record.AsString("UsrMat_" + suffix);
    const std::vector<std::string> single{""};
    for (const std::string& p : partLabels.empty() ? single : partLabels) {
        text += TAB;
        text += record.AsString("Mat" + p + "_" + suffix);
        text += TAB;
        text += FloatToDotStr(record.AsFloat("fy" + p + "_" + suffix));
        text += TAB;
        text += FloatToDotStr(record.AsFloat("fu" + p + "_" + suffix));
    }
    text += TAB;
    return text;
}

namespace {

// The components whose materials an old dBase table kept in several columns, with the
// labels of their parts.
struct OldMaterial {
    const char* suffix;
    std::vector<std::string> parts;
};

const std::vector<OldMaterial>& oldMaterials()
{
    static const std::vector<OldMaterial> list = {
        {"b", {"1", "w", "2"}}, {"c", {"1", "w", "2"}}, {"ep", {}},     {"cl1", {"1", "2"}},
        {"cl2", {"1", "2"}},    {"cl3", {"1", "2"}},    {"hb", {}},     {"wp", {}},
        {"st", {}},             {"fp", {}},             {"bp", {}},     {"bo1", {}},
        {"bo2", {}},            {"bo3", {}},            {"bo4", {}},    {"bo5", {}},
        {"bo6", {}},
    };
    return list;
}

// ------------------------------------------------------------------ progress window

TConvertProgressFactory& progressFactory()
{
    static TConvertProgressFactory factory;
    return factory;
}

struct Cancelled {};

// ------------------------------------------------------------------ files

// The name of the converted table: the whole stem of the old name with ".zdf". A name
// that already ends in ".zdf" (in any case) stays as it is, so the table keeps its file.
std::string convertedName(const std::string& name)
{
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && zub::equalsNoCase(name.substr(dot), ".zdf"))
        return name;
    return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + ".zdf";
}

// Removes a file of the conversion's own: only a regular file of one name, never a link,
// a FIFO, a device, a folder or a file of other names that stands at its name.
void removeQuietly(const std::string& path)
{
    zub::removeSoleFile(path);
}

// SQLite's journal files of a table: a journal left beside a file that is replaced
// would be played into the new file.
void removeSidecars(const std::string& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        removeQuietly(path + suffix);
}

void removeTableFile(const std::string& path)
{
    removeQuietly(path);
    removeSidecars(path);
    removeQuietly(path + ".creating");
    removeSidecars(path + ".creating");
}

// A name the conversion writes: something there that is no regular file of one name (a
// link, a FIFO, a device, a folder, a second name of a file elsewhere) is never opened,
// written, removed or replaced; the conversion is refused, naming it in the words the
// project manager says it in.
void refuseWhatIsNoFile(const std::string& path)
{
    if (const int refusal = zub::ownFileRefusal(path); refusal != 0 && refusal != ENOENT)
        throw EDatabaseError(FileNotWrittenMessage(path, refusal));
}

// What a conversion that died (the program ended, the machine turned off) left of its
// work beside the table: the work file, its journal and the file of its creation. They
// go; false when the work file is being written just now by a conversion that runs in
// another program, which keeps it.
bool removeLeftOverWork(const std::string& work)
{
    std::error_code ec;
    refuseWhatIsNoFile(work);
    if (std::filesystem::exists(work, ec) && TTable::IsBeingWritten(work))
        return false;
    removeTableFile(work);
    return true;
}

bool samePath(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return a == b || std::filesystem::equivalent(a, b, ec);
}

// A table that may be replaced by the conversion: none, or one without records.
bool mayReplace(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return true;
    if (!TTable::IsTableFile(path))
        return false;
    TTable probe;
    probe.SetFileName(path);
    try {
        probe.Open();
        return probe.RecordCount() == 0;
    } catch (const EDatabaseError&) {
        return false;
    }
}

// Closes the data module's joint table for the time of a conversion and opens it again
// afterwards when it was open, on every road. The work tables are closed and their
// names cleared.
class JointTableHold {
public:
    JointTableHold() : wasOpen_(DM().Joint.Active()) { DM().Joint.Close(); }
    ~JointTableHold()
    {
        releaseWorkTables();
        if (wasOpen_ && !reopened_) {
            try {
                DM().Joint.Open();
            } catch (...) {
                // Leaving by a failure: that failure is the one to report.
            }
        }
    }
    JointTableHold(const JointTableHold&) = delete;
    JointTableHold& operator=(const JointTableHold&) = delete;

    /// On the road of success a joint table that cannot be opened again is reported.
    void Reopen()
    {
        releaseWorkTables();
        reopened_ = true;
        if (wasOpen_)
            DM().Joint.Open();
    }

    static void releaseWorkTables()
    {
        for (TTable* t : {&DM().NewJoint, &DM().TmpJoints}) {
            t->Close();
            t->SetFileName({});
        }
    }

private:
    bool wasOpen_;
    bool reopened_ = false;
};

// Mode 1 on a table of our own format: what it needs.
enum class Need { Nothing, Recreate, Convert };

Need needOfCurrentTable(const std::string& path)
{
    TTable& table = DM().NewJoint;
    table.SetFileName(path);
    table.Open();
    Need need = Need::Convert;
    // Asked of its first record: a count would read every record of a table of many
    // thousand joints each time its project's joints are listed.
    table.First();
    if (table.RecordId() == 0) {
        need = Need::Recreate;
    } else {
        const TField* version = table.FindField("version");
        if (version && version->AsString() == ProgramVersionText())
            need = Need::Nothing;
    }
    table.Close();
    table.SetFileName({});
    return need;
}

void assignOldValue(TField& field, const TOldValue& value)
{
    if (const auto* s = std::get_if<std::string>(&value))
        field.SetAsString(*s);
    else if (const auto* r = std::get_if<double>(&value))
        field.SetAsFloat(*r);
    else if (const auto* i = std::get_if<long long>(&value))
        field.SetAsInteger(*i);
    else if (const auto* b = std::get_if<bool>(&value))
        field.SetAsBoolean(*b);
}

// Copies every record of the old table into `table` (open, in a transaction); the
// joint IDs of the records copied, in their order. A record without a joint ID is no
// joint that could be opened: a table that holds one is damaged, and is refused.
std::vector<std::string> copyRecords(TOldTableReader& reader, TTable& table, const std::string& source,
                                     TConvertProgress* progress)
{
    std::vector<std::string> ids;
    const bool dBase = reader.Kind() == TOldTableKind::DBase;
    const int count = reader.RecordCount();
    TOldRecord old;
    std::vector<std::pair<std::string, std::string>> materials;
    for (int i = 0; i < count; ++i) {
        if (progress && progress->OnRecord && !progress->OnRecord(i + 1, count))
            throw Cancelled{};
        if (!reader.Read(i, old))
            continue;
        ids.push_back(old.AsString("Joint_ID"));
        if (zub::trim(ids.back()).empty())
            throw EDatabaseError("Record " + std::to_string(i + 1) + " of " + source +
                                 " holds no joint ID: the table is damaged");
        materials.clear();
        if (dBase) {
            for (const OldMaterial& m : oldMaterials())
                materials.emplace_back("Mat_" + std::string(m.suffix),
                                       BuildOldMaterialString(old, m.suffix, m.parts));
        }
        table.Append();
        try {
            for (int f = 0; f < table.FieldCount(); ++f) {
                TField& field = table.Fields(f);
                assignOldValue(field, old.Get(field.FieldName()));
            }
            table.FieldByName("version").SetAsString(ProgramVersionText());
            for (const auto& [column, text] : materials)
                table.FieldByName(column).SetAsString(text);
        } catch (const EDatabaseError& e) {
            throw EDatabaseError("Record " + std::to_string(i + 1) + " of " + source + ": " +
                                 e.what());
        }
        table.Post();
    }
    return ids;
}

// The new table holds exactly the joints of the old one, by their IDs and in their
// order; otherwise it is refused with what differs.
void checkConverted(TTable& table, const std::vector<std::string>& ids, const std::string& source)
{
    std::vector<std::string> made;
    TField& id = table.FieldByName("Joint_ID");
    for (table.First(); !table.Eof(); table.Next())
        made.push_back(id.AsString());
    if (made.size() != ids.size())
        throw EDatabaseError("The converted table holds " + std::to_string(made.size()) +
                             " joints, where the old table " + source + " holds " +
                             std::to_string(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (made[i] != ids[i])
            throw EDatabaseError("Joint " + std::to_string(i + 1) + " of the converted table is '" + made[i] +
                                 "', where the old table " + source + " holds '" + ids[i] + "'");
}

// Keeps the old table `path`, which the converted one is about to replace, under a
// name of its own beside it: "<name>.old", or "<name>.old2" and on when that is taken
// (nothing is written over). A second name of the same file (a hard link) where the
// file system has them, else a copy. The name, or "" when none could be made; `made` is
// the file made there, for it to go again by its identity (a second name of the old table
// has more than one name, as none of the conversion's own work files has).
std::string keepOldTable(const std::string& path, zub::FileIdentity& made)
{
    for (int n = 1; n < 1000; ++n) {
        const std::string kept = path + ".old" + (n == 1 ? std::string() : std::to_string(n));
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(kept, ec)))
            continue;
        std::filesystem::create_hard_link(path, kept, ec);
        if (!ec) {
            made = zub::FileIdentity::at(kept);
            return kept;
        }
        if (std::filesystem::exists(std::filesystem::symlink_status(kept)))
            continue;  // made meanwhile by another
        ec.clear();
        const bool copied = std::filesystem::copy_file(path, kept, std::filesystem::copy_options::none, ec);
        if (ec == std::errc::file_exists)
            continue;  // made meanwhile by another
        made = zub::FileIdentity::at(kept);
        if (copied)
            return kept;
        zub::removeOwnFile(kept, made);
        made = {};
        return {};
    }
    return {};
}

// Gives the old table `path`, which a converted table now stands beside, the name
// "<name>.old" (or ".old2" and on; nothing is written over); where the file system
// cannot rename so, a second name is made and the first let go. The name it has now:
// its own when it could not be renamed.
std::string setOldTableAside(const std::string& path)
{
    for (int n = 1; n < 1000; ++n) {
        const std::string kept = path + ".old" + (n == 1 ? std::string() : std::to_string(n));
        if (zub::renameNoReplace(path, kept))
            return kept;
        if (errno != EEXIST)
            break;
    }
    return path;
}

}  // namespace

TConvertProgressFactory SetConvertProgressFactory(TConvertProgressFactory factory)
{
    TConvertProgressFactory previous = std::move(progressFactory());
    progressFactory() = std::move(factory);
    return previous;
}

std::string ConvertFailureReason(const std::exception& failure)
{
    std::string text = failure.what();
    if (!text.empty() && text.back() != '.')
        text += '.';
    return text;
}

TConvertResult ConvertJointDatabase(const std::string& directory, const std::string& name,
                                    int mode)
{
    const std::string dir = zub::normalizeDir(directory);
    if (!zub::fileExistsNoCase(dir, name))
        return TConvertResult::NoFile;
    const std::string source = zub::findFileNoCase(dir, name);
    const std::string sourceName = std::filesystem::path(source).filename().string();
    const std::string newName = convertedName(sourceName);
    // The new table is filled under a name of its own and renamed into place when it
    // is complete. Such a work file found now is never taken for a table, whatever
    // the table needs: left by a conversion that died, it goes.
    const std::string temp = zub::joinPath(dir, newName + ".converting");
    const bool convertedElsewhere = !removeLeftOverWork(temp);
    const TOldTableKind kind = DetectOldTableKind(source);
    if (kind == TOldTableKind::None) {
        const std::string fault = OldTableHeaderFault(source);
        throw EDatabaseError(fault.empty() ? "Not a joint table: " + source : fault);
    }

    Need need = Need::Convert;
    if (mode == 1 && kind == TOldTableKind::Current) {
        JointTableHold::releaseWorkTables();
        try {
            need = needOfCurrentTable(source);
        } catch (...) {
            JointTableHold::releaseWorkTables();
            throw;
        }
    }
    if (need == Need::Nothing)
        return TConvertResult::LeftAlone;
    if (convertedElsewhere)
        throw EDatabaseError("The table " + source + " is being converted by another program "
                             "just now; nothing was changed");

    JointTableHold hold;
    if (need == Need::Recreate) {
        CreateJointTable(dir, sourceName, /*replaceExisting=*/true);
        hold.Reopen();
        return TConvertResult::Recreated;
    }

    const std::string target = zub::findFileNoCase(dir, newName);
    refuseWhatIsNoFile(target);
    const bool replacesSource = samePath(target, source);
    if (!replacesSource && !mayReplace(target))
        throw EDatabaseError("The converted table of " + source + " would replace " + target +
                             ", which holds joints or other data; nothing was converted");

    std::unique_ptr<TConvertProgress> progress;
    if (progressFactory())
        progress = progressFactory()();

    TTable& table = DM().NewJoint;
    std::string keptOld;
    zub::FileIdentity keptOldMade;
    try {
        auto reader = OpenOldTable(source, kind, DM().TmpJoints);
        if (progress && progress->OnStarted)
            progress->OnStarted(dir, sourceName, reader->RecordCount());
        TTable::CreateTable(temp, JointTableFields(), /*replaceExisting=*/true);
        table.SetFileName(temp);
        table.Open();
        table.StartTransaction();
        const std::vector<std::string> ids = copyRecords(*reader, table, source, progress.get());
        table.Commit();
        checkConverted(table, ids, source);
        reader.reset();
        JointTableHold::releaseWorkTables();

        // The old table is replaced only by a complete new one, and stays beside it.
        if (replacesSource) {
            keptOld = keepOldTable(source, keptOldMade);
            if (keptOld.empty())
                throw EDatabaseError("The old table " + source +
                                     " could not be kept beside the converted one; nothing was converted");
        }
        removeSidecars(target);
        // Put in place of a regular file only: a link, a FIFO or a folder at the name
        // stays as it is, and the conversion is refused, naming it.
        zub::OwnFilesPut converted;
        converted.take(target, temp);
        if (!converted.put()) {
            const int error = errno;
            if (!keptOld.empty())
                zub::removeOwnFile(keptOld, keptOldMade);
            throw EDatabaseError(NotOwnFileError(error) ? FileNotWrittenMessage(target, error)
                                                        : "Cannot move the converted table to " + target + ": " +
                                                              zub::writeFailureMessage(target, error));
        }
    } catch (const Cancelled&) {
        JointTableHold::releaseWorkTables();
        removeTableFile(temp);
        return TConvertResult::Cancelled;
    } catch (...) {
        JointTableHold::releaseWorkTables();
        removeTableFile(temp);
        throw;
    }

    // The new table is in place: a dBase original beside it takes a name of its own, so
    // that it is never taken for a table still to convert.
    if (kind == TOldTableKind::DBase && !replacesSource)
        keptOld = setOldTableAside(source);
    if (!keptOld.empty() && progress && progress->OnKeptOld)
        progress->OnKeptOld(target, keptOld);
    progress.reset();
    hold.Reopen();
    return TConvertResult::Converted;
}
