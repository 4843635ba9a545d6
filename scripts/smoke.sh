#!/usr/bin/env bash
# Starts the real program on a virtual X display and checks that its main
# window maps at its place with its title, that it draws the panel, and that
# "Quitter" ends the program with exit code 0. The build folder is build/ or
# the first argument. Installs the packages and builds the folder first,
# unless SIMQUATRE_PREPARED is set (scripts/test.sh sets it once it has done
# both).
set -euo pipefail
cd "$(dirname "$0")/.."
# The title has an accent: the program and the X tools must agree on UTF-8,
# also on a machine whose environment sets no locale.
export LC_ALL=C.UTF-8
dir=${1:-build}
if [ -z "${SIMQUATRE_PREPARED:-}" ]; then
    bash scripts/deps.sh xvfb x11-utils xdotool imagemagick
    bash scripts/build.sh "$dir"
fi

title="Compteur/décompteur"
# The client area, below the menu bar, in screen pixels.
inside_x=77 inside_y=84 inside_w=636 inside_h=435

work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "smoke: FAILED: $*" >&2
    [ -s "$work/app.log" ] && sed 's/^/smoke: program: /' "$work/app.log" >&2
    exit 1
}

source scripts/xvfb.sh
start_xvfb "$work" 1280x1024x24 || fail "Xvfb did not start"

QT_QPA_PLATFORM=xcb "$dir/simquatre" >"$work/app.log" 2>&1 &
app_pid=$!

wid=""
for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window mapped"
    sleep 0.1
done
[ -n "$wid" ] || fail "no window titled \"$title\" mapped"

name=$(xprop -id "$wid" _NET_WM_NAME)
[ "$name" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ] || fail "title is $name"

info=$(xwininfo -id "$wid")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
[ "$(field 'Map State')" = IsViewable ] || fail "the window is not viewable"
x=$(field 'Absolute upper-left X') y=$(field 'Absolute upper-left Y')
w=$(field 'Width') h=$(field 'Height')
# The window holds the menu bar above the client area.
bar=$((inside_y - y))
[ "$x" -eq "$inside_x" ] && [ "$w" -eq "$inside_w" ] && [ "$((y + h))" -eq "$((inside_y + inside_h))" ] \
    && [ "$bar" -gt 10 ] && [ "$bar" -lt 60 ] \
    || fail "window at $x,$y size ${w}x$h: client area not at $inside_x,$inside_y ${inside_w}x$inside_h"
echo "smoke: window $wid \"$title\" at $x,$y ${w}x$h, menu bar $bar px"

# Wait for the first frames to reach the screen, then look at them. The
# panel's peach background shows right of and below the diagram.
pixel() { identify -format "%[pixel:p{$1,$2}]" "$work/screen.png"; }
peach=(
    "$((inside_x + 467)) $((inside_y + 140))"
    "$((inside_x + 222)) $((inside_y + 382))"
)
for _ in $(seq 50); do
    import -window root "$work/screen.png"
    drawn=yes
    for p in "${peach[@]}"; do
        [ "$(pixel $p)" = "srgb(255,224,192)" ] || drawn=no
    done
    [ "$drawn" = yes ] && break
    sleep 0.2
done
for p in "${peach[@]}"; do
    c=$(pixel $p)
    [ "$c" = "srgb(255,224,192)" ] || fail "pixel at $p is $c, not the panel's peach"
done
colours=$(import -window "$wid" png:- | identify -format '%k' -)
[ "$colours" -ge 8 ] || fail "the window shows only $colours colours"
echo "smoke: $colours colours in the window, panel background in place"

# "Quitter", at its place in the client area.
xdotool mousemove "$((inside_x + 168 + 141))" "$((inside_y + 398 + 11))" click 1
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program still runs 5 s after \"Quitter\""
rc=0
wait "$app_pid" || rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the program ended with exit code $rc"
echo "smoke: \"Quitter\" ended the program with exit code 0"
