#include "oldtable.h"

#include "mylib.h"
#include "table.h"

#include "common/numtext.h"
#include "common/regularfile.h"

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}
#include <shapefil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <sys/stat.h>

// ------------------------------------------------------------------ old records

void TOldRecord::Set(std::string_view name, TOldValue value)
{
    values_.emplace(zub::toUpperAscii(name), std::move(value));
}

const TOldValue& TOldRecord::Get(std::string_view name) const
{
    static const TOldValue none;
    const auto it = values_.find(zub::toUpperAscii(name));
    return it == values_.end() ? none : it->second;
}

bool TOldRecord::Has(std::string_view name) const
{
    return values_.count(zub::toUpperAscii(name)) != 0;
}

bool TOldRecord::AsBoolean(std::string_view name) const
{
    const TOldValue& v = Get(name);
    if (const auto* b = std::get_if<bool>(&v))
        return *b;
    if (const auto* r = std::get_if<double>(&v))
        return *r != 0.0;
    if (const auto* i = std::get_if<long long>(&v))
        return *i != 0;
    if (const auto* s = std::get_if<std::string>(&v)) {
        const std::string t = zub::toUpperAscii(zub::trim(*s));
        return t == "T" || t == "Y" || t == "1" || t == "TRUE" || t == "YES";
    }
    return false;
}

double TOldRecord::AsFloat(std::string_view name) const
{
    const TOldValue& v = Get(name);
    if (const auto* r = std::get_if<double>(&v))
        return *r;
    if (const auto* i = std::get_if<long long>(&v))
        return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? 1.0 : 0.0;
    if (const auto* s = std::get_if<std::string>(&v))
        return StrToFloatSafe(*s);
    return 0.0;
}

std::string TOldRecord::AsString(std::string_view name) const
{
    const TOldValue& v = Get(name);
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    if (const auto* r = std::get_if<double>(&v))
        return FloatToDotStr(*r);
    if (const auto* i = std::get_if<long long>(&v))
        return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? "True" : "False";
    return {};
}

// ------------------------------------------------------------------ telling the kind

namespace {

// An old table opened for a look at its bytes. Only a regular file is opened: a FIFO
// put at the name is never waited on, a device never read.
class OpenedFile {
public:
    explicit OpenedFile(const std::string& path) : file_(zub::openRegularStream(path, result_)) {}
    ~OpenedFile()
    {
        if (file_)
            std::fclose(file_);
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    zub::FileRead result() const { return result_; }
    std::uintmax_t size() const
    {
        struct stat st{};
        return file_ && ::fstat(::fileno(file_), &st) == 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
    }
    bool readAt(std::uintmax_t offset, void* to, std::size_t count)
    {
        return file_ && ::fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0 &&
               std::fread(to, 1, count, file_) == count;
    }
    /// The stream, handed over to whoever closes it.
    std::FILE* release() { return std::exchange(file_, nullptr); }

private:
    zub::FileRead result_ = zub::FileRead::Failed;
    std::FILE* file_ = nullptr;
};

bool readHead(const std::string& path, unsigned char* head, size_t size, std::uintmax_t* fileSize)
{
    OpenedFile in(path);
    *fileSize = in.size();
    return *fileSize >= size && in.readAt(0, head, size);
}

unsigned word(const unsigned char* p) { return p[0] | (p[1] << 8u); }

// The chain of data blocks of a Paradox file, followed from its first block, ends
// within the file: every block lies inside it and none is visited twice. pxlib follows
// the chain without such a bound, so a damaged file would hold it in an endless loop.
bool blockChainEnds(const std::string& path, const unsigned char* head, unsigned headerSize,
                    std::uintmax_t size, long long* records = nullptr)
{
    const unsigned blockSize = head[5] * 0x400u;  // maxTableSize, in KiB
    if (blockSize == 0 || head[5] > 32)
        return false;
    // A last block cut short still counts: reading it reports the lost records.
    const std::uintmax_t blocks = (size - headerSize + blockSize - 1) / blockSize;
    OpenedFile in(path);
    unsigned block = word(head + 0x0E);  // firstBlock
    const unsigned recordSize = word(head);
    if (records)
        *records = 0;
    for (std::uintmax_t steps = 0; block != 0; ++steps) {
        if (block > blocks || steps >= blocks)
            return false;
        // A block's head: the next block, the previous one, and the offset of its last
        // record (one record's size less than none for an empty block).
        unsigned char blockHead[6] = {};
        if (!in.readAt(headerSize + std::uintmax_t(block - 1) * blockSize, blockHead, 6))
            return false;
        if (records) {
            const int lastOffset = static_cast<short>(word(blockHead + 4));
            if (recordSize == 0 || lastOffset % static_cast<int>(recordSize) != 0 ||
                lastOffset < -static_cast<int>(recordSize))
                *records = -1;
            else if (*records >= 0)
                *records += lastOffset / static_cast<int>(recordSize) + 1;
        }
        block = word(blockHead);
    }
    return true;
}

// How many records the data blocks of the Paradox file hold, counted along their chain;
// -1 when a block's head cannot be counted, or the chain does not end within the file.
long long paradoxRecordsInBlocks(const std::string& path)
{
    unsigned char head[0x60] = {};
    std::uintmax_t size = 0;
    long long records = -1;
    if (!readHead(path, head, sizeof head, &size))
        return -1;
    const unsigned headerSize = word(head + 2);
    if (headerSize == 0 || headerSize > size || !blockChainEnds(path, head, headerSize, size, &records))
        return -1;
    return records;
}

// A Paradox table file: record size, header size in whole 2 KiB blocks, file type 0
// (keyed) or 2 (not keyed).
unsigned long longWord(const unsigned char* p) { return word(p) | (static_cast<unsigned long>(word(p + 2)) << 16u); }

// A password-protected table is read by pxlib through its decryption, which turns the
// data blocks' chain of a damaged file into block numbers far outside it; pxlib then
// follows them without end. Our program never wrote such tables. The key stands at
// 0x25, or, where that holds the mark 0xFF00FF00, at 0x5C in the data header that
// versions 4 to 7 (version bytes 5 to 12) have; for any other version pxlib takes the
// key from a header it never read.
bool encrypted(const unsigned char* head)
{
    const unsigned long key = longWord(head + 0x25);
    if (key != 0xFF00FF00ul)
        return key != 0;
    const unsigned versionId = head[0x39];
    return versionId < 5 || versionId > 12 || longWord(head + 0x5C) != 0;
}

// pxlib reads the field list of the header (a type and width, a name pointer and a name
// for each field, the table's name between) one byte at a time and does not stop at the
// end of the file: a header that claims tens of thousands of fields keeps it reading
// nothing for many seconds. The list must end within the header the file holds, each
// name ended by its zero byte, so the walk is bounded by the file's size.
bool fieldListFits(const std::string& path, const unsigned char* head, unsigned headerSize)
{
    const int fields = static_cast<short>(word(head + 0x21));
    if (fields <= 0)
        return false;
    const unsigned versionId = head[0x39];
    // Tables of version 4 and later carry a data header of 0x20 bytes after the common one.
    std::size_t pos = versionId >= 5 ? 0x78 : 0x58;
    const std::size_t tableNameLength = versionId == 12 ? 261 : 79;
    pos += std::size_t(fields) * 2 + 4 + std::size_t(fields) * 4 + tableNameLength;
    if (pos + std::size_t(fields) > headerSize)  // at least the zero byte of each name
        return false;
    std::vector<char> header(headerSize);
    OpenedFile in(path);
    if (!in.readAt(0, header.data(), headerSize))
        return false;
    // pxlib cuts a name at 299 characters and goes on with the next byte.
    for (int f = 0; f < fields; ++f) {
        std::size_t length = 0;
        while (pos < headerSize && header[pos] != '\0' && length < 299) {
            ++pos;
            ++length;
        }
        if (pos >= headerSize)
            return false;
        if (length < 299)
            ++pos;  // the zero byte
    }
    return true;
}

// What a look at a file's header found: whether it carries the marks of a table of
// that kind, and what its header claims that the file does not hold (empty when the
// header holds).
struct HeaderLook {
    bool marked = false;
    std::string fault;
    bool readable() const { return marked && fault.empty(); }
};

std::string bytesText(std::uintmax_t bytes) { return std::to_string(bytes) + " bytes"; }

// A Paradox table file: record size, header size in whole 2 KiB blocks, file type 0
// (keyed) or 2 (not keyed), a known version; its header, column list and chain of data
// blocks within the file.
HeaderLook lookAtParadox(const std::string& path)
{
    unsigned char head[0x60] = {};
    std::uintmax_t size = 0;
    if (!readHead(path, head, sizeof head, &size))
        return {};
    const unsigned recordSize = word(head);
    const unsigned headerSize = word(head + 2);
    if (!(recordSize > 0 && headerSize > 0 && headerSize % 0x800 == 0 && (head[4] == 0 || head[4] == 2) &&
          head[0x39] >= 3 && head[0x39] <= 15))
        return {};
    if (headerSize > size)
        return {true, "its header of " + bytesText(headerSize) + " is longer than the file of " + bytesText(size)};
    if (encrypted(head))
        return {true, "it claims a password, which no joint table of this program has"};
    if (!fieldListFits(path, head, headerSize))
        return {true, "its column list does not end within its header of " + bytesText(headerSize)};
    if (!blockChainEnds(path, head, headerSize, size))
        return {true, "its chain of data blocks leaves the file of " + bytesText(size) + " or runs in a circle"};
    return {true, {}};
}

bool looksLikeParadox(const std::string& path) { return lookAtParadox(path).readable(); }

// A dBase table file: a known version byte, a header of at least one field descriptor
// and its terminator within the file, and a record length.
HeaderLook lookAtDBase(const std::string& path)
{
    unsigned char head[32] = {};
    std::uintmax_t size = 0;
    if (!readHead(path, head, sizeof head, &size))
        return {};
    static const unsigned char versions[] = {0x02, 0x03, 0x04, 0x05, 0x30, 0x31, 0x43,
                                             0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
    if (std::memchr(versions, head[0], sizeof versions) == nullptr)
        return {};
    const unsigned headerSize = word(head + 8);
    const unsigned recordSize = word(head + 10);
    if (headerSize < 65)
        return {true, "its header of " + bytesText(headerSize) + " is too short for a single column"};
    if (headerSize > size)
        return {true, "its header of " + bytesText(headerSize) + " is longer than the file of " + bytesText(size)};
    if (recordSize == 0)
        return {true, "its records are 0 bytes long"};
    return {true, {}};
}

bool looksLikeDBase(const std::string& path) { return lookAtDBase(path).readable(); }

// shapelib reports through a hook without user data; the last report is kept here.
thread_local std::string dbfError;
void noteDbfError(const char* message) { dbfError = message ? message : ""; }

// shapelib opens the name with its extension replaced by ".dbf" (and looks for a code
// page file ".cpg"); an old joint table is named ".zdb", so the file that it asks for is
// the one we were given.
thread_local const std::string* dbfPath = nullptr;
SAFile (*defaultOpen)(const char*, const char*) = nullptr;

bool endsWithNoCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && zub::equalsNoCase(text.substr(text.size() - end.size()), end);
}

SAFile openGivenFile(const char* filename, const char* access)
{
    if (dbfPath && endsWithNoCase(filename, ".dbf")) {
        OpenedFile file(*dbfPath);
        if (file.result() != zub::FileRead::Read)
            dbfError = zub::fileReadProblem(*dbfPath, file.result(), 0);
        return reinterpret_cast<SAFile>(file.release());
    }
    if (dbfPath && endsWithNoCase(filename, ".cpg"))
        return nullptr;  // texts are kept as the bytes they are
    return defaultOpen(filename, access);
}

DBFHandle openDbf(const std::string& path)
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    defaultOpen = hooks.FOpen;
    hooks.FOpen = openGivenFile;
    hooks.Error = noteDbfError;
    dbfError.clear();
    dbfPath = &path;
    DBFHandle handle = DBFOpenLL(path.c_str(), "rb", &hooks);
    dbfPath = nullptr;
    return handle;
}

struct PxErrors {
    std::string last;
};

void noteParadoxError(pxdoc_t*, int, const char* message, void* data)
{
    static_cast<PxErrors*>(data)->last = message ? message : "";
}
void* pxMalloc(pxdoc_t*, size_t size, const char*) { return std::malloc(size); }
void* pxRealloc(pxdoc_t*, void* mem, size_t size, const char*) { return std::realloc(mem, size); }
void pxFree(pxdoc_t*, void* mem) { std::free(mem); }

// A Paradox document of pxlib, closed and freed with its owner.
struct ParadoxDoc {
    PxErrors errors;
    pxdoc_t* doc = nullptr;
    std::FILE* file = nullptr;  // pxlib closes only a file it opened itself
    bool open = false;
    ParadoxDoc()
    {
        static const bool booted = [] {
            PX_boot();
            return true;
        }();
        (void)booted;
        doc = PX_new3(noteParadoxError, pxMalloc, pxRealloc, pxFree, &errors);
    }
    ~ParadoxDoc()
    {
        if (doc) {
            if (open)
                PX_close(doc);
            PX_delete(doc);
        }
        if (file)
            std::fclose(file);
    }
    ParadoxDoc(const ParadoxDoc&) = delete;
    ParadoxDoc& operator=(const ParadoxDoc&) = delete;
    bool Open(const std::string& path)
    {
        OpenedFile opened(path);
        if (opened.result() != zub::FileRead::Read)
            errors.last = zub::fileReadProblem(path, opened.result(), 0);
        file = opened.release();
        open = doc && file && PX_open_fp(doc, file) >= 0;
        return open;
    }
};

}  // namespace

TOldTableKind DetectOldTableKind(const std::string& path)
{
    if (TTable::IsTableFile(path))
        return TOldTableKind::Current;
    if (looksLikeParadox(path)) {
        ParadoxDoc px;
        if (px.Open(path) && PX_get_num_fields(px.doc) > 0)
            return TOldTableKind::Paradox;
    }
    if (looksLikeDBase(path)) {
        DBFHandle dbf = openDbf(path);
        if (dbf) {
            const bool fields = DBFGetFieldCount(dbf) > 0;
            DBFClose(dbf);
            if (fields)
                return TOldTableKind::DBase;
        }
    }
    return TOldTableKind::None;
}

std::string OldTableHeaderFault(const std::string& path)
{
    if (const zub::FileRead read = OpenedFile(path).result();
        read != zub::FileRead::Read && read != zub::FileRead::Missing)
        return zub::fileReadProblem(path, read, 0);
    if (TTable::IsTableFile(path))
        return {};
    if (const HeaderLook px = lookAtParadox(path); px.marked && !px.fault.empty())
        return "The Paradox table " + path + " has a damaged header: " + px.fault;
    if (const HeaderLook db = lookAtDBase(path); db.marked && !db.fault.empty())
        return "The dBase table " + path + " has a damaged header: " + db.fault;
    return {};
}

// ------------------------------------------------------------------ the readers

namespace {

std::string recordText(int index, const std::string& path)
{
    return "Record " + std::to_string(index + 1) + " of " + path;
}

// "1 record", "3 records".
std::string countText(unsigned long long count, const char* what)
{
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// A column name of a file as a message shows it: printable, and not too long.
std::string shownName(const std::string& name)
{
    std::string shown;
    for (const char c : name.substr(0, 40))
        shown += static_cast<unsigned char>(c) < 32 ? '?' : c;
    return name.size() > 40 ? shown + "..." : shown;
}

// A column of an old table: its name, its type letter, and where its value lies in a
// record.
struct OldField {
    std::string name;
    char type;
    int offset;
    int width;
};

class DBaseReader : public TOldTableReader {
public:
    explicit DBaseReader(std::string path) : path_(std::move(path))
    {
        dbf_ = openDbf(path_);
        if (!dbf_)
            throw EDatabaseError("Cannot open the dBase table " + path_ +
                                 (dbfError.empty() ? "" : ": " + dbfError));
        // Field data follow the deletion mark one after the other.
        int offset = 1;
        for (int f = 0; f < DBFGetFieldCount(dbf_); ++f) {
            char name[XBASE_FLDNAME_LEN_READ + 1] = {};
            int width = 0;
            DBFGetFieldInfo(dbf_, f, name, &width, nullptr);
            fields_.push_back({name, DBFGetNativeFieldType(dbf_, f), offset, width});
            offset += width;
        }
        recordLength_ = offset;
        if (const std::string fault = headerFault(); !fault.empty()) {
            DBFClose(dbf_);
            throw EDatabaseError("The dBase table " + path_ + " has a damaged header: " + fault);
        }
        if (const std::string fault = lengthFault(); !fault.empty()) {
            DBFClose(dbf_);
            throw EDatabaseError(fault);
        }
    }
    ~DBaseReader() override { DBFClose(dbf_); }

    TOldTableKind Kind() const override { return TOldTableKind::DBase; }
    int RecordCount() const override { return DBFGetRecordCount(dbf_); }

    bool Read(int index, TOldRecord& record) override
    {
        record.Clear();
        dbfError.clear();
        const char* tuple = index < RecordCount() ? DBFReadTuple(dbf_, index) : nullptr;
        if (!tuple)
            throw EDatabaseError(recordText(index, path_) + " cannot be read" +
                                 (dbfError.empty() ? "" : ": " + dbfError));
        if (tuple[0] == '*')
            return false;
        for (const Field& f : fields_) {
            if (f.offset + f.width > recordLength_)
                break;
            std::string raw(tuple + f.offset, static_cast<size_t>(f.width));
            if (const auto nul = raw.find('\0'); nul != std::string::npos)
                raw.erase(nul);
            record.Set(f.name, value(f, raw, index));
        }
        return true;
    }

private:
    using Field = OldField;

    // What the header claims, held against itself and the library's reading of it
    // (empty when it agrees): the column list ends within the header, every column has
    // a width, and the columns after the deletion mark fill the record exactly. The
    // library reads by the header's sizes alone: a column of no width or a header
    // that is too short shifts every value into another column.
    std::string headerFault() const
    {
        OpenedFile in(path_);
        unsigned char head[12] = {};
        if (!in.readAt(0, head, sizeof head))
            return "it is cut short";
        const unsigned headerSize = word(head + 8);
        // The column descriptions of 32 bytes each, up to their end mark; a dBase table
        // has at most a few hundred columns.
        std::size_t columns = 0;
        for (char mark = 0;; ++columns) {
            if (columns > 4096 || !in.readAt(32 + 32 * columns, &mark, 1))
                return "its column list has no end";
            if (mark == '\x0D')
                break;
        }
        const std::size_t listEnd = 32 + 32 * columns + 1;
        if (listEnd > headerSize || columns != fields_.size())
            return "its header of " + std::to_string(headerSize) + " bytes does not hold its " +
                   std::to_string(columns) + " columns, which take " + std::to_string(listEnd) + " bytes";
        for (const Field& f : fields_)
            if (f.width <= 0)
                return "column '" + shownName(f.name) + "' has no width";
        const int recordSize = dbf_->nRecordLength;
        if (recordLength_ != recordSize)
            return "its columns take " + std::to_string(recordLength_ - 1) + " bytes of a record, but its records are " +
                   std::to_string(recordSize - 1) + " bytes long";
        return {};
    }

    // The records that the header claims are the records the file holds (empty when
    // they are). The library reads as many as the header claims: more than the file
    // holds would read past its end, fewer would drop the joints after them without a
    // word. Behind the last record a file may hold its end mark, one byte.
    std::string lengthFault() const
    {
        OpenedFile in(path_);
        unsigned char head[12] = {};
        if (!in.readAt(0, head, sizeof head))
            return {};
        const unsigned long long count = longWord(head + 4);
        const unsigned long long headerSize = word(head + 8);
        const unsigned long long recordSize = word(head + 10);
        const unsigned long long size = in.size();
        if (recordSize == 0 || headerSize > size)
            return {};
        const unsigned long long whole = (size - headerSize) / recordSize;
        if (count > whole)
            return recordText(static_cast<int>(std::min<unsigned long long>(whole, 2147483646ull)), path_) +
                   " cannot be read: the header claims " + std::to_string(count) + " records of " +
                   std::to_string(recordSize) + " bytes, but the file ends after " + countText(whole, "record");
        const unsigned long long behind = size - headerSize - count * recordSize;
        if (behind <= 1)
            return {};
        const std::string claims = "The dBase table " + path_ + " has a damaged header: it claims " +
                                   countText(count, "record") + " of " + std::to_string(recordSize) +
                                   " bytes, but the file holds ";
        if (whole > count)
            return claims + countText(whole, "record");
        return claims + std::to_string(behind) + " bytes more behind them";
    }

    TOldValue value(const Field& f, const std::string& raw, int index) const
    {
        const std::string_view text = zub::trim(raw);
        auto refuse = [&](const char* what) -> EDatabaseError {
            return EDatabaseError(recordText(index, path_) + ", column " + f.name + ": '" +
                                  std::string(text) + "' is not " + what);
        };
        switch (f.type) {
            case 'N':
            case 'F':
                if (text.empty())
                    return std::monostate{};
                if (auto v = zub::parseReal(text))
                    return *v;
                throw refuse("a number");
            case 'L':
                if (text.empty() || text == "?")
                    return std::monostate{};
                switch (text.front()) {
                    case 'T': case 't': case 'Y': case 'y': return true;
                    case 'F': case 'f': case 'N': case 'n': return false;
                    default: throw refuse("a logical value");
                }
            default: {
                // Texts are padded with blanks to the column width.
                std::string s = raw;
                while (!s.empty() && s.back() == ' ')
                    s.pop_back();
                return s;
            }
        }
    }

    std::string path_;
    DBFHandle dbf_ = nullptr;
    std::vector<Field> fields_;
    int recordLength_ = 0;
};

// The bytes that the Paradox library's reader of a column type takes from a record:
// the least and the most a column of that type may be wide. The readers of numbers
// copy their fixed width from the record and then turn as many bytes as the header
// claims inside a buffer of that fixed width, so a wider column would have them write
// past it; a narrower one would have them read past the column. Types that no joint
// column has are not read (their columns are dropped): none for them.
struct ReaderWidth {
    int least = 0;
    int most = 0;
    const char* type = nullptr;
};

ReaderWidth readerWidth(char type)
{
    switch (type) {
        case pxfAlpha: return {1, 255, "text"};
        case pxfShort: return {2, 2, "short integer"};
        case pxfLong: return {4, 4, "long integer"};
        case pxfAutoInc: return {4, 4, "autoincrement"};
        case pxfNumber: return {8, 8, "number"};
        case pxfCurrency: return {8, 8, "currency"};
        case pxfLogical: return {1, 1, "logical"};
        default: return {};
    }
}

// Why a column of a Paradox table cannot be read as its header describes it (empty
// when it can): a width that its type's reader does not take, or a place outside the
// record.
std::string paradoxColumnFault(const OldField& f, int recordSize)
{
    const std::string column = "column '" + shownName(f.name) + "'";
    const ReaderWidth w = readerWidth(f.type);
    if (w.type && (f.width < w.least || f.width > w.most)) {
        std::string takes = std::to_string(w.least);
        if (w.most != w.least)
            takes += " to " + std::to_string(w.most);
        return column + " is a " + w.type + " of " + std::to_string(f.width) + " bytes, where a " +
               w.type + " takes " + takes;
    }
    if (f.width < 0 || f.offset + f.width > recordSize)
        return column + " (bytes " + std::to_string(f.offset + 1) + " to " +
               std::to_string(f.offset + f.width) + ") lies beyond the record of " +
               std::to_string(recordSize) + " bytes";
    return {};
}

class ParadoxReader : public TOldTableReader {
public:
    explicit ParadoxReader(std::string path) : path_(std::move(path))
    {
        if (!px_.Open(path_))
            throw EDatabaseError("Cannot open the Paradox table " + path_ +
                                 (px_.errors.last.empty() ? "" : ": " + px_.errors.last));
        // Every column is checked against the record and its type's reader before any
        // value is read: the library's readers take the header as it stands.
        const int recordSize = PX_get_recordsize(px_.doc);
        if (recordSize <= 0)
            throw EDatabaseError("The Paradox table " + path_ +
                                 " has a damaged header: its records have no size");
        const pxfield_t* fields = PX_get_fields(px_.doc);
        int offset = 0;
        for (int f = 0; f < PX_get_num_fields(px_.doc); ++f) {
            const Field field{fields[f].px_fname ? fields[f].px_fname : "", fields[f].px_ftype,
                              offset, fields[f].px_flen};
            if (const std::string fault = paradoxColumnFault(field, recordSize); !fault.empty())
                throw EDatabaseError("The Paradox table " + path_ +
                                     " has a damaged header: " + fault);
            fields_.push_back(field);
            offset += field.width;
        }
        buffer_.assign(static_cast<size_t>(recordSize), '\0');
        // The count that the header claims is the one the library reads by: a count
        // other than the records that the data blocks hold would drop joints, or read
        // records that are none.
        unsigned char head[0x0A] = {};
        if (!readHead(path_, head, sizeof head, &fileSize_))
            throw EDatabaseError("The Paradox table " + path_ + " cannot be read");
        const unsigned long claimed = longWord(head + 0x06);
        const long long held = paradoxRecordsInBlocks(path_);
        if (held < 0 || static_cast<unsigned long long>(held) != claimed)
            throw EDatabaseError("The Paradox table " + path_ + " has a damaged header: it claims " +
                                 std::to_string(claimed) + " records, but its data blocks hold " +
                                 (held < 0 ? std::string("a number that cannot be told") : std::to_string(held)));
    }

    TOldTableKind Kind() const override { return TOldTableKind::Paradox; }
    int RecordCount() const override { return PX_get_num_records(px_.doc); }

    bool Read(int index, TOldRecord& record) override
    {
        record.Clear();
        px_.errors.last.clear();
        int deleted = 0;
        pxdatablockinfo_t block{};
        if (!PX_get_record2(px_.doc, index, buffer_.data(), &deleted, &block))
            throw EDatabaseError(recordText(index, path_) + " cannot be read" +
                                 (px_.errors.last.empty() ? "" : ": " + px_.errors.last));
        // pxlib reads past the end of a cut file without a word; the record's place says.
        if (block.recordpos < 0 ||
            static_cast<std::uintmax_t>(block.recordpos) + buffer_.size() > fileSize_)
            throw EDatabaseError(recordText(index, path_) +
                                 " cannot be read: the file ends inside it");
        for (const Field& f : fields_)
            record.Set(f.name, value(f));
        return true;
    }

private:
    using Field = OldField;

    // One value through the library's reader of its type; a null value reads as none.
    template <typename Stored, typename Raw>
    TOldValue scalar(int (*read)(pxdoc_t*, char*, int, Raw*), char* data, int width)
    {
        Raw v{};
        if (read(px_.doc, data, width, &v) <= 0)
            return std::monostate{};
        return static_cast<Stored>(v);
    }

    TOldValue value(const Field& f)
    {
        char* data = buffer_.data() + f.offset;
        switch (f.type) {
            case pxfAlpha: {
                char* text = nullptr;
                const int rc = PX_get_data_alpha(px_.doc, data, f.width, &text);
                std::string s = rc > 0 && text ? std::string(text) : std::string();
                std::free(text);
                return s;
            }
            case pxfShort: return scalar<long long, short>(PX_get_data_short, data, f.width);
            case pxfLong:
            case pxfAutoInc: return scalar<long long, long>(PX_get_data_long, data, f.width);
            case pxfNumber:
            case pxfCurrency: return scalar<double, double>(PX_get_data_double, data, f.width);
            case pxfLogical: return scalar<bool, char>(PX_get_data_byte, data, f.width);
            default:
                return std::monostate{};  // no joint column has another type
        }
    }

    std::string path_;
    ParadoxDoc px_;
    std::vector<Field> fields_;
    std::vector<char> buffer_;
    std::uintmax_t fileSize_ = 0;
};

class CurrentReader : public TOldTableReader {
public:
    CurrentReader(const std::string& path, TTable& table) : table_(table)
    {
        table_.SetFileName(path);
        table_.Open();
    }

    TOldTableKind Kind() const override { return TOldTableKind::Current; }
    int RecordCount() const override { return table_.RecordCount(); }

    bool Read(int index, TOldRecord& record) override
    {
        record.Clear();
        if (index == 0)
            table_.First();
        else
            table_.Next();
        if (table_.Eof() && (index > 0 || table_.RecNo() == 0))
            throw EDatabaseError(recordText(index, table_.FileName()) + " cannot be read");
        for (int i = 0; i < table_.FieldCount(); ++i) {
            const TField& f = table_.Fields(i);
            try {
                record.Set(f.FieldName(), value(f));
            } catch (const EDatabaseError& e) {
                throw EDatabaseError(recordText(index, table_.FileName()) + ": " + e.what());
            }
        }
        return true;
    }

private:
    static TOldValue value(const TField& f)
    {
        if (f.IsNull())
            return std::monostate{};
        switch (f.DataType()) {
            case TFieldType::String: return f.AsString();
            case TFieldType::Word:
            case TFieldType::SmallInt: return f.AsInteger();
            case TFieldType::Boolean: return f.AsBoolean();
            case TFieldType::Float: return f.AsFloat();
        }
        return std::monostate{};
    }

    TTable& table_;
};

}  // namespace

std::unique_ptr<TOldTableReader> OpenOldTable(const std::string& path, TOldTableKind kind,
                                              TTable& ownTable)
{
    switch (kind) {
        case TOldTableKind::Current: return std::make_unique<CurrentReader>(path, ownTable);
        case TOldTableKind::Paradox: return std::make_unique<ParadoxReader>(path);
        case TOldTableKind::DBase: return std::make_unique<DBaseReader>(path);
        case TOldTableKind::None: break;
    }
    throw EDatabaseError("Not a joint table: " + path);
}
