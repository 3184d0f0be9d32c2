#!/usr/bin/env bash
# The generated art on the real screen: the title picture behind the title menu,
# the craft selection's picture, and a play frame inside its frames. Most of
# each picture's lit pixels must be on screen as drawn, not only the texts.
# Keeps the three screenshots in <build dir>/screenshots.
# Usage: art_screens.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

use_generated_art "$2" titlegraphic.bmp
shots=$build/screenshots
mkdir -p "$shots"

# The play frame's two frames as the game places them: centred on (180, 240)
# and (500, 240), black see-through.
convert -size 640x480 xc:black \
    \( "$art/mainflame.bmp" -transparent black \) -geometry -140+0 -composite \
    \( "$art/subflame.bmp" -transparent black \) -geometry +360+0 -composite \
    -type TrueColor "$E2E_WORK/frames.png"

start_xvfb
start_game "$(realpath "$1")"

# Menu texts and the cursor cover a few percent of each picture.
wait_for_picture "$art/titlegraphic.bmp" 0 0 90 "title"
save_window "$shots/title.png"

press_key z
wait_for_picture "$art/choosegraphic.bmp" 0 0 90 "craft selection"
save_window "$shots/select.png"

# Type A, firing for a while, so the shots and the first enemies are out.
press_key z
xdotool keydown --window "$WINDOW_ID" z
sleep 3
wait_for_picture "$E2E_WORK/frames.png" 0 0 85 "play frame"
xdotool keyup --window "$WINDOW_ID" z
save_window "$shots/play.png"
# The craft's white-hot core in the field.
(($(count_pixels 0 0 360 480 "$WHITE") > 0)) || fail "nothing white in the play field"

kill -TERM "$GAME_PID"
expect_exit 0
