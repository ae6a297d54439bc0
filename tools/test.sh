#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite, builds the pages for the
# browser, then runs the suite again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
./tools/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The browser build: the game's and the tour's pages in build-web/, checked in headless
# Chromium against the desktop's headless pictures.
./tools/web.sh
node tests/web/run.js
VURN_BUILD_DIR=build-sanitize ./tools/build.sh -DVURN_SANITIZE=ON -DVURN_BUILD_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
# A short run of every fuzz target (clang's libFuzzer under both sanitizers).
./tools/fuzz.sh 15
