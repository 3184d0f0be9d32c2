# Sourced by scripts/play, scripts/test, scripts/windows, scripts/web and
# scripts/screenshots: the Debian packages each needs, and
# quivaline_ensure_packages, which installs those that are missing and nothing
# when all are there.
quivaline_ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}" >&2
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

QUIVALINE_GAME_PACKAGES=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev
    fontconfig fonts-dejavu-core)
# scripts/test installs the Windows and web lists below as well: besides the
# builds it tests, the cross-target determinism test compiles with their MinGW-w64
# and emscripten and runs under their Wine.
QUIVALINE_TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick
    clang openbox desktop-file-utils appstream dpkg-dev x11-utils procps zlib1g-dev)
# The Windows build (scripts/windows): the cross compiler, and dpkg-source to unpack
# Debian's sources of the libraries it builds for Windows; its tests run under Wine.
QUIVALINE_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev libfreetype-dev)
QUIVALINE_WINDOWS_TEST_PACKAGES=(wine64 xvfb xauth xdotool imagemagick icoutils)

# scripts/release: the source archive, the web zip, and the checks of every
# download (lintian, the launcher and the AppStream entry, the zips).
QUIVALINE_RELEASE_PACKAGES=(git gzip zip unzip dpkg-dev lintian desktop-file-utils appstream)

# scripts/screenshots: ImageMagick compresses the pictures it draws into PNG.
QUIVALINE_SCREENSHOT_PACKAGES=(imagemagick)

# The web version (scripts/web) and its browser tests. Node and npm may come from
# elsewhere than Debian; Debian's are installed only where there are none.
QUIVALINE_WEB_PACKAGES=(emscripten dpkg-dev python3 fonts-dejavu-core libfreetype-dev gzip
    fonttools terser)
QUIVALINE_WEB_TEST_PACKAGES=(chromium)

# Debian's emscripten runs its helper scripts under `node`, and finds the Node.js
# modules it needs in Debian's shared folder only when told; a `node` that is not
# Debian's own looks elsewhere by default.
quivaline_emscripten_env() {
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    # Without its sanity check every compiler call starts faster, which SDL2's
    # long configure step feels most.
    export EMCC_SKIP_SANITY_CHECK=1
}

quivaline_ensure_node() {
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        quivaline_ensure_packages nodejs npm
    fi
}
