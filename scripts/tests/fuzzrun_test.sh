#!/usr/bin/env bash
# The fuzz run counts a timeout only when its input times out again on its own: a fake
# target that stalls once goes on to a clean end, one that hangs on the same input every
# time is a finding whose input is kept.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/build seconds=5 limit=() timeout=1
mkdir -p "$build/fuzz" "$build/corpus/stall" "$build/corpus/hang"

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
exit $fail
