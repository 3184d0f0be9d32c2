# screens/ draws the menus and the HUD and writes the scene selector (state/scene.h);
# app/ runs them from the scene loop. A header of app/ taken into screens/ would
# tie the two folders into a circle, so that neither builds or is tested without
# the other. Fails with file:line for every include in screens/ of a header of app/.
#   cmake -DROOT=<source root> -P screens_includes.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

set(faults "")
folder_include_faults(screens MATCHING "^app/" "from app/ above screens/" faults)
if(faults)
  message(FATAL_ERROR "screens/ reaches up into app/:\n${faults}")
endif()
