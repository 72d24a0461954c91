#!/usr/bin/env bash
# Builds everything (release build in build/), then runs the host stand-in with the plug-in
# library: its registration, and the reading of the two-block sample transfer document.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
./build/platform/tool/quba-host info
./build/platform/tool/quba-host read examples/pemox_2016_zwei_bloecke.xml
