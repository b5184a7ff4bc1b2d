#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=$("$root/scripts/build.sh" | tail -n 1)
# The shared data folder, as an installer lays it out; files the user already
# has are kept.
shared="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$shared"
cp -rn "$root/data/Vellmora Software" "$shared/"
find "$shared/Vellmora Software" -name .keep -delete

exec "$build/bin/terravane" "$@"
