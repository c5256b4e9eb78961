#!/bin/sh
# Starts a PulseAudio server whose default sink is a silent null sink, for the sound tests
# and benches, unless it is already up, and prints the environment they need:
#
#     eval "$(scripts/start-test-audio.sh)"
#     [ -z "$WORDLARK_AUDIO_STARTED" ] || trap 'sh scripts/stop-test-audio.sh' EXIT
#
# The server lives in its own runtime directory (WORDLARK_AUDIO_DIR), so a desktop session's
# server is left alone, and it works as root with no session bus, display or terminal.
set -eu

dir="${WORDLARK_AUDIO_DIR:-/tmp/wordlark-audio-$(id -u)}"
sink=wordlark_null
socket="$dir/pulse/native"
server="unix:$socket"

mkdir -p "$dir/pulse"
chmod 700 "$dir" "$dir/pulse"
export XDG_RUNTIME_DIR="$dir"
unset PULSE_SERVER PULSE_SINK PULSE_RUNTIME_PATH

up() { pactl --server="$server" info >/dev/null 2>&1; }

started=""
if ! up; then
    started=1
    # A server that left its pid file behind but does not answer is of no use: end it, so
    # the new one is not taken for it.
    if [ -f "$dir/pulse/pid" ]; then
        pulseaudio --kill 2>/dev/null || true
        rm -f "$dir/pulse/pid"
    fi
    # No idle exit and no CPU limit: a long, busy CI run must not lose the server midway.
    if ! out=$(pulseaudio --daemonize=yes --use-pid-file=yes -n \
        --exit-idle-time=-1 --disallow-exit --no-cpu-limit \
        --log-target="file:$dir/pulse.log" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        --load="module-null-sink sink_name=$sink rate=48000 channels=2 format=s16le" \
        </dev/null 2>&1); then
        echo "start-test-audio: pulseaudio did not start: $out" >&2
        tail -n 5 "$dir/pulse.log" >&2 2>/dev/null || true
        exit 1
    fi
    tries=50
    until up; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "start-test-audio: no answer on $server; see $dir/pulse.log" >&2
            exit 1
        fi
        sleep 0.1
    done
fi

if ! pactl --server="$server" list short sinks | cut -f2 | grep -qx "$sink"; then
    pactl --server="$server" load-module module-null-sink \
        sink_name="$sink" rate=48000 channels=2 format=s16le >/dev/null
fi
pactl --server="$server" set-default-sink "$sink"

printf "export PULSE_SERVER='%s'\n" "$server"
printf "export PULSE_SINK='%s'\n" "$sink"
# Set only when this call started the server, so the caller knows to stop it.
printf "export WORDLARK_AUDIO_STARTED='%s'\n" "$started"
