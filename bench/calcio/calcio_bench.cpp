// One moment joint of the model (the delivered extended end-plate example) written as
// its interface file and calculated through the calculation call, beside the library's
// own call on the same file: the writer's share of a calculation.
#include "datmodul.h"
#include "examplejoints.h"
#include "interfacefile.h"
#include "jointtable.h"
#include "mylib.h"
#include "runcalculation.h"
#include "tempdir.h"

#include "common/calclibs.h"

#include <benchmark/benchmark.h>

namespace {

/// The joint stored in a fresh joint table of a scratch working directory.
struct Setup {
    TempDir work;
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
        WriteInterfaceFile(s.table, s.joint, InterfaceFilePath());
}
BENCHMARK(WriteMomentFile)->Unit(benchmark::kMicrosecond);

void WriteAndCalculate(benchmark::State& state)
{
    Setup s;
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    bool ok = false;
    for (auto _ : state) {
        WriteInterfaceFile(s.table, s.joint, InterfaceFilePath());
        ok = RunCalculation(s.joint);
        benchmark::DoNotOptimize(ok);
    }
    if (!ok)
        state.SkipWithError("the joint did not calculate to its end");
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
