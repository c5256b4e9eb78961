#!/usr/bin/env bash
# Runs a command in a desktop of its own: a fresh Xvfb display with the openbox window
# manager, a D-Bus session bus (for the accessibility bus), and the test sound server's
# null sink. Everything started here is stopped when the command ends.
#
#     bash tests/e2e/session.sh COMMAND [ARGS...]
#
# The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS, PULSE_SERVER and PULSE_SINK.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

if [ -z "${WORDLARK_IN_SESSION_BUS:-}" ]; then
    export WORDLARK_IN_SESSION_BUS=1
    # A runtime folder of its own: the accessibility bus puts its socket there, and
    # two sessions sharing one would talk to each other's programs.
    WORDLARK_SESSION_RUNTIME="$(mktemp -d /tmp/wordlark-runtime.XXXXXX)"
    chmod 700 "$WORDLARK_SESSION_RUNTIME"
    export WORDLARK_SESSION_RUNTIME XDG_RUNTIME_DIR="$WORDLARK_SESSION_RUNTIME"
    status=0
    dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf --one-file-system "$WORDLARK_SESSION_RUNTIME"
    exit "$status"
fi

pids=()
cleanup() {
    local status=$?
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    if [ -n "${started_audio:-}" ]; then
        bash "$root/scripts/stop-test-audio.sh" || true
    fi
    rm -rf --one-file-system "${xdir:-/nonexistent}"
    exit "$status"
}
trap cleanup EXIT INT TERM

xdir="$(mktemp -d /tmp/wordlark-x.XXXXXX)"

# Xvfb picks a free display number itself and tells it on a pipe. It compiles its
# keymap first, which on a busy machine has taken more than 10 s: it gets a minute,
# unless it ends.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -auth /dev/null \
    >"$xdir/xvfb.log" 2>&1 &
xvfb=$!
pids+=("$xvfb")
display=""
for _ in $(seq 600); do
    if read -r -t 0.1 -u "$fd" display && [ -n "$display" ]; then
        break
    fi
    kill -0 "$xvfb" 2>/dev/null || break
done
exec {fd}>&-
if [ -z "$display" ]; then
    echo "session: Xvfb did not start" >&2
    cat "$xdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"

openbox --sm-disable >"$xdir/openbox.log" 2>&1 &
openbox=$!
pids+=("$openbox")
# The window manager is up once it has claimed the screen's WM selection; a busy
# machine may take a while, and tests without it would prove nothing. An openbox that
# ended at once, not reaching the display, is started again while Xvfb runs.
wm_up=""
starts=1
for _ in $(seq 400); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        wm_up=1
        break
    fi
    if ! kill -0 "$openbox" 2>/dev/null && kill -0 "$xvfb" 2>/dev/null && [ "$starts" -lt 3 ]; then
        openbox --sm-disable >>"$xdir/openbox.log" 2>&1 &
        openbox=$!
        pids+=("$openbox")
        starts=$((starts + 1))
    fi
    sleep 0.05
done
if [ -z "$wm_up" ]; then
    echo "session: openbox did not start" >&2
    cat "$xdir/openbox.log" "$xdir/xvfb.log" >&2
    exit 1
fi

# The test sound server, unless the caller already has one.
if [ -z "${PULSE_SERVER:-}" ]; then
    eval "$(bash "$root/scripts/start-test-audio.sh")"
    started_audio="$WORDLARK_AUDIO_STARTED"
fi

# Qt offers its accessibility tree on the session's accessibility bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
unset QT_QPA_PLATFORM

"$@"
