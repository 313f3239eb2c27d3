#!/usr/bin/env bash
# Runs the tests that skipped themselves because the user may read and write anything (root) once
# more as the unprivileged user calendora-test, so that the permission cases are checked in CI too.
#   scripts/unprivileged-tests.sh BUILD_DIR CTEST_LOG
# CTEST_LOG is the output of the CTest run in BUILD_DIR; its "(Skipped)" lines name the tests.
# Does nothing when not run as root.
set -euo pipefail
build=$1
log=$2
[ "$(id -u)" -eq 0 ] || exit 0

# A parameterized test's line adds "  # GetParam() = ..." after its name.
tests=$(sed -n 's/^[[:space:]]*[0-9][0-9]* - \([^ ]*\) .*(Skipped)$/\1/p' "$log" | sort -u)
if [ -z "$tests" ]; then
    echo "== no test skipped as root"
    exit 0
fi
filter=$(echo "$tests" | paste -sd: -)

user=calendora-test
if ! id -u "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
fi

# The build folder may lie where the user cannot reach (below /root in CI): the test programs are
# copied into a folder of their own, with a temporary folder that the user owns.
work=$(mktemp -d /tmp/calendora-unprivileged-XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
find "$build/tests" -maxdepth 1 -type f -executable -name 'tests_*' -exec cp {} "$work"/ \;
[ -d "$build/tests/langs" ] && cp -r "$build/tests/langs" "$work"/
mkdir -m 700 "$work/tmp"
chown "$user" "$work/tmp"

echo "== as the unprivileged user $user, the $(echo "$tests" | wc -l) tests skipped as root"
failed=0
for program in "$work"/tests_*; do
    out="$work/$(basename "$program").out"
    if ! (cd "$work" && runuser -u "$user" -- env TMPDIR="$work/tmp" HOME="$work/tmp" \
        XDG_RUNTIME_DIR="$work/tmp" QT_QPA_PLATFORM=offscreen \
        "$program" --gtest_filter="$filter") >"$out" 2>&1; then
        failed=1
    fi
    # A test that skips as this user too checked nothing.
    if grep -qE '^\[ *SKIPPED *\] [0-9]+ test' "$out"; then
        failed=1
    fi
    grep -E '^\[ *(PASSED|FAILED|SKIPPED) *\] [0-9]|Failure' "$out" | sed "s|^|$(basename "$program"): |" || true
    [ $failed -eq 0 ] || cat "$out"
done
exit $failed
