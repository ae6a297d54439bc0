#!/usr/bin/env bash
# Runs a fixed set of headless scripts (every screen, a torpedo fired, a loss, the tour) with the
# programs of a build and writes their screenshots, state dumps and sound logs to OUT, so
# that a change meant to move code without changing behaviour can be checked with diff -r.
#   tools/outputs/run.sh BUILD OUT
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
out="$2"
rm -rf "$out"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
for script in "$here"/game-*.txt; do
  name="$(basename "$script" .txt)"
  mkdir -p "$out/$name"
  "$build/vurn" --headless --seed 5 --clock "06-01-1943 21:15:07" --data "$build/data" \
    --script "$script" --out "$out/$name" --sound-log "$out/$name/sound.log" >"$out/$name/stdout" 2>&1 || true
done
mkdir -p "$out/tour"
"$build/vurndemo" --headless --clock "06-01-1943 21:15:07" --data "$build/data" \
  --script "$here/tour.txt" --out "$out/tour" --sound-log "$out/tour/sound.log" >"$out/tour/stdout" 2>&1 || true
