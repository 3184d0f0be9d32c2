#!/usr/bin/env bash
# The real game on a virtual X screen: the title menu's texts appear where the
# game put them and no larger, the keyboard moves the cursor, and QUIT ends the
# program with exit code 0.
# Usage: title.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

start_xvfb
start_game "$(realpath "$1")"

# "START GAME" at (480, 320) and "QUIT" at (480, 340), 8 pixels a character.
wait_for_pixels ${SPOTS[menu_texts]} "$WHITE" 40 "title texts"
screenshot
(($(count_pixels 562 316 78 44 "$WHITE") == 0)) || fail "title text wider than 8 pixels a character"
(($(count_pixels 480 358 80 20 "$WHITE") == 0)) || fail "title text taller than 16 pixels"
(($(count_pixels ${SPOTS[cursor_first_row]} "$WHITE") > 0)) || fail "no cursor on START GAME"

press_key Down
wait_for_pixels ${SPOTS[cursor_quit]} "$WHITE" 1 "cursor on QUIT after Down"
(($(count_pixels ${SPOTS[cursor_first_row]} "$WHITE") == 0)) || fail "cursor still on START GAME after Down"

press_key z
expect_exit 0
