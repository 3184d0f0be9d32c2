# quivaline.exe: a GUI program (no console window on a double-click), whose own
# entry turns what it prints on standard error into message boxes; the game's
# icon and version in its resources; the C++ runtime and winpthreads linked in,
# so it imports only Windows' own DLLs. The font ships beside it.
set(QUIVALINE_WINDOWS_ICON "" CACHE FILEPATH
    "The .ico the art generator draws (scripts/windows passes it)")
if(NOT QUIVALINE_WINDOWS_ICON)
  message(FATAL_ERROR "Set QUIVALINE_WINDOWS_ICON to the art generator's icon.ico")
endif()
configure_file(${QUIVALINE_ROOT}/platform/windows/quivaline.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/quivaline.rc @ONLY)
configure_file(${QUIVALINE_ROOT}/platform/windows/quivaline.manifest.in
               ${CMAKE_CURRENT_BINARY_DIR}/quivaline.manifest @ONLY)
enable_language(RC)
add_executable(quivaline WIN32 ${QUIVALINE_ROOT}/platform/windows/main.cpp
               ${QUIVALINE_ROOT}/platform/windows/error_boxes.cpp ${CMAKE_CURRENT_BINARY_DIR}/quivaline.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quivaline.rc PROPERTIES
                            OBJECT_DEPENDS
                            "${QUIVALINE_WINDOWS_ICON};${CMAKE_CURRENT_BINARY_DIR}/quivaline.manifest")
# The header carries no link time, so two builds of one commit give the same
# .exe whenever and wherever they were linked (Windows reads the field only to
# match debug symbols, which a release strips).
target_link_options(quivaline PRIVATE -static -Wl,--no-insert-timestamp)
