#!/usr/bin/env bash
# Builds every fuzz target with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (build-fuzz/) and runs each from its seed corpus for SECONDS (default 60), FUZZ_JOBS targets
# (default 4) at a time, each input bounded in time and memory; the build runs BUILD_JOBS
# (default 4) jobs. New inputs go to build-fuzz/fuzz-run/<target>/, never into the seed
# corpora. Prints executions, coverage and features per target; fails when any target reports a
# finding.
#
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-4}
build_jobs=${BUILD_JOBS:-4}
bash scripts/setup.sh
mkdir -p build-fuzz
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUBA_FUZZ=ON -DQUBA_BENCH=OFF > build-fuzz/configure.log 2>&1 ||
  { cat build-fuzz/configure.log; exit 1; }
cmake --build build-fuzz -j "$build_jobs" --target quba_fuzz

run=build-fuzz/fuzz-run
rm -rf "$run"
mkdir -p "$run"

# One target: its seeds are fuzz/corpus/<name>/ beside its source and its dictionary
# fuzz/<name>.dict, where there are such.
fuzz_one() {
  local program=$1 name source dir args corpora
  name=$(basename "$program" _fuzz)
  source=$(find comp -path "*/fuzz/${name}_fuzz.cpp" | head -n 1)
  dir=$(dirname "$source")
  mkdir -p "$run/$name/corpus"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024
        -print_final_stats=1 -artifact_prefix="$run/$name/")
  [ -f "$dir/$name.dict" ] && args+=(-dict="$dir/$name.dict")
  corpora=("$run/$name/corpus")
  [ -d "$dir/corpus/$name" ] && corpora+=("$dir/corpus/$name")
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$program" "${args[@]}" "${corpora[@]}" > "$run/$name.log" 2>&1
}

programs=(build-fuzz/fuzz/*_fuzz)
declare -A pid_of
for program in "${programs[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$program" &
  pid_of[$program]=$!
done

failed=0
printf '%-22s %12s %8s %8s  %s\n' target executions cov ft result
for program in "${programs[@]}"; do
  name=$(basename "$program" _fuzz)
  result=ok
  wait "${pid_of[$program]}" || result=FAILED
  if compgen -G "$run/$name/crash-*" > /dev/null || compgen -G "$run/$name/leak-*" > /dev/null ||
     compgen -G "$run/$name/timeout-*" > /dev/null || compgen -G "$run/$name/oom-*" > /dev/null; then
    result=FAILED
  fi
  log="$run/$name.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  last=$(grep -E '^#[0-9]+' "$log" | grep -E 'cov: ' | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<< "$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<< "$last")
  printf '%-22s %12s %8s %8s  %s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$result"
  if [ "$result" != ok ]; then
    failed=1
    echo "---- $log (end)"
    tail -n 60 "$log"
  fi
done
exit "$failed"
