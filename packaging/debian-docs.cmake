# What Debian's policy asks of a package's documents, written at configure time
# from LICENSE and NEWS.md (each a configure dependency, so an edit is picked up):
#   share/doc/quivaline/copyright      LICENSE in the machine-readable copyright format
#   share/doc/quivaline/changelog.gz   one entry per NEWS.md heading, in Debian's format
#   share/doc/quivaline/NEWS.md.gz     the release notes themselves
#   share/man/man6/quivaline.6.gz
# gzip -9n: the highest compression, and no name or time in the header, so the
# same sources give the same bytes.

set(QUIVALINE_CONTACT "The Quivaline authors <authors@quivaline.invalid>" CACHE STRING
    "Name <address> of the package's maintainer, for the .deb and its changelog")
set(QUIVALINE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quivaline)
set(docs ${CMAKE_CURRENT_BINARY_DIR}/doc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUIVALINE_ROOT}/LICENSE
                                                              ${QUIVALINE_ROOT}/NEWS.md)
find_program(QUIVALINE_GZIP gzip REQUIRED)

function(quivaline_gzip source destination)
  execute_process(COMMAND ${QUIVALINE_GZIP} -9nc ${source} OUTPUT_FILE ${destination}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
endfunction()

# Copyright: the zlib text of LICENSE, each line indented, blank lines as " .".
file(READ ${QUIVALINE_ROOT}/LICENSE licence)
if(NOT licence MATCHES "^Copyright \\(C\\) ([^\n]+)\n\n(.+[^\n])\n*$")
  message(FATAL_ERROR "LICENSE does not start with a 'Copyright (C) ...' line and a blank one")
endif()
set(QUIVALINE_COPYRIGHT_HOLDER "${CMAKE_MATCH_1}")
string(REPLACE "\n" "\n " QUIVALINE_LICENCE_TEXT "\n${CMAKE_MATCH_2}")
string(REPLACE "\n \n" "\n .\n" QUIVALINE_LICENCE_TEXT "${QUIVALINE_LICENCE_TEXT}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/copyright.in ${docs}/copyright @ONLY)

# NEWS.md's release headings, "## <version> (<YYYY-MM-DD>)", newest first: the
# software centre's release list (the metainfo) and the changelog's entries.
# Debian's changelog dates carry the weekday (Sakamoto's method, 0 = Sunday).
file(STRINGS ${QUIVALINE_ROOT}/NEWS.md headings REGEX "^## ")
set(QUIVALINE_RELEASES "")
set(changelog "")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
foreach(heading ${headings})
  if(NOT heading MATCHES "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    message(FATAL_ERROR "NEWS.md: '${heading}' is not '## <version> (<YYYY-MM-DD>)'")
  endif()
  set(version ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_2})
  # A leading zero would read as octal.
  math(EXPR month "1${CMAKE_MATCH_3} - 100")
  math(EXPR day "1${CMAKE_MATCH_4} - 100")
  string(APPEND QUIVALINE_RELEASES
         "\n    <release version=\"${version}\" date=\"${year}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}\"/>")
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR index "${month} - 1")
  list(GET month_offsets ${index} offset)
  list(GET months ${index} month_name)
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  list(GET weekdays ${weekday} weekday_name)
  string(APPEND changelog "quivaline (${version}) unstable; urgency=medium\n\n"
         "  * Quivaline ${version}: the release notes are in NEWS.md.gz beside this file.\n\n"
         " -- ${QUIVALINE_CONTACT}  ${weekday_name}, ${CMAKE_MATCH_4} ${month_name} ${year}"
         " 00:00:00 +0000\n\n")
endforeach()
if(NOT headings)
  message(FATAL_ERROR "NEWS.md has no release heading '## <version> (<YYYY-MM-DD>)'")
endif()
file(WRITE ${docs}/changelog "${changelog}")

quivaline_gzip(${docs}/changelog ${docs}/changelog.gz)
quivaline_gzip(${QUIVALINE_ROOT}/NEWS.md ${docs}/NEWS.md.gz)
quivaline_gzip(${CMAKE_CURRENT_SOURCE_DIR}/quivaline.6 ${docs}/quivaline.6.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                       ${CMAKE_CURRENT_SOURCE_DIR}/quivaline.6)
install(FILES ${docs}/copyright ${docs}/changelog.gz ${docs}/NEWS.md.gz
        DESTINATION ${QUIVALINE_DOC_DIR})
install(FILES ${docs}/quivaline.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
