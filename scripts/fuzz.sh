#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short fixed time
# (FUZZ_SECONDS, default 30) from its committed seed corpus. A crash fails the run;
# its reproducer is left in build-fuzz/ and belongs in the corpus once fixed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${FUZZ_SECONDS:-30}"
build="$root/build-fuzz"
CXX=clang++-14 cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
status=0
for corpus in "$root"/fuzz/corpus/*/; do
    name="$(basename "$corpus")"
    work="$build/corpus-$name"
    mkdir -p "$work"
    echo "fuzz_$name: ${seconds}s"
    if ! "./fuzz_$name" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -timeout=10 -print_final_stats=0 "$work" "$corpus" >"$build/fuzz_$name.log" 2>&1; then
        echo "fuzz_$name FAILED; see $build/fuzz_$name.log"
        tail -n 30 "$build/fuzz_$name.log"
        status=1
    fi
done
exit $status
