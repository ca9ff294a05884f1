// Joint tables of older program versions, read record by record for their conversion:
// dBase files ("<name>.zdb", through shapelib), Paradox files (through pxlib) and our own
// tables of an older column list. The kind of a file is told by its content, never by
// its name.
//
// A record is handed over as values by column name; the names come from the old file
// and are only ever compared, never put into a statement.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

class TTable;

enum class TOldTableKind {
    None,     //!< missing, or of no kind below
    Current,  //!< a table of our own format (possibly of an older column list)
    Paradox,
    DBase,
};

/// The kind of the file at `path`, from its content.
TOldTableKind DetectOldTableKind(const std::string& path);

/// Why the file at `path`, which carries the marks of a Paradox or dBase table, is of
/// no kind above: what its header claims that the file does not hold, with the file
/// named. Empty for a file of a kind, and for one of no table's marks.
std::string OldTableHeaderFault(const std::string& path);

/// One value of an old record: none (null), text, real, integer or Boolean.
using TOldValue = std::variant<std::monostate, std::string, double, long long, bool>;

/// The values of one old record by column name (matched without regard to case; of two
/// columns that differ only in case the first counts).
class TOldRecord {
public:
    void Set(std::string_view name, TOldValue value);
    /// The value of that column; null when the record has no such column.
    const TOldValue& Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    void Clear() { values_.clear(); }

    /// True for Boolean true, a number other than 0 or a text "T", "Y", "1", "TRUE" or
    /// "YES" (any case); false for everything else, null included.
    bool AsBoolean(std::string_view name) const;
    /// A real value; texts read with "," or "." (unreadable text 0); null 0.
    double AsFloat(std::string_view name) const;
    /// Texts as they are, numbers by `FloatToDotStr`, Booleans "True"/"False", null "".
    std::string AsString(std::string_view name) const;

private:
    std::unordered_map<std::string, TOldValue> values_;  // by upper-case name
};

/// Reads the records of one old table in file order.
class TOldTableReader {
public:
    virtual ~TOldTableReader() = default;
    virtual TOldTableKind Kind() const = 0;
    /// Records in the file (deleted ones of a dBase file included).
    virtual int RecordCount() const = 0;
    /// Reads record `index` (from 0; called in ascending order) into `record`. False
    /// for a record that the file marks as deleted. A record that cannot be read, or a
    /// value that cannot be understood, raises EDatabaseError naming the record.
    virtual bool Read(int index, TOldRecord& record) = 0;
};

/// Opens the old table at `path` as the kind given. A table of our own format is read
/// through `ownTable` (the data module's work table), which is pointed at the file and
/// opened; the caller closes it. Raises EDatabaseError when the file cannot be opened.
std::unique_ptr<TOldTableReader> OpenOldTable(const std::string& path, TOldTableKind kind,
                                              TTable& ownTable);
