// One moment joint of the model (the delivered extended end-plate example) written as
// its interface file and calculated through the calculation call, beside the library's
// own call on the same file: the writer's share of a calculation. The working folder is
// in RAM, as the other benchmarks' are: the disk's own speed is not what is measured.
#include "model/datmodul.h"
#include "calcio/tests/examplejoints.h"
#include "calcio/interfacefile.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "bench/outputcost.h"
#include "calcio/runcalculation.h"

#include "common/calclibs.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

namespace fs = std::filesystem;

/// A fresh working folder of the benchmark, removed with everything in it afterwards.
struct ScratchFolder {
    fs::path folder = zub::bench::workFolder("zub-calcio-bench");
    ~ScratchFolder()
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string path() const { return folder.string(); }
    std::string file(const std::string& name) const { return (folder / name).string(); }
};

/// The joint stored in a fresh joint table of a scratch working directory.
struct Setup {
    ScratchFolder work;
    TTable table;
    TJointData joint;
    std::string error;

    Setup()
    {
        AppDir = std::string(ZUB_PROGRAM_DIR) + "/";
        WorkDir = work.path() + "/";
        SetProgramLanguage("UK");
        SetOutputLanguage("UK");
        if (!DM().OpenLibraryTables(ZUB_PROGRAM_DIR) ||
            !LoadCalculationLibraries(ZUB_PROGRAM_DIR, error)) {
            error = "cannot open the program directory's tables and libraries " + error;
            return;
        }
        Project().SetDesignCode(1);
        calciotest::exampleEndPlateJoint(joint);
        CreateJointTable(work.path(), "P.zdf");
        table.SetFileName(work.file("P.zdf"));
        table.Open();
        table.Append();
        joint.SaveToTable(table);
        joint.SaveInputColumns(table);
        table.Post();
        table.Last();
    }
};

void WriteMomentFile(benchmark::State& state)
{
    Setup s;
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    for (auto _ : state)
        WriteInterfaceFile(s.table, s.joint);
}
BENCHMARK(WriteMomentFile)->Unit(benchmark::kMicrosecond);

void WriteAndCalculate(benchmark::State& state)
{
    Setup s;
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    // What the writer adds to the calculation call (its time over the call's) and its
    // share of the whole (over writing and calculating), measured in the same iterations.
    using Clock = std::chrono::steady_clock;
    Clock::duration writing{};
    Clock::duration calculating{};
    bool ok = false;
    for (auto _ : state) {
        const auto start = Clock::now();
        WriteInterfaceFile(s.table, s.joint);
        const auto written = Clock::now();
        ok = RunCalculation(s.joint);
        benchmark::DoNotOptimize(ok);
        writing += written - start;
        calculating += Clock::now() - written;
    }
    if (!ok)
        state.SkipWithError("the joint did not calculate to its end");
    const auto whole = writing + calculating;
    if (calculating.count() > 0)
        state.counters["writer_adds"] = static_cast<double>(writing.count()) / static_cast<double>(calculating.count());
    if (whole.count() > 0)
        state.counters["writer_share"] = static_cast<double>(writing.count()) / static_cast<double>(whole.count());
}
BENCHMARK(WriteAndCalculate)->Unit(benchmark::kMicrosecond);

void LibraryCallAlone(benchmark::State& state)
{
    Setup s;
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const std::string path = InterfaceFilePath();
    WriteInterfaceFile(s.table, s.joint, path);
    std::int32_t result = 0;
    for (auto _ : state) {
        result = MomentLib().calcJoint(path).value_or(0);
        benchmark::DoNotOptimize(result);
    }
    if (result != 1)
        state.SkipWithError("the joint did not calculate to its end");
}
BENCHMARK(LibraryCallAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
