# state/ holds the game record and its plain values only: every folder of the game
# builds on it, so a header it takes from a folder above (app/, projectile/,
# platform/, ...) would tie the record to the loop or a subsystem's logic. Fails
# with file:line for every quoted include in state/ that is not state/'s own.
#   cmake -DROOT=<source root> -P state_includes.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

file(GLOB_RECURSE files ${ROOT}/state/*)
set(faults "")
foreach(file ${files})
  source_lines(${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
      set(header ${CMAKE_MATCH_1})
      if(NOT header MATCHES "^state/")
        file(RELATIVE_PATH name ${ROOT} ${file})
        string(APPEND faults "${name}:${number}: includes ${header}, from above state/\n")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "state/ reaches up:\n${faults}")
endif()
