#!/usr/bin/env bash
# Processor time of the web version in Chromium, its window shown and minimised
# (the page hidden, as behind another tab or with a phone's screen off), at the
# title and in play, under Xvfb with openbox. Chromium runs without automation:
# under a DevTools client it keeps every page visible whatever its window does.
#
#   bench/web_hidden_tab.sh <site folder> <output folder> [seconds, 10 by default]
#
# Prints, per scene, the CPU time of all of Chromium's processes as a share of one
# core over the span, shown and hidden; saves a screenshot after play was hidden
# and shown again (the pause menu, if hiding paused the game).
set -euo pipefail
site="$(cd "$1" && pwd)"
out="$(mkdir -p "$2" && cd "$2" && pwd)"
seconds="${3:-10}"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 9))"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 & pids+=($!)
sleep 1
DISPLAY="$display" openbox >/dev/null 2>&1 & pids+=($!)
port=$((20000 + RANDOM % 20000))
python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >/dev/null 2>&1 & pids+=($!)
sleep 1
DISPLAY="$display" chromium --no-sandbox --no-first-run --user-data-dir="$work/profile" \
    --enable-unsafe-swiftshader --use-angle=swiftshader --window-size=900,700 \
    "http://127.0.0.1:$port/" >/dev/null 2>&1 & chrome=$!; pids+=($chrome)

# User and system clock ticks of the process and everything below it.
ticks() {
    local total=0 pid stat
    for pid in $(ps -o pid= --ppid "$1"; echo "$1"); do
        [ "$pid" = "$1" ] || { total=$((total + $(ticks "$pid"))); continue; }
        stat="$(cat "/proc/$pid/stat" 2>/dev/null)" || continue
        stat="${stat##*) }"
        set -- $stat
        total=$((total + ${12} + ${13}))
    done
    echo "$total"
}
share() {
    local from to
    from=$(ticks "$chrome")
    sleep "$seconds"
    to=$(ticks "$chrome")
    echo "scale=3; ($to - $from) / $(getconf CLK_TCK) / $seconds" | bc
}

sleep 20  # the page loads, compiles the module and reaches the title
window="$(DISPLAY="$display" xdotool search --onlyvisible --class chromium | head -n1)"
x() { DISPLAY="$display" xdotool "$@"; }
printf '%-8s %8s %8s\n' scene shown hidden
for scene in title play; do
    if [ "$scene" = play ]; then
        x windowactivate --sync "$window"
        for _ in 1 2; do x keydown z; sleep 0.5; x keyup z; sleep 2; done
    fi
    shown=$(share)
    x windowminimize --sync "$window"
    sleep 1
    hidden=$(share)
    x windowactivate --sync "$window"
    sleep 2
    printf '%-8s %8s %8s\n' "$scene" "$shown" "$hidden"
done
DISPLAY="$display" import -window root "$out/hidden-tab-after-play.png"
