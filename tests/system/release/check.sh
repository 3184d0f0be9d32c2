#!/usr/bin/env bash
# Checks a release folder as scripts/release writes it (and runs this on):
# the four downloads and SHA256SUMS, nothing else, every name with the version
# of CMakeLists.txt and the source archive holding that same version; the sums
# verify; each download carries the game's licence (the zlib text of LICENSE)
# and the licences of what it bundles; lintian finds no error in the .deb, its
# launcher and AppStream entry validate and the entry lists this release; both
# zips test whole, and the web zip has index.html at its root and stays within
# what static game hosts take.
#   tests/system/release/check.sh <dist-folder>
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
source "$root/scripts/release-functions.sh"
[ $# -eq 1 ] || { echo "usage: tests/system/release/check.sh <dist-folder>" >&2; exit 2; }
dist="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "release check: $*" >&2
    exit 1
}

version="$(quivaline_project_version "$root")"
names="$(quivaline_release_downloads "$root")"
mapfile -t downloads <<<"$names"
source_tar="${downloads[0]}" deb="${downloads[1]}" windows_zip="${downloads[2]}" web_zip="${downloads[3]}"

# Exactly these files, so a download of another version left behind shows.
expected="$(printf '%s\n' "${downloads[@]}" SHA256SUMS | LC_ALL=C sort)"
found="$(cd "$dist" && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)"
[ "$found" = "$expected" ] || fail "$dist holds
$found
expected
$expected"
for file in "${downloads[@]}"; do
    [ -s "$dist/$file" ] || fail "$file is empty"
done
summed="$(awk '{ print $2 }' "$dist/SHA256SUMS" | LC_ALL=C sort)"
[ "$summed" = "$(printf '%s\n' "${downloads[@]}" | LC_ALL=C sort)" ] ||
    fail "SHA256SUMS does not name exactly the four downloads: $summed"
(cd "$dist" && sha256sum --quiet --strict -c SHA256SUMS) || fail "SHA256SUMS does not verify"

# The game's licence, byte for byte but for Windows line ends.
same_licence() {
    local file="$1" where="$2"
    [ -f "$file" ] || fail "no licence in $where"
    tr -d '\r' <"$file" | cmp -s - "$root/LICENSE" || fail "the licence in $where differs from LICENSE"
}
# Each bundled library's licence, not empty and naming a licence.
bundled_licences() {
    local folder="$1" where="$2" name
    shift 2
    for name in "$@"; do
        grep -qiE 'licen[cs]e|permission' "$folder/$name.txt" 2>/dev/null ||
            fail "no licence text for $name in $where"
    done
}

# The source: one folder of the version's name, whose CMakeLists.txt has that version.
mkdir "$work/source"
tar -xzf "$dist/$source_tar" -C "$work/source"
[ "$(ls "$work/source")" = "quivaline-$version" ] ||
    fail "$source_tar does not hold the one folder quivaline-$version: $(ls "$work/source")"
[ "$(quivaline_project_version "$work/source/quivaline-$version")" = "$version" ] ||
    fail "$source_tar is of another version than its name says"
same_licence "$work/source/quivaline-$version/LICENSE" "$source_tar"

# The Debian package.
[ "$(dpkg-deb --field "$dist/$deb" Package)" = quivaline ] || fail "$deb is not the package quivaline"
[ "$(dpkg-deb --field "$dist/$deb" Version)" = "$version" ] || fail "$deb is not version $version"
dpkg-deb -x "$dist/$deb" "$work/deb"
copyright="$work/deb/usr/share/doc/quivaline/copyright"
[ -f "$copyright" ] || fail "$deb has no /usr/share/doc/quivaline/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file of $deb is not in Debian's machine-readable format"
# Its licence paragraph is LICENSE's text, indented, blank lines as " .".
awk 'on { print } prev == "" && $0 == "License: Zlib" { on = 1 } { prev = $0 }' "$copyright" |
    sed 's/^ //; s/^\.$//' >"$work/deb-licence"
tail -n +3 "$root/LICENSE" | cmp -s - "$work/deb-licence" ||
    fail "the Zlib paragraph of $deb's copyright file differs from LICENSE"
desktop-file-validate "$work/deb/usr/share/applications/"*.desktop ||
    fail "the launcher in $deb does not validate"
metainfo=("$work/deb/usr/share/metainfo/"*.metainfo.xml)
appstreamcli validate --no-net "${metainfo[@]}" >"$work/appstream.log" 2>&1 ||
    fail "the AppStream entry in $deb does not validate: $(cat "$work/appstream.log")"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "${metainfo[@]}" ||
    fail "the AppStream entry in $deb does not list release $version"
grep -q '<project_license>Zlib</project_license>' "${metainfo[@]}" ||
    fail "the AppStream entry in $deb does not name the Zlib licence"
# lintian's errors fail; its warnings and notes are printed (docs/release.md
# says which remain and why).
lintian_ok=1
lintian --display-info --fail-on error "$dist/$deb" >"$work/lintian.log" 2>&1 || lintian_ok=0
grep -v '^running with root' "$work/lintian.log" || true
[ "$lintian_ok" -eq 1 ] || fail "lintian finds errors in $deb"

# The Windows zip: one folder of its own name.
unzip -tq "$dist/$windows_zip" >/dev/null || fail "$windows_zip does not test whole"
unzip -q "$dist/$windows_zip" -d "$work/windows"
game="$work/windows/${windows_zip%.zip}"
[ "$(ls "$work/windows")" = "${windows_zip%.zip}" ] || fail "$windows_zip does not hold one folder of its name"
same_licence "$game/LICENSE.txt" "$windows_zip"
bundled_licences "$game/licences" "$windows_zip" SDL2 SDL2_ttf freetype DejaVu-fonts \
    mingw-w64-runtime gcc-runtime

# The web zip: the site at its root, as hosts serve it.
unzip -tq "$dist/$web_zip" >/dev/null || fail "$web_zip does not test whole"
unzip -q "$dist/$web_zip" -d "$work/web"
for file in index.html quivaline.js quivaline.wasm quivaline.data sw.js; do
    [ -s "$work/web/$file" ] || fail "no $file at the root of $web_zip"
done
same_licence "$work/web/LICENSE.txt" "$web_zip"
bundled_licences "$work/web/licences" "$web_zip" SDL2 SDL2_ttf freetype DejaVu-fonts emscripten-runtime
quivaline_check_web_host_limits "$work/web" || fail "$web_zip is beyond what static game hosts take"

echo "release check: $dist holds Quivaline $version, every download whole and licensed"
