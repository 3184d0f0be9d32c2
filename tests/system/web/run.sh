#!/usr/bin/env bash
# Runs the browser tests against a built site folder: installs the test's npm
# packages from the lock file when they are missing or stale, then Node's test
# runner. Screenshots and measurements go to the output folder.
# Usage: tests/system/web/run.sh <site folder> <output folder> [node test options, such as
#        --test-name-pattern=gamepad]
# The packages go into the build folder, beside the site (<site>/../web-tests), or
# into QUIVALINE_WEB_TEST_PACKAGES when set; the source tree keeps only the lock.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
site="$(cd "$1" && pwd)"
mkdir -p "$2"
out="$(cd "$2" && pwd)"
shift 2
packages="${QUIVALINE_WEB_TEST_PACKAGES:-$(dirname "$site")/web-tests}"
mkdir -p "$packages"
packages="$(cd "$packages" && pwd)"
# The font the site packs, to read the drawn text with: the web build's own
# (cmake/font.cmake), from its cache beside the site.
font="${QUIVALINE_WEB_FONT:-}"
cache="$(dirname "$site")/CMakeCache.txt"
if [ -z "$font" ] && [ -f "$cache" ]; then
    font="$(sed -n 's/^QUIVALINE_FONT:FILEPATH=//p' "$cache")"
fi
if [ ! -f "$font" ]; then
    echo "tests/system/web/run.sh: no font named in $cache; set QUIVALINE_WEB_FONT" >&2
    exit 2
fi

source "$here/packages.sh"
quivaline_web_test_packages "$packages"

# One file at a time: each drives its own Chromium, and two of them at once on a
# small machine would starve the game's frames that the tests wait on.
cd "$here"
QUIVALINE_WEB_SITE="$site" QUIVALINE_WEB_OUT="$out" QUIVALINE_WEB_TEST_PACKAGES="$packages" \
    QUIVALINE_WEB_FONT="$font" node --test --test-concurrency=1 "$@" ./*_test.mjs
