#!/usr/bin/env bash
# Checks that the includes keep the libraries in one direction, then builds and runs every test:
# once plain (build/), once under AddressSanitizer and UndefinedBehaviorSanitizer (build-san/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
python3 scripts/check_includes.py
python3 scripts/check_includes_test.py
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DQUBA_SANITIZE=ON -DQUBA_BENCH=OFF
cmake --build build-san -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-san --output-on-failure -j "$jobs"
