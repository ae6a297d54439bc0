#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (or $VURN_FUZZ_DIR), seeds their
# corpora from data/, then runs each target in turn for SECONDS (default 20). A crash, an
# input that runs over one second or a leak stops the script with the fuzzer's report and
# the input saved under build-fuzz/artifacts/. On a machine busy with other work a unit can
# miss its second of wall-clock time while waiting for a core: VURN_FUZZ_TIMEOUT=10 gives it
# longer, and `tools/fuzz.sh replay` then runs every input found once, alone, against the
# one-second limit.
#   tools/fuzz.sh [SECONDS [TARGET...]]     targets: draw_macro music field_reader
#   tools/fuzz.sh replay [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
timeout="${VURN_FUZZ_TIMEOUT:-1}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(draw_macro music field_reader)
dir="${VURN_FUZZ_DIR:-build-fuzz}"

cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVURN_FUZZ=ON \
  -DVURN_BUILD_TESTS=OFF -DVURN_BUILD_BENCH=OFF ${VURN_FUZZ_CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" --target vurn_fuzz

# Seeds: the game's own strings and files. A seed file for the macro target is a scale byte,
# a flags byte (bit 1: run through references) and the string.
seed() {  # seed TARGET NAME < contents
  mkdir -p "$dir/seeds/$1"
  cat >"$dir/seeds/$1/$2"
}
n=0
for file in data/OB*; do
  while IFS= read -r line || [ -n "$line" ]; do
    line="${line%$'\r'}"
    [ -z "$line" ] && continue
    n=$((n + 1))
    printf '\x28\x00%s' "$line" | seed draw_macro "ob-$n"
    printf '\xff\x02%s\nBU2XPART;' "$line" | seed draw_macro "ob-ref-$n"
  done <"$file"
done
printf '\x04\x00C1R1E1U2H1L1G1D2F1BR4R2L1U4G1BR4E1R1F1G3R3' | seed draw_macro digits
printf '\x00\x03NR5TA45M+3,-2C=COLOUR;A1P2,3' | seed draw_macro settings
for music in "B32P62" "B10P62" "T40O4L64B-T100L9B" "MST180O3CDE-" "MBL1C" "MLT255O6N84.P64<>C#D+E-" ; do
  n=$((n + 1))
  printf '%s' "$music" | seed music "tune-$n"
done
for file in data/COUR* "data/M P"; do
  seed field_reader "$(basename "$file" | tr ' ' '_')" <"$file"
done

mkdir -p "$dir/artifacts"
if [ "$seconds" = replay ]; then
  for target in "${targets[@]}"; do
    echo "== $target: every input of the corpus once"
    "$dir/fuzz/${target}_fuzz" -runs=0 -timeout=1 -rss_limit_mb=2048 "$dir/corpus/$target" \
      "$dir/seeds/$target" >"$dir/$target-replay.log" 2>&1 || { tail -60 "$dir/$target-replay.log"; exit 1; }
    grep -E '^#[0-9]+ +(INITED|DONE)' "$dir/$target-replay.log" | tail -1
  done
  exit 0
fi
for target in "${targets[@]}"; do
  corpus="$dir/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: $seconds s"
  nice -n 19 "$dir/fuzz/${target}_fuzz" "$corpus" "$dir/seeds/$target" \
    -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/$target-" \
    >"$dir/$target.log" 2>&1 || { tail -60 "$dir/$target.log"; exit 1; }
  grep -E '^(#[0-9]+ +DONE|stat::(number_of_executed_units|slowest_unit_time_sec|peak_rss_mb))' "$dir/$target.log" || true
done
