#!/usr/bin/env bash
# Start-up of the program against a bare Qt main window that only shows a label: from start to
# the first painted window (both end right then), in pairs that alternate which of the two runs
# first, so both see the same machine; prints the median of the pairs' ratios, each one's median
# time and the peak memory of each.
# Needs an X display (for example `Xvfb :99 & DISPLAY=:99`).
# Usage: scripts/startup-time.sh [build folder] [pairs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
pairs=${2:-30}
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

# Nanoseconds from start to end of one run.
elapsed() {
  local start end
  start=$(date +%s%N)
  "$1" 2>/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Warm the file cache, then the pairs.
for binary in "$program" "$bare"; do for _ in 1 2 3; do "$binary" 2>/dev/null; done; done
: >"$scratch/pairs"
for ((i = 0; i < pairs; i++)); do
  if ((i % 2 == 0)); then
    p=$(elapsed "$program")
    b=$(elapsed "$bare")
  else
    b=$(elapsed "$bare")
    p=$(elapsed "$program")
  fi
  echo "$p $b" >>"$scratch/pairs"
done

ratio=$(awk '{ print $1 / $2 }' "$scratch/pairs" | median)
programMs=$(awk '{ print $1 / 1e6 }' "$scratch/pairs" | median)
bareMs=$(awk '{ print $2 / 1e6 }' "$scratch/pairs" | median)
printf 'program: %.1f ms, bare window: %.1f ms (medians of %d alternating pairs)\n' \
  "$programMs" "$bareMs" "$pairs"
printf 'program / bare window: %.2fx (median of the pairs'"'"' ratios)\n' "$ratio"

for binary in "$program" "$bare"; do
  peak=$(/usr/bin/time -f %M "$binary" 2>&1 >/dev/null | tail -1)
  echo "$binary: peak resident memory $((peak / 1024)) MB"
done
