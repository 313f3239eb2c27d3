#!/usr/bin/env bash
# Builds Qt 6.4.2 (qtbase: Core, Gui, Widgets as shared libraries) for 64-bit Windows with
# MinGW-w64, from Debian's own source package qt6-base, using the host tools of Debian's Qt.
# The result goes into a cache folder outside the clone,
#   ${CALENDORA_CACHE:-$HOME/.cache/calendora}/qt-6.4.2-mingw64-<hash of the options>,
# and is reused when present. The prefix is printed as the last line of stdout, so
#   qt=$(scripts/build-qt-windows.sh | tail -1)
# Everything else goes to stderr.
# Usage: scripts/build-qt-windows.sh [--parallel N]   (default: every core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# shellcheck source=parallel-option.sh
source "$root/scripts/parallel-option.sh"
# shellcheck source=windows-common.sh
source "$root/scripts/windows-common.sh"

exec 3>&1 1>&2

qt_version=6.4.2
# The Debian release whose qt6-base source and host tools are this version.
debian_suite=bookworm

"$root/scripts/install-deps.sh" "${windows_packages[@]}"

host_version=$(qt_version_of /usr/lib/x86_64-linux-gnu/cmake/Qt6)
if [ "$host_version" != "$qt_version" ]; then
    echo "The host Qt is ${host_version:-missing}; building Qt $qt_version for Windows needs the" \
         "host tools of the same version (Debian $debian_suite)." >&2
    exit 1
fi

# Only what the program uses: Core, Gui and Widgets with the Windows platform plugin and the
# Windows styles. OpenGL stays on: without it 6.4.2's Windows platform plugin does not build.
# Tablet support is off because Debian's source leaves out the headers it needs.
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON)
for part in EXAMPLES TESTS BENCHMARKS; do
    options+=("-DQT_BUILD_$part=OFF")
done
for feature in sql network dbus printsupport concurrent xml testlib tabletevent; do
    options+=("-DFEATURE_$feature=OFF")
done
# No path of the building machine stays in the libraries: source and build folders are mapped to
# fixed names in file names of messages and in debug information. The folders are known only
# below, so the key holds the rule and the flags are made from it there.
prefix_map_rule="-ffile-prefix-map=<source>=qtbase-$qt_version -ffile-prefix-map=<build>=build"
compiler_version=$("$mingw-g++-posix" -dumpfullversion)
key=$(printf '%s\n' "$qt_version" "$compiler_version" "${options[@]}" "$prefix_map_rule" |
    sha256sum | cut -c1-10)

cache=${CALENDORA_CACHE:-$HOME/.cache/calendora}
prefix=$cache/qt-$qt_version-mingw64-$key
stamp=$prefix/.complete
mkdir -p "$cache"

# One build at a time per prefix; a second caller waits and then reuses it.
exec 9>"$prefix.lock"
flock 9
if [ -f "$stamp" ]; then
    echo "Reusing Qt $qt_version for Windows in $prefix"
    echo "$prefix" >&3
    exit 0
fi

work=$cache/build-qt-$qt_version-mingw64-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"

# Fetch the source through an apt configuration of our own: a deb-src entry, its package lists
# and caches all live in the build folder; the system's apt configuration is not touched.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $debian_suite main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $debian_suite-security main
EOF
apt_options=(
    -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
    -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
)
# As root apt would hand the downloads to its unprivileged user, who cannot write here.
[ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)

echo "== fetching Debian's qt6-base source"
apt-get "${apt_options[@]}" -q update
mkdir -p "$work/src"
(cd "$work/src" && apt-get "${apt_options[@]}" -q source --download-only qt6-base)
dscs=("$work"/src/qt6-base_"$qt_version"+*.dsc)
dsc=${dscs[-1]}
if [ ! -f "$dsc" ]; then
    echo "No qt6-base $qt_version source was found for Debian $debian_suite." >&2
    exit 1
fi
dpkg-source --no-check -x "$dsc" "$work/qtbase" >/dev/null

# The toolchain file goes with the prefix, so Qt's own CMake files keep pointing at an
# existing file after the build folder is removed.
mkdir -p "$prefix"
cp "$root/cmake/toolchain-mingw64.cmake" "$prefix/toolchain-mingw64.cmake"

prefix_map=${prefix_map_rule//<source>/$work/qtbase}
prefix_map=${prefix_map//<build>/$work/build}

echo "== configuring Qt $qt_version for Windows"
cmake -S "$work/qtbase" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain-mingw64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_host_options[@]}" "${options[@]}" \
    -DCMAKE_C_FLAGS="$prefix_map" -DCMAKE_CXX_FLAGS="$prefix_map"

echo "== building Qt $qt_version for Windows with $jobs jobs"
cmake --build "$work/build" --parallel "$jobs"
cmake --install "$work/build" >/dev/null

# For the notice that ships with the program: the source it was built from, with the address of
# that version's page; the third-party parts in each library; this script and its options.
source_version=$(basename "$dsc" .dsc)
source_version=${source_version#qt6-base_}
{
    echo "qt6-base $source_version (Debian $debian_suite)"
    echo "https://snapshot.debian.org/package/qt6-base/${source_version//+/%2B}/"
} >"$prefix/source.txt"
python3 "$root/scripts/list-qt-parts.py" "$work/qtbase" "$work/build" "$prefix/parts.txt"
mkdir -p "$prefix/build-script"
cp "$root/scripts/build-qt-windows.sh" "$root/scripts/list-qt-parts.py" "$root/scripts/windows-common.sh" \
    "$root/cmake/toolchain-mingw64.cmake" "$prefix/build-script/"
{
    echo "cmake -S qtbase-$qt_version -B build -G Ninja \\"
    echo "    -DCMAKE_TOOLCHAIN_FILE=toolchain-mingw64.cmake \\"
    printf '    %s \\\n' "${qt_host_options[@]}" "${options[@]}"
    echo "    -DCMAKE_C_FLAGS='$prefix_map_rule' -DCMAKE_CXX_FLAGS='$prefix_map_rule'"
} >"$prefix/build-script/options.txt"
# Written last: a prefix without it is an unfinished build and is built again.
printf '%s\n' "$qt_version" "$compiler_version" "${options[@]}" "$prefix_map_rule" >"$stamp"
rm -rf "$work"
echo "Qt $qt_version for Windows is in $prefix"
echo "$prefix" >&3
