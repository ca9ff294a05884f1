// A project of 1,000 joints in one joint table: saving a joint into it, opening the
// project (counting and listing its joints, reading the current one), loading one joint
// and loading all of them.
// Targets: a joint loads in under 0.2 ms, a project of 1,000 joints opens in under 0.5 s.
#include "model/datmodul.h"
#include "model/tests/jointsamples.h"
#include "model/jointtable.h"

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

/// The project of 1,000 joints, written once in one transaction.
const std::string& project()
{
    static const std::string name = [] {
        const std::string file = "Project.zdf";
        CreateJointTable(scratchFolder(), file, /*replaceExisting=*/true);
        TTable table;
        table.SetFileName(scratchFolder() + "/" + file);
        table.Open();
        table.StartTransaction();
        for (int i = 0; i < kJoints; ++i) {
            TJointData joint;
            jointsamples::fill(joint, kindOf(i), i + 1);
            table.Append();
            joint.SaveToTable(table);
            joint.SaveInputColumns(table);
            table.Post();
        }
        table.Commit();
        return file;
    }();
    return name;
}

/// Saving the joint of the input form over its record, one transaction per save (the
/// file is synchronised at every commit).
void BM_SaveJointInProjectOf1000(benchmark::State& state)
{
    TTable table;
    table.SetFileName(scratchFolder() + "/" + project());
    table.Open();
    TJointData joints[4];
    for (int k = 0; k < 4; ++k)
        jointsamples::fill(joints[k], kindOf(k), k + 1);
    int recNo = 0;
    for (auto _ : state) {
        recNo = recNo * 7 % kJoints + 1;
        table.MoveTo(recNo);
        SaveJointToTable(table, joints[(recNo - 1) % 4], /*append=*/false);
    }
}
BENCHMARK(BM_SaveJointInProjectOf1000)->Unit(benchmark::kMillisecond);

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
