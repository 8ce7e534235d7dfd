#!/usr/bin/env bash
# Installs the Debian packages Vellora needs to build, run and test. Idempotent; safe to re-run.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-httpserver-dev qt6-websockets-dev libqt6sql6-sqlite qtkeychain-qt6-dev libgl-dev
  xauth dbus dbus-x11 gnome-keyring
  chromium nodejs npm
)

missing=()
for p in "${packages[@]}"; do
  # node may come from elsewhere than Debian; accept a working one.
  if [[ $p == nodejs || $p == npm ]] && command -v "${p/nodejs/node}" >/dev/null 2>&1; then
    continue
  fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
  $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
fi
