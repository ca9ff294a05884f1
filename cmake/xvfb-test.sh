#!/bin/sh
# Runs a test program on a virtual display (xvfb-run, Mesa):
#   xvfb-test.sh <xvfb-run> <test program> [arguments]
# LeakSanitizer's own tracer can crash at the end of such a run while it stops the threads
# the OpenGL driver leaves behind ("Tracer caught signal"). That run says nothing about
# the program, so it runs once more; every other failure stands as it is.
xvfb=$1
shift
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
for attempt in 1 2; do
  "$xvfb" -a -s "-screen 0 1280x1024x24" "$@" >"$out" 2>&1
  rc=$?
  cat "$out"
  [ "$rc" -eq 0 ] && exit 0
  grep -q "Tracer caught signal" "$out" || exit "$rc"
  [ "$attempt" -eq 1 ] && echo "LeakSanitizer's tracer crashed, not the program: running it once more"
done
exit "$rc"
