# Sourced by the scripts that need a virtual X display of their own.
# start_xvfb DIR WxHxD [Xvfb options...]: starts Xvfb on a free display (it
# writes the number once it accepts clients), sets xvfb_pid and exports
# DISPLAY. On failure it prints Xvfb's log, leaves xvfb_pid empty and returns 1.
start_xvfb() {
    local dir=$1 screen=$2
    shift 2
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$dir/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$dir/xvfb.log" >&2
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
        return 1
    fi
    export DISPLAY=":$(head -n1 "$dir/display")"
    unset WAYLAND_DISPLAY
}
