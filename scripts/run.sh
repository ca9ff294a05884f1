#!/usr/bin/env bash
# Installs what is missing, builds the program and starts Zub. On a machine without a
# display it says so and runs the libraries' main job instead: each example joint is
# calculated, and what an engineer reads of it is printed with the place of its note.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${ZUB_BUILD:-build}
# What the configuration says of the packages it found is nothing to read on a run: it
# is shown only when the configuration fails.
log=$(mktemp)
if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUB_TESTS=OFF -DZUB_BENCH=OFF >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
cmake --build "$build" -j "$(nproc)"
bin="$build/bin"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$bin/Zub" ]; then
  exec "$bin/Zub" "$@"
fi
echo "No display: Zub cannot show its windows here; the example joints are calculated instead."
echo
exec bash scripts/examples.sh "$bin" "$build/example-runs"
