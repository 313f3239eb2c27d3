#!/usr/bin/env bash
# Uses the Windows release as a user would, under Wine on a virtual X server, and checks what it
# writes against the Linux build:
#   1. first start from the unpacked zip folder: the options dialog (the splash out of its way),
#      "..." opens the Windows file dialog ("Choose rFactor.exe", in C:\Program Files (x86)\),
#      rFactor.exe of a copy of sample/ is chosen through Z:\..., OK opens the main window;
#   2. a settings.ini whose rfpath is a Windows path in another case than on disk: the mods with
#      their logos, the tracks; every track is chosen and the season saved as "Wine Season";
#   3. ReadMe opens the readme page through the shell (in the throwaway prefix .htm files open
#      in Notepad, since it has no web browser).
# The Linux build (build/program, see scripts/build.sh) is driven through the same season on the
# same display, and the two season files must be equal byte for byte.
# Screenshots go to the given folder (default build-windows/wine-run/).
# Usage: tools/windows/try-under-wine.sh [zip] [screenshot folder]
#   (default zip: the one scripts/package-windows.sh makes); X display: $CALENDORA_DISPLAY or :11
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/windows-common.sh
source "$root/scripts/windows-common.sh"

"$root/scripts/install-deps.sh" "${windows_packages[@]}" xvfb openbox xdotool x11-utils \
    imagemagick unzip
zip=${1:-$("$root/scripts/package-windows.sh" | tail -1)}
shots=${2:-$root/build-windows/wine-run}
[ -x "$root/build/program/calendora" ] || "$root/scripts/build.sh" >&2
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)

tmp=$(mktemp -d /tmp/calendora-wine.XXXXXX)
export DISPLAY=${CALENDORA_DISPLAY:-:11}
pids=()
cleanup() {
    stop_wine
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
sleep 2
openbox >"$tmp/openbox.log" 2>&1 &
pids+=($!)

echo "== preparing a Wine prefix in $tmp/prefix"
start_wine_prefix "$tmp/prefix"
# Wine's own Tahoma draws damaged letters at the program's sizes ("Steo 1 ot 3"): the prefix gets
# no Tahoma, but Debian's DejaVu Sans, which the program and Wine's dialogs then draw with, as the
# program does on Linux.
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wine reg add 'HKCR\.htm' /ve /d htmlfile /f >/dev/null 2>&1
wine reg add 'HKCR\htmlfile\shell\open\command' /ve /d 'C:\windows\notepad.exe "%1"' /f \
    >/dev/null 2>&1
unzip -q "$zip" -d "$WINEPREFIX/drive_c"
program=$(ls -d "$WINEPREFIX"/drive_c/Calendora-*-windows-x64)
cp -r "$root/sample" "$tmp/sample-wine"
cp -r "$root/sample" "$tmp/sample-linux"
rm -f "$tmp"/sample-*/rFm/*.aos

# The client area's origin of the visible window whose title matches.
window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
origin() { xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd' '; }
# click WINDOW X Y: a click at client coordinates of the window.
click() {
    read -r wx wy < <(origin "$1")
    xdotool mousemove $((wx + $2)) $((wy + $3)) click 1
    sleep 1
}
shot() { sleep 1; import -window root "$tmp/shot.png"; convert "$tmp/shot.png" -trim +repage "$shots/$1"; }
wait_for_file() {
    for _ in $(seq 50); do [ -s "$1" ] && return 0; sleep 0.2; done
    echo "Not written: $1" >&2
    return 1
}
main_title="^Vexo's Calendora - Version"

# The same season through the main window: to the tracks page, every track chosen, saved.
save_season() {
    local main=$1
    click "$main" 452 228 # Forward: points
    click "$main" 452 228 # Forward: tracks
    click "$main" 66 65   # the first track
    xdotool key ctrl+a Return
    sleep 1
    shot_tracks=${2:-}
    [ -n "$shot_tracks" ] && shot "$shot_tracks"
    click "$main" 348 228 # Save season
    local dialog
    dialog=$(window '^Choose season name$')
    click "$dialog" 196 38
    xdotool key ctrl+a type --delay 20 'Wine Season'
    click "$dialog" 271 70 # OK
}

echo "== 1. first start under Wine: options dialog, Windows file dialog, main window"
(cd "$program" && wine calendora.exe >"$tmp/wine1.log" 2>&1) &
options=$(window '^Options\.\.\.$')
# The splash stands aside while the dialog is up (it would stay above it under Wine's X driver).
shot wine-first-start.png
click "$options" 283 98 # "..."
sleep 2
shot wine-file-dialog.png
xdotool type --delay 20 "Z:${tmp//\//\\}\\sample-wine\\rFactor.exe"
xdotool key Return
sleep 2
click "$options" 256 143 # OK
main=$(window "$main_title")
grep -aF "rfpath=Z:${tmp//\//\\}\\sample-wine\\" "$program/settings.ini" >/dev/null ||
    { echo "settings.ini holds no Windows path:"; cat "$program/settings.ini"; exit 1; } >&2
click "$main" 84 346 # Quit
wineserver -w

echo "== 2. settings.ini with a Windows path in another case: mods, logos, tracks, a season"
upper=$(echo "Z:${tmp//\//\\}\\SAMPLE-WINE\\" | tr '[:lower:]' '[:upper:]')
printf '[vexo]\r\nlang=English by Vexo\r\nrfpath=%s\r\n' "$upper" >"$program/settings.ini"
(cd "$program" && wine calendora.exe >"$tmp/wine2.log" 2>&1) &
disown
main=$(window "$main_title")
shot wine-mods.png
save_season "$main" wine-tracks.png
wait_for_file "$tmp/sample-wine/rFm/Wine Season.aos"

echo "== 3. ReadMe through the shell"
click "$main" 84 315 # ReadMe
window 'readme.htm - Notepad' >/dev/null
shot wine-readme.png
stop_wine

echo "== the same season with the Linux build"
cp -r "$root/build/program" "$tmp/linux-program"
printf '[vexo]\r\nlang=English by Vexo\r\nrfpath=%s/sample-linux/\r\n' "$tmp" \
    >"$tmp/linux-program/settings.ini"
QT_QPA_PLATFORM=xcb "$tmp/linux-program/calendora" >"$tmp/linux.log" 2>&1 &
linux=$!
pids+=("$linux")
save_season "$(window "$main_title")"
wait_for_file "$tmp/sample-linux/rFm/Wine Season.aos"
kill "$linux"

echo "-- Wine Season.aos as the Windows build wrote it:"
cat "$tmp/sample-wine/rFm/Wine Season.aos"
if cmp "$tmp/sample-wine/rFm/Wine Season.aos" "$tmp/sample-linux/rFm/Wine Season.aos"; then
    echo "The season files of the Windows and the Linux build are equal byte for byte" \
         "($(wc -c <"$tmp/sample-wine/rFm/Wine Season.aos") bytes)."
else
    exit 1
fi
echo "Screenshots in $shots"
