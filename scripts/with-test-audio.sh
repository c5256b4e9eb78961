#!/usr/bin/env bash
# Runs a command with the test sound server (start-test-audio.sh) and exits with the
# command's status. A server this call started is stopped when the command ends, however
# it ends; one that was up already is left running for whoever started it.
#
#     bash scripts/with-test-audio.sh ctest --test-dir build -R sound
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "$#" -eq 0 ]; then
    echo "usage: bash $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
eval "$(bash "$here/start-test-audio.sh")"
if [ -n "$WORDLARK_AUDIO_STARTED" ]; then
    trap 'bash "$here/stop-test-audio.sh"' EXIT
fi
status=0
"$@" || status=$?
exit "$status"
