#!/usr/bin/env bash
# The zip as a player gets it: unpacked anywhere and started from another
# folder, the game finds its pictures and its font beside itself. The title
# picture and the menu texts reach the screen, Down and Z choose QUIT, and the
# game ends with exit code 0 having printed nothing.
# Usage: title.sh <zip> <folder for Wine's prefix>
set -euo pipefail
source "$(dirname "$0")/wine.bash"

unpack_zip
start_xvfb
start_wine_game

# "START GAME" at (480, 320) and "QUIT" at (480, 340), 8 pixels a character.
wait_for_pixels ${SPOTS[menu_texts]} "$WHITE" 40 "title texts"
wait_for_picture "$GAME_DIR/img/titlegraphic.bmp" 0 0 90 "title picture"
(($(count_pixels ${SPOTS[cursor_first_row]} "$WHITE") > 0)) || fail "no cursor on START GAME"
if [[ -n ${QUIVALINE_SCREENSHOTS:-} ]]; then
    mkdir -p "$QUIVALINE_SCREENSHOTS"
    save_window "$QUIVALINE_SCREENSHOTS/windows-title.png"
fi

choose_quit
expect_exit 0
[[ ! -s $E2E_WORK/game.err ]] || fail "the game printed errors"
