#!/usr/bin/env bash
# A resized window shows the whole 640x480 frame, centred and keeping its shape:
# by whole multiples, every pixel a sharp square, where that fills the window;
# scaled smoothly to fit where it would leave too much black or the window is
# smaller than the frame; black bars around it either way.
# Usage: resize.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

# Dark blue to the frame's very edge, so the edges show against the bars, and a
# red block whose scaled edges tell sharp from smooth.
mkdir -p "$E2E_WORK/run/img"
convert -size 640x480 xc:'#000080' -fill '#FF0000' -draw 'rectangle 40,60 119,99' \
    -type TrueColor BMP3:"$E2E_WORK/run/img/titlegraphic.bmp"
readonly RED='r >= 200 && g <= 40 && b <= 40'
readonly REDDISH='r > 40'
# The picture holds only pure red and pure blue: anything between is a blend.
readonly BLENDED='r > 2 && r < 250'

start_xvfb 1600x1200
start_game "$(realpath "$1")"
wait_for_pixels 42 62 76 36 "$RED" $((76 * 36)) "red block at 640x480"
# Without a window manager the window stays where it is put: all of it on screen.
xdotool windowmove --sync "$WINDOW_ID" 0 0

shots=$(realpath "$2")/screenshots
mkdir -p "$shots"

# Window width and height; where the frame must land in it (width, height, x, y);
# sharp or smooth.
cases=(
    "1300 1000  1280 960 10 20  sharp"
    "900 560  640 480 130 40  sharp"
    "1100 750  1000 750 50 0  smooth"
    "1000 1000  1000 750 0 125  smooth"
    "500 400  500 375 0 12  smooth"
    "640 480  640 480 0 0  sharp"
)
for case in "${cases[@]}"; do
    read -r width height frame_w frame_h frame_x frame_y look <<<"$case"
    xdotool windowsize --sync "$WINDOW_ID" "$width" "$height"
    read_window_geometry
    [[ $WINDOW_WIDTH == "$width" && $WINDOW_HEIGHT == "$height" ]] ||
        fail "window is ${WINDOW_WIDTH}x${WINDOW_HEIGHT}, asked for ${width}x${height}"
    expected="$frame_w $frame_h $frame_x $frame_y"
    box=
    for _ in $(seq "$E2E_POLLS"); do
        screenshot
        box=$(lit_box)
        [[ $box == "$expected" ]] && break
        sleep 0.2
    done
    [[ $box == "$expected" ]] ||
        fail "${width}x${height}: frame at '$box' (w h x y), expected '$expected'"
    if [[ $width == 1300 ]]; then save_window "$shots/resized-1300x1000.png"; fi

    # The red block, scaled and placed like the whole frame, in window pixels.
    read -r bx by bw bh < <(awk -v w="$frame_w" -v x="$frame_x" -v y="$frame_y" \
        'BEGIN { s = w / 640; printf "%d %d %d %d\n", x + 40 * s, y + 60 * s, 80 * s, 40 * s }')
    if [[ $look == sharp ]]; then
        # Inside all red, and not a trace of red one pixel outside it.
        (($(count_pixels "$bx" "$by" "$bw" "$bh" "$RED") == bw * bh)) ||
            fail "${width}x${height}: scaled block not solid red"
        (($(count_pixels $((bx - 1)) $((by - 1)) $((bw + 2)) $((bh + 2)) "$REDDISH") == bw * bh)) ||
            fail "${width}x${height}: block edges blurred, expected whole-multiple pixels"
    else
        (($(count_pixels $((bx - 2)) $((by - 2)) $((bw + 4)) $((bh + 4)) "$BLENDED") > 0)) ||
            fail "${width}x${height}: block edges hard, expected bilinear scaling"
    fi
done

press_key Down
press_key z
expect_exit 0
