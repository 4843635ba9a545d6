#!/usr/bin/env bash
# Installs what is needed, builds the benchmarks in build-bench/ (Release) and
# runs them all, printing each one's figures beside its targets. Runs on an X
# server of its own (Xvfb, xcb platform) when Xvfb is installed, otherwise on
# the offscreen platform. Takes about five minutes. The tables also go to
# build-bench/bench-results.md, the clock's steps to build-bench/clock-steps.csv,
# every 10 Hz run to build-bench/tenhz-runs.csv. Every benchmark runs even if
# an earlier one missed a target; the script then exits with status 1 if any
# figure missed its target or a benchmark failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh xvfb || echo "bench: Xvfb could not be installed; going on without it" >&2

bin=build-bench/bench
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if ! bash scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  exit 1
fi

# Qt complains without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

if command -v Xvfb >/dev/null; then
  source scripts/xvfb.sh
  # Without -noreset the server resets each time its last client leaves, as
  # every benchmark process does: the next one waits some 20 ms for it, and
  # finds the pointer back at the screen's centre, over the panel.
  if start_xvfb "$work" 1280x1024x24 -noreset; then
    export QT_QPA_PLATFORM=xcb
    platform="Xvfb $DISPLAY, xcb platform"
  fi
fi
if [ -z "$xvfb_pid" ]; then
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen platform (no Xvfb)"
fi

# Runs one benchmark; a miss or a failure is noted, and the others still run.
missed="$work/missed"
: >"$missed"
run() {
  local status=0
  "$bin/$1" "${@:2}" || status=$?
  [ "$status" -eq 0 ] || echo "$1 (exit status $status)" >>"$missed"
}

{
  echo "## Benchmarks, $(date +%F)"
  echo
  echo "On $platform; $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)."
  run bench_startup 31
  run bench_tenhz 5 3 build-bench/tenhz-runs.csv
  run bench_idle 10
  run bench_clock 300 30 build-bench/clock-steps.csv
  run bench_click 1000
  run bench_about 200
  echo
  if [ -s "$missed" ]; then
    echo "Targets missed or benchmarks failed: $(paste -sd ',' "$missed" | sed 's/,/, /g')."
  else
    echo "Every figure met its target."
  fi
} 2> >(grep -v -e 'propagateSizeHints' >&2) | tee build-bench/bench-results.md
[ ! -s "$missed" ]
