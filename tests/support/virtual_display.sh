# The window tests' virtual display, sourced by them after they define `fail`:
#   need_display_tools                  skips the test (status 77) without Xvfb and xdotool
#   start_virtual_display SCRATCH       starts Xvfb on a free display and exports DISPLAY
# Every process the test adds to `pids` is ended when the test exits, the server with them.

need_display_tools() {
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (./tools/install-deps.sh)"; exit 77; }
  done
}

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

# The server picks a free display and names it once it takes connections; it must not reset
# when one program has closed and the next is about to connect.
start_virtual_display() {
  local scratch="$1"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -1 "$scratch/display")"
}
