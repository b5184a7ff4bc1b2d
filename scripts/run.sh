#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=$("$root/scripts/build.sh" | tail -n 1)
program="$build/bin/terravane"
if [[ -x "$program" ]]; then
  exec "$program" "$@"
fi
echo "Built the libraries in $build. The main program 'terravane' is not part of the tree yet, so there is nothing to start."
