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
    -I"$src" "$src/platform/common/bmp.cpp" "$src/tests/kit/common/fuzz/bmp_fuzz.cpp" \
    -o "$work/bmp_fuzz"

# Seeds: the generated pictures, when the art has been built, or one tiny picture.
if compgen -G "$img/*.bmp" >/dev/null; then
    cp "$img"/*.bmp "$work/corpus/"
fi
printf 'BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\x00' \
    >"$work/corpus/one-pixel.bmp"

# One small seed of every other layout the decoder reads, so the fuzzer starts
# inside each of its paths: from ImageMagick where it writes the layout, by hand
# for plain 16 bits and RLE4, which it does not.
if command -v convert >/dev/null; then
    picture=(-size 24x9 xc:black -fill red -draw 'rectangle 2,2 9,5' -fill lime -draw 'point 20,7')
    convert "${picture[@]}" -monochrome BMP3:"$work/corpus/seed-1-bit.bmp"
    convert "${picture[@]}" -type Palette -compress None BMP3:"$work/corpus/seed-4-bit.bmp"
    convert "${picture[@]}" -fill gray40 -draw 'point 0,0' -fill gray60 -draw 'point 1,0' \
        -type Palette -colors 256 -compress RLE BMP3:"$work/corpus/seed-rle8.bmp"
    convert "${picture[@]}" -type TrueColor -define bmp:subtype=RGB565 \
        BMP:"$work/corpus/seed-16-bit-565.bmp"
    convert "${picture[@]}" -type TrueColorAlpha BMP:"$work/corpus/seed-32-bit-bitfields.bmp"
fi
# 2x2, 16 bits 5-5-5: blue, grey; red, green.
printf 'BM\x3e\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x10\0\0\0\0\0\x08\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x1f\0\xef\x3d\0\x7c\xe0\x03' \
    >"$work/corpus/seed-16-bit.bmp"
# 5x2 RLE4 with four colours: a run of alternating nibbles, five spelled out, padded.
printf 'BM\x52\0\0\0\0\0\0\0\x46\0\0\0\x28\0\0\0\x05\0\0\0\x02\0\0\0\x01\0\x04\0\x02\0\0\0\x0c\0\0\0\0\0\0\0\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\0\0\xff\0\0\xff\0\0\0\x05\x12\0\0\0\x05\x31\x23\x10\0\0\x01' \
    >"$work/corpus/seed-rle4.bmp"

# -malloc_limit_mb: no single allocation may exceed what a small input could need.
"$work/bmp_fuzz" "$work/corpus" -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=128 \
    -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/" -print_final_stats=1 2>&1 |
    tail -n 25
