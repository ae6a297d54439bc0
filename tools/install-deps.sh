#!/usr/bin/env bash
# Installs the Debian 12 packages the build and its tests need, if any are missing: the
# tour's window is tested on a virtual display (Xvfb) with keys sent by xdotool; the browser
# build needs emscripten, its pages are served by python3 and tested in chromium. With
# --measure also what the window's measurement (tools/measure-window.sh) needs besides.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-14-dev xvfb xdotool emscripten nodejs chromium python3)
[ "${1:-}" = "--measure" ] && packages+=(xauth bc)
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
