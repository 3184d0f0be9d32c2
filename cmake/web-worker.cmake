# Writes the site's service worker, <site>/sw.js, from platform/web/sw.js.in: every
# other file of the site but the preview pictures, by name and SHA-256, and the
# version of the whole set, a hash of that list and of the worker's own source. Any changed file, or a changed
# worker, gives a new version: a new sw.js, which browsers install as a new set.
# The web build runs it once the site's other files are made (cmake/web.cmake);
# the browser tests run it on a changed copy of a site.
#   cmake -DQUIVALINE_WEB_SITE=<site folder> -P cmake/web-worker.cmake
if(NOT IS_DIRECTORY "${QUIVALINE_WEB_SITE}")
  message(FATAL_ERROR "QUIVALINE_WEB_SITE must name the site folder")
endif()
set(template ${CMAKE_CURRENT_LIST_DIR}/../platform/web/sw.js.in)

file(GLOB_RECURSE names LIST_DIRECTORIES false RELATIVE ${QUIVALINE_WEB_SITE}
     ${QUIVALINE_WEB_SITE}/*)
list(REMOVE_ITEM names sw.js)
# The pictures of link previews and the install prompt: read by other programs,
# never by the game, so not kept offline nor downloaded by the worker.
list(FILTER names EXCLUDE REGEX "^preview-")
list(SORT names)
file(SHA256 ${template} hash)
set(lines "sw.js ${hash}\n")
set(QUIVALINE_SITE_FILES "")
foreach(name IN LISTS names)
  file(SHA256 ${QUIVALINE_WEB_SITE}/${name} hash)
  string(APPEND lines "${name} ${hash}\n")
  string(APPEND QUIVALINE_SITE_FILES "\n  [\"${name}\", \"${hash}\"],")
endforeach()
string(SHA256 version "${lines}")
string(SUBSTRING ${version} 0 16 QUIVALINE_SITE_VERSION)

# Written every time, changed or not, so the build finds it newer than its
# sources and does not make it again.
file(READ ${template} text)
string(CONFIGURE "${text}" text @ONLY)
file(WRITE ${QUIVALINE_WEB_SITE}/sw.js "${text}")
