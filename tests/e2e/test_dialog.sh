#!/usr/bin/env bash
# The test dialog "Wordlark - Taking Test" by keyboard: Sam takes week1 (go, said, jump);
# no sound files, so every sound is silent.
source "$(dirname "$0")/lib.sh"

SETUP='Wordlark Setup'
TEST='Wordlark - Taking Test'
SCORE='Your Score'
STOP='Stop the Test'

# Starts a test of week1 for Sam; INSTANCE is the first try's window.
start_test() {
    make_fixture
    snapshot before
    start_app
    open_test_setup
    # Tab closes the user list and moves to OK (the setup tests check both).
    key Tab
    wait_no_popup list "Tab in the user list"
    expect_focus "push button" OK "Tab in the setup dialog's user list"
    key Return
    wait_window_gone "$SETUP" "Enter on the setup dialog's OK"
    wait_active "$TEST"
    INSTANCE="$(window_instance "$TEST")"
}

logs_unchanged() {
    expect_same_file logs/Sam.log before "$1"
    expect_same_file logs/Alice.log before "$1"
}

# stop_test WHAT: the question a cancel at a first try asks, answered Yes by Alt+Y.
stop_test() {
    wait_active "$STOP" "$1 asks whether to stop"
    expect_label "Stop the test? Your answers so far will not be kept." "$1"
    key alt+y
    wait_window_gone "$STOP" "Alt+Y in the question"
}

answer_has_focus_enter_presses_ok() {
    start_test
    expect_label "Word #1 of 3" "the caption of the first word"
    expect_focus text Answer "when the test dialog opens"
    expect_focused_text "" "the answer box at the first try"
    type_text go
    key Return
    wait_new_window "$TEST" "$INSTANCE" "Enter after the right answer"
    expect_label "Word #2 of 3" "Enter confirmed the first word: the caption"
    expect_focus text Answer "at the second word"
    expect_focused_text "" "the answer box at the second word"
    key Escape
    stop_test "Esc at the first try of the second word"
    wait_window_gone "$TEST" "Esc at the first try of the second word"
    expect_back_to_main "Esc at a first try ends the test" "$SCORE"
    quit_app
    logs_unchanged "a test ended at its second word"
}

repeat_by_keyboard_does_not_confirm() {
    start_test
    expect_focus text Answer "when the test dialog opens"
    type_text kat
    key Tab Tab Tab
    expect_focus "push button" Repeat "three Tabs from the answer box"
    key Return
    expect_focus text Answer "Repeat gives the focus back to the answer box"
    [ "$(window_instance "$TEST")" = "$INSTANCE" ] || fail "Enter on Repeat: expected the same try to stay open; the dialog closed and opened again (the answer was confirmed)"
    expect_label "Word #1 of 3" "after Repeat"
    # The caret stands after the last letter with nothing selected: typing goes on.
    type_text s
    expect_focused_text kats "typing after Repeat"
    key Return
    wait_new_window "$TEST" "$INSTANCE" "Enter after a wrong answer"
    expect_label "Word #1 of 3" "the second try of the first word"
    expect_focused_text kats "the second try shows the wrong answer"
    # Cancel at a later try gives up this word only.
    key Escape
    wait_new_window "$TEST" "$INSTANCE" "Esc at the second try"
    expect_label "Word #2 of 3" "Esc at the second try goes on with the next word"
    key Escape
    stop_test "Esc at the first try of the second word"
    wait_window_gone "$TEST" "Esc at the first try of the second word"
    expect_back_to_main "Esc at a first try ends the test" "$SCORE"
    quit_app
    logs_unchanged "a test ended at its second word"
}

escape_at_first_try_ends_test() {
    start_test
    expect_focus text Answer "when the test dialog opens"
    type_text g
    key Escape
    # Enter answers No: the same try again, with what was typed, and typing goes on.
    wait_active "$STOP" "Esc at the first try asks whether to stop"
    expect_label "Stop the test? Your answers so far will not be kept." "the question"
    key Return
    wait_new_window "$TEST" "$INSTANCE" "No to stopping"
    expect_label "Word #1 of 3" "No goes back to the same word"
    expect_focus text Answer "No gives the focus back to the answer box"
    type_text o
    expect_focused_text go "typing after No"
    key Escape
    stop_test "Esc again"
    wait_window_gone "$TEST" "Esc at the first try"
    expect_back_to_main "Yes to stopping ends the whole test" "$SCORE" "Correct Spelling"
    quit_app
    logs_unchanged "Esc at the first try"
}

enter_on_focused_cancel_ends_test() {
    start_test
    type_text go
    key Tab Tab
    expect_focus "push button" Cancel "two Tabs from the answer box"
    key Return
    stop_test "Enter on Cancel"
    wait_window_gone "$TEST" "Enter on Cancel"
    expect_back_to_main "Enter on a focused Cancel ends the whole test" "$SCORE"
    quit_app
    logs_unchanged "Enter on Cancel at the first try"
}

tab_order() {
    start_test
    expect_focus text Answer "the first tab stop"
    key Tab
    expect_focus "push button" OK "Tab from the answer box"
    key Tab
    expect_focus "push button" Cancel "Tab from OK"
    key Tab
    expect_focus "push button" Repeat "Tab from Cancel"
    key Tab
    expect_focus text Answer "Tab from Repeat"
    key shift+Tab
    expect_focus "push button" Repeat "Shift+Tab from the answer box"
}

run_case "the answer box has the focus and Enter presses OK" answer_has_focus_enter_presses_ok
run_case "Enter on a focused Repeat replays the word and does not confirm" repeat_by_keyboard_does_not_confirm
run_case "Esc at the first try asks: No goes back to the try, Yes ends the test with nothing written" escape_at_first_try_ends_test
run_case "Enter on a focused Cancel at the first try ends the test" enter_on_focused_cancel_ends_test
run_case "Tab goes answer box, OK, Cancel, Repeat" tab_order
finish
