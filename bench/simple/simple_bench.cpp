// One fin-plate joint from its data file to all its result files: protocol, first
// results, results and the whole calculation note, with the delivered language file.
#include "simple/smain.h"

#include "common/files.h"
#include "bench/outputcost.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

static void FinPlateJoint(benchmark::State& state)
{
    const fs::path work = zub::bench::workFolder("zubsimplebench");
    const std::string data = (work / "Input.dat").string();
    fs::copy_file(std::string(ZUB_SOURCE_DIR) + "/data/examples/simple/finplate-ec3.ini", data,
                  fs::copy_options::overwrite_existing);
    const std::string languageFolder = std::string(ZUB_PROGRAM_DIR) + "/";
    const std::string workFolder = work.string() + "/";
    bool calculated = true;
    zub::bench::timeAgainstOutput(state, work, data, [&] {
        calculated = CalcSimpleJoint(languageFolder.c_str(), workFolder.c_str(), data.c_str()) && calculated;
    });
    if (!calculated)
        state.SkipWithError("the joint was not calculated");
    fs::remove_all(work);
}
BENCHMARK(FinPlateJoint)->Unit(benchmark::kMicrosecond);
