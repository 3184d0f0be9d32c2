# Sourced by the end-to-end scripts: a private Xvfb screen, the game started on it
# from an empty working directory, and screenshot checks in game coordinates.
# Not a test itself (the test list picks up *.sh only).

E2E_WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
WINDOW_ID=
WINDOW_X=0
WINDOW_Y=0

e2e_cleanup() {
    if [[ -n $GAME_PID ]]; then kill "$GAME_PID" 2>/dev/null || true; fi
    if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $E2E_WORK/game.err ]]; then
        echo "--- game stderr ---" >&2
        cat "$E2E_WORK/game.err" >&2
    fi
    exit 1
}

# -displayfd lets Xvfb pick a free display number itself, so parallel runs on
# one machine never fight over :99.
start_xvfb() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$E2E_WORK/display" \
        2>"$E2E_WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [[ -s $E2E_WORK/display ]] && break
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
        sleep 0.1
    done
    [[ -s $E2E_WORK/display ]] || fail "Xvfb reported no display number"
    export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
    unset WAYLAND_DISPLAY
    export SDL_VIDEODRIVER=x11
}

# The game runs from $E2E_WORK/run, so it sees only the img folder a test put there.
# It starts as from a terminal, with SIGINT at its default: a test runner that
# ignores SIGINT would otherwise pass that on, and SDL leaves an ignored signal be.
start_game() {
    local binary=$1
    mkdir -p "$E2E_WORK/run"
    (cd "$E2E_WORK/run" &&
        exec env --default-signal=INT "$binary" >"$E2E_WORK/game.out" 2>"$E2E_WORK/game.err") &
    GAME_PID=$!
    WINDOW_ID=$(timeout 20 xdotool search --sync --name '^Quivaline$' | head -n1) ||
        fail "no window named Quivaline appeared"
    eval "$(xdotool getwindowgeometry --shell "$WINDOW_ID")"
    WINDOW_X=$X
    WINDOW_Y=$Y
    [[ $WIDTH == 640 && $HEIGHT == 480 ]] || fail "window is ${WIDTH}x${HEIGHT}, not 640x480"
}

screenshot() {
    import -window root "$E2E_WORK/screen.png"
}

# Counts the pixels of the last screenshot inside the game-coordinate rectangle
# x, y, width, height whose channels r, g, b (0..255) satisfy an awk condition.
count_pixels() {
    local x=$1 y=$2 width=$3 height=$4 condition=$5
    convert "$E2E_WORK/screen.png" -crop "${width}x${height}+$((WINDOW_X + x))+$((WINDOW_Y + y))" \
        +repage -depth 8 txt:- |
        awk -F'[(),]' "NR > 1 { r = \$3; g = \$4; b = \$5; if ($condition) n++ } END { print n + 0 }"
}

readonly WHITE='r >= 200 && g >= 200 && b >= 200'
readonly LIT='r + g + b > 0'

# The window maps before its first frame is presented: retry the screenshot until
# the rectangle holds at least `least` matching pixels, or give up after 10 s.
wait_for_pixels() {
    local x=$1 y=$2 width=$3 height=$4 condition=$5 least=$6 what=$7
    local found=0
    for _ in $(seq 50); do
        screenshot
        found=$(count_pixels "$x" "$y" "$width" "$height" "$condition")
        ((found >= least)) && return 0
        sleep 0.2
    done
    fail "$what: $found matching pixels, expected at least $least"
}

# The game reads held keys once a frame; a press shorter than a frame could fall
# between two reads, so each key stays down for several frames.
press_key() {
    xdotool keydown --window "$WINDOW_ID" "$1"
    sleep 0.2
    # The game may already have closed its window in reaction to the key.
    xdotool keyup --window "$WINDOW_ID" "$1" 2>/dev/null || true
}

# Waits up to `seconds` for the game to end and checks its exit code.
expect_exit() {
    local seconds=$1 expected=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "game still running after ${seconds}s"
    local status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=
    [[ $status == "$expected" ]] || fail "game exited with $status, expected $expected"
}
