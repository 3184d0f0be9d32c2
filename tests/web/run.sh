#!/usr/bin/env bash
# Runs the browser tests against a built site folder: installs the test's npm
# packages from the lock file when they are missing or stale, then Node's test
# runner. Screenshots and measurements go to the output folder.
# Usage: tests/web/run.sh <site folder> <output folder> [node test options, such as
#        --test-name-pattern=gamepad]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
site="$(cd "$1" && pwd)"
mkdir -p "$2"
out="$(cd "$2" && pwd)"
shift 2

stamp="$here/node_modules/.installed-lock"
if ! cmp -s "$here/package-lock.json" "$stamp" 2>/dev/null; then
    (cd "$here" && npm ci --no-audit --no-fund --ignore-scripts)
    cp "$here/package-lock.json" "$stamp"
fi

cd "$here"
QUIVALINE_WEB_SITE="$site" QUIVALINE_WEB_OUT="$out" node --test "$@" browser_test.mjs
