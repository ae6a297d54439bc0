#!/usr/bin/env bash
# Builds the game and the tour for the browser into build-web/ (or $VURN_WEB_BUILD_DIR) with
# emscripten, passing on any extra CMake options. With --serve it then serves that folder
# on 127.0.0.1 (port $VURN_WEB_PORT, default 8000) for playing locally, until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=no
if [ "${1:-}" = "--serve" ]; then
  serve=yes
  shift
fi
dir="${VURN_WEB_BUILD_DIR:-build-web}"
port="${VURN_WEB_PORT:-8000}"
# Debian's emcc finds the modules of its JavaScript optimiser only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
[ "$serve" = yes ] || exit 0
echo "The game:  http://127.0.0.1:$port/vurn.html"
echo "The tour:  http://127.0.0.1:$port/vurndemo.html"
exec python3 -m http.server --bind 127.0.0.1 --directory "$dir" "$port"
