#!/usr/bin/env bash
# Installs what is missing, builds the program and starts Zub. On a machine without a
# display it says so and runs the libraries' main job instead: each example joint is
# calculated, and what an engineer reads of it is printed with the place of its note.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${ZUB_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUB_TESTS=OFF -DZUB_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
bin="$build/bin"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$bin/Zub" ]; then
  exec "$bin/Zub" "$@"
fi
echo "No display: Zub cannot show its windows here; the example joints are calculated instead."
echo
exec bash scripts/examples.sh "$bin" "$build/example-runs"
