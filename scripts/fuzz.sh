#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short fixed time
# (FUZZ_SECONDS, default 30) from its committed seed corpus. A crash fails the run;
# its reproducer is left in build-fuzz/ and belongs in the corpus once fixed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/tools.sh"
seconds="${FUZZ_SECONDS:-30}"
build="$root/build-fuzz"
# cmake refuses a build folder whose cache names another source folder: such a cache is
# dropped and the folder configured afresh for this project.
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
# The project with its core instrumented for the fuzzers; only they are built.
CXX="$clang_cxx" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWORDLARK_FUZZ=ON -DWORDLARK_BUILD_TESTS=OFF -DWORDLARK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target wordlark_fuzzers -j"$(nproc)"
# Reproducers of crashes land in the working folder.
cd "$build"
status=0
for corpus in "$root"/fuzz/corpus/*/; do
    name="$(basename "$corpus")"
    work="$build/corpus-$name"
    mkdir -p "$work"
    echo "fuzz_$name: ${seconds}s"
    if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -timeout=10 -print_final_stats=0 "$work" "$corpus" >"$build/fuzz_$name.log" 2>&1; then
        echo "fuzz_$name FAILED; see $build/fuzz_$name.log"
        tail -n 30 "$build/fuzz_$name.log"
        status=1
    fi
done
exit $status
