#!/usr/bin/env bash
# The readers' fuzz targets for a longer run than the CI's: 10 minutes each by default.
#   scripts/fuzz-long.sh [seconds per target]
exec "$(dirname "$0")/fuzz.sh" "${1:-600}"
