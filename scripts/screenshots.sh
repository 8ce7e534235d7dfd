#!/usr/bin/env bash
# Renders the sign-in dialog, the main window with a form open, the responses window (and the first
# page of its PDF report) and the open
# profile menu into PNGs, against the development service's demo data, without a display.
#
#   scripts/screenshots.sh [--lang CODE] [FOLDER]   (default: build/screenshots, or
#                                                    build/screenshots-CODE with --lang)
#   VELLORA_BUILD_DIR=DIR             the build folder (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${VELLORA_BUILD_DIR:-build}
lang=()
suffix=""
if [[ ${1:-} == --lang ]]; then
  [[ -n ${2:-} ]] || { echo "usage: scripts/screenshots.sh [--lang CODE] [FOLDER]" >&2; exit 2; }
  lang=(--lang "$2")
  suffix="-$2"
  shift 2
fi
out=${1:-$build/screenshots$suffix}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target vellora-screenshots vellora-devserver

# A throwaway settings folder: the user's own accent colour stays out of the pictures.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen "$build/tools/vellora-screenshots" "${lang[@]}" "$out"
# The report's first page as a picture.
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$out/responses-report.pdf" "$out/responses-report"
