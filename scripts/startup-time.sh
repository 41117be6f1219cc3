#!/usr/bin/env bash
# Start-up of the program against a bare Qt window that only shows a label, side by side: from
# start to the first painted window (both end right then), and the peak memory of each.
# Needs an X display (for example `Xvfb :99 & DISPLAY=:99`); uses hyperfine when installed.
# Usage: scripts/startup-time.sh [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-30}
program="$build/app/sorvane"
bare="$build/bench/sorvane_bare_window"
for binary in "$program" "$bare"; do
  [[ -x $binary ]] || { echo "missing $binary: build the default preset first" >&2; exit 1; }
done
: "${DISPLAY:?no X display: start Xvfb and set DISPLAY}"

# A scratch settings folder, so the measurement neither reads nor writes the user's recent files.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch" SORVANE_QUIT_WHEN_SHOWN=1

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 5 --runs "$runs" --export-json "$scratch/times.json" \
    --command-name program "$program" --command-name "bare window" "$bare"
else
  for binary in "$program" "$bare"; do
    "$binary" 2>/dev/null  # warm the file cache
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$binary" 2>/dev/null; done
    end=$(date +%s%N)
    echo "$binary: $(((end - start) / runs / 1000000)) ms mean over $runs runs"
  done
fi

for binary in "$program" "$bare"; do
  peak=$(/usr/bin/time -f %M "$binary" 2>&1 >/dev/null | tail -1)
  echo "$binary: peak resident memory $((peak / 1024)) MB"
done
