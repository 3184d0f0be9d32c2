# The Windows zip's name, which is also the name of the one folder inside it.
# Read by the Windows build, whose CPack makes the zip
# (packaging/windows/CMakeLists.txt), by the native build's tests, which find
# the zip in a Windows build folder by it (tests/CMakeLists.txt), and by the
# release and its check (quivaline_release_downloads in
# scripts/release-functions.sh), which read this line as text: it stays one
# set() naming the zip by ${Quivaline_VERSION} alone.
set(QUIVALINE_WINDOWS_ZIP_NAME quivaline-${Quivaline_VERSION}-windows-x64)
