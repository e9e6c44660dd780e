# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler (posix
# threads, which GoogleTest needs). The same file builds Qt for Windows
# (tools/build-qt-windows.sh) and the program against it; the programs and
# tests run under Wine.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
#         -DQUADRATIK_QT_WINDOWS=<Qt for Windows> -DQT_HOST_PATH=/usr
# Without QUADRATIK_QT_WINDOWS only what needs no Qt can be built
# (-DQUADRATIK_WITH_WINDOW=OFF).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages come only from the MinGW-w64 sysroot and
# the Qt built for Windows, never from the Linux system (its zlib or png
# headers would slip in). Programs (moc, uic, rcc) are the host's.
set(QUADRATIK_QT_WINDOWS "" CACHE PATH "Install prefix of Qt built for Windows")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUADRATIK_QT_WINDOWS})
set(CMAKE_PREFIX_PATH ${QUADRATIK_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ and threads runtimes of MinGW are DLLs in the compiler's folders;
# linking them in keeps each .exe runnable on its own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE})
