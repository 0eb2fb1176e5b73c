#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (build-fuzz) and runs each for the given
# seconds (default 60), starting from its seed corpus in tests/fuzz/corpus/<name>. New inputs
# collect in build-fuzz/corpus/<name>, tokens of tests/fuzz/<name>.dict help where there is
# one; a crash or a broken check stops the run, leaves its input as
# build-fuzz/findings/<name>-crash-* and makes the script fail.
# FUZZ_SEED fixes libFuzzer's seed (CI sets one, so a red run can be replayed); unset, each
# run starts from a new random seed.
# Usage: tests/fuzz/run.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(calendar holidays ftplisting settingsstore setvalues icalendar)

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the checkout, so that another clone of the project hits the same cache.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi
cmake -S . -B build-fuzz -DDATELARK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/findings
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  log="build-fuzz/findings/$t.log"
  echo "== fuzz_$t: ${seconds} s"
  dict=()
  [[ -f "tests/fuzz/$t.dict" ]] && dict=(-dict="tests/fuzz/$t.dict")
  if build-fuzz/fuzz/"fuzz_$t" "${dict[@]}" -seed="${FUZZ_SEED:-0}" -max_total_time="$seconds" -print_final_stats=1 -timeout=25 -rss_limit_mb=4096 \
      -artifact_prefix="build-fuzz/findings/$t-" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    grep -E '^(Done [0-9]+ runs|stat::number_of_executed_units|stat::new_units_added)' "$log" | sed 's/^/   /' || true
  else
    status=1
    echo "   FAILED: fuzz_$t (log: $log)"
    grep -E 'FUZZ FAILURE|ERROR: |runtime error|Test unit written|stat::number_of_executed_units' "$log" | sed 's/^/   /' || true
  fi
done
exit $status
