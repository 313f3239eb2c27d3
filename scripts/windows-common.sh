# shellcheck shell=bash
# Sourced by the scripts that build or run the program for Windows, which set root to the clone:
# the packages they need, the MinGW-w64 target and its runtime, how CMake builds for it with the
# host tools of Debian's Qt (Qt for Windows is built by scripts/build-qt-windows.sh), the version
# of a Qt, and a throwaway Wine prefix.
# shellcheck disable=SC2034 # read by the scripts that source this file
mingw=x86_64-w64-mingw32
qt_host_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

# The Debian packages of the Windows build and of running it under Wine: the cross compilers,
# Wine, the fonts the window tests measure with, and what building Qt from Debian's source takes.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 fonts-dejavu-core qt6-base-dev-tools
                  dpkg-dev xz-utils perl python3)

# The MinGW runtime libraries that every program built for Windows loads.
mingw_runtime_dlls=(libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

# mingw_runtime_file DLL: the file of one of mingw_runtime_dlls, as the cross compiler finds it.
mingw_runtime_file() {
    realpath "$("$mingw-g++-posix" -print-file-name="$1")"
}

# qt_version_of QT6_CMAKE_FOLDER: the version of the Qt whose lib/cmake/Qt6 folder is given.
qt_version_of() {
    sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/Qt6ConfigVersionImpl.cmake"
}

# configure_for_windows BUILD_FOLDER QT_PREFIX [CMAKE_OPTION...]: configures this project for
# Windows in the build folder, against the Qt for Windows in the prefix.
configure_for_windows() {
    local build=$1 qt=$2
    shift 2
    # shellcheck disable=SC2154 # root is set by the sourcing script
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
        "${qt_host_options[@]}" "$@"
}

# start_wine_prefix FOLDER: makes a fresh 64-bit Wine prefix in FOLDER (below a folder the caller
# removes; call stop_wine on the way out) and sets it up for this shell and the programs it
# starts, so that nothing of an earlier run or of the user's ~/.wine counts.
start_wine_prefix() {
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
    # No Mono or Gecko install prompts: nothing run here needs either.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    if ! wineboot --init >"$WINEPREFIX.log" 2>&1; then
        cat "$WINEPREFIX.log" >&2
        rm -f "$WINEPREFIX.log"
        return 1
    fi
    rm -f "$WINEPREFIX.log"
    wineserver -w
}

# stop_wine: ends every Wine process of the prefix.
stop_wine() {
    wineserver -k 2>/dev/null || true
}
