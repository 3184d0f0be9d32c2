#!/usr/bin/env bash
# The real game on a virtual X screen when the player turns away: giving another
# window the keyboard focus in the middle of play shows the pause menu, and
# taking the focus back does not resume by itself. On the way, keys pressed and
# released at once, shorter than any frame, still move the menus.
# Usage: focus_pause.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

use_generated_art "$2" pausegraphic.bmp

start_xvfb
start_game "$(realpath "$1")"
xdotool windowfocus --sync "$WINDOW_ID"
wait_for_picture "$art/titlegraphic.bmp" 0 0 90 "title"

# Press and release in one go: both reach the game between two of its passes.
tap() {
    xdotool keydown --window "$WINDOW_ID" "$1" keyup --window "$WINDOW_ID" "$1"
}

# The cursor goes back and forth between the title's two rows, one row a tap.
for round in 1 2 3; do
    tap Down
    wait_for_pixels ${SPOTS[cursor_quit]} "$WHITE" 1 "cursor on QUIT after tap $round of Down"
    tap Up
    wait_for_pixels ${SPOTS[cursor_first_row]} "$WHITE" 1 "cursor on START GAME after tap $round of Up"
done

tap z
wait_for_picture "$art/choosegraphic.bmp" 0 0 90 "craft selection"
tap z
# Play has begun once the HUD shows the HP bar, full and bright green inside its
# darker frame; no menu draws it.
wait_for_pixels ${SPOTS[hp_bar]} 'g > 200 && r < 100 && b < 100' $((198 * 18)) \
    "full HP bar of play after choosing a craft"
sleep 1

# Another client's window takes the focus, as a click on another program would.
xev -name Elsewhere >/dev/null 2>&1 &
other_pid=$!
other=$(timeout 20 xdotool search --sync --name '^Elsewhere$' | head -n1) ||
    fail "the other window did not appear"
xdotool windowfocus --sync "$other"
wait_for_picture "$art/pausegraphic.bmp" 0 0 90 "pause menu after the focus went elsewhere"

xdotool windowfocus --sync "$WINDOW_ID"
sleep 1
wait_for_picture "$art/pausegraphic.bmp" 0 0 90 "pause menu a second after the focus came back"
kill "$other_pid" 2>/dev/null || true

# Down to QUIT, back at the title, and QUIT there.
tap Down
wait_for_pixels ${SPOTS[cursor_quit]} "$WHITE" 1 "cursor on QUIT in the pause menu"
tap z
wait_for_picture "$art/titlegraphic.bmp" 0 0 90 "title after quitting the pause menu"
tap Down
wait_for_pixels ${SPOTS[cursor_quit]} "$WHITE" 1 "cursor on QUIT at the title"
tap z
expect_exit 0
