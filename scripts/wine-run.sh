#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's private test prefix
# (null graphics driver: dialogs work without an X server). Used by ctest as
# the cross-compiling emulator and by the Makefile.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine-env.sh
. "$here/wine-env.sh"
wine_prefix_ready
# A program that dies before its first flushed line leaves ctest no output at
# all: its status says whether it crashed (0xC0000005 comes out as 5) or Wine
# could not start it.
status=0
"$WINE" "$@" || status=$?
[ "$status" = 0 ] || echo "wine-run.sh: $(basename "$1") ended with status $status" >&2
exit "$status"
