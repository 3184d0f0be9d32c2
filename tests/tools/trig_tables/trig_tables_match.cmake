# state/trig_tables.h is the output of quivaline-trig-tables, byte for byte: a hand
# edit of a constant, or a change to the tool not carried into the header, fails
# here with the first line that differs.
#   cmake -DTOOL=<quivaline-trig-tables> -DTABLES=<state/trig_tables.h> -P trig_tables_match.cmake
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${TOOL} OUTPUT_VARIABLE generated RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${status}")
endif()
file(READ ${TABLES} committed)
if(generated STREQUAL committed)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../checks/source_lines.cmake)
lines_of("${generated}" want)
lines_of("${committed}" have)
list(LENGTH want wantCount)
list(LENGTH have haveCount)
set(number 0)
foreach(line IN LISTS want)
  if(number GREATER_EQUAL haveCount)
    break()
  endif()
  list(GET have ${number} old)
  math(EXPR number "${number} + 1")
  if(NOT old STREQUAL line)
    message(FATAL_ERROR "${TABLES}:${number} differs from the tool's output:\n"
                        "  file: ${old}\n  tool: ${line}\n"
                        "Run quivaline-trig-tables > state/trig_tables.h")
  endif()
endforeach()
message(FATAL_ERROR "${TABLES} has ${haveCount} lines, the tool's output ${wantCount}")
