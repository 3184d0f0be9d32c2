# Sourced by the end-to-end scripts: a private Xvfb screen, the game started on it
# from an empty working directory, and screenshot checks in game coordinates.
# Not a test itself (the test list picks up *.sh only).

E2E_WORK=$(mktemp -d)
# How long any one wait may last before a test gives up. Every wait polls and ends
# as soon as its condition holds, so a generous deadline costs nothing when the
# machine is idle, and a loaded one (other builds, a parallel CTest) still passes.
readonly E2E_WAIT=${QUIVALINE_E2E_WAIT_SECONDS:-60}
# Polls of 0.2 s that fit into that deadline.
readonly E2E_POLLS=$((E2E_WAIT * 5))
XVFB_PID=
WM_PID=
GAME_PID=
WINDOW_ID=
WINDOW_X=0
WINDOW_Y=0
WINDOW_WIDTH=640
WINDOW_HEIGHT=480

e2e_cleanup() {
    if [[ -n $GAME_PID ]]; then kill "$GAME_PID" 2>/dev/null || true; fi
    if [[ -n $WM_PID ]]; then kill "$WM_PID" 2>/dev/null || true; fi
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
# one machine never fight over :99. The screen is 800x600 unless a size is given.
start_xvfb() {
    local size=${1:-800x600}
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$E2E_WORK/display" \
        2>"$E2E_WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq "$E2E_POLLS"); do
        [[ -s $E2E_WORK/display ]] && break
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
        sleep 0.2
    done
    [[ -s $E2E_WORK/display ]] || fail "Xvfb reported no display number"
    export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
    unset WAYLAND_DISPLAY
    export SDL_VIDEODRIVER=x11
}

# Full screen is something a window manager grants; bare Xvfb has none. Openbox
# answers the desktop's full-screen requests as any desktop does.
# Windows get no title bar or border, so the game's window sits where xdotool
# says it does. Alt+F4 is the close button every desktop has.
start_window_manager() {
    cat >"$E2E_WORK/openbox.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><keepBorder>no</keepBorder></theme>
  <applications><application class="*"><decor>no</decor></application></applications>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
XML
    openbox --sm-disable --config-file "$E2E_WORK/openbox.xml" >"$E2E_WORK/wm.log" 2>&1 &
    WM_PID=$!
    # Openbox has taken the screen once it names itself on the root window; until
    # then a window the game maps would get no full screen and no placement.
    for _ in $(seq "$E2E_POLLS"); do
        kill -0 "$WM_PID" 2>/dev/null || fail "openbox did not start: $(cat "$E2E_WORK/wm.log")"
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.2
    done
    fail "openbox did not take the screen within ${E2E_WAIT}s: $(cat "$E2E_WORK/wm.log")"
}

# Gives the game the art the build generated: sets $build and $art and copies the
# pictures where start_game runs it. Needs the picture named by the caller.
use_generated_art() {
    build=$(realpath "$1")
    art=$build/img
    [[ -f $art/$2 ]] || fail "no generated art in $art"
    mkdir -p "$E2E_WORK/run"
    cp -r "$art" "$E2E_WORK/run/img"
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
    WINDOW_ID=$(timeout "$E2E_WAIT" xdotool search --sync --name '^Quivaline$' | head -n1) ||
        fail "no window named Quivaline appeared"
    read_window_geometry
    [[ $WIDTH == 640 && $HEIGHT == 480 ]] || fail "window is ${WIDTH}x${HEIGHT}, not 640x480"
}

screenshot() {
    import -window root "$E2E_WORK/screen.png"
}

# Re-reads the window's place and size, after the test moved or resized it.
read_window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$WINDOW_ID")"
    WINDOW_X=$X
    WINDOW_Y=$Y
    WINDOW_WIDTH=$WIDTH
    WINDOW_HEIGHT=$HEIGHT
}

# The bounding box of everything not black in the window, from the last
# screenshot, as "width height x y" in window pixels.
lit_box() {
    # -trim cuts away the colour of the corners, so a black frame is put round
    # the crop first, and taken off the offsets after.
    convert "$E2E_WORK/screen.png" \
        -crop "${WINDOW_WIDTH}x${WINDOW_HEIGHT}+${WINDOW_X}+${WINDOW_Y}" +repage \
        -bordercolor black -border 1 -trim -format '%w %h %X %Y' info: 2>/dev/null |
        tr -d '+' | awk '{ print $1, $2, $3 - 1, $4 - 1 }'
}

# Saves the window's part of the last screenshot as a PNG.
save_window() {
    convert "$E2E_WORK/screen.png" \
        -crop "${WINDOW_WIDTH}x${WINDOW_HEIGHT}+${WINDOW_X}+${WINDOW_Y}" +repage "$1"
}

# How much of a picture the window shows where the game drew it: of the
# reference's lit pixels (any image file, placed with its top-left corner at
# game coordinates x, y), prints "matched lit", where matched counts the screen
# pixels within 24 levels of the reference in every channel.
match_picture() {
    local reference=$1 x=$2 y=$3
    local size
    size=$(identify -format '%wx%h' "$reference")
    paste -d ' ' \
        <(convert "$reference" -depth 8 rgb:- | od -An -v -tu1 -w3) \
        <(convert "$E2E_WORK/screen.png" -crop "${size}+$((WINDOW_X + x))+$((WINDOW_Y + y))" \
            +repage -depth 8 rgb:- | od -An -v -tu1 -w3) |
        awk '
            function d(a, b) { return a > b ? a - b : b - a }
            $1 + $2 + $3 > 30 {
                lit++
                if (d($1, $4) <= 24 && d($2, $5) <= 24 && d($3, $6) <= 24) matched++
            }
            END { print matched + 0, lit + 0 }'
}

# Retries the screenshot until match_picture finds at least `percent` of the
# reference's lit pixels on screen, or gives up after $E2E_WAIT seconds.
wait_for_picture() {
    local reference=$1 x=$2 y=$3 percent=$4 what=$5
    local matched=0 lit=1
    for _ in $(seq "$E2E_POLLS"); do
        screenshot
        read -r matched lit < <(match_picture "$reference" "$x" "$y")
        ((lit > 0 && matched * 100 >= percent * lit)) && return 0
        sleep 0.2
    done
    fail "$what: $matched of $lit lit pixels of $(basename "$reference") on screen, expected $percent%"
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

# The rectangles of the game's screen that more than one check looks at, from
# screen_spots.txt, which the browser tests read too. ${SPOTS[name]} is
# "x y width height", expanded unquoted as those four arguments of count_pixels or
# wait_for_pixels; a name not in the table stops the script (set -u).
declare -gA SPOTS=()
read_spots() {
    local file=$1 name x y width height rest number=0
    while read -r name x y width height rest; do
        number=$((number + 1))
        [[ -z $name || $name == '#'* ]] && continue
        [[ -z $rest && -z ${SPOTS[$name]+set} && "$x $y $width $height" =~ ^[0-9]+\ [0-9]+\ [0-9]+\ [0-9]+$ ]] ||
            fail "$file:$number: not a new name and four whole numbers"
        SPOTS[$name]="$x $y $width $height"
    done <"$file"
}
read_spots "$(dirname "${BASH_SOURCE[0]}")/screen_spots.txt"

# A spot of the table for a frame drawn at `factor` screen pixels a game pixel.
scaled_spot() {
    local factor=$1 x y width height
    read -r x y width height <<<"${SPOTS[$2]}"
    echo "$((x * factor)) $((y * factor)) $((width * factor)) $((height * factor))"
}

# The window maps before its first frame is presented: retry the screenshot until
# the rectangle holds at least `least` matching pixels, or give up after $E2E_WAIT
# seconds.
wait_for_pixels() {
    local x=$1 y=$2 width=$3 height=$4 condition=$5 least=$6 what=$7
    local found=0
    for _ in $(seq "$E2E_POLLS"); do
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

# Waits for the game to end and checks its exit code.
expect_exit() {
    local expected=$1
    for _ in $(seq "$E2E_POLLS"); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "game still running after ${E2E_WAIT}s"
    local status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=
    [[ $status == "$expected" ]] || fail "game exited with $status, expected $expected"
}

# Who the game's window says it is: its class must be the launcher's
# StartupWMClass, and its icon, at least 64x64, the very pixels of the desktop
# icon of that size and mostly opaque. The icon path names its size as SIZE.
check_window_identity() {
    local desktop=$1 icon_pattern=$2
    local expected class width height icon
    expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    [[ -n $expected ]] || fail "$desktop names no StartupWMClass"
    class=$(xprop -id "$WINDOW_ID" WM_CLASS)
    [[ $class == "WM_CLASS(STRING) = \"$expected\", \"$expected\"" ]] ||
        fail "window says '$class', its launcher StartupWMClass=$expected"

    # Width, height, then one ARGB word a pixel, rows top down.
    xprop -id "$WINDOW_ID" -notype -f _NET_WM_ICON 32c _NET_WM_ICON |
        sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ' | tr ',' '\n' >"$E2E_WORK/icon.words"
    width=$(sed -n 1p "$E2E_WORK/icon.words")
    height=$(sed -n 2p "$E2E_WORK/icon.words")
    [[ $width =~ ^[0-9]+$ && $height =~ ^[0-9]+$ ]] || fail "the window has no _NET_WM_ICON"
    ((width >= 64 && height >= 64)) || fail "window icon only ${width}x${height}"
    icon=${icon_pattern//SIZE/$width}
    [[ -f $icon ]] || fail "no desktop icon $icon to compare the ${width}x${height} window icon with"
    convert "$icon" -depth 8 rgba:- | od -An -v -tu1 -w4 |
        awk '{ printf "%.0f\n", (($4 * 256 + $1) * 256 + $2) * 256 + $3 }' >"$E2E_WORK/desktop.words"
    tail -n +3 "$E2E_WORK/icon.words" | cmp -s - "$E2E_WORK/desktop.words" ||
        fail "window icon is not $(basename "$icon")"
    local opaque
    opaque=$(tail -n +3 "$E2E_WORK/icon.words" | awk '$1 >= 2^31 { n++ } END { print n + 0 }')
    ((opaque * 2 >= width * height)) || fail "window icon nearly blank: $opaque opaque pixels"
}
