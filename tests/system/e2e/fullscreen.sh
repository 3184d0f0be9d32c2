#!/usr/bin/env bash
# F11 and Alt+Enter switch to the desktop's full screen, where the frame is
# scaled and centred with black bars, and back to the 640x480 window.
# Usage: fullscreen.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

mkdir -p "$E2E_WORK/run/img"
convert -size 640x480 xc:'#000080' -type TrueColor BMP3:"$E2E_WORK/run/img/titlegraphic.bmp"

start_xvfb 1600x1200
start_window_manager
start_game "$(realpath "$1")"

# Waits until the window has the given size and the frame the given box, "width
# height x y" on the screen; the window manager places the window, so in a
# window only the frame's size is compared.
expect_frame() {
    local width=$1 height=$2 expected=$3 what=$4 box=
    for _ in $(seq "$E2E_POLLS"); do
        read_window_geometry
        if [[ $WINDOW_WIDTH == "$width" && $WINDOW_HEIGHT == "$height" ]]; then
            screenshot
            # The screen is black but for the game.
            box=$(convert "$E2E_WORK/screen.png" -bordercolor black -border 1 -trim \
                -format '%w %h %X %Y' info: 2>/dev/null | tr -d '+' | awk '{ print $1, $2, $3 - 1, $4 - 1 }')
            [[ $box == "$expected" || ($expected != *" "*" "*" "* && $box == "$expected "*) ]] &&
                return 0
        fi
        sleep 0.2
    done
    fail "$what: window ${WINDOW_WIDTH}x${WINDOW_HEIGHT}, frame at '$box' (w h x y);" \
        "expected ${width}x${height} with the frame at '$expected'"
}

expect_frame 640 480 "640 480" "at start"
for key in F11 alt+Return; do
    press_key "$key"
    # 1600x1200 takes the frame twice over, with bars on every side.
    expect_frame 1600 1200 "1280 960 160 120" "after $key"
    press_key "$key"
    expect_frame 640 480 "640 480" "after $key twice"
done

press_key Down
press_key z
expect_exit 0
