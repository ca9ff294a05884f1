#!/bin/sh
# Runs a test program on a virtual display (xvfb-run, Mesa):
#   xvfb-test.sh <xvfb-run> <test program> [arguments]
xvfb=$1
shift
# The OpenGL driver is loaded at run time and keeps dynamic TLS blocks, which GCC 12's
# sanitizer runtime can misread through its __tls_get_addr interceptor: LeakSanitizer's
# tracer then crashes after the tests passed ("Tracer caught signal 11"), the same way on
# every try. Without the interceptor the blocks are scanned as ordinary heap blocks.
case ":${ASAN_OPTIONS:-}:" in
  *:intercept_tls_get_addr=*) ;;
  *) ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"; export ASAN_OPTIONS ;;
esac
exec "$xvfb" -a -s "-screen 0 1280x1024x24" "$@"
