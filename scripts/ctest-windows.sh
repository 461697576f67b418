#!/usr/bin/env bash
# Runs the Windows build's tests under Wine with one persistent wineserver per
# prefix (the default English one, the Polish one of the tests of Polish
# regional settings and one for each screen DPI tested), whose background
# services are started first with their output on /dev/null.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
default_locale=${ZEMBIX_WINE_LOCALE:-C.UTF-8}
prefixes=("$default_locale 96" "pl_PL.UTF-8 96" "$default_locale 120" "$default_locale 144" "$default_locale 192")
servers() {
  for prefix in "${prefixes[@]}"; do
    (ZEMBIX_WINE_LOCALE=${prefix% *} ZEMBIX_WINE_DPI=${prefix#* }; . "$here/wine-env.sh"; "$1")
  done
}
servers wine_server_start
trap 'servers wine_server_stop' EXIT
. "$here/wine-env.sh"
cd "$repo_root" && ctest --preset windows "$@"
