# Cross build for 64-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix, or
# g++-mingw-w64-x86-64). Use with -DCMAKE_TOOLCHAIN_FILE=<this file>; Qt for Windows (see
# scripts/build-qt-windows.sh) is found through -DCMAKE_PREFIX_PATH=<its prefix>.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(calendora_mingw x86_64-w64-mingw32)
# The posix thread model first (std::thread and std::mutex need it with older MinGW headers).
find_program(CMAKE_C_COMPILER NAMES ${calendora_mingw}-gcc-posix ${calendora_mingw}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${calendora_mingw}-g++-posix ${calendora_mingw}-g++
             REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${calendora_mingw}-windres)

# Libraries, headers and CMake packages only from the MinGW tree and the prefixes given in
# CMAKE_PREFIX_PATH (a Windows Qt), never from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${calendora_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
