#!/usr/bin/env bash
# Installs every Debian package the project needs that is not yet installed.
# Safe to run again; needs root. Usage: scripts/install-deps.sh [--tests]
set -euo pipefail

packages=(
  build-essential g++ cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libqt6webenginecore6-bin libqt6svg6 qt6-image-formats-plugins
  libgl-dev libxkbcommon-dev
  libpugixml-dev libcurl4-openssl-dev libssl-dev libsodium-dev libssh2-1-dev curl
  qtkeychain-qt6-dev libical-dev
  libbenchmark-dev libxml2-utils
  dpkg-dev file help2man librsvg2-bin
  xvfb xauth fonts-dejavu-core fonts-liberation
)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(
    chromium firefox-esr webkit2gtk-driver
    python3 python3-pyftpdlib python3-openssl vsftpd openssh-server openssh-client openssl
    apache2 rclone
    dbus-daemon gnome-keyring libsecret-tools
    lintian desktop-file-utils appstream
    clang libclang-rt-14-dev clang-format
  )
fi

# Node.js may come from elsewhere on a developer machine; Debian's only when none is there.
if [[ "${1:-}" == "--tests" ]] && ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "These packages are missing; run this script as root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian starts vsftpd, sshd and Apache on install; the tests run their own copies on high ports.
if [[ "${1:-}" == "--tests" ]]; then
  for svc in vsftpd ssh apache2; do
    if command -v systemctl >/dev/null 2>&1; then systemctl disable --now "$svc" >/dev/null 2>&1 || true; fi
    service "$svc" stop >/dev/null 2>&1 || true
  done
fi
