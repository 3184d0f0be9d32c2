# toolchain: emscripten 3.1.6~dfsg-5 with Debian clang version 14.0.6
set(HAVE_FCNTL_H "1" CACHE INTERNAL "")
set(HAVE_UNISTD_H "1" CACHE INTERNAL "")
