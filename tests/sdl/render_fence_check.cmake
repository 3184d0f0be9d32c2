# Queued vertices are drawn with whatever target, filter and blend mode hold when
# the batch is handed to SDL, so only batch.cpp may change those or destroy a
# texture, each time handing the batch over first. Fails naming every other
# backend file and line that calls SDL for one of them.
# Usage: cmake -DSOURCES=<platform/sdl folder> -P render_fence_check.cmake
set(fenced SDL_SetRenderTarget SDL_SetTextureScaleMode SDL_SetTextureBlendMode
           SDL_DestroyTexture)
list(JOIN fenced "|" pattern)
file(GLOB sources ${SOURCES}/*.cpp ${SOURCES}/*.h)
set(found "")
foreach(source ${sources})
  get_filename_component(name ${source} NAME)
  if(name STREQUAL "batch.cpp")
    continue()
  endif()
  file(STRINGS ${source} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "(${pattern})[ ]*\\(")
      string(APPEND found "\n  ${name}:${number}: ${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "only batch.cpp may call these; use its Change* and DestroyTexture:${found}")
endif()
