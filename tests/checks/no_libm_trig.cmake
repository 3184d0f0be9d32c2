# Game code takes its sine, cosine and arc tangent from state/trig.h alone: the C
# libraries of the three targets round them differently in the last bit, and one bit
# parts the game within seconds (docs/determinism.md). Fails with file:line for every
# call of a C library trigonometric function in the game's folders, comments aside.
#   cmake -DROOT=<source root> -P no_libm_trig.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

set(folders app screens stage enemy projectile player state)
# sin sinf sinl sinh asin asinh ... atan2f sincos, with or without std:: or ::, then "(".
set(call "(^|[^A-Za-z0-9_.>])(std::|::)?(a?(sin|cos|tan)h?|atan2|sincos)[fl]?[ \t]*\\(")
set(faults "")
foreach(folder ${folders})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file ${files})
    source_lines(${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(code MATCHES "${call}")
        file(RELATIVE_PATH name ${ROOT} ${file})
        string(APPEND faults "${name}:${number}: ${CMAKE_MATCH_0}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "C library trigonometry in game code (use state/trig.h):\n${faults}")
endif()
