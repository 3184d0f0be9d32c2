# The window's icon, compiled into the SDL backend (platform/sdl/system/window_icon.cpp)
# wherever the backend is built for this machine. The art generator draws it as
# C++ source at build time: the tools' own generator, or where the tools are left
# out, one built only for this (its pictures and desktop icons stay out of the
# build).
#
# A cross build has no icon compiled in: its art generator would be built for the
# target and could not run here. The Windows program carries the icon as a
# resource instead (cmake/windows-program.cmake), and a browser tab shows the
# page's.
if(CMAKE_CROSSCOMPILING)
  return()
endif()
if(NOT TARGET quivaline_artgen)
  add_subdirectory(${QUIVALINE_ROOT}/tools/artgen ${CMAKE_CURRENT_BINARY_DIR}/tools/artgen
                   EXCLUDE_FROM_ALL)
endif()

set(QUIVALINE_WINDOW_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/window_icon)
set(QUIVALINE_WINDOW_ICON ${QUIVALINE_WINDOW_ICON_DIR}/quivaline_window_icon.inc)
add_custom_command(
  OUTPUT ${QUIVALINE_WINDOW_ICON}
  COMMAND quivaline_artgen --window-icon ${QUIVALINE_WINDOW_ICON}
  DEPENDS quivaline_artgen
  COMMENT "Drawing the window's icon into ${QUIVALINE_WINDOW_ICON}"
  VERBATIM)
add_custom_target(quivaline_window_icon DEPENDS ${QUIVALINE_WINDOW_ICON})
add_dependencies(kit_sdl quivaline_window_icon)
target_include_directories(kit_sdl PRIVATE ${QUIVALINE_WINDOW_ICON_DIR})
target_compile_definitions(kit_sdl PRIVATE QUIVALINE_WINDOW_ICON=1)
