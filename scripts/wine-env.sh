# Shared settings for running Zembix's Windows builds under Wine. Sourced, not run.
# ZEMBIX_WINE_LOCALE picks the prefix's locale; it must be a locale glibc has, or Wine
# cannot name files with Polish letters. The default, C.UTF-8, gives English settings.
# There is one prefix per locale: running a prefix under another locale rewrites its registry.
# ZEMBIX_WINE_DPI (96 when unset) picks the screen's DPI (LogPixels), with a prefix of
# its own for each DPI but 96: the wineserver reads it once, at its start.
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WINE=${WINE:-/usr/lib/wine/wine64}
[ -x "$WINE" ] || WINE=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver64}
[ -x "$WINESERVER" ] || WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
ZEMBIX_WINE_LOCALE=${ZEMBIX_WINE_LOCALE:-C.UTF-8}
export LC_ALL=$ZEMBIX_WINE_LOCALE
ZEMBIX_WINE_DPI=${ZEMBIX_WINE_DPI:-96}
dpi_suffix=
[ "$ZEMBIX_WINE_DPI" = 96 ] || dpi_suffix=-dpi$ZEMBIX_WINE_DPI
export WINEPREFIX=${ZEMBIX_WINEPREFIX:-$repo_root/build/wine/${ZEMBIX_WINE_LOCALE%%.*}$dpi_suffix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine sees only the fonts the install script installs, whatever else the machine has.
export FONTCONFIG_FILE=$repo_root/scripts/wine-fonts.conf

# Creates the prefix once, with the null graphics driver, and again when the fonts
# file changes: Wine reads the font list only when it makes a prefix.
wine_prefix_ready() {
  local fonts
  fonts=$(cksum <"$FONTCONFIG_FILE")
  [ "$(cat "$WINEPREFIX/.zembix-ready" 2>/dev/null)" = "$fonts" ] && return 0
  if [ -f "$WINEPREFIX/.zembix-ready" ]; then
    "$WINESERVER" -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
  fi
  mkdir -p "$WINEPREFIX"
  "$WINE" wineboot -i >/dev/null 2>&1 || true
  "$WINE" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  wine_set_dpi
  "$WINESERVER" -w
  echo "$fonts" >"$WINEPREFIX/.zembix-ready"
}

# Sets the prefix's screen DPI; Wine's own default is 96.
wine_set_dpi() {
  [ "$ZEMBIX_WINE_DPI" = 96 ] && return 0
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$ZEMBIX_WINE_DPI" /f >/dev/null 2>&1
}

# Starts a persistent wineserver and Wine's background services with their output
# on /dev/null, so that no test inherits ctest's pipe through them (ctest would hang).
wine_server_start() {
  wine_prefix_ready
  "$WINESERVER" -p >/dev/null 2>&1 </dev/null
  "$WINE" cmd /c exit >/dev/null 2>&1 </dev/null || true
}

wine_server_stop() {
  "$WINESERVER" -k >/dev/null 2>&1 || true
}
