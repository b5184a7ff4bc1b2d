#!/usr/bin/env bash
# The DWG helper as `cmake --install` lays it out: the script and its node
# package in share/terravane/dwg/ under the prefix, where they read a DWG
# file on their own, away from the source tree.
# Arguments: this folder's install script (cmake_install.cmake) and a DWG file.
set -euo pipefail
install_script=$1
drawing=$2
source "$(dirname "$0")/../../../testing/missing.sh"
command -v node >/dev/null || missing "node (nodejs, scripts/packages.txt)"
[[ -f "$drawing" ]] || missing "the sample drawing $drawing"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake -DCMAKE_INSTALL_PREFIX="$prefix" -P "$install_script" >/dev/null
helper="$prefix/share/terravane/dwg"
[[ -f "$helper/dwg2dxf.mjs" ]] || { echo "no helper script in $helper"; exit 1; }
[[ -f "$helper/node_modules/@mlightcad/libredwg-web/package.json" ]] || { echo "no node package beside the helper in $helper"; exit 1; }
cd "$prefix"
node "$helper/dwg2dxf.mjs" "$drawing" >drawing.dxf 2>helper.log || { echo "the installed helper failed:"; cat helper.log; exit 1; }
grep -q -x 'ENTITIES' drawing.dxf || { echo "the installed helper wrote no entities"; exit 1; }
echo "the installed helper read $drawing"
