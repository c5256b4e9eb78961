#!/usr/bin/env bash
# Tricky words come back a day later, on a clock of the test's own (faketime): on 10 March
# Sam misses "said" in week1 at the first try; the same day Review has nothing to ask; on
# 11 March Review asks exactly "said", and the word report shows it waiting. The word
# record gains one line a word asked; the log only the test's line.
source "$(dirname "$0")/lib.sh"

SETUP='Wordlark Setup'
TEST='Wordlark - Taking Test'
SCORE='Your Score'
USER_DLG='Input User Name'
REVIEW='Review'
VIEW_LOG='View Event Log'
REPORT='Word Report: Sam'

# start_app_at TIME: starts the program in $WORK with its clock starting at TIME (the
# clock runs on from there), and waits until its main window is active.
start_app_at() {
    local lib
    lib="$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -1)"
    [ -n "$lib" ] || fail "expected libfaketime (Debian's faketime package) to be installed"
    launch_app "$WORK" env LD_PRELOAD="$lib" FAKETIME="@$1" "$WORDLARK_BIN"
    MAIN_WID="$(wait_window 'Wordlark')"
    wait_active 'Wordlark'
}

answer() {
    expect_focus text Answer "$2"
    type_text "$1"
    key Return
}

open_review() { wait_active 'Wordlark'; key alt+r; }

# record_lines: the word record's lines after its header, CR LF ends checked and dropped.
record_lines() {
    local file="$WORK/logs/Sam.words"
    [ -f "$file" ] || fail "expected Sam's word record logs/Sam.words; there is none"
    [ "$(grep -c $'\r$' "$file")" -eq "$(wc -l <"$file")" ] ||
        fail "expected every line of the word record to end with CR LF"
    file_lines "$file" | tail -n +2
}

a_missed_word_comes_back_the_next_day() {
    make_fixture
    start_app_at "2026-03-10 16:30:00"
    open_test_setup
    key Return # Sam, week1
    wait_window_gone "$SETUP" "Enter in the setup dialog"
    wait_new_window "$TEST" "" "the first word"
    answer go "the first word"
    wait_new_window "$TEST" "$INSTANCE" "the second word"
    answer sed "the second word, first try"
    wait_new_window "$TEST" "$INSTANCE" "the second try of the second word"
    answer said "the second word, second try"
    wait_new_window "$TEST" "$INSTANCE" "the third word"
    answer jump "the third word"
    wait_active "$SCORE" "the score"
    expect_label "66%" "the score of 2 right of 3"
    key Return
    wait_window_gone "$SCORE" "Enter in the score dialog"

    # The same day, nothing is due yet.
    open_review
    wait_active "$USER_DLG" "Review asks for the child"
    expect_combo "the user dialog offers the last user" --text Sam
    key Return
    wait_active "$REVIEW" "nothing to review on the day of the miss"
    expect_label_containing "Sam has no words to review today." "the nothing-due box"
    key Return
    wait_window_gone "$REVIEW" "Enter in the nothing-due box"
    quit_app

    local header expected
    header="$(file_lines "$WORK/logs/Sam.words" | head -n 1)"
    [ "$header" = $'When\tName\tRound\tList\tWord\tFirst try right\tTry 1\tTry 2\tTry 3' ] ||
        fail "expected the word record's header line; it starts '$header'"
    expected=$'Sam\ttest\tweek1\tgo\tyes\tgo\t\t\nSam\ttest\tweek1\tsaid\tno\tsed\tsaid\t\nSam\ttest\tweek1\tjump\tyes\tjump\t\t'
    [ "$(record_lines | cut -f 2-)" = "$expected" ] ||
        fail "expected the test's three words with what was typed; the record has: $(record_lines | tr '\t\n' ' |')"
    [[ "$(record_lines | head -n 1)" == 2026-03-10T16:3* ]] ||
        fail "expected the lines dated by the program's clock, 2026-03-10T16:3x; the record has: $(record_lines | head -n 1)"
    snapshot day1

    # The next day, Review asks exactly the word missed.
    start_app_at "2026-03-11 16:30:00"
    open_review
    wait_active "$USER_DLG" "Review asks for the child"
    key Return
    wait_window_gone "$USER_DLG" "Enter in the user dialog"
    wait_new_window "$TEST" "" "the review's one word"
    expect_label "Word #1 of 1" "the review asks one word"
    answer said "the word due"
    wait_active "$SCORE" "the review's score"
    expect_label "100%" "the review's score"
    key Return
    wait_window_gone "$SCORE" "Enter in the review's score"
    expect_back_to_main "the end of the review" "$TEST"

    # The word report: "said", right at the first try on the day it was due, waits now.
    open_view_log
    wait_active "$USER_DLG" "View Event Log asks for the child"
    key Return
    wait_active "$VIEW_LOG" "Sam's log"
    key alt+w
    wait_active "$REPORT" "Alt+W opens the word report"
    local shown
    shown="$(a11y dump 2>&1)"
    grep -q "said" <<<"$shown" || fail "expected the word report to show 'said'; it shows: $(head -c 2000 <<<"$shown")"
    grep -q "Tricky: back on" <<<"$shown" ||
        fail "expected 'said' to be shown waiting ('Tricky: back on ...'); the report shows: $(head -c 2000 <<<"$shown")"
    grep -q "Tricky: due" <<<"$shown" && fail "expected no word due after the review"
    key Escape
    wait_window_gone "$REPORT" "Esc in the word report"
    wait_active "$VIEW_LOG" "back to the log"
    key Escape
    wait_window_gone "$VIEW_LOG" "Esc in the log"
    quit_app

    expect_same_file logs/Sam.log day1 "Sam's log (a review writes no score)"
    [ "$(record_lines | wc -l)" -eq 4 ] ||
        fail "expected the review to add one line; the record has: $(record_lines | tr '\t\n' ' |')"
    local last
    last="$(record_lines | tail -n 1)"
    [[ "$last" == 2026-03-11T16:3* ]] || fail "expected the review's line dated 2026-03-11; it is '$last'"
    [ "$(cut -f 2- <<<"$last")" = $'Sam\treview\tweek1\tsaid\tyes\tsaid\t\t' ] ||
        fail "expected the review's line for said, right at the first try; it is '$last'"
}

run_case "a word missed on one day is asked alone by Review the next day" a_missed_word_comes_back_the_next_day
finish
