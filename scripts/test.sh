#!/usr/bin/env bash
# Sets up what is missing, builds Vocarium and runs every test: the test
# programs, then the fuzz targets (clang, sanitizers, about a minute each).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
jobs=$(nproc)
ctest --test-dir build --output-on-failure -j "$jobs"

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVOCARIUM_FUZZ=ON -DVOCARIUM_FUZZ_SECONDS=60 -DVOCARIUM_WERROR=ON >/dev/null
cmake --build build-fuzz
ctest --test-dir build-fuzz -L fuzz --output-on-failure -j 2
