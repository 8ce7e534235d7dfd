#!/usr/bin/env bash
# Renders the sign-in dialog, the main window with a form open, the responses window (and the first
# page of its PDF report), the open profile menu and the empty states into PNGs, against the
# development service's demo data, without a display.
#
#   scripts/screenshots.sh [--lang CODE] [--appearance light|dark] [FOLDER]
#                                     (default: build/screenshots, with -CODE and -dark added to
#                                      the name for a language and the dark appearance)
#   VELLORA_BUILD_DIR=DIR             the build folder (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/screenshots.sh [--lang CODE] [--appearance light|dark] [FOLDER]" >&2; exit 2; }
scripts/deps.sh
build=${VELLORA_BUILD_DIR:-build}
options=()
suffix=""
while [[ ${1:-} == --* ]]; do
  [[ -n ${2:-} ]] || usage
  case $1 in
    --lang) options+=(--lang "$2"); suffix="$suffix-$2" ;;
    --appearance)
      [[ $2 == light || $2 == dark ]] || usage
      options+=(--appearance "$2")
      [[ $2 == dark ]] && suffix="$suffix-dark" ;;
    *) usage ;;
  esac
  shift 2
done
out=${1:-$build/screenshots$suffix}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target vellora-screenshots vellora-devserver

# A throwaway settings folder: the user's own accent colour and appearance stay out of the
# pictures, and the pictures' choices out of the user's settings.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen "$build/tools/vellora-screenshots" "${options[@]}" "$out"
# The report's first page as a picture.
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$out/responses-report.pdf" "$out/responses-report"
