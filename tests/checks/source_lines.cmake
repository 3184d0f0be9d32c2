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

# The includes of every file under ROOT/<folder> that break a folder's rule, as
# "<file>:<line>: includes <header>, <why>" lines appended to out: with MATCHING,
# those whose header matches pattern, quoted or angled; with NOT_MATCHING, the
# quoted ones whose header does not (the system's own headers are always allowed).
function(folder_include_faults folder mode pattern why out)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*)
  set(faults "${${out}}")
  foreach(file ${files})
    source_lines(${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      set(form "[\"<]([^\">]*)[\">]")
      if(mode STREQUAL "NOT_MATCHING")
        set(form "\"([^\"]*)\"")
      endif()
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*${form}")
        set(header ${CMAKE_MATCH_1})
        set(hit FALSE)
        if(header MATCHES "${pattern}")
          set(hit TRUE)
        endif()
        if((mode STREQUAL "MATCHING" AND hit) OR (mode STREQUAL "NOT_MATCHING" AND NOT hit))
          file(RELATIVE_PATH name ${ROOT} ${file})
          string(APPEND faults "${name}:${number}: includes ${header}, ${why}\n")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()
