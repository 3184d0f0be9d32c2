#!/usr/bin/env bash
# What the zip holds and what quivaline.exe asks of Windows: one folder with
# the program, the 48 pictures, the font, the read-me and the licences, and no
# DLL; a GUI program (no console window on a double-click) that imports only
# DLLs Windows itself has; the icon the art generator drew and the version in
# its resources.
# Usage: contents.sh <zip> <folder for Wine's prefix>
set -euo pipefail
source "$(dirname "$0")/wine.bash"

unpack_zip
top=$(ls "$(dirname "$GAME_DIR")")
[[ $(wc -l <<<"$top") == 1 ]] || fail "the zip holds more than one folder: $top"
[[ $top == "$(basename "$ZIP" .zip)" ]] || fail "zip and folder names differ"
version=${top#quivaline-}
version=${version%-windows-x64}

cd "$GAME_DIR"
(($(ls img/*.bmp | wc -l) == 48)) || fail "$(ls img | wc -l) files in img, expected the 48 pictures"
for file in quivaline.exe DejaVuSansMono.ttf README.txt LICENSE.txt; do
    [[ -s $file ]] || fail "no $file"
done
for licence in SDL2 SDL2_ttf freetype DejaVu-fonts mingw-w64-runtime gcc-runtime; do
    [[ -s licences/$licence.txt ]] || fail "no licence text for $licence"
done
grep -q 'Left Shift' README.txt || fail "README.txt does not give the controls"
[[ -z $(find . -iname '*.dll') ]] || fail "DLLs in the zip: $(find . -iname '*.dll')"

headers=$(x86_64-w64-mingw32-objdump -p quivaline.exe)
grep -Eq '^Subsystem[[:space:]]+0+2[[:space:]]' <<<"$headers" ||
    fail "not a GUI program: $(grep '^Subsystem' <<<"$headers")"
# Wine carries a copy of every DLL Windows has; SDL2.dll or libstdc++-6.dll it
# has not.
windows_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
while read -r dll; do
    [[ -f $windows_dlls/${dll,,} ]] || fail "quivaline.exe imports $dll, which Windows does not have"
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")

wrestool -x --type=group_icon quivaline.exe >"$E2E_WORK/icon.ico" ||
    fail "no icon in quivaline.exe"
mkdir "$E2E_WORK/icons"
icotool -x -o "$E2E_WORK/icons" "$E2E_WORK/icon.ico" || fail "the icon does not read"
for size in 16 32 48 256; do
    [[ -n $(ls "$E2E_WORK/icons/"*"_${size}x${size}x32.png" 2>/dev/null) ]] ||
        fail "the icon has no $size-pixel image: $(icotool -l "$E2E_WORK/icon.ico")"
done
# The game's emblem sits in the middle of a dark tile with see-through corners.
alphas=$(convert "$E2E_WORK/icons/"*_256x256x32.png -format '%[fx:p{2,2}.a] %[fx:p{128,128}.a]' info:)
read -r corner centre <<<"$alphas"
[[ $corner == 0 && $centre == 1 ]] || fail "icon is not the drawn tile (corner alpha $corner, centre $centre)"
strings -e l quivaline.exe | grep -qx "$version" || fail "no version $version in the resources"
