#!/usr/bin/env bash
# The game run from its build folder names itself as its launcher does and wears
# the desktop icon, so docks and task bars group it with the launcher and show
# its icon. (install.sh checks the same of the installed game.)
# Usage: window_identity.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

build=$(realpath "$2")
launcher=$(dirname "$0")/../../../packaging/io.github.quivaline.Quivaline.desktop

start_xvfb
start_game "$(realpath "$1")"
check_window_identity "$launcher" "$build/tools/artgen/icons/icon-SIZE.png"

# A player's own class wins over the game's.
kill -TERM "$GAME_PID"
expect_exit 0
SDL_VIDEO_X11_WMCLASS=my-games start_game "$(realpath "$1")"
[[ $(xprop -id "$WINDOW_ID" WM_CLASS) == 'WM_CLASS(STRING) = "my-games", "my-games"' ]] ||
    fail "the player's SDL_VIDEO_X11_WMCLASS was not kept: $(xprop -id "$WINDOW_ID" WM_CLASS)"
kill -TERM "$GAME_PID"
expect_exit 0
