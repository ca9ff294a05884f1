/*
 * Loads a dBase library file whole into memory and serves it read-only through a cursor over one
 * of several row orders. Open fills the column names, a case-insensitive hash of column numbers,
 * the rows as variants and the file order, then builds each index listed at construction as a copy
 * of the file order stably sorted by one column's text. The active index is chosen by name and
 * resolved lazily by order(), and position_ counts rows within that order, so FindKey,
 * FindNearest, Next and the Field readers all go through it. Every change to rows or indexes takes
 * a fresh generation number.
 */
#include "libtable.h"

#include "common/files.h"
#include "common/numtext.h"

#include <shapefil.h>

#include <algorithm>
#include <atomic>
#include <bit>

TLibraryTable::TLibraryTable(std::vector<std::string> indexColumns)
    : indexColumns_(std::move(indexColumns))
{
    // A table that is never opened still gets a generation of its own, distinct from every other
    // table's.
    changed();
}

void TLibraryTable::changed()
{
    // One counter for the whole process, so two tables share a number only while one is a copy of
    // the other; atomic, so that concurrent increments still give distinct values.
    static std::atomic<std::uint64_t> last{0};
    generation_ = ++last;
}

bool TLibraryTable::Open(const std::string& path)
{
    // Reopening discards everything read before, so a failed open leaves the table closed.
    Close();
    const std::string dir = zub::parentDir(path);
    // Only the name part is matched without regard to case, inside its directory; with no
    // directory part the whole path is the name.
    path_ = zub::findFileNoCase(dir, dir.empty() ? path : path.substr(dir.size() + 1));
    DBFHandle dbf = DBFOpen(path_.c_str(), "rb");
    if (!dbf)
        return false;
    const int fields = DBFGetFieldCount(dbf);
    const int records = DBFGetRecordCount(dbf);
    std::vector<char> types(static_cast<size_t>(fields));
    for (int f = 0; f < fields; ++f) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(dbf, f, name, nullptr, nullptr);
        names_.emplace_back(name);
        types[static_cast<size_t>(f)] = DBFGetNativeFieldType(dbf, f);
    }
    // At least twice as many slots as columns, rounded up to a power of two so that masking
    // replaces modulo: 5 columns give bit_ceil(11) = 16 slots. The hash stays under half full, so
    // every probe in column() reaches an empty slot and ends; with no columns there is one empty
    // slot.
    columns_.assign(std::bit_ceil(2 * names_.size() + 1), ColumnSlot{});
    for (size_t f = 0; f < names_.size(); ++f) {
        const std::uint32_t hash = zub::noCaseHash(names_[f]);
        for (size_t i = hash & (columns_.size() - 1);; i = (i + 1) & (columns_.size() - 1)) {
            ColumnSlot& slot = columns_[i];
            // An empty slot takes the column; the probe goes on linearly from the hash's low bits,
            // wrapping at the end.
            if (slot.column < 0) {
                slot = {hash, static_cast<int>(f)};
                break;
            }
            if (slot.hash == hash && zub::equalsNoCase(names_[static_cast<size_t>(slot.column)], names_[f]))
                break;  // the first column of the name keeps it
        }
    }
    for (int r = 0; r < records; ++r) {
        // Deleted records are left out, so row numbers here count only live records.
        if (DBFIsRecordDeleted(dbf, r))
            continue;
        std::vector<Value> row(static_cast<size_t>(fields));
        for (int f = 0; f < fields; ++f) {
            // A NULL field stays monostate, which the readers give as "", 0 and false.
            if (DBFIsAttributeNULL(dbf, r, f))
                continue;
            switch (types[static_cast<size_t>(f)]) {
            case 'N':
            case 'F':
                row[static_cast<size_t>(f)] = DBFReadDoubleAttribute(dbf, r, f);
                break;
            case 'L': {
                const char* v = DBFReadLogicalAttribute(dbf, r, f);
                // A missing logical value counts as false; only T, t, Y and y count as true.
                const char c = v ? v[0] : 'F';
                row[static_cast<size_t>(f)] = (c == 'T' || c == 't' || c == 'Y' || c == 'y');
                break;
            }
            default: {
                const char* v = DBFReadStringAttribute(dbf, r, f);
                std::string s = v ? v : "";
                // Trailing blanks of the fixed-width field are dropped, so text keys compare
                // without padding.
                while (!s.empty() && s.back() == ' ')
                    s.pop_back();
                row[static_cast<size_t>(f)] = std::move(s);
            }
            }
        }
        rows_.push_back(std::move(row));
    }
    DBFClose(dbf);
    active_ = true;
    // File order is the identity permutation, and each index is a permutation of it.
    fileOrder_.resize(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i)
        fileOrder_[i] = static_cast<int>(i);
    for (const auto& c : indexColumns_)
        AddIndex(c);
    position_ = 0;
    changed();
    return true;
}

void TLibraryTable::Close()
{
    // A new generation tells holders of earlier reads that they no longer hold.
    changed();
    active_ = false;
    names_.clear();
    columns_.clear();
    rows_.clear();
    indexes_.clear();
    activeOrder_ = nullptr;
    fileOrder_.clear();
    index_.clear();
    position_ = 0;
}

int TLibraryTable::column(std::string_view name) const
{
    // Without slots the mask would be all ones and the probe would index past the vector.
    if (columns_.empty())
        return -1;
    const std::uint32_t hash = zub::noCaseHash(name);
    const size_t mask = columns_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const ColumnSlot& slot = columns_[i];
        if (slot.column < 0)
            return -1;
        // The stored hash screens out most slots before the case-insensitive comparison.
        if (slot.hash == hash && zub::equalsNoCase(names_[static_cast<size_t>(slot.column)], name))
            return slot.column;
    }
}

bool TLibraryTable::HasField(std::string_view name) const { return column(name) >= 0; }

// Compares the ASCII upper-case bytes as unsigned values, a string sorting before any longer one
// it prefixes; being transparent, it lets the map be searched by a string_view in any case.
bool TLibraryTable::NoCaseLess::operator()(std::string_view a, std::string_view b) const noexcept
{
    const auto upper = [](char c) { return static_cast<unsigned char>(zub::upperAscii(c)); };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return upper(a[i]) < upper(b[i]);
    return a.size() < b.size();
}

bool TLibraryTable::SetIndexName(const std::string& name)
{
    // Reselecting the active index keeps the resolved order and only rewinds the cursor.
    if (name == index_) {  // the rows' order stays as it is
        position_ = 0;
        return true;
    }
    // An empty name selects file order and needs no index.
    if (!name.empty() && indexes_.find(std::string_view(name)) == indexes_.end())
        return false;
    index_ = name;
    activeOrder_ = nullptr;
    position_ = 0;
    return true;
}

std::vector<std::string> TLibraryTable::IndexNames() const
{
    std::vector<std::string> out;
    // Indexes from the construction list come first, in the list's own spelling and order, then
    // any others in the map's order and in the upper case they are stored under.
    for (const auto& c : indexColumns_)
        if (indexes_.count(zub::toUpperAscii(c)))
            out.push_back(c);
    for (const auto& [name, rows] : indexes_) {
        (void)rows;
        bool listed = false;
        for (const auto& c : out)
            listed = listed || zub::equalsNoCase(c, name);
        if (!listed)
            out.push_back(name);
    }
    return out;
}

void TLibraryTable::DeleteIndex(const std::string& name)
{
    changed();
    // Deleting the active index clears it, so order() falls back to file order.
    indexes_.erase(zub::toUpperAscii(name));
    activeOrder_ = nullptr;
    if (zub::equalsNoCase(index_, name))
        index_.clear();
}

bool TLibraryTable::AddIndex(const std::string& columnName)
{
    const int c = column(columnName);
    if (c < 0)
        return false;
    // Sorting a copy of the file order stably keeps rows of equal keys in file order; std::string
    // comparison goes by bytes, and numbers, logicals and NULLs key as "" so they come first.
    std::vector<int> order = fileOrder_;
    auto key = [&](int row) -> std::string {
        const Value& v = rows_[static_cast<size_t>(row)][static_cast<size_t>(c)];
        if (auto s = std::get_if<std::string>(&v))
            return *s;
        return {};
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    // An index of the same name is replaced.
    indexes_[zub::toUpperAscii(columnName)] = std::move(order);
    activeOrder_ = nullptr;
    changed();
    return true;
}

void TLibraryTable::RebuildIndexes()
{
    // The table ends in file order; the active index is cleared before the indexes it could name
    // are deleted and rebuilt.
    index_.clear();
    activeOrder_ = nullptr;
    const std::vector<std::string> existing = IndexNames();
    for (auto it = existing.rbegin(); it != existing.rend(); ++it)
        DeleteIndex(*it);
    for (const auto& c : indexColumns_)
        AddIndex(c);
}

const std::vector<int>& TLibraryTable::order() const
{
    // activeOrder_ points into this object's own vectors, and a copy inherits the pointer into its
    // source, so orderOwner_ makes a copy resolve the order again against itself.
    if (!activeOrder_ || orderOwner_ != this) {  // a copy finds its own
        orderOwner_ = this;
        activeOrder_ = &fileOrder_;
        if (!index_.empty())
            if (const auto it = indexes_.find(std::string_view(index_)); it != indexes_.end())
                activeOrder_ = &it->second;
    }
    return *activeOrder_;
}

// Position of the first row in the active order whose key is not below `key`.
template <class KeyOf>
static int lowerBound(const std::vector<int>& order, const KeyOf& keyOf, std::string_view key)
{
    // The order must be sorted by the key keyOf gives; AddIndex sorts by the same text and byte
    // comparison.
    const auto it = std::lower_bound(order.begin(), order.end(), key,
                                     [&](int row, std::string_view k) { return keyOf(row) < k; });
    return static_cast<int>(it - order.begin());
}

bool TLibraryTable::FindKey(const std::string& key)
{
    if (!active_ || index_.empty())
        return false;
    // The active index is named after its column, so its name finds the key column.
    const int c = column(index_);
    auto keyOf = [&](int row) -> std::string_view {
        const auto s = std::get_if<std::string>(&rows_[static_cast<size_t>(row)][static_cast<size_t>(c)]);
        return s ? std::string_view(*s) : std::string_view();
    };
    const auto& o = order();
    const int at = lowerBound(o, keyOf, key);
    // Example: keys "A", "B", "B", "C" with key "B" give at = 1, the first equal row; key "BB"
    // gives at = 3, where "C" differs, so false and the cursor stays.
    if (at >= static_cast<int>(o.size()) || keyOf(o[static_cast<size_t>(at)]) != key)
        return false;
    position_ = at;
    return true;
}

void TLibraryTable::FindNearest(const std::string& key)
{
    if (!active_ || index_.empty())
        return;
    const int c = column(index_);
    auto keyOf = [&](int row) -> std::string_view {
        const auto s = std::get_if<std::string>(&rows_[static_cast<size_t>(row)][static_cast<size_t>(c)]);
        return s ? std::string_view(*s) : std::string_view();
    };
    // Unlike FindKey this moves even without a match; a key above every row leaves the position at
    // the end, which is Eof.
    position_ = lowerBound(order(), keyOf, key);
}

void TLibraryTable::First() { position_ = 0; }

void TLibraryTable::Next()
{
    // Stops at the end, so the position never runs past the order and Eof stays true.
    if (position_ < static_cast<int>(order().size()))
        ++position_;
}

bool TLibraryTable::Eof() const { return position_ >= static_cast<int>(order().size()); }

const TLibraryTable::Value* TLibraryTable::current(std::string_view name) const
{
    if (!active_ || Eof())
        return nullptr;
    const int c = column(name);
    if (c < 0)
        return nullptr;
    // position_ indexes the active order, whose entry is the row's place in rows_.
    return &rows_[static_cast<size_t>(order()[static_cast<size_t>(position_)])][static_cast<size_t>(c)];
}

std::string TLibraryTable::FieldText(std::string_view name) const
{
    const Value* v = current(name);
    if (!v)
        return {};
    if (auto s = std::get_if<std::string>(v))
        return *s;
    if (auto d = std::get_if<double>(v))
        return zub::formatShortest(*d);
    if (auto b = std::get_if<bool>(v))
        return *b ? "True" : "False";
    return {};
}

double TLibraryTable::FieldFloat(std::string_view name) const
{
    const Value* v = current(name);
    if (!v)
        return 0.0;
    if (auto d = std::get_if<double>(v))
        return *d;
    if (auto s = std::get_if<std::string>(v))
        return zub::parseReal(*s).value_or(0.0);
    if (auto b = std::get_if<bool>(v))
        return *b ? 1.0 : 0.0;
    return 0.0;
}

bool TLibraryTable::FieldBool(std::string_view name) const
{
    const Value* v = current(name);
    if (!v)
        return false;
    if (auto b = std::get_if<bool>(v))
        return *b;
    // Text never counts as true.
    if (auto d = std::get_if<double>(v))
        return *d != 0.0;
    return false;
}
