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
#include "tempdir.h"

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

TEST(TableConvert, DBaseTableBecomesCurrentTableWithWholeMaterials)
{
    TempDir dir;
    writeDbf(dir.file("old.zdb"), kOldFields, {oldJoint("J1"), oldJoint("J2")});
    ProgressHook hook;

    EXPECT_EQ(ConvertJointDatabase(dir.path(), "old.zdb", 1), TConvertResult::Converted);

    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"old.zdf"});  // .zdb gone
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
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"hall.2.north.zdf"});
}

TEST(TableConvert, ParadoxTableIsConvertedInPlace)
{
    TempDir dir;
    const std::string path = dir.file("px.zdf");
    ASSERT_TRUE(writeParadox(path));
    ASSERT_EQ(DetectOldTableKind(path), TOldTableKind::Paradox);

    EXPECT_EQ(ConvertJointDatabase(dir.path(), "px.zdf", 1), TConvertResult::Converted);

    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"px.zdf"});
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
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"cur.zdf"});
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
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"empty.zdf", "none.zdf"}));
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

TEST(TableConvert, FileOfNoKnownKindIsRefused)
{
    TempDir dir;
    std::ofstream(dir.file("text.zdb")) << "not a table at all, just some words of text\n";
    EXPECT_EQ(DetectOldTableKind(dir.file("text.zdb")), TOldTableKind::None);
    EXPECT_THROW(ConvertJointDatabase(dir.path(), "text.zdb", 1), EDatabaseError);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"text.zdb"});
}

}  // namespace
