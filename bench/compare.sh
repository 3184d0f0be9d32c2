#!/usr/bin/env bash
# Times this tree's benchmarks beside the same benchmarks built on the game code of an
# earlier commit, in one sitting: the two programs take turns, one repetition each,
# so a machine that gets busier or quieter meanwhile weighs on both alike. Prints
# the median CPU time of each benchmark on each side and how many times faster this
# tree is.
#
# Usage: bench/compare.sh <base-commit> [filter regex] [repetitions] [new-commit]
# Without a new commit the new side is this working tree. Builds into
# $QUIVALINE_BENCH_WORK (default /tmp/quivaline-bench-compare). With
# QUIVALINE_BENCH_BASE_OWN=1 the base keeps its own benchmarks, for a base whose
# game code this tree's benchmarks no longer build against; the two sides are then
# matched by benchmark name, so compare only scenarios both define alike.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
base=$1
filter=${2:-.}
reps=${3:-5}
newer=${4:-}
work=${QUIVALINE_BENCH_WORK:-/tmp/quivaline-bench-compare}

# A commit's game with this tree's benchmarks on top, so both sides time the very
# same scenarios.
unpack() {  # commit dir [keep-own-bench]
    rm -rf "$2"
    mkdir -p "$2"
    git -C "$root" archive "$1" | tar -x -C "$2"
    [[ ${3:-0} == 1 ]] && return 0
    rm -rf "$2/bench"
    cp -r "$root/bench" "$2/bench"
}
unpack "$base" "$work/base-src" "${QUIVALINE_BENCH_BASE_OWN:-0}"
new_src=$root
if [[ -n $newer ]]; then
    unpack "$newer" "$work/new-src"
    new_src=$work/new-src
fi

build() {  # source-dir build-dir
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DQUIVALINE_BUILD_GAME=OFF \
        -DQUIVALINE_BUILD_TOOLS=OFF -DQUIVALINE_BUILD_TESTS=OFF -DQUIVALINE_BUILD_BENCH=ON \
        >"$2.configure.log" 2>&1 || { cat "$2.configure.log"; return 1; }
    cmake --build "$2" -j2 --target quivaline-bench >"$2.build.log" 2>&1 ||
        { cat "$2.build.log"; return 1; }
}
build "$work/base-src" "$work/build-base"
build "$new_src" "$work/build-new"

# The benchmarks make stand-in pictures and need no art; an empty folder is enough.
mkdir -p "$work/run"
cd "$work/run"
: >"$work/times.csv"
for ((r = 1; r <= reps; ++r)); do
    for side in base new; do
        # The console table: name, time, unit, CPU time, unit, iterations, counters.
        # (The CSV reporter refuses benchmarks whose counters differ.)
        "$work/build-$side/bench/quivaline-bench" --benchmark_filter="$filter" \
            --benchmark_color=false 2>/dev/null |
            awk -v side="$side" '$3 ~ /^(ns|us|ms|s)$/ && $5 ~ /^(ns|us|ms|s)$/ { print side "," $1 "," $4 "," $5 }' \
                >>"$work/times.csv"
    done
done

# side,name,cpu_time,unit -> name, base median, new median, ratio
sort -t, -k2,2 -k1,1 -k3,3g "$work/times.csv" | awk -F, '
    function median(list, size,   sorted) {
        split(list, sorted, " ")
        return size % 2 ? sorted[(size + 1) / 2] : (sorted[size / 2] + sorted[size / 2 + 1]) / 2
    }
    { key = $2; unit[key] = $4; times[key, $1] = times[key, $1] " " $3; runs[key, $1]++
      if (!(key in seen)) { seen[key] = 1; order[++count] = key } }
    END {
        printf "%-48s %14s %14s %8s\n", "benchmark (median CPU time)", "base", "new", "faster"
        for (k = 1; k <= count; ++k) {
            key = order[k]
            b = runs[key, "base"] ? median(times[key, "base"], runs[key, "base"]) : 0
            w = runs[key, "new"] ? median(times[key, "new"], runs[key, "new"]) : 0
            printf "%-48s %11.1f %-2s %11.1f %-2s %7.1fx\n", key, b, unit[key], w, unit[key], (w > 0 ? b / w : 0)
        }
    }'
