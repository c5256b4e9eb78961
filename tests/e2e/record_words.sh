#!/usr/bin/env bash
# Record Words by keyboard: the list-only setup, then a word recorded with Enter, stopped with
# Enter, and the dialog closed with Esc. The test sound server's sine source stands in for a
# microphone; the wave file written is checked for its format and length.
source "$(dirname "$0")/lib.sh"

SETUP='Wordlark Setup'
RECORD='Record Words: week1'

# A 440 Hz source for the whole script, made the one the program records from.
SINE="wordlark_sine_e2e_$$"
SINE_MODULE="$(pactl load-module module-sine-source source_name="$SINE" rate=22050 frequency=440)" ||
    { echo "$E2E_NAME: could not load module-sine-source" >&2; exit 1; }
export PULSE_SOURCE="$SINE"
record_cleanup() {
    e2e_script_cleanup
    pactl unload-module "$SINE_MODULE" 2>/dev/null || true
}
trap record_cleanup EXIT INT TERM

open_record_words() { wait_active 'Wordlark'; menu_command alt+u w; }

# expect_wave PATH MIN_SECONDS MAX_SECONDS: PATH is a mono 16-bit PCM wave at 22050 Hz whose
# data lasts that long.
expect_wave() {
    local path="$1" min="$2" max="$3" seen
    [ -f "$path" ] || fail "expected the recording $path; there is none (sounds: $(ls "$WORK/sounds"))"
    seen="$("$E2E_PY" - "$path" "$min" "$max" <<'PY'
import sys, wave
path, lo, hi = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
with wave.open(path, "rb") as w:
    fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getcomptype())
    seconds = w.getnframes() / w.getframerate()
ok = fmt == (1, 2, 22050, "NONE") and lo <= seconds <= hi
print("%s channel(s), %d-byte samples, %d Hz, %s, %.3f s" % (fmt + (seconds,)))
sys.exit(0 if ok else 1)
PY
)" || fail "expected $path to be mono 16-bit PCM at 22050 Hz lasting $min to $max s; it is $seen"
    note "$path: $seen"
}

# expect_named "role|name"...: the active window has no focusable control without a name,
# and has each control listed.
expect_named() {
    local unnamed controls want
    unnamed="$(a11y unnamed 2>&1)" || true
    [ -z "$unnamed" ] || fail "expected every control of Record Words to be named; unnamed: $unnamed"
    controls="$(a11y controls 2>&1)" || true
    for want in "$@"; do
        grep -qxF -- "${want%%|*}"$'\t'"${want#*|}" <<<"$controls" ||
            fail "expected a ${want%%|*} named '${want#*|}' in Record Words; it has: $(tr '\t\n' ': ' <<<"$controls")"
    done
}

open_record_dialog() {
    make_fixture
    start_app
    open_record_words
    wait_active "$SETUP" "the list-only setup"
    key Return
    wait_window_gone "$SETUP" "Enter in the setup"
    wait_active "$RECORD" "the Record Words dialog of week1"
}

# wait_file PATH WHAT: waits until the program has written PATH.
wait_file() {
    wait_until test -f "$1" ||
        fail "$2: expected $1 within ${E2E_WAIT}s; sounds/ holds: $(ls "$WORK/sounds")"
}

level_meter_named() {
    a11y dump 2>/dev/null | grep -qF "progress bar 'Input level'"
}

record_with_enter() {
    open_record_dialog
    expect_focus tree Words "when Record Words opens"
    expect_named "tree|Words" "push button|Record" "push button|Play" "push button|Close"
    # The level meter takes no focus, but a screen reader finds it by its name, once the
    # accessibility tree has caught up with the new dialog.
    wait_until level_meter_named || fail "expected a progress bar named 'Input level' in Record Words"
    import -window root "$CASE_DIR/record-words.png"
    local started finished
    started=$(date +%s.%N)
    key Return
    expect_focus "push button" Stop "once Enter started recording"
    import -window root "$CASE_DIR/recording.png"
    # The take is as long as the person speaks: a second here.
    sleep 1
    key Return
    wait_file "$WORK/sounds/go.wav" "Enter stopped recording"
    finished=$(date +%s.%N)
    expect_focus tree Words "once the take was saved"
    key Escape
    wait_window_gone "$RECORD" "Esc"
    expect_back_to_main "Esc closes Record Words"
    quit_app
    # A steady sine has nothing to trim: the whole take, at least the second between the
    # keys. The test's sine source sends two seconds at a time, so the take is the time
    # from the first key to the file, however slow the machine, in whole two seconds.
    expect_wave "$WORK/sounds/go.wav" 0.8 "$(awk -v a="$started" -v b="$finished" \
        'BEGIN { blocks = int((b - a) / 2); if (blocks * 2 < b - a) blocks++; printf "%.3f", blocks * 2 + 0.01 }')"
    local others
    others="$(ls "$WORK/sounds" | grep -vx go.wav || true)"
    [ -z "$others" ] || fail "expected only go.wav in sounds/; there is also: $others"
}

escape_while_recording() {
    open_record_dialog
    key Down
    app_settle
    # The row's cells, as a screen reader reads them: the word and where its sound comes from.
    local row
    row="$(a11y selected --role tree --name Words 2>&1 | paste -sd'|')"
    [ "$row" = "said|Voice (no recording)" ] || fail "Down from go: expected the row 'said|Voice (no recording)' selected; it is '$row'"
    key Return
    expect_focus "push button" Stop "once Enter started recording"
    sleep 0.5
    key Escape
    expect_window_stays "$RECORD" "Esc while recording"
    expect_focus tree Words "once Esc threw the take away"
    key Escape
    wait_window_gone "$RECORD" "the second Esc"
    expect_back_to_main "the second Esc closes Record Words"
    quit_app
    [ -z "$(ls "$WORK/sounds")" ] || fail "expected no sound file after Esc; sounds/ holds: $(ls "$WORK/sounds")"
}

run_case "Record Words: Enter records, Enter stops, Esc closes; the take is a mono 16-bit wave" record_with_enter
run_case "Record Words: Esc while recording keeps the dialog and writes nothing; Esc closes" escape_while_recording
finish
