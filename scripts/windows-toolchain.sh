# shellcheck shell=bash
# Sourced by the Windows scripts, which set root to the clone: the MinGW-w64 target, and how CMake
# builds for it with the host tools of Debian's Qt (Qt for Windows is built by
# scripts/build-qt-windows.sh).
# shellcheck disable=SC2034 # read by the scripts that source this file
mingw=x86_64-w64-mingw32
qt_host_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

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
