#!/usr/bin/env bash
# Installs what is needed, checks the sources' format and layers
# (scripts/lint.sh), builds, and runs the whole test suite headless,
# then a smoke test of the real program on a virtual display, then the whole
# suite again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh clang-format
bash scripts/lint.sh
bash scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash scripts/smoke.sh build
bash scripts/sanitize.sh build-asan
