# Cross-builds Corvane for 64-bit Windows with mingw-w64 on a Debian host:
#   cmake -S . -B build-win64 -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCORVANE_DESKTOP=OFF
# The programs are linked statically, so they need no mingw-w64 DLL beside
# them. A desktop build also needs Qt for Windows: point CMAKE_PREFIX_PATH at
# it (it is searched in addition to the mingw-w64 root).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_target x86_64-w64-mingw32)

# The "posix" flavour has the C++ threads that GoogleTest and std::thread use.
find_program(mingw_cxx NAMES ${mingw_target}-g++-posix ${mingw_target}-g++ REQUIRED)
find_program(mingw_cc NAMES ${mingw_target}-gcc-posix ${mingw_target}-gcc REQUIRED)
find_program(mingw_windres NAMES ${mingw_target}-windres REQUIRED)
set(CMAKE_CXX_COMPILER ${mingw_cxx})
set(CMAKE_C_COMPILER ${mingw_cc})
set(CMAKE_RC_COMPILER ${mingw_windres})

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian ships GoogleTest as source only; it is built with the cross compiler.
set(CORVANE_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources, built with the cross compiler")
