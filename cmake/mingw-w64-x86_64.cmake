# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain. The
# posix flavour is the one whose libstdc++ has std::thread and std::mutex.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUIVALINE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUIVALINE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUIVALINE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUIVALINE_MINGW_TRIPLE}-windres)

# Libraries built for Windows go under a prefix of their own; list it in
# CMAKE_FIND_ROOT_PATH (or CMAKE_PREFIX_PATH) from the command line.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUIVALINE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
