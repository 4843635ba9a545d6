#!/usr/bin/env bash
# The whole test command. Installs every package its stages need, once,
# builds build/ once, then runs:
#   the source checks (scripts/lint.sh: format and layers),
#   the unit tests headless (offscreen platform),
#   a smoke test of the real program on a virtual X display (scripts/smoke.sh),
#   the unit tests again, built with the address and undefined-behaviour
#   sanitizers in build-asan/ (scripts/sanitize.sh).
# It sets SIMQUATRE_PREPARED=1 for the stages, which tells them that the
# packages are installed and build/ is built.
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "test.sh: $*"; }

say "installing the Debian packages that are missing, if any"
bash scripts/deps.sh clang-format xvfb x11-utils xdotool imagemagick
export SIMQUATRE_PREPARED=1

say "checking the sources' format and layers"
bash scripts/lint.sh

say "building the program, the tests and the benchmarks in build/ (a minute or two)"
bash scripts/build.sh build

say "running the unit tests headless (offscreen platform)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

say "smoke test of the real program on a virtual X display (Xvfb)"
bash scripts/smoke.sh build

say "sanitizer stage"
bash scripts/sanitize.sh build-asan
say "all stages passed"
