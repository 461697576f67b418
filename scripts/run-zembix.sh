#!/usr/bin/env bash
# Starts Zembix.exe under Wine on the user's display.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe="$here/../build/windows/src/app/Zembix.exe"
cli="$here/../build/windows/cli/zembix-cli.exe"
if [ ! -f "$exe" ]; then
  echo "Zembix.exe is not built yet; the command-line driver computes the same sets:"
  exec "$here/wine-run.sh" "$cli" -L 24 -M 71 --min 20 --max 60 --places 4
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "make run: no display (DISPLAY is not set), so the Zembix window cannot be shown here." >&2
  echo "  'make screenshot' draws the window into build/screenshot.png on a virtual display," >&2
  echo "  and build/native/cli/zembix-cli computes gear sets in a terminal (see README.md)." >&2
  exit 1
fi
# Zembix reads and prints numbers in the user's regional format: Wine takes it
# from the locale, which must be one that glibc has (see wine-env.sh).
user_locale=${LC_ALL:-${LC_NUMERIC:-${LANG:-}}}
normalised=$(printf '%s' "$user_locale" | sed -e 's/\.[Uu][Tt][Ff]-\?8/.utf8/')
if [ -n "$user_locale" ] && locale -a 2>/dev/null | grep -qx -- "$normalised"; then
  export ZEMBIX_WINE_LOCALE=$user_locale
fi
export ZEMBIX_WINEPREFIX=${ZEMBIX_WINEPREFIX:-$here/../build/wine/desktop-${ZEMBIX_WINE_LOCALE:-C.UTF-8}}
. "$here/wine-env.sh"
if [ ! -f "$WINEPREFIX/.zembix-desktop" ]; then
  mkdir -p "$WINEPREFIX"
  "$WINE" wineboot -i >/dev/null 2>&1 || true
  "$WINESERVER" -w
  touch "$WINEPREFIX/.zembix-desktop"
fi
exec "$WINE" "$exe"
