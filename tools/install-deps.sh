#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, if any are missing. With --measure also
# the virtual display the window's measurement (tools/measure-window.sh) runs the game on.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-14-dev)
[ "${1:-}" = "--measure" ] && packages+=(xvfb xauth xdotool bc)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q "${missing[@]}"
