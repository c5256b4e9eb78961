#!/usr/bin/env bash
# Installs what is missing, builds, and opens Wordlark on the sample data. The
# sample is copied to a writable folder the first time, so running never changes
# a tracked file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

work="${WORDLARK_SAMPLE_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/wordlark/sample}"
if [ ! -e "$work/wordlark.ini" ]; then
    mkdir -p "$work"
    cp -R "$root/sample/." "$work/"
    rm -f "$work/make-sounds.sh"
fi
cd "$work"
echo "Wordlark runs in $work"
exec "$root/build/wordlark"
