#!/usr/bin/env bash
# Builds Wordlark, runs every benchmark under bench/ and prints one markdown table of their
# figures, each beside its reference measured in the same run. The table goes to stdout; the
# benchmarks' own output and the progress go to stderr.
#
#     bash scripts/bench.sh [startup launches]
set -euo pipefail
cd "$(dirname "$0")/.."
launches="${1:-15}"

bash scripts/install-deps.sh
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [ -n "${WORDLARK_AUDIO_STARTED:-}" ]; then
        bash scripts/stop-test-audio.sh || true
    fi
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

echo "building..." >&2
if ! bash scripts/build.sh >"$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    exit 1
fi
bin=build/bench

eval "$(bash scripts/start-test-audio.sh)"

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
# Runs one benchmark, shows its output on stderr and keeps it for the table.
run() {
    local name=$1
    shift
    echo "== $name" >&2
    if ! "$@" >"$work/$name.out" 2>"$work/$name.err"; then
        cat "$work/$name.out" "$work/$name.err" >&2
        echo "bench: $name failed" >&2
        failed+=("$name")
        printf '%s failed (see above)||-||\n' "$name" >>"$rows"
        return 1
    fi
    grep -v '^ROW|' "$work/$name.out" >&2 || true
}

if run scale_bench "$bin/scale_bench"; then
    grep '^ROW|' "$work/scale_bench.out" | cut -d'|' -f2- >>"$rows"
fi

# eventlog_bench prints readable lines only:
#   reset of N lines (M MB) keeping K: X ms; wc -l Y ms; ratio R[ (goal < G)]
#   view-log rows from N entries (M MB): X ms; wc -l Y ms; ratio R
if run eventlog_bench "$bin/eventlog_bench"; then
    before=$(wc -l <"$rows")
    sed -nE \
        -e 's/^reset of ([0-9]+) lines \(([0-9.]+) MB\) keeping ([0-9]+): ([0-9.]+) ms; wc -l ([0-9.]+) ms; ratio [0-9.]+( \(goal (< [0-9.]+)\))?$/Reset Event Log, \1 lines (\2 MB) keeping \3|\4|wc -l|\5|\7/p' \
        -e 's/^view-log rows from ([0-9]+) entries \(([0-9.]+) MB\): ([0-9.]+) ms; wc -l ([0-9.]+) ms; ratio [0-9.]+$/View Event Log rows, \1 entries (\2 MB)|\3|wc -l|\4|/p' \
        "$work/eventlog_bench.out" >>"$rows"
    if [ "$(wc -l <"$rows")" -ne $((before + 3)) ]; then
        echo "bench: eventlog_bench's output was not understood" >&2
        failed+=(eventlog_bench)
    fi
fi

if run startup_bench env DISPLAY="$display" "$bin/startup_bench" "$launches"; then
    grep '^ROW|' "$work/startup_bench.out" | cut -d'|' -f2- >>"$rows"
fi

# sound_gap_bench prints "<what>: median X ms  (min ..., max ..., N runs)".
sound_goal="< 20 ms"
if [ ! -x "$bin/sound_gap_bench" ]; then
    echo "== sound_gap_bench: not built, not run" >&2
    for what in "silence added between prompt and word" \
        "Play() to praise reaching the sink (bound)"; do
        printf 'sound: %s (not run)||-||%s\n' "$what" "$sound_goal" >>"$rows"
    done
elif run sound_gap_bench "$bin/sound_gap_bench"; then
    sed -nE "s/^(.*[^ ]) +median +(-?[0-9.]+) ms .*/sound: \1|\2|-||$sound_goal/p" \
        "$work/sound_gap_bench.out" | sed -E 's/:\|/|/' >>"$rows"
fi

# Rows are what|value|reference|reference value|goal[|unit]; the unit is ms unless given.
# A goal in ms bounds the value itself, any other goal the ratio.
awk -F'|' '
function show(v, unit) {
    if (v == "")
        return "-"
    # Two decimals where one would hide a small figure.
    return sprintf((v < 1 && v > -1 ? "%.2f" : "%.1f") (unit == "ms" ? "" : " " unit), v)
}
BEGIN {
    print "| what | time (ms) | reference | reference time (ms) | ratio | goal |"
    print "| --- | ---: | --- | ---: | ---: | --- |"
}
{
    unit = ($6 == "") ? "ms" : $6
    ratio = ($2 != "" && $4 != "" && $4 > 0) ? sprintf("%.2f", $2 / $4) : "-"
    goal = ($5 == "") ? "-" : $5
    if ($5 != "" && $2 != "") {
        limit = $5
        sub(/^< */, "", limit)
        absolute = (limit ~ / *ms$/)
        sub(/ *ms$/, "", limit)
        figure = absolute ? $2 : (ratio == "-" ? "" : $2 / $4)
        if (figure != "")
            goal = goal ((figure + 0 < limit + 0) ? " (met)" : " (NOT met)")
    }
    printf "| %s | %s | %s | %s | %s | %s |\n", $1, show($2, unit), ($3 == "" ? "-" : $3),
        show($4, unit), ratio, goal
}' "$rows"
[ ${#failed[@]} -eq 0 ] || { echo "bench: failed: ${failed[*]}" >&2; exit 1; }
