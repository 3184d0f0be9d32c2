#!/usr/bin/env bash
# On a screen of 192 DPI (Windows at 200 %; Wine's LogPixels), the game, which
# declares itself DPI-aware, opens its window at twice its size, 1280x960 pixels,
# and draws the frame into it at exactly twice its size: every game pixel a sharp
# 2x2 block, never stretched and blurred by the system, the title picture where
# it belongs. QUIT then ends the game with exit code 0.
# Usage: high_dpi.sh <zip> <folder for Wine's prefix>
set -euo pipefail
source "$(dirname "$0")/wine.bash"

# The DPI is a setting of the prefix, and the other tests want Windows' 96: this
# one has a prefix of its own, begun as a copy of theirs when there is one (making
# a prefix takes long).
shared_prefix=$WINEPREFIX
WINEPREFIX=$(realpath -m "$2/wine-prefix-192dpi")
if [[ ! -d $WINEPREFIX && -f $shared_prefix/system.reg ]]; then
    cp -a "$shared_prefix" "$WINEPREFIX"
fi

unpack_zip
start_xvfb 1600x1200
prepare_prefix
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f \
    >"$E2E_WORK/reg.log" 2>&1 || fail "could not set LogPixels: $(cat "$E2E_WORK/reg.log")"
"$WINESERVER" -w
start_wine_game 1280 960

# The menu's texts at twice their place and size.
wait_for_pixels $(scaled_spot 2 menu_texts) "$WHITE" 160 "title texts at twice the size"
sleep 1
screenshot
save_window "$E2E_WORK/window.png"
# Sharp: halving by taking every other pixel and doubling again gives the window
# back exactly. A frame stretched by the system or scaled bilinear would not.
convert "$E2E_WORK/window.png" -sample 50% "$E2E_WORK/half.png"
convert "$E2E_WORK/half.png" -sample 200% "$E2E_WORK/doubled.png"
differing=$(compare -metric AE "$E2E_WORK/window.png" "$E2E_WORK/doubled.png" null: 2>&1 || true)
[[ $differing == 0 ]] || fail "the picture is not whole 2x2 blocks: $differing pixels differ"
# The halved window is the game's frame: the title picture in its place.
cp "$E2E_WORK/half.png" "$E2E_WORK/screen.png"
WINDOW_X=0 WINDOW_Y=0
read -r matched lit < <(match_picture "$GAME_DIR/img/titlegraphic.bmp" 0 0)
((lit > 0 && matched * 100 >= 90 * lit)) ||
    fail "title picture: $matched of $lit lit pixels in place at twice the size"
if [[ -n ${QUIVALINE_SCREENSHOTS:-} ]]; then
    mkdir -p "$QUIVALINE_SCREENSHOTS"
    cp "$E2E_WORK/window.png" "$QUIVALINE_SCREENSHOTS/windows-192dpi.png"
fi

read_window_geometry
xdotool keydown --window "$WINDOW_ID" Down
wait_for_pixels $(scaled_spot 2 cursor_quit) "$WHITE" 1 "cursor on QUIT after Down"
xdotool keyup --window "$WINDOW_ID" Down
xdotool keydown --window "$WINDOW_ID" z
expect_exit 0
xdotool keyup z 2>/dev/null || true
