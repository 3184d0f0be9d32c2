# Shared by the source checks: text as a CMake list, one element a line, with the
# characters a list would take apart (; [ ]) swapped for stand-ins that no source
# holds, so element i is line i + 1.

function(lines_of text out)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(source_lines file out)
  file(READ ${file} text)
  lines_of("${text}" lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
