#!/usr/bin/env bash
# Checks that the includes keep the libraries in one direction, then builds and runs every test:
# once plain (build/), once under AddressSanitizer and UndefinedBehaviorSanitizer (build-san/).
# Last, under ThreadSanitizer (build-tsan/), only the tests that use the library from several
# threads: the meta object's first callers and the shared rule set (form_pemox_2016_test), plug-in
# load and unload on threads and eight threads through the loaded plug-in (quba_host_test); and
# the plug-in's services with printing (qubaqim2_plugin_test), where the print engine's font
# libraries run threads of their own.
#
# ThreadSanitizer needs a fixed layout of the address space; with more random bits of mmap than
# it knows (vm.mmap_rnd_bits above 28 on newer kernels) it stops with "unexpected memory
# mapping". The tests therefore run under `setarch -R`, which turns address randomisation off
# for them alone and leaves the machine's settings as they are. Where a container's seccomp
# filter refuses that, they run as they are, which works while mmap_rnd_bits is at most 28.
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
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUBA_TSAN=ON -DQUBA_BENCH=OFF
cmake --build build-tsan -j "$jobs" --target form_pemox_2016_test quba_host_test qubaqim2_plugin_test
norandom=()
if setarch "$(uname -m)" -R true 2>/dev/null; then norandom=(setarch "$(uname -m)" -R); fi
# Reports from inside the print engine's font and layout libraries are suppressed (see the file);
# any report is an error.
TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
  "${norandom[@]}" ctest --test-dir build-tsan --output-on-failure -j "$jobs" \
  -R '^(form_pemox_2016_test|quba_host_test|qubaqim2_plugin_test)$'
