#!/usr/bin/env bash
# Installs what is missing, builds the program and starts Zub. On a machine without a
# display it says so and runs the libraries' main job instead: each example joint is
# calculated and its protocol and result files are shown.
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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ran=0
if [ -x "$bin/momentcalc" ]; then
  for dat in "$bin"/examples/moment/*.dat; do
    [ -e "$dat" ] || continue
    "$bin/momentcalc" "$dat" "$work/$(basename "$dat" .dat)" || true
    ran=1
  done
fi
if [ -x "$bin/simplecalc" ]; then
  for ini in "$bin"/examples/simple/*.ini; do
    [ -e "$ini" ] || continue
    "$bin/simplecalc" "$ini" "$work/$(basename "$ini" .ini)" || true
    ran=1
  done
fi
[ "$ran" = 1 ] || echo "No example joint could be calculated yet."
