#!/usr/bin/env bash
# Sets up, builds and runs every test:
#   1. the tests through CTest (window tests on Qt's offscreen platform); as root, the tests that
#      need permissions to hold run once more as the unprivileged user calendora-test; the
#      benchmarks are built beside them and one turn of floor_ratios runs;
#   2. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/);
#   3. every fuzz target for a short time (FUZZ_SECONDS, default 20), so a new crash fails;
#   4. clang-tidy with the checks of .clang-tidy over src/ (scripts/tidy.sh);
#   5. the whole suite for Windows: cross-built with MinGW-w64 and Qt for Windows (built once,
#      then reused from its cache) and run under Wine (scripts/test-windows.sh).
# With --quick only the first runs.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
[ "${1:-}" = "--quick" ] && quick=true

scripts/install-deps.sh clang libclang-rt-14-dev clang-tidy jq desktop-file-utils shared-mime-info \
    libbenchmark-dev
$quick || scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 qt6-base-dev-tools \
    dpkg-dev xz-utils perl
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== tests"
# The benchmarks build with the tests, so that a change cannot leave them broken.
scripts/build.sh -DCALENDORA_BUILD_BENCH=ON
ctest --test-dir build --output-on-failure --parallel "$jobs" | tee build/ctest.log
# As root the permission tests skip themselves: they run again as an unprivileged user.
scripts/unprivileged-tests.sh build build/ctest.log
# One short turn of the floor beside the scan: the benchmark still finds the whole installation.
build/bench/floor_ratios --mods=20 --tracks=200 --pacecars=10 --reps=1 >/dev/null
$quick && exit 0

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALENDORA_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

echo "== fuzz targets, ${FUZZ_SECONDS:-20} s each"
fuzz/run.sh "${FUZZ_SECONDS:-20}"

echo "== clang-tidy"
scripts/tidy.sh

echo "== tests for Windows, under Wine"
scripts/test-windows.sh --parallel "$jobs"
