// The joint table: its columns, creation, record copying and the joint reader.
#include "model/jointtable.h"
#include "model/jointdata.h"
#include "model/member.h"
#include "model/redrawswitch.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

namespace {

using modeltest::MessageRecorder;

// One expected column of the new table. The position counts from 1, and the size is 0 for each
// column type that the listing gives without a length.
struct ColumnCase {
    int position;  // from 1
    const char* name;
    TFieldType type;
    int size;
};

// 21 joint columns, member "b" 21, notch 9, member "c" 21, plate "ep" 13, three cleats
// of 14, plate "fp" 13 (to 140), welds and plates 30 (to 170), six bolt groups of 6 (to
// 206), flag_force, 24 forces (to 231), and the last 10: the 241 columns of the format;
// then the six bolt groups' own dimensions: 247 columns.
const ColumnCase kColumns[] = {
    {1, "version", TFieldType::String, 40},     {3, "joint_id", TFieldType::String, 80},
    {4, "braced", TFieldType::Word, 0},         {6, "designproc", TFieldType::SmallInt, 0},
    {9, "cod_conn", TFieldType::Float, 0},      {21, "IsStrucInt", TFieldType::Boolean, 0},
    {22, "flag_b", TFieldType::Boolean, 0},     {26, "type_b", TFieldType::String, 20},
    {41, "Mat_b", TFieldType::String, 100},     {42, "flag_eb", TFieldType::Boolean, 0},
    {43, "flag_nb", TFieldType::Boolean, 0},    {44, "typ_nb", TFieldType::SmallInt, 0},
    {51, "Hopp_nb", TFieldType::Float, 0},      {52, "flag_c", TFieldType::Boolean, 0},
    {72, "flag_ec", TFieldType::Boolean, 0},    {73, "flag_ep", TFieldType::Boolean, 0},
    {79, "Elect_ep", TFieldType::SmallInt, 0},  {81, "p1_ep", TFieldType::String, 100},
    {86, "flag_cl1", TFieldType::Boolean, 0},   {91, "p1c_cl1", TFieldType::String, 100},
    {114, "flag_cl3", TFieldType::Boolean, 0},  {128, "flag_fp", TFieldType::Boolean, 0},
    {140, "Mat_fp", TFieldType::String, 100},   {141, "cod_w", TFieldType::Word, 0},
    {170, "Mat_st", TFieldType::String, 100},   {171, "name_bo1", TFieldType::String, 20},
    {206, "Mat_bo6", TFieldType::String, 100},  {207, "flag_force", TFieldType::Boolean, 0},
    {215, "vb1", TFieldType::Float, 0},         {220, "mc1neg", TFieldType::Float, 0},
    {231, "nb2neg", TFieldType::Float, 0},      {232, "Alpha_BS", TFieldType::Float, 0},
    {235, "flag_hb", TFieldType::Boolean, 0},   {241, "Mat_hb", TFieldType::String, 100},
    // A bolt's own dimensions, after the columns of the format.
    {242, "dims_bo1", TFieldType::String, 100}, {247, "dims_bo6", TFieldType::String, 100},
};

// Counts every field of a freshly created table, then checks only the sampled columns in kColumns
// for name, type and size. Any column between the samples is covered by the count alone.
TEST(JointTable, NewTableHasExactlyTheColumnsOfTheFormat)
{
    TempDir dir;
    TTable t;
    modeltest::OpenNewJointTable(t, dir);
    ASSERT_EQ(t.FieldCount(), 247);
    for (const auto& c : kColumns) {
        SCOPED_TRACE(c.name);
        // Positions count from 1 and FieldDefs from 0, so "joint_id" at position 3 is read from
        // FieldDefs()[2].
        const TFieldDef& def = t.FieldDefs()[c.position - 1];
        EXPECT_EQ(def.Name, c.name);
        EXPECT_EQ(def.DataType, c.type);
        EXPECT_EQ(def.Size, c.size);
    }
}

// The test expects OpenNewJointTable to have made "P.zdf" in dir. Creating it again over a record
// throws EDatabaseError and keeps the record, while replaceExisting set to true leaves an empty
// table.
TEST(JointTable, CreatingOverAProjectWithJointsIsRefusedUnlessAsked)
{
    TempDir dir;
    TTable t;
    modeltest::OpenNewJointTable(t, dir);
    t.Append();
    t.FieldByName("Joint_ID").SetAsString("J1");
    t.Post();
    // The table is closed before each create and opened again after it, so RecordCount is read
    // from the file as the create left it.
    t.Close();
    EXPECT_THROW(CreateJointTable(dir.path(), "P.zdf"), EDatabaseError);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 1);
    t.Close();
    CreateJointTable(dir.path(), "P.zdf", /*replaceExisting=*/true);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 0);
}

// Two new tables A.zdf and B.zdf. The source gets records A1 and A2 and is closed again, so each
// test starts with both tables closed, the state CopyJointRecord is expected to leave them in.
class JointCopy : public ::testing::Test {
protected:
    TempDir dir;
    TTable source, destination;
    MessageRecorder messages;

    void SetUp() override
    {
        CreateJointTable(dir.path(), "A.zdf");
        CreateJointTable(dir.path(), "B.zdf");
        source.SetFileName(dir.file("A.zdf"));
        destination.SetFileName(dir.file("B.zdf"));
        source.Open();
        for (const char* id : {"A1", "A2"})
            append(source, id);
        source.Close();
    }

    // Only A2 gets Mb1 120.5, and every other record gets 1.0, so the force of a copied record
    // shows which source record arrived. Framing 2 checks that a second kind of field is copied
    // too.
    static void append(TTable& t, const std::string& id)
    {
        t.Append();
        t.FieldByName("Joint_ID").SetAsString(id);
        t.FieldByName("Mb1").SetAsFloat(id == "A2" ? 120.5 : 1.0);
        t.FieldByName("Framing").SetAsInteger(2);
        t.Post();
    }

    // Opens the table, collects each Joint_ID in record order and closes it again, leaving it
    // closed as it was found.
    std::vector<std::string> ids(TTable& t)
    {
        std::vector<std::string> result;
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            result.push_back(t.FieldByName("Joint_ID").AsString());
        t.Close();
        return result;
    }
};

// Source positions count from 1. Destination position 0 appends, and a position within the table
// writes over that record, so copying source 1 to position 2 turns B2 into A1.
TEST_F(JointCopy, RecordIsAppendedOrWrittenOverAPosition)
{
    destination.Open();
    for (const char* id : {"B1", "B2", "B3"})
        append(destination, id);
    destination.Close();

    EXPECT_TRUE(CopyJointRecord(source, 2, destination, 0));
    EXPECT_FALSE(source.Active());
    EXPECT_FALSE(destination.Active());
    EXPECT_EQ(ids(destination), (std::vector<std::string>{"B1", "B2", "B3", "A2"}));

    EXPECT_TRUE(CopyJointRecord(source, 1, destination, 2));
    EXPECT_EQ(ids(destination), (std::vector<std::string>{"B1", "A1", "B3", "A2"}));
    // A position at or past the record count appends.
    EXPECT_TRUE(CopyJointRecord(source, 1, destination, 4));
    EXPECT_EQ(ids(destination).size(), 5u);

    destination.Open();
    // Record 4 is the A2 appended first, so its Mb1 of 120.5 and Framing of 2 show that fields
    // beyond the ID were copied.
    destination.MoveTo(4);
    EXPECT_EQ(destination.FieldByName("Mb1").AsFloat(), 120.5);
    EXPECT_EQ(destination.FieldByName("Framing").AsInteger(), 2);
    // Successful copies show no message at all.
    EXPECT_TRUE(messages.shown.empty());
}

// The source holds only two records, so record 3 is missing. The copy returns false, shows one
// message with code 1256, writes nothing to the destination and still leaves the source closed.
TEST_F(JointCopy, MissingRecordIsReportedAndWritesNothing)
{
    EXPECT_FALSE(CopyJointRecord(source, 3, destination, 0));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last(),
              "Zub internal error (1256).\r\nCopying joint not complete.\r\nPlease contact your "
              "Zub distributor");
    EXPECT_TRUE(ids(destination).empty());
    EXPECT_FALSE(source.Active());
}

// The destination differs from the format in the name of one column only. The copy returns false
// and reports code 1257, yet the record still arrives with its Joint_ID, because the matching
// columns are written.
TEST_F(JointCopy, MismatchedColumnsAreReportedAndTheMatchingOnesCopied)
{
    // A table whose second column is not the joint name.
    std::vector<TFieldDef> defs = JointTableFields();
    defs[1].Name = "something_else";
    TTable::CreateTable(dir.file("C.zdf"), defs);
    TTable other;
    other.SetFileName(dir.file("C.zdf"));

    EXPECT_FALSE(CopyJointRecord(source, 2, other, 0));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last(),
              "Zub internal error (1257).\r\nCopying joint not complete.\r\nPlease contact your "
              "Zub distributor");
    EXPECT_EQ(ids(other), (std::vector<std::string>{"A2"}));
}

// A disk that fills up: every connection opened while it is installed writes through
// SQLite's default file system, until `full` is set; then each write fails as a full
// disk fails it.
class FullDisk {
public:
    // Read by the xWrite of every shim file. It is static so the captureless lambdas can reach it,
    // and the destructor clears it so a later test starts with a working disk.
    static inline std::atomic<bool> full{false};

    // Copies the default VFS under a new name and registers the copy as the default. Only
    // connections opened after construction go through it.
    FullDisk()
    {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "zub-full-disk";
        // Each file allocation holds the shim record followed directly by the real VFS's own file,
        // which open finds at shim + 1.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = real_;
        vfs_.xOpen = open;
        sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
    }
    // Clears full, removes the shim and makes the saved real VFS the default again.
    ~FullDisk()
    {
        full = false;
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // base must come first, because SQLite hands over a sqlite3_file pointer that is cast back to
    // File.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;  // right behind this record
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    // Opens the real file in the space behind the shim record. It then gives the shim a copy of
    // the real method table in which each entry forwards to the real file, except xWrite, which
    // returns SQLITE_FULL while full is set.
    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out)
    {
        auto* shim = reinterpret_cast<File*>(file);
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        auto* realVfs = static_cast<sqlite3_vfs*>(vfs->pAppData);
        const int rc = realVfs->xOpen(realVfs, name, shim->real, flags, out);
        // One table shared by all shim files and refreshed on each open from the real file's
        // methods. The lambdas capture nothing so they convert to plain function pointers, and
        // they reach the real file through real(f).
        static sqlite3_io_methods methods;
        if (rc != SQLITE_OK || !shim->real->pMethods) {
            // With pMethods left null, SQLite does not call the shim's xClose for a file whose
            // open failed.
            shim->base.pMethods = nullptr;
            return rc;
        }
        methods = *shim->real->pMethods;
        methods.xClose = [](sqlite3_file* f) {
            const int r = real(f)->pMethods->xClose(real(f));
            return r;
        };
        methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
            return real(f)->pMethods->xRead(real(f), b, n, at);
        };
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
            return full ? SQLITE_FULL : real(f)->pMethods->xWrite(real(f), b, n, at);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return real(f)->pMethods->xTruncate(real(f), size);
        };
        methods.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return real(f)->pMethods->xFileSize(real(f), size);
        };
        methods.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return real(f)->pMethods->xCheckReservedLock(real(f), r);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        // Shared memory and memory mapping stay out of play: the table is not in WAL mode.
        methods.iVersion = 1;
        shim->base.pMethods = &methods;
        return rc;
    }

    // Kept to forward opens through pAppData and to restore the default in the destructor.
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

// A save on a full disk fails with the disk as its cause (not a rollback of a transaction
// that SQLite had already ended); the table is left usable, so once there is room again
// the next save succeeds, and the earlier joint is whole.
TEST(JointTableSave, FullDiskIsTheReportedCauseAndTheNextSaveSucceeds)
{
    // J1 is saved on a working disk, then J2 is saved on a full one. The J2 save must throw an
    // error that names the full disk and not a ROLLBACK, and it must end its transaction. The same
    // joint then saves once the disk has room, leaving exactly J1 and J2.
    TempDir dir;
    // Installed before the table opens, so the table's connection writes through the shim.
    FullDisk disk;
    TTable table;
    modeltest::OpenNewJointTable(table, dir);
    TJointData joint;
    joint.Joint_ID = "J1";
    SaveJointToTable(table, joint, /*append=*/true);

    joint.Joint_ID = "J2";
    FullDisk::full = true;
    try {
        SaveJointToTable(table, joint, /*append=*/true);
        ADD_FAILURE() << "the save on a full disk succeeded";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("full"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("ROLLBACK"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(table.InTransaction());

    FullDisk::full = false;
    SaveJointToTable(table, joint, /*append=*/true);
    std::vector<std::string> saved;
    for (table.First(); !table.Eof(); table.Next())
        saved.push_back(table.FieldByName("Joint_ID").AsString());
    EXPECT_EQ(saved, (std::vector<std::string>{"J1", "J2"}));
}

// LoadJointFromTable on a table that was never opened must leave the joint unloaded and must not
// change the global DrawingEnabled.
TEST(JointReader, ClosedTableLeavesTheJointUnloadedAndTheSwitchAsItWas)
{
    TTable closed;
    TJointData joint;
    // Set to true first, so the check shows that the reader did not leave drawing switched off.
    DrawingEnabled = true;
    LoadJointFromTable(closed, joint);
    EXPECT_FALSE(joint.Loaded);
    EXPECT_TRUE(DrawingEnabled);
}

}  // namespace
