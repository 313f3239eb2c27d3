#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds (default 20).
# Usage: fuzz/run.sh [seconds] [target ...]   (CALENDORA_PARALLEL=N: at most N build jobs)
# A crash leaves its input as fuzz/findings/<target>/crash-* and makes the script fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-20}
shift || true

build="build-fuzz"
# Targets that take a file write it to a scratch file; on a memory file system that costs no disk
# flushes.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCALENDORA_BUILD_FUZZ=ON -DCALENDORA_BUILD_TESTS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
# The build's output is shown only when it fails.
if ! cmake --build "$build" --parallel "${CALENDORA_PARALLEL:-$(nproc)}" >"$build/build.log" 2>&1; then
    cat "$build/build.log"
    exit 1
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for t in fuzz/corpus/*/; do targets+=("$(basename "$t")"); done
fi

status=0
for t in "${targets[@]}"; do
    work="$build/corpus/$t"
    findings="fuzz/findings/$t"
    mkdir -p "$work" "$findings"
    cp -n fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
    echo "== fuzz_$t for ${seconds}s"
    if ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
            "$work" 2>"$build/fuzz_$t.log"; then
        echo "fuzz_$t FAILED: see $build/fuzz_$t.log and $findings/"
        tail -n 40 "$build/fuzz_$t.log"
        status=1
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz_$t.log" || true
done
exit $status
