#!/usr/bin/env bash
# Configures (once) and builds the tree. TV_SANITIZE=1 builds with the address
# and undefined-behaviour sanitizers in a build folder of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TV_BUILD_DIR:-$root/build}"
options=()
if [[ "${TV_SANITIZE:-0}" == 1 ]]; then
  build="${TV_BUILD_DIR:-$root/build-sanitize}"
  options+=(-DTV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja "${options[@]}"
fi
cmake --build "$build" "$@"
echo "$build"
