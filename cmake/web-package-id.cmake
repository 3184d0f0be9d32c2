# Gives the data file's entry in the linked script an id taken from the data
# itself. Emscripten's file packager stamps every link with a random UUID
# (the key of a browser-side cache of the data that this game does not use), so
# without this two builds of one commit would differ in quivaline.js, and so in
# sw.js and the version players' browsers see as new: every relink would look
# like an update. Runs right after the link (cmake/web.cmake), before the
# service worker hashes the site.
#   cmake -DQUIVALINE_WEB_SCRIPT=<site>/quivaline.js -DQUIVALINE_WEB_DATA=<site>/quivaline.data
#         -P cmake/web-package-id.cmake
foreach(file IN ITEMS "${QUIVALINE_WEB_SCRIPT}" "${QUIVALINE_WEB_DATA}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "web-package-id: no file ${file}")
  endif()
endforeach()

file(SHA256 ${QUIVALINE_WEB_DATA} hash)
# As a UUID's groups, so whatever reads the field still finds that shape.
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5" id ${hash})

file(READ ${QUIVALINE_WEB_SCRIPT} text)
set(field "\"package_uuid\":\"[0-9a-f-]+\"")
string(REGEX MATCHALL "${field}" found "${text}")
list(LENGTH found count)
if(NOT count EQUAL 1)
  # Another Emscripten writes the field otherwise: look at the linked script
  # and match it again, or two builds will no longer be equal.
  message(FATAL_ERROR "web-package-id: ${count} data package ids in ${QUIVALINE_WEB_SCRIPT}, expected 1")
endif()
string(REGEX REPLACE "${field}" "\"package_uuid\":\"${id}\"" text "${text}")
file(WRITE ${QUIVALINE_WEB_SCRIPT} "${text}")
