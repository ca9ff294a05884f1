// A project of 1,000 joints in one joint table: saving them, opening the project
// (counting and listing its joints, reading the current one) and loading one joint.
// Targets: a joint loads in under 0.2 ms, a project of 1,000 joints opens in under 0.5 s.
#include "datmodul.h"
#include "jointsamples.h"
#include "jointtable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kJoints = 1000;

std::string scratchFolder()
{
    static std::string folder;
    if (folder.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zub-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string(".");
        std::atexit([] { std::filesystem::remove_all(folder); });
        DM().OpenLibraryTables(ZUB_PROGRAM_DIR);
    }
    return folder;
}

jointsamples::Kind kindOf(int i)
{
    return static_cast<jointsamples::Kind>(i % 4);
}

/// Fills the project table once; each joint saved in its own transaction.
void saveProject(const std::string& name)
{
    CreateJointTable(scratchFolder(), name, /*replaceExisting=*/true);
    TTable table;
    table.SetFileName(scratchFolder() + "/" + name);
    table.Open();
    for (int i = 0; i < kJoints; ++i) {
        TJointData joint;
        jointsamples::fill(joint, kindOf(i), i + 1);
        SaveJointToTable(table, joint, /*append=*/true);
    }
}

const std::string& project()
{
    static const std::string name = [] {
        saveProject("Project.zdf");
        return std::string("Project.zdf");
    }();
    return name;
}

void BM_SaveProjectOf1000Joints(benchmark::State& state)
{
    for (auto _ : state)
        saveProject("Saved.zdf");
    state.counters["per joint"] =
        benchmark::Counter(kJoints, benchmark::Counter::kIsIterationInvariantRate |
                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_SaveProjectOf1000Joints)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenProjectOf1000Joints(benchmark::State& state)
{
    const std::string path = scratchFolder() + "/" + project();
    for (auto _ : state) {
        TTable table;
        table.SetFileName(path);
        table.Open();
        int count = table.RecordCount();
        std::string listed;
        for (table.First(); !table.Eof(); table.Next())
            listed = table.FieldByName("Joint_ID").AsString() +
                     table.FieldByName("Joint_Nam").AsString();
        table.First();
        TJointData current;
        LoadJointFromTable(table, current);
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(listed);
    }
}
BENCHMARK(BM_OpenProjectOf1000Joints)->Unit(benchmark::kMillisecond);

void BM_LoadOneJoint(benchmark::State& state)
{
    TTable table;
    table.SetFileName(scratchFolder() + "/" + project());
    table.Open();
    TJointData joint;
    int recNo = 0;
    for (auto _ : state) {
        recNo = recNo * 7 % kJoints + 1;  // hops through the table
        table.MoveTo(recNo);
        LoadJointFromTable(table, joint);
        benchmark::DoNotOptimize(joint.Mb1);
    }
}
BENCHMARK(BM_LoadOneJoint)->Unit(benchmark::kMicrosecond);

void BM_LoadAll1000Joints(benchmark::State& state)
{
    TTable table;
    table.SetFileName(scratchFolder() + "/" + project());
    table.Open();
    TJointData joint;
    for (auto _ : state) {
        for (table.First(); !table.Eof(); table.Next())
            LoadJointFromTable(table, joint);
        benchmark::DoNotOptimize(joint.Mb1);
    }
    state.counters["per joint"] =
        benchmark::Counter(kJoints, benchmark::Counter::kIsIterationInvariantRate |
                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadAll1000Joints)->Unit(benchmark::kMillisecond);

}  // namespace
