#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# (or the folder given as first argument) and runs the whole test suite there.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-asan}
bash scripts/deps.sh
bash scripts/build.sh "$dir" -DSIMQUATRE_SANITIZE=ON -DSIMQUATRE_BENCH=OFF

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
