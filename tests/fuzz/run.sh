#!/usr/bin/env bash
# Builds the picture decoder's fuzz target with clang's libFuzzer, AddressSanitizer
# and UBSan, seeds it with the game's own pictures and fuzzes for a bounded time.
# Usage: run.sh <source-dir> <work-dir> <img-dir> [seconds]
set -euo pipefail
src="$1"
work="$2"
img="$3"
seconds="${4:-60}"
mkdir -p "$work/corpus" "$work/artifacts"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$src" "$src/platform/common/bmp.cpp" "$src/tests/fuzz/bmp_fuzz.cpp" -o "$work/bmp_fuzz"

# Seeds: the generated pictures, when the art has been built, or one tiny picture.
if compgen -G "$img/*.bmp" >/dev/null; then
    cp "$img"/*.bmp "$work/corpus/"
fi
printf 'BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\x00' \
    >"$work/corpus/one-pixel.bmp"

# -malloc_limit_mb: no single allocation may exceed what a small input could need.
"$work/bmp_fuzz" "$work/corpus" -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=128 \
    -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/" -print_final_stats=1 2>&1 |
    tail -n 25
