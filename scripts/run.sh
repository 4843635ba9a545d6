#!/usr/bin/env bash
# Installs what is needed, builds, and starts the simulator. The program lands
# in build/simquatre, which starts it again without a rebuild. It needs a
# display: a desktop session, or a virtual one (xvfb-run bash scripts/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a display Qt would abort at start, after the whole build.
needs_display=yes
case "${QT_QPA_PLATFORM:-}" in
offscreen* | minimal* | vnc* | linuxfb* | eglfs* | vkkhrdisplay*) needs_display= ;;
esac
if [ -n "$needs_display" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set): run it from a desktop session, or on a virtual display with 'xvfb-run bash scripts/run.sh' (Debian packages xvfb and xauth); QT_QPA_PLATFORM=offscreen runs it with no display at all, showing nothing" >&2
  exit 1
fi

bash scripts/deps.sh
bash scripts/build.sh build
exec build/simquatre
