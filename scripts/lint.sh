#!/usr/bin/env bash
# Checks the form of the tree: every C++ file laid out as .clang-format says (mend one with
# clang-format -i FILE), and every shell script free of shellcheck's findings (.shellcheckrc).
# Build folders are left out.
# Usage: scripts/lint.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh clang-format shellcheck

mapfile -d '' sources < <(find src tests bench fuzz tools -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 | sort -z)
echo "clang-format: ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"

mapfile -d '' scripts < <(find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
    \( -name '*.sh' -o -name '*.sh.in' -o -path ./.ci/run \) -print0 | sort -z)
echo "shellcheck: ${#scripts[@]} scripts"
shellcheck -x "${scripts[@]}"
