# The numbers of platform/shared_numbers.txt reach the C++, the page's script and its
# style sheet only through what cmake/shared-numbers.cmake makes of the list; SDL's own
# values are held to it by the made header's static_asserts. What is left by hand must
# agree with the list, or the page and the game part silently: a canvas of another
# first size, a touch button that holds nothing. Fails with file:line for
#   - the canvas's width or height in index.html other than the frame's;
#   - a data-pad anywhere in the page that names no pad button of the list;
#   - a name of the list given a number by hand in the backend or the page, in its
#     C++, JavaScript or CSS spelling (kFrameWidth = 640, FRAME_WIDTH: 640,
#     --frame-width: 640), which would not follow the list.
#   cmake -DROOT=<source root> -P shared_numbers.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)
include(${ROOT}/cmake/shared-numbers.cmake)

quivaline_read_shared_numbers(${ROOT}/platform/shared_numbers.txt number)
set(pads "")
set(spellings "")
foreach(name IN LISTS number_NAMES)
  quivaline_shared_number_names(${name} cpp js css)
  if(number_${name}_EQUALS MATCHES "^SDL_CONTROLLER_BUTTON_")
    list(APPEND pads ${js})
  endif()
  list(APPEND spellings ${cpp} ${js} ${css})
endforeach()
list(JOIN spellings "|" spelled)

list(JOIN pads ", " pad_names)
set(faults "")
file(GLOB page ${ROOT}/platform/web/*)
file(GLOB_RECURSE backend ${ROOT}/platform/sdl/*.cpp ${ROOT}/platform/sdl/*.h)
foreach(file ${page} ${backend})
  file(RELATIVE_PATH where ${ROOT} ${file})
  source_lines(${file} lines)
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line MATCHES "<canvas[^>]*id=\"canvas\"")
      foreach(side width height)
        if(NOT line MATCHES " ${side}=\"([0-9]+)\"")
          string(APPEND faults "${where}:${line_number}: the canvas has no ${side}\n")
        elseif(NOT CMAKE_MATCH_1 STREQUAL number_frame-${side})
          string(APPEND faults "${where}:${line_number}: the canvas's ${side} is ${CMAKE_MATCH_1}, "
                               "the frame's ${number_frame-${side}}\n")
        endif()
      endforeach()
    endif()
    string(REGEX MATCHALL "data-pad=[\"'][^\"']*[\"']" named "${line}")
    foreach(attribute IN LISTS named)
      string(REGEX REPLACE "^data-pad=.(.*).$" "\\1" pad "${attribute}")
      if(NOT pad IN_LIST pads)
        string(APPEND faults "${where}:${line_number}: data-pad \"${pad}\" is no pad button of "
                             "the list (${pad_names})\n")
      endif()
    endforeach()
    if(line MATCHES "(^|[^A-Za-z0-9_-])(${spelled})[ \t]*[=:][ \t]*-?[0-9.]")
      string(APPEND faults "${where}:${line_number}: ${CMAKE_MATCH_2} is given a number by hand\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "the page or the backend disagrees with platform/shared_numbers.txt:\n"
                      "${faults}")
endif()
