#!/usr/bin/env bash
# Whatever a player leaves in img, the game starts and runs: a broken or
# unreadable title picture is missing, nothing more, and a title picture saved in
# any layout a paint program writes is shown the right way up. Each case starts
# the game afresh, looks at the title screen and leaves by QUIT with exit code 0.
# Usage: bad_files.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

binary=$(realpath "$1")
run="$E2E_WORK/run"
title="$run/img/titlegraphic.bmp"

# The title picture: two blocks on black, checked two pixels inside their edges.
picture() {
    local first=$1 second=$2 output=$3
    shift 3
    convert -size 640x480 xc:black -fill "$first" -draw 'rectangle 40,60 119,99' \
        -fill "$second" -draw 'rectangle 200,400 239,439' "$@" "$output"
}

fresh_run() {
    rm -rf "$run"
    mkdir -p "$run/img"
}

# The game on what $run holds: the given check of the title screen, then QUIT.
play_case() {
    start_game "$binary"
    "$@"
    press_key Down
    press_key z
    expect_exit 0
    echo "ok $case_name"
}

# Missing: the menu is up and running, nothing is drawn where the picture would
# be, and nothing is said about it.
expect_missing() {
    wait_for_pixels ${SPOTS[menu_texts]} "$WHITE" 40 "$case_name: title texts"
    (($(count_pixels 0 60 400 400 "$LIT") == 0)) || fail "$case_name: something drawn as a picture"
    [[ ! -s $E2E_WORK/game.err ]] || fail "$case_name: the game complained"
}

# Shown: both blocks in place, nothing where a flipped picture would put them.
expect_shown() {
    local first=$1 second=$2
    wait_for_pixels 42 62 76 36 "$first" $((76 * 36)) "$case_name: first block"
    (($(count_pixels 202 402 36 36 "$second") == 36 * 36)) || fail "$case_name: second block"
    (($(count_pixels 42 382 76 36 "$LIT") == 0)) || fail "$case_name: picture drawn upside down"
}

# Broken: each case spoils the fresh $run its own way.
spoil_missing_folder() { rmdir "$run/img"; }
spoil_img_is_a_file() { rmdir "$run/img" && echo "not a folder" >"$run/img"; }
spoil_truncated() {
    picture red lime "BMP3:$title" -type TrueColor
    truncate -s 100000 "$title"
}
spoil_not_a_bmp() { picture red lime "PNG:$title"; }
spoil_directory_named_like_it() { mkdir "$title"; }
spoil_unreadable() {
    picture red lime "BMP3:$title" -type TrueColor
    chmod 000 "$title"
}

# Layouts: the case's name, ImageMagick's output format, the bits per pixel and
# compression the file must have (so that an ImageMagick writing another layout
# fails here instead of testing something else), then the options that make
# ImageMagick write it.
layouts=(
    "1_bit BMP3 1 0 -monochrome"
    "4_bit BMP3 4 0 -type Palette -compress None"
    "8_bit BMP3 8 0 -type Palette -compress None"
    "8_bit_rle BMP3 8 1 -type Palette -compress RLE"
    "16_bit_565 BMP 16 3 -type TrueColor -define bmp:subtype=RGB565"
    "16_bit_555 BMP 16 3 -type TrueColor -define bmp:subtype=RGB555"
    "24_bit BMP3 24 0 -type TrueColor"
    "32_bit BMP 32 3 -type TrueColorAlpha"
)
# More than 16 colours, so that a palette takes 8 bits: greys along the top.
strip=()
for level in $(seq 1 24); do
    strip+=(-fill "rgb($((level * 4)),$((level * 4)),$((level * 4)))"
        -draw "rectangle $((level * 8)),0 $((level * 8 + 7)),7")
done

start_xvfb

for case_name in missing_folder img_is_a_file truncated not_a_bmp directory_named_like_it \
    unreadable; do
    # Root reads through any permission bits; the directory case stands in for it.
    if [[ $case_name == unreadable && $(id -u) == 0 ]]; then
        echo "skipped unreadable: running as root, chmod 000 does not stop reading"
        continue
    fi
    fresh_run
    "spoil_$case_name"
    play_case expect_missing
done

# With every picture missing a game is played too: the craft, its shots, the
# enemies and their bullets are all drawn from handles that hold nothing.
case_name=play_without_pictures
fresh_run
rmdir "$run/img"
start_game "$binary"
wait_for_pixels ${SPOTS[menu_texts]} "$WHITE" 40 "$case_name: title texts"
press_key z # START GAME
press_key z # the first craft
wait_for_pixels 380 100 60 16 'g >= 200 && r <= 40 && b <= 40' 10 "$case_name: HP on the HUD"
xdotool keydown --window "$WINDOW_ID" z
sleep 3
xdotool keyup --window "$WINDOW_ID" z
kill -0 "$GAME_PID" 2>/dev/null || fail "$case_name: the game ended during play"
kill -TERM "$GAME_PID"
expect_exit 0
echo "ok $case_name"

for layout in "${layouts[@]}"; do
    read -r case_name format bpp compression options <<<"$layout"
    fresh_run
    colours=(red lime)
    extra=()
    ((bpp != 1)) || colours=(white white)
    ((bpp != 8)) || extra=("${strip[@]}")
    # shellcheck disable=SC2086 # the options are separate words
    picture "${colours[@]}" "$format:$title" "${extra[@]}" $options
    got="$(od -An -tu2 -j28 -N2 "$title" | tr -d ' ') $(od -An -tu4 -j30 -N4 "$title" | tr -d ' ')"
    [[ $got == "$bpp $compression" ]] ||
        fail "$case_name: written as bits and compression $got, not $bpp $compression"
    if ((bpp == 1)); then
        play_case expect_shown "$WHITE" "$WHITE"
    else
        play_case expect_shown 'r >= 200 && g <= 40 && b <= 40' 'g >= 200 && r <= 40 && b <= 40'
    fi
done
