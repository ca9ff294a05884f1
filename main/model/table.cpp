/*
 * Keeps a table of joints in an SQLite file: each file holds one table named by kTableName and
 * carries kApplicationId in its header. TTable holds one connection, a current record known by its
 * rowid, and one TField per column whose values form the edit buffer. Open reads the columns from
 * the file, builds a name index and moves to the first record. Navigation (First, Next, MoveTo,
 * Locate, Refresh) fetches a row into the fields only in browse state; Edit or Append switch to
 * edit or insert state, TField's setters change the buffer and mark fields modified, and Post
 * writes them with an INSERT or an UPDATE of the modified columns. Statements that are used again
 * and again are prepared once into slots, TBuffer copies of the fields let a caller compare or put
 * back records, and failures of the table's connection are thrown as EDatabaseError, whose cause
 * (full disk, lock, removed folder) picks the message.
 */
#include "table.h"

#include "filenotwritten.h"

#include "common/codepage.h"
#include "common/files.h"
#include "common/numtext.h"
#include "common/regularfile.h"
#include "common/rounding.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file of this layer holds its records in one table of this name and carries
// this application id in its header ("ZUBT"), by which it is recognised.
constexpr const char* kTableName = "joints";
// Written into each new file by CreateTable and checked by isOurTable and Open; a file with
// another id is refused as not a joint table.
constexpr int kApplicationId = 0x5A554254;
// How long a lock that another connection holds is waited on, in milliseconds.
std::atomic<int> busyTimeoutMs{10000};

// That wait as the user reads it: "10 s", "0.25 s".
std::string lockWaitText()
{
    const int ms = busyTimeoutMs.load();
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        // Adding 1000 and dropping the first digit pads the remainder to three digits: 250 becomes
        // "1250" and then "250", 5 becomes "005". Trailing zeros are then dropped, so 250 ms gives
        // "0.25 s" and 1005 ms gives "1.005 s". The loop ends because a nonzero remainder has a
        // nonzero digit.
        std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
        while (fraction.back() == '0')
            fraction.pop_back();
        text += "." + fraction;
    }
    return text + " s";
}

// Quotes a column name as an SQL identifier and doubles each double quote inside it, so a"b
// becomes "a""b" and any name can go into the statements built below.
std::string quotedName(std::string_view name)
{
    std::string q = "\"";
    for (char ch : name) {
        if (ch == '"')
            q += '"';
        q += ch;
    }
    q += '"';
    return q;
}

// What the last failure of SQLite on `db`, the file at `path`, means for the user: a
// full disk (or a quota, or a limit on a file's size, which SQLite reports as a failed
// write), or a folder removed while the table was open (SQLite then finds its file
// gone and calls the table read-only).
EDatabaseError::TCause causeOf(sqlite3* db, const std::string& path)
{
    if (!db)
        return EDatabaseError::TCause::Other;
    // The low byte of an extended code is its primary code, so every variant of BUSY, LOCKED,
    // FULL, IOERR and READONLY is caught; only the moved-database read-only code is matched in
    // full.
    const int extendedCode = sqlite3_extended_errcode(db);
    if ((extendedCode & 0xFF) == SQLITE_BUSY || (extendedCode & 0xFF) == SQLITE_LOCKED)
        return EDatabaseError::TCause::Locked;
    if ((extendedCode & 0xFF) == SQLITE_FULL ||
        ((extendedCode & 0xFF) == SQLITE_IOERR && zub::diskFullError(sqlite3_system_errno(db))))
        return EDatabaseError::TCause::DiskFull;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The error_code overload keeps is_directory from throwing. A missing folder counts only
    // together with an open, I/O or read-only failure, and only after lock and full disk have been
    // ruled out.
    const bool folderGone = !folder.empty() && !std::filesystem::is_directory(folder, ec);
    if (folderGone && (extendedCode == SQLITE_READONLY_DBMOVED || (extendedCode & 0xFF) == SQLITE_CANTOPEN ||
                       (extendedCode & 0xFF) == SQLITE_IOERR || (extendedCode & 0xFF) == SQLITE_READONLY))
        return EDatabaseError::TCause::FolderGone;
    return EDatabaseError::TCause::Other;
}

// The reason said for a failure: the cause in the user's words where it is known, the
// engine's text otherwise.
std::string reasonText(EDatabaseError::TCause cause, const std::string& engineText, const std::string& path)
{
    switch (cause) {
        case EDatabaseError::TCause::DiskFull: return "the disk is full";
        case EDatabaseError::TCause::FolderGone:
            return "its folder " + std::filesystem::path(path).parent_path().string() +
                   " is gone (removed or moved while the program ran)";
        case EDatabaseError::TCause::Locked:
            return "another program (or window) is writing the table and kept it locked for " +
                   lockWaitText();
        case EDatabaseError::TCause::Other: break;
    }
    return engineText;
}

// The SQL type that CreateTable declares for each field; defFromDeclared reads these back, so a
// table this program made reopens with the same field types and string sizes.
std::string declaredType(const TFieldDef& def)
{
    switch (def.DataType) {
        case TFieldType::String: return "VARCHAR(" + std::to_string(def.Size) + ")";
        case TFieldType::Word: return "UNSIGNED SMALLINT";
        case TFieldType::SmallInt: return "SMALLINT";
        case TFieldType::Boolean: return "BOOLEAN";
        case TFieldType::Float: return "DOUBLE";
    }
    return "DOUBLE";
}

TFieldDef defFromDeclared(std::string name, std::string_view declared)
{
    // Anything not recognised becomes Float with size 0. The text types (VARCHAR, any CHAR, TEXT,
    // CLOB) become String, with the size in parentheses when it parses: "varchar(40)" gives String
    // of 40, and "TEXT" gives String of 0. UNSIGNED SMALLINT is tested before the general INT
    // test, because it contains INT too and would otherwise become SmallInt.
    const std::string type = zub::toUpperAscii(zub::trim(declared));
    TFieldDef def{std::move(name), TFieldType::Float, 0};
    if (type.rfind("VARCHAR", 0) == 0 || type.find("CHAR") != std::string::npos ||
        type.find("TEXT") != std::string::npos || type.find("CLOB") != std::string::npos) {
        def.DataType = TFieldType::String;
        const auto open = type.find('(');
        const auto close = type.find(')');
        if (open != std::string::npos && close != std::string::npos && close > open) {
            if (auto n =
                    zub::parseInteger(std::string_view(type).substr(open + 1, close - open - 1)))
                def.Size = static_cast<int>(*n);
        }
    } else if (type == "UNSIGNED SMALLINT") {
        def.DataType = TFieldType::Word;
    } else if (type.find("INT") != std::string::npos) {
        def.DataType = TFieldType::SmallInt;
    } else if (type.find("BOOL") != std::string::npos) {
        def.DataType = TFieldType::Boolean;
    }
    return def;
}

// Whether the file begins as an SQLite database. Only a regular file is looked at (a
// FIFO or a device put at a table's name is never waited on or read); `read` says why
// another was not.
bool hasSqliteHeader(const std::string& path, zub::FileRead& read)
{
    std::FILE* in = zub::openRegularStream(path, read);
    if (!in)
        return false;
    // A file shorter than 16 bytes fails the whole-read test and is not taken as SQLite.
    char header[16] = {};
    const bool whole = std::fread(header, 1, sizeof header, in) == sizeof header;
    std::fclose(in);
    return whole && std::memcmp(header, "SQLite format 3", 16) == 0;  // 15 letters and a zero byte
}

// A connection of its own that only answers questions about a file.
struct Probe {
    sqlite3* db = nullptr;
    // Opens the file read-only, so a probe never creates a file. On failure the handle SQLite may
    // still have allocated is closed and db stays null, which scalar treats as a failed query. The
    // busy timeout lets a probe wait for a writer's lock as the table itself does.
    explicit Probe(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        } else {
            sqlite3_busy_timeout(db, busyTimeoutMs.load());
        }
    }
    ~Probe() { sqlite3_close(db); }
    // Returns the first column of the first row of sql as an integer. ok turns true only when a
    // row came back, so a failed prepare, an error or an empty result all give 0 with ok false.
    long long scalar(const char* sql, bool* ok) const
    {
        *ok = false;
        if (!db)
            return 0;
        sqlite3_stmt* stmt = nullptr;
        long long value = 0;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            value = sqlite3_column_int64(stmt, 0);
            *ok = true;
        }
        sqlite3_finalize(stmt);
        return value;
    }
};

bool isOurTable(const Probe& probe)
{
    bool ok = false;
    // The application id must match and exactly one table named kTableName must exist; a query
    // that fails sets ok false and counts as not ours.
    if (probe.scalar("PRAGMA application_id", &ok) != kApplicationId || !ok)
        return false;
    const std::string sql =
        std::string("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='") +
        kTableName + "'";
    return probe.scalar(sql.c_str(), &ok) == 1 && ok;
}

std::optional<bool> parseBoolean(std::string_view text)
{
    // The wordings below are accepted without regard to case after trimming. Blank text counts as
    // false, and anything else, such as "maybe", gives no value so that callers can refuse it.
    const std::string t = zub::toUpperAscii(zub::trim(text));
    if (t.empty() || t == "FALSE" || t == "F" || t == "0" || t == "N" || t == "NO")
        return false;
    if (t == "TRUE" || t == "T" || t == "1" || t == "Y" || t == "YES")
        return true;
    return std::nullopt;
}

// A table that could not be put at `path` for `error`: the message names it and why, and a
// full disk is told as such to those who say it in their own words.
[[noreturn]] void writeFailed(const std::string& path, int error)
{
    // What stands at a joint table's name and is none of the program's own files is said
    // in the one wording of a project's files.
    throw EDatabaseError(NotOwnFileError(error) ? FileNotWrittenMessage(path, error)
                                                : zub::writeFailureMessage(path, error),
                         zub::diskFullError(error) ? EDatabaseError::TCause::DiskFull : EDatabaseError::TCause::Other);
}

// Deletes the journal, WAL and shared-memory files that SQLite keeps beside a database named path.
void removeSidecars(const std::string& path)
{
    // SQLite's own files only: a link, a FIFO, a folder or a file of other names at such a
    // name is not one.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        zub::removeSoleFile(path + suffix);
}

}  // namespace

bool operator==(const TFieldDef& a, const TFieldDef& b)
{
    // Field names match without regard to case, as SQLite column names do; type and size must
    // match exactly.
    return zub::equalsNoCase(a.Name, b.Name) && a.DataType == b.DataType && a.Size == b.Size;
}

// ---------------------------------------------------------------------------- TField

TField::TField(TTable& table, TFieldDef def) : table_(table), def_(std::move(def)) {}

void TField::refuse(const std::string& what) const
{
    // Every conversion or write that cannot be done throws through here, with the field's name
    // added to the message.
    throw EDatabaseError(what + " (field '" + def_.Name + "')");
}

std::string TField::AsString() const
{
    // A Boolean field's integer reads as "True" or "False", other integers in decimal, reals in
    // shortest form, and a null as empty text.
    switch (kind_) {
        case Kind::Null: return {};
        case Kind::Integer:
            if (def_.DataType == TFieldType::Boolean)
                return int_ != 0 ? "True" : "False";
            return std::to_string(int_);
        case Kind::Real: return zub::formatShortest(real_);
        case Kind::Text: return text_;
    }
    return {};
}

double TField::AsFloat() const
{
    switch (kind_) {
        case Kind::Null: return 0.0;
        case Kind::Integer: return static_cast<double>(int_);
        case Kind::Real: return real_;
        case Kind::Text:
            // Blank text reads as 0; any other text must parse as a real, or the read throws.
            if (zub::trim(text_).empty())
                return 0.0;
            if (auto v = zub::parseReal(text_))
                return *v;
            refuse("'" + text_ + "' is not a valid number");
    }
    return 0.0;
}

long long TField::AsInteger() const
{
    switch (kind_) {
        case Kind::Null: return 0;
        case Kind::Integer: return int_;
        case Kind::Real:
            // The 9e18 bound lies below the largest long long, so the cast after rounding is
            // defined. Rounding is half to even: 2.5 gives 2 and 3.5 gives 4.
            if (!std::isfinite(real_) || std::fabs(real_) > 9.0e18)
                refuse("real out of integer range");
            return static_cast<long long>(zub::RoundHalfEven(real_));
        case Kind::Text: {
            if (zub::trim(text_).empty())
                return 0;
            // Text is tried as an integer first, then as a real rounded like a stored real, so
            // "7.5" gives 8.
            if (auto v = zub::parseInteger(text_))
                return *v;
            if (auto r = zub::parseReal(text_); r && std::isfinite(*r) && std::fabs(*r) < 9.0e18)
                return static_cast<long long>(zub::RoundHalfEven(*r));
            refuse("'" + text_ + "' is not a valid integer");
        }
    }
    return 0;
}

bool TField::AsBoolean() const
{
    switch (kind_) {
        case Kind::Null: return false;
        case Kind::Integer: return int_ != 0;
        case Kind::Real: return real_ != 0.0;
        case Kind::Text:
            if (auto b = parseBoolean(text_))
                return *b;
            refuse("'" + text_ + "' is not a valid Boolean value");
    }
    return false;
}

void TField::checkWritable() const
{
    // Writes are allowed only after Edit or Append; a table in browse state refuses them.
    if (table_.state_ != TTableState::Edit && table_.state_ != TTableState::Insert)
        refuse("table is not in edit or insert mode");
}

// The private setters change the buffer without any check and mark the field modified, which puts
// it into Post's UPDATE; the public setters check writability and range before calling them.
void TField::setInteger(long long value)
{
    kind_ = Kind::Integer;
    int_ = value;
    modified_ = true;
}

void TField::setReal(double value)
{
    kind_ = Kind::Real;
    real_ = value;
    modified_ = true;
}

void TField::setText(std::string value)
{
    kind_ = Kind::Text;
    text_ = std::move(value);
    modified_ = true;
}

void TField::SetAsInteger(long long value)
{
    checkWritable();
    switch (def_.DataType) {
        case TFieldType::String: setText(std::to_string(value)); break;
        case TFieldType::Word:
            // Word and SmallInt hold the ranges of unsigned and signed 16-bit numbers. A value
            // outside is refused, and the field keeps its old value.
            if (value < 0 || value > 65535)
                refuse(std::to_string(value) + " out of range 0..65535");
            setInteger(value);
            break;
        case TFieldType::SmallInt:
            if (value < -32768 || value > 32767)
                refuse(std::to_string(value) + " out of range -32768..32767");
            setInteger(value);
            break;
        // A Boolean stores only 0 or 1, so 5 is stored as 1.
        case TFieldType::Boolean: setInteger(value != 0 ? 1 : 0); break;
        case TFieldType::Float: setReal(static_cast<double>(value)); break;
    }
}

void TField::SetAsFloat(double value)
{
    checkWritable();
    // NaN is refused for every type, infinity only where an integer is needed.
    if (std::isnan(value))
        refuse("not a number");
    switch (def_.DataType) {
        case TFieldType::String: setText(zub::formatShortest(value)); break;
        case TFieldType::Word:
        case TFieldType::SmallInt:
            // The 1e9 bound keeps the cast defined, and SetAsInteger then applies the narrower
            // range. For a Word, 70000.4 rounds to 70000 and is refused, while 2.5 rounds to 2.
            if (!std::isfinite(value) || std::fabs(value) > 1.0e9)
                refuse(zub::formatShortest(value) + " out of integer range");
            SetAsInteger(static_cast<long long>(zub::RoundHalfEven(value)));
            break;
        case TFieldType::Boolean: setInteger(value != 0.0 ? 1 : 0); break;
        case TFieldType::Float: setReal(value); break;
    }
}

void TField::SetAsBoolean(bool value)
{
    checkWritable();
    switch (def_.DataType) {
        case TFieldType::String: setText(value ? "True" : "False"); break;
        case TFieldType::Float: setReal(value ? 1.0 : 0.0); break;
        // Word, SmallInt and Boolean all take 1 or 0.
        default: setInteger(value ? 1 : 0); break;
    }
}

void TField::SetAsString(std::string_view value)
{
    checkWritable();
    // A string field keeps the text exactly, blank text included. For every other type, blank text
    // clears the field to null rather than storing 0.
    if (def_.DataType == TFieldType::String) {
        setText(std::string(value));
        return;
    }
    if (zub::trim(value).empty()) {
        Clear();
        return;
    }
    switch (def_.DataType) {
        case TFieldType::Boolean:
            if (auto b = parseBoolean(value))
                SetAsBoolean(*b);
            else
                refuse("'" + std::string(value) + "' is not a valid Boolean value");
            break;
        case TFieldType::Word:
        case TFieldType::SmallInt:
            // Text is tried as an integer first, then as a real that SetAsFloat rounds half to
            // even, so "12.6" stores 13. A value out of the Word or SmallInt range still throws
            // from SetAsInteger.
            if (auto i = zub::parseInteger(value))
                SetAsInteger(*i);
            else if (auto r = zub::parseReal(value))
                SetAsFloat(*r);
            else
                refuse("'" + std::string(value) + "' is not a valid integer");
            break;
        default:
            if (auto r = zub::parseReal(value))
                SetAsFloat(*r);
            else
                refuse("'" + std::string(value) + "' is not a valid number");
            break;
    }
}

void TField::Clear()
{
    checkWritable();
    // Only the kind turns to null; the numbers held before stay in the field but are read only by
    // kind, so the field reads as empty.
    kind_ = Kind::Null;
    text_.clear();
    modified_ = true;
}

void TField::Assign(const TField& source)
{
    // The source is read in its own type and written through the target's setters, so the target's
    // checks and conversions apply. A String source into a SmallInt field is parsed, and a Float
    // source into a Word is rounded and range-checked. A null source clears the target.
    if (source.IsNull()) {
        Clear();
        return;
    }
    switch (source.DataType()) {
        case TFieldType::String: SetAsString(source.AsString()); break;
        case TFieldType::Word:
        case TFieldType::SmallInt: SetAsInteger(source.AsInteger()); break;
        case TFieldType::Boolean: SetAsBoolean(source.AsBoolean()); break;
        case TFieldType::Float: SetAsFloat(source.AsFloat()); break;
    }
}

// ---------------------------------------------------------------------------- TTable

namespace {
// Indices into statements_, one for each statement that is prepared once and then reused;
// kSlotCount sizes that vector in Open.
enum Slot {
    kFirst,
    kLast,
    kNext,
    kPrior,
    kByRowid,
    kByOffset,
    kCount,
    kRecNo,
    kInsert,
    kDelete,
    kSlotCount
};
}

TTable::TTable() = default;

TTable::~TTable()
{
    // Close is called here to release the connection; any exception is swallowed, because none may
    // leave a destructor.
    try {
        Close();
    } catch (...) {
        // nothing sensible to do while being destroyed
    }
}

void TTable::SetFileName(std::string path)
{
    // Setting the same path keeps the table open. A new path closes the table first, so an open
    // connection always belongs to path_.
    if (path == path_)
        return;
    Close();
    path_ = std::move(path);
}

bool TTable::IsTableFile(const std::string& path)
{
    // The header is checked before the probe opens the file, so SQLite is handed only a regular
    // file that begins as a database.
    zub::FileRead read = zub::FileRead::Read;
    if (!hasSqliteHeader(path, read))
        return false;
    Probe probe(path);
    return isOurTable(probe);
}

bool TTable::IsBeingWritten(const std::string& path)
{
    sqlite3* db = nullptr;
    bool held = false;
    // Opened without SQLITE_OPEN_CREATE, so a missing path makes the open fail and the answer
    // false, and no file is made.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // A zero busy timeout makes the lock attempt answer at once instead of waiting.
        sqlite3_busy_timeout(db, 0);
        // Taking the write lock for a moment fails only while another holds it; a file
        // that is no database fails otherwise.
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) & 0xFF;
        held = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
        if (rc == SQLITE_OK)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return held;
}

void TTable::SetLockWait(std::chrono::milliseconds wait)
{
    // The wait is held between 0 ms and one hour. It is read only when a connection opens, so it
    // applies to probes and to later calls of Open, not to a table already open.
    busyTimeoutMs = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait.count(), 0, 3'600'000));
}

std::chrono::milliseconds TTable::LockWait()
{
    return std::chrono::milliseconds(busyTimeoutMs.load());
}

void TTable::CreateTable(const std::string& path, const std::vector<TFieldDef>& defs,
                         bool replaceExisting)
{
    if (defs.empty())
        throw EDatabaseError("No field definitions for " + path);
    // Names must be non-blank and distinct without regard to case: "Width" and "WIDTH" together
    // are refused, as SQLite would take them for one column.
    std::unordered_map<std::string, int> seen;
    for (const auto& def : defs) {
        if (zub::trim(def.Name).empty())
            throw EDatabaseError("Empty field name for " + path);
        if (!seen.emplace(zub::toUpperAscii(def.Name), 0).second)
            throw EDatabaseError("Duplicate field name '" + def.Name + "' for " + path);
    }

    // Only a regular file is ever replaced: a link (to a table elsewhere or anything
    // else), a FIFO, a device or a folder at the name stays as it is.
    struct stat st{};
    // lstat does not follow links, so a link is refused even when it points at a regular file.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        writeFailed(path, S_ISLNK(st.st_mode) ? zub::kLinkNotFollowed : zub::kNotARegularFile);
    std::error_code ec;
    // Without replaceExisting, an existing file is replaced only when it is a joint table with
    // zero records. A table holding any record, a file of any other kind, or a table whose count
    // fails stays as it is, and the call throws.
    if (std::filesystem::exists(path, ec) && !replaceExisting) {
        bool empty = false;
        if (IsTableFile(path)) {
            Probe probe(path);
            bool ok = false;
            const std::string sql = std::string("SELECT count(*) FROM ") + kTableName;
            empty = probe.scalar(sql.c_str(), &ok) == 0 && ok;
        }
        if (!empty)
            throw EDatabaseError("The file " + path +
                                 " exists and holds records or other data; it is not replaced");
    }

    // Built beside the old file under a name of its own and renamed over it, so the old
    // file stays whole until the new one is complete.
    zub::OwnFilesPut made;
    // Runs on the temporary name given by made.fill. It creates the database, marks it with the
    // application id and creates the one table, with a quoted name and a declared type for each
    // field in the order of defs.
    const auto build = [&](const std::string& temp) {
        sqlite3* db = nullptr;
        // The message is built from the connection before it is closed, since the cause and the
        // engine's text are read from that handle; db may still be null when the open could not
        // allocate one.
        auto failCreate = [&](const std::string& what) {
            std::string message = what + " " + path;
            const EDatabaseError::TCause cause = causeOf(db, path);
            if (db)
                message += ": " + reasonText(cause, sqlite3_errmsg(db), path);
            sqlite3_close(db);
            removeSidecars(temp);  // the file itself goes with `made`
            throw EDatabaseError(message, cause);
        };
        if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            failCreate("Cannot create");
        std::string sql = "PRAGMA application_id = " + std::to_string(kApplicationId) + ";";
        sql += std::string("CREATE TABLE ") + kTableName + " (";
        for (size_t i = 0; i < defs.size(); ++i) {
            if (i)
                sql += ", ";
            sql += quotedName(defs[i].Name) + " " + declaredType(defs[i]);
        }
        sql += ");";
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            sqlite3_free(error);
            failCreate("Cannot create the table in");
        }
        if (sqlite3_close(db) != SQLITE_OK) {
            // After a failed close there is no handle left to ask, so db is cleared and the
            // message says only what failed.
            db = nullptr;
            failCreate("Cannot close");
        }
        return true;
    };
    if (!made.fill(path, build, ".zdf"))
        writeFailed(path, errno);
    // Sidecar files left beside the old table are removed before the new file takes its name, so
    // that a journal or WAL of the old file is not taken by SQLite as belonging to the new one.
    removeSidecars(path);
    if (!made.put())
        writeFailed(path, errno);
}

void TTable::Open()
{
    // Opening a table that is already open does nothing.
    if (db_)
        return;
    // Written in place, a table is opened only under its own name: through a link, or a
    // file of other names, the joints would go into a file elsewhere. A new table is
    // refused at such a name as well.
    if (const int refusal = zub::ownFileRefusal(path_);
        refusal == zub::kLinkNotFollowed || refusal == zub::kOtherName)
        writeFailed(path_, refusal);
    zub::FileRead read = zub::FileRead::Read;
    const bool sqlite = hasSqliteHeader(path_, read);
    // A missing file and a file that could not be read get messages of their own; a readable file
    // without the SQLite header is refused just after.
    if (read == zub::FileRead::Missing)
        throw EDatabaseError("Table not found: " + path_);
    if (read != zub::FileRead::Read)
        throw EDatabaseError(zub::fileReadProblem(path_, read, 0));
    if (!sqlite)
        throw EDatabaseError("Not a joint table: " + path_);
    // Opened read-write without create, so a file removed between the header check and this call
    // is reported, not made anew.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw EDatabaseError("Cannot open " + path_ + ": " + message);
    }
    sqlite3_busy_timeout(db_, busyTimeoutMs.load());
    // One empty slot for each Slot entry; cached fills a slot on first use.
    statements_.assign(kSlotCount, nullptr);

    try {
        // A failing prepare throws through fail, and the catch below then closes the table again.
        sqlite3_stmt* stmt = prepare("PRAGMA application_id");
        int id = 0;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            id = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        if (id != kApplicationId)
            throw EDatabaseError("Not a joint table: " + path_);

        // table_info gives one row per column in declaration order, with the name in column 1 and
        // the type in column 2. A file without a table of that name gives no rows and is refused
        // below.
        stmt = prepare(std::string("PRAGMA table_info(") + kTableName + ")");
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            defs_.push_back(defFromDeclared(name ? name : "", type ? type : ""));
        }
        sqlite3_finalize(stmt);
        if (defs_.empty())
            throw EDatabaseError("Not a joint table: " + path_);

        columnList_.clear();
        // The name index has a power of two of slots, at least twice the number of columns, so at
        // least half stay empty and FindField's probe always reaches an empty slot. Three columns
        // give 8 slots; five give 16.
        std::size_t slots = 2;
        while (slots < 2 * defs_.size())
            slots *= 2;
        byName_.assign(slots, NameSlot{});
        // fields_ and defs_ share their indices, and columnList_ lists the quoted names in the
        // same order, so column i+1 of every SELECT built on it fills field i in fetch.
        for (size_t i = 0; i < defs_.size(); ++i) {
            fields_.push_back(std::make_unique<TField>(*this, defs_[i]));
            // A name given twice is found as its first column.
            if (!FindField(defs_[i].Name)) {
                const std::uint32_t hash = zub::noCaseHash(defs_[i].Name);
                // Linear probing: start at the hash masked to the table size, then move to the
                // next slot until an empty one is found.
                std::size_t at = hash & (slots - 1);
                while (byName_[at].field)
                    at = (at + 1) & (slots - 1);
                byName_[at] = {hash, fields_.back().get()};
            }
            if (i)
                columnList_ += ',';
            columnList_ += quotedName(defs_[i].Name);
        }
        // The browse state must be set before First, which refuses any other state.
        state_ = TTableState::Browse;
        First();
    } catch (...) {
        // Close releases the connection and everything built so far, leaving the table inactive.
        Close();
        throw;
    }
}

void TTable::Close()
{
    if (!db_)
        return;
    // Writes made inside a transaction that was not committed are rolled back, not committed, when
    // the table closes.
    if (inTransaction_)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    // sqlite3_finalize accepts a null statement, so slots never used need no check.
    for (auto* stmt : statements_)
        sqlite3_finalize(stmt);
    statements_.clear();
    sqlite3_close(db_);
    db_ = nullptr;
    fields_.clear();
    defs_.clear();
    byName_.clear();
    columnList_.clear();
    state_ = TTableState::Inactive;
    rowid_ = 0;
    eof_ = bof_ = true;
}

void TTable::requireActive() const
{
    if (!db_)
        throw EDatabaseError("Table is not open: " + path_);
}

void TTable::requireBrowse(const char* operation) const
{
    requireActive();
    // Moving reloads the fields from the file, so it is refused in edit or insert state, where the
    // fields hold changes not yet posted.
    if (state_ != TTableState::Browse)
        throw EDatabaseError(std::string(operation) + " needs the table in browse mode: " + path_);
}

void TTable::fail(const std::string& what) const
{
    // Always throws. The cause is read from the connection's last error, so fail must run before
    // any other call on db_ changes that error.
    const EDatabaseError::TCause cause = causeOf(db_, path_);
    // Said in words with what to do: which statement failed is nothing the user needs.
    if (cause == EDatabaseError::TCause::DiskFull)
        throw EDatabaseError("The disk is full: the file " + path_ +
                                 " could not be written. Free some space on the disk and save again; until then "
                                 "the file keeps what was saved before.",
                             cause);
    if (cause == EDatabaseError::TCause::Locked)
        throw EDatabaseError("The joint table " + path_ + " is in use: " +
                                 reasonText(cause, {}, path_) +
                                 ". Nothing was stored; try again when the other program has finished.",
                             cause);
    throw EDatabaseError(what + ": " + reasonText(cause, db_ ? sqlite3_errmsg(db_) : "table closed", path_) +
                             " (" + path_ + ")",
                         cause);
}

void TTable::exec(const char* sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sql);
}

sqlite3_stmt* TTable::prepare(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) !=
        SQLITE_OK)
        fail("Cannot prepare a statement");
    return stmt;
}

sqlite3_stmt* TTable::cached(int slot, const std::string& sql)
{
    // The first SQL given for a slot is prepared and kept, and later calls reuse it, so each slot
    // must always be asked with the same statement text. Reset and cleared bindings give a fresh
    // statement whose parameters are all null.
    if (!statements_[slot])
        statements_[slot] = prepare(sql);
    sqlite3_reset(statements_[slot]);
    sqlite3_clear_bindings(statements_[slot]);
    return statements_[slot];
}

TField& TTable::Fields(int index)
{
    requireActive();
    if (index < 0 || index >= FieldCount())
        throw EDatabaseError("Field index " + std::to_string(index) + " out of range: " + path_);
    return *fields_[index];
}

TField* TTable::FindField(std::string_view name)
{
    if (byName_.empty())
        return nullptr;
    const std::uint32_t hash = zub::noCaseHash(name);
    const std::size_t mask = byName_.size() - 1;
    // Probing stops at the first empty slot (no such name, null returned) or at a slot whose hash
    // and name match without regard to case. Before Open the index is empty, and no name is found.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const NameSlot& slot = byName_[i];
        if (!slot.field || (slot.hash == hash && zub::equalsNoCase(slot.field->FieldName(), name)))
            return slot.field;
    }
}

TField& TTable::FieldByName(std::string_view name)
{
    if (TField* field = FindField(name))
        return *field;
    throw EFieldNotFound(std::string(name), path_);
}

bool TTable::TBuffer::SameValues(const TBuffer& other) const
{
    return DifferentFields(other).empty();
}

std::vector<int> TTable::TBuffer::DifferentFields(const TBuffer& other) const
{
    std::vector<int> fields;
    // Between buffers of different length, each index past the shorter one counts as different.
    // Values are compared by kind and by every member, reals by their bytes, so 0.0 and -0.0
    // differ and a NaN equals the same NaN.
    const std::size_t n = std::max(values_.size(), other.values_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= values_.size() || i >= other.values_.size()) {
            fields.push_back(static_cast<int>(i));
            continue;
        }
        const Value& a = values_[i];
        const Value& b = other.values_[i];
        if (a.kind != b.kind || a.integer != b.integer || a.text != b.text ||
            std::memcmp(&a.real, &b.real, sizeof a.real) != 0)
            fields.push_back(static_cast<int>(i));
    }
    return fields;
}

// Narrows DifferentFields to the values a reader would see as different. A null against 0, 0.0 or
// empty text counts as equal, and so does an integer against a real of the same value (3 and 3.0).
// A 0 against empty text, or 3 against the text "3", is still reported.
std::vector<int> TTable::TBuffer::FieldsReadDifferently(const TBuffer& other) const
{
    using Kind = TField::Kind;
    // What a field reads as: a null as every kind's empty value, a number by its value.
    const auto empty = [](const Value& v) {
        switch (static_cast<Kind>(v.kind)) {
            case Kind::Null: return true;
            case Kind::Integer: return v.integer == 0;
            case Kind::Real: return v.real == 0.0;
            case Kind::Text: return v.text.empty();
        }
        return false;
    };
    const auto number = [](const Value& v) -> std::optional<double> {
        if (static_cast<Kind>(v.kind) == Kind::Integer)
            return static_cast<double>(v.integer);
        if (static_cast<Kind>(v.kind) == Kind::Real)
            return v.real;
        return std::nullopt;
    };
    std::vector<int> fields;
    for (const int i : DifferentFields(other)) {
        if (static_cast<std::size_t>(i) >= values_.size() || static_cast<std::size_t>(i) >= other.values_.size()) {
            fields.push_back(i);
            continue;
        }
        const Value& a = values_[i];
        const Value& b = other.values_[i];
        const bool oneNull = static_cast<Kind>(a.kind) == Kind::Null || static_cast<Kind>(b.kind) == Kind::Null;
        if (oneNull && empty(a) && empty(b))
            continue;
        const std::optional<double> x = number(a), y = number(b);
        if (x && y && *x == *y)
            continue;
        fields.push_back(i);
    }
    return fields;
}

std::optional<std::string> TTable::TBuffer::Text(int index) const
{
    // An index out of range or a null gives no value. Integers are given in decimal, so a Boolean
    // reads "1" or "0" here, not "True" as in AsString.
    if (index < 0 || static_cast<std::size_t>(index) >= values_.size())
        return std::nullopt;
    const Value& v = values_[index];
    switch (static_cast<TField::Kind>(v.kind)) {
        case TField::Kind::Null: return std::nullopt;
        case TField::Kind::Integer: return std::to_string(v.integer);
        case TField::Kind::Real: return zub::formatShortest(v.real);
        case TField::Kind::Text: return v.text;
    }
    return std::nullopt;
}

bool TTable::MoveToRecord(long long recordId)
{
    requireBrowse("MoveToRecord");
    // Record ids are rowids and start at 1, so an id of 0 or less is a miss without any query.
    if (recordId <= 0 || !loadByRowid(recordId))
        return false;  // a miss leaves the current record as it was
    bof_ = eof_ = false;
    return true;
}

std::optional<TTable::TBuffer> TTable::StoredRecord(long long recordId)
{
    requireActive();
    // Reads a stored record without moving the table: the buffer, with its modified flags, and
    // rowid_ are saved and put back on every path, so unposted edits survive. No lookup is made
    // for an id of 0 or less, nor for the current id while a new record is being inserted.
    if (recordId <= 0 || (recordId == rowid_ && state_ == TTableState::Insert))
        return std::nullopt;
    const TBuffer held = CopyBuffer();
    const long long rowid = rowid_;
    std::optional<TBuffer> stored;
    try {
        if (loadByRowid(recordId))
            stored = CopyBuffer();
    } catch (...) {
        RestoreBuffer(held);
        rowid_ = rowid;
        throw;
    }
    RestoreBuffer(held);
    rowid_ = rowid;
    return stored;
}

TTable::TBuffer TTable::CopyBuffer() const
{
    // Copies each field's kind, value and modified flag in field order; RestoreBuffer accepts only
    // a copy with the same number of fields.
    TBuffer copy;
    copy.values_.reserve(fields_.size());
    for (const auto& field : fields_) {
        TBuffer::Value v;
        v.kind = static_cast<int>(field->kind_);
        // Only what the kind holds counts: a stale number beside a text is no value.
        if (field->kind_ == TField::Kind::Integer)
            v.integer = field->int_;
        else if (field->kind_ == TField::Kind::Real)
            v.real = field->real_;
        else if (field->kind_ == TField::Kind::Text)
            v.text = field->text_;
        v.modified = field->modified_;
        copy.values_.push_back(std::move(v));
    }
    return copy;
}

void TTable::RestoreBuffer(const TBuffer& copy)
{
    // Every part of every field is put back, modified flags included, so a restored edit is posted
    // as it would have been; state_, rowid_ and the end flags are left alone.
    if (copy.values_.size() != fields_.size())
        throw EDatabaseError("A buffer of another table cannot be put back: " + path_);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        TField& field = *fields_[i];
        const TBuffer::Value& v = copy.values_[i];
        field.kind_ = static_cast<TField::Kind>(v.kind);
        field.int_ = v.integer;
        field.real_ = v.real;
        field.text_ = v.text;
        field.modified_ = v.modified;
    }
}

void TTable::clearBuffer()
{
    // Every field is left null and unmodified; rowid_ is kept.
    for (auto& field : fields_) {
        field->kind_ = TField::Kind::Null;
        field->text_.clear();
        field->modified_ = false;
    }
}

bool TTable::fetch(sqlite3_stmt* stmt)
{
    // Steps once. When there is no row, the statement is reset and false is returned with the
    // buffer and rowid_ untouched. An error throws. A row becomes the current record: column 0
    // gives rowid_, column i+1 gives field i, and every modified flag is cleared.
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(stmt);
        return false;
    }
    if (rc != SQLITE_ROW) {
        sqlite3_reset(stmt);
        fail("Cannot read a record");
    }
    rowid_ = sqlite3_column_int64(stmt, 0);
    for (int i = 0; i < FieldCount(); ++i) {
        TField& field = *fields_[i];
        field.modified_ = false;
        switch (sqlite3_column_type(stmt, i + 1)) {
            case SQLITE_NULL:
                field.kind_ = TField::Kind::Null;
                field.text_.clear();
                break;
            case SQLITE_INTEGER:
                field.kind_ = TField::Kind::Integer;
                field.int_ = sqlite3_column_int64(stmt, i + 1);
                break;
            case SQLITE_FLOAT:
                field.kind_ = TField::Kind::Real;
                field.real_ = sqlite3_column_double(stmt, i + 1);
                break;
            default: {
                const auto* text = sqlite3_column_text(stmt, i + 1);
                const int bytes = sqlite3_column_bytes(stmt, i + 1);
                field.kind_ = TField::Kind::Text;
                field.text_ = zub::StoredText(
                    std::string(reinterpret_cast<const char*>(text), text ? bytes : 0));
                break;
            }
        }
    }
    // Reset right away, so a cached statement keeps no read transaction open on the file between
    // calls.
    sqlite3_reset(stmt);
    return true;
}

namespace {
std::string selectFrom(const std::string& columns)
{
    // Every SELECT puts rowid first, as fetch expects; the trailing space lets a clause be
    // appended.
    return "SELECT rowid," + columns + " FROM " + kTableName + " ";
}
}  // namespace

bool TTable::loadByRowid(long long rowid)
{
    sqlite3_stmt* stmt = cached(kByRowid, selectFrom(columnList_) + "WHERE rowid=?");
    sqlite3_bind_int64(stmt, 1, rowid);
    return fetch(stmt);
}

int TTable::RecordCount()
{
    requireActive();
    sqlite3_stmt* stmt = cached(kCount, std::string("SELECT count(*) FROM ") + kTableName);
    int count = 0;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int(stmt, 0);
    else
        fail("Cannot count the records");
    sqlite3_reset(stmt);
    return count;
}

int TTable::RecNo()
{
    requireActive();
    // The position is the number of rowids up to the current one: with rowids 3, 7 and 9, record 7
    // is number 2. During an insert, or with no current record, it is 0.
    if (state_ == TTableState::Insert || rowid_ == 0)
        return 0;
    sqlite3_stmt* stmt =
        cached(kRecNo, std::string("SELECT count(*) FROM ") + kTableName + " WHERE rowid<=?");
    sqlite3_bind_int64(stmt, 1, rowid_);
    int n = 0;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int(stmt, 0);
    else
        fail("Cannot number the record");
    sqlite3_reset(stmt);
    return n;
}

void TTable::First()
{
    requireBrowse("First");
    moveToEnd(false);
}

void TTable::Last()
{
    requireBrowse("Last");
    moveToEnd(true);
}

void TTable::Next()
{
    requireBrowse("Next");
    step(false);
}

void TTable::Prior()
{
    requireBrowse("Prior");
    step(true);
}

// The first record, or the last one; an empty table leaves no current record, both
// ends reached.
void TTable::moveToEnd(bool last)
{
    sqlite3_stmt* stmt =
        last ? cached(kLast, selectFrom(columnList_) + "ORDER BY rowid DESC LIMIT 1")
             : cached(kFirst, selectFrom(columnList_) + "ORDER BY rowid LIMIT 1");
    if (fetch(stmt)) {
        // Only the end reached is flagged: First sets Bof, and Last sets Eof.
        bof_ = !last;
        eof_ = last;
    } else {
        rowid_ = 0;
        clearBuffer();
        bof_ = eof_ = true;
    }
}

// The statement that fetches the record after (or before) the current one.
sqlite3_stmt* TTable::neighbour(bool back)
{
    sqlite3_stmt* stmt =
        back ? cached(kPrior,
                      selectFrom(columnList_) + "WHERE rowid<? ORDER BY rowid DESC LIMIT 1")
             : cached(kNext, selectFrom(columnList_) + "WHERE rowid>? ORDER BY rowid LIMIT 1");
    sqlite3_bind_int64(stmt, 1, rowid_);
    return stmt;
}

// The neighbouring record after (or before) the current one; at the end of the table
// the current record stays and Eof (Bof) is set.
void TTable::step(bool back)
{
    // With no current record nothing is queried, and that end is flagged at once. A miss sets only
    // the flag of its direction, so in a one-record table, Next after First leaves both Bof and
    // Eof set.
    if (rowid_ != 0 && fetch(neighbour(back)))
        bof_ = eof_ = false;
    else
        (back ? bof_ : eof_) = true;
}

bool TTable::MoveTo(int recNo)
{
    requireBrowse("MoveTo");
    // recNo counts from 1 in rowid order, so MoveTo(3) skips two rows; a number past the end is a
    // miss.
    if (recNo < 1)
        return false;
    sqlite3_stmt* stmt =
        cached(kByOffset, selectFrom(columnList_) + "ORDER BY rowid LIMIT 1 OFFSET ?");
    sqlite3_bind_int64(stmt, 1, recNo - 1);
    if (!fetch(stmt))
        return false;  // a miss leaves the current record as it was
    bof_ = eof_ = false;
    return true;
}

// Fetches with a statement prepared for one look-up, then finalises it; a found record
// becomes the current one.
bool TTable::fetchOnce(sqlite3_stmt* stmt)
{
    bool found = false;
    // The statement is finalised whether fetch returns or throws.
    try {
        found = fetch(stmt);
    } catch (...) {
        sqlite3_finalize(stmt);
        throw;
    }
    sqlite3_finalize(stmt);
    if (found)
        bof_ = eof_ = false;
    return found;
}

bool TTable::Locate(std::string_view fieldName, std::string_view value)
{
    requireBrowse("Locate");
    const TField& field = FieldByName(fieldName);
    // For a field that is not a string, the value must read as a number, blank text as 0, and is
    // looked up numerically; text that is no number finds nothing, without any query.
    if (field.DataType() != TFieldType::String) {
        const auto number =
            zub::trim(value).empty() ? std::optional<double>(0.0) : zub::parseReal(value);
        return number ? Locate(fieldName, *number) : false;
    }
    // The value as read, or as the UTF-8 text it was read from.
    const std::string column = quotedName(field.FieldName());
    // SQLite's NOCASE folds only ASCII letters, so other letters must match in case. The first
    // match in rowid order becomes current; the statement is prepared for each call, since the
    // column varies.
    sqlite3_stmt* stmt = prepare(selectFrom(columnList_) + "WHERE " + column + "=? COLLATE NOCASE OR " +
                                 column + "=? COLLATE NOCASE ORDER BY rowid LIMIT 1");
    const std::string utf8 = zub::Win1252AsUtf8(value);
    sqlite3_bind_text(stmt, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    return fetchOnce(stmt);
}

bool TTable::Locate(std::string_view fieldName, double value)
{
    requireBrowse("Locate");
    const TField& field = FieldByName(fieldName);
    sqlite3_stmt* stmt = prepare(selectFrom(columnList_) + "WHERE " +
                                 quotedName(field.FieldName()) + "=? ORDER BY rowid LIMIT 1");
    // SQLite compares a bound real with stored integers by value, so 3.0 finds a stored 3.
    sqlite3_bind_double(stmt, 1, value);
    return fetchOnce(stmt);
}

void TTable::Refresh()
{
    requireBrowse("Refresh");
    // With no current record, the first one is taken.
    if (rowid_ == 0) {
        First();
        return;
    }
    if (loadByRowid(rowid_))
        return;
    // Deleted meanwhile: the following record, else the last one, else none.
    if (fetch(neighbour(false))) {
        bof_ = eof_ = false;
        return;
    }
    Last();
}

void TTable::Edit()
{
    requireActive();
    // Calling Edit while already editing or inserting changes nothing; an edit starts from the
    // fields as last fetched.
    if (state_ == TTableState::Edit || state_ == TTableState::Insert)
        return;
    if (rowid_ == 0)
        throw EDatabaseError("No record to edit: " + path_);
    state_ = TTableState::Edit;
}

void TTable::Append()
{
    requireBrowse("Append");
    // The new record starts with every field null. rowid_ still names the record that was current
    // before, and Cancel returns to it.
    clearBuffer();
    state_ = TTableState::Insert;
}

void TTable::Post()
{
    requireActive();
    if (state_ == TTableState::Browse)
        return;
    // Binds the value of the field's kind. Text is bound without a copy, so each field's text must
    // stay unchanged until the statement has stepped and its bindings are cleared.
    auto bind = [](sqlite3_stmt* stmt, int index, const TField& field) {
        switch (field.kind_) {
            case TField::Kind::Null: sqlite3_bind_null(stmt, index); break;
            case TField::Kind::Integer: sqlite3_bind_int64(stmt, index, field.int_); break;
            case TField::Kind::Real: sqlite3_bind_double(stmt, index, field.real_); break;
            case TField::Kind::Text:
                sqlite3_bind_text(stmt, index, field.text_.data(),
                                  static_cast<int>(field.text_.size()), SQLITE_STATIC);
                break;
        }
    };

    if (state_ == TTableState::Insert) {
        std::string placeholders;
        // Every column is written, in columnList_ order; fields that were never set go in as null.
        for (int i = 0; i < FieldCount(); ++i)
            placeholders += i ? ",?" : "?";
        sqlite3_stmt* stmt = cached(kInsert, std::string("INSERT INTO ") + kTableName + " (" +
                                                 columnList_ + ") VALUES (" + placeholders + ")");
        for (int i = 0; i < FieldCount(); ++i)
            bind(stmt, i + 1, *fields_[i]);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE)
            fail("Cannot append the record");
        // The new row becomes the current record.
        rowid_ = sqlite3_last_insert_rowid(db_);
        bof_ = eof_ = false;
    } else {
        std::string sql;
        std::vector<int> changed;
        // Only fields marked modified go into the UPDATE, so columns this reader did not touch
        // keep whatever the file holds now; when none is modified, nothing is written. The
        // statement is prepared for each call, since its set of columns varies.
        for (int i = 0; i < FieldCount(); ++i) {
            if (!fields_[i]->modified_)
                continue;
            sql += changed.empty() ? "" : ",";
            sql += quotedName(defs_[i].Name) + "=?";
            changed.push_back(i);
        }
        if (!changed.empty()) {
            sqlite3_stmt* stmt =
                prepare(std::string("UPDATE ") + kTableName + " SET " + sql + " WHERE rowid=?");
            for (size_t k = 0; k < changed.size(); ++k)
                bind(stmt, static_cast<int>(k) + 1, *fields_[changed[k]]);
            sqlite3_bind_int64(stmt, static_cast<int>(changed.size()) + 1, rowid_);
            const int rc = sqlite3_step(stmt);
            sqlite3_finalize(stmt);
            if (rc != SQLITE_DONE)
                fail("Cannot write the record");
            // An UPDATE that changed no row means the record no longer exists in the file.
            if (sqlite3_changes(db_) != 1)
                throw EDatabaseError("The record was deleted meanwhile: " + path_);
        }
    }
    // Reached only on success. A failure throws with the state and modified flags as they were, so
    // Post can be tried again or Cancel called.
    for (auto& field : fields_)
        field->modified_ = false;
    state_ = TTableState::Browse;
}

void TTable::Cancel()
{
    requireActive();
    if (state_ == TTableState::Browse)
        return;
    state_ = TTableState::Browse;
    // A cancelled Append with no record current before goes to the first record. Otherwise Refresh
    // reloads the current record from the file, dropping the buffer's changes, or moves on when
    // the record was deleted.
    if (rowid_ == 0) {
        First();
        return;
    }
    Refresh();
}

void TTable::Delete()
{
    requireBrowse("Delete");
    if (rowid_ == 0)
        throw EDatabaseError("No record to delete: " + path_);
    sqlite3_stmt* stmt =
        cached(kDelete, std::string("DELETE FROM ") + kTableName + " WHERE rowid=?");
    sqlite3_bind_int64(stmt, 1, rowid_);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        fail("Cannot delete the record");
    // The deleted row is not found again, so Refresh moves to the following record, else the last
    // one, else none.
    Refresh();
}

void TTable::StartTransaction()
{
    requireActive();
    // Transactions do not nest; a second start is refused.
    if (inTransaction_)
        throw EDatabaseError("A transaction is already open: " + path_);
    // BEGIN IMMEDIATE takes the write lock at the start, waiting up to the busy timeout, so other
    // writers are kept out from the start rather than from the first write.
    exec("BEGIN IMMEDIATE");
    inTransaction_ = true;
}

void TTable::Commit()
{
    requireActive();
    if (!inTransaction_)
        throw EDatabaseError("No transaction is open: " + path_);
    // If COMMIT fails, exec throws before the flag is cleared, so the transaction stays marked
    // open and Rollback can still be called.
    exec("COMMIT");
    inTransaction_ = false;
}

void TTable::Rollback()
{
    requireActive();
    if (!inTransaction_)
        throw EDatabaseError("No transaction is open: " + path_);
    // The table is out of the transaction whatever follows, so a failed rollback never
    // blocks the next save.
    inTransaction_ = false;
    state_ = TTableState::Browse;
    // SQLite itself ends a transaction on some failures (a full disk, memory run out);
    // then there is nothing left to roll back.
    if (!sqlite3_get_autocommit(db_))
        exec("ROLLBACK");
    // Refresh reloads the current record, since the rollback may have undone it or removed it;
    // Refresh needs browse state, which is set above.
    Refresh();
}
