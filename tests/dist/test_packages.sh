#!/usr/bin/env bash
# make test-dist: the packages in dist/ as a Windows user gets them, in a fresh
# Wine prefix (Wine's null graphics driver: windows appear without a display).
#   The installer installs quietly into Program Files\Zembix with a Start-menu
#   shortcut and an Apps & features entry; the installed programs work; a newer
#   version replaces it and an older one is refused; uninstalling leaves nothing.
#   The zip holds the same files, and its programs run where it is unpacked.
#   Making the packages again gives the same zip bytes.
#
# test_packages.sh --dist DIR --version V --publisher NAME --probe EXE
#                  --expected-cli FILE --work DIR -- MAKE_PACKAGES_COMMAND...
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

while [ $# -gt 0 ]; do
  case "$1" in
    --dist) dist=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    --publisher) publisher=$2; shift 2 ;;
    --probe) probe=$2; shift 2 ;;
    --expected-cli) expected_cli=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "test_packages: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
make_packages=("$@")

msi=$dist/Zembix-$version-win64.msi
zip=$dist/Zembix-$version-win64.zip
rm -rf "$work" && mkdir -p "$work"

export ZEMBIX_WINEPREFIX=$work/wine
# shellcheck source=../../scripts/wine-env.sh
. "$here/../../scripts/wine-env.sh"
echo "test-dist: a fresh Wine prefix in $WINEPREFIX"
wine_server_start
trap wine_server_stop EXIT

passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...: one named check
  local description=$1; shift
  if output=$("$@" 2>&1); then
    passed=$((passed + 1)); echo "ok: $description"
  else
    failed=$((failed + 1)); echo "FAILED: $description"; [ -z "$output" ] || sed 's/^/    /' <<<"$output"
  fi
}
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }
wine_quiet() { "$WINE" "$@" </dev/null 2>/dev/null; }
msiexec() { wine_quiet msiexec "$1" "$(windows_path "$2")" /qn >/dev/null; }

program_files="$WINEPREFIX/drive_c/Program Files"
install_dir="$program_files/Zembix"
# Windows puts a per-machine shortcut into every user's Start menu; Wine into the
# installing user's.
start_menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
             "$WINEPREFIX"/drive_c/users/*/"AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
expected_files=$'LICENSE.txt\nREADME.txt\nZembix.exe\nhelp/zembix-en.html\nhelp/zembix-pl.html\nzembix-cli.exe'

product_code() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" {print $2}'; }
# The value of an Apps & features entry, or nothing when the entry is missing.
entry_value() {
  wine_quiet reg query "$uninstall_key\\$1" /v "$2" | tr -d '\r' |
    awk -v name="$2" '$1 == name {sub(/^[ \t]*[^ \t]+[ \t]+REG_[A-Z_]+[ \t]+/, ""); print}'
}
zembix_entries() {
  wine_quiet reg query "$uninstall_key" /s | tr -d '\r' | grep -cE '^[[:space:]]+DisplayName[[:space:]]+REG_SZ[[:space:]]+Zembix$'
}
files_in() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

same_files() { [ "$(files_in "$1")" = "$expected_files" ] || { files_in "$1"; return 1; }; }
entry_is() {  # entry_is CODE VERSION
  [ "$(entry_value "$1" DisplayName)" = Zembix ] && [ "$(entry_value "$1" DisplayVersion)" = "$2" ] &&
    [ "$(entry_value "$1" Publisher)" = "$publisher" ] ||
    { echo "entry $1: '$(entry_value "$1" DisplayName)' '$(entry_value "$1" DisplayVersion)' '$(entry_value "$1" Publisher)'"; return 1; }
}
no_entry() { [ -z "$(entry_value "$1" DisplayName)" ]; }
one_entry() { [ "$(zembix_entries)" = 1 ]; }
cli_searches() {  # cli_searches EXE: the README's example search prints the expected table
  local out
  out=$(wine_quiet "$1" -L 30 -M 71 --min 20 --max 40 --places 4 | tr -d '\r') || return 1
  [ "$out" = "$(cat "$expected_cli")" ] || { echo "$out"; return 1; }
}
window_shows() {  # window_shows PROGRAM_OR_SHORTCUT EXPECTED_PROGRAM [EXPECTED_FOLDER_PATTERN]
  local out
  out=$(wine_quiet "$probe" "$(windows_path "$1")" Zembix | tr -d '\r')
  echo "$out"
  grep -Fqx "program: $2" <<<"$out" && grep -Fqx "window: Zembix, 22 controls" <<<"$out" && grep -Fqx "ended: 0" <<<"$out" &&
    { [ $# -lt 3 ] || grep -Eqx "folder: $3" <<<"$out"; }
}
# Every entry dated at the last commit of the sources (two-second steps, in UTC).
zip_dated_from_commit() {
  python3 - "$1" "$(git -C "$here/../.." log -1 --format=%ct)" <<'PYTHON'
import sys, time, zipfile
stamp = time.gmtime(int(sys.argv[2]))
expected = tuple(stamp[:5]) + (stamp[5] // 2 * 2,)
dates = {entry.date_time for entry in zipfile.ZipFile(sys.argv[1]).infolist()}
sys.exit(0 if dates == {expected} else f"entries dated {sorted(dates)}, the commit {expected}")
PYTHON
}
crlf_text() { [ -s "$1" ] && ! tr -d '\r' <"$1" | cmp -s - "$1" && [ "$(grep -c $'\r$' "$1")" = "$(wc -l <"$1")" ]; }
readme_is_users_part() {
  head -c 9 "$1" | cmp -s - <(printf '\xef\xbb\xbfZembix') && grep -q '^Download and install' "$1" &&
    ! grep -qE 'For developers|make test' "$1"
}
license_is_ours() {
  crlf_text "$1" && grep -q $'^MIT License\r$' "$1" && grep -q $'^Copyright (c) 2026 the Zembix developers\r$' "$1"
}
installed_like_zip() { for f in $expected_files; do cmp "$install_dir/$f" "$portable/$f" || return 1; done; }
refused() { ! "$@"; }

# The installer.
code=$(product_code "$msi")
check "the installer names its product code" test -n "$code"
check "the installer installs quietly" msiexec /i "$msi"
check "the files are in Program Files\\Zembix" same_files "$install_dir"
shortcut=$(find "${start_menus[@]}" -name Zembix.lnk 2>/dev/null | head -n 1)
check "the Start menu has the shortcut Zembix" test -n "$shortcut"
check "the shortcut starts the installed Zembix in the user's Documents, which shows its window" \
  window_shows "$shortcut" 'C:\Program Files\Zembix\Zembix.exe' 'C:\\users\\[^\\]+\\Documents\\?'
check "the installed zembix-cli searches" cli_searches "$install_dir/zembix-cli.exe"
check "Apps & features lists Zembix $version by $publisher" entry_is "$code" "$version"

# A newer version replaces it, whether its build number or only its fourth number
# grew (Windows Installer compares the first three); an older one is refused.
IFS=. read -r major minor build tweak _ <<<"$version.0.0"
newer_msi() {  # newer_msi VERSION: an installer of the same files as that version
  "${make_packages[@]}" --version "$1" --stage "$work/stage-$1" --out "$work/newer" >/dev/null &&
    echo "$work/newer/Zembix-$1-win64.msi"
}
replaces() {  # replaces MSI VERSION CODE OLD_CODE: one entry, the new one, and every file
  [ "$3" != "$4" ] && msiexec /i "$1" && one_entry && entry_is "$3" "$2" && no_entry "$4" && same_files "$install_dir"
}
fourth=$major.$minor.$build.$((tweak + 1))
third=$major.$minor.$((build + 1)).0
fourth_msi=$(newer_msi "$fourth") && fourth_code=$(product_code "$fourth_msi")
third_msi=$(newer_msi "$third") && third_code=$(product_code "$third_msi")
check "Zembix $fourth replaces Zembix $version" replaces "$fourth_msi" "$fourth" "$fourth_code" "$code"
check "Zembix $third replaces Zembix $fourth" replaces "$third_msi" "$third" "$third_code" "$fourth_code"
check "Zembix $version does not install over Zembix $third" refused msiexec /i "$msi"
check "Zembix $third stays" entry_is "$third_code" "$third"

# Uninstalling leaves nothing behind.
check "uninstalling runs quietly" msiexec /x "$third_msi"
check "no file or folder is left in Program Files" test ! -e "$install_dir"
check "the shortcut is gone" test -z "$(find "${start_menus[@]}" -name Zembix.lnk 2>/dev/null)"
check "the Apps & features entry is gone" no_entry "$third_code"
check "no Zembix entry is left" test "$(zembix_entries)" = 0
check "no machine-wide Zembix key is left" refused wine_quiet reg query 'HKLM\Software\Zembix'

# The zip.
check "the zip holds the programs, help pages, README.txt and LICENSE.txt" \
  test "$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")" = "$expected_files"
portable="$work/Zembix przenośny"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$portable"
check "the zip's files are dated at the sources' last commit" zip_dated_from_commit "$zip"
check "the unpacked zembix-cli searches" cli_searches "$portable/zembix-cli.exe"
check "the unpacked Zembix shows its window" window_shows "$portable/Zembix.exe" "$(windows_path "$portable/Zembix.exe")"
check "README.txt is plain text with CR LF" crlf_text "$portable/README.txt"
check "README.txt is the README's part for users" readme_is_users_part "$portable/README.txt"
check "LICENSE.txt is the MIT licence with CR LF" license_is_ours "$portable/LICENSE.txt"
# The installer held the same files: install the first version again to compare.
msiexec /i "$msi" && check "the installer and the zip ship the same files" installed_like_zip
msiexec /x "$msi"

# The same inputs give the same zip.
(umask 077; "${make_packages[@]}" --version "$version" --stage "$work/again-stage" --out "$work/again" >/dev/null)
check "making the packages again gives the same zip bytes" cmp "$zip" "$work/again/Zembix-$version-win64.zip"

echo "test-dist: $passed passed, $failed failed"
# The server is found through the prefix: stop it before the prefix goes.
wine_server_stop
trap - EXIT
[ "$failed" = 0 ] && rm -rf "$WINEPREFIX"
[ "$failed" = 0 ]
