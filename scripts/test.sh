#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Widget tests need no
# display; the sound tests play into a PulseAudio null sink started here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
cd "$root"
QT_QPA_PLATFORM=offscreen bash scripts/with-test-audio.sh ctest --preset default -j2
