#!/usr/bin/env bash
# A desktop logging out sends SIGTERM, Ctrl+C in the terminal that started the
# game sends SIGINT; SDL turns both into a quit request, the same event a click on
# the window's close button gives. The game must leave its loop at the next frame
# and shut down cleanly with exit code 0, not run on or die by the signal.
# Usage: quit_signal.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

# The loop ends at the next frame (SceneLoopTest shows a close request is taken at
# the next pass in any scene) and SDL shuts down in a few more: about 150 ms on an
# idle machine, printed below. No bound is put on that time, which a loaded
# machine stretches: a game that missed the request runs on until the watchdog
# kills it, and the exit code tells the two apart.

start_xvfb
for signal in TERM INT; do
    start_game "$(realpath "$1")"
    wait_for_pixels ${SPOTS[menu_texts]} "$WHITE" 40 "title texts before SIG$signal"

    # Its sleep must not keep the test's output open once the game has ended.
    (sleep "$E2E_WAIT" && kill -KILL "$GAME_PID" 2>/dev/null) >/dev/null 2>&1 &
    watchdog=$!
    start=$(date +%s%N)
    kill -"$signal" "$GAME_PID"
    status=0
    wait "$GAME_PID" || status=$?
    elapsed=$((($(date +%s%N) - start) / 1000000))
    GAME_PID=
    pkill -P "$watchdog" sleep 2>/dev/null || true
    kill "$watchdog" 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true

    ((status == 0)) || fail "SIG$signal: game exited with $status, expected 0"
    echo "SIG$signal: exit 0 after $elapsed ms"
done
