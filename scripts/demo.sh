#!/usr/bin/env bash
# The main command: installs what is missing, builds Vellora and the development service, starts
# the service with demo data on a free loopback port, and runs Vellora against it. Closing the app
# stops the service.
#
#   VELLORA_DEMO_DATA=FILE   the service's data file (default: demo.sqlite in the user's data dir)
#   VELLORA_BUILD_DIR=DIR    the build folder (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${VELLORA_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target vellora vellora-devserver

data=${VELLORA_DEMO_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/vellora-devserver/demo.sqlite}
mkdir -p "$(dirname "$data")"

# The service prints its base URL on its first line; the rest of its talk goes to stderr.
exec {service_out}< <(exec "$build/devserver/vellora-devserver" --port 0 --data "$data" --seed-demo)
service_pid=$!
stop_service() {
  kill -TERM "$service_pid" 2>/dev/null || true
  wait "$service_pid" 2>/dev/null || true
}
trap stop_service EXIT
trap 'exit 130' INT TERM

if ! IFS= read -r -t 60 -u "$service_out" base || [[ $base != http://127.0.0.1:* ]]; then
  echo "demo: the development service did not start (data file: $data)" >&2
  exit 1
fi

cat <<INFO

Vellora development service: $base
Data file: $data
Sign in with the demo account:
  email:    demo@vellora.example
  password: demo-password

INFO

status=0
TOVRANE_API=$base "$build/vellora" || status=$?
exit "$status"
