#!/usr/bin/env bash
# The recorded heaviest frames of play, timed in the browser on an emulated phone
# at full speed and with its CPU slowed four times, beside the native build's
# time for the kit's own work on the same frames: builds the web frame bench's
# page (scripts/web --bench) and the native draw bench, runs the native KitWork
# benchmarks under Xvfb, then bench/web_frames.mjs. Not a test: run it on a
# quiet machine (docs/performance.md).
#
#   bench/web_frames.sh [output folder] [rounds]
#
# QUIVALINE_WEB_BENCH_BUILD (build-web) and QUIVALINE_NATIVE_BENCH_BUILD
# (build-bench) name the build folders; the output folder is
# build-web/web-frames by default.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web="${QUIVALINE_WEB_BENCH_BUILD:-$root/build-web}"
native="${QUIVALINE_NATIVE_BENCH_BUILD:-$root/build-bench}"
out="${1:-$web/web-frames}"
rounds="${2:-60}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

"$root/scripts/web" --build-only --bench --build-dir "$web"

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
QUIVALINE_WEB_TEST_PACKAGES="$packages" node "$root/bench/web_frames.mjs" "$web/game/bench" "$out" \
    --native "$out/native-kitwork.json" --rounds "$rounds"
