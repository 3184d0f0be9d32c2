#!/usr/bin/env bash
# When the game cannot open its window, the player, who has no console, still
# reads why: the one line goes into a message box, and the program waits for
# it to be closed before it ends with a failing exit code. SDL for Windows is
# asked for a video driver it does not have, so the window cannot open.
# Usage: no_window.sh <zip> <folder for Wine's prefix>
set -euo pipefail
source "$(dirname "$0")/wine.bash"

unpack_zip
start_xvfb
prepare_prefix
mkdir -p "$E2E_WORK/run"
(cd "$E2E_WORK/run" && SDL_VIDEODRIVER=none exec "$WINE" "$GAME_DIR/quivaline.exe" \
    >"$E2E_WORK/game.out" 2>"$E2E_WORK/game.err") &
GAME_PID=$!

box=
for _ in $(seq "$E2E_POLLS"); do
    box=$(xdotool search --name '^Quivaline$' 2>/dev/null | head -n1) || true
    [[ -n $box ]] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without a message box"
    sleep 0.2
done
[[ -n $box ]] || fail "no message box"
eval "$(xdotool getwindowgeometry --shell "$box")"
((WIDTH < 640 || HEIGHT < 480)) || fail "a ${WIDTH}x${HEIGHT} window, not a message box"
grep -q '^quivaline: could not open the game window' "$E2E_WORK/game.err" ||
    fail "standard error does not say the window could not open"
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before its box was closed"
xdotool key --window "$box" Return
expect_exit 1
