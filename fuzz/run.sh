#!/usr/bin/env bash
# Runs each fuzz target of a build tree for a number of seconds, starting from
# its seed corpus in fuzz/corpus/<target>/; new inputs go to the build tree,
# the repository's corpus is only read. Prints executions and coverage.
# Usage: bash fuzz/run.sh <build-dir> <seconds>
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
summary=()
for target in normalization codepoint regex prefs; do
  fuzzer="$build/fuzz/${target}_fuzzer"
  work="$build/fuzz/corpus-$target"
  mkdir -p "$work"
  log="$build/fuzz/$target.log"
  echo "== $target: $seconds s"
  # -timeout: one input running that long is a hang, hence a finding.
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
       -artifact_prefix="$build/fuzz/$target-" "$work" "$here/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz target $target failed; its input is in $build/fuzz/" >&2
    exit 1
  fi
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(sed -En 's/.* cov: ([0-9]+).*/\1/p' <<<"$done_line")
  ft=$(sed -En 's/.* ft: ([0-9]+).*/\1/p' <<<"$done_line")
  summary+=("$(printf '%-14s executions %-10s cov %-6s ft %s' "$target" "$execs" "$cov" "$ft")")
done
echo "== fuzz summary ($seconds s each)"
printf '%s\n' "${summary[@]}"
