#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the program's sources with the build's
# compile commands; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/tools.sh
[ -f build/compile_commands.json ] || bash scripts/build.sh
# Every source under src/; .clang-tidy's header filter names the same folder.
files=$(git ls-files 'src/*.cpp')
# Qt's generated sources sit in the build tree and are left out by the header filter.
echo "$files" | xargs -P"$(nproc)" -n4 "$clang_tidy" -p build --quiet 2>/dev/null
echo "$clang_tidy: clean"
