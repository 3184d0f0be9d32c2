#!/usr/bin/env bash
# CPack makes a .deb of the install: the game in /usr/bin, its pictures, the
# desktop file, the icons, the metainfo and the man page, depending on SDL and
# the font it draws text with.
# Usage: package.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

build=$(realpath "$2")
readonly APP_ID=io.github.quivaline.Quivaline
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_WORK/deb" >"$E2E_WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$E2E_WORK/cpack.log")"
debs=("$E2E_WORK"/deb/*.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}

dpkg-deb --contents "$deb" | awk '{ print $NF }' >"$E2E_WORK/contents"
for file in \
    ./usr/bin/quivaline \
    ./usr/share/quivaline/img/titlegraphic.bmp \
    ./usr/share/quivaline/img/subflame.bmp \
    "./usr/share/applications/$APP_ID.desktop" \
    "./usr/share/icons/hicolor/64x64/apps/$APP_ID.png" \
    "./usr/share/icons/hicolor/128x128/apps/$APP_ID.png" \
    "./usr/share/icons/hicolor/256x256/apps/$APP_ID.png" \
    "./usr/share/metainfo/$APP_ID.metainfo.xml" \
    ./usr/share/man/man6/quivaline.6.gz \
    ./usr/share/doc/quivaline/copyright; do
    grep -qxF "$file" "$E2E_WORK/contents" || fail "$file missing from the package"
done
pictures=$(grep -c '^./usr/share/quivaline/img/.*\.bmp$' "$E2E_WORK/contents")
((pictures == 48)) || fail "$pictures pictures in the package, expected 48"

[[ $(dpkg-deb --field "$deb" Package) == quivaline ]] || fail "package not named quivaline"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 fonts-dejavu-core; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
