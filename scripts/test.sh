#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds, and runs every test with CTest.
# Extra arguments go to ctest (e.g. scripts/test.sh -R apiclient).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${VELLORA_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2
scripts/with-test-session.sh ctest --test-dir "$build" --output-on-failure "$@"
