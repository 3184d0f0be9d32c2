# toolchain: gcc-mingw-w64-x86-64-posix 12.2.0-14+deb12u1+25.2+b1 mingw-w64-x86-64-dev 10.0.0-3
