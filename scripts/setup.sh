#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing, and
# the DWG helper's node package (LibreDWG's WebAssembly build) beside it.
# Quiet and quick when everything is there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$here/packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
# Debian's nodejs comes without npm; some node packages bring their own.
command -v npm >/dev/null || missing+=(npm)

sudo=""
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The DWG helper reads DWG files through @mlightcad/libredwg-web (the version
# its package.json pins), installed into the helper's folder.
helper="$here/../platform/dwg/helper"
if [[ ! -f "$helper/node_modules/@mlightcad/libredwg-web/package.json" ]]; then
  echo "Installing the DWG helper's node package"
  (cd "$helper" && npm install --no-audit --no-fund --no-package-lock --loglevel=error)
fi
