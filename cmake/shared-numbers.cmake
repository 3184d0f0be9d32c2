# The numbers of platform/shared_numbers.txt, read once and written for each side that
# uses them. Included by the top CMakeLists.txt, which writes them at every configure
# (native, Windows and web builds alike, since the backend's C++ needs the header
# everywhere), and by tests/checks/shared_numbers.cmake, which reads the list with the
# same parser.

# Reads the list into <prefix>_NAMES (its names in order) and, for each name,
# <prefix>_<name> (the value) and <prefix>_<name>_EQUALS (the SDL constant it must
# equal, or empty). A malformed line stops CMake with its line number: a constant
# silently missing on one side would surface only as a page that misbehaves.
function(quivaline_read_shared_numbers list prefix)
  file(READ ${list} text)
  if(text MATCHES "[;\\[\\]]")
    message(FATAL_ERROR "${list}: holds ; [ or ], which a CMake list would take apart")
  endif()
  string(REPLACE "\n" ";" lines "${text}")
  set(names "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([a-z][a-z0-9]*(-[a-z0-9]+)*)[ \t]+(-?[0-9]+(\\.[0-9]+)?)([ \t]+([A-Za-z_][A-Za-z0-9_:]*))?$")
      message(FATAL_ERROR "${list}:${number}: not \"name value [SDL constant]\": ${line}")
    endif()
    set(name ${CMAKE_MATCH_1})
    if(name IN_LIST names)
      message(FATAL_ERROR "${list}:${number}: ${name} is named twice")
    endif()
    list(APPEND names ${name})
    set(${prefix}_${name} ${CMAKE_MATCH_3} PARENT_SCOPE)
    set(${prefix}_${name}_EQUALS "${CMAKE_MATCH_6}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_NAMES ${names} PARENT_SCOPE)
endfunction()

# The name as each side spells it: frame-width is kFrameWidth in C++, FRAME_WIDTH in
# JavaScript, --frame-width in CSS.
function(quivaline_shared_number_names name cpp js css)
  string(REPLACE "-" ";" words ${name})
  set(camel "")
  foreach(word IN LISTS words)
    string(SUBSTRING ${word} 0 1 first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${first} first)
    string(APPEND camel ${first}${rest})
  endforeach()
  string(TOUPPER ${name} upper)
  string(REPLACE "-" "_" upper ${upper})
  set(${cpp} k${camel} PARENT_SCOPE)
  set(${js} ${upper} PARENT_SCOPE)
  set(${css} --${name} PARENT_SCOPE)
endfunction()

# Rewritten only when its text changes, so a configure that changes nothing rebuilds
# nothing that includes or copies it.
function(quivaline_write_if_changed file text)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${file} "${text}")
endfunction()

# Writes <folder>/shared_numbers.h, .js and .css from the list, and has CMake
# configure again when the list changes.
function(quivaline_write_shared_numbers list folder)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  quivaline_read_shared_numbers(${list} number)
  file(RELATIVE_PATH source ${QUIVALINE_ROOT} ${list})
  set(made "Made by cmake/shared-numbers.cmake from ${source}, which says what each\nnumber is for: change them there.")

  string(REPLACE "\n" "\n// " cpp_made "${made}")
  set(constants "")
  set(checks "")
  set(js "")
  set(css "")
  foreach(name IN LISTS number_NAMES)
    quivaline_shared_number_names(${name} cpp_name js_name css_name)
    set(value ${number_${name}})
    set(type int)
    if(value MATCHES "\\.")
      set(type double)
    endif()
    string(APPEND constants "constexpr ${type} ${cpp_name} = ${value};\n")
    if(number_${name}_EQUALS)
      set(other ${number_${name}_EQUALS})
      string(APPEND checks "static_assert(shared_numbers::${cpp_name} == ${other},\n"
                           "              \"${source}: ${name} is not ${other}\");\n")
    endif()
    string(APPEND js "  ${js_name}: ${value},\n")
    string(APPEND css "  ${css_name}: ${value};\n")
  endforeach()

  set(header "// ${cpp_made}\n#pragma once\n\n")
  if(checks)
    string(APPEND header "#include <SDL.h>\n\n")
  endif()
  string(APPEND header "namespace shared_numbers {\n\n${constants}\n}  // namespace shared_numbers\n")
  if(checks)
    string(APPEND header "\n${checks}")
  endif()
  quivaline_write_if_changed(${folder}/shared_numbers.h "${header}")

  string(REPLACE "\n" "\n// " js_made "${made}")
  quivaline_write_if_changed(${folder}/shared_numbers.js
    "// ${js_made}\n\"use strict\";\nwindow.quivalineNumbers = Object.freeze({\n${js}});\n")
  quivaline_write_if_changed(${folder}/shared_numbers.css
    "/* ${made} */\n:root {\n${css}}\n")
endfunction()
