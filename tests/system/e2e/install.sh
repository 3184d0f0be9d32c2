#!/usr/bin/env bash
# `cmake --install` into a temporary prefix puts every file where desktops look
# for it, and the installed game, moved elsewhere and started from a folder with
# no pictures, shows its installed art. A picture in the working directory's
# img/ still comes first, file by file.
# Usage: install.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

build=$(realpath "$2")
readonly APP_ID=io.github.quivaline.Quivaline
prefix=$E2E_WORK/prefix
cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$E2E_WORK/install.log")"

[[ -x $prefix/bin/quivaline ]] || fail "no bin/quivaline"
installed_art=$prefix/share/quivaline/img
pictures=$(find "$installed_art" -name '*.bmp' | wc -l)
((pictures == 48)) || fail "$pictures pictures in share/quivaline/img, expected 48"
cmp -s "$build/img/titlegraphic.bmp" "$installed_art/titlegraphic.bmp" ||
    fail "installed title picture differs from the built one"

desktop=$prefix/share/applications/$APP_ID.desktop
[[ -f $desktop ]] || fail "no $APP_ID.desktop in share/applications"
desktop-file-validate "$desktop" || fail "desktop file does not validate"
grep -qx 'Categories=Game;ArcadeGame;' "$desktop" || fail "desktop file not in Game;ArcadeGame;"
grep -qx "Icon=$APP_ID" "$desktop" || fail "desktop file names another icon"
grep -qx 'Exec=quivaline' "$desktop" || fail "desktop file starts something else"

metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo file in share/metainfo"
appstreamcli validate --no-net "$metainfo" >"$E2E_WORK/appstream.log" 2>&1 ||
    fail "metainfo does not validate: $(cat "$E2E_WORK/appstream.log")"

[[ -s $prefix/share/man/man6/quivaline.6.gz ]] || fail "no man page in share/man/man6"

# Each icon square at its size, see-through in the corners, solid in the middle.
for size in 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    [[ -f $icon ]] || fail "no ${size}x${size} icon"
    read -r kind width height corner middle < <(identify -format \
        "%m %w %h %[fx:p{0,0}.a] %[fx:p{$((size / 2)),$((size / 2))}.a]\n" "$icon" 2>&1) ||
        fail "${size}x${size} icon does not decode"
    [[ "$kind $width $height $corner $middle" == "PNG $size $size 0 1" ]] ||
        fail "${size}x${size} icon: $kind ${width}x${height}, corner alpha $corner, middle alpha $middle"
done

# Found relative to the program, not where the build meant to install it.
mv "$prefix" "$E2E_WORK/moved"
game=$E2E_WORK/moved/bin/quivaline
art=$E2E_WORK/moved/share/quivaline/img

start_xvfb
start_game "$game"
wait_for_picture "$art/titlegraphic.bmp" 0 0 90 "installed title picture"
check_window_identity "$E2E_WORK/moved/share/applications/$APP_ID.desktop" \
    "$E2E_WORK/moved/share/icons/hicolor/SIZExSIZE/apps/$APP_ID.png"
press_key Down
press_key z
expect_exit 0

# A title picture of the player's own beside the game: red block top left.
mkdir -p "$E2E_WORK/run/img"
convert -size 640x480 xc:black -fill '#FF0000' -draw 'rectangle 40,60 119,99' \
    -type TrueColor BMP3:"$E2E_WORK/run/img/titlegraphic.bmp"
readonly RED='r >= 200 && g <= 40 && b <= 40'
start_game "$game"
wait_for_pixels 42 62 76 36 "$RED" $((76 * 36)) "the working directory's title picture"
# The installed picture's logo would light this band, black in the player's.
(($(count_pixels 40 110 560 60 "$LIT") == 0)) ||
    fail "installed title picture shown over the working directory's"
# Every other picture still comes from the install.
press_key z
wait_for_picture "$art/choosegraphic.bmp" 0 0 90 "installed craft selection picture"
kill -TERM "$GAME_PID"
expect_exit 0
