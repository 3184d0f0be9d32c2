#!/usr/bin/env bash
# The recorded heaviest frames of play, timed in the browser on an emulated phone
# at full speed and with its CPU slowed four times, beside the native build's
# time for the kit's own work on the same frames: builds the web frame bench's
# page (scripts/web --bench) and the native draw bench, runs the native KitWork
# benchmarks under Xvfb, then bench/web_frames.mjs. Not a test: run it on a
# quiet machine (docs/performance.md).
#
#   bench/web_frames.sh [--asyncify] [--trace] [output folder] [rounds]
#
# --asyncify also links the page's module as the game's module is linked, with
# asynchronous unwinding on the way to the frame wait (cmake/web.cmake), and
# measures both builds in one table: "callback" (the page calls the module once
# per animation frame, as built by default) and "asyncify". --trace adds a pass
# under a Chromium trace that tells what the frames over 16.7 ms consist of.
# QUIVALINE_WEB_BENCH_BUILD (build-web) and QUIVALINE_NATIVE_BENCH_BUILD
# (build-bench) name the build folders; the output folder is
# build-web/web-frames by default.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web="${QUIVALINE_WEB_BENCH_BUILD:-$root/build-web}"
native="${QUIVALINE_NATIVE_BENCH_BUILD:-$root/build-bench}"
asyncify=0
node_options=()
positional=()
for argument in "$@"; do
    case "$argument" in
        --asyncify) asyncify=1 ;;
        --trace) node_options+=(--trace) ;;
        -*) echo "usage: bench/web_frames.sh [--asyncify] [--trace] [output folder] [rounds]" >&2; exit 2 ;;
        *) positional+=("$argument") ;;
    esac
done
out="${positional[0]:-$web/web-frames}"
rounds="${positional[1]:-60}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

"$root/scripts/web" --build-only --bench --build-dir "$web"
# Each build of the page is copied out, since the next one is linked into the
# same folder.
pages=("$out/callback")
rm -rf "$out/callback" && cp -a "$web/game/bench" "$out/callback"
if [ "$asyncify" -eq 1 ]; then
    # In a subshell: scripts/deps.sh names its package lists like the variables
    # used here (QUIVALINE_WEB_TEST_PACKAGES).
    (
        source "$root/scripts/deps.sh"
        quivaline_emscripten_env
        # The game's own unwinding options (cmake/web.cmake); SDL's yields are off
        # in the kit, as in the game (platform/sdl/device/lifecycle.cpp).
        cmake -S "$root" -B "$web/game" -DQUIVALINE_WEB_BENCH_LINK_OPTIONS="-sASYNCIFY=1;-sASYNCIFY_STACK_SIZE=65536;-sASYNCIFY_IMPORTS=quivaline_next_animation_frame;-sASYNCIFY_IGNORE_INDIRECT=1" >/dev/null
        linked=0
        cmake --build "$web/game" -j"$(nproc)" --target quivaline_web_bench && linked=1
        # Back to the default, so that the next scripts/web --bench links it plainly.
        cmake -S "$root" -B "$web/game" -DQUIVALINE_WEB_BENCH_LINK_OPTIONS= >/dev/null
        [ "$linked" -eq 1 ] || exit 1
        rm -rf "$out/asyncify" && cp -a "$web/game/bench" "$out/asyncify"
        cmake --build "$web/game" -j"$(nproc)" --target quivaline_web_bench
    )
    pages+=("$out/asyncify")
fi

cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release -DQUIVALINE_BUILD_GAME=OFF \
    -DQUIVALINE_BUILD_SDL_KIT=ON -DQUIVALINE_BUILD_BENCH=ON >/dev/null
cmake --build "$native" -j"$(nproc)" --target quivaline-draw-bench
# The GLES2 renderer, as in the browser: the kit cuts its pictures by what the
# renderer is (platform/sdl/render/renderer_caps.cpp), and only under the desktop
# OpenGL renderer on llvmpipe does it take triangles for costly.
SDL_RENDER_DRIVER=opengles2 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$native/bench/quivaline-draw-bench" --benchmark_filter=KitWork \
    --benchmark_repetitions=5 --benchmark_out="$out/native-kitwork.json" \
    --benchmark_out_format=json

source "$root/tests/system/web/packages.sh"
packages="${QUIVALINE_WEB_TEST_PACKAGES:-$web/game/web-tests}"
quivaline_web_test_packages "$packages"
QUIVALINE_WEB_TEST_PACKAGES="$packages" node "$root/bench/web_frames.mjs" "${pages[@]}" "$out" \
    --native "$out/native-kitwork.json" --rounds "$rounds" "${node_options[@]}"
