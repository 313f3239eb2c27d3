#!/usr/bin/env bash
# The Windows leg of the tests: cross-builds the whole test suite for 64-bit Windows with
# MinGW-w64 and Qt for Windows (scripts/build-qt-windows.sh, built once and then reused from its
# cache) into build-windows/, then runs it under Wine through CTest, in a throwaway Wine prefix
# below /tmp. The window tests run on Qt's offscreen platform, so no display is needed.
# Usage: scripts/test-windows.sh [--parallel N]   (default: every core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# shellcheck source=parallel-option.sh
source "$root/scripts/parallel-option.sh"
# shellcheck source=windows-common.sh
source "$root/scripts/windows-common.sh"

scripts/install-deps.sh "${windows_packages[@]}"

echo "== Qt for Windows"
qt=$(scripts/build-qt-windows.sh --parallel "$jobs" | tail -n 1)

echo "== tests for Windows (build-windows/)"
configure_for_windows build-windows "$qt" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCALENDORA_BUILD_TESTS=ON -DCALENDORA_BUILD_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v wine)" >/dev/null
cmake --build build-windows --parallel "$jobs"

# A Windows path of a folder on this machine (Wine's drive Z: is the root).
windows_path() {
    local path
    path=$(cd "$1" && pwd)
    echo "Z:${path//\//\\}"
}

# Wine picks the code page from the locale; the tests expect code page 1252.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
wine_folder=$(mktemp -d /tmp/calendora-wine.XXXXXX)
cleanup() {
    stop_wine
    rm -rf "$wine_folder"
}
trap cleanup EXIT
start_wine_prefix "$wine_folder/prefix"
# The window tests measure their captions with the fallback font and its sizes, as on Linux:
# DejaVu Sans, from the system's fonts (Wine's own Tahoma has other widths than Windows' one).
# The offscreen platform reads the folder that CALENDORA_TEST_FONTDIR names; Wine passes no QT_
# variable on to a program, so QT_QPA_FONTDIR cannot be set from here.
CALENDORA_TEST_FONTDIR=$(windows_path /usr/share/fonts/truetype/dejavu)
export CALENDORA_TEST_FONTDIR
# One server for the whole run, instead of one started for each test program; the first program
# of a fresh prefix is slow to start, so it starts here and not inside the tests' time limits.
wineserver -p
wine cmd /c exit >/dev/null 2>&1 || true

# The DLLs the test programs load: Qt's and the MinGW runtime; Qt's plugins from its prefix.
WINEPATH=$(windows_path "$qt/bin")
for dll in "${mingw_runtime_dlls[@]}"; do
    folder=$(windows_path "$(dirname "$(mingw_runtime_file "$dll")")")
    [[ ";$WINEPATH;" == *";$folder;"* ]] || WINEPATH+=";$folder"
done
export WINEPATH
# Qt finds its plugins in its own prefix, and the window tests choose the offscreen platform
# themselves.

echo "== tests under Wine"
# A test that hangs under Wine fails after five minutes instead of holding up the run.
# A failed test runs once more: under load a test's Wine process now and then fails to start (it
# ends at once, with no output). A fault that fails every time still fails the leg.
ctest --test-dir build-windows --output-on-failure --parallel "$jobs" --timeout 300 \
    --repeat until-pass:2
