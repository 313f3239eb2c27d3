#!/usr/bin/env bash
# Builds the portable Windows release on Debian: Qt for Windows (scripts/build-qt-windows.sh,
# built once and cached), calendora.exe and the console program calendora-cli.exe with MinGW-w64
# (Release, no tests), and lays out
#   build-windows-release/Calendora-<version>-windows-x64/      the program folder, ready to start
#   build-windows-release/Calendora-<version>-windows-x64.zip   the same folder as a zip
# The zip's path is printed as the last line of stdout; everything else goes to stderr.
# Usage: scripts/package-windows.sh [--parallel N]   (default: every core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# shellcheck source=parallel-option.sh
source "$root/scripts/parallel-option.sh"
# shellcheck source=windows-common.sh
source "$root/scripts/windows-common.sh"

exec 3>&1 1>&2

"$root/scripts/install-deps.sh" "${windows_packages[@]}" zip
qt=$("$root/scripts/build-qt-windows.sh" --parallel "$jobs" | tail -1)
for made in source.txt parts.txt build-script/options.txt; do
    if [ ! -f "$qt/$made" ]; then
        echo "$qt lacks $made, which the notice needs: it was built by an older" \
             "scripts/build-qt-windows.sh. Remove it and run the script again." >&2
        exit 1
    fi
done

# A folder of its own: the Windows tests build in build-windows/ with other options.
build=$root/build-windows-release
echo "== building calendora.exe with Qt from $qt"
configure_for_windows "$build" "$qt" -DCMAKE_BUILD_TYPE=Release -DCALENDORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Calendora-$version-windows-x64
out=$build/$name
echo "== laying out $out"
rm -rf "$out" "$out.zip"
mkdir -p "$out/platforms" "$out/styles" "$out/translations" "$out/qt-build"

# The program folder as the build made it: both executables with langs/, points/ and the readme.
cp -r "$build/program/." "$out/"
for program in calendora.exe calendora-cli.exe; do
    [ -f "$out/$program" ] || { echo "$program is missing from $build/program" >&2; exit 1; }
done
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$out/"
cp "$qt/plugins/platforms/qwindows.dll" "$out/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$out/styles/"
# Qt's own texts (file dialogs, key names) in every language Debian translates them into.
cp /usr/share/qt6/translations/qtbase_*.qm "$out/translations/"
for dll in "${mingw_runtime_dlls[@]}"; do
    cp "$(mingw_runtime_file "$dll")" "$out/"
done
find "$out" -name '*.exe' -o -name '*.dll' | while read -r binary; do
    "$mingw-strip" --strip-unneeded "$binary"
done

# No path of this machine stays in what is shipped (Qt is built with -ffile-prefix-map).
cache=${CALENDORA_CACHE:-$HOME/.cache/calendora}
leaks=$(find "$out" -name '*.exe' -o -name '*.dll' | while read -r binary; do
    grep -l -a -F -e "$root/" -e "$cache/" "$binary" || true
done)
if [ -n "$leaks" ]; then
    echo "Paths of this machine are left in: $leaks" >&2
    exit 1
fi

# Every library the executable and the plugins load, apart from Windows' own, is in the folder.
missing=$(find "$out" -name '*.exe' -o -name '*.dll' | while read -r binary; do
    "$mingw-objdump" -p "$binary" | sed -n 's/^\s*DLL Name: //p'
done | sort -u | grep -E '^(Qt6|lib)' | while read -r dll; do
    [ -f "$out/$dll" ] || echo "$dll"
done)
if [ -n "$missing" ]; then
    echo "Libraries missing from the program folder: $missing" >&2
    exit 1
fi

# Texts in Windows line ends, so that every editor shows them as they are meant.
crlf() { sed 's/\r$//; s/$/\r/'; }
crlf <"$root/LICENSE" >"$out/LICENSE.txt"

qt_version=$(qt_version_of "$qt/lib/cmake/Qt6")
qt_source=$(sed -n 1p "$qt/source.txt")
qt_source_address=$(sed -n 2p "$qt/source.txt")
translations_version=$(dpkg-query -W -f='${Version}' qt6-translations-l10n)
gcc_version=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)
gcc_version=${gcc_version%%-*}
for script in "$qt"/build-script/*; do
    copy=$out/qt-build/$(basename "$script")
    crlf <"$script" >"$copy"
done
{
    sed -e "s/@VERSION@/$version/g" -e "s/@QT_VERSION@/$qt_version/g" \
        -e "s/@QT_SOURCE@/$qt_source/g" -e "s|@QT_SOURCE_ADDRESS@|$qt_source_address|g" \
        -e "s/@QT_TRANSLATIONS_VERSION@/$translations_version/g" \
        -e "s/@GCC_VERSION@/$gcc_version/g" \
        -e "/^@QT_PARTS@\$/{r $qt/parts.txt" -e "d}" \
        "$root/packaging/windows/NOTICE.txt.in"
    for text in \
        "Qt: Debian's copyright file of qt6-base:/usr/share/doc/libqt6core6/copyright" \
        "Qt's translations: Debian's copyright file of qt6-translations-l10n:/usr/share/doc/qt6-translations-l10n/copyright" \
        "GNU Lesser General Public License version 3:/usr/share/common-licenses/LGPL-3" \
        "GNU General Public License version 3:/usr/share/common-licenses/GPL-3" \
        "GCC runtime libraries: Debian's copyright file of GCC for MinGW-w64:/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright" \
        "MinGW-w64 runtime: Debian's copyright file of mingw-w64:/usr/share/doc/mingw-w64-x86-64-dev/copyright" \
        "stb_image: Debian's copyright file of stb:/usr/share/doc/libstb-dev/copyright" \
        "JSON for Modern C++ (calendora-cli): Debian's copyright file of nlohmann-json3-dev:/usr/share/doc/nlohmann-json3-dev/copyright"; do
        printf '\n\n==============================================================================\n'
        printf '%s\n' "${text%:*}"
        printf '==============================================================================\n\n'
        cat "${text##*:}"
    done
} | crlf >"$out/NOTICE.txt"

(cd "$build" && zip -q -r -X "$name.zip" "$name")
echo "$(du -sh "$out" | cut -f1) in $out, zip $(du -h "$out.zip" | cut -f1)"
echo "$out.zip" >&3
