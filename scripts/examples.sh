#!/usr/bin/env bash
# Calculates every example joint with the command-line tools and prints what an
# engineer reads of each: the joint, its key results and where its note lies, decoded
# and without markup. The run command calls it on a machine without a display.
#
#   scripts/examples.sh <program folder> <output folder>
#
# Each example is calculated in a folder of its own below the output folder, which is
# made afresh; the notes stay there as text ("calcnote1.txt" ...).
set -uo pipefail
bin=${1:?program folder}
out=${2:?output folder}
rm -rf "$out"
mkdir -p "$out"
pairs=()
if [ -x "$bin/momentcalc" ]; then
  for dat in "$bin"/examples/moment/*.dat; do
    [ -e "$dat" ] || continue
    work="$out/$(basename "$dat" .dat)"
    "$bin/momentcalc" "$dat" "$work" > /dev/null 2>&1
    pairs+=("$dat" "$work")
  done
fi
if [ -x "$bin/simplecalc" ]; then
  for ini in "$bin"/examples/simple/*.ini; do
    [ -e "$ini" ] || continue
    work="$out/$(basename "$ini" .ini)"
    "$bin/simplecalc" "$ini" "$work" > /dev/null 2>&1
    pairs+=("$ini" "$work")
  done
fi
if [ "${#pairs[@]}" = 0 ] || [ ! -x "$bin/jointsummary" ]; then
  echo "No example joint could be calculated yet."
  exit 1
fi
"$bin/jointsummary" "${pairs[@]}"
exit 0
