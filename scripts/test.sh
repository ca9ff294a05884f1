#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and UBSan) and runs
# every test, the benchmarks once each included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${ZUB_TEST_BUILD:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUB_SANITIZE=ON
cmake --build "$build" -j "$(nproc)"
# GCC 12's sanitizer runtime takes some dynamic TLS blocks (those of the OpenGL driver,
# loaded at run time) for an old glibc layout and reads past them, so LeakSanitizer's
# tracer crashes at the end of a run that passed; without its __tls_get_addr interceptor
# those blocks are still found as the heap blocks they are.
# A quarantine of 32 MB (not 256) still holds the blocks a test frees for many thousands
# of allocations, so a use after free is caught as before; a program that allocated less
# than 256 MB in all never used a page twice, and the page faults and the leak scan of
# that memory were a sixth of the whole run's processor time.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:quarantine_size_mb=32}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# Tests never touch the user's own settings, cache or documents, nor leave anything in
# the system's temporary folder: the scratch folder is the temporary folder of every
# test (TMPDIR), and what a test leaves there is a fault that fails the run.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$TMPDIR" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
# The fuzz targets are built beside the suite at the lowest priority: they take the cores
# that the suite leaves idle while its last, long tests finish, not time of their own.
nice -n 19 bash scripts/fuzz.sh --build-only >"$scratch/fuzzbuild.log" 2>&1 &
fuzzbuild=$!
rc=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600 || rc=$?
if ! wait "$fuzzbuild"; then
  cat "$scratch/fuzzbuild.log"
  echo "The fuzz targets did not build."
  exit 1
fi
[ "$rc" -eq 0 ] || exit "$rc"
# The readers of outside files fuzzed briefly, the same inputs every time, the targets
# side by side (each run is a fixed number of inputs, so the machine's load changes
# nothing of what is tried).
ZUB_FUZZ_PARALLEL=1 bash scripts/fuzz.sh --runs 3000
left=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 | head -n 20)
if [ -n "$left" ]; then
  echo "The tests left these in the temporary folder:"
  echo "$left"
  exit 1
fi
