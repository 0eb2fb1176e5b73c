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
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir build --output-on-failure --timeout 900 -j2
