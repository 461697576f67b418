#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's private test prefix
# (null graphics driver: dialogs work without an X server). Used by ctest as
# the cross-compiling emulator and by the Makefile.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine-env.sh
. "$here/wine-env.sh"
wine_prefix_ready
exec "$WINE" "$@"
