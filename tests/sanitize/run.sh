#!/usr/bin/env bash
# Builds the program and its C++ tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan) and runs them, the widget and preview tests included (offscreen). The player
# tests are left out: they test JavaScript in browsers, which this build does not change.
# Usage: tests/sanitize/run.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/../.."
here=$PWD/tests/sanitize

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the checkout, so that another clone of the project hits the same cache.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi
# -O1 and line tables only: quicker to build and link, and still readable stack traces.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
  -DDATELARK_SANITIZE=ON -DDATELARK_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-asan -j2

# Leaks count as failures, except the few of the libraries listed in lsan.supp.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$here/ubsan.supp
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir build-asan --output-on-failure --timeout 1800 -j2 -E '^player_' "$@"
