#!/usr/bin/env bash
# The chaos run against the real X11 driver: the game under a storm of resizes,
# maximise, minimise and restore, full screen, focus taken by another window and
# given back, pads and keys, with a window manager that answers as a desktop
# does; first on the software renderer, whose picture can be read back, then on
# whatever renderer SDL picks. Each run ends with the window manager's close
# button (Alt+F4) and must exit with code 0.
# Usage: chaos_x11.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

build=$(realpath "$2")
chaos=$build/tests/quivaline-chaos
[[ -x $chaos ]] || fail "no chaos run at $chaos"
readonly PASSES=${QUIVALINE_CHAOS_X11_PASSES:-1200}
# The storm takes a few seconds on an idle machine; on one busy with other builds
# it may take many times that, and only a storm that stopped proves anything.
readonly STORM_SECONDS=$((E2E_WAIT * 4))

start_xvfb 1280x1024
start_window_manager

for renderer in software ""; do
    out=$E2E_WORK/chaos-${renderer:-default}.out
    # From the build folder, where the game's pictures are.
    (cd "$build" && exec env ${renderer:+SDL_RENDER_DRIVER=$renderer} "$chaos" --passes "$PASSES" \
        --seed 11 --await-close "$E2E_WAIT" >"$out" 2>"$E2E_WORK/game.err") &
    GAME_PID=$!
    for _ in $(seq $((STORM_SECONDS * 10))); do
        grep -q 'waiting for the close button' "$out" 2>/dev/null && break
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    grep -q 'waiting for the close button' "$out" ||
        { cat "$out"; fail "${renderer:-default} renderer: the storm did not finish in ${STORM_SECONDS}s"; }
    WINDOW_ID=$(xdotool search --name '^Quivaline$' | head -n1)
    xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || true
    xdotool key alt+F4
    expect_exit 0
    cat "$out"
done
