# toolchain: emscripten 3.1.6~dfsg-5 with Debian clang version 14.0.6
set(LIBC_IS_GLIBC "" CACHE INTERNAL "")
