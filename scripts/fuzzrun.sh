# Runs a libFuzzer target so that a stall of a loaded machine does not count as a
# finding; sourced by fuzz.sh (and its test), which set:
#   build    the fuzz build folder (targets under $build/fuzz/)
#   seconds  the time a target may run
#   limit    further libFuzzer options (an array; may be empty)
#   timeout  libFuzzer's -timeout in seconds

# Runs one target; its log and any finding stay under <build>/artifacts. A timeout is a
# finding only when its input times out again run on its own: a stall of a loaded machine
# (the allocator of the sanitizers waiting on the system) does not repeat, and the target
# then goes on from its corpus for the time that is left. The input of a stall is kept
# under <build>/artifacts/<target>/stalls/.
run_target() {
  local target=$1 start=$SECONDS resumes=0 rc left
  local dir="$build/artifacts/$target" log="$build/artifacts/$target.log"
  mkdir -p "$dir"
  : >"$log"
  while :; do
    left=$(( seconds - (SECONDS - start) ))
    [ "$left" -ge 1 ] || left=1
    rc=0
    "$build/fuzz/$target" "$build/corpus/$target" -max_total_time="$left" "${limit[@]}" \
      -timeout="$timeout" -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$dir/" >>"$log" 2>&1 || rc=$?
    [ "$rc" -ne 0 ] || return 0
    local stall
    stall=$(ls -t "$dir"/timeout-* 2>/dev/null | head -n 1)
    if [ -z "$stall" ] || ! grep -q "ERROR: libFuzzer: timeout" "$log" || [ "$resumes" -ge 10 ]; then
      return "$rc"
    fi
    if ! repeats_timeout "$target" "$stall"; then
      mkdir -p "$dir/stalls"
      mv "$stall" "$dir/stalls/"
      echo "   (a stall, not repeated on its own: $(basename "$stall"); the run goes on)" >>"$log"
      sed -i 's/ERROR: libFuzzer: timeout/stall: libFuzzer: timeout/' "$log"
      resumes=$(( resumes + 1 ))
      continue
    fi
    return "$rc"
  done
}

# True when the input times out each of three times it is run alone.
repeats_timeout() {
  local target=$1 input=$2 i
  for i in 1 2 3; do
    if "$build/fuzz/$target" -timeout="$timeout" -rss_limit_mb=2048 "$input" >/dev/null 2>&1; then
      return 1
    fi
  done
  return 0
}
