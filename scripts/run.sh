#!/usr/bin/env bash
# Builds everything (release build in build/), then runs the host stand-in with the plug-in
# library: its registration, the reading of the two-block sample transfer document, and its
# processing, which writes the result document to build/pemox_2016_zwei_bloecke_ergebnis.xml.
# Exits with the processing's exit code (1: errors found).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
./build/platform/tool/quba-host info
./build/platform/tool/quba-host read examples/pemox_2016_zwei_bloecke.xml
./build/platform/tool/quba-host process --hersteller 74931 -o build/pemox_2016_zwei_bloecke_ergebnis.xml \
  examples/pemox_2016_zwei_bloecke.xml
