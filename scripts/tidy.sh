#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the program's sources in src/ and fails on
# any finding (.clang-tidy makes every warning an error).
#   scripts/tidy.sh                 every source file in src/
#   scripts/tidy.sh src/points ...  only files whose path starts with one of the given folders/files
# The compile database comes from a configured build in build-tidy/ (TIDY_BUILD_DIR overrides it);
# generated files (Qt's moc and resource sources) and build folders are left out.
# CALENDORA_PARALLEL=N runs at most N clang-tidy at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${TIDY_BUILD_DIR:-build-tidy}

scripts/install-deps.sh clang clang-tidy jq

tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

configure=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALENDORA_BUILD_TESTS=OFF
           -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
# clang-tidy understands clang's command lines best; the compiler is chosen on the first configure.
if [ ! -f "$build/CMakeCache.txt" ] && command -v clang++ >/dev/null; then
    configure+=(-DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S . -B "$build" "${configure[@]}" >/dev/null
# The Qt sources need their generated moc files, which only a build step makes.
cmake --build "$build" --target calendora_ui_autogen >/dev/null

# The source files: those of the compile database that lie in src/ (and match the arguments).
mapfile -t files < <(jq -r '.[].file' "$build/compile_commands.json" | sort -u |
                     grep "^$root/src/" || true)
if [ $# -gt 0 ]; then
    wanted=()
    for f in "${files[@]}"; do
        for prefix in "$@"; do
            prefix=$(realpath -m "$prefix")
            if [[ "$f" == "$prefix" || "$f" == "$prefix"/* ]]; then
                wanted+=("$f")
                break
            fi
        done
    done
    files=("${wanted[@]}")
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "tidy: no source files to check" >&2
    exit 1
fi

echo "clang-tidy: ${#files[@]} files"
# One clang-tidy per file, in parallel; each file's findings are printed together, without the
# count of warnings suppressed in system headers. xargs fails when any file has findings.
# shellcheck disable=SC2016 # the inner script expands its own arguments
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "${CALENDORA_PARALLEL:-$(nproc)}" bash -c '
        out=$("$0" --quiet -p "$1" "$2" 2>&1); status=$?
        printf "%s\n" "$out" | grep -v "^[0-9]* warnings\{0,1\} generated\.$" | grep -v "^$"
        exit $status' "$tidy" "$build" ||
    { echo "clang-tidy: findings (see above)" >&2; exit 1; }
echo "clang-tidy: no findings"
