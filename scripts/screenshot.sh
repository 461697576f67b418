#!/usr/bin/env bash
# Draws the Zembix window on a virtual X display and saves a picture of it:
# Xvfb, Wine's X11 driver with its virtual desktop (which draws the caption, as no
# window manager runs), ImageMagick's import.
# Usage: screenshot.sh [--english] [--finished-search] [--sorted] [--chart | --trains | --machines] [--dpi N] [exe] [png]
#   --english          switches the window to English first (a click on the switch).
#   --finished-search  types L 30, M 71, teeth 20 to 40 and 4 places (xdotool),
#                      presses Enter and waits for the search to end first.
#   --sorted           then sorts the table by deviation from its context menu (Shift+F10).
#   --chart            then opens the change-gear chart from the system menu and
#                      makes the chart of M 60 to 75 and 127, two best sets each.
#   --trains           then opens the gear-trains window from the system menu and
#                      makes the thread job 1.5 and 1.75 mm on an 8 TPI leadscrew
#                      with the gears of five teeth apart, the closest three sets each.
#   --machines         then opens the chart window and from it the Machines dialog.
#   --dpi N            a screen of N DPI (96, the default, is 100 %; 192 is 200 %).
# Every picture starts alike: no settings remembered, and a machines file of two
# machines (named in the window's language) where the window reads it.
# The picture shows the window on top, the last one opened.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
search=0
english=0
sorted=0
chart=0
trains=0
machines=0
dpi=96
while [ $# -gt 0 ]; do
  case "$1" in
    --english) english=1; shift ;;
    --finished-search) search=1; shift ;;
    --sorted) search=1; sorted=1; shift ;;
    --chart) chart=1; shift ;;
    --trains) trains=1; shift ;;
    --machines) machines=1; shift ;;
    --dpi) dpi=$2; shift 2 ;;
    *) break ;;
  esac
done
exe=${1:-$here/../build/windows/src/app/Zembix.exe}
out=${2:-$here/../build/screenshot.png}
[ -f "$exe" ] || { echo "screenshot: $exe is not built" >&2; exit 1; }
[ $((chart + trains + machines)) -le 1 ] || { echo "screenshot: one of --chart, --trains, --machines" >&2; exit 2; }
driven=$((search + english + chart + trains + machines))
tools=(Xvfb import convert xwininfo)
[ $driven -eq 0 ] || tools+=(xdotool)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing (scripts/install-deps.sh gui)" >&2; exit 1; }
done

# A prefix of its own for each DPI: the test prefix uses the null driver, and
# `make run` shows the window without a virtual desktop.
suffix=
[ "$dpi" = 96 ] || suffix=-dpi$dpi
export ZEMBIX_WINE_DPI=$dpi
export ZEMBIX_WINEPREFIX=${ZEMBIX_SCREENSHOT_PREFIX:-$here/../build/wine/screenshot$suffix}
# shellcheck source=wine-env.sh
. "$here/wine-env.sh"

display=
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "screenshot: no free X display" >&2; exit 1; }

# Room for the window at its size for the DPI.
screen=$((1024 * dpi / 96))x$((768 * dpi / 96))
Xvfb ":$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  "$WINESERVER" -k >/dev/null 2>&1 || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

if [ ! -f "$WINEPREFIX/.zembix-screenshot" ]; then
  mkdir -p "$WINEPREFIX"
  "$WINE" wineboot -i >/dev/null 2>&1 || true
  "$WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  "$WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$screen" /f >/dev/null 2>&1
  wine_set_dpi
  "$WINESERVER" -w
  touch "$WINEPREFIX/.zembix-screenshot"
fi

# Returns once the desktop has stopped changing and shows more than its colour.
wait_until_still() {
  local previous= current
  for _ in $(seq 40); do
    sleep 0.5
    current=$(import -window root -depth 8 rgb:- 2>/dev/null | md5sum)
    if [ "$current" = "$previous" ] && [ -n "$(import -window root -format '%k' info: 2>/dev/null | awk '$1 > 2')" ]; then return; fi
    previous=$current
  done
}

# One wineserver for the preparations and the window.
"$WINESERVER" -p >/dev/null 2>&1 </dev/null
# Nothing remembered from an earlier picture, and the same machines file each time,
# where the window reads it (%APPDATA%\Zembix); a picture that saves it saves it here.
"$WINE" reg delete 'HKCU\Software\Zembix' /f >/dev/null 2>&1 || true
appdata=$("$WINE" cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
machines_folder=$("$WINE" winepath -u "$appdata\Zembix" 2>/dev/null)
if [ -z "$appdata" ] || [ -z "$machines_folder" ]; then echo "screenshot: no %APPDATA% in $WINEPREFIX" >&2; exit 1; fi
mkdir -p "$machines_folder"
# The access keys of the menu items used below, and the machines' names, by language.
if [ $english -eq 1 ]; then
  sort_key=d chart_key=h trains_key=g hobber="Hobber 1" lathe="Lathe"
else
  sort_key=o chart_key=t trains_key=d hobber="Frezarka obwiedniowa" lathe="Tokarka"
fi
cat >"$machines_folder/machines.json" <<JSON
{"machines": [
  {"name": "$hobber", "indexConstant": 24, "differentialConstant": 9,
   "gears": "20-24, 25x2, 30-100, 127", "clearance": 15},
  {"name": "$lathe", "leadscrewTpi": 8, "minTeeth": 20, "maxTeeth": 120, "pairs": 2}
]}
JSON

"$WINE" "$exe" >/dev/null 2>&1 &
wait_until_still
if [ $driven -gt 0 ]; then
  # Keys go to the virtual desktop's active window, the Zembix window; the focus
  # starts in L.
  desktop=$(xdotool search --name 'Wine desktop' | head -n 1)
  xdotool windowfocus --sync "$desktop"
fi
if [ $english -eq 1 ]; then
  # The switch's text, at (389, 280) of the template's 472 x 302 dialog units,
  # found from the window's place on the desktop.
  read -r width height left top < <(import -window root png:- | convert - -trim -format '%w %h %X %Y\n' info: | tr -d '+')
  xdotool mousemove $((left + width * 822 / 1000)) $((top + height * 926 / 1000)) click 1
  wait_until_still
fi
if [ $search -eq 1 ]; then
  # Each field's text is selected and typed over, then Tab.
  for value in 30 71 20 40 4; do
    xdotool key --delay 50 Home shift+End
    xdotool type --delay 50 "$value"
    [ "$value" = 4 ] || xdotool key Tab
  done
  xdotool key Return
  wait_until_still
fi
if [ $sorted -eq 1 ]; then
  # The focus is on the start button: Tab to the table, its menu, Sort by deviation.
  xdotool key Tab shift+F10
  sleep 1
  xdotool key "$sort_key"
  wait_until_still
fi
# Opens a window from the main window's system menu, by the item's access key.
open_from_system_menu() {
  xdotool key alt+space
  sleep 1
  xdotool key "$1"
  wait_until_still
}
if [ $chart -eq 1 ]; then
  # The focus starts in L.
  open_from_system_menu "$chart_key"
  xdotool key Tab
  xdotool type --delay 50 "60..75, 127"
  for _ in 1 2 3 4 5 6; do xdotool key Tab; done
  xdotool key --delay 50 Home shift+End
  xdotool type --delay 50 "2"
  xdotool key Return
  wait_until_still
fi
if [ $trains -eq 1 ]; then
  # The item after the chart's. The focus starts on the job's choice: Down chooses
  # the thread, and Tab goes through the fields the thread takes, in their order.
  open_from_system_menu "$trains_key"
  keys() { xdotool key --delay 100 "$@"; }
  keys Down Tab                        # thread; its kind stays pitches in mm
  keys Tab
  xdotool type --delay 50 "1.5, 1.75"  # the pitches
  keys Tab
  xdotool type --delay 50 "8"          # the leadscrew,
  keys Tab Down                        # in TPI
  keys Tab Tab Tab Tab Down            # fixed ratio, starts, length as they are; the gears owned,
  keys Tab                             # whose list takes the place of the range
  xdotool type --delay 50 "20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100"
  keys Tab Tab Tab space               # pairs and places as they are; the closest 3
  keys Return
  wait_until_still
fi
if [ $machines -eq 1 ]; then
  # From L of the chart window back to the button beside the machine chooser.
  open_from_system_menu "$chart_key"
  xdotool key shift+Tab space
  wait_until_still
fi
# The pointer out of the way, so that nothing shows it is over.
[ $driven -eq 0 ] || { xdotool mousemove 0 0; wait_until_still; }
mkdir -p "$(dirname "$out")"
import -window root "$out"
# Only the window on top: Wine's virtual desktop gives each window an X window
# of its own, and xwininfo lists them topmost first. Without it, what is not the
# desktop's one colour.
window=$(xwininfo -root -tree | awk '/\("zembix.exe"/ && !/"Default IME"/ && $2 ~ /^"/ {
  for (i = 3; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+[+-][0-9]+[+-][0-9]+$/) { print $i; exit } }')
# No time stamps in the file: the same window gives the same bytes.
if [ -n "$window" ]; then
  convert "$out" -crop "$window" +repage -define png:exclude-chunks=date,time "$out"
else
  convert "$out" -trim +repage -define png:exclude-chunks=date,time "$out"
fi
echo "screenshot: $out"
