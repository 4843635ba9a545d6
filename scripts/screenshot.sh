#!/usr/bin/env bash
# Starts the simulator on a virtual X screen, saves a PNG of the whole screen
# and stops both again.
# Usage: scripts/screenshot.sh [program] [output.png]
#   program     default build/simquatre
#   output.png  default ${TMPDIR:-/tmp}/simquatre-screenshot.png
# Needs the Debian packages xvfb, x11-utils (xwininfo) and imagemagick
# (import), or x11-apps (xwd) with imagemagick (convert).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/simquatre}
output=${2:-${TMPDIR:-/tmp}/simquatre-screenshot.png}

have() { command -v "$1" >/dev/null 2>&1; }
missing=()
have Xvfb || missing+=(xvfb)
have xwininfo || missing+=(x11-utils)
if ! have import && ! { have xwd && have convert; }; then
    have xwd || missing+=(x11-apps)
    missing+=(imagemagick)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "screenshot.sh: missing tools; install the Debian packages: ${missing[*]}" >&2
    exit 1
fi
if [ ! -x "$program" ]; then
    echo "screenshot.sh: no program at $program (build it first, e.g. scripts/build.sh)" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    local status=$?
    set +e
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

source scripts/xvfb.sh
start_xvfb "$work" 1024x768x24 || exit 1

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!
shown=
for _ in $(seq 100); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        echo "screenshot.sh: the program ended early:" >&2
        cat "$work/app.log" >&2
        exit 1
    fi
    if xwininfo -root -tree 2>/dev/null | grep -q 'Compteur'; then
        shown=yes
        break
    fi
    sleep 0.1
done
if [ -z "$shown" ]; then
    echo "screenshot.sh: no window appeared within 10 s" >&2
    exit 1
fi
# Let the first frame reach the screen.
sleep 1

if have import; then
    import -window root "$output"
else
    xwd -root -silent | convert xwd:- "png:$output"
fi
echo "$output"
