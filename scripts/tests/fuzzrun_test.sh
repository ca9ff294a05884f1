#!/usr/bin/env bash
# The fuzz run counts a timeout only when its input times out again on its own: a fake
# target that stalls once goes on to a clean end, one that hangs on the same input every
# time is a finding whose input is kept. A target that stops answering altogether (deaf
# to the ordinary kill signal) is ended after its time and the margin, and its input
# judged the same way.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/build seconds=5 limit=() timeout=1 margin=2 kill_after=1
mkdir -p "$build/fuzz" "$build"/corpus/{stall,hang,blocks,stuck}

# A target in libFuzzer's manner: given its corpus folder it "runs" and, while the file
# $work/<name>.stall exists, ends as libFuzzer ends on a timeout, with the input written
# under -artifact_prefix; given one input it runs that alone and times out only when
# $work/<name>.hang exists.
fake() {
  cat >"$build/fuzz/$1" <<TARGET
#!/usr/bin/env bash
prefix=
for a in "\$@"; do case \$a in -artifact_prefix=*) prefix=\${a#-artifact_prefix=} ;; esac; done
if [ -d "\$1" ]; then
  echo "INFO: running \$0" >&2
  if [ -e "$work/$1.stall" ]; then
    rm -f "$work/$1.stall"
    echo "==1== ERROR: libFuzzer: timeout after 1 seconds" >&2
    echo slow >"\${prefix}timeout-0123abcd"
    exit 70
  fi
  echo "stat::number_of_executed_units: 10" >&2
  exit 0
fi
[ -e "$work/$1.hang" ] && exit 70
exit 0
TARGET
  chmod +x "$build/fuzz/$1"
}

# A target that, while $work/<name>.block exists (once) or $work/<name>.hang exists
# (every time, alone as well), takes its input and then answers nothing: it ignores the
# ordinary kill signal, as a target whose timeout handler waits on a lock does.
blocker() {
  cat >"$build/fuzz/$1" <<TARGET
#!/usr/bin/env bash
echo "\$ZUB_FUZZ_SCRATCH" >>"$work/$1.scratch"
if [ -d "\$1" ]; then
  printf 'stuck input' >"\$ZUB_FUZZ_INPUT"
  echo "INFO: running \$0" >&2
  if [ -e "$work/$1.block" ] || [ -e "$work/$1.hang" ]; then
    rm -f "$work/$1.block"
    echo "ALARM: working on the last Unit for 1 seconds" >&2
    trap '' TERM
    while :; do sleep 1; done
  fi
  echo "stat::number_of_executed_units: 10" >&2
  exit 0
fi
if [ -e "$work/$1.hang" ]; then
  trap '' TERM
  while :; do sleep 1; done
fi
exit 0
TARGET
  chmod +x "$build/fuzz/$1"
}

. scripts/fuzzrun.sh
fail=0
check() {  # check <what> <condition...>
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; fail=1; fi
}

fake stall
touch "$work/stall.stall"
rc=0
run_target stall || rc=$?
check "a stall that does not repeat ends the run cleanly" [ "$rc" -eq 0 ]
check "the stall's input is kept aside" [ -f "$build/artifacts/stall/stalls/timeout-0123abcd" ]
check "the log says it was a stall" grep -q "a stall, not repeated" "$build/artifacts/stall.log"
check "the log holds no error line" bash -c "! grep -q 'ERROR: libFuzzer' '$build/artifacts/stall.log'"

fake hang
touch "$work/hang.stall" "$work/hang.hang"
rc=0
run_target hang || rc=$?
check "a timeout that repeats is a finding" [ "$rc" -ne 0 ]
check "its input stays where the finding is reported" [ -f "$build/artifacts/hang/timeout-0123abcd" ]

# Its time (5 s), the margin (2 s) and the wait for the kill (1 s) bound the run (with
# room for a loaded machine: the target would block without end); the input of a block
# that does not repeat is kept as a stall, and the run goes on to the next target.
blocker blocks
touch "$work/blocks.block"
rc=0 began=$SECONDS
run_target blocks || rc=$?
took=$(( SECONDS - began ))
stalled=$(ls "$build/artifacts/blocks/stalls/" 2>/dev/null | head -n 1 || true)
check "a target that stops answering once ends the run cleanly" [ "$rc" -eq 0 ]
check "the run ends in its time and the margin (took $took s)" [ "$took" -le 30 ]
check "the stalled input is kept aside" \
  bash -c "[ -n '$stalled' ] && [ \"\$(cat '$build/artifacts/blocks/stalls/$stalled')\" = 'stuck input' ]"
check "the log reports the stall" grep -q "a stall, not repeated on its own: $stalled" "$build/artifacts/blocks.log"
check "the log holds no error line" bash -c "! grep -q 'ERROR: libFuzzer' '$build/artifacts/blocks.log'"
check "no scratch folder is left" bash -c "! xargs -r ls -d <'$work/blocks.scratch' 2>/dev/null"

# A target that stops answering on the same input alone as well is a finding, bounded as
# well: its time and margin once, then three runs of its input alone.
blocker stuck
touch "$work/stuck.hang"
rc=0 began=$SECONDS
run_target stuck || rc=$?
took=$(( SECONDS - began ))
check "a target that stops answering on its input every time is a finding" [ "$rc" -ne 0 ]
check "that run ends in its bound too (took $took s)" [ "$took" -le 60 ]
check "its input stays where the finding is reported" bash -c "ls '$build/artifacts/stuck/'timeout-* >/dev/null"
check "the log names the target that stopped answering" grep -q "ERROR: libFuzzer: timeout: stuck stopped answering" "$build/artifacts/stuck.log"
exit $fail
