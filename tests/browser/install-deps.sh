#!/usr/bin/env bash
# Installs the npm packages of the browser test (playwright-core, pinned by package-lock.json)
# into tests/browser/node_modules. Skips the install when they are already in place. Never
# downloads a browser: the test drives the system's Chromium.
set -euo pipefail
cd "$(dirname "$0")"

for tool in node npm; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: run scripts/deps.sh" >&2; exit 1; }
done

# Compare what is installed with the lock itself, not file times: a lock rewritten by
# `npm install --package-lock-only` also rewrites node_modules/.package-lock.json.
if node -e '
  const want = require("./package-lock.json").packages["node_modules/playwright-core"].version;
  const have = require("./node_modules/playwright-core/package.json").version;
  process.exit(want === have ? 0 : 1);' 2>/dev/null; then
  exit 0
fi
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
