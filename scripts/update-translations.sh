#!/usr/bin/env bash
# Brings the catalogues (translations/vellora_*.ts) up to date with the client's sources: lupdate
# adds new texts, keeps every existing translation, drops texts that are gone. Then lists what
# still has no finished translation; translate those (Qt Linguist, or edit the .ts) and commit.
#
#   scripts/update-translations.sh
#   VELLORA_BUILD_DIR=DIR             the build folder (default: build)
# Exit code 1 while texts are left to translate.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${VELLORA_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target update_translations vellora-unfinished-translations
"$build/tools/vellora-unfinished-translations" translations/vellora_*.ts
