# Sourced by the cross builds (web, Windows): builds the libraries the game links
# from Debian's own source packages, of the versions the native build uses,
# fetched without touching the machine's apt configuration. The source lines are
# made from the machine's own Debian entries (deb -> deb-src) into a private apt
# state under the cache folder.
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

# Only what the game uses: no compressed fonts, no shaping, no samples or tests.
QUIVALINE_FREETYPE_OPTIONS=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
QUIVALINE_SDL2_OPTIONS=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF)
QUIVALINE_SDL2_TTF_OPTIONS=(-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF)

# Builds the library of an installed <binary-package> from its Debian source as a
# static library into <deps-dir>/prefix, unless the prefix already holds that
# very version built with those very patches. The caller's array
# QUIVALINE_CROSS_CMAKE is the configure command for its target (emcmake cmake,
# or cmake with a toolchain file); each leading `--patch <file>` is applied (-p1)
# to a copy of the source, never to the unpacked tree, which stays Debian's for
# the other targets and the licences; the further arguments are the library's own
# options. The stamp names a hash of the patches and the options, so a prefix
# built without them, or with other ones, is built again (a library built with
# more modules than the game needs would otherwise go on shipping in the module);
# a stamp is gone while its build runs. SDL2's
# configure step alone takes minutes under emscripten, so a rebuilt game reuses
# the prefix.
#
# That configure step is mostly SDL's probes of the toolchain (a header, a
# function, a flag), each a compile and a link: under emscripten's Python driver
# 2 s of processor time each, near six minutes on every fresh clone. Their answers
# depend only on the library's version and the toolchain, so they are kept in
# scripts/library-checks/<QUIVALINE_CROSS_TARGET>/<package>-<version>.cmake and
# handed to CMake (-C) when the file's first line names the toolchain that the
# caller's QUIVALINE_CROSS_TOOLCHAIN describes; the library comes out the same,
# so the stamp leaves the file out. Another version or toolchain probes as usual
# and leaves its answers in <deps-dir>/library-checks/ to be copied there.
#
#   quivaline_build_debian_library <binary-package> <deps-dir> [--patch <file>]... <cmake-option>...
quivaline_library_checks_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/library-checks"
quivaline_build_debian_library() {
    local pkg="$1" deps="$2"
    shift 2
    local patches=()
    while [ "${1:-}" = "--patch" ]; do
        patches+=("$2")
        shift 2
    done
    local prefix="$deps/prefix"
    local version
    version="$(dpkg-query -W -f='${Version}' "$pkg")"
    local stamp="$prefix/built/$pkg-$version"
    local file
    for file in "${patches[@]}"; do
        [ -f "$file" ] || { echo "quivaline: no patch $file" >&2; return 1; }
    done
    stamp="$stamp+built-$({ cat "${patches[@]}" /dev/null && printf '%s\n' "$@"; } |
        sha256sum | cut -c1-16)" || return 1
    # A stamp of the package written after this one is another build over it (say,
    # a checkout whose scripts know no patch): the prefix holds that build now.
    if [ -f "$stamp" ] && [ -z "$(find "$prefix/built" -name "$pkg-*" -newer "$stamp")" ]; then
        return 0
    fi
    local src
    src="$(quivaline_debian_source "$pkg" "$deps")" || return 1
    local obj="$deps/build/$pkg" log="$deps/build-$pkg.log"
    echo "Building $pkg $version${patches[*]:+ with ${patches[*]##*/}} (log: $log)" >&2
    rm -f "$prefix/built/$pkg-$version" "$prefix/built/$pkg-$version+"*
    rm -rf "$obj"
    if [ "${#patches[@]}" -gt 0 ]; then
        local patched="$deps/build/$pkg-patched"
        rm -rf "$patched" && mkdir -p "$deps/build" && cp -a "$src" "$patched" || return 1
        for file in "${patches[@]}"; do
            patch -d "$patched" -p1 --batch --quiet <"$file" >&2 || return 1
        done
        src="$patched"
    fi
    local checks="$quivaline_library_checks_dir/${QUIVALINE_CROSS_TARGET:-none}/$pkg-$version.cmake"
    local seed=()
    if [ -f "$checks" ] && [ "$(head -n 1 "$checks")" = "# toolchain: ${QUIVALINE_CROSS_TOOLCHAIN:-}" ]; then
        seed=(-C "$checks")
    fi
    if ! { "${QUIVALINE_CROSS_CMAKE[@]}" "${seed[@]}" -S "$src" -B "$obj" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        "$@" && cmake --build "$obj" -j"$(nproc)" && cmake --install "$obj"; } >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        return 1
    fi
    if [ ${#seed[@]} -eq 0 ]; then
        mkdir -p "$deps/library-checks"
        quivaline_library_checks "$obj/CMakeCache.txt" >"$deps/library-checks/$pkg-$version.cmake"
        echo "The answers of $pkg's probes: $deps/library-checks/$pkg-$version.cmake" \
            "(scripts/library-checks/README.md)" >&2
    fi
    mkdir -p "$prefix/built" && touch "$stamp"
    rm -rf "$obj" "$deps/build/$pkg-patched"
}

# The probes' answers in a CMake cache (<build>/CMakeCache.txt) as a script for
# -C, under the toolchain's line: every check module writes its answer as an
# internal entry described "Have ..." (a header, symbol, function or library)
# or "Test ..." (a source that compiles, a flag).
quivaline_library_checks() {
    echo "# toolchain: ${QUIVALINE_CROSS_TOOLCHAIN:-}"
    awk '/^\/\/(Have|Test) / { probe = 1; next }
         probe && /^[A-Za-z0-9_]+:INTERNAL=/ {
             name = substr($0, 1, index($0, ":") - 1)
             value = substr($0, index($0, "=") + 1)
             printf "set(%s \"%s\" CACHE INTERNAL \"\")\n", name, value
         }
         { probe = 0 }' "$1" | LC_ALL=C sort
}

# The pictures (and the icons) are drawn by the art generator, built for and run
# on this machine whatever the target. The callers take the folder
# ${QUIVALINE_HOST_BUILD:-<their build>/host}: with QUIVALINE_HOST_BUILD set, a
# folder this function has filled with every target already (scripts/test draws
# the art once for the Windows and the web build, which run side by side), nothing
# is built here.
#
#   quivaline_build_host_art <source-dir> <build-dir> <target>...
quivaline_build_host_art() {
    local root="$1" host="$2"
    shift 2
    [ -n "${QUIVALINE_HOST_BUILD:-}" ] && return 0
    cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=Release -DQUIVALINE_BUILD_GAME=OFF \
        -DQUIVALINE_BUILD_TESTS=OFF >/dev/null
    cmake --build "$host" -j"$(nproc)" --target "$@"
}

# The licences of the libraries built from Debian's sources into <deps-dir>, as
# name=file pairs joined by ";": what the Windows zip and the web zip carry for
# SDL2, SDL2_ttf and freetype (the font and the toolchains' runtimes come from
# Debian's copyright files, named where each download is packed).
#
#   quivaline_library_licences <deps-dir>
quivaline_library_licences() {
    local deps="$1" sdl2 sdl2_ttf freetype
    sdl2="$(quivaline_debian_source libsdl2-dev "$deps")" || return 1
    sdl2_ttf="$(quivaline_debian_source libsdl2-ttf-dev "$deps")" || return 1
    freetype="$(quivaline_debian_source libfreetype-dev "$deps")" || return 1
    echo "SDL2=$sdl2/LICENSE.txt;SDL2_ttf=$sdl2_ttf/LICENSE.txt;freetype=$freetype/docs/FTL.TXT"
}
