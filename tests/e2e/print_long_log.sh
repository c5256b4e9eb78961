#!/usr/bin/env bash
# Save as PDF of a log of years: the pages are counted off in a progress window with
# Cancel, and Esc or Enter on Cancel stops the writing, leaving the old PDF byte for byte
# and no temporary file beside it.
source "$(dirname "$0")/lib.sh"

USER_DLG='Input User Name'
PREVIEW='Print Event Log: Sam'
SAVE='Save as PDF'
SAVING='Saving PDF'
# Enough entries for thousands of pages: the writing takes far longer than the keys.
ENTRIES=150000

# question_over WINDOW: true when a second window of the file dialog's caption, the
# question whether to replace the file, is active over WINDOW.
question_over() {
    local active
    active="$(xdotool getactivewindow 2>/dev/null)" || return 1
    [ -n "$active" ] && [ "$active" != "$1" ] &&
        [ "$(xdotool getwindowname "$active" 2>/dev/null)" = "$SAVE" ]
}

# wait_question_over WINDOW: waits until the question is active over WINDOW.
wait_question_over() {
    wait_until question_over "$1" ||
        fail "Enter on a name that is there: expected the question whether to replace it within ${E2E_WAIT}s; the active window is '$(active_title)'"
}

start_with_long_log() {
    make_fixture
    awk -v n="$ENTRIES" 'BEGIN {
        for (i = 0; i < n; i++)
            printf "Sam week%d %d %d/%d/2026  9:05a.m.\r\n", i % 3 + 1, (i * 7) % 101, i % 12 + 1, i % 28 + 1
    }' >"$WORK/logs/Sam.log"
    export HOME="$CASE_DIR/home"
    unset XDG_CONFIG_HOME
    mkdir -p "$HOME"
    printf '%%PDF-1.4 the older file of Sam'"'"'s scores\n' >"$HOME/Sam - log.pdf"
    cp "$HOME/Sam - log.pdf" "$CASE_DIR/older.pdf"
    start_app
}

# cancel_with KEY: starts saving over the old PDF and presses KEY in the progress window.
cancel_with() {
    local cancel_key="$1" dialog
    start_with_long_log
    file_menu e
    wait_active "$USER_DLG"
    key Return
    wait_active "$PREVIEW" "the preview of Sam's log"
    key alt+d
    wait_active "$SAVE" "Alt+D in the preview"
    expect_focused_text "Sam - log.pdf" "the file name offered"
    dialog="$(xdotool getactivewindow)"
    key Return
    # The file dialog asks before it lets the old file be replaced, in a box of its caption.
    wait_question_over "$dialog"
    key y
    wait_active "$SAVING" "the old file to be replaced"
    expect_label_matching -qE "^Saving [0-9]+ pages as 'Sam - log.pdf'…$" "the progress window" \
        "the pages being saved"
    expect_focus "push button" "Cancel" "the progress window"
    import -window root "$CASE_DIR/progress.png"
    key "$cancel_key"
    wait_window_gone "$SAVING" "$cancel_key in the progress window"
    wait_active "$PREVIEW" "back in the preview"
    window_visible "$SAVE" && fail "expected no message after a cancel, but '$SAVE' is shown"
    cmp -s "$HOME/Sam - log.pdf" "$CASE_DIR/older.pdf" ||
        fail "expected the old Sam - log.pdf byte for byte after $cancel_key; it is now $(stat -c %s "$HOME/Sam - log.pdf") bytes"
    local left
    left="$(cd "$HOME" && find . -maxdepth 1 -type f -printf '%f\n' | sort | tr '\n' ' ')"
    [ "$left" = "Sam - log.pdf " ] || fail "expected only Sam - log.pdf in the folder after $cancel_key; it holds: $left"
    key Escape
    wait_window_gone "$PREVIEW" "Esc in the preview"
    wait_active 'Wordlark'
    key alt+F4
    wait_app_exit
    expect_app_silent
}

esc_cancels() { cancel_with Escape; }
enter_on_cancel_cancels() { cancel_with Return; }

run_case "Esc in the progress window of a long PDF leaves the old file whole" esc_cancels
run_case "Enter on Cancel in the progress window of a long PDF leaves the old file whole" \
    enter_on_cancel_cancels
finish
