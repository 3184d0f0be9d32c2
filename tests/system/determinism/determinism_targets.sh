#!/usr/bin/env bash
# One game on every target: the simulator cross-built for 64-bit Windows (MinGW-w64,
# run under Wine) and for WebAssembly (emscripten, run under Node.js) must print the
# same digests as the native one over the same autopilot runs. A difference almost
# always means a maths function that some C library rounds its own way
# (state/trig.h, docs/determinism.md).
# Usage: determinism_targets.sh <source-dir> <work-dir> <native quivaline-sim> [frames]
set -euo pipefail
src="$(cd "$1" && pwd)"
work="$2"
native="$(realpath "$3")"
frames="${4:-30000}"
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
# Static, so the program needs no MinGW DLLs beside it.
log_or_fail "$work/windows.configure.log" cmake -S "$src" -B "$work/windows" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake" -DCMAKE_EXE_LINKER_FLAGS=-static
log_or_fail "$work/windows.build.log" cmake --build "$work/windows" -j2 --target quivaline-sim
log_or_fail "$work/wasm.configure.log" emcmake cmake -S "$src" -B "$work/wasm" "${options[@]}"
log_or_fail "$work/wasm.build.log" cmake --build "$work/wasm" -j2 --target quivaline-sim

# An empty working directory: no pictures, the same for every run.
run_dir="$work/run"
mkdir -p "$run_dir"
cd "$run_dir"
status=0
for type in A C; do
    args=(--invulnerable --autopilot --frames "$frames" --digest-every 50 --type "$type")
    "$native" "${args[@]}" >"$work/native-$type.txt"
    # Wine passes the program's CRLF line ends through.
    "$wine" "$work/windows/tools/sim/quivaline-sim.exe" "${args[@]}" 2>"$work/wine-$type.log" |
        tr -d '\r' >"$work/windows-$type.txt" || { cat "$work/wine-$type.log"; exit 1; }
    # This node runs the toolchain's output only without its own fetch.
    node --no-experimental-fetch "$work/wasm/tools/sim/quivaline-sim.js" "${args[@]}" \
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
