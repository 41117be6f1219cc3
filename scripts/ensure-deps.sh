#!/usr/bin/env bash
# Installs the Debian packages that building, testing or running needs, when they are missing.
# As root it installs them; otherwise it prints the exact apt-get line and fails.
# Usage: scripts/ensure-deps.sh build|test|run
set -euo pipefail

build_pkgs=(cmake ninja-build g++ make qt6-base-dev qt6-charts-dev libqt6opengl6-dev fonts-liberation2 fonts-dejavu-core)
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev poppler-utils
           desktop-file-utils appstream clang-format clang-tidy)
run_pkgs=()

want=("${build_pkgs[@]}")
case "${1:-build}" in
  test) want+=("${test_pkgs[@]}") ;;
  run)  want+=("${run_pkgs[@]}") ;;
  build) ;;
  *) echo "usage: $0 build|test|run" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo $line" >&2
  exit 1
fi
echo "Installing missing Debian packages: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
