# Installs the browser tests' npm packages (playwright-core and what it needs) into
# a folder from this folder's lock file, when they are missing or stale; sourced by
# run.sh and by the web benchmarks (bench/web_frames.sh).
#
#   quivaline_web_test_packages <folder>
quivaline_web_test_packages() {
    local here packages="$1"
    here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
    mkdir -p "$packages"
    local stamp="$packages/node_modules/.installed-lock"
    if ! cmp -s "$here/package-lock.json" "$stamp" 2>/dev/null; then
        cp "$here/package.json" "$here/package-lock.json" "$packages/"
        npm ci --prefix "$packages" --no-audit --no-fund --ignore-scripts
        cp "$here/package-lock.json" "$stamp"
    fi
}
