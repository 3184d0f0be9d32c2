#!/usr/bin/env bash
# Makes the release of the checked-out commit twice, each from its own fresh
# clone at a path of another length, one after the other, the second under
# another umask and time zone, as on another packager's machine (the clock has
# moved on between them, too), and fails unless the
# two dist/ folders are equal byte for byte. A difference is named: which
# download, and which of its members differ in content or in their listing
# (times, owners, order). Both clones start from the library caches of this
# checkout's build-windows/ and build-web/ when it has them (otherwise the
# first clone builds them and the second takes its copy), so the game, its
# art and every archive are made anew each time but SDL2 and FreeType are not.
#   tests/system/release/reproducible.sh [work-folder]   (default: a temporary folder)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
if [ $# -gt 1 ]; then
    echo "usage: tests/system/release/reproducible.sh [work-folder]" >&2
    exit 2
fi
if [ $# -eq 1 ]; then
    work="$(mkdir -p "$1" && cd "$1" && pwd)"
else
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
fi
commit="$(git -C "$root" rev-parse HEAD)"
# Different lengths, so a build path left in a binary moves what follows it.
one="$work/one/quivaline"
two="$work/second-run/q"

seed_caches() {
    local from="$1" to="$2" folder
    for folder in build-windows build-web; do
        if [ -d "$from/$folder/deps/prefix" ]; then
            mkdir -p "$to/$folder"
            cp -a "$from/$folder/deps" "$to/$folder/"
        fi
    done
}

release_in() {
    local clone="$1" seed="$2" mask="$3" zone="$4" started=$SECONDS
    rm -rf "$clone"
    mkdir -p "$(dirname "$clone")"
    git clone -q --no-checkout "$root" "$clone"
    git -C "$clone" checkout -q --detach "$commit"
    seed_caches "$seed" "$clone"
    (umask "$mask" && TZ="$zone" "$clone/scripts/release") >"$clone.log" 2>&1 ||
        { tail -n 40 "$clone.log" >&2; echo "reproducible: scripts/release failed in $clone" >&2; exit 1; }
    echo "reproducible: released in $clone in $((SECONDS - started)) s"
}

# The zone in POSIX form, which needs no time-zone files: 5.5 hours east.
release_in "$one" "$root" 0022 UTC0
release_in "$two" "$one" 0077 IST-5:30

# What differs inside two copies of one download: unpacked, the members whose
# content differs; listed, the lines that differ (a time, an owner, the order).
explain() {
    local name="$1" a="$work/explain/a" b="$work/explain/b"
    rm -rf "$work/explain"
    mkdir -p "$a" "$b"
    case "$name" in
    *.deb)
        dpkg-deb -R "$one/dist/$name" "$a/root"
        dpkg-deb -R "$two/dist/$name" "$b/root"
        dpkg-deb -c "$one/dist/$name" >"$a.list"
        dpkg-deb -c "$two/dist/$name" >"$b.list"
        ;;
    *.zip)
        unzip -q "$one/dist/$name" -d "$a/root"
        unzip -q "$two/dist/$name" -d "$b/root"
        # -v: also the DOS times, which zip and CPack write in local time.
        zipinfo -v "$one/dist/$name" | tail -n +2 >"$a.list"
        zipinfo -v "$two/dist/$name" | tail -n +2 >"$b.list"
        ;;
    *.tar.gz)
        tar -xzf "$one/dist/$name" -C "$a"
        tar -xzf "$two/dist/$name" -C "$b"
        tar -tvzf "$one/dist/$name" >"$a.list"
        tar -tvzf "$two/dist/$name" >"$b.list"
        ;;
    *)
        diff "$one/dist/$name" "$two/dist/$name" || true
        return
        ;;
    esac
    (cd "$work/explain" && diff -rq a b) || true
    diff "$a.list" "$b.list" | head -n 20 || true
}

different=0
for file in "$one/dist/"*; do
    name="$(basename "$file")"
    if ! cmp -s "$file" "$two/dist/$name"; then
        echo "reproducible: $name differs between the two releases:" >&2
        explain "$name" >&2
        different=1
    fi
done
[ "$(ls "$one/dist")" = "$(ls "$two/dist")" ] ||
    { echo "reproducible: the two releases hold different files" >&2; different=1; }
[ "$different" -eq 0 ] || exit 1
echo "reproducible: two releases of $commit are equal byte for byte:"
(cd "$one/dist" && sha256sum -- *)
