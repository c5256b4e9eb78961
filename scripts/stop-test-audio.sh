#!/bin/sh
# Stops the server started by start-test-audio.sh, if it runs; other servers are left alone.
set -u

dir="${WORDLARK_AUDIO_DIR:-/tmp/wordlark-audio-$(id -u)}"
server="unix:$dir/pulse/native"

[ -f "$dir/pulse/pid" ] || exit 0
# --kill signals only the process named in this runtime directory's pid file.
XDG_RUNTIME_DIR="$dir" pulseaudio --kill 2>/dev/null || true
tries=50
while pactl --server="$server" info >/dev/null 2>&1; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then
        echo "stop-test-audio: server on $server did not stop" >&2
        exit 1
    fi
    sleep 0.1
done
exit 0
