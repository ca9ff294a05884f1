// The shipped simple joints, each from its data file to all its result files (protocol,
// first results, results and the whole calculation note, with the delivered language
// file), through the simple library's entry point loaded at run time from the program
// directory, as the main program loads it.
#include "bench/loadedlibrary.h"
#include "bench/outputcost.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using JointFn = bool (*)(const char*, const char*, const char*);

using zub::bench::programDir;

void SimpleJoint(benchmark::State& state, const char* example)
{
    const zub::bench::LoadedLibrary library("libsimple.so");
    const auto joint = library.entry<JointFn>(state, "CalcSimpleJoint");
    if (!joint)
        return;
    const fs::path work = zub::bench::workFolder(std::string("zub-simple-bench-") + example);
    const std::string data = (work / "Input.dat").string();
    fs::copy_file(std::string(ZUB_SOURCE_DIR) + "/data/examples/simple/" + example + ".ini", data,
                  fs::copy_options::overwrite_existing);
    const std::string languageFolder = programDir() + "/";
    const std::string workFolder = work.string() + "/";
    bool calculated = true;
    zub::bench::timeAgainstOutput(state, work, data, [&] {
        calculated = joint(languageFolder.c_str(), workFolder.c_str(), data.c_str()) && calculated;
    });
    if (!calculated)
        state.SkipWithError("the joint was not calculated");
    std::error_code ec;
    fs::remove_all(work, ec);
}

}  // namespace

BENCHMARK_CAPTURE(SimpleJoint, HeaderPlate, "headerplate-ec3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimpleJoint, FinPlate, "finplate-ec3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimpleJoint, CleatsDIN, "cleats-din")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimpleJoint, FinPlateBS5950, "finplate-bs5950")->Unit(benchmark::kMicrosecond);
