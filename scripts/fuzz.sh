#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers (clang, AddressSanitizer and UBSan, a build
# folder of its own) and runs each from a seed corpus of the delivered files for the
# given number of seconds (default 15). Any crash, hang, leak or sanitizer report stops
# the run with exit code 1; the input that caused it is kept under <build>/artifacts.
# A target that stops answering is ended after its time and a margin (scripts/fuzzrun.sh),
# so that no run waits without end.
#   scripts/fuzz.sh [seconds per target]      (scripts/fuzz-long.sh for a longer run)
#   scripts/fuzz.sh --runs N                   (N inputs a target from a fixed random
#                                               seed: the same run every time, as the
#                                               test command uses it)
#   scripts/fuzz.sh --build-only               (builds the targets, runs none)
# A timed run takes any input that needs more than a second as a finding (a reader is
# bounded by the size of what it reads); the short fixed runs allow 10 s, for a machine
# under load. ZUB_FUZZ_PARALLEL=1 runs the targets at the same time, each on one core.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
limit=()
timeout=1
if [ "${1:-}" = "--runs" ]; then
  seconds=120  # a cap only: the runs end it
  limit=(-runs="${2:?number of runs}" -seed=1)
  timeout=10
fi
build=${ZUB_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUB_FUZZ=ON -DZUB_TESTS=OFF -DZUB_BENCH=OFF -DZUB_GUI=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers
[ "${1:-}" != "--build-only" ] || exit 0

# Seeds: the files each reader meets in use. The corpus grows in the build folder and
# is kept between runs; the seeds are copied in afresh every time.
seed() {  # seed <target> <file>...
  local target=$1
  shift
  mkdir -p "$build/corpus/$target"
  for f in "$@"; do
    if [ -f "$f" ]; then cp "$f" "$build/corpus/$target/seed-$(basename "$f")"; fi
  done
}
seed moment_data_fuzz data/examples/moment/*.dat
seed simple_data_fuzz data/examples/simple/*.ini
seed ini_fuzz data/examples/simple/*.ini
seed language_fuzz "$build"/bin/UK.OLF "$build"/bin/UK.PLF
seed moment_text_fuzz data/moment/WeakAxis.txt
# The table targets write their own seeds (an old dBase and Paradox table) into their
# corpus; the joint table's seed is the record of a plain joint, one value a line.
# Inputs that once found a fault stay among their target's seeds (fuzz/seeds/<target>/).
seed oldtable_fuzz fuzz/seeds/oldtable_fuzz/*
seed jointtable_fuzz
printf '5.1.2\nJ1\nBeam to column\n1\n12\n\n6000\n300\n' >"$build/corpus/jointtable_fuzz/seed-joint"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
targets=(moment_data_fuzz simple_data_fuzz ini_fuzz language_fuzz moment_text_fuzz)
for t in oldtable_fuzz jointtable_fuzz; do
  if [ -x "$build/fuzz/$t" ]; then targets+=("$t"); fi
done

. scripts/fuzzrun.sh

# Says how a target's run ended; false for a finding.
report() {
  local target=$1 rc=$2 log="$build/artifacts/$1.log"
  echo "== $target: ${limit[0]:-$seconds s}"
  local ok=0
  if [ "$rc" -ne 0 ]; then
    echo "FINDING in $target (input and log under $build/artifacts/):"
    grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -5
    ok=1
  fi
  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb" "$log" | sed "s/^/   /"
  if grep -q "^   (a stall" "$log"; then
    echo "   stalls, not repeated on their own (inputs under $build/artifacts/$target/stalls/):"
    grep "^   (a stall" "$log" | sed "s/^/   /"
  fi
  return $ok
}

status=0
if [ "${ZUB_FUZZ_PARALLEL:-0}" = 1 ]; then
  declare -A pids
  for target in "${targets[@]}"; do
    run_target "$target" &
    pids[$target]=$!
  done
  for target in "${targets[@]}"; do
    rc=0
    wait "${pids[$target]}" || rc=$?
    report "$target" "$rc" || status=1
  done
else
  for target in "${targets[@]}"; do
    rc=0
    run_target "$target" || rc=$?
    report "$target" "$rc" || status=1
  done
fi
exit $status
