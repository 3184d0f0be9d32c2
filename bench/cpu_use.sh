#!/usr/bin/env bash
# How much processor the real game takes where a player spends idle time: the
# CPU time of the whole process and of its main thread, as a share of one core,
# over a window of seconds at the title, in the craft selection, in the opening
# of stage 1 (type A, no keys held) and minimised in play, under Xvfb with
# openbox, once with SDL's OpenGL renderer and once with its software renderer.
#
# Several builds can be measured in one sitting: they take turns, scene by scene,
# so a machine that gets busier or quieter meanwhile weighs on all alike. The
# FPS meter of each run is saved as a picture (the game prints it nowhere else),
# four times enlarged, to be read by eye.
#
# Usage: bench/cpu_use.sh <build folder with img/> <label>=<quivaline binary>...
# Environment: QUIVALINE_CPU_SECONDS (default 10), QUIVALINE_CPU_ROUNDS (default 1),
# QUIVALINE_CPU_RENDERERS (default "opengl software"), QUIVALINE_CPU_OUT (default
# /tmp/quivaline-cpu-use: where the meter pictures go).
set -euo pipefail
source "$(dirname "$0")/../tests/system/e2e/xsession.bash"

(($# >= 2)) || fail "usage: $0 <build folder with img/> <label>=<quivaline binary>..."
use_generated_art "$1" choosegraphic.bmp
shift
seconds=${QUIVALINE_CPU_SECONDS:-10}
rounds=${QUIVALINE_CPU_ROUNDS:-1}
renderers=${QUIVALINE_CPU_RENDERERS:-opengl software}
out=${QUIVALINE_CPU_OUT:-/tmp/quivaline-cpu-use}
mkdir -p "$out"
ticks=$(getconf CLK_TCK)

# utime + stime, in clock ticks, of /proc/<pid>/stat or /proc/<pid>/task/<tid>/stat.
# The command name in parentheses may hold spaces, so fields are counted after it.
cpu_ticks() {
    local rest
    rest=$(sed 's/.*) //' "$1")
    awk '{ print $12 + $13 }' <<<"$rest"
}

# Process and main-thread CPU over the window, each in percent of one core.
measure() {
    local proc0 main0 proc1 main1 start end
    start=$(date +%s%N)
    proc0=$(cpu_ticks "/proc/$GAME_PID/stat")
    main0=$(cpu_ticks "/proc/$GAME_PID/task/$GAME_PID/stat")
    sleep "$seconds"
    proc1=$(cpu_ticks "/proc/$GAME_PID/stat")
    main1=$(cpu_ticks "/proc/$GAME_PID/task/$GAME_PID/stat")
    end=$(date +%s%N)
    awk -v p=$((proc1 - proc0)) -v m=$((main1 - main0)) -v t="$ticks" -v ns=$((end - start)) \
        'BEGIN { s = ns / 1e9; printf "%.0f/%.0f", 100 * p / t / s, 100 * m / t / s }'
}

# The meter's line, bottom right, enlarged for reading.
save_meter() {
    screenshot
    convert "$E2E_WORK/screen.png" -crop "140x16+$((WINDOW_X + 500))+$((WINDOW_Y + 460))" \
        +repage -scale 400% "$1"
}

start_xvfb
start_window_manager
scenes=(title select play minimised)
declare -A result

for ((round = 1; round <= rounds; ++round)); do
    for renderer in $renderers; do
        for build in "$@"; do
            label=${build%%=*}
            binary=$(realpath "${build#*=}")
            export SDL_RENDER_DRIVER=$renderer
            start_game "$binary"
            xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || true
            wait_for_picture "$art/titlegraphic.bmp" 0 0 90 "$label title"
            for scene in "${scenes[@]}"; do
                case $scene in
                    select) press_key z && wait_for_picture "$art/choosegraphic.bmp" 0 0 90 "$label select" ;;
                    play) press_key z && sleep 1 ;;
                    minimised) xdotool windowminimize --sync "$WINDOW_ID" ;;
                esac
                sleep 1
                key=$label/$renderer/$scene
                result[$key]="${result[$key]:-} $(measure)"
                [[ $scene == minimised ]] || save_meter "$out/$label-$renderer-$scene-$round.png"
            done
            kill -TERM "$GAME_PID"
            expect_exit 5 0
        done
    done
done

# One row per build, renderer and scene: process and main thread, every round.
printf '%-10s %-9s %-10s %s\n' build renderer scene "process%/main% per round"
for renderer in $renderers; do
    for scene in "${scenes[@]}"; do
        for build in "$@"; do
            label=${build%%=*}
            printf '%-10s %-9s %-10s %s\n' "$label" "$renderer" "$scene" \
                "${result[$label/$renderer/$scene]}"
        done
    done
done
echo "FPS meters: $out"
