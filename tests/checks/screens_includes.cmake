# screens/ draws the menus and the HUD and writes the scene selector (state/scene.h);
# app/ runs them from the scene loop. A header of app/ taken into screens/ would
# tie the two folders into a circle, so that neither builds or is tested without
# the other. Fails with file:line for every include in screens/ of a header of app/.
#   cmake -DROOT=<source root> -P screens_includes.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

file(GLOB_RECURSE files ${ROOT}/screens/*)
set(faults "")
foreach(file ${files})
  source_lines(${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
      set(header ${CMAKE_MATCH_1})
      if(header MATCHES "^app/")
        file(RELATIVE_PATH name ${ROOT} ${file})
        string(APPEND faults "${name}:${number}: includes ${header}, from app/ above screens/\n")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "screens/ reaches up into app/:\n${faults}")
endif()
