#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# (or the folder given as first argument) and runs the whole test suite there.
# Installs the packages first, unless SIMQUATRE_PREPARED is set
# (scripts/test.sh sets it once it has installed them).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-asan}
[ -n "${SIMQUATRE_PREPARED:-}" ] || bash scripts/deps.sh
echo "sanitize.sh: building the sanitizer build in $dir/ (a few minutes)"
bash scripts/build.sh "$dir" -DSIMQUATRE_SANITIZE=ON -DSIMQUATRE_BENCH=OFF

echo "sanitize.sh: running the unit tests under the sanitizers"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
