# The font the game draws its text in, where the game carries its own: beside
# quivaline.exe in the Windows zip (packaging/windows) and in the web site's data
# file (cmake/web.cmake). The Linux build asks fontconfig for it instead.
set(QUIVALINE_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf CACHE FILEPATH
    "The font packed with the Windows and web builds")
set(QUIVALINE_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright CACHE FILEPATH
    "The font's licence, packed beside it in the Windows zip")
if(NOT EXISTS "${QUIVALINE_FONT}")
  message(FATAL_ERROR "no font at ${QUIVALINE_FONT} (the Debian package fonts-dejavu-core brings it)")
endif()
# The game looks for the font by this name beside itself or in the site's data.
get_filename_component(QUIVALINE_FONT_NAME ${QUIVALINE_FONT} NAME)
