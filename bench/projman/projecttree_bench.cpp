// The project manager's tree of a working directory with 50 projects of 200 joints
// each: every project read with all its joints, once as the tree's contents and once
// as the window fills and expands its tree.
#include "shell/projman/frmproject.h"
#include "shell/projman/projectops.h"
#include "shell/projman/projecttree.h"

#include "model/datmodul.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/table.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The sizes the directory is built with, and the counts both benchmarks check the finished tree
// against.
constexpr int ProjectCount = 50;
constexpr int JointsPerProject = 200;

/// The working directory, made once for the whole program and removed at its end.
struct WorkingDirectory {
    std::string dir;
    WorkingDirectory()
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so afterwards pattern holds the new
        // directory's path; without that directory no benchmark can run, hence the abort.
        std::string pattern = (fs::temp_directory_path() / "zub-projman-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern + "/";
        // Config and cache are pointed inside the directory, so anything the program writes there
        // is removed along with it.
        setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (pattern + "/cache").c_str(), 1);
        for (int p = 1; p <= ProjectCount; ++p) {
            const std::string name = "Project " + std::to_string(p);
            CreateProjectFile(dir, name);
            // Each project gets a project file and a joint table, then 200 joints with Joint_ID J1
            // to J200, appended inside one transaction and committed together.
            CreateJointTable(dir, name + ".zdf");
            TTable table;
            table.SetFileName(JointTablePath(dir, name));
            table.Open();
            table.StartTransaction();
            for (int j = 1; j <= JointsPerProject; ++j) {
                AppendNewJoint(table);
                table.Edit();
                table.FieldByName("Joint_ID").SetAsString("J" + std::to_string(j));
                table.Post();
            }
            table.Commit();
        }
    }
    ~WorkingDirectory()
    {
        std::error_code ec;
        // dir ends in "/", so parent_path yields the made directory itself, not its parent; the
        // config and cache folders inside it go too, and errors are ignored.
        fs::remove_all(fs::path(dir).parent_path(), ec);
    }
};

WorkingDirectory& work()
{
    // A function-local static is built on first use and destroyed at program exit, so the
    // directory is built once however many benchmarks call this.
    static WorkingDirectory w;
    return w;
}

QApplication& app()
{
    static int argc = 1;
    static char name[] = "projman_bench";
    static char* argv[] = {name, nullptr};
    // The application is never deleted; argc and argv are static because QApplication keeps a
    // reference to argc for its whole life.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

void BM_ProjectTreeContents(benchmark::State& state)
{
    // Fill reads the global WorkDir, so it must be set before the timed loop.
    WorkDir = work().dir;
    for (auto _ : state) {
        TProjectTree tree;
        tree.Fill(WorkDir);
        for (int i = 0; i < tree.Count(); ++i)
            tree.Expand(i);
        // The last project's joint count is kept from being optimised away; the check below
        // catches a tree that dropped projects or joints.
        benchmark::DoNotOptimize(tree.Project(tree.Count() - 1).joints.size());
        if (tree.Count() != ProjectCount ||
            tree.Project(0).joints.size() != static_cast<size_t>(JointsPerProject))
            state.SkipWithError("the tree does not hold every joint");
    }
}
BENCHMARK(BM_ProjectTreeContents)->Unit(benchmark::kMillisecond);

void BM_ProjectManagerTree(benchmark::State& state)
{
    // The application must exist before the window is constructed.
    app();
    AppDir = std::string(ZUB_PROGRAM_DIR) + "/";
    SetProgramLanguage("UK");
    WorkDir = work().dir;
    TFrmProject window;
    for (auto _ : state) {
        // The current project name and the window's selection are cleared at the start of each
        // round before the tree is filled again.
        Project().SetName("");
        window.SelectedProject.clear();
        window.FillProjectTree();
        for (int i = 0; i < window.TreeView->topLevelItemCount(); ++i)
            window.TreeView->topLevelItem(i)->setExpanded(true);
        // The last project's item and its joints item can both be null, so each is tested before
        // childCount is read.
        const QTreeWidgetItem* last = window.TreeView->topLevelItem(ProjectCount - 1);
        if (!last || !window.JointsItem(const_cast<QTreeWidgetItem*>(last)) ||
            window.JointsItem(const_cast<QTreeWidgetItem*>(last))->childCount() != JointsPerProject)
            state.SkipWithError("the tree does not hold every joint");
    }
    DM().Joint.Close();
}
BENCHMARK(BM_ProjectManagerTree)->Unit(benchmark::kMillisecond);

}  // namespace
