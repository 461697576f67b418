#!/usr/bin/env bash
# Measures, under Wine, the rows per second the Zembix window takes from a flood
# (L = M = 1, 1 place, teeth 20 to 60) against the rate of bare cross-thread
# SendMessage round trips between the same two threads, and how soon a language
# switch and a cancel are handled during the flood.
# Usage: window-flood.sh [build dir]   (default build/windows)
# ZEMBIX_FLOOD_MAX sets another highest tooth count (40 runs in seconds).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-$here/../build/windows}
exe=$build/bench/zembix_window_flood.exe
[ -f "$exe" ] || { echo "window-flood: $exe is not built" >&2; exit 1; }
# shellcheck source=wine-env.sh
. "$here/wine-env.sh"
# A server already running for the prefix (wineserver -p then fails) is left running.
if wine_server_start; then trap wine_server_stop EXIT; fi
"$WINE" "$exe"
