#!/usr/bin/env bash
# F1 in the tour's window: the tour closes its window and lets the sound device go before
# the game starts in its place. On a virtual display (Xvfb) with SDL's dummy sound driver, a
# copy of vurndemo starts a stand-in game beside it, which writes down its arguments and the
# tour's windows still on the display.
# Usage: window_hand_over_test.sh VURNDEMO DATA SCRATCH
set -euo pipefail
demo="$1"
data="$2"
scratch="$3"
fail() { echo "window hand-over test: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/virtual_display.sh"
need_display_tools

rm -rf "$scratch"
mkdir -p "$scratch/tour"
cp "$demo" "$scratch/tour/vurndemo"
cp "$data/LOG1" "$scratch/LOG1"
cat >"$scratch/tour/vurn" <<'STANDIN'
#!/usr/bin/env bash
here=$(dirname "$0")
echo "vurn stand-in started" >&2
xdotool search --name "VURN DEMONSTRATION" >"$here/windows" 2>/dev/null || true
printf '%s\n' "$@" >"$here/args.part"
mv "$here/args.part" "$here/args"
STANDIN
chmod +x "$scratch/tour/vurn"

start_virtual_display "$scratch"

SDL_AUDIODRIVER=dummy VURN_TIMINGS=1 "$scratch/tour/vurndemo" --data "$data" --log "$scratch/LOG1" --scale 1 \
  >"$scratch/output" 2>"$scratch/errors" &
tour=$!
pids+=("$tour")
# F1 until the stand-in has started: a press before the tour arms the key does nothing.
for _ in $(seq 240); do
  [ -e "$scratch/tour/args" ] && break
  kill -0 "$tour" 2>/dev/null || break
  window=$(xdotool search --name "VURN DEMONSTRATION" 2>/dev/null | head -1) || true
  [ -n "$window" ] && { xdotool windowfocus "$window" key F1 2>/dev/null || true; }
  sleep 0.25
done
status=0
wait "$tour" || status=$?
[ -e "$scratch/tour/args" ] || { cat "$scratch/errors" >&2; fail "the game was not started (status $status)"; }
[ "$status" -eq 0 ] || fail "the stand-in ended with status $status"

printf -- '--data\n%s\n--log\n%s\n' "$data" "$scratch/LOG1" >"$scratch/expected-args"
diff "$scratch/expected-args" "$scratch/tour/args" >&2 || fail "the game was started with other arguments"
[ ! -s "$scratch/tour/windows" ] || fail "the tour's window was still open when the game started"
# The window front end closed (SDL shut down) before the game began.
order=$(grep -oE '^(vurn-timing: closed|vurn stand-in started)' "$scratch/errors" | tr '\n' ,)
[ "$order" = "vurn-timing: closed,vurn stand-in started," ] ||
  { cat "$scratch/errors" >&2; fail "the window did not close before the game started"; }
echo "the tour's window closed, then the game started"
