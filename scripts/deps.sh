#!/usr/bin/env bash
# Installs the Debian packages Vellora needs to build, run and test. Idempotent; safe to re-run.
set -euo pipefail

packages=(
  cmake g++ make pkg-config ccache
  # clang with its sanitizer and libFuzzer run-time libraries (only recommended by clang, and
  # recommends are not installed here)
  clang libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev qt6-websockets-dev libqt6sql6-sqlite qtkeychain-qt6-dev libgl-dev
  # the responses chart (Qt Charts needs Qt OpenGL's development files to be found by CMake)
  qt6-charts-dev libqt6opengl6-dev
  # pdftotext, which the report test reads the PDF back with
  poppler-utils
  libsimdjson-dev
  # translations: lupdate/lrelease and their CMake functions; Qt's own catalogues (qtbase_*.qm)
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # a face with Latin, Arabic and ligatures for the windows and the PDF report
  fonts-dejavu-core
  xauth dbus dbus-x11 gnome-keyring
  chromium nodejs npm
  # packaging: dpkg-shlibdeps for the .deb's dependencies, validators for the desktop entry and
  # the metainfo
  dpkg-dev file desktop-file-utils appstream
  # the manual pages, made from the programs' --help at build time; Debian's package checker, which
  # the packaging test runs on the .deb
  help2man lintian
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
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then
    # sudo may ask for a password only when someone is there to type it.
    if ! command -v sudo >/dev/null 2>&1 || { ! sudo -n true 2>/dev/null && [[ ! -t 0 ]]; }; then
      echo "Missing packages: ${missing[*]}" >&2
      echo "Run as root:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
  $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
fi
