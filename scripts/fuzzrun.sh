# Runs a libFuzzer target so that neither a stall of a loaded machine nor a target that
# stops answering holds up or fails the run; sourced by fuzz.sh (and its test), which set:
#   build    the fuzz build folder (targets under $build/fuzz/)
#   seconds  the time a target may run
#   limit    further libFuzzer options (an array; may be empty)
#   timeout  libFuzzer's -timeout in seconds
#   margin   (optional) the seconds a target may run past its time before it is ended;
#            by default twice the timeout and half a minute, for loading its corpus and
#            the leak check at its end
#   kill_after (optional) the seconds between asking a target to end and killing it (5)

# Runs one target; its log and any finding stay under <build>/artifacts. A timeout is a
# finding only when its input times out again run on its own: a stall of a loaded machine
# (the allocator of the sanitizers waiting on the system) does not repeat, and the target
# then goes on from its corpus for the time that is left. A target still running after
# its time and the margin has stopped answering (its own timeout handler waiting on a
# lock the stalled input holds, deaf to the ordinary kill signal): it is ended, killed
# outright when it must be, and its input (ZUB_FUZZ_INPUT, fuzz/fuzzkit.h) judged as a
# timeout is. The input of a stall is kept under <build>/artifacts/<target>/stalls/.
run_target() {
  local target=$1 work rc=0
  # The target's scratch files and its input at work; removed here even after a target
  # that had to be killed and could not remove its own.
  work=$(mktemp -d /dev/shm/zub-fuzzrun-XXXXXX 2>/dev/null || mktemp -d)
  run_target_in "$target" "$work" || rc=$?
  rm -rf "$work"
  return "$rc"
}

run_target_in() {
  local target=$1 work=$2 start=$SECONDS resumes=0 rc left stall
  local dir="$build/artifacts/$target" log="$build/artifacts/$target.log"
  local grace
  grace=$(grace)
  mkdir -p "$dir"
  : >"$log"
  while :; do
    left=$(( seconds - (SECONDS - start) ))
    [ "$left" -ge 1 ] || left=1
    rc=0
    rm -f "$work/input"
    # In a shell of its own, whose word of a killed target goes into the log.
    (ZUB_FUZZ_SCRATCH=$work ZUB_FUZZ_INPUT=$work/input \
      timeout -k "${kill_after:-5}" "$(( left + grace ))" \
      "$build/fuzz/$target" "$build/corpus/$target" -max_total_time="$left" "${limit[@]}" \
      -timeout="$timeout" -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$dir/" >>"$log" 2>&1; exit $?) 2>>"$log" || rc=$?
    [ "$rc" -ne 0 ] || return 0
    if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
      # Stopped answering: its input at work is the one that stalled it.
      stall=
      if [ -f "$work/input" ]; then
        stall="$dir/timeout-$(sha1sum <"$work/input" | cut -c1-40)"
        cp "$work/input" "$stall"
      fi
      echo "ERROR: libFuzzer: timeout: $target stopped answering and was ended" \
        "$(( left + grace )) s after its start${stall:+; input: $(basename "$stall")}" >>"$log"
    else
      stall=$(ls -t "$dir"/timeout-* 2>/dev/null | head -n 1)
      if [ -z "$stall" ] || ! grep -q "ERROR: libFuzzer: timeout" "$log"; then
        return "$rc"
      fi
    fi
    if [ -z "$stall" ] || [ "$resumes" -ge 10 ] || repeats_timeout "$target" "$stall" "$work"; then
      return "$rc"
    fi
    mkdir -p "$dir/stalls"
    mv "$stall" "$dir/stalls/"
    echo "   (a stall, not repeated on its own: $(basename "$stall"); the run goes on)" >>"$log"
    sed -i 's/ERROR: libFuzzer: timeout/stall: libFuzzer: timeout/' "$log"
    resumes=$(( resumes + 1 ))
    # A stall at the end of the target's time ends its run.
    [ $(( SECONDS - start )) -lt "$seconds" ] || return 0
  done
}

# The seconds a target may run past its time.
grace() {
  echo "${margin:-$(( 2 * timeout + 30 ))}"
}

# True when the input times out (or stops answering) each of three times it is run alone.
repeats_timeout() {
  local target=$1 input=$2 work=$3 i
  for i in 1 2 3; do
    if (ZUB_FUZZ_SCRATCH=$work timeout -k "${kill_after:-5}" "$(( timeout + $(grace) ))" \
      "$build/fuzz/$target" -timeout="$timeout" -rss_limit_mb=2048 "$input" >/dev/null 2>&1; exit $?) 2>/dev/null; then
      return 1
    fi
  done
  return 0
}
