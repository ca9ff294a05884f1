// What a calculation's output costs by itself: the files a call leaves in its working
// folder, written again byte for byte as a library writes them (create, write, close).
// A benchmark of a whole call reports its time as a multiple of this cost, measured in
// the same run, so that the ratio holds on a loaded machine as well as on an idle one.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace zub::bench {

namespace fs = std::filesystem;

/// A fresh working folder for one benchmark, in the RAM folder /dev/shm when the
/// machine has one (the disk's own speed is not what is measured).
inline fs::path workFolder(const std::string& name)
{
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path work = base / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(work, ec);
    fs::create_directories(work);
    return work;
}

/// The files of `work` other than `input`, as bytes.
inline std::vector<std::pair<fs::path, std::string>> outputFiles(const fs::path& work, const fs::path& input)
{
    std::vector<std::pair<fs::path, std::string>> files;
    for (const auto& e : fs::directory_iterator(work)) {
        if (!e.is_regular_file() || e.path() == input)
            continue;
        std::string bytes;
        if (std::FILE* f = std::fopen(e.path().c_str(), "rb")) {
            char buf[65536];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                bytes.append(buf, n);
            std::fclose(f);
        }
        files.emplace_back(e.path(), std::move(bytes));
    }
    return files;
}

/// Processor time of this process so far [s], the kernel's work for it included: on a
/// machine shared with other work it measures what the process itself costs.
inline double processSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

/// Mean processor seconds to write `files` again, each created anew in one piece.
inline double rewriteSeconds(const std::vector<std::pair<fs::path, std::string>>& files, int repetitions = 2000)
{
    const double start = processSeconds();
    for (int r = 0; r < repetitions; ++r)
        for (const auto& [path, bytes] : files) {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            if (!f)
                continue;
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    return (processSeconds() - start) / repetitions;
}

/// Times the loop of `state` around `call` and reports, besides the call's own time,
/// "output_us" (processor time to write the call's output files again) and "x_output"
/// (the call's processor time as a multiple of that).
template <class Call>
void timeAgainstOutput(benchmark::State& state, const fs::path& work, const fs::path& input, Call&& call)
{
    const double start = processSeconds();
    for (auto _ : state)
        call();
    const double spent = processSeconds() - start;
    if (state.iterations() == 0)
        return;
    const double perCall = spent / static_cast<double>(state.iterations());
    const auto files = outputFiles(work, input);
    const double output = rewriteSeconds(files, state.iterations() < 100 ? 20 : 2000);
    state.counters["output_us"] = output * 1e6;
    state.counters["x_output"] = output > 0 ? perCall / output : 0.0;
    state.counters["files"] = static_cast<double>(files.size());
}

}  // namespace zub::bench
