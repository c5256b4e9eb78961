#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Widget tests need no
# display; the sound tests play into a PulseAudio null sink started here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
eval "$(bash "$root/scripts/start-test-audio.sh")"
# A server this run started is stopped when it ends, however it ends.
if [ -n "$WORDLARK_AUDIO_STARTED" ]; then
    trap 'bash "$root/scripts/stop-test-audio.sh"' EXIT
fi
cd "$root"
QT_QPA_PLATFORM=offscreen ctest --preset default -j2
