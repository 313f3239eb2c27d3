#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/program).
# Usage: scripts/build.sh [CMAKE_OPTION...]   (CALENDORA_PARALLEL=N: at most N jobs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build --parallel "${CALENDORA_PARALLEL:-$(nproc)}"
