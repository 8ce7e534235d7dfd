#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds, and runs every test with CTest. Then
# a clang build with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer runs each fuzz
# target briefly; with VELLORA_SANITIZE=1 that build also runs the whole suite (CI does).
# Extra arguments go to ctest (e.g. scripts/test.sh -R apiclient).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
# ccache makes the second build and later runs quick; paths are taken relative to the checkout, so
# clones in other folders share the cache.
export CCACHE_BASEDIR=$PWD
# Debug builds hash the build folder too unless told not to; without this a clone in another
# folder (CI's) never hits. The cost: a cached object's debug info may name another checkout.
export CCACHE_NOHASHDIR=1
launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build=${VELLORA_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" -j2
scripts/with-test-session.sh ctest --test-dir "$build" --output-on-failure "$@"

checked=${VELLORA_CHECKED_BUILD_DIR:-build-checked}
cmake -S . -B "$checked" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVELLORA_SANITIZE=ON -DVELLORA_FUZZ=ON "${launcher[@]}" >/dev/null
# Leaks inside system libraries are not ours to fix; see the file.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [[ ${VELLORA_SANITIZE:-0} == 1 ]]; then
  cmake --build "$checked" -j2
  scripts/with-test-session.sh ctest --test-dir "$checked" --output-on-failure "$@"
else
  # Only what the fuzz targets need: the libraries they link, not the widgets' tests.
  cmake --build "$checked" -j2 --target vellora_fuzz
  ctest --test-dir "$checked" --output-on-failure -L fuzz "$@"
fi
