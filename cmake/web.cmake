# The game for the browser, configured with emcmake (scripts/web runs it). The
# same SDL backend as on the desktop, linked against SDL2, SDL2_ttf and freetype
# built for WebAssembly from Debian's sources (cmake/sdl-from-prefix.cmake), and
# against the module's own JavaScript (platform/web/module_library.js). The result
# is a folder of static files, site/: the page (the files of platform/web/ named
# below, and the shared numbers as script and style sheet), the script, the module
# and one data file with the pictures and the font, which the page loads before the
# module starts (its id in the script taken from its content:
# cmake/web-package-id.cmake), stored gzip-compressed under its own name; the
# manifest's icons; and the service worker sw.js,
# which keeps all of them as one set for play offline (cmake/web-worker.cmake fills
# platform/web/sw.js.in).
set(QUIVALINE_WEB_ART_DIR "" CACHE PATH "Folder holding the game's pictures, drawn by a native quivaline-artgen")
if(NOT IS_DIRECTORY "${QUIVALINE_WEB_ART_DIR}")
  message(FATAL_ERROR "QUIVALINE_WEB_ART_DIR must name the folder of the drawn pictures")
endif()
# Apart from the pictures: the data file packs every file of that folder.
set(QUIVALINE_WEB_ICON_DIR "" CACHE PATH "Folder holding the page's icons, drawn by quivaline-artgen --web-icons")
if(NOT IS_DIRECTORY "${QUIVALINE_WEB_ICON_DIR}")
  message(FATAL_ERROR "QUIVALINE_WEB_ICON_DIR must name the folder of the page's icons")
endif()

set(QUIVALINE_WEB_SITE ${CMAKE_BINARY_DIR}/site)
find_program(QUIVALINE_GZIP gzip REQUIRED)
find_program(QUIVALINE_TERSER terser REQUIRED)
# The page's files, by name: only these of platform/web/ go into the site, and so
# into the worker's set; the folder's other files are build inputs, and a file
# left lying there never ships. The icons are those the manifest names.
set(QUIVALINE_WEB_PAGE_FILES index.html page.js touch.js touch.css quivaline.webmanifest)
set(QUIVALINE_WEB_ICON_FILES icon-192.png icon-512.png)
set(QUIVALINE_WEB_LIBRARY ${QUIVALINE_ROOT}/platform/web/module_library.js)
# The font (cmake/font.cmake) sits beside the pictures in the data file, cut down
# to the printable ASCII characters, the only ones the game draws (kFirstGlyph to
# kLastGlyph, platform/sdl/render/text.cpp): 17 kB instead of 343 kB (13 kB
# instead of 205 kB gzip'd). The glyphs keep their outlines, hinting and
# metrics, so each one is drawn exactly as from the whole font. A character
# added to the game beyond ASCII must be added here too, or it is drawn blank.
set(QUIVALINE_WEB_FONT_PATH /font/${QUIVALINE_FONT_NAME})
find_program(QUIVALINE_PYFTSUBSET pyftsubset REQUIRED)
set(QUIVALINE_WEB_FONT ${CMAKE_BINARY_DIR}/font/${QUIVALINE_FONT_NAME})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/font)
execute_process(
  COMMAND ${QUIVALINE_PYFTSUBSET} ${QUIVALINE_FONT} --unicodes=U+0020-007E
          --output-file=${QUIVALINE_WEB_FONT}
  RESULT_VARIABLE subset_result ERROR_QUIET)
if(NOT subset_result EQUAL 0)
  message(FATAL_ERROR "pyftsubset could not cut down ${QUIVALINE_FONT}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUIVALINE_FONT})

function(quivaline_web_game target)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${QUIVALINE_WEB_SITE})
  # ASYNCIFY lets the game keep its own blocking loop: presenting a frame unwinds
  # to the browser and resumes at the next animation frame
  # (platform/sdl/browser/frame_pacing.cpp), and while the game loads, handing
  # the thread back every few tens of milliseconds unwinds to the browser and
  # resumes in its next task (platform/sdl/system/load_yield.cpp).
  # The two imports that unwind are the library's wait for an animation frame and
  # its hand-back, and only the functions that lead to them directly are made
  # resumable: from main through the scene loop to the present, and through
  # DxLib_Init, LoadGraph and the event pump to the hand-back. Instrumenting every
  # function that calls through a pointer as well, most of SDL and freetype, made
  # the module a third larger. That holds only while no call through a pointer is
  # on the way to either and nothing else yields: SDL's own yields are off
  # (platform/sdl/device/lifecycle.cpp); a yield from anywhere else stops the game
  # with "invalid state", which the browser tests would show at once.
  # GL_PREINITIALIZED_CONTEXT takes the canvas's WebGL context from the page
  # (Module.preinitializedWebGLContext, platform/web/page.js), which makes it
  # while the files download.
  # EXIT_RUNTIME makes the end of WinMain reach the page's onExit, which offers a
  # new game. The data file is fetched by the page itself (Module.getPreloadedPackage),
  # so it can show progress and catch a short file.
  target_link_options(${target} PRIVATE
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536
    -sASYNCIFY_IMPORTS=quivaline_next_animation_frame,quivaline_hand_back -sASYNCIFY_IGNORE_INDIRECT=1
    "SHELL:--js-library ${QUIVALINE_WEB_LIBRARY}"
    -sGL_PREINITIALIZED_CONTEXT=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sEXIT_RUNTIME=1 -sENVIRONMENT=web -sUSE_SDL=0
    "SHELL:--preload-file ${QUIVALINE_WEB_ART_DIR}@/img"
    "SHELL:--preload-file ${QUIVALINE_WEB_FONT}@${QUIVALINE_WEB_FONT_PATH}")
  # The data file, 6.7 MB of BMP pictures and the font, is then compressed in
  # place to a fifth: many hosts send application/octet-stream as it is, and a
  # phone on mobile data would pay for every byte. The page unpacks it with the
  # browser's DecompressionStream while it downloads (platform/web/page.js). The
  # name stays .data, not .gz: a host that maps .gz to Content-Encoding would
  # have the browser unpack it before the service worker checks its hash.
  # -n leaves the name and time out of the header, so one commit builds the same
  # bytes (scripts/release).
  # The toolchain's script is only stripped of spaces; Debian's terser (the
  # toolchain's own --closure needs a compiler Debian does not package) also
  # shortens its local names and folds its code: 198 kB to 150 kB, after the
  # data file's id is written in. Names the page reads (Module["..."]) are
  # properties, which it leaves alone. Debian's terser finds its own modules
  # only in Debian's shared folder.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DQUIVALINE_WEB_SCRIPT=${QUIVALINE_WEB_SITE}/${target}.js
            -DQUIVALINE_WEB_DATA=${QUIVALINE_WEB_SITE}/${target}.data
            -P ${QUIVALINE_ROOT}/cmake/web-package-id.cmake
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${QUIVALINE_TERSER}
            ${QUIVALINE_WEB_SITE}/${target}.js --compress --mangle
            --output ${QUIVALINE_WEB_SITE}/${target}.js
    COMMAND ${QUIVALINE_GZIP} -9 -n -f ${QUIVALINE_WEB_SITE}/${target}.data
    COMMAND ${CMAKE_COMMAND} -E rename ${QUIVALINE_WEB_SITE}/${target}.data.gz
            ${QUIVALINE_WEB_SITE}/${target}.data
    VERBATIM)
  file(GLOB art CONFIGURE_DEPENDS ${QUIVALINE_WEB_ART_DIR}/*.bmp)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${art} ${QUIVALINE_WEB_FONT}
                                                            ${QUIVALINE_WEB_LIBRARY})

  # Copied as they stand.
  list(TRANSFORM QUIVALINE_WEB_PAGE_FILES PREPEND ${QUIVALINE_ROOT}/platform/web/
       OUTPUT_VARIABLE page_sources)
  list(TRANSFORM QUIVALINE_WEB_ICON_FILES PREPEND ${QUIVALINE_WEB_ICON_DIR}/
       OUTPUT_VARIABLE icon_sources)
  list(APPEND page_sources ${icon_sources} ${QUIVALINE_SHARED_NUMBERS_DIR}/shared_numbers.js
       ${QUIVALINE_SHARED_NUMBERS_DIR}/shared_numbers.css)
  set(page_files)
  foreach(source IN LISTS page_sources)
    get_filename_component(name ${source} NAME)
    list(APPEND page_files ${QUIVALINE_WEB_SITE}/${name})
  endforeach()
  # The pictures of link previews (index.html) and of the install prompt (the
  # manifest's screenshots), from the store page's own screenshots, under names
  # the page and the manifest keep whatever picture is behind them.
  list(APPEND page_sources ${QUIVALINE_ROOT}/docs/screenshots/stage-1.png
       ${QUIVALINE_ROOT}/docs/phone-portrait.png)
  list(APPEND page_files ${QUIVALINE_WEB_SITE}/preview-wide.png
       ${QUIVALINE_WEB_SITE}/preview-upright.png)
  foreach(source target_file IN ZIP_LISTS page_sources page_files)
    add_custom_command(
      OUTPUT ${target_file}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${target_file}
      DEPENDS ${source}
      VERBATIM)
  endforeach()

  # The worker names a hash of every other file of the site, so it is made last
  # and again whenever any of them changes: the module (through the target), a
  # page file, or the worker's own source.
  set(worker_script ${QUIVALINE_ROOT}/cmake/web-worker.cmake)
  add_custom_command(
    OUTPUT ${QUIVALINE_WEB_SITE}/sw.js
    COMMAND ${CMAKE_COMMAND} -DQUIVALINE_WEB_SITE=${QUIVALINE_WEB_SITE} -P ${worker_script}
    DEPENDS ${target} ${page_files} ${worker_script} ${QUIVALINE_ROOT}/platform/web/sw.js.in
    COMMENT "Naming the site's files in its service worker"
    VERBATIM)
  add_custom_target(quivaline_site ALL DEPENDS ${target} ${page_files} ${QUIVALINE_WEB_SITE}/sw.js)
endfunction()
