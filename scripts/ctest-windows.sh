#!/usr/bin/env bash
# Runs the Windows build's tests under Wine with one persistent wineserver per
# prefix (the default English one and the Polish one of the tests of Polish
# regional settings), whose background services are started first with their
# output on /dev/null.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
locales=("${ZEMBIX_WINE_LOCALE:-C.UTF-8}" pl_PL.UTF-8)
servers() {
  for locale in "${locales[@]}"; do
    (ZEMBIX_WINE_LOCALE=$locale; . "$here/wine-env.sh"; "$1")
  done
}
servers wine_server_start
trap 'servers wine_server_stop' EXIT
. "$here/wine-env.sh"
cd "$repo_root" && ctest --preset windows "$@"
