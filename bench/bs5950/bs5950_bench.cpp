// One BS 5950-1 fin-plate joint with the tying checks, from its data file to all its
// result files: protocol, first results, results and the whole calculation note.
#include "simple/smain.h"

#include "common/files.h"
#include "common/ini.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

static void BS5950FinPlateJointWithTying(benchmark::State& state)
{
    const fs::path work = fs::temp_directory_path() / ("zubbs5950bench-" + std::to_string(::getpid()));
    fs::create_directories(work);
    zub::IniFile ini;
    ini.load(std::string(ZUB_SOURCE_DIR) + "/data/examples/simple/finplate-bs5950.ini");
    ini.setValue("Forces", "IsStructuralIntegrity", "1");
    ini.setValue("Forces", "F_Tie_Sd", "75");
    const std::string data = (work / "Input.dat").string();
    ini.save(data);
    const std::string languageFolder = std::string(ZUB_PROGRAM_DIR) + "/";
    const std::string workFolder = work.string() + "/";
    for (auto _ : state) {
        if (!CalcSimpleJoint(languageFolder.c_str(), workFolder.c_str(), data.c_str()))
            state.SkipWithError("the joint was not calculated");
    }
    fs::remove_all(work);
}
BENCHMARK(BS5950FinPlateJointWithTying)->Unit(benchmark::kMillisecond);
