#!/usr/bin/env bash
# The game's window on a virtual display (Xvfb), keys sent by xdotool, the window grabbed by
# window_probe, the game's keys read back from its recording (--record):
#  - the bridge strip shows the status line, and an event when one is told;
#  - F11 shows the card of the screen and holds the game: no step, the console clock still,
#    and the key that closes the card never reaches the game; Pause holds it the same way;
#  - on the chart the ring marks the boat, drawn over the picture only;
#  - --classic gives the window as it always was: the picture alone in the border colour;
#  - F12's screenshots are the game's own picture, the same with the aids on and off.
# Usage: window_aids_test.sh VURN PROBE DATA SCRATCH
set -euo pipefail
vurn="$1"
probe="$2"
data="$3"
scratch="$4"
fail() { echo "window aids test: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/virtual_display.sh"
need_display_tools
rm -rf "$scratch"
mkdir -p "$scratch"

# Under the sanitizers the leak checker would fail every game at its exit on what the
# display's own libraries (D-Bus, the X client libraries SDL loads) keep to the end of the
# process; the game's own memory is checked by the headless tests under the same build.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

start_virtual_display "$scratch"
export SDL_AUDIODRIVER=dummy

# At --scale 1 --integer-scale one window pixel is one screen pixel. The classic window is
# 320x240 with the picture 20 rows down; with the aids it is 320x264, the picture and the
# strip's 20 rows under it centred together, the strip's two lines of text 1 and 11 rows
# into it.
classic_top=20
aids_top=22
strip_line1=$((aids_top + 200 + 1))
strip_line2=$((strip_line1 + 10))

# start NAME TITLE COMMAND...: runs the command in $scratch/NAME, where F12 writes its
# shots; sets $window to the window of that title and $program to the process.
start() {
  local name="$1" title="$2"
  shift 2
  mkdir -p "$scratch/$name"
  (cd "$scratch/$name" && exec "$@" >output 2>errors) &
  program=$!
  pids+=("$program")
  window=""
  for _ in $(seq 150); do
    window=$(xdotool search --name "^$title\$" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$scratch/$name/errors" >&2; fail "$name: no window"; }
}
press() { xdotool windowfocus "$window" key "$@" 2>/dev/null; }
grab() { "$probe" grab "$window" "$1"; }
strip() { "$probe" text "$1" 0 "$2" 40; }
# shoot FOLDER: F12, then the name of the screenshot it wrote. The game names each file on
# its errors once the file is whole, so a slow machine never hands over half a picture.
shoot() {
  local before
  before=$(grep -c '^screenshot: ' "$1/errors" || true)
  press F12
  for _ in $(seq 100); do
    [ "$(grep -c '^screenshot: ' "$1/errors" || true)" -gt "$before" ] && break
    sleep 0.1
  done
  echo "$1/$(grep '^screenshot: ' "$1/errors" | tail -1 | sed 's/^screenshot: //')"
}
# Past start-up and the radio room: a key stops the orders, a second answers the prompt.
to_control_room() { sleep 1.5; press space; sleep 1; press space; sleep 1.5; }
# until COMMAND...: runs it every half second until it succeeds, ten seconds at most (a
# loaded machine starts the game slowly).
until_done() {
  for _ in $(seq 20); do "$@" && return 0; sleep 0.5; done
  return 1
}
# The exit question answered "Y" (Caps Lock is on: the key without Shift).
leave() {
  press Escape; sleep 0.5; press y
  local status=0
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

# ---- The game with its aids ----
cp "$data/LOG1" "$scratch/LOG1"
game="$scratch/aids"
start aids VURN "$vurn" --data "$data" --log "$scratch/LOG1" --seed 3 --scale 1 --integer-scale --mute \
  --record "$game/recording"
to_control_room
[ "$(grab "$game/control-room.png")" = "320 264" ] || fail "the window with the strip is not 320x264"
status_shown() {
  grab "$game/control-room.png" >/dev/null
  line1=$(strip "$game/control-room.png" $strip_line1)
  line2=$(strip "$game/control-room.png" $strip_line2)
  [[ "$line1" =~ ^QUADRANT\ 7\ +HEADING\ [0-9]{3}\ +DEPTH\ [0-9]+\ FT$ ]] &&
    [[ "$line2" =~ ^SPEED\ -?[0-9]+\ KNOTS?\ +TIME\ [0-9]{2}:[0-9]{2}$ ]]
}
until_done status_shown || fail "the status line reads \"$line1\" and \"$line2\""

# F11 between two presses of "5": the card is up three seconds; X closes it.
press 5; sleep 0.3
press F11; sleep 0.5
grab "$game/card.png" >/dev/null
"$probe" find "$game/card.png" "CONTROL ROOM" >/dev/null || fail "no key card of the control room"
[ "$(strip "$game/card.png" $strip_line1)" = PAUSED ] || fail "the strip does not say PAUSED under the card"
card_shot=$(shoot "$game")
! "$probe" find "$card_shot" "ANY KEY GOES ON" >/dev/null || fail "the screenshot shows the card"
sleep 2.5
press x; press 5; sleep 0.5
[ -z "$(awk '$1 == "key" && $5 == 88' "$game/recording")" ] || fail "the key that closed the card reached the game"
read -r -a fives <<<"$(awk '$1 == "key" && $5 == 53 { printf "%s %s ", $3, $4 }' "$game/recording")"
[ ${#fives[@]} -eq 4 ] || fail "the game did not get both presses of 5: $(cat "$game/recording")"
steps=$((fives[2] - fives[0]))
ms=$(awk -v a="${fives[1]}" -v b="${fives[3]}" 'BEGIN { printf "%d", b - a }')
# Over four seconds of real time passed between the two; all but about a second was held.
[ "$steps" -lt 20 ] || fail "$steps steps ran between the two presses: the card did not stop the game"
[ "$ms" -lt 2000 ] || fail "the console clock moved $ms ms between the two presses"

# The chart, held by Pause: the window differs from the screenshot by the ring alone.
press c; sleep 1
press Pause; sleep 0.5
grab "$game/chart.png" >/dev/null
[ "$(strip "$game/chart.png" $strip_line1)" = PAUSED ] || fail "the strip does not say PAUSED on Pause"
chart_shot=$(shoot "$game")
read -r left top right bottom <<<"$("$probe" changes "$chart_shot" "$game/chart.png" 0 $aids_top || true)"
[ "$left" != none ] || fail "no ring on the chart"
[ $((right - left)) -le 14 ] && [ $((bottom - top)) -le 12 ] ||
  fail "the chart's window differs from its screenshot in $left,$top..$right,$bottom, more than a ring"
press space; sleep 0.5

# The damage report stands still: the window shows its screenshot pixel for pixel, and a
# screenshot with the card up is the same picture.
press r; sleep 1
report_shot=$(shoot "$game")
grab "$game/report.png" >/dev/null
"$probe" same "$report_shot" "$game/report.png" 0 $aids_top || fail "the window's picture is not the screenshot"
press F11; sleep 0.5
report_card_shot=$(shoot "$game")
cmp -s "$report_shot" "$report_card_shot" || fail "a screenshot with the card up differs"
press space; sleep 0.3
leave

# ---- The classic window ----
classic="$scratch/classic"
start classic VURN "$vurn" --data "$data" --log "$scratch/LOG1" --seed 3 --scale 1 --integer-scale --mute --classic
to_control_room
press r
# The same damage report as in the window with the aids, the picture alone at its place.
report_shown() {
  grab "$classic/report.png" >/dev/null && "$probe" same "$report_shot" "$classic/report.png" 0 $classic_top >/dev/null
}
until_done report_shown || fail "the classic window's picture is not the damage report's screenshot"
[ "$(grab "$classic/report.png")" = "320 240" ] || fail "the classic window is not 320x240"
classic_shot=$(shoot "$classic")
"$probe" outside "$classic/report.png" 0 $classic_top 320 200 >/dev/null || fail "the classic window shows more than the picture"
press F11; sleep 0.5
grab "$classic/report-f11.png" >/dev/null
cmp -s "$classic/report.png" "$classic/report-f11.png" || fail "F11 changed the classic window"
cmp -s "$report_shot" "$classic_shot" || fail "the screenshots with the aids on and off differ"
press space; sleep 0.5
leave

# ---- An event told to the strip ----
start event "VURN AIDS PROBE" "$probe" event "TORPEDO FIRED" "TUBE 3"
sleep 0.5
grab "$scratch/event/told.png" >/dev/null
[ "$(strip "$scratch/event/told.png" $strip_line1)" = "TORPEDO FIRED" ] &&
  [ "$(strip "$scratch/event/told.png" $strip_line2)" = "TUBE 3" ] || fail "the strip does not show the event"
sleep 4
grab "$scratch/event/later.png" >/dev/null
[ "$(strip "$scratch/event/later.png" $strip_line1)" = "STATUS LINE" ] || fail "the event stays in the strip"
echo "the strip, the card, the pause and the ring show in the window; the classic window and the screenshots are the game's picture"
