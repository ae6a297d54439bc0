#!/usr/bin/env bash
# The cost of the simulation step and of a control-room pass compiled to WebAssembly and run
# under node, against the same benchmarks' source built natively with the same flags and the
# same timing loop (bench/web/minibench), both as the pages are built (Release), with the
# project's own libraries. Builds into build-web-cost/{native,wasm}/, runs
# the two in turns ROUNDS times (default 3), and prints each benchmark's best time of each
# and their ratio. Extra arguments go to CMake for both builds.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build-web-cost
# emscripten's tools need Debian's node modules (acorn) on node's path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
rounds="${ROUNDS:-3}"
options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DVURN_BUILD_TESTS=OFF -DVURN_BUILD_BENCH=OFF
         -DCMAKE_PROJECT_INCLUDE="$PWD/bench/web/cost.cmake")
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$out/native" "${options[@]}" "${launcher[@]}" "$@" >/dev/null
cmake --build "$out/native" --target vurn_web_cost >/dev/null
emcmake cmake -S . -B "$out/wasm" "${options[@]}" "$@" >/dev/null
cmake --build "$out/wasm" --target vurn_web_cost vurn_web_cost_asyncify >/dev/null
: >"$out/native.txt"
: >"$out/wasm.txt"
: >"$out/asyncify.txt"
for ((r = 0; r < rounds; ++r)); do
  "$out/native/cost/vurn_web_cost" >>"$out/native.txt"
  node "$out/wasm/cost/vurn_web_cost.js" >>"$out/wasm.txt"
  node "$out/wasm/cost/vurn_web_cost_asyncify.js" >>"$out/asyncify.txt"
done
# The best of the rounds for each benchmark, then the table.
node - "$out/native.txt" "$out/wasm.txt" "$out/asyncify.txt" <<'SCRIPT'
const fs = require("fs");
const best = (file) => {
  const m = new Map();
  for (const line of fs.readFileSync(file, "utf8").split("\n")) {
    const f = line.trim().split(/\s+/);
    if (f.length < 3 || f[2] !== "ns") continue;
    const ns = Number(f[1]);
    if (!m.has(f[0]) || ns < m.get(f[0])) m.set(f[0], ns);
  }
  return m;
};
const [native, wasm, asyncify] = process.argv.slice(2).map(best);
const us = (ns) => (ns === undefined ? "–" : (ns / 1000).toFixed(ns < 10000 ? 2 : 1) + " µs");
const ratio = (a, b) => (a === undefined ? "–" : (a / b).toFixed(2) + " ×");
console.log("| Benchmark | native | wasm (node) | wasm / native | wasm with Asyncify | Asyncify / native |");
console.log("|---|---|---|---|---|---|");
for (const [name, n] of native) {
  const w = wasm.get(name), a = asyncify.get(name);
  console.log(`| \`${name}\` | ${us(n)} | ${us(w)} | ${ratio(w, n)} | ${us(a)} | ${ratio(a, n)} |`);
}
SCRIPT
