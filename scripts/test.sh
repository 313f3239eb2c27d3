#!/usr/bin/env bash
# Sets up, builds and runs every test:
#   1. the form of the tree: C++ files as .clang-format lays them out, shell scripts without a
#      finding of shellcheck (scripts/lint.sh);
#   2. the tests through CTest (window tests on Qt's offscreen platform); as root, the tests that
#      need permissions to hold run once more as the unprivileged user calendora-test; the
#      benchmarks are built beside them and one turn of floor_ratios runs;
#   3. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/);
#   4. every fuzz target for a short time (FUZZ_SECONDS, default 20), so a new crash fails;
#   5. clang-tidy with the checks of .clang-tidy over src/ (scripts/tidy.sh);
#   6. the whole suite for Windows: cross-built with MinGW-w64 and Qt for Windows (built once,
#      then reused from its cache) and run under Wine (scripts/test-windows.sh).
# Every build is made with warnings as errors. With --quick only the first two run.
# Usage: scripts/test.sh [--quick] [--parallel N]
#   --parallel N (or CALENDORA_PARALLEL=N): at most N jobs at once (default: every core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

options=(--quick)
# shellcheck source=parallel-option.sh
source scripts/parallel-option.sh
quick=${given[--quick]:-false}
# The scripts started from here hold to the same number of jobs.
export CALENDORA_PARALLEL=$jobs
# shellcheck source=windows-common.sh
source scripts/windows-common.sh

scripts/install-deps.sh clang libclang-rt-14-dev clang-tidy clang-format shellcheck jq \
    desktop-file-utils shared-mime-info libbenchmark-dev
$quick || scripts/install-deps.sh "${windows_packages[@]}"
export QT_QPA_PLATFORM=offscreen

echo "== form of the C++ files and the shell scripts"
scripts/lint.sh

echo "== tests"
# The benchmarks build with the tests, so that a change cannot leave them broken.
scripts/build.sh -DCALENDORA_BUILD_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
ctest --test-dir build --output-on-failure --parallel "$jobs" | tee build/ctest.log
# As root the permission tests skip themselves: they run again as an unprivileged user.
scripts/unprivileged-tests.sh build build/ctest.log
# One short turn of the floor beside the scan: the benchmark still finds the whole installation.
build/bench/floor_ratios --mods=20 --tracks=200 --pacecars=10 --reps=1 >/dev/null
$quick && exit 0

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALENDORA_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

echo "== fuzz targets, ${FUZZ_SECONDS:-20} s each"
fuzz/run.sh "${FUZZ_SECONDS:-20}"

echo "== clang-tidy"
scripts/tidy.sh

echo "== tests for Windows, under Wine"
scripts/test-windows.sh --parallel "$jobs"
