# SDL2 and SDL2_ttf (with freetype) for a cross build: the static libraries that
# scripts/windows and scripts/web build from Debian's sources into a prefix named
# by CMAKE_FIND_ROOT_PATH. The rest of the build knows them by the same target
# name as the native build's pkg-config modules.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
add_library(PkgConfig::QUIVALINE_SDL INTERFACE IMPORTED)
# SDL2_ttf releases differ in the name they give their static library's target.
if(TARGET SDL2_ttf::SDL2_ttf-static)
  target_link_libraries(PkgConfig::QUIVALINE_SDL INTERFACE SDL2_ttf::SDL2_ttf-static)
else()
  target_link_libraries(PkgConfig::QUIVALINE_SDL INTERFACE SDL2_ttf::SDL2_ttf)
endif()
target_link_libraries(PkgConfig::QUIVALINE_SDL INTERFACE SDL2::SDL2-static)
