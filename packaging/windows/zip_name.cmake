# The Windows zip's name, which is also the name of the one folder inside it.
# Read by the Windows build, whose CPack makes the zip
# (packaging/windows/CMakeLists.txt), and by the native build's tests, which find
# the zip in a Windows build folder by it (tests/CMakeLists.txt).
set(QUIVALINE_WINDOWS_ZIP_NAME quivaline-${Quivaline_VERSION}-windows-x64)
