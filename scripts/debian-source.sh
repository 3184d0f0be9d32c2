# Sourced by the cross builds (web, Windows): fetches Debian's own source package
# of a library, of the version the native build uses, without touching the
# machine's apt configuration. The source lines are made from the machine's own
# Debian entries (deb -> deb-src) into a private apt state under the cache folder.
#
#   quivaline_debian_source <binary-package> <cache-dir>
# prints the path of the unpacked source tree; fetches only when it is not there yet.
quivaline_debian_source() {
    local pkg="$1" cache="$2"
    local version
    version="$(dpkg-query -W -f='${Version}' "$pkg" 2>/dev/null)" || version=""
    if [ -z "$version" ]; then
        echo "quivaline: $pkg is not installed; its version picks the source to build" >&2
        return 1
    fi
    local src
    src="$(dpkg-query -W -f='${source:Package}' "$pkg")"
    local upstream="${version#*:}"
    upstream="${upstream%-*}"
    local dest="$cache/src/$src-$version"
    if [ -f "$dest/.unpacked" ]; then
        echo "$dest/tree"
        return 0
    fi
    local apt="$cache/apt"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$apt/prefs"
    : >"$apt/sources.list"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # Only Debian's own archives: their stanzas are signed by Debian's keyring.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /debian-archive-keyring/ { sub(/Types: deb/, "Types: deb-src"); print }' "$f"
    done >"$apt/parts/debian.sources"
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb[[:space:]]+[^[]*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            >"$apt/sources.list" || true
    fi
    local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::Etc::Preferences=$apt/prefs/none" -o "Dir::Etc::PreferencesParts=$apt/prefs"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
        -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
    if ! ls "$apt/lists/"*Sources* >/dev/null 2>&1; then
        apt-get "${opts[@]}" -q update >&2 || return 1
    fi
    rm -rf "$dest" && mkdir -p "$dest"
    (cd "$dest" && apt-get "${opts[@]}" -q --download-only source "$src=$version" >&2) || return 1
    (cd "$dest" && dpkg-source --no-check -x ./*.dsc tree >&2) || return 1
    touch "$dest/.unpacked"
    echo "$dest/tree"
}
