// A moment joint (the delivered extended end plate, a haunched one with all its parts)
// calculated through the moment library's entry point, loaded at run time from the
// program directory as the main program loads it: reset, reading of the data file and
// of both language files, section properties, both stages, assembly, classification,
// curve, calculation note and the results file, all inside each timed call.
#include "common/files.h"
#include "bench/loadedlibrary.h"
#include "bench/outputcost.h"
#include "engine/driver.h"
#include "engine/springmodel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using JointFn = std::int32_t (*)(const char*, std::int32_t);

using zub::bench::programDir;

// An example joint with this machine's folders, written into `work`; `iterative`
// selects the spring model (record 16) with curved laws (17) in steps of 0.1 (180).
// `example` is a shipped example's name, or a path of its own (a joint of the tests).
std::string prepare(const fs::path& work, const char* example = "extended_endplate_ec3.dat",
                    bool iterative = false)
{
    std::string bytes;
    const std::string name(example);
    zub::readFileBytes(name.find('/') != std::string::npos ? name
                                                           : zub::joinPath(programDir(), "examples/moment/" + name),
                       bytes);
    const std::string folders = "*APPDIR=" + programDir() + "/\n*WORKDIR=" + work.string() + "/\n";
    std::string out;
    bool first = true;
    for (const auto& line : zub::splitLines(bytes)) {
        if (line.starts_with("*APPDIR=") || line.starts_with("*WORKDIR="))
            continue;
        if (!(iterative && line.starts_with("  16 ")))
            out += line + "\n";
        if (first)
            out += folders;  // after the file's first line, which names the format
        first = false;
    }
    if (iterative)
        out += "  16      1.00\n  17      1.00\n 180      0.10\n";
    const std::string path = (work / "Input.dat").string();
    zub::writeUserFile(path, out);
    return path;
}

// Why a call did not come to its end: its result and the first error line of its protocol,
// so that a broken benchmark says what broke instead of only that it did.
std::string whyNot(const fs::path& work, std::int32_t result)
{
    std::string why = "result " + std::to_string(result);
    std::string bytes;
    if (zub::readFileBytes((work / "PROTOCOL.OUT").string(), bytes))
        for (const auto& line : zub::splitLines(bytes))
            if (const auto at = line.find_first_not_of(' '); at != std::string::npos && line[at] == '1') {
                why += ": " + line.substr(at + 1);
                break;
            }
    return why;
}

void OneJoint(benchmark::State& state, const char* example)
{
    const zub::bench::LoadedLibrary library("libmoment.so");
    const auto joint = library.entry<JointFn>(state, "CalcMomentJoint");
    if (!joint)
        return;
    const fs::path work = zub::bench::workFolder("zub-moment-bench");
    const std::string path = prepare(work, example);
    std::int32_t result = 0;
    zub::bench::timeAgainstOutput(state, work, path, [&] {
        result = joint(path.data(), static_cast<std::int32_t>(path.size()));
        benchmark::DoNotOptimize(result);
    });
    if (result != 1)
        state.SkipWithError(("the example joint did not calculate to its end, " + whyNot(work, result)).c_str());
    std::error_code ec;
    fs::remove_all(work, ec);
}
BENCHMARK_CAPTURE(OneJoint, ExtendedEndPlate, "extended_endplate_ec3.dat")->Unit(benchmark::kMicrosecond);
// A haunched extended end plate with stiffeners, web and backing plates: every component
// of the note at once.
BENCHMARK_CAPTURE(OneJoint, Haunch, ZUB_SOURCE_DIR "/main/shell/mainwin/tests/data/form-endplate-all-parts.dat")
    ->Unit(benchmark::kMicrosecond);

// The same joint on the iterative spring model: the set-up of the springs and the
// load steps to collapse, inside the whole call through the loaded library. The load
// steps and equilibrium iterations of one analysis are reported as counters.
void IterativeExampleJoint(benchmark::State& state)
{
    const zub::bench::LoadedLibrary library("libmoment.so");
    const auto joint = library.entry<JointFn>(state, "CalcMomentJoint");
    if (!joint)
        return;
    const fs::path work = zub::bench::workFolder("zub-moment-bench-it");
    const std::string path = prepare(work, "extended_endplate_ec3.dat", true);
    std::int32_t result = 0;
    for (auto _ : state) {
        result = joint(path.data(), static_cast<std::int32_t>(path.size()));
        benchmark::DoNotOptimize(result);
    }
    // One more call on the library's own code for the counts of the analysis.
    if (result != 1 || zub::moment::calculateJoint(path) != 1) {
        state.SkipWithError(("the iterative example did not calculate to its end, " + whyNot(work, result)).c_str());
    } else {
        const auto& summary = zub::moment::iterationSummary;
        state.counters["load_steps"] = summary.loadSteps;
        state.counters["accepted_steps"] = summary.acceptedSteps;
        state.counters["iterations"] = summary.iterations;
        state.counters["M_kNm"] = summary.M / 1.0e6;
    }
    std::error_code ec;
    fs::remove_all(work, ec);
}
BENCHMARK(IterativeExampleJoint)->Unit(benchmark::kMicrosecond);

// The same joint under both moment signs with the moment–axial force interaction: the
// positive pass, the negative pass on the mirrored data, the interaction pass on the
// spring model and the load-case checks; every result file of the library
// ("PROTOCOL.OUT", "CALCNOTE1.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT").
void InteractionJoint(benchmark::State& state)
{
    const zub::bench::LoadedLibrary library("libmoment.so");
    const auto joint = library.entry<JointFn>(state, "CalcMomentJoint");
    if (!joint)
        return;
    const fs::path work = zub::bench::workFolder("zub-moment-bench-mn");
    const std::string path = prepare(work, "interaction_ec3.dat");
    std::int32_t result = 0;
    zub::bench::timeAgainstOutput(state, work, path, [&] {
        result = joint(path.data(), static_cast<std::int32_t>(path.size()));
        benchmark::DoNotOptimize(result);
    });
    if (result != 1 || !fs::exists(work / "MN.OUT"))
        state.SkipWithError(("the interaction example did not calculate to its end, " + whyNot(work, result)).c_str());
    std::error_code ec;
    fs::remove_all(work, ec);
}
BENCHMARK(InteractionJoint)->Unit(benchmark::kMicrosecond);

}  // namespace
