#!/usr/bin/env bash
# Bad input on Windows as on Linux. With the img folder gone the game runs on
# with its pictures missing, saying nothing; with the font gone it says so in
# one line, on standard error and in a message box, and runs on without texts.
# Without pictures the menu still works and QUIT ends it with exit code 0.
# Usage: missing_files.sh <zip> <folder for Wine's prefix>
set -euo pipefail
source "$(dirname "$0")/wine.bash"

unpack_zip
start_xvfb

# No pictures: the texts show on black.
mv "$GAME_DIR/img" "$GAME_DIR/img-away"
start_wine_game
wait_for_pixels ${SPOTS[menu_texts]} "$WHITE" 40 "title texts"
sleep 0.5
screenshot
(($(count_pixels 0 0 400 300 "$LIT") == 0)) || fail "something drawn where the title picture was"
[[ -z $(other_windows_named Quivaline) ]] || fail "a message box for missing pictures"
choose_quit
expect_exit 0
[[ ! -s $E2E_WORK/game.err ]] || fail "the game printed errors for missing pictures"

# No font: a box says what is missing, and behind it the game runs on and
# draws the title picture, without texts.
mv "$GAME_DIR/img-away" "$GAME_DIR/img"
mv "$GAME_DIR/DejaVuSansMono.ttf" "$E2E_WORK/"
start_wine_game
box=
for _ in $(seq "$E2E_POLLS"); do
    box=$(other_windows_named Quivaline | head -n1)
    [[ -n $box ]] && break
    sleep 0.2
done
[[ -n $box ]] || fail "no message box about the font"
wait_for_picture "$GAME_DIR/img/titlegraphic.bmp" 0 0 80 "title picture behind the box"
[[ -n $(other_windows_named Quivaline) ]] || fail "the box went away by itself"
if [[ $(tr -d '\r' <"$E2E_WORK/game.err" | wc -l) != 1 ]] ||
    ! grep -q '^quivaline: .*DejaVuSansMono.ttf.*missing' "$E2E_WORK/game.err"; then
    fail "expected one line naming the missing font on standard error"
fi
xdotool key --window "$box" Return
for _ in $(seq "$E2E_POLLS"); do
    [[ -z $(other_windows_named Quivaline) ]] && break
    sleep 0.2
done
[[ -z $(other_windows_named Quivaline) ]] || fail "the message box did not close on Return"
# The game outlives its box. (Keys reach it again only once a click has given
# it back the focus the box took, which Wine under Xvfb does not do reliably, so
# the menu is not driven here; the first case drives it.)
wait_for_picture "$GAME_DIR/img/titlegraphic.bmp" 0 0 80 "title picture after the box"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended with the box"
