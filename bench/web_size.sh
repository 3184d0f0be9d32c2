#!/usr/bin/env bash
# The web site's size as a phone downloads it: each file of a built site folder
# raw (a host that compresses nothing) and gzip -9 (a host that compresses every
# type), then the totals of the whole site and of the game's own files (the
# module, its script and the data file), in bytes. The preview pictures count in
# the site: link previews and the install prompt fetch them.
#
#   bench/web_size.sh <site folder>        (scripts/web puts it in build-web/game/site)
set -euo pipefail
site="${1:?usage: bench/web_size.sh <site folder>}"
total=0 total_gz=0 game=0 game_gz=0
printf '%-24s %10s %10s\n' file raw gzip-9
for file in "$site"/*; do
    [ -f "$file" ] || continue
    name="${file##*/}"
    raw=$(stat -c %s "$file")
    gz=$(gzip -9 -n -c "$file" | wc -c)
    printf '%-24s %10d %10d\n' "$name" "$raw" "$gz"
    total=$((total + raw)) total_gz=$((total_gz + gz))
    case "$name" in
        quivaline.wasm | quivaline.js | quivaline.data) game=$((game + raw)) game_gz=$((game_gz + gz)) ;;
    esac
done
printf '%-24s %10d %10d\n' "site" "$total" "$total_gz" "game files" "$game" "$game_gz"
