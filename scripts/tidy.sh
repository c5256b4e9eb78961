#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the program's sources with the build's
# compile commands; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/tools.sh
[ -f build/compile_commands.json ] || bash scripts/build.sh
files=$(git ls-files 'app/*.cpp' 'sound/*.cpp' 'settings/*.cpp' 'lists/*.cpp' 'spelltest/*.cpp' 'eventlog/*.cpp' 'recording/*.cpp' 'print/*.cpp')
# Qt's generated sources sit in the build tree and are left out by the header filter.
echo "$files" | xargs -P"$(nproc)" -n4 "$clang_tidy" -p build --quiet 2>/dev/null
echo "$clang_tidy: clean"
