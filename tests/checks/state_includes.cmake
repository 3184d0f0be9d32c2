# state/ holds the game record and its plain values only: every folder of the game
# builds on it, so a header it takes from a folder above (app/, projectile/,
# platform/, ...) would tie the record to the loop or a subsystem's logic. Fails
# with file:line for every quoted include in state/ that is not state/'s own.
#   cmake -DROOT=<source root> -P state_includes.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

set(faults "")
folder_include_faults(state NOT_MATCHING "^state/" "from above state/" faults)
if(faults)
  message(FATAL_ERROR "state/ reaches up:\n${faults}")
endif()
