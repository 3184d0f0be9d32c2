#!/usr/bin/env bash
# The same seed and keys must give the same game whatever builds it: the simulator
# is built with g++ at -O0 and with clang++ at -O2, and beside them the suite's own
# build of it (g++ at -O2 as scripts/test configures it; building that a second time
# would only repeat it) plays the same autopilot run; every digest along the way
# must agree.
# Usage: determinism.sh <source-dir> <work-dir> <this build's quivaline-sim> [frames]
set -euo pipefail
src="$1"
work="$2"
native="$(realpath "$3")"
frames="${4:-30000}"
mkdir -p "$work"

build() {  # name compiler flags
    local dir="$work/$1"
    CXX="$2" cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="$3" \
        -DQUIVALINE_BUILD_GAME=OFF -DQUIVALINE_BUILD_TESTS=OFF -DQUIVALINE_BUILD_TOOLS=ON \
        >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
    cmake --build "$dir" -j2 --target quivaline-sim >"$dir.build.log" 2>&1 ||
        { cat "$dir.build.log"; return 1; }
}

build gcc-O0 g++ -O0
build clang-O2 clang++ -O2
mkdir -p "$work/native/tools/sim"
ln -sf "$native" "$work/native/tools/sim/quivaline-sim"

# An empty working directory: no pictures, the same for every run.
run_dir="$work/run"
mkdir -p "$run_dir"
cd "$run_dir"
for type in A C; do
    for name in gcc-O0 native clang-O2; do
        "$work/$name/tools/sim/quivaline-sim" --seed 99 --type "$type" --frames "$frames" \
            --invulnerable --digest-every 50 >"$work/$name-$type.txt"
    done
    for name in native clang-O2; do
        if ! cmp -s "$work/gcc-O0-$type.txt" "$work/$name-$type.txt"; then
            echo "type $type: digests of $name differ from gcc-O0:"
            diff "$work/gcc-O0-$type.txt" "$work/$name-$type.txt" | head -5
            exit 1
        fi
    done
    tail -n 1 "$work/gcc-O0-$type.txt"
done
echo "digests agree across g++ -O0, this build's and clang++ -O2"
