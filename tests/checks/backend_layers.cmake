# The SDL backend's folders lean one way: device/ makes, remakes and ends the
# window and the renderer and may use every other folder; render/ draws with the
# renderer it is handed and never reaches back into device/, or a line moved in
# the renderer's start-up would silently change what a draw finds. Fails with
# file:line for every include across the arrows below, and for every call from
# render/ of a function device/ declares or defines for the kit.
#   cmake -DROOT=<source root> -P backend_layers.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

set(sdl ${ROOT}/platform/sdl)
# What each folder may include of the backend, besides its own headers.
set(allowed_device "device|render|input|system|browser|testing\\.h")
set(allowed_render "render|system|testing\\.h")
set(allowed_input "input")
set(allowed_system "system|testing\\.h")
set(allowed_browser "browser|input")

# The functions render/ must not call: those device/'s headers declare, the kit
# calls device/ defines (ScreenFlip, ProcessMessage...), and testing.h's window and
# renderer, which are device/'s own.
set(device_calls MainWindow MainRenderer)
file(GLOB device_files ${sdl}/device/*)
foreach(file ${device_files})
  source_lines(${file} lines)
  foreach(line IN LISTS lines)
    if(file MATCHES "\\.h$" AND line MATCHES "^[A-Za-z_].*[ *&]([A-Za-z_][A-Za-z0-9_]*)\\(")
      list(APPEND device_calls ${CMAKE_MATCH_1})
    elseif(line MATCHES "^(int|const char\\*) ([A-Za-z_][A-Za-z0-9_]*)\\(")
      list(APPEND device_calls ${CMAKE_MATCH_2})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES device_calls)
list(JOIN device_calls "|" calls)

set(faults "")
foreach(folder device render input system browser)
  file(GLOB_RECURSE files ${sdl}/${folder}/*)
  foreach(file ${files})
    file(RELATIVE_PATH name ${ROOT} ${file})
    source_lines(${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"platform/sdl/([^\"]*)\"")
        set(header ${CMAKE_MATCH_1})
        if(NOT header MATCHES "^(${allowed_${folder}})(/|$)")
          string(APPEND faults "${name}:${number}: ${folder}/ includes platform/sdl/${header}\n")
        endif()
      elseif(folder STREQUAL "render")
        string(REGEX REPLACE "//.*" "" code "${line}")
        if(code MATCHES "(^|[^A-Za-z0-9_])(${calls})[ \t]*\\(")
          string(APPEND faults "${name}:${number}: render/ calls device/'s ${CMAKE_MATCH_2}\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "the SDL backend's folders reach the wrong way:\n${faults}")
endif()
