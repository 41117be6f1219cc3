#!/usr/bin/env bash
# Runs every libFuzzer target in a build folder, sharing a fixed total time between them, each
# from its seed corpus (fuzz/corpus/NAME) and the example projects. Prints, per target, the
# executions, the edges reached and the seconds spent; a crash, a leak or a hang (an input
# taking more than 10 s) fails the run.
set -euo pipefail
dir=${1:?build folder}
total=${2:-20}
shopt -s nullglob
fuzzers=()
for fuzzer in "$dir"/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] && fuzzers+=("$fuzzer")
done
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "no fuzz targets in $dir/fuzz" >&2
  exit 1
fi
seconds=$(( total / ${#fuzzers[@]} ))
[ "$seconds" -ge 1 ] || seconds=1
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  log=$(mktemp)
  seeds="fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp "$seeds"/* "$corpus"/ 2>/dev/null || true
  cp examples/*.sva "$corpus"/ 2>/dev/null || true
  started=$(date +%s.%N)
  if ! "$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
      "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "== $name FAILED" >&2
    rm -rf "$corpus" "$log"
    exit 1
  fi
  ended=$(date +%s.%N)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  awk -v n="$name" -v r="${runs:-?}" -v e="${edges:-?}" -v a="$started" -v b="$ended" \
    'BEGIN { printf "== %s: %s executions, %s edges, %.1f s\n", n, r, e, b - a }'
  rm -rf "$corpus" "$log"
done
echo "fuzzers run: ${#fuzzers[@]}"
