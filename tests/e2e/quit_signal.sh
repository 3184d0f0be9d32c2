#!/usr/bin/env bash
# A desktop logging out sends SIGTERM; SDL turns it into a quit request, the same
# event a click on the window's close button gives. The game must leave its loop
# at the next frame and shut down cleanly with exit code 0, not run on or die.
# Usage: quit_signal.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

start_xvfb
start_game "$(realpath "$1")"
wait_for_pixels 480 320 80 36 "$WHITE" 40 "title texts"

kill -TERM "$GAME_PID"
expect_exit 5 0
