#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite, then again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
./tools/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
VURN_BUILD_DIR=build-sanitize ./tools/build.sh -DVURN_SANITIZE=ON -DVURN_BUILD_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
# A short run of every fuzz target (clang's libFuzzer under both sanitizers).
./tools/fuzz.sh 15
