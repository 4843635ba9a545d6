#!/usr/bin/env bash
# Installs what is needed, builds, and starts the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build
exec build/simquatre
