#!/usr/bin/env bash
# Measures what the game's window costs, beside an empty SDL window with a 320x200 texture
# measured the same way, on a virtual display (Xvfb) with each of SDL's renderers:
#   - CPU of the game idle in the control room over a minute (SECONDS), and its memory
#     (resident, and private: what is the program's own and not shared with others);
#   - from start to the window shown (median of nine starts of each, in turns; STARTS to change);
#   - from a key press (sent through the display) to its effect on screen (median of ten).
# Usage: tools/measure-window.sh [SECONDS]   (RENDERERS="software opengl" to choose)
# Needs Xvfb and xdotool: ./tools/install-deps.sh --measure
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VURN_BUILD_DIR:-build}"
seconds="${1:-60}"
renderers="${RENDERERS:-software opengl}"
game="$build/vurn"
empty="$build/src/console/sdl/vurn_empty_window"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "measure-window: $tool is missing (./tools/install-deps.sh --measure)" >&2; exit 1; }
done
for program in "$game" "$empty"; do
  [ -x "$program" ] || { echo "measure-window: $program is not built (./tools/build.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
# A scratch copy of the captain's log, so the measured games never write the player's.
cp "$build/data/LOG1" "$work/LOG1"
export VURN_TIMINGS=1

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Starts a program with its timing report in $work/report; sets $pid.
start() {
  : >"$work/report"
  "$@" 2>"$work/report" >/dev/null &
  pid=$!
  pids+=("$pid")
}
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
# Waits up to ten seconds for the report's line EVENT after the Nth; prints its time.
waitFor() {
  local event=$1 count=$2
  for _ in $(seq 1000); do
    local t
    t=$(awk -v e="$event" -v n="$((count + 1))" '$2 == e && ++seen == n { print $3 }' "$work/report")
    [ -n "$t" ] && { echo "$t"; return; }
    sleep 0.01
  done
  echo "measure-window: no \"$event\" from the program" >&2
  return 1
}

# Milliseconds from launch to the first picture, of one start.
startOnce() {
  local t0 shown
  t0=$(now)
  start "$@"
  shown=$(waitFor shown 0)
  stop
  echo "($shown - $t0) * 1000" | bc -l
}

# The median start-up of the empty window and of the game, started in turns so that a
# machine that grows busier or quieter meanwhile weighs on both alike.
startupPair() {
  local empties=() games=()
  for _ in $(seq "${STARTS:-9}"); do
    empties+=("$(startOnce "$empty")")
    games+=("$(startOnce "$game" "${gameArgs[@]}")")
  done
  echo "$(printf '%s\n' "${empties[@]}" | median) $(printf '%s\n' "${games[@]}" | median)"
}

# A game begins in the radio room, typing its orders: Space stops them, Space again goes to
# the control room.
toControlRoom() {
  xdotool mousemove 640 512
  sleep 1
  xdotool key space
  sleep 1
  xdotool key space
}

# CPU (% of one core) over $seconds after five seconds of settling, then memory in MB.
idleCost() {
  start "$@"
  waitFor shown 0 >/dev/null
  [ "$1" = "$game" ] && toControlRoom
  sleep 5
  local a b
  a=$(cut -d' ' -f1 "/proc/$pid/schedstat")
  sleep "$seconds"
  b=$(cut -d' ' -f1 "/proc/$pid/schedstat")
  local rss private
  rss=$(awk '/^Rss:/ { print $2 }' "/proc/$pid/smaps_rollup")
  private=$(awk '/^Private_(Clean|Dirty):/ { s += $2 } END { print s }' "/proc/$pid/smaps_rollup")
  stop
  printf "%.2f %.1f %.1f\n" "$(echo "($b - $a) / ($seconds * 10000000)" | bc -l)" \
    "$(echo "$rss / 1024" | bc -l)" "$(echo "$private / 1024" | bc -l)"
}

# Raises and lowers the periscope ten times; the delay from each press to the next picture.
keyToScreenMs() {
  start "$@"
  waitFor shown 0 >/dev/null
  toControlRoom
  sleep 2
  local n
  n=$(awk '$2 == "key-shown"' "$work/report" | wc -l)
  for key in F2 F4 F2 F4 F2 F4 F2 F4 F2 F4; do
    local t0 shown
    t0=$(now)
    xdotool key "$key"
    shown=$(waitFor key-shown "$n") || break
    n=$((n + 1))
    echo "($shown - $t0) * 1000" | bc -l
    sleep 0.5
  done | median
  stop
}

gameArgs=(--seed 1 --log "$work/LOG1")
printf "%-10s %-12s %8s %9s %12s %11s %12s\n" renderer program "CPU %" "RSS MB" "private MB" "start ms" "key->screen"
for renderer in $renderers; do
  export SDL_RENDER_DRIVER="$renderer"
  read -r ecpu erss epriv < <(idleCost "$empty")
  read -r gcpu grss gpriv < <(idleCost "$game" "${gameArgs[@]}")
  read -r estart gstart < <(startupPair)
  gkey=$(keyToScreenMs "$game" "${gameArgs[@]}")
  printf "%-10s %-12s %8s %9s %12s %11.1f %12s\n" "$renderer" "empty window" "$ecpu" "$erss" "$epriv" "$estart" "-"
  printf "%-10s %-12s %8s %9s %12s %11.1f %12.1f\n" "$renderer" "vurn" "$gcpu" "$grss" "$gpriv" "$gstart" "$gkey"
done
