#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with a throwaway, unlocked keyring and throwaway
# HOME / XDG folders, so tests never touch the user's own settings or secrets.
set -euo pipefail

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vellora-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch"/{home,config,data,cache,runtime}
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
  XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen

# Not exec: the shell must stay to run the EXIT trap that removes the scratch folder.
dbus-run-session -- sh -c '
  printf %s vellora-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  exec "$@"' sh "$@"
