// Conversion of old joint tables: dBase tables with their materials in several columns,
// Paradox tables, our own tables of another version or column list; the modes; and the
// roads on which the original must survive.
#include "model/datmodul.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/material.h"
#include "model/member.h"
#include "model/oldtable.h"
#include "model/plate.h"
#include "model/tableconvert.h"
#include "olddbf.h"
#include "fuzz/oldtableseeds.h"
#include "tempdir.h"
#include "common/tests/unreadablefiles.h"

#include "common/tests/foreignentry.h"

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <array>
#include <paradox.h>
}
#include <shapefil.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using namespace olddbf;

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> filesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// ------------------------------------------------------------------ Paradox fixture

void* pxMalloc(pxdoc_t*, size_t size, const char*) { return std::malloc(size); }
void* pxRealloc(pxdoc_t*, void* mem, size_t size, const char*) { return std::realloc(mem, size); }
void pxFree(pxdoc_t*, void* mem) { std::free(mem); }
void pxQuiet(pxdoc_t*, int, const char*, void*) {}

// A Paradox joint table of an older version, two records.
bool writeParadox(const std::string& path)
{
    PX_boot();
    pxdoc_t* doc = PX_new3(pxQuiet, pxMalloc, pxRealloc, pxFree, nullptr);
    struct Def {
        const char* name;
        char type;
        int len;
    };
    const Def defs[] = {{"version", pxfAlpha, 40},  {"joint_id", pxfAlpha, 80},
                        {"braced", pxfShort, 2},    {"cod_conn", pxfNumber, 8},
                        {"corrosive", pxfLogical, 1}, {"Mat_ep", pxfAlpha, 100},
                        {"OldOnly", pxfAlpha, 10}};
    const int n = static_cast<int>(std::size(defs));
    // pxlib takes the field list over and frees it with the document.
    auto* fields = static_cast<pxfield_t*>(std::malloc(sizeof(pxfield_t) * n));
    for (int i = 0; i < n; ++i) {
        fields[i].px_fname = strdup(defs[i].name);
        fields[i].px_ftype = defs[i].type;
        fields[i].px_flen = defs[i].len;
        fields[i].px_fdc = 0;
    }
    if (PX_create_file(doc, fields, n, path.c_str(), pxfFileTypNonIndexDB) < 0) {
        PX_delete(doc);
        return false;
    }
    std::vector<char> data(static_cast<size_t>(PX_get_recordsize(doc)));
    for (int r = 0; r < 2; ++r) {
        std::fill(data.begin(), data.end(), '\0');
        char* p = data.data();
        std::string id = "P" + std::to_string(r + 1);
        char version[] = "4.0.0";
        char material[] = "0\t0\t\tS355\t355\t510\t";
        char old[] = "x";
        PX_put_data_alpha(doc, p, 40, version);
        PX_put_data_alpha(doc, p + 40, 80, id.data());
        PX_put_data_short(doc, p + 120, 2, static_cast<short>(r + 1));
        PX_put_data_double(doc, p + 122, 8, 11.0 + r);
        PX_put_data_byte(doc, p + 130, 1, static_cast<char>(r == 0));
        PX_put_data_alpha(doc, p + 131, 100, material);
        PX_put_data_alpha(doc, p + 231, 10, old);
        if (PX_put_record(doc, p) < 0) {
            PX_close(doc);
            PX_delete(doc);
            return false;
        }
    }
    PX_close(doc);
    PX_delete(doc);
    return true;
}

// ------------------------------------------------------------------ our own tables

// A table of our format with the columns given and one record per joint id.
void writeOwnTable(const std::string& path, const std::vector<TFieldDef>& defs,
                   const std::vector<std::string>& ids, const std::string& version)
{
    TTable::CreateTable(path, defs, true);
    TTable t;
    t.SetFileName(path);
    t.Open();
    for (const auto& id : ids) {
        t.Append();
        t.FieldByName("version").SetAsString(version);
        t.FieldByName("joint_id").SetAsString(id);
        t.Post();
    }
}

void writeCurrentTable(const std::string& path, const std::vector<std::string>& ids,
                       const std::string& version)
{
    writeOwnTable(path, JointTableFields(), ids, version);
}

struct OpenTable {
    TTable t;
    explicit OpenTable(const std::string& path)
    {
        t.SetFileName(path);
        t.Open();
    }
    std::string text(const char* column) { return t.FieldByName(column).AsString(); }
};

// Records the progress window's calls; answers "go on" until record `stopAt`.
struct ProgressLog {
    int started = -1;
    std::vector<int> records;
    int stopAt = 0;
    std::vector<std::string> kept;  // "<table> as <kept name>", file names only
};

class FakeProgress : public TConvertProgress {
public:
    explicit FakeProgress(ProgressLog& log)
    {
        OnStarted = [&log](const std::string&, const std::string&, int count) { log.started = count; };
        OnRecord = [&log](int recNo, int) {
            log.records.push_back(recNo);
            return recNo != log.stopAt;
        };
        OnKeptOld = [&log](const std::string& table, const std::string& keptAs) {
            log.kept.push_back(fs::path(table).filename().string() + " as " +
                               fs::path(keptAs).filename().string());
        };
    }
};

struct ProgressHook {
    ProgressLog log;
    TConvertProgressFactory previous;
    ProgressHook()
    {
        previous = SetConvertProgressFactory(
            [this] { return std::make_unique<FakeProgress>(log); });
    }
    ~ProgressHook() { SetConvertProgressFactory(std::move(previous)); }
};

// The data module's joint table on a project of its own, open or closed.
struct ProjectTable {
    std::string path;
    ProjectTable(const TempDir& dir, bool open)
    {
        path = dir.file("project.zdf");
        writeCurrentTable(path, {"Q1"}, ProgramVersionText());
        DM().Joint.SetFileName(path);
        if (open)
            DM().Joint.Open();
    }
    ~ProjectTable()
    {
        DM().Joint.Close();
        DM().Joint.SetFileName({});
    }
};

// ------------------------------------------------------------------ the tests

TEST(TableConvert, OldMaterialColumnsBecomeOneText)
{
    TOldRecord r;
    r.Set("flMat_cl1", false);
    r.Set("MAT1_CL1", std::string("S275"));
    r.Set("fy1_cl1", 275.0);
    r.Set("fu1_cl1", 430.0);
    r.Set("Mat2_cl1", std::string("S235"));
    r.Set("fy2_cl1", std::string("235,5"));
    r.Set("fu2_cl1", 360LL);
    r.Set("flMat_ep", std::string("T"));
    r.Set("flStr_ep", 1.0);
    r.Set("UsrMat_ep", std::string("Own"));
    r.Set("Mat_ep", std::string("S355"));
    r.Set("fy_ep", 350.25);
    // Part by part: flags, user name, then name, fy, fu of each part, a closing TAB;
    // columns the table lacks (flStr_cl1, UsrMat_cl1, fu_ep) read as 0 and empty.
    EXPECT_EQ(BuildOldMaterialString(r, "cl1", {"1", "2"}),
              "0\t0\t\tS275\t275\t430\tS235\t235.5\t360\t");
    EXPECT_EQ(BuildOldMaterialString(r, "ep", {}), "1\t1\tOwn\tS355\t350.25\t0\t");
    EXPECT_EQ(BuildOldMaterialString(r, "hb", {}), "0\t0\t\t\t0\t0\t");
}

// The dBase original is never deleted: it stays beside the new table under a name of
// its own, byte for byte, which the progress window is told (and which no later look
// for old tables takes for one still to convert).
TEST(TableConvert, DBaseTableBecomesCurrentTableWithWholeMaterials)
{
    TempDir dir;
    writeDbf(dir.file("old.zdb"), kOldFields, {oldJoint("J1"), oldJoint("J2")});
    const std::string original = readAll(dir.file("old.zdb"));
    ProgressHook hook;

    EXPECT_EQ(ConvertJointDatabase(dir.path(), "old.zdb", 1), TConvertResult::Converted);

    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"old.zdb.old", "old.zdf"}));
    EXPECT_TRUE(readAll(dir.file("old.zdb.old")) == original);
    EXPECT_EQ(hook.log.kept, std::vector<std::string>{"old.zdf as old.zdb.old"});
    EXPECT_EQ(hook.log.started, 2);
    EXPECT_EQ(hook.log.records, (std::vector<int>{1, 2}));
    OpenTable t(dir.file("old.zdf"));
    EXPECT_EQ(t.t.FieldDefs(), JointTableFields());
    ASSERT_EQ(t.t.RecordCount(), 2);
    EXPECT_EQ(t.text("version"), ProgramVersionText());
    EXPECT_EQ(t.text("joint_id"), "J1");
    EXPECT_EQ(t.text("joint_nam"), "Beam to column");
    EXPECT_EQ(t.t.FieldByName("braced").AsInteger(), 1);
    EXPECT_EQ(t.t.FieldByName("cod_conn").AsFloat(), 12.0);
    EXPECT_TRUE(t.t.FieldByName("corrosive").AsBoolean());
    EXPECT_EQ(t.text("size_b"), "IPE 300");
    EXPECT_EQ(t.t.FieldByName("l_b").AsFloat(), 6000.0);
    EXPECT_EQ(t.t.FindField("OLDONLY"), nullptr);
    EXPECT_TRUE(t.t.FieldByName("cod_bs").IsNull());
    // Beam: no user material; its three parts upper flange, web, lower flange.
    EXPECT_EQ(t.text("Mat_b"), "0\t0\t\tS235\t235\t360\tS275\t275\t430\tS355\t355\t510\t");
    // End plate: a user material with own strengths; the old "Mat_ep" name is a part.
    EXPECT_EQ(t.text("Mat_ep"), "1\t1\tPlate grade\tS235\t240.5\t370\t");
    EXPECT_EQ(t.text("Mat_cl1"), "0\t0\t\tS275\t275\t430\tS275\t265\t410\t");
    // A component without old material columns gets an empty material.
    EXPECT_EQ(t.text("Mat_bo1"), "0\t0\t\t\t0\t0\t");
    t.t.Next();
    EXPECT_EQ(t.text("joint_id"), "J2");

    // The joint reader takes every part back.
    TJointData joint;
    t.t.First();
    LoadJointFromTable(t.t, joint);
    EXPECT_EQ(joint.b->Material->PartNames, (std::array<std::string, 3>{"S235", "S275", "S355"}));
    EXPECT_EQ(joint.b->Material->UsedFu[1], 430.0);
    EXPECT_TRUE(joint.ep->Material->IsUserMaterial);
    EXPECT_EQ(joint.ep->Material->UserName, "Plate grade");
    EXPECT_EQ(joint.ep->Material->UsedFy[0], 240.5);
}

TEST(TableConvert, NameWithSeveralDotsKeepsItsWholeStem)
{
    TempDir dir;
    writeDbf(dir.file("hall.2.north.zdb"), kOldFields, {oldJoint("J1")});
    EXPECT_EQ(ConvertJointDatabase(dir.path(), "hall.2.north.zdb", 1), TConvertResult::Converted);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"hall.2.north.zdb.old", "hall.2.north.zdf"}));
}

// The old table that the new one replaces stays beside it, byte for byte, under a name
// the progress window is told; a second conversion takes the next free name.
TEST(TableConvert, ParadoxTableIsConvertedInPlace)
{
    TempDir dir;
    const std::string path = dir.file("px.zdf");
    ASSERT_TRUE(writeParadox(path));
    ASSERT_EQ(DetectOldTableKind(path), TOldTableKind::Paradox);
    const std::string before = readAll(path);
    ProgressHook hook;

    EXPECT_EQ(ConvertJointDatabase(dir.path(), "px.zdf", 1), TConvertResult::Converted);

    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"px.zdf", "px.zdf.old"}));
    EXPECT_TRUE(readAll(dir.file("px.zdf.old")) == before);
    EXPECT_EQ(hook.log.kept, std::vector<std::string>{"px.zdf as px.zdf.old"});
    {
        const std::string converted = readAll(path);
        EXPECT_EQ(ConvertJointDatabase(dir.path(), "px.zdf", 0), TConvertResult::Converted);
        EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"px.zdf", "px.zdf.old", "px.zdf.old2"}));
        EXPECT_TRUE(readAll(dir.file("px.zdf.old")) == before);
        EXPECT_TRUE(readAll(dir.file("px.zdf.old2")) == converted);
        EXPECT_EQ(hook.log.kept.back(), "px.zdf as px.zdf.old2");
    }
    OpenTable t(path);
    EXPECT_EQ(t.t.FieldDefs(), JointTableFields());
    ASSERT_EQ(t.t.RecordCount(), 2);
    EXPECT_EQ(t.text("version"), ProgramVersionText());
    EXPECT_EQ(t.text("joint_id"), "P1");
    EXPECT_EQ(t.t.FieldByName("braced").AsInteger(), 1);
    EXPECT_EQ(t.t.FieldByName("cod_conn").AsFloat(), 11.0);
    EXPECT_TRUE(t.t.FieldByName("corrosive").AsBoolean());
    // A Paradox table already holds material texts: they pass unchanged.
    EXPECT_EQ(t.text("Mat_ep"), "0\t0\t\tS355\t355\t510\t");
    EXPECT_EQ(t.t.FindField("OldOnly"), nullptr);
    t.t.Next();
    EXPECT_EQ(t.text("joint_id"), "P2");
    EXPECT_FALSE(t.t.FieldByName("corrosive").AsBoolean());
}

TEST(TableConvert, CurrentTableFollowsTheMode)
{
    struct Case {
        int mode;
        const char* version;
        TConvertResult result;
        bool fileUntouched;
    } cases[] = {
        {1, nullptr, TConvertResult::LeftAlone, true},   // this program's version
        {0, nullptr, TConvertResult::Converted, false},  // always
        {1, "1.0.0", TConvertResult::Converted, false},  // another version
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TempDir dir;
        const std::string path = dir.file("cur.zdf");
        writeCurrentTable(path, {"A", "B"}, c.version ? c.version : ProgramVersionText());
        const std::string before = readAll(path);
        EXPECT_EQ(ConvertJointDatabase(dir.path(), "cur.zdf", c.mode), c.result);
        EXPECT_EQ(readAll(path) == before, c.fileUntouched);
        // A table converted in place stays beside the new one as it was.
        const std::vector<std::string> left =
            c.fileUntouched ? std::vector<std::string>{"cur.zdf"} : std::vector<std::string>{"cur.zdf", "cur.zdf.old"};
        EXPECT_EQ(filesIn(dir.path()), left);
        if (!c.fileUntouched) {
            EXPECT_TRUE(readAll(dir.file("cur.zdf.old")) == before);
        }
        OpenTable t(path);
        ASSERT_EQ(t.t.RecordCount(), 2);
        EXPECT_EQ(t.text("version"), ProgramVersionText());
        EXPECT_EQ(t.text("joint_id"), "A");
    }
}

TEST(TableConvert, EmptyTablesAreMadeAnewWithTheCurrentColumns)
{
    TempDir dir;
    // Our own format with an older column list and no record: made anew in place.
    writeOwnTable(dir.file("empty.zdf"), {{"version", TFieldType::String, 40},
                                          {"joint_id", TFieldType::String, 80}},
                  {}, "1.0.0");
    EXPECT_EQ(ConvertJointDatabase(dir.path(), "empty.zdf", 1), TConvertResult::Recreated);
    {
        OpenTable t(dir.file("empty.zdf"));
        EXPECT_EQ(t.t.FieldDefs(), JointTableFields());
        EXPECT_EQ(t.t.RecordCount(), 0);
    }
    // An old dBase table without record becomes an empty current table of its stem.
    writeDbf(dir.file("none.zdb"), kOldFields, {});
    EXPECT_EQ(ConvertJointDatabase(dir.path(), "none.zdb", 1), TConvertResult::Converted);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"empty.zdf", "none.zdb.old", "none.zdf"}));
    OpenTable t(dir.file("none.zdf"));
    EXPECT_EQ(t.t.FieldDefs(), JointTableFields());
    EXPECT_EQ(t.t.RecordCount(), 0);
}

TEST(TableConvert, NamesAndValuesFromOldFilesStayData)
{
    TempDir dir;
    const std::string hostile = "x\"); DROP TABLE joints; --";
    writeOwnTable(dir.file("odd.zdf"),
                  {{"version", TFieldType::String, 40}, {"joint_id", TFieldType::String, 80},
                   {hostile, TFieldType::String, 10}, {"Joint_Nam\"", TFieldType::String, 10}},
                  {"'); DELETE FROM joints; --"}, "1.0.0");
    EXPECT_EQ(ConvertJointDatabase(dir.path(), "odd.zdf", 1), TConvertResult::Converted);
    OpenTable t(dir.file("odd.zdf"));
    EXPECT_EQ(t.t.FieldDefs(), JointTableFields());
    ASSERT_EQ(t.t.RecordCount(), 1);
    EXPECT_EQ(t.text("joint_id"), "'); DELETE FROM joints; --");
    EXPECT_TRUE(t.t.FieldByName("joint_nam").IsNull());
}

TEST(TableConvert, MissingFileIsNoError)
{
    TempDir dir;
    EXPECT_EQ(ConvertJointDatabase(dir.path(), "nothing.zdb", 0), TConvertResult::NoFile);
    EXPECT_TRUE(filesIn(dir.path()).empty());
}

// Ways to spoil record 2 of a two-record dBase table after it was written, and what the
// failure must name.
struct Spoil {
    const char* what;
    void (*apply)(const std::string& path);
    const char* message;
};

// Offset of a field's data in record `rec` (from 0) of a dBase file: after the header,
// the records in turn, each a deletion mark and the fields one after the other. The
// header gives the sizes and, from byte 32 on, one 32-byte descriptor per field (name
// in bytes 0-10, width in byte 16).
long fieldOffset(const std::string& path, int rec, const char* field)
{
    const std::string bytes = readAll(path);
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
    const long headerSize = byte(8) | (byte(9) << 8);
    const long recordSize = byte(10) | (byte(11) << 8);
    long offset = 1;
    for (size_t d = 32; byte(d) != 0x0D; d += 32) {
        if (std::string(bytes.c_str() + d) == field)
            return headerSize + rec * recordSize + offset;
        offset += byte(d + 16);
    }
    ADD_FAILURE() << "no field " << field;
    return 0;
}

void patch(const std::string& path, long offset, const std::string& bytes)
{
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const Spoil kSpoils[] = {
    {"record cut short",
     [](const std::string& p) { fs::resize_file(p, static_cast<uintmax_t>(fieldOffset(p, 1, "L_B"))); },
     "Record 2 of"},
    {"number that is none",
     [](const std::string& p) { patch(p, fieldOffset(p, 1, "COD_CONN"), "   12x.00"); },
     "Record 2 of"},
    {"value beyond its column",
     [](const std::string& p) { patch(p, fieldOffset(p, 1, "BRACED"), "    -5"); },
     "Record 2 of"},
};

TEST(TableConvert, UnreadableRecordLeavesTheOriginalAndSaysWhere)
{
    for (const Spoil& s : kSpoils) {
        SCOPED_TRACE(s.what);
        TempDir dir;
        const std::string path = dir.file("bad.zdb");
        writeDbf(path, kOldFields, {oldJoint("J1"), oldJoint("J2")});
        s.apply(path);
        const std::string before = readAll(path);
        ProjectTable project(dir, /*open=*/true);

        try {
            ConvertJointDatabase(dir.path(), "bad.zdb", 1);
            ADD_FAILURE() << "no failure raised";
        } catch (const EDatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(s.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.zdb"), std::string::npos) << e.what();
        }
        EXPECT_EQ(readAll(path), before);
        EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"bad.zdb", "project.zdf"}));
        EXPECT_TRUE(DM().Joint.Active());
        EXPECT_FALSE(DM().NewJoint.Active());
        EXPECT_FALSE(DM().TmpJoints.Active());
    }
}

// A data block that names itself as the next one would hold the Paradox library in an
// endless loop (found by fuzzing): such a file is not taken for a Paradox table.
TEST(TableConvert, ParadoxBlockChainThatLoopsIsRefused)
{
    TempDir dir;
    const std::string path = dir.file("loop.zdf");
    ASSERT_TRUE(writeParadox(path));
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(2048);  // block 1 after the 2 KiB header: its next-block word
        const char next[2] = {1, 0};
        f.write(next, 2);
    }
    EXPECT_NE(DetectOldTableKind(path), TOldTableKind::Paradox);
}

// A password-protected table is decrypted by the Paradox library, which turns a damaged
// block chain into blocks far past the file's end and follows them without end (found
// by fuzzing). Such a table is not taken for one we can read: the key at 0x25, or the
// mark 0xFF00FF00 there and the key at 0x5C, or the mark in a version whose header has
// no place for the key.
TEST(TableConvert, ParadoxTableWithAPasswordIsRefused)
{
    struct Case {
        const char* name;
        std::streamoff at;
        std::array<unsigned char, 4> bytes;
    };
    const Case cases[] = {
        {"key in the first header", 0x25, {0x12, 0x34, 0x56, 0x78}},
        {"key in the data header", 0x5C, {0x01, 0x00, 0x00, 0x00}},
        {"mark, and a version without a data header", 0x39, {0x0E, 0x01, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("locked.zdf");
        ASSERT_TRUE(writeParadox(path));
        ASSERT_EQ(DetectOldTableKind(path), TOldTableKind::Paradox);
        {
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            if (c.at != 0x25) {
                const unsigned char mark[4] = {0x00, 0xFF, 0x00, 0xFF};
                f.seekp(0x25);
                f.write(reinterpret_cast<const char*>(mark), 4);
            }
            f.seekp(c.at);
            f.write(reinterpret_cast<const char*>(c.bytes.data()), 4);
        }
        EXPECT_NE(DetectOldTableKind(path), TOldTableKind::Paradox);
    }
}

// A header that claims more fields than it can hold made the Paradox library read the
// field names byte by byte past the file's end for many seconds (found by fuzzing). The
// check of such a file is bounded by its size: refused at once.
TEST(TableConvert, ParadoxHeaderClaimingMoreFieldsThanItHoldsIsRefusedAtOnce)
{
    TempDir dir;
    const std::string path = dir.file("fields.zdf");
    ASSERT_TRUE(writeParadox(path));
    fs::resize_file(path, 2600);
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        const unsigned char fields[2] = {0xFF, 0x7F};  // 32767 fields
        f.seekp(0x21);
        f.write(reinterpret_cast<const char*>(fields), 2);
        f.seekp(2599);  // a last byte that is no name's end
        f.put('A');
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(DetectOldTableKind(path), TOldTableKind::Paradox);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// The field list of the table that `writeParadox` writes: a type byte and a width byte
// per column from 0x78 on (the header of version 7 carries a data header before it),
// and the record size in the first word. Columns in order: version A 40, joint_id A 80,
// braced S 2, cod_conn N 8, corrosive L 1, Mat_ep A 100, OldOnly A 10; 241 bytes.
struct HeaderPatch {
    std::streamoff at;
    unsigned char value;
};

void patchHeader(const std::string& path, std::initializer_list<HeaderPatch> patches)
{
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    for (const HeaderPatch& p : patches) {
        f.seekp(p.at);
        f.put(static_cast<char>(p.value));
    }
}

constexpr std::streamoff typeOf(int column) { return 0x78 + 2 * column; }
constexpr std::streamoff widthOf(int column) { return 0x78 + 2 * column + 1; }

// A header that claims of a column more than its type holds, or places a column beyond
// the record. The Paradox library's reader of a type takes a fixed number of bytes and
// turns as many as the header claims inside a buffer of that size: a number column of
// 40 bytes overwrote the reader's stack and ended the program (found by fuzzing). Such
// a table is refused with the column named before any record is read, and is left as
// it was, with nothing beside it. The widths of the other columns are cut where needed
// so that the columns still fill the record exactly.
TEST(TableConvert, ParadoxHeaderClaimingMoreThanItsColumnsHoldIsRefused)
{
    struct Case {
        const char* what;
        std::initializer_list<HeaderPatch> patches;
        const char* column;
    };
    const Case cases[] = {
        {"a long 40 bytes wide", {{typeOf(0), pxfLong}}, "version"},
        {"a number 40 bytes wide", {{typeOf(0), pxfNumber}}, "version"},
        {"a currency 80 bytes wide", {{typeOf(1), pxfCurrency}}, "joint_id"},
        {"an autoincrement 100 bytes wide", {{typeOf(5), pxfAutoInc}}, "Mat_ep"},
        {"a short 4 bytes wide", {{widthOf(2), 4}, {widthOf(6), 8}}, "braced"},
        {"a number 4 bytes wide", {{widthOf(3), 4}, {widthOf(6), 14}}, "cod_conn"},
        {"a logical 2 bytes wide", {{widthOf(4), 2}, {widthOf(6), 9}}, "corrosive"},
        {"a text of no width", {{widthOf(6), 0}}, "OldOnly"},
        {"a column past the record's end", {{widthOf(6), 60}}, "OldOnly"},
        {"a record shorter than its columns", {{0, 200}}, "Mat_ep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("px.zdf");
        ASSERT_TRUE(writeParadox(path));
        patchHeader(path, c.patches);
        const std::string before = readAll(path);
        ProjectTable project(dir, /*open=*/true);

        try {
            ConvertJointDatabase(dir.path(), "px.zdf", 1);
            ADD_FAILURE() << "no failure raised";
        } catch (const EDatabaseError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("px.zdf"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("'") + c.column + "'"), std::string::npos) << message;
        }
        EXPECT_TRUE(readAll(path) == before);
        EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"project.zdf", "px.zdf"}));
        EXPECT_TRUE(DM().Joint.Active());
    }
}

// Inputs that the fuzzing of the old-table reader found to end the program, kept among
// its seeds: each is refused with a message and left as it was.
TEST(TableConvert, TablesFoundByFuzzingAreRefusedAndLeftAsTheyWere)
{
    const fs::path seeds = ZUB_SOURCE_DIR "/fuzz/seeds/oldtable_fuzz";
    int found = 0;
    for (const auto& seed : fs::directory_iterator(seeds)) {
        SCOPED_TRACE(seed.path().filename().string());
        ++found;
        TempDir dir;
        const std::string path = dir.file("found.zdf");
        fs::copy_file(seed.path(), path);
        const std::string before = readAll(path);
        try {
            ConvertJointDatabase(dir.path(), "found.zdf", 1);
            ADD_FAILURE() << "no failure raised";
        } catch (const EDatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("found.zdf"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(readAll(path) == before);
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"found.zdf"});
    }
    EXPECT_GT(found, 0);
}

// The old-table fuzz target's seed tables with one header value spoilt, each put in
// place of a project's joint table: a Paradox record count (at 0x06) of 0xFFFFFFFF or 0
// where its one data block holds 1, a Paradox header size (at 2) of 16 KiB, longer than
// the file, and a first data block (at 0x0E) of number 80, far past it; a dBase first
// column (descriptor at 32, width at 48) of no width, a dBase header size (at 8) of 65
// bytes where its seven columns take 32 + 7 * 32 + 1 = 257, and a dBase record count
// (at 4) of 1 or 0 where the file holds its 2 records of 168 bytes after the header of
// 257 (the length 257 + 2 * 168 + 1 for the end mark). The libraries read by the header
// alone (no joint, fewer joints, or joints with shifted or empty columns): each is
// refused with what its header claims against the file, and left as it was.
TEST(TableConvert, HeaderThatDisagreesWithTheFileIsRefusedWithItsReason)
{
    struct Case {
        const char* what;
        bool paradox;
        std::streamoff at;
        std::vector<unsigned char> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"Paradox record count 0xFFFFFFFF", true, 0x06, {0xFF, 0xFF, 0xFF, 0xFF},
         "has a damaged header: it claims 4294967295 records, but its data blocks hold 1"},
        {"dBase first column width 0", false, 48, {0x00},
         "has a damaged header: column 'VERSION' has no width"},
        {"dBase header size 65", false, 8, {65, 0},
         "has a damaged header: its header of 65 bytes does not hold its 7 columns, which take 257 bytes"},
        {"Paradox record count 0", true, 0x06, {0, 0, 0, 0},
         "has a damaged header: it claims 0 records, but its data blocks hold 1"},
        {"Paradox header size 16 KiB", true, 0x02, {0x00, 0x40},
         "has a damaged header: its header of 16384 bytes is longer than the file of"},
        {"Paradox first data block 80", true, 0x0E, {80, 0},
         "has a damaged header: its chain of data blocks leaves the file of"},
        {"dBase record count 1 of 2", false, 4, {1, 0, 0, 0},
         "has a damaged header: it claims 1 record of 168 bytes, but the file holds 2"},
        {"dBase record count 0 of 2", false, 4, {0, 0, 0, 0},
         "has a damaged header: it claims 0 records of 168 bytes, but the file holds 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("hall.zdf");
        if (c.paradox)
            zub::fuzz::writeParadoxSeed(path);
        else
            zub::fuzz::writeDbaseSeed(path);
        {
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(c.at);
            f.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        }
        const std::string before = readAll(path);
        ProjectTable project(dir, /*open=*/true);

        try {
            ConvertJointDatabase(dir.path(), "hall.zdf", 1);
            ADD_FAILURE() << "no failure raised";
        } catch (const EDatabaseError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(path + " " + c.reason), std::string::npos) << message;
        }
        EXPECT_TRUE(readAll(path) == before);
        EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"hall.zdf", "project.zdf"}));
        EXPECT_TRUE(DM().Joint.Active());
    }
}

// A record without a joint ID is no joint that could be opened: its table is refused
// and left as it was, not converted into a table with a joint of no name.
TEST(TableConvert, RecordWithoutJointIdIsRefused)
{
    TempDir dir;
    const std::string path = dir.file("noid.zdb");
    writeDbf(path, kOldFields, {oldJoint("J1"), oldJoint("  ")});
    const std::string before = readAll(path);
    try {
        ConvertJointDatabase(dir.path(), "noid.zdb", 1);
        ADD_FAILURE() << "no failure raised";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Record 2 of " + path + " holds no joint ID"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(readAll(path) == before);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"noid.zdb"});
}

TEST(TableConvert, ParadoxTableCutShortLeavesTheOriginal)
{
    TempDir dir;
    const std::string path = dir.file("cut.zdf");
    ASSERT_TRUE(writeParadox(path));
    // Header of 2 KiB, the data block's 6-byte head, then records of 241 bytes: the
    // file ends 10 bytes into the second record.
    fs::resize_file(path, 2048 + 6 + 241 + 10);
    const std::string before = readAll(path);
    try {
        ConvertJointDatabase(dir.path(), "cut.zdf", 1);
        ADD_FAILURE() << "no failure raised";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Record 2 of"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"cut.zdf"});
}

// A conversion that died (the program killed, the machine turned off) leaves its work
// file "<table>.converting" beside the table, perhaps with SQLite's journal and the
// file of its creation. The next look at that table removes them, whatever it finds the
// table to need, and never takes such a file for the converted table: even a complete
// one holds the joints of a conversion that did not end.
TEST(TableConvert, WorkFilesOfADeadConversionAreRemovedAndNeverTaken)
{
    struct Case {
        const char* what;
        const char* name;  // the table handed over
        TConvertResult result;
        const char* table;  // the table afterwards
        const char* kept;   // the old table kept beside it, if any
    };
    const Case cases[] = {
        {"Paradox table converted", "px.zdf", TConvertResult::Converted, "px.zdf", "px.zdf.old"},
        {"dBase table converted", "old.zdb", TConvertResult::Converted, "old.zdf", "old.zdb.old"},
        {"current table left alone", "cur.zdf", TConvertResult::LeftAlone, "cur.zdf", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string table = c.table;
        if (table == "px.zdf")
            ASSERT_TRUE(writeParadox(dir.file(table)));
        else if (table == "old.zdf")
            writeDbf(dir.file(c.name), kOldFields, {oldJoint("P1"), oldJoint("P2")});
        else
            writeCurrentTable(dir.file(table), {"P1", "P2"}, ProgramVersionText());
        const std::string work = dir.file(table + ".converting");
        writeCurrentTable(work, {"STALE"}, ProgramVersionText());
        std::ofstream(work + "-journal", std::ios::binary) << std::string(600, '\x5A');
        std::ofstream(work + ".creating", std::ios::binary) << "half a table";

        EXPECT_EQ(ConvertJointDatabase(dir.path(), c.name, 1), c.result);

        std::vector<std::string> left{table};
        if (c.kept)
            left.push_back(c.kept);
        std::sort(left.begin(), left.end());
        EXPECT_EQ(filesIn(dir.path()), left);
        OpenTable t(dir.file(table));
        ASSERT_EQ(t.t.RecordCount(), 2);
        EXPECT_EQ(t.text("joint_id"), "P1");
    }
}

// A work file that another program writes just now holds the file's write lock: it is
// no left-over. That table's conversion is refused and the other program's file kept;
// a current table is still left alone beside it.
TEST(TableConvert, TableThatAnotherProgramConvertsJustNowIsLeftToIt)
{
    TempDir dir;
    ASSERT_TRUE(writeParadox(dir.file("px.zdf")));
    writeCurrentTable(dir.file("cur.zdf"), {"C1"}, ProgramVersionText());
    const std::string before = readAll(dir.file("px.zdf"));
    std::vector<std::unique_ptr<OpenTable>> others;
    for (const char* work : {"px.zdf.converting", "cur.zdf.converting"}) {
        writeCurrentTable(dir.file(work), {"BUSY"}, ProgramVersionText());
        others.push_back(std::make_unique<OpenTable>(dir.file(work)));
        others.back()->t.StartTransaction();
    }

    try {
        ConvertJointDatabase(dir.path(), "px.zdf", 1);
        ADD_FAILURE() << "no failure raised";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("px.zdf"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("another"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ConvertJointDatabase(dir.path(), "cur.zdf", 1), TConvertResult::LeftAlone);

    EXPECT_TRUE(readAll(dir.file("px.zdf")) == before);
    for (auto& other : others) {
        other->t.Rollback();
        other->t.First();
        EXPECT_EQ(other->text("joint_id"), "BUSY");
    }
}

TEST(TableConvert, JointTableKeepsItsOpenStateOnEveryRoad)
{
    enum Road { Success, Failure, Cancel, LeftAlone };
    for (Road road : {Success, Failure, Cancel, LeftAlone}) {
        for (bool open : {true, false}) {
            SCOPED_TRACE(std::to_string(road) + (open ? " open" : " closed"));
            TempDir dir;
            ProjectTable project(dir, open);
            ProgressHook hook;
            std::string name = "old.zdb";
            TConvertResult expected = TConvertResult::Converted;
            if (road == LeftAlone) {
                name = "project.zdf";  // the joint table itself, current
                expected = TConvertResult::LeftAlone;
            } else {
                writeDbf(dir.file(name), kOldFields, {oldJoint("J1"), oldJoint("J2")});
            }
            if (road == Failure)
                patch(dir.file(name), fieldOffset(dir.file(name), 0, "COD_CONN"), "       abc");
            if (road == Cancel) {
                hook.log.stopAt = 2;
                expected = TConvertResult::Cancelled;
            }
            const std::string before = readAll(dir.file(name));

            if (road == Failure)
                EXPECT_THROW(ConvertJointDatabase(dir.path(), name, 1), EDatabaseError);
            else
                EXPECT_EQ(ConvertJointDatabase(dir.path(), name, 1), expected);

            EXPECT_EQ(DM().Joint.Active(), open);
            EXPECT_EQ(DM().Joint.FileName(), project.path);
            EXPECT_FALSE(DM().NewJoint.Active());
            EXPECT_TRUE(DM().NewJoint.FileName().empty());
            if (road != Success) {
                EXPECT_EQ(readAll(dir.file(name)), before);
                EXPECT_EQ(fs::exists(dir.file("old.zdf")), false);
            }
            if (open) {
                DM().Joint.First();
                EXPECT_EQ(DM().Joint.FieldByName("joint_id").AsString(), "Q1");
            }
        }
    }
}

TEST(TableConvert, ConvertingTheJointTableItselfReopensTheNewOne)
{
    TempDir dir;
    const std::string path = dir.file("proj.zdf");
    writeCurrentTable(path, {"A"}, "1.0.0");
    DM().Joint.SetFileName(path);
    DM().Joint.Open();
    EXPECT_EQ(ConvertJointDatabase(dir.path(), "proj.zdf", 1), TConvertResult::Converted);
    ASSERT_TRUE(DM().Joint.Active());
    DM().Joint.First();
    EXPECT_EQ(DM().Joint.FieldByName("version").AsString(), ProgramVersionText());
    DM().Joint.Close();
    DM().Joint.SetFileName({});
}

TEST(TableConvert, TableWithJointsUnderTheNewNameIsNotReplaced)
{
    TempDir dir;
    writeDbf(dir.file("twin.zdb"), kOldFields, {oldJoint("OLD")});
    writeCurrentTable(dir.file("twin.zdf"), {"NEW"}, ProgramVersionText());
    const std::string oldBytes = readAll(dir.file("twin.zdb"));
    const std::string newBytes = readAll(dir.file("twin.zdf"));
    EXPECT_THROW(ConvertJointDatabase(dir.path(), "twin.zdb", 1), EDatabaseError);
    EXPECT_EQ(readAll(dir.file("twin.zdb")), oldBytes);
    EXPECT_EQ(readAll(dir.file("twin.zdf")), newBytes);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"twin.zdb", "twin.zdf"}));
}

// A conversion puts its new table only in place of a regular file, and its work file is
// its own: a device node, a FIFO, a link (to a user's text elsewhere, or to an empty joint
// table elsewhere, which the conversion could otherwise replace), a folder or a second
// name of a file elsewhere at the new table's name or at the work file's name is left
// exactly as it is. The conversion is refused naming it, and the old table stays as it
// was. Before, a second name at the work file's name was removed as a work file left over.
TEST(TableConvert, LeavesWhatIsNoFileOfItsOwnAtItsNames)
{
    std::vector<zubtest::Foreign> kinds(std::begin(zubtest::kForeignKinds), std::end(zubtest::kForeignKinds));
    kinds.push_back(zubtest::Foreign::HardLink);
    for (const char* name : {"old.zdf", "old.zdf.converting"}) {
        for (const zubtest::Foreign kind : kinds) {
            for (const bool emptyTable : {false, true}) {
                if (emptyTable && kind != zubtest::Foreign::Link)
                    continue;
                SCOPED_TRACE(std::string(name) + " as " + zubtest::foreignName(kind) +
                             (emptyTable ? " (an empty joint table)" : ""));
                TempDir dir;
                fs::create_directory(dir.file("elsewhere"));
                writeDbf(dir.file("old.zdb"), kOldFields, {oldJoint("J1"), oldJoint("J2")});
                const std::string outside = dir.file(emptyTable ? "elsewhere/empty.zdf" : "elsewhere/mine.txt");
                if (emptyTable)
                    writeCurrentTable(outside, {}, ProgramVersionText());
                const zubtest::ForeignEntry entry(kind, dir.file(name), outside);
                if (!entry.made())
                    continue;  // no device node may be made here
                const std::string before = readAll(dir.file("old.zdb"));
                try {
                    ConvertJointDatabase(dir.path(), "old.zdb", 1);
                    ADD_FAILURE() << "converted";
                } catch (const EDatabaseError& e) {
                    EXPECT_NE(std::string(e.what()).find(dir.file(name)), std::string::npos) << e.what();
                }
                entry.expectUnchanged();
                EXPECT_EQ(readAll(dir.file("old.zdb")), before);
                std::vector<std::string> left{"elsewhere", "old.zdb", name};
                std::sort(left.begin(), left.end());
                EXPECT_EQ(filesIn(dir.path()), left);
            }
        }
    }
}

// What is swapped in at an old table's name (a FIFO, a link to one, a link to a device)
// is neither waited on nor read, by the look at its kind or by either library's reader:
// each says it is no regular file.
TEST(TableConvert, EntryThatIsNoFileIsRefusedAtOnce)
{
    for (const unreadable::Case& c : unreadable::NotFiles()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("old.zdb");
        ASSERT_TRUE(c.make(path));
        TOldTableKind kind = TOldTableKind::Current;
        std::vector<std::string> said;
        EXPECT_TRUE(unreadable::ReadsAtOnce(
            [&] {
                kind = DetectOldTableKind(path);
                said.push_back(OldTableHeaderFault(path));
                for (const TOldTableKind forced : {TOldTableKind::DBase, TOldTableKind::Paradox}) {
                    TTable own;
                    try {
                        OpenOldTable(path, forced, own);
                        said.push_back("opened");
                    } catch (const EDatabaseError& e) {
                        said.push_back(e.what());
                    }
                }
            },
            path));
        EXPECT_EQ(kind, TOldTableKind::None);
        for (const std::string& text : said)
            EXPECT_NE(text.find(c.said), std::string::npos) << text;
    }
}

TEST(TableConvert, FileOfNoKnownKindIsRefused)
{
    TempDir dir;
    std::ofstream(dir.file("text.zdb")) << "not a table at all, just some words of text\n";
    EXPECT_EQ(DetectOldTableKind(dir.file("text.zdb")), TOldTableKind::None);
    EXPECT_THROW(ConvertJointDatabase(dir.path(), "text.zdb", 1), EDatabaseError);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"text.zdb"});
}

}  // namespace
