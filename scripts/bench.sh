#!/usr/bin/env bash
# Builds Wordlark, runs every benchmark under bench/ and prints one markdown table of their
# figures, each beside its reference measured in the same run. The table goes to stdout; the
# benchmarks' own output and the progress go to stderr.
#
#     bash scripts/bench.sh [startup launches]
set -euo pipefail
cd "$(dirname "$0")/.."
launches="${1:-15}"

# The tools and the build first; then this script runs again, its benchmarks playing into
# the test sound server's null sink.
if [ -z "${WORDLARK_BENCH_BUILT:-}" ]; then
    bash scripts/install-deps.sh
    echo "building..." >&2
    if ! log=$(bash scripts/build.sh 2>&1); then
        echo "$log" >&2
        exit 1
    fi
    WORDLARK_BENCH_BUILT=1 exec bash scripts/with-test-audio.sh bash scripts/bench.sh "$@"
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
bin=build/bench

# A display of its own, on the first free number, for the start-up benchmark.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    cat "$work/xvfb.log" >&2
    echo "bench: Xvfb did not start" >&2
    exit 1
fi
display=":$(head -n1 "$work/display")"

rows="$work/rows"
: >"$rows"
failed=()
# A row as every benchmark prints it (bench/benchrow.h), tab-separated, "-" for none:
#     ROW  what  value  unit  reference  reference value  goal
row() {
    printf 'ROW\t%s\t%s\t%s\t%s\t%s\t%s\n' "$@" >>"$rows"
}
# Runs one benchmark, keeps its rows for the table and shows the rest on stderr.
run() {
    local name=$1
    shift
    echo "== $name" >&2
    if ! "$@" >"$work/$name.out" 2>"$work/$name.err"; then
        cat "$work/$name.out" "$work/$name.err" >&2
        echo "bench: $name failed" >&2
        failed+=("$name")
        row "$name failed (see above)" - - - - -
        return 1
    fi
    grep -v $'^ROW\t' "$work/$name.out" >&2 || true
    if ! grep $'^ROW\t' "$work/$name.out" >>"$rows"; then
        echo "bench: $name printed no rows" >&2
        failed+=("$name")
    fi
}

run scale_bench "$bin/scale_bench" || true
run eventlog_bench "$bin/eventlog_bench" || true
run print_bench "$bin/print_bench" || true
run startup_bench env DISPLAY="$display" "$bin/startup_bench" "$launches" || true
if [ -x "$bin/sound_gap_bench" ]; then
    run sound_gap_bench "$bin/sound_gap_bench" || true
    run sound_load_bench env QT_QPA_PLATFORM=offscreen "$bin/sound_load_bench" || true
    run voice_bench "$bin/voice_bench" || true
    run sound_decode_bench "$bin/sound_decode_bench" || true
else
    echo "== sound_gap_bench: not built, not run" >&2
    for what in "silence added between prompt and word" \
        "Play() to praise reaching the sink (bound)" \
        "OK of a right answer to its praise reaching the sink (bound, busy)"; do
        row "sound: $what (not run)" - - - - "< 20 ms"
    done
    row "voice: silence added between prompt and spoken word, less its lead-in (not run)" \
        - - - - "< 20 ms"
fi
run record_bench "$bin/record_bench" || true
run record_open_bench env QT_QPA_PLATFORM=offscreen "$bin/record_open_bench" || true
run reviewschedule_bench "$bin/reviewschedule_bench" || true
run wordreport_bench "$bin/wordreport_bench" || true

# A goal in ms bounds the value itself, any other goal the ratio.
awk -F'\t' '
function show(v, unit) {
    if (v == "-")
        return "-"
    # Two decimals where one would hide a small figure.
    return sprintf((v < 1 && v > -1 ? "%.2f" : "%.1f") (unit == "ms" ? "" : " " unit), v)
}
BEGIN {
    print "| what | time (ms) | reference | reference time (ms) | ratio | goal |"
    print "| --- | ---: | --- | ---: | ---: | --- |"
}
{
    what = $2; value = $3; unit = $4; reference = $5; refValue = $6; goal = $7
    ratio = (value != "-" && refValue != "-" && refValue > 0) ? sprintf("%.2f", value / refValue) : "-"
    if (goal != "-" && value != "-") {
        # "< 20 ms", ">= 100 ms", "0 holes" (exactly), or "<= 1.2" (the ratio)
        limit = goal
        op = "<"
        if (limit ~ /^>=/) op = ">="
        else if (limit ~ /^<=/) op = "<="
        else if (limit ~ /^[0-9]/) op = "="
        sub(/^(<=|<|>=) */, "", limit)
        absolute = (limit ~ / *[a-z]+$/)
        sub(/ *[a-z]+$/, "", limit)
        figure = absolute ? value : (ratio == "-" ? "" : value / refValue)
        if (figure != "") {
            met = (op == ">=") ? (figure + 0 >= limit + 0) : (op == "<=") ? (figure + 0 <= limit + 0) : (op == "=") ? (figure + 0 == limit + 0) : (figure + 0 < limit + 0)
            goal = goal (met ? " (met)" : " (NOT met)")
        }
    }
    printf "| %s | %s | %s | %s | %s | %s |\n", what, show(value, unit), reference,
        show(refValue, unit), ratio, goal
}' "$rows"
[ ${#failed[@]} -eq 0 ] || { echo "bench: failed: ${failed[*]}" >&2; exit 1; }
