#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Debian package installed and
# started from /usr/bin, C++ tests, player tests in Chromium, and the publishing tests against
# servers started on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/build.sh
# The layering proof: util, document, the publishing core and the command line build without
# Qt Widgets or WebEngine.
cmake -S . -B build-nogui -DCMAKE_BUILD_TYPE=Release -DDATELARK_GUI=OFF -DBUILD_TESTING=OFF -DDATELARK_BENCH=OFF >/dev/null
cmake --build build-nogui -j2 --target datelark-cli
# Before the C++ tests, so that their summary ends the run.
bash tests/package/check.sh
if [[ -f tests/player/package.json ]]; then
  (cd tests/player && npm ci --no-audit --no-fund --loglevel=error)
fi
# The S3-compatible server of the publishing tests.
(cd tests/publish/servers/s3 && npm ci --no-audit --no-fund --loglevel=error)
# The three test runs go on when one fails; the script fails at the end when any did.
failed=()
step() {
  local name=$1 start=$SECONDS
  shift
  echo "==== $name"
  if "$@"; then
    echo "==== $name: passed in $((SECONDS - start)) s"
  else
    echo "==== $name: FAILED after $((SECONDS - start)) s"
    failed+=("$name")
  fi
}
run_tests() (
  export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
  ctest --test-dir build --output-on-failure --timeout 900 -j2
)
# Every C++ file as .clang-format lays it out (clang-format -i FILE puts one right).
check_format() {
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
}
step "format" check_format
step "C++ and player tests" run_tests
# Every reader fuzzed for a bounded time (longer by hand: tests/fuzz/run.sh 300).
step "fuzzing, 60 s per target" env FUZZ_SEED=1 bash tests/fuzz/run.sh 60
# The C++ tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
step "C++ tests under ASan and UBSan" bash tests/sanitize/run.sh
if ((${#failed[@]})); then
  echo "Failed: ${failed[*]}"
  exit 1
fi
