#!/usr/bin/env bash
# Start-up of the program against a bare Qt main window that only shows a label: from start to
# the first painted window (both end right then), in pairs that alternate which of the two runs
# first, so both see the same machine; prints the median of the pairs' ratios, each one's median
# time and the peak memory of each. Twice: the program as it starts without a file, and the
# program opening a project and showing its Results tab (--show-results), chart included.
# Then Qt's share: a window with the program's chrome and nothing in it (menu bar, toolbar,
# three tabs, status bar, at the program's first size) against the bare window, and the
# program against that window.
# Needs an X display (for example `Xvfb :99 & DISPLAY=:99`).
# Usage: scripts/startup-time.sh [build folder] [pairs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
pairs=${2:-30}
program="$build/app/sorvane"
bare="$build/bench/sorvane_bare_window"
chrome="$build/bench/sorvane_chrome_window"
project=examples/pivot-1300ft.sva
for binary in "$program" "$bare" "$chrome"; do
  [[ -x $binary ]] || { echo "missing $binary: build the default preset first" >&2; exit 1; }
done
: "${DISPLAY:?no X display: start Xvfb and set DISPLAY}"

# A scratch settings folder, so the measurement neither reads nor writes the user's recent files.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch" SORVANE_QUIT_WHEN_SHOWN=1

# Nanoseconds from start to end of one run of the command given.
elapsed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $((end - start))
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# `measure NAME YARDSTICK COMMAND...`: the pairs of COMMAND and the yardstick, after warming the
# file cache (and, for the program, its settings) with three runs of each.
measure() {
  local name=$1 yardstick=$2 p b
  shift 2
  local against="bare window"
  [[ $yardstick == "$chrome" ]] && against="chrome window"
  for _ in 1 2 3; do "$@" >/dev/null 2>&1; "$yardstick" >/dev/null 2>&1; done
  : >"$scratch/pairs"
  for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then
      p=$(elapsed "$@")
      b=$(elapsed "$yardstick")
    else
      b=$(elapsed "$yardstick")
      p=$(elapsed "$@")
    fi
    echo "$p $b" >>"$scratch/pairs"
  done
  local ratio programMs yardstickMs
  ratio=$(awk '{ print $1 / $2 }' "$scratch/pairs" | median)
  programMs=$(awk '{ print $1 / 1e6 }' "$scratch/pairs" | median)
  yardstickMs=$(awk '{ print $2 / 1e6 }' "$scratch/pairs" | median)
  printf '%s: %.1f ms, %s: %.1f ms (medians of %d alternating pairs)\n' \
    "$name" "$programMs" "$against" "$yardstickMs" "$pairs"
  printf '%s / %s: %.2fx (median of the pairs'"'"' ratios)\n' "$name" "$against" "$ratio"
}

measure "program" "$bare" "$program"
measure "program --show-results $project" "$bare" "$program" --show-results "$project"
measure "chrome window" "$bare" "$chrome"
measure "program" "$chrome" "$program"

for binary in "$program" "$bare"; do
  peak=$(/usr/bin/time -f %M "$binary" 2>&1 >/dev/null | tail -1)
  echo "$binary: peak resident memory $((peak / 1024)) MB"
done
