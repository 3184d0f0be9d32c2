# Queued vertices are drawn with whatever target, filter and blend mode hold when
# the batch is handed to SDL, so only batch.cpp may change those or destroy a
# texture, each time handing the batch over first. Fails with file:line for every
# other backend file that calls SDL for one of them.
#   cmake -DROOT=<source root> -P render_fence.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

set(fenced SDL_SetRenderTarget SDL_SetTextureScaleMode SDL_SetTextureBlendMode
           SDL_DestroyTexture)
list(JOIN fenced "|" pattern)
file(GLOB_RECURSE files ${ROOT}/platform/sdl/*.cpp ${ROOT}/platform/sdl/*.h)
list(FILTER files EXCLUDE REGEX "/render/batch\\.cpp$")
set(faults "")
foreach(file ${files})
  source_lines(${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "(${pattern})[ \t]*\\(")
      file(RELATIVE_PATH name ${ROOT} ${file})
      string(APPEND faults "${name}:${number}: ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "only batch.cpp may call these; use its Change* and DestroyTexture:\n${faults}")
endif()
