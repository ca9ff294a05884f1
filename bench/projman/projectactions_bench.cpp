// The project manager's actions on a project of 20 000 joints, each as the engineer
// takes it, the list refilled as the window refills it: the first expand of the
// project, choosing a joint, renaming it in the ID field, copying it and renaming it
// through the move dialog, deleting it. Each is to take well under half a second.
#include "shell/projman/frmcopyjoint.h"
#include "shell/projman/frmproject.h"
#include "shell/projman/projectops.h"

#include "model/datmodul.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/table.h"
#include "model/tableconvert.h"
#include "model/tests/jointsamples.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include "ui/qonedits.h"  // after QStatusBar, which its edits keep

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int JointCount = 20000;
const char* const ProjectName = "Hall";

/// The working directory with the project of 20 000 whole joints (an end-plate joint
/// each, under IDs of their own), made once for the whole program and removed at its end.
struct WorkingDirectory {
    std::string dir;
    WorkingDirectory()
    {
        std::string pattern = (fs::temp_directory_path() / "zub-projman-actions-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern + "/";
        setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (pattern + "/cache").c_str(), 1);
        CreateProjectFile(dir, ProjectName);
        std::ofstream(dir + ProjectName + ".zpf", std::ios::app) << "[Project]\nDesignCode=1\n";
        CreateJointTable(dir, std::string(ProjectName) + ".zdf");
        const std::string path = JointTablePath(dir, ProjectName);
        {
            TTable table;
            table.SetFileName(path);
            table.Open();
            TJointData joint;
            jointsamples::fill(joint, jointsamples::Kind::MomentEndPlate);
            SaveJointToTable(table, joint, /*append=*/true);
            // Stored by this version: the table needs no conversion when it is opened.
            table.Edit();
            table.FieldByName("Version").SetAsString(ProgramVersionText());
            table.Post();
        }
        // The one joint copied into 20 000, each under its own ID.
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        const std::string copies =
            "BEGIN; CREATE TEMP TABLE one AS SELECT * FROM joints;"
            "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(JointCount) +
            ") INSERT INTO joints SELECT one.* FROM one, n;"
            "UPDATE joints SET joint_id = 'J' || rowid; COMMIT;";
        if (sqlite3_exec(db, copies.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_close(db);
    }
    ~WorkingDirectory()
    {
        std::error_code ec;
        fs::remove_all(fs::path(dir).parent_path(), ec);
    }
};

WorkingDirectory& work()
{
    static WorkingDirectory w;
    return w;
}

void start()
{
    static int argc = 1;
    static char name[] = "projman_actions_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    AppDir = std::string(ZUB_PROGRAM_DIR) + "/";
    SetProgramLanguage("UK");
    static const bool tables = DM().OpenLibraryTables(ZUB_PROGRAM_DIR);
    (void)tables;
    WorkDir = work().dir;
    // Questions (delete the joint?) answered yes.
    SetMessageSink([](const TMessageDialog&) { return mrYes; });
}

/// The window, filled, with the project's joints read and the joint `id` chosen.
struct Window {
    TFrmProject w;
    Window()
    {
        Project().SetName("");
        w.SelectedProject = ProjectName;
        w.FillProjectTree();
        w.ProjectItem(ProjectName)->setExpanded(true);
    }
    ~Window() { DM().Joint.Close(); }
    void choose(int index) { w.TreeView->setCurrentItem(w.JointsItem(w.ProjectItem(ProjectName))->child(index)); }
};

/// Answers the copy/move dialog with `id`, typed, in the window's own project; false in
/// `refused` when OK stayed closed (the dialog is then cancelled).
void answerCopyDialog(const QString& id, bool& refused)
{
    QTimer::singleShot(0, [id, &refused] {
        auto* d = static_cast<TFrmCopyJoint*>(QApplication::activeModalWidget());
        d->EditJointNewName->setText(id);
        emit d->EditJointNewName->textEdited(id);
        refused = !d->BtnOK->isEnabled();
        (refused ? d->BtnCancel : d->BtnOK)->click();
    });
}

bool failed(benchmark::State& state, const Window& win, const char* what)
{
    if (win.w.SelectedLevel == 2)
        return false;
    state.SkipWithError(what);
    return true;
}

void BM_FirstExpand(benchmark::State& state)
{
    start();
    for (auto _ : state) {
        Window win;
        QTreeWidgetItem* joints = win.w.JointsItem(win.w.ProjectItem(ProjectName));
        if (!joints || joints->childCount() < JointCount)
            state.SkipWithError("the list does not hold every joint");
    }
}
BENCHMARK(BM_FirstExpand)->Unit(benchmark::kMillisecond);

void BM_ChooseJoint(benchmark::State& state)
{
    start();
    Window win;
    static int n = 0;  // IDs of their own across the runs of the benchmark
    for (auto _ : state) {
        win.choose(JointCount / 2 + (n++ % 2));
        if (failed(state, win, "no joint chosen"))
            break;
    }
}
BENCHMARK(BM_ChooseJoint)->Unit(benchmark::kMillisecond);

void BM_RenameJoint(benchmark::State& state)
{
    start();
    Window win;
    win.choose(JointCount / 2);
    static int n = 0;  // IDs of their own across the runs of the benchmark
    for (auto _ : state) {
        win.w.EdJointID->SetAsString(QStringLiteral("R%1").arg(n++));
        win.w.EdJointID->OnValueChanged(win.w.EdJointID);
        if (failed(state, win, "no joint chosen"))
            break;
    }
}
BENCHMARK(BM_RenameJoint)->Unit(benchmark::kMillisecond);

void BM_CopyJoint(benchmark::State& state)
{
    start();
    Window win;
    static int n = 0;  // IDs of their own across the runs of the benchmark
    for (auto _ : state) {
        state.PauseTiming();
        win.choose(JointCount / 2);
        bool refused = false;
        answerCopyDialog(QStringLiteral("C%1").arg(n++), refused);
        state.ResumeTiming();
        win.w.CopyOrMoveJoint(/*move=*/false);
        if (refused) {
            state.SkipWithError("the dialog refused the copy");
            break;
        }
        if (failed(state, win, "the copy is not chosen"))
            break;
    }
}
BENCHMARK(BM_CopyJoint)->Unit(benchmark::kMillisecond);

void BM_RenameThroughTheMoveDialog(benchmark::State& state)
{
    start();
    Window win;
    static int n = 0;  // IDs of their own across the runs of the benchmark
    for (auto _ : state) {
        state.PauseTiming();
        win.choose(JointCount / 3);
        bool refused = false;
        answerCopyDialog(QStringLiteral("M%1").arg(n++), refused);
        state.ResumeTiming();
        win.w.CopyOrMoveJoint(/*move=*/true);
        if (refused) {
            state.SkipWithError("the dialog refused the move");
            break;
        }
        if (failed(state, win, "the moved joint is not chosen"))
            break;
    }
}
BENCHMARK(BM_RenameThroughTheMoveDialog)->Unit(benchmark::kMillisecond);

void BM_DeleteJoint(benchmark::State& state)
{
    start();
    Window win;
    for (auto _ : state) {
        state.PauseTiming();
        win.choose(JointCount / 4);
        state.ResumeTiming();
        win.w.BtnDeleteJointClick();
    }
}
BENCHMARK(BM_DeleteJoint)->Unit(benchmark::kMillisecond);

}  // namespace
