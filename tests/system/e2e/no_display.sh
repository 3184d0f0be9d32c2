#!/usr/bin/env bash
# Without any display the game must not run on invisibly (SDL would otherwise
# settle for its offscreen driver): it says in one line why the window could not
# be opened, and fails.
# Usage: no_display.sh <quivaline binary> <build dir>
set -euo pipefail

binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case: the video driver SDL is told to use ("" leaves the choice to the game).
for driver in "" x11; do
    status=0
    (
        cd "$work"
        unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
        if [[ -n $driver ]]; then export SDL_VIDEODRIVER=$driver; fi
        exec timeout 20 "$binary" >"$work/out" 2>"$work/err"
    ) || status=$?
    case_name="SDL_VIDEODRIVER='$driver'"
    ((status != 124)) || { echo "FAIL ($case_name): still running after 20 s" >&2; exit 1; }
    ((status != 0)) || { echo "FAIL ($case_name): exit code 0" >&2; exit 1; }
    if [[ $(wc -l <"$work/err") != 1 ]] ||
        ! grep -Eq '^quivaline: could not open the game window: [^ ].{3,}$' "$work/err"; then
        echo "FAIL ($case_name): expected one line naming the reason on stderr, got:" >&2
        cat "$work/err" >&2
        exit 1
    fi
done
