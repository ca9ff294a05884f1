// A small table layer over SQLite for the project's joint tables.
//
// One file holds one table of records. The layer offers what the joint model needs of
// a table component: creation from field definitions, fields found by name without
// regard to case, navigation by record number, finding a record by a key value, an
// edit buffer that is posted as one statement, record copying through the fields, and
// transactions. Nothing is cached between calls: every move reads the record from the
// file, so a second process (or a second table object) sees what the first one posted.
//
// Failures (file missing or of another kind, field not found, value out of range, a
// field written outside edit mode, an SQLite error) raise EDatabaseError.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// The table component's failure: field not found, conversion, state and file errors.
class EDatabaseError : public std::runtime_error {
public:
    /// What the user can do something about, where the system told it.
    enum class TCause { Other, DiskFull, FolderGone, Locked };

    using std::runtime_error::runtime_error;
    EDatabaseError(const std::string& what, TCause cause) : std::runtime_error(what), cause_(cause) {}
    TCause Cause() const { return cause_; }

private:
    TCause cause_ = TCause::Other;
};

/// A column the table lacks: every record of the table is unreadable, not one joint.
class EFieldNotFound : public EDatabaseError {
public:
    EFieldNotFound(std::string field, const std::string& path)
        : EDatabaseError("Field '" + field + "' not found: " + path), field_(std::move(field))
    {
    }
    const std::string& Field() const { return field_; }

private:
    std::string field_;
};

/// Column types of a table: S n text of at most n characters (the size is kept as
/// information; a longer text is stored whole), W unsigned 16-bit integer, SI signed
/// 16-bit integer, B Boolean, F 64-bit real.
enum class TFieldType { String, Word, SmallInt, Boolean, Float };

struct TFieldDef {
    std::string Name;
    TFieldType DataType = TFieldType::Float;
    int Size = 0;  //!< characters of a text column, 0 for the others
};

bool operator==(const TFieldDef& a, const TFieldDef& b);

/// One column of the current record. A field that was never written is null and reads
/// as 0, false or an empty text.
class alignas(64) TField {
public:
    TField(class TTable& table, TFieldDef def);

    const std::string& FieldName() const { return def_.Name; }
    TFieldType DataType() const { return def_.DataType; }
    int Size() const { return def_.Size; }
    const TFieldDef& Def() const { return def_; }

    bool IsNull() const { return kind_ == Kind::Null; }
    std::string AsString() const;
    double AsFloat() const;
    /// Reals are rounded to the nearest integer, halves to the even neighbour.
    long long AsInteger() const;
    bool AsBoolean() const;

    /// Writing needs the table in edit or insert mode. Integers outside the range of a
    /// W or SI column and texts that are not numbers for a number column are refused.
    void SetAsString(std::string_view value);
    void SetAsFloat(double value);
    void SetAsInteger(long long value);
    void SetAsBoolean(bool value);
    void Clear();
    /// Takes the value of another field (same kinds of value; conversions as above).
    void Assign(const TField& source);

private:
    friend class TTable;
    enum class Kind { Null, Integer, Real, Text };

    void checkWritable() const;
    void setInteger(long long value);
    void setReal(double value);
    void setText(std::string value);
    [[noreturn]] void refuse(const std::string& what) const;

    // The value and the name (a short one is held in place) share the object's first
    // cache line: finding a field by name and reading its value then touch one line.
    TTable& table_;
    Kind kind_ = Kind::Null;
    long long int_ = 0;
    double real_ = 0.0;
    TFieldDef def_;
    std::string text_;
    bool modified_ = false;
};

enum class TTableState { Inactive, Browse, Edit, Insert };

class TTable {
public:
    TTable();
    ~TTable();
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    /// The file of the table; changing it closes an open table.
    void SetFileName(std::string path);
    const std::string& FileName() const { return path_; }

    /// Creates the file with these columns in this order and no records. An existing
    /// file that is not an empty table is refused unless `replaceExisting` is set; the
    /// new file replaces the old one whole (built beside it, then renamed over it).
    static void CreateTable(const std::string& path, const std::vector<TFieldDef>& defs,
                            bool replaceExisting = false);
    /// True when the file is a table of this layer (recognised by its content).
    static bool IsTableFile(const std::string& path);
    /// True when a connection (of this or another program) holds the write lock of the
    /// file at `path` just now: a transaction is writing it. Asks without waiting.
    static bool IsBeingWritten(const std::string& path);
    /// How long a table that another connection keeps locked is waited on before the
    /// statement fails as "in use": ten seconds unless set otherwise (a test shortens
    /// it). Taken by each table opened after it is set.
    static void SetLockWait(std::chrono::milliseconds wait);
    static std::chrono::milliseconds LockWait();

    /// Opens the file and goes to the first record. Raises EDatabaseError when the file
    /// is missing or is not a table of this layer.
    void Open();
    /// Closes the table; an open edit is cancelled and an open transaction rolled back.
    void Close();
    bool Active() const { return db_ != nullptr; }
    TTableState State() const { return state_; }

    const std::vector<TFieldDef>& FieldDefs() const { return defs_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int index);
    /// The field of that name, matched without regard to case; raises EDatabaseError
    /// ("Field 'x' not found") when the table has none.
    TField& FieldByName(std::string_view name);
    TField* FindField(std::string_view name);

    int RecordCount();
    /// Number of the current record counted from 1; 0 when there is none (empty table,
    /// or a record being inserted).
    int RecNo();
    void First();
    void Last();
    /// Moves to the following record; at the last one it stays there and sets Eof.
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    /// Moves to record `recNo` (from 1); false, and no move, when there is no such record.
    bool MoveTo(int recNo);
    /// Moves to the first record whose field equals `value` (texts compared without
    /// regard to case); false, and no move, when none does.
    bool Locate(std::string_view fieldName, std::string_view value);
    bool Locate(std::string_view fieldName, double value);
    /// Reads the current record again from the file (another process may have changed
    /// it); when it is gone, the following record becomes current.
    void Refresh();

    void Edit();
    /// A new record at the end of the table, all fields null, in insert mode.
    void Append();
    /// Writes the edit buffer as one statement: in edit mode the changed fields of the
    /// current record, in insert mode a new record at the end. Back to browse mode.
    void Post();
    void Cancel();
    /// Deletes the current record; the following one becomes current.
    void Delete();

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }

    /// The current record's edit buffer, whole: every field's value and whether it was
    /// written. Put back, it leaves the record as if nothing had been written into the
    /// buffer since it was copied (a look at what writing would give).
    class TBuffer {
    public:
        /// The same value in every field (whether a field was written aside).
        bool SameValues(const TBuffer& other) const;
        /// The fields (by index) whose values differ from those of `other`, a buffer of
        /// the same table.
        std::vector<int> DifferentFields(const TBuffer& other) const;
        /// The fields whose values read differently through `TField` from those of
        /// `other`: as `DifferentFields`, but an empty (null) field reads as the 0, false
        /// or empty text written over it, and a whole number as the same real.
        std::vector<int> FieldsReadDifferently(const TBuffer& other) const;
        /// The value of field `index` as `TField::AsString` gives it; nothing when null.
        std::optional<std::string> Text(int index) const;

    private:
        friend class TTable;
        struct Value {
            int kind = 0;  // TField's kind of value
            long long integer = 0;
            double real = 0.0;
            std::string text;
            bool modified = false;
        };
        std::vector<Value> values_;
    };
    TBuffer CopyBuffer() const;
    /// The current record as the file holds it now, read without touching the edit
    /// buffer or the position; nothing when the record is gone (deleted meanwhile) or
    /// there is none.
    std::optional<TBuffer> StoredRecord() { return StoredRecord(rowid_); }
    /// The same for the record `recordId` (`RecordId`), wherever the table stands.
    std::optional<TBuffer> StoredRecord(long long recordId);
    /// What tells the current record from every other of the file for as long as it
    /// lives (its position changes when records before it go); 0 when there is none.
    long long RecordId() const { return rowid_; }
    /// Moves to the record `recordId`; false, and no move, when it is gone.
    bool MoveToRecord(long long recordId);
    /// Puts back a copy taken of this table's buffer.
    void RestoreBuffer(const TBuffer& copy);

private:
    friend class TField;
    void requireActive() const;
    void requireBrowse(const char* operation) const;
    void exec(const char* sql);
    sqlite3_stmt* prepare(const std::string& sql);
    sqlite3_stmt* cached(int slot, const std::string& sql);
    [[noreturn]] void fail(const std::string& what) const;
    bool fetch(sqlite3_stmt* stmt);
    void clearBuffer();
    bool loadByRowid(long long rowid);
    bool fetchOnce(sqlite3_stmt* stmt);
    void moveToEnd(bool last);
    sqlite3_stmt* neighbour(bool back);
    void step(bool back);

    std::string path_;
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
    std::vector<TFieldDef> defs_;
    std::vector<std::unique_ptr<TField>> fields_;
    // Fields by name without regard to case, in open addressing (a power of two of
    // slots, at most half of them used): a look-up hashes the name as it is given, with
    // no upper-cased copy, and compares it with the field's own name only when their
    // hashes agree, touching no other memory than the slot and the field found.
    struct NameSlot {
        std::uint32_t hash = 0;
        TField* field = nullptr;  // null: empty
    };
    std::vector<NameSlot> byName_;
    std::string columnList_;                       // quoted names, comma-separated
    TTableState state_ = TTableState::Inactive;
    long long rowid_ = 0;  // current record, 0 when none
    bool eof_ = true;
    bool bof_ = true;
    bool inTransaction_ = false;
};
