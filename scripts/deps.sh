# Sourced by scripts/play and scripts/test: installs the Debian packages that are
# missing, and nothing when all are there.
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
QUIVALINE_TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick
    clang openbox desktop-file-utils appstream dpkg-dev x11-utils
    emscripten g++-mingw-w64-x86-64-posix wine64)
# The Windows build (scripts/windows): the cross compiler, and dpkg-source to unpack
# Debian's sources of the libraries it builds for Windows; its tests run under Wine.
QUIVALINE_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev libfreetype-dev)
QUIVALINE_WINDOWS_TEST_PACKAGES=(wine64 xvfb xauth xdotool imagemagick icoutils)
