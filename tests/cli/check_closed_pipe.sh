#!/usr/bin/env bash
# zembix-cli whose standard output is a pipe that its reader closes early (as
# `| head -1` does) ends without a word, as on Linux, and without the status of a
# write error. The chart is far larger than a pipe holds, so the write must meet
# the closed end. Arguments: the command that starts zembix-cli (emulator first).
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT
first=$("$@" table -L 24 -M 1..30000 --min 20 --max 30 --places 1 --format csv 2>"$err" | head -1)
statuses=("${PIPESTATUS[@]}")
status=0
if [ -z "$first" ]; then
  echo "nothing came through the pipe"; status=1
fi
if [ -s "$err" ]; then echo "standard error was not empty:"; cat "$err"; status=1; fi
if [ "${statuses[0]}" = 1 ]; then echo "ended with the status of a write error"; status=1; fi
exit $status
