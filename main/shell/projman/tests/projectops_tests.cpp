// The project manager's file work without its window: projects made, renamed, moved,
// copied and deleted; joints appended, copied and moved between projects (the source
// kept when the target fails), deleted and exported for the real calculation
// libraries; old joint tables converted when their project opens; the tree's contents.
#include "shell/projman/projectops.h"
#include "shell/projman/projecttree.h"
#include "shelltest.h"

#include "model/datmodul.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "olddbf.h"
#include "model/project.h"
#include "model/table.h"
#include "model/tableconvert.h"
#include "testsupport.h"
#include "jointsamples.h"

// The example joints that the calculation tests check against hand-made examples.
#include "../../../calcio/tests/examplejoints.h"

#include "calcio/runcalculation.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/tests/filesizelimit.h"
#include "common/tests/smalldisk.h"
#include "common/ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A working directory of its own with the delivered texts and library tables.
struct Work {
    shelltest::UserFolders user;
    shelltest::TempFolder work;
    modeltest::DeliveredLanguage language;

    Work()
    {
        WorkDir = work.dir();
        modeltest::OpenDeliveredTables();
        DM().Joint.Close();
        Project().SetName("");
    }
    ~Work()
    {
        DM().Joint.Close();
        DM().TmpJoints.Close();
        Project().SetName("");
    }
    std::string dir() const { return work.dir(); }

    /// A project with a joint table holding joints with these IDs.
    void project(const std::string& name, const std::vector<std::string>& ids)
    {
        ASSERT_TRUE(CreateProjectFile(dir(), name));
        CreateJointTable(dir(), name + ".zdf");
        TTable t;
        t.SetFileName(JointTablePath(dir(), name));
        t.Open();
        for (const std::string& id : ids) {
            AppendNewJoint(t);
            t.Edit();
            t.FieldByName("Joint_ID").SetAsString(id);
            t.FieldByName("Joint_Nam").SetAsString("name of " + id);
            t.Post();
        }
    }
    std::vector<std::string> ids(const std::string& name) const
    {
        return JointIds(JointTablePath(dir(), name));
    }
    /// The record of the joint `id` of project `name`; 0 when it holds none.
    long long record(const std::string& name, const std::string& id) const
    {
        const TJointRows rows = JointRows(JointTablePath(dir(), name));
        for (size_t i = 0; i < rows.ids.size(); ++i)
            if (rows.ids[i] == id)
                return rows.records[i];
        return 0;
    }
};

TEST(ProjectOps, NewProjectGetsItsFileWithHeaderAndEurocode)
{
    Work w;
    EXPECT_EQ(CreateNewProject(Project(), w.dir(), "Hall"), "");
    EXPECT_EQ(Project().Name(), "Hall");
    const std::string text = readAll(w.work.file("Hall.zpf"));
    EXPECT_EQ(text.substr(0, text.find('\n')), ProjectFileHeader());
    zub::IniFile ini;
    ASSERT_TRUE(ini.load(w.work.file("Hall.zpf")));
    EXPECT_EQ(ini.readString("Project", "DesignCode"), "1");
    EXPECT_EQ(ProjectNames(w.dir()), std::vector<std::string>{"Hall"});
}

// A new project in a working folder with 8 kB free, which its joint table does not fit
// (the project file would): it was made of its project file alone, and listed. It is
// made whole or not at all: nothing of it stays, and the message says that the disk is
// full. With room the same name makes it whole, its empty table ready to open.
TEST(ProjectOps, NewProjectOnAFullDiskLeavesNothingAndSaysWhy)
{
    Work w;
    const std::optional<std::string> onFullDisk = zubtest::OnSmallDisk(w.dir(), 8192, [&w] {
        std::string said = CreateNewProject(Project(), w.dir(), "NewP");
        for (const auto& entry : fs::directory_iterator(w.work.path))
            said += "\nleft: " + entry.path().filename().string();
        return said;
    });
    if (!onFullDisk)
        GTEST_SKIP() << "the system allows no file system of a test's own";
    EXPECT_EQ(*onFullDisk, "The project NewP could not be made in " + w.dir() +
                               ": the disk is full.\r\nFree some space on the disk and make it again; nothing of "
                               "the project was left behind.");

    EXPECT_EQ(CreateNewProject(Project(), w.dir(), "NewP"), "");
    EXPECT_EQ(ProjectNames(w.dir()), std::vector<std::string>{"NewP"});
    EXPECT_TRUE(TTable::IsTableFile(JointTablePath(w.dir(), "NewP")));
    EXPECT_EQ(PrepareJointTable(w.dir(), "NewP"), "");
    EXPECT_TRUE(JointIds(JointTablePath(w.dir(), "NewP")).empty());
}

// Joints saved into a table on a disk that fills up: the message says in words that the
// disk is full, names the table and what to do; it read "COMMIT: the disk is full
// (.../A.zdf)", the statement that failed first.
TEST(ProjectOps, SavingOnAFullDiskSaysWhatToDo)
{
    Work w;
    const std::optional<std::string> said = zubtest::OnSmallDisk(w.dir(), 256 * 1024, [&w] {
        w.project("A", {"J1"});
        {
            std::ofstream filler(w.work.file("filler"), std::ios::binary);
            const std::string chunk(4096, 'x');
            while (filler.write(chunk.data(), static_cast<std::streamsize>(chunk.size())))
                filler.flush();
        }
        TTable t;
        t.SetFileName(JointTablePath(w.dir(), "A"));
        try {
            t.Open();
            t.StartTransaction();
            for (int i = 0; i < 500; ++i) {
                t.Append();
                t.FieldByName("Joint_ID").SetAsString("K" + std::to_string(i));
                t.FieldByName("Joint_Nam").SetAsString(std::string(60, 'n'));
                t.Post();
            }
            t.Commit();
        } catch (const EDatabaseError& e) {
            return std::string(e.what());
        }
        return std::string("saved");
    });
    if (!said)
        GTEST_SKIP() << "the system allows no file system of a test's own";
    EXPECT_EQ(*said, "The disk is full: the file " + JointTablePath(w.dir(), "A") +
                         " could not be written. Free some space on the disk and save again; until then the file "
                         "keeps what was saved before.");
}

TEST(ProjectOps, NewProjectNamesThatAreRefused)
{
    Work w;
    w.project("Taken", {});
    w.work.write("Orphan.zdf", "a joint table without its project file");
    const std::string before = readAll(w.work.file("Taken.zpf"));
    for (const char* name : {"", "Taken", "Orphan", "a/b", "a\\b", "x*y", "why?", "[1]", "..",
                             "tab\there"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(NewProjectProblem(w.dir(), name), "");
        EXPECT_NE(CreateNewProject(Project(), w.dir(), name), "");
    }
    EXPECT_EQ(readAll(w.work.file("Taken.zpf")), before);
    EXPECT_EQ(ProjectNames(w.dir()), std::vector<std::string>{"Taken"});
}

TEST(ProjectOps, NormalisedProjectNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"..a...b..", "a.b"}, {"  Hall 2  ", "Hall 2"}, {"proj.", "proj"},
        {"...", ""},          {"a.b", "a.b"},           {" . x . ", " x "},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(NormaliseProjectName(typed), expected) << typed;
}

TEST(ProjectOps, ProjectsAreListedByNameWithoutRegardToCase)
{
    Work w;
    for (const char* name : {"beta", "Alpha", "gamma"})
        w.work.write(std::string(name) + ".zpf", "");
    w.work.write("notes.txt", "");
    fs::create_directory(w.work.file("folder.zpf"));
    EXPECT_EQ(ProjectNames(w.dir()), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
}

TEST(ProjectOps, RenameCopyAndMoveNeverReplaceAnotherProject)
{
    Work w;
    w.project("A", {"J1"});
    w.project("B", {"K1"});
    const std::string bTable = readAll(w.work.file("B.zdf"));

    EXPECT_NE(TransferProject(w.dir(), "A", w.dir(), "B", /*copy=*/false), "");
    EXPECT_NE(TransferProject(w.dir(), "A", w.dir(), "B", /*copy=*/true), "");
    EXPECT_NE(TransferProject(w.dir(), "A", w.dir(), "A", /*copy=*/true), "");
    EXPECT_NE(TransferProject(w.dir(), "A", w.dir(), "C*", /*copy=*/true), "");
    EXPECT_EQ(readAll(w.work.file("B.zdf")), bTable);
    EXPECT_EQ(w.ids("A"), std::vector<std::string>{"J1"});

    // A joint table left without its project file also blocks the name.
    w.work.write("D.zdf", "left behind");
    EXPECT_NE(TransferProject(w.dir(), "A", w.dir(), "D", /*copy=*/false), "");
    EXPECT_EQ(readAll(w.work.file("D.zdf")), "left behind");

    EXPECT_EQ(TransferProject(w.dir(), "A", w.dir(), "A", /*copy=*/false), "");  // nothing
    EXPECT_EQ(TransferProject(w.dir(), "A", w.dir(), "Copy", /*copy=*/true), "");
    EXPECT_EQ(w.ids("Copy"), std::vector<std::string>{"J1"});
    EXPECT_EQ(w.ids("A"), std::vector<std::string>{"J1"});
    EXPECT_EQ(TransferProject(w.dir(), "A", w.dir(), "a", /*copy=*/false), "");  // case only
    EXPECT_EQ(ProjectNames(w.dir()), (std::vector<std::string>{"a", "B", "Copy"}));

    shelltest::TempFolder other;
    w.project("Elsewhere", {"E1"});
    other.write("Elsewhere.zpf", "the other folder's own");
    EXPECT_NE(TransferProject(w.dir(), "Elsewhere", other.dir(), "Elsewhere", false), "");
    EXPECT_EQ(readAll(other.file("Elsewhere.zpf")), "the other folder's own");
    EXPECT_EQ(TransferProject(w.dir(), "a", other.dir(), "a", /*copy=*/false), "");
    EXPECT_EQ(JointIds(JointTablePath(other.dir(), "a")), std::vector<std::string>{"J1"});
    EXPECT_FALSE(ProjectExists(w.dir(), "a"));

    EXPECT_EQ(DeleteProjectFiles(w.dir(), "Copy"), "");
    EXPECT_FALSE(ProjectExists(w.dir(), "Copy"));
}

// Deleting a project removed an empty folder or a FIFO standing at its table's name and
// said nothing; a move onto a name held by a dangling link replaced the link; a table
// opened through a link was written through it. What is not a project's own regular file
// of one name is named and left as it is, and nothing of the project is removed.
TEST(ProjectOps, OnlyTheProjectsOwnFilesAreRemovedOrReplaced)
{
    Work w;
    const std::string outside = w.work.file("outside.txt");
    w.work.write("outside.txt", "the user's");
    const std::pair<const char*, std::function<void(const std::string&)>> kinds[] = {
        {"an empty folder", [](const std::string& at) { fs::create_directory(at); }},
        {"a FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a dangling link", [](const std::string& at) { fs::create_symlink("/nonexistent/zub", at); }},
        {"a link to a file", [&](const std::string& at) { fs::create_symlink(outside, at); }},
        {"a second name of a file", [&](const std::string& at) { fs::create_hard_link(outside, at); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(CreateProjectFile(w.dir(), "P"));
        const std::string zdf = w.work.file("P.zdf");
        make(zdf);
        const fs::file_type type = fs::symlink_status(zdf).type();
        const std::string said = DeleteProjectFiles(w.dir(), "P");
        EXPECT_NE(said.find(zdf), std::string::npos) << said;
        EXPECT_NE(said.find("nothing has been changed"), std::string::npos) << said;
        EXPECT_TRUE(fs::exists(w.work.file("P.zpf")));
        EXPECT_EQ(fs::symlink_status(zdf).type(), type);
        fs::remove(zdf);
        fs::remove(w.work.file("P.zpf"));
    }
    EXPECT_EQ(readAll(outside), "the user's");
    EXPECT_EQ(fs::hard_link_count(outside), 1u);

    // A dangling link holds the name of a move's or a copy's target.
    w.project("A", {"J1"});
    fs::create_symlink("/nonexistent/zub", w.work.file("B.zpf"));
    for (const bool copy : {false, true}) {
        EXPECT_EQ(TransferProject(w.dir(), "A", w.dir(), "B", copy), LangText("Project", "MsgProjectExists"));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(w.work.file("B.zpf"))));
        EXPECT_FALSE(fs::exists(fs::symlink_status(w.work.file("B.zdf"))));
        EXPECT_EQ(w.ids("A"), std::vector<std::string>{"J1"});
    }
    EXPECT_NE(NewProjectProblem(w.dir(), "B"), "");

    // A table reached through a link at a project's table name is neither opened nor
    // written; the file it points to keeps its bytes.
    ASSERT_TRUE(CreateProjectFile(w.dir(), "L"));
    fs::create_symlink(w.work.file("A.zdf"), w.work.file("L.zdf"));
    const std::string table = readAll(w.work.file("A.zdf"));
    const std::string problem = JointTableProblem(w.work.file("L.zdf"));
    EXPECT_NE(problem.find(w.work.file("L.zdf")), std::string::npos) << problem;
    EXPECT_NE(problem.find("link"), std::string::npos) << problem;
    TTable linked;
    linked.SetFileName(w.work.file("L.zdf"));
    EXPECT_THROW(linked.Open(), EDatabaseError);
    EXPECT_NE(CopyJointToProject(w.work.file("A.zdf"), 1, w.dir(), "L", "J2", /*move=*/false), "");
    EXPECT_TRUE(readAll(w.work.file("A.zdf")) == table);
    EXPECT_EQ(w.ids("A"), std::vector<std::string>{"J1"});
}

// A copy that the disk cannot hold (no file may grow past 8 kB, where the joint table
// takes more): the message says the disk is full and names the copy; nothing of it is
// left in the folder, not even under a work name, so the name stays free and the copy
// succeeds once there is room. The project copied stays as it was.
// Copying "DIN Halle" to "Bürohaus Süd" made files named in the code page's bytes
// ("B\xfcrohaus S\xfcd.zpf"), which the file manager and sqlite3 cannot name. A
// project's files are named in UTF-8, as the system spells names; a project that an
// earlier version named the old way is listed once, opened, and renamed into UTF-8.
TEST(ProjectOps, ProjectFilesAreNamedAsTheSystemSpellsNames)
{
    Work w;
    w.project("DIN Halle", {"H1"});
    const std::string name = "B\xfcrohaus S\xfc" "d";  // the program's text
    const std::string onDisk = "B\xc3\xbcrohaus S\xc3\xbc" "d";
    EXPECT_EQ(TransferProject(w.dir(), "DIN Halle", w.dir(), name, /*copy=*/true), "");
    EXPECT_TRUE(fs::exists(w.dir() + onDisk + ".zpf"));
    EXPECT_TRUE(fs::exists(w.dir() + onDisk + ".zdf"));
    EXPECT_FALSE(fs::exists(w.dir() + name + ".zpf"));
    EXPECT_FALSE(fs::exists(w.dir() + name + ".zdf"));
    EXPECT_EQ(ProjectNames(w.dir()), (std::vector<std::string>{name, "DIN Halle"}));
    Project().SetName(name);
    EXPECT_EQ(Project().ProjectFile(), w.dir() + onDisk + ".zpf");
    EXPECT_EQ(JointIds(Project().JointTableFile()), std::vector<std::string>{"H1"});
    Project().SetName("");

    const std::string old = "K\xf6ln";
    fs::copy_file(w.dir() + "DIN Halle.zpf", w.dir() + old + ".zpf");
    fs::copy_file(w.dir() + "DIN Halle.zdf", w.dir() + old + ".zdf");
    EXPECT_EQ(ProjectNames(w.dir()), (std::vector<std::string>{name, "DIN Halle", old}));
    Project().SetName(old);
    EXPECT_EQ(Project().JointTableFile(), w.dir() + old + ".zdf");
    EXPECT_EQ(JointIds(Project().JointTableFile()), std::vector<std::string>{"H1"});
    Project().SetName("");
    EXPECT_EQ(TransferProject(w.dir(), old, w.dir(), old + " 2", /*copy=*/false), "");
    EXPECT_TRUE(fs::exists(w.dir() + "K\xc3\xb6ln 2.zpf"));
    EXPECT_TRUE(fs::exists(w.dir() + "K\xc3\xb6ln 2.zdf"));
    EXPECT_FALSE(fs::exists(w.dir() + old + ".zpf"));
    EXPECT_EQ(ProjectNames(w.dir()), (std::vector<std::string>{name, "DIN Halle", old + " 2"}));
}

TEST(ProjectOps, CopyThatTheDiskCannotHoldLeavesNothingAndSaysWhy)
{
    Work w;
    w.project("A", {"J1", "J2"});
    const std::string table = readAll(w.work.file("A.zdf"));
    ASSERT_GT(table.size(), 8192u);
    const auto listing = [&w] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(w.work.path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = listing();
    {
        const zubtest::FileSizeLimit full(8192);
        const std::string message = TransferProject(w.dir(), "A", w.dir(), "FullCopy", /*copy=*/true);
        EXPECT_EQ(message, "The project could not be copied to " + w.dir() +
                               "FullCopy.zdf: the disk is full.\r\nFree some space on the disk and copy it "
                               "again; nothing of the copy was left behind.");
    }
    EXPECT_EQ(listing(), before);
    EXPECT_FALSE(ProjectExists(w.dir(), "FullCopy"));
    EXPECT_TRUE(readAll(w.work.file("A.zdf")) == table);

    EXPECT_EQ(TransferProject(w.dir(), "A", w.dir(), "FullCopy", /*copy=*/true), "");
    EXPECT_EQ(w.ids("FullCopy"), (std::vector<std::string>{"J1", "J2"}));
    EXPECT_EQ(readAll(w.work.file("FullCopy.zpf")), readAll(w.work.file("A.zpf")));
    EXPECT_EQ(ProjectNames(w.dir()), (std::vector<std::string>{"A", "FullCopy"}));
}

TEST(ProjectOps, NewJointHasTheDefaultsOfANewJoint)
{
    Work w;
    w.project("P", {});
    TTable t;
    t.SetFileName(JointTablePath(w.dir(), "P"));
    t.Open();
    AppendNewJoint(t);
    AppendNewJoint(t);
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(t.FieldByName("Joint_ID").AsString(), "New joint");
    EXPECT_EQ(t.FieldByName("Version").AsString(), ProgramVersionText());
    EXPECT_EQ(t.FieldByName("MomentSign").AsInteger(), 1);
    for (const char* off : {"Flag_St", "Flag_Wp", "Flag_Bp", "Flag_Hb", "Flag_force",
                            "Corrosive", "WeldOptim"}) {
        EXPECT_FALSE(t.FieldByName(off).IsNull()) << off;
        EXPECT_FALSE(t.FieldByName(off).AsBoolean()) << off;
    }
    for (const char* on : {"Strong_c", "Symm_b", "Symm_c", "threat_bo1", "threat_bo6"})
        EXPECT_TRUE(t.FieldByName(on).AsBoolean()) << on;
    EXPECT_TRUE(t.FieldByName("Joint_Nam").IsNull());
    EXPECT_TRUE(t.FieldByName("Framing").IsNull());
}

TEST(ProjectOps, CopyAndMoveJointsBetweenProjects)
{
    Work w;
    w.project("A", {"J1", "J2", "J3"});
    w.project("B", {"K1"});
    const std::string a = JointTablePath(w.dir(), "A");
    TCopiedJoint copied;

    EXPECT_EQ(CopyJointToProject(a, w.record("A", "J2"), w.dir(), "B", "J2 copy", false, &copied), "");
    EXPECT_EQ(copied.recNo, 2);
    EXPECT_EQ(copied.record, w.record("B", "J2 copy"));
    EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"J1", "J2", "J3"}));
    EXPECT_EQ(w.ids("B"), (std::vector<std::string>{"K1", "J2 copy"}));
    TTable b;
    b.SetFileName(JointTablePath(w.dir(), "B"));
    b.Open();
    b.Last();
    EXPECT_EQ(b.FieldByName("Joint_Nam").AsString(), "name of J2");
    b.Close();

    EXPECT_EQ(CopyJointToProject(a, w.record("A", "J1"), w.dir(), "B", "J1", true, &copied), "");
    EXPECT_EQ(copied.recNo, 3);
    EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"J2", "J3"}));
    EXPECT_EQ(w.ids("B"), (std::vector<std::string>{"K1", "J2 copy", "J1"}));

    // A move within the project renames the joint; it goes to the end.
    EXPECT_EQ(CopyJointToProject(a, w.record("A", "J2"), w.dir(), "A", "J2b", true, &copied), "");
    EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"J3", "J2b"}));
    EXPECT_EQ(copied.recNo, 2);

    // A copy into a project whose joint table does not exist yet makes the table.
    ASSERT_TRUE(CreateProjectFile(w.dir(), "C"));
    EXPECT_EQ(CopyJointToProject(a, w.record("A", "J3"), w.dir(), "C", "J3", false), "");
    EXPECT_EQ(w.ids("C"), std::vector<std::string>{"J3"});

    // No scratch table: two programs copying at once share no file.
    EXPECT_FALSE(zub::fileExistsNoCase(w.user.home.file("cache") + "/zub/", "TmpJoint.zdf"));
    EXPECT_FALSE(zub::fileExistsNoCase(ZUB_PROGRAM_DIR, "TmpJoint.zdf"));
}

// A joint is copied, moved and exported by its record, whatever another program did to
// the table meanwhile: with an earlier joint deleted elsewhere, the joint named is the
// one copied and exported, never the next one; a joint deleted elsewhere is refused,
// named, and nothing is written.
TEST(ProjectOps, CopyMoveAndExportTakeTheJointByItsRecord)
{
    Work w;
    w.project("A", {"J1", "J2", "J3"});
    w.project("B", {});
    const std::string a = JointTablePath(w.dir(), "A");
    const long long j2 = w.record("A", "J2"), j3 = w.record("A", "J3");
    EXPECT_EQ(DeleteJointRecord(a, 1), "");  // the other program deletes J1

    EXPECT_EQ(CopyJointToProject(a, j2, w.dir(), "B", "C2", /*move=*/false), "");
    EXPECT_EQ(CopyJointToProject(a, j3, w.dir(), "A", "M3", /*move=*/true), "");
    EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"J2", "M3"}));
    EXPECT_EQ(w.ids("B"), std::vector<std::string>{"C2"});
    TTable b;
    b.SetFileName(JointTablePath(w.dir(), "B"));
    b.Open();
    EXPECT_EQ(b.FieldByName("Joint_Nam").AsString(), "name of J2");
    b.Close();

    // J3 is gone from its record now (moved): refused, nothing written anywhere.
    const std::string said = CopyJointToProject(a, j3, w.dir(), "B", "X3", /*move=*/true);
    EXPECT_NE(said.find("was deleted"), std::string::npos) << said;
    EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"J2", "M3"}));
    EXPECT_EQ(w.ids("B"), std::vector<std::string>{"C2"});

    TTable t;
    t.SetFileName(a);
    t.Open();
    TJointData working;
    EXPECT_EQ(ExportJoint(t, j2, working, w.work.file("J2.dat")), "");
    EXPECT_EQ(working.Joint_ID, "J2");
    working.Joint_ID = "J3";
    const std::string gone = ExportJoint(t, j3, working, w.work.file("J3.dat"));
    EXPECT_NE(gone.find("J3"), std::string::npos) << gone;
    EXPECT_FALSE(fs::exists(w.work.file("J3.dat")));
}

// One ID, one joint, whoever asks: a copy or move onto an ID the target holds is
// refused with a message naming it and nothing written; a joint moved within its
// table keeps its own ID. The IDs of an older table held twice are found once each,
// and a new joint's ID is one no joint holds.
TEST(ProjectOps, OneIdOneJoint)
{
    Work w;
    w.project("A", {"J1", "K3"});
    w.project("B", {"K3"});
    const std::string a = JointTablePath(w.dir(), "A");
    const struct {
        const char* target;
        bool move;
    } onto[] = {{"A", false}, {"B", false}, {"B", true}, {"A", true}};
    for (const auto& c : onto) {
        const std::string said = CopyJointToProject(a, 1, w.dir(), c.target, "K3", c.move);
        EXPECT_NE(said.find("K3"), std::string::npos) << c.target << (c.move ? " move: " : " copy: ") << said;
    }
    EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"J1", "K3"}));
    EXPECT_EQ(w.ids("B"), std::vector<std::string>{"K3"});
    EXPECT_EQ(CopyJointToProject(a, 1, w.dir(), "A", "J1", /*move=*/true), "");
    EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"K3", "J1"}));

    EXPECT_EQ(DuplicateJointIds({"K3", "E1", "", "K3", "", "E1", "K3", "F1"}),
              (std::vector<std::string>{"K3", "E1"}));
    EXPECT_TRUE(DuplicateJointIds({"K3", "E1"}).empty());
    EXPECT_EQ(FreeJointId({"J1"}, "New joint"), "New joint");
    EXPECT_EQ(FreeJointId({"New joint", "New joint 2", "New joint 4"}, "New joint"), "New joint 3");
}

TEST(ProjectOps, MovedJointStaysWhenTheTargetCannotBeWritten)
{
    struct Case {
        const char* what;
        void (*spoil)(const std::string& path);
    };
    const Case cases[] = {
        {"target table is not a table",
         [](const std::string& p) { std::ofstream(p) << "no table, just words of text\n"; }},
        {"target table is a folder", [](const std::string& p) { fs::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Work w;
        w.project("A", {"J1", "J2"});
        ASSERT_TRUE(CreateProjectFile(w.dir(), "B"));
        c.spoil(JointTablePath(w.dir(), "B"));
        const std::string source = readAll(w.work.file("A.zdf"));
        EXPECT_NE(CopyJointToProject(JointTablePath(w.dir(), "A"), 1, w.dir(), "B", "J1", true), "");
        EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"J1", "J2"}));
        EXPECT_EQ(readAll(w.work.file("A.zdf")), source);
    }
}

TEST(ProjectOps, JointIdsThatCannotNameAFileAreRefused)
{
    Work w;
    w.project("A", {"J1"});
    for (const char* id : {"", "a/b", "x(1)", "<J>", "J?", "{J}"}) {
        SCOPED_TRACE(id);
        EXPECT_NE(CopyJointToProject(JointTablePath(w.dir(), "A"), 1, w.dir(), "A", id, true), "");
    }
    EXPECT_EQ(w.ids("A"), std::vector<std::string>{"J1"});
}

TEST(ProjectOps, DeletedJointLeavesTheOthers)
{
    Work w;
    w.project("A", {"J1", "J2", "J3"});
    EXPECT_EQ(DeleteJointRecord(JointTablePath(w.dir(), "A"), 2), "");
    EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"J1", "J3"}));
    EXPECT_NE(DeleteJointRecord(JointTablePath(w.dir(), "A"), 5), "");
    EXPECT_EQ(w.ids("A"), (std::vector<std::string>{"J1", "J3"}));
}

/// The libraries of the program directory, loaded once for the whole test program.
class Libraries : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(LoadCalculationLibraries(ZUB_PROGRAM_DIR, error)) << error;
    }
};
const auto* const libraries = ::testing::AddGlobalTestEnvironment(new Libraries);

TEST(ProjectOps, ExportedJointsAreCalculatedByTheirLibraries)
{
    Work w;
    ASSERT_EQ(CreateNewProject(Project(), w.dir(), "Hall"), "");
    CreateJointTable(w.dir(), "Hall.zdf");
    TTable t;
    t.SetFileName(JointTablePath(w.dir(), "Hall"));
    t.Open();
    Project().SetGammaM0(1.1);
    Project().SetGammaM1(1.1);
    Project().SetGammaM2(1.25);
    Project().SetGammaMb(1.25);
    Project().SetGammaMw(1.25);
    for (auto example : {calciotest::exampleEndPlateJoint, calciotest::exampleHeaderPlateJoint}) {
        TJointData j;
        example(j);
        t.Append();
        j.SaveToTable(t);
        j.SaveInputColumns(t);
        t.FieldByName("flag_force").SetAsBoolean(example == calciotest::exampleHeaderPlateJoint);
        t.Post();
    }

    TJointData working;
    const std::string moment = w.work.file("J1.dat");
    ASSERT_EQ(ExportJoint(t, 1, working, moment), "");
    EXPECT_EQ(working.Joint_ID, "J1");
    EXPECT_EQ(MomentLib().calcJoint(moment), 1)
        << readAll(zub::findFileNoCase(w.dir(), "PROTOCOL.OUT"));
    ASSERT_TRUE(zub::fileExistsNoCase(w.dir(), "RESULTS1.OUT"));

    const std::string simple = w.work.file("simple.dat");
    ASSERT_EQ(ExportJoint(t, 2, working, simple), "");
    EXPECT_EQ(SimpleLib().calcJoint(AppDir, w.dir(), simple), true);
    zub::IniFile results;
    ASSERT_TRUE(results.load(zub::findFileNoCase(w.dir(), "results1.out")));
    EXPECT_NE(results.readString("Results", "Vrd"), "");

    EXPECT_NE(ExportJoint(t, 3, working, w.work.file("none.dat")), "");
    EXPECT_FALSE(fs::exists(w.work.file("none.dat")));
}

TEST(ProjectOps, OldDBaseTableIsConvertedWhenItsProjectOpens)
{
    Work w;
    ASSERT_TRUE(CreateProjectFile(w.dir(), "Old"));
    olddbf::writeDbf(w.work.file("Old.zdb"), olddbf::kOldFields,
                     {olddbf::oldJoint("J1"), olddbf::oldJoint("J2")});
    TProjectTree tree;
    tree.Fill(w.dir());
    ASSERT_EQ(tree.Count(), 1);
    EXPECT_EQ(tree.Expand(0), "");
    EXPECT_EQ(tree.Project(0).joints, (std::vector<std::string>{"J1", "J2"}));
    // The original is kept, under a name that no later look takes for a table to convert.
    EXPECT_FALSE(fs::exists(w.work.file("Old.zdb")));
    EXPECT_TRUE(fs::exists(w.work.file("Old.zdb.old")));
    EXPECT_TRUE(fs::exists(w.work.file("Old.zdf")));
    EXPECT_TRUE(ConvertOldDatabases(w.dir()).empty());
}

// A project whose joints cannot be read is neither copied (which made a project of no
// joints) nor moved: the old table beside it whose header lies, or a table of that kind
// at its table's name, or a folder there. Nothing is made; the project stays as it was.
TEST(ProjectOps, ProjectWhoseJointsCannotBeReadIsNotCopiedOrMoved)
{
    const std::string lyingDbf = ZUB_SOURCE_DIR "/fuzz/seeds/oldtable_fuzz/dbase-three-joints-header-says-one";
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"old table beside it", [&](const std::string& dir) { fs::copy_file(lyingDbf, dir + "P.zdb"); }},
        {"old table at its name", [&](const std::string& dir) { fs::copy_file(lyingDbf, dir + "P.zdf"); }},
        {"folder at its name", [](const std::string& dir) { fs::create_directory(dir + "P.zdf"); }},
    };
    for (const auto& [what, damage] : cases) {
        for (const bool copy : {true, false}) {
            SCOPED_TRACE(std::string(what) + (copy ? ", copied" : ", moved"));
            Work w;
            ASSERT_TRUE(CreateProjectFile(w.dir(), "P"));
            damage(w.dir());
            const auto tables = [&w] {
                std::string bytes;
                for (const char* name : {"P.zdb", "P.zdf"})
                    if (fs::is_regular_file(w.work.file(name)))
                        bytes += name + std::string(":") + readAll(w.work.file(name));
                return bytes;
            };
            const std::string before = tables();
            const std::string said = TransferProject(w.dir(), "P", w.dir(), "Q", copy);
            EXPECT_NE(said.find(copy ? "The project P is not copied" : "The project P is not renamed or moved"),
                      std::string::npos) << said;
            EXPECT_FALSE(fs::exists(fs::symlink_status(w.work.file("Q.zpf"))));
            EXPECT_FALSE(fs::exists(fs::symlink_status(w.work.file("Q.zdf"))));
            EXPECT_TRUE(fs::exists(w.work.file("P.zpf")));
            EXPECT_TRUE(tables() == before);
        }
    }
}

TEST(ProjectOps, FailedConversionKeepsTheOriginal)
{
    Work w;
    ASSERT_TRUE(CreateProjectFile(w.dir(), "Bad"));
    ASSERT_TRUE(CreateProjectFile(w.dir(), "Good"));
    olddbf::writeDbf(w.work.file("Bad.zdb"), olddbf::kOldFields, {olddbf::oldJoint("J1")});
    olddbf::writeDbf(w.work.file("Good.zdb"), olddbf::kOldFields, {olddbf::oldJoint("G1")});
    // A connection code that is no number: the record cannot be read.
    std::string bytes = readAll(w.work.file("Bad.zdb"));
    const auto code = bytes.find("12.00");
    ASSERT_NE(code, std::string::npos);
    bytes.replace(code, 5, "12x00");
    std::ofstream(w.work.file("Bad.zdb"), std::ios::binary) << bytes;
    const std::string before = readAll(w.work.file("Bad.zdb"));

    const std::vector<std::string> failures = ConvertOldDatabases(w.dir());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Bad"), std::string::npos) << failures[0];
    EXPECT_EQ(readAll(w.work.file("Bad.zdb")), before);
    EXPECT_FALSE(fs::exists(w.work.file("Bad.zdf")));
    EXPECT_EQ(JointIds(JointTablePath(w.dir(), "Good")), std::vector<std::string>{"G1"});

    TProjectTree tree;
    tree.Fill(w.dir());
    EXPECT_NE(tree.Expand(tree.Find("Bad")), "");
    EXPECT_TRUE(tree.Project(tree.Find("Bad")).joints.empty());
    EXPECT_EQ(readAll(w.work.file("Bad.zdb")), before);
}

TEST(ProjectTree, ProjectsJointsAndCopiesThatShareAnId)
{
    Work w;
    w.project("A", {"J1", "", "J1"});
    ASSERT_TRUE(CreateProjectFile(w.dir(), "NoTable"));
    TProjectTree tree;
    tree.Fill(w.dir());
    ASSERT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree.Find("NoTable"), 1);
    EXPECT_EQ(tree.Find("nothing"), -1);
    EXPECT_FALSE(tree.Project(0).expanded);

    EXPECT_EQ(tree.Expand(0), "");
    EXPECT_EQ(tree.Project(0).joints, (std::vector<std::string>{"J1", "", "J1"}));
    EXPECT_EQ(TProjectTree::JointCaption(tree.Project(0).joints[1], "<noname>"), "<noname>");
    EXPECT_EQ(tree.FindJoint(0, "J1"), 0);
    EXPECT_EQ(tree.FindJoint(0, "J1", 3), 2);  // the copy, not the first of its ID
    EXPECT_EQ(tree.FindJoint(0, "J1", 2), 0);  // record 2 is another joint
    EXPECT_EQ(tree.FindJoint(0, "K"), -1);

    // Expanding a project without joint table makes an empty one.
    EXPECT_EQ(tree.Expand(1), "");
    EXPECT_TRUE(tree.Project(1).joints.empty());
    EXPECT_TRUE(TTable::IsTableFile(JointTablePath(w.dir(), "NoTable")));
}

}  // namespace
