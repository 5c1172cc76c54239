#!/usr/bin/env bash
# Runs every benchmark of a build tree: bash bench/run.sh [build-dir]
# GUI benchmarks use the offscreen platform unless a display is given.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
found=0
while IFS= read -r bench; do
  found=1
  echo "== ${bench#"$build"/}"
  "$bench" --benchmark_min_time=0.3
done < <(find "$build/bench" -type f -perm -u+x -name 'bench_*' | sort)
((found)) || { echo "no benchmarks built in $build/bench" >&2; exit 1; }
