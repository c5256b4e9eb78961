#!/usr/bin/env bash
# Fails when a C++ file is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/tools.sh
git ls-files '*.cpp' '*.h' | xargs "$clang_format" --dry-run -Werror
echo "$clang_format: clean"
