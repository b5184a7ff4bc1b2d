#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=$("$root/scripts/build.sh" | tail -n 1)
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$build"
# Ten more runs than cores: the scenarios' ten lanes (five of each kind,
# app/CMakeLists.txt) mostly wait on the program they drive, so the unit
# tests go on beside them.
ctest --output-on-failure -j "$(( $(nproc) + 10 ))" "$@"
