#!/usr/bin/env bash
# Runs the Windows build's tests under Wine with one persistent wineserver, whose
# background services are started first with their output on /dev/null.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/wine-env.sh"
wine_server_start
trap wine_server_stop EXIT
cd "$repo_root" && ctest --preset windows "$@"
