#!/usr/bin/env bash
# Installs the Debian packages needed to build Simquatre, and the ones named
# as arguments, leaving out those already installed.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev fonts-liberation "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "deps.sh: installing the Debian packages ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
