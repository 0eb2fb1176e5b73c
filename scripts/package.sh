#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package build/datelark_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
rm -f build/datelark_*.deb
(cd build && cpack -G DEB)
