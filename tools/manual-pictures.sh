#!/usr/bin/env bash
# Makes the pictures of the patrol manual (docs/manual/*.png) afresh: headless runs of the
# scripts in docs/manual/scripts/ with a fixed seed and clock, and the chart with its
# quadrants numbered.
#   tools/manual-pictures.sh [BUILD]      (BUILD defaults to build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
pictures="$root/docs/manual"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for script in "$pictures"/scripts/*.txt; do
  name="$(basename "$script" .txt)"
  mkdir -p "$work/$name"
  # The shipped chart password, whatever the environment says; headless runs read no
  # configuration file.
  env -u VURN_CHART_PASSWORD "$build/vurn" --headless --seed 5 --clock "06-01-1943 21:15:07" \
    --data "$build/data" --script "$script" --out "$work/$name" --sound-log /dev/null
  cp "$work/$name"/*.png "$pictures/"
done
"$build/tools/quadrant_chart" "$pictures/chart-quadrants.png"
echo "pictures written to $pictures"
