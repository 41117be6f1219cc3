#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the product's sources (not the tests, benchmarks or fuzz
# targets) in a build's compilation database. Any warning fails (WarningsAsErrors in
# .clang-tidy), so the tree stays clean without a baseline. Prints only the findings.
# Usage: scripts/run-tidy.sh [BUILD_DIR [JOBS]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build" -j "$jobs" -quiet \
  "$(pwd)/(model|project|viewmodel|design|drawing|reports|ui|cli|app)/" >"$log" 2>&1 || status=$?
# run-clang-tidy echoes each invocation and clang-tidy counts the warnings it suppressed in
# system headers; neither is a finding.
grep -Ev '^clang-tidy(-[0-9]+)? |^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "clang-tidy found warnings in the product's sources (see above)." >&2
  exit "$status"
fi
echo "clang-tidy: no warnings."
