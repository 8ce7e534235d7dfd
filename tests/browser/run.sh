#!/usr/bin/env bash
# Runs one browser test script with node; fails clearly when node or Chromium is missing.
set -euo pipefail
command -v node >/dev/null 2>&1 || { echo "node is missing: run scripts/deps.sh" >&2; exit 1; }
chromium=${CHROMIUM:-/usr/bin/chromium}
[[ -x $chromium ]] || { echo "Chromium is missing ($chromium): run scripts/deps.sh" >&2; exit 1; }
exec node "$@"
