#!/usr/bin/env bash
# Cross-builds the plain C++ layers and the smoke program for 64-bit Windows with MinGW-w64 and
# runs it under Wine in a throwaway prefix. For developers; not part of the test suite.
# Needs cmake, ninja, g++-mingw-w64-x86-64-posix (or g++-mingw-w64-x86-64) and wine (Debian:
# apt-get install g++-mingw-w64-x86-64-posix wine wine64).
# Usage: tools/mingw/run-smoke.sh [build folder, default build-mingw]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build-mingw"}

cmake -S "$root/tools/mingw" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake"
cmake --build "$build"

WINEPREFIX=$(mktemp -d /tmp/calendora-wine.XXXXXX)
export WINEPREFIX
export WINEDEBUG=-all
# No Mono or Gecko install prompts: the smoke program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

wineboot --init >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log"; exit 1; }
wineserver -w
rm -f "$WINEPREFIX.log"

# What the smoke program cannot make itself under Wine: a read-only folder (Wine keeps no
# read-only mark that a program sets on a folder, but shows one whose Unix permissions deny
# writing) and a link back to an enclosing folder.
fixture="$WINEPREFIX/drive_c/calendora-fixture"
mkdir -p "$fixture/x.veh" "$fixture/y.veh" "$fixture/Tree/Inner"
chmod a-w "$fixture/x.veh"
ln -s .. "$fixture/Tree/Inner/Back"

wine "$build/calendora_smoke.exe" 'C:\calendora-fixture\'
