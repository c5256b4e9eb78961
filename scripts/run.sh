#!/usr/bin/env bash
# Installs what building and running need, builds the program alone (build-release/), and
# opens Wordlark on the sample data. The sample is copied to a writable folder the first
# time, so running never changes a tracked file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" --build
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"

work="${WORDLARK_SAMPLE_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/wordlark/sample}"
if [ ! -e "$work/wordlark.ini" ]; then
    mkdir -p "$work"
    cp -R "$root/sample/." "$work/"
    rm -f "$work/make-sounds.sh"
fi
echo "Wordlark runs in $work"
exec "$root/build-release/wordlark" --data-dir "$work"
