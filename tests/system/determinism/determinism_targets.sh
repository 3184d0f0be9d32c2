#!/usr/bin/env bash
# One game on every target: the simulator cross-built for 64-bit Windows (MinGW-w64,
# run under Wine) and for WebAssembly (emscripten, run under Node.js) must print the
# same digests as the native one over the same autopilot runs. A difference almost
# always means a maths function that some C library rounds its own way
# (state/trig.h, docs/determinism.md).
#
# Each cross-built simulator comes from the game's own build for that target when
# the test command names one (scripts/test): there it links the very objects the
# download's program is made of, which that build compiled already. Without one,
# the test cross-builds the simulator in a folder of its own.
#   --windows-build DIR  a build folder of scripts/windows; its game folder is
#                        brought up to date and the simulator made there
#   --web-build DIR      a build folder of scripts/web, whose game folder scripts/test
#                        fills while this suite runs: its simulator is taken only
#                        once the file DIR/game/sim.done says it is complete and no
#                        source is newer, and never built there
# Usage: determinism_targets.sh <source-dir> <work-dir> <native quivaline-sim>
#            [--windows-build DIR] [--web-build DIR] [frames]
set -euo pipefail
src="$(cd "$1" && pwd)"
work="$2"
native="$(realpath "$3")"
shift 3
windows_build=""
web_build=""
while [ $# -gt 0 ]; do
    case "$1" in
        --windows-build) windows_build="$2"; shift 2 ;;
        --web-build) web_build="$2"; shift 2 ;;
        *) break ;;
    esac
done
frames="${1:-30000}"
mkdir -p "$work"
work="$(cd "$work" && pwd)"

# Debian's emscripten looks for its Node.js modules (acorn) here; a node that is not
# Debian's own does not know the folder.
export NODE_PATH=/usr/share/nodejs
# Wine in a prefix of its own, without fetching its Mono and Gecko add-ons.
export WINEPREFIX="$work/wineprefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
wine=/usr/lib/wine/wine64  # Debian's wine64 puts nothing on the PATH

log_or_fail() {  # log command...
    local log="$1"
    shift
    "$@" >"$log" 2>&1 || { tail -n 40 "$log"; return 1; }
}

options=(-DCMAKE_BUILD_TYPE=Release -DQUIVALINE_BUILD_GAME=OFF -DQUIVALINE_BUILD_TESTS=OFF
    -DQUIVALINE_BUILD_TOOLS=ON)

if [ -n "$windows_build" ] && [ -f "$windows_build/game/CMakeCache.txt" ]; then
    # Configured again first: a folder configured before the simulator was a target
    # of the game's build gains it, and a changed source list is read.
    windows_tree="$windows_build/game"
    log_or_fail "$work/windows.configure.log" cmake "$windows_tree"
else
    windows_tree="$work/windows"
    log_or_fail "$work/windows.configure.log" cmake -S "$src" -B "$windows_tree" "${options[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake"
fi
log_or_fail "$work/windows.build.log" cmake --build "$windows_tree" -j2 --target quivaline-sim
echo "Windows: the simulator of $windows_tree"

# The web build's simulator, when complete and no older than any source or build
# file it could have been made from; else one built here.
wasm_tree="$work/wasm"
if [ -n "$web_build" ] && [ -f "$web_build/game/sim.done" ] &&
    [ -z "$(find "$src" -path "$src/build*" -prune -o -path "$src/.git" -prune -o \
        -newer "$web_build/game/sim.done" -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name CMakeLists.txt -o -name '*.cmake' \) \
        -print -quit)" ]; then
    wasm_tree="$web_build/game"
else
    log_or_fail "$work/wasm.configure.log" emcmake cmake -S "$src" -B "$wasm_tree" "${options[@]}"
    log_or_fail "$work/wasm.build.log" cmake --build "$wasm_tree" -j2 --target quivaline-sim
fi
echo "WebAssembly: the simulator of $wasm_tree"

# An empty working directory: no pictures, the same for every run.
run_dir="$work/run"
mkdir -p "$run_dir"
cd "$run_dir"
status=0
for type in A C; do
    args=(--invulnerable --autopilot --frames "$frames" --digest-every 50 --type "$type")
    "$native" "${args[@]}" >"$work/native-$type.txt"
    # Wine passes the program's CRLF line ends through.
    "$wine" "$windows_tree/tools/sim/quivaline-sim.exe" "${args[@]}" 2>"$work/wine-$type.log" |
        tr -d '\r' >"$work/windows-$type.txt" || { cat "$work/wine-$type.log"; exit 1; }
    # This node runs the toolchain's output only without its own fetch.
    node --no-experimental-fetch "$wasm_tree/tools/sim/quivaline-sim.js" "${args[@]}" \
        >"$work/wasm-$type.txt"
    if [ "$(wc -l <"$work/native-$type.txt")" -lt $((frames / 50)) ]; then
        echo "type $type: native wrote fewer than $((frames / 50)) digests"
        status=1
    fi
    for target in windows wasm; do
        if ! cmp -s "$work/native-$type.txt" "$work/$target-$type.txt"; then
            echo "type $type: digests of $target differ from native:"
            diff "$work/native-$type.txt" "$work/$target-$type.txt" | head -n 5
            status=1
        fi
    done
    tail -n 1 "$work/native-$type.txt"
done
[ "$status" -eq 0 ] && echo "digests agree: native, Windows under Wine, WebAssembly under Node.js"
exit "$status"
