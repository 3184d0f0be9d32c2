# Sourced by the Windows tests: the zip unpacked as a player would, and the game
# started from it under Wine on a private Xvfb screen, from another folder.
# Not a test itself (the test list picks up *.sh only).
# Every test: <script> <zip> <folder for Wine's prefix>
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xsession.bash"

# Debian's wine64 puts nothing on the PATH.
readonly WINE=/usr/lib/wine/wine64
readonly WINESERVER=/usr/lib/wine/wineserver
ZIP=$(realpath "$1")
# A prefix of our own, kept between the tests: making one takes many seconds.
export WINEPREFIX
WINEPREFIX=$(realpath -m "$2/wine-prefix")
# No Mono or Gecko: Wine would try to fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
GAME_DIR=

# Wine's processes outlive the game by seconds; they belong to this prefix only.
wine_cleanup() {
    "$WINESERVER" -k 2>/dev/null || true
    e2e_cleanup
}
trap wine_cleanup EXIT

# Into a folder whose name has a space, as "Program Files" has, and a letter
# beyond ASCII, as many a user's folder has.
unpack_zip() {
    mkdir -p "$E2E_WORK/unpacked hère"
    (cd "$E2E_WORK/unpacked hère" && cmake -E tar xf "$ZIP") || fail "could not unpack $ZIP"
    # The one folder inside is named as the zip is (packaging/windows/zip_name.cmake).
    GAME_DIR="$E2E_WORK/unpacked hère/$(basename "$ZIP" .zip)"
    [[ -f $GAME_DIR/quivaline.exe ]] || fail "no quivaline.exe in a folder named as the zip"
}

# The first start in a new prefix sets it up, which takes long and shows no window.
prepare_prefix() {
    mkdir -p "$WINEPREFIX"
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        timeout 300 "$WINE" wineboot --init >"$E2E_WORK/wineboot.log" 2>&1 ||
            fail "Wine could not set up its prefix: $(tail -n5 "$E2E_WORK/wineboot.log")"
        "$WINESERVER" -w
    fi
}

# Starts $GAME_DIR/quivaline.exe from an empty folder and finds its window of
# width x height pixels, 640x480 unless given (a message box may carry the same
# name). SDL for Windows has no x11 driver to pick, so the native tests' choice of
# driver is not passed on.
start_wine_game() {
    local want_width=${1:-640} want_height=${2:-480}
    prepare_prefix
    mkdir -p "$E2E_WORK/run"
    (cd "$E2E_WORK/run" &&
        exec env -u SDL_VIDEODRIVER "$WINE" "$GAME_DIR/quivaline.exe" >"$E2E_WORK/game.out" \
            2>"$E2E_WORK/game.err") &
    GAME_PID=$!
    WINDOW_ID=
    local id
    for _ in $(seq "$E2E_POLLS"); do
        for id in $(xdotool search --name '^Quivaline$' 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
            if [[ $WIDTH == "$want_width" && $HEIGHT == "$want_height" ]]; then
                WINDOW_ID=$id
                break 2
            fi
        done
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window appeared"
        sleep 0.2
    done
    [[ -n $WINDOW_ID ]] || fail "no ${want_width}x${want_height} window named Quivaline appeared"
    read_window_geometry
}

# Other windows than the game's that carry this name: message boxes.
other_windows_named() {
    xdotool search --name "$1" 2>/dev/null | grep -vx "$WINDOW_ID" || true
}

# Down and then Z on the title menu, each held until its effect is seen (the
# cursor on QUIT, the game gone): a frame under Wine on a busy machine can take
# longer than any fixed hold, and a key pressed and released between two of
# the game's reads of the keyboard is never seen held.
choose_quit() {
    xdotool keydown --window "$WINDOW_ID" Down
    wait_for_pixels ${SPOTS[cursor_quit]} "$WHITE" 1 "cursor on QUIT after Down"
    xdotool keyup --window "$WINDOW_ID" Down
    xdotool keydown --window "$WINDOW_ID" z
    for _ in $(seq "$E2E_POLLS"); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.2
    done
    # Released on the screen as a whole: the window may be gone, and a Z left held
    # would choose START GAME in the next game a test starts on this screen.
    xdotool keyup z 2>/dev/null || true
}
