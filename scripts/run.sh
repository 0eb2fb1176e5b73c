#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [[ -x build/bin/datelark ]]; then
  if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/datelark "$@"
  fi
  exec build/bin/datelark "$@"
fi
exec build/bin/datelark-cli --help
