#!/usr/bin/env bash
# With no font to be found the game still runs, without its texts, and says in
# one line on stderr what is missing and which Debian package brings it. The
# fontconfig given here knows no font folder at all, as on a machine without
# fonts-dejavu-core or any other font.
# Usage: missing_font.sh <quivaline binary> <build dir>
set -euo pipefail
source "$(dirname "$0")/xsession.bash"

mkdir -p "$E2E_WORK/fontconfig"
cat >"$E2E_WORK/fontconfig/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$E2E_WORK/fontconfig/cache</cachedir></fontconfig>
CONF
export FONTCONFIG_FILE="$E2E_WORK/fontconfig/fonts.conf"

# A red block in the title picture, away from the menu, shows that frames are
# being drawn while the texts are not.
mkdir -p "$E2E_WORK/run/img"
convert -size 640x480 xc:black -fill '#FF0000' -draw 'rectangle 40,60 119,99' -type TrueColor \
    BMP3:"$E2E_WORK/run/img/titlegraphic.bmp"

start_xvfb
start_game "$(realpath "$1")"
wait_for_pixels 42 62 76 36 'r >= 200 && g <= 40 && b <= 40' $((76 * 36)) "title picture"
sleep 0.5
screenshot
# The menu with its cursor, where "START GAME" and "QUIT" would be.
(($(count_pixels 430 310 160 60 "$LIT") == 0)) || fail "texts drawn without a font"

if [[ $(wc -l <"$E2E_WORK/game.err") != 1 ]] ||
    ! grep -Eq '^quivaline: .*font.*fonts-dejavu-core' "$E2E_WORK/game.err"; then
    fail "expected one line naming the font and fonts-dejavu-core on stderr"
fi

# The menus work blind: Down, then Z on QUIT.
press_key Down
press_key z
expect_exit 0
