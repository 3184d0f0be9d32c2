#!/usr/bin/env bash
# A desktop logging out sends SIGTERM, Ctrl+C in the terminal that started the
# game sends SIGINT; SDL turns both into a quit request, the same event a click on
# the window's close button gives. The game must leave its loop at the next frame
# and shut down cleanly with exit code 0, not run on or die by the signal.
# Usage: quit_signal.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

# The loop ends at the next frame (17 ms; SceneLoopTest shows a close request is
# taken at the next pass in any scene) and SDL shuts down in a few more: about
# 150 ms in all. Two seconds leave room for a machine loaded with other builds,
# while a game that missed the request runs on until the watchdog kills it.
readonly LIMIT_MS=2000

start_xvfb
for signal in TERM INT; do
    start_game "$(realpath "$1")"
    wait_for_pixels 480 320 80 36 "$WHITE" 40 "title texts before SIG$signal"

    (sleep 5 && kill -KILL "$GAME_PID" 2>/dev/null) &
    watchdog=$!
    start=$(date +%s%N)
    kill -"$signal" "$GAME_PID"
    status=0
    wait "$GAME_PID" || status=$?
    elapsed=$((($(date +%s%N) - start) / 1000000))
    GAME_PID=
    kill "$watchdog" 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true

    ((status == 0)) || fail "SIG$signal: game exited with $status, expected 0"
    ((elapsed <= LIMIT_MS)) || fail "SIG$signal: game took $elapsed ms to end, more than $LIMIT_MS"
    echo "SIG$signal: exit 0 after $elapsed ms"
done
