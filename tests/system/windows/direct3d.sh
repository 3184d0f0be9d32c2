#!/usr/bin/env bash
# The game on each of SDL's Direct3D renderers, as Windows players get them:
# Direct3D 11 (SDL's first choice there) and Direct3D 9. Each is named through
# SDL_RENDER_DRIVER and proved in use by the DLL it loads; the window is then
# resized, put in full screen and back, and after each the whole frame must show
# where the window's size puts it, with the title picture in it, before QUIT ends
# the game with exit code 0. Resizes and mode switches are where Direct3D 9 resets
# its device and empties the render targets.
# Usage: direct3d.sh <zip> <folder for Wine's prefix>
set -euo pipefail
source "$(dirname "$0")/wine.bash"

unpack_zip
# Dark blue to the frame's very edge, so the frame's box shows against the bars.
convert -size 640x480 xc:'#000080' -fill '#FF0000' -draw 'rectangle 40,60 119,99' \
    -type TrueColor BMP3:"$GAME_DIR/img/titlegraphic.bmp"
start_xvfb 1280x1024
start_window_manager

# Waits until the lit part of the window is the box "width height x y".
expect_lit_box() {
    local expected=$1 what=$2 box=
    for _ in $(seq "$E2E_POLLS"); do
        read_window_geometry
        screenshot
        box=$(lit_box)
        [[ $box == "$expected" ]] && return 0
        sleep 0.2
    done
    fail "$what: the frame lies at '$box' (w h x y), expected '$expected'"
}

for renderer in direct3d11:d3d11.dll direct3d:d3d9.dll; do
    driver=${renderer%%:*}
    dll=${renderer#*:}
    # Wine passes the environment on to the Windows program; loaddll names each
    # library as it is loaded, on standard error.
    export SDL_RENDER_DRIVER=$driver WINEDEBUG=+loaddll
    start_wine_game
    wait_for_picture "$GAME_DIR/img/titlegraphic.bmp" 0 0 90 "$driver: title picture"
    grep -qi "$dll" "$E2E_WORK/game.err" || fail "$driver: $dll was never loaded"

    # 1000x750 is the frame scaled smoothly to fill it; 1280x1024 in full screen
    # takes it twice over with bars above and below.
    xdotool windowsize --sync "$WINDOW_ID" 1000 750
    expect_lit_box "1000 750 0 0" "$driver at 1000x750"
    xdotool windowsize --sync "$WINDOW_ID" 640 480
    expect_lit_box "640 480 0 0" "$driver back at 640x480"
    press_key F11
    expect_lit_box "1280 960 0 32" "$driver in full screen"
    press_key F11
    expect_lit_box "640 480 0 0" "$driver out of full screen"
    wait_for_picture "$GAME_DIR/img/titlegraphic.bmp" 0 0 90 "$driver: title picture after"

    choose_quit
    expect_exit 0
    "$WINESERVER" -w
    echo "ok $driver"
done
