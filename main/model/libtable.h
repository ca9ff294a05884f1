// A library table ("Profile.dbf", "Material.dbf", "Bolts.dbf"): a dBase file delivered
// with the program, read whole when it opens, with its named indexes built in memory.
// Each index is named after the one column it orders (text keys, byte order, rows of
// equal keys in file order). The table is read-only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TLibraryTable {
public:
    /// The indexes that `Open` builds and the rebuild adds again.
    explicit TLibraryTable(std::vector<std::string> indexColumns = {});

    /// Reads the file (its name matched without regard to case) and builds the indexes;
    /// false, and the table closed, when it is missing or unreadable.
    bool Open(const std::string& path);
    void Close();
    bool Active() const { return active_; }
    const std::string& FileName() const { return path_; }

    int RecordCount() const { return static_cast<int>(rows_.size()); }
    /// Changes whenever the rows or the indexes may have changed (open, close, an index
    /// added or deleted); no other table ever has it, except a copy until either
    /// changes. What was read from a table holds while its generation stays.
    std::uint64_t Generation() const { return generation_; }
    bool HasField(std::string_view name) const;

    // Indexes.
    /// Selects the index of that name ("" for file order); false when the table has no
    /// such index (the active index is then unchanged).
    bool SetIndexName(const std::string& name);
    const std::string& IndexName() const { return index_; }
    std::vector<std::string> IndexNames() const;
    void DeleteIndex(const std::string& name);
    /// Builds the index named after `column`; false when the table has no such column.
    bool AddIndex(const std::string& column);
    /// The index list given at construction, rebuilt: every index deleted (last to
    /// first), then each added again.
    void RebuildIndexes();

    // Navigation in the order of the active index.
    /// Moves to the first row whose indexed column equals `key` exactly; false, and no
    /// move, when none does or no index is active.
    bool FindKey(const std::string& key);
    /// Moves to the first row whose key is not below `key` (Eof when none).
    void FindNearest(const std::string& key);
    void First();
    void Next();
    bool Eof() const;

    // Columns of the current row (names without regard to case). A missing column or
    // no current row gives "", 0 and false.
    std::string FieldText(std::string_view name) const;
    double FieldFloat(std::string_view name) const;
    bool FieldBool(std::string_view name) const;

private:
    using Value = std::variant<std::monostate, std::string, double, bool>;
    int column(std::string_view name) const;
    const Value* current(std::string_view name) const;
    const std::vector<int>& order() const;

    std::vector<std::string> indexColumns_;
    std::string path_;
    bool active_ = false;
    std::vector<std::string> names_;            // column names as in the file
    std::vector<std::vector<Value>> rows_;
    // Names compared without regard to case, so that the active index is found by its
    // name as set, without an upper-cased copy at every row read.
    struct NoCaseLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    std::map<std::string, std::vector<int>, NoCaseLess> indexes_;  // by upper-case column name
    // Column numbers by name without regard to case, the first column of a name where
    // two share it: open addressing on the folded name's hash, since a row's values are
    // read by name many times for every joint written.
    struct ColumnSlot {
        std::uint32_t hash = 0;
        int column = -1;
    };
    std::vector<ColumnSlot> columns_;
    std::vector<int> fileOrder_;
    std::string index_;  // active index, as set
    // The rows in the order of the active index, found at the first read after the index
    // or the indexes changed (every change resets it).
    mutable const std::vector<int>* activeOrder_ = nullptr;
    mutable const TLibraryTable* orderOwner_ = nullptr;
    int position_ = 0;   // in the active order
    std::uint64_t generation_ = 0;
    void changed();
};
