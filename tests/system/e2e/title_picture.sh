#!/usr/bin/env bash
# A picture loaded from img\ reaches the screen the right way up and in place:
# the title picture, a 640x480 BMP centred on (320, 240), must cover the window
# pixel for pixel. Catches a flipped decode, wrong atlas coordinates or a
# misplaced centre, none of which the headless tests can see.
# Usage: title_picture.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

# Red top left, green bottom left, black (see-through) elsewhere. A broken file
# beside it must only go missing, not stop the game.
mkdir -p "$E2E_WORK/run/img"
convert -size 640x480 xc:black -fill '#FF0000' -draw 'rectangle 40,60 119,99' \
    -fill '#00FF00' -draw 'rectangle 200,400 239,439' -type TrueColor \
    BMP3:"$E2E_WORK/run/img/titlegraphic.bmp"
printf 'BM not really a bitmap' >"$E2E_WORK/run/img/pausegraphic.bmp"

start_xvfb
start_game "$(realpath "$1")"

readonly RED='r >= 200 && g <= 40 && b <= 40'
readonly GREEN='g >= 200 && r <= 40 && b <= 40'
# Blocks are checked two pixels inside their edges, where filtering cannot reach.
wait_for_pixels 42 62 76 36 "$RED" $((76 * 36)) "red block of the title picture"
(($(count_pixels 202 402 36 36 "$GREEN") == 36 * 36)) || fail "green block missing or misplaced"
# Where the blocks would land if the picture were mirrored or flipped.
(($(count_pixels 42 382 76 36 "$LIT") == 0)) || fail "picture drawn upside down"
(($(count_pixels 522 62 76 36 "$LIT") == 0)) || fail "picture drawn mirrored"
(($(count_pixels 522 382 76 36 "$LIT") == 0)) || fail "picture drawn turned half round"

press_key Down
press_key z
expect_exit 0
