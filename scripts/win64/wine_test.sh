#!/usr/bin/env bash
# Runs one test program under Wine for ctest (the Windows build's test
# emulator). Now and then Wine's own link to its server breaks as a program
# exits, after the test has run and reported ("wine client error:...: write:
# Bad file descriptor"), and the run ends with a failure status. Such a run
# is repeated once; any other failure stands as it is.
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
wine "$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] && grep -q '^wine client error:' "$output"; then
  echo "== Wine lost its server as the test ended; the test runs again" >&2
  wine "$@"
  status=$?
fi
exit "$status"
