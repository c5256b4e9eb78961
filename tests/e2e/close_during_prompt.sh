#!/usr/bin/env bash
# Alt+F4 while a long prompt plays: Sam starts week1 and "wordis.wav" plays a minute. The
# window stays while the prompt plays (the request is held, not lost), the prompt is cut off
# after 15 s, then the program ends as File, Exit ends it: no try is asked and no log gains
# a line.
source "$(dirname "$0")/lib.sh"

SETUP='Wordlark Setup'
TEST='Wordlark - Taking Test'

# ended_with_no_try: true once the program has ended; a try asked before fails the case.
ended_with_no_try() {
    app_running || return 0
    window_visible "$TEST" && fail "a try was asked after Alt+F4"
    return 1
}

alt_f4_during_a_long_prompt_ends_the_program_when_it_is_cut_off() {
    make_fixture
    sox -n -r 22050 -b 16 -c 1 "$WORK/sounds/wordis.wav" synth 60 sine 440 vol 0.3
    snapshot before
    start_app
    open_test_setup
    key Tab
    wait_no_popup list "Tab in the user list"
    key Return
    wait_window_gone "$SETUP" "Enter on the setup dialog's OK"
    wait_active 'Wordlark'
    # The window manager's close, as a person asks for it.
    key alt+F4
    expect_window_stays 'Wordlark' "Alt+F4 while the prompt plays"
    window_visible "$TEST" && fail "a try was asked while the prompt played"
    wait_until --seconds 40 ended_with_no_try ||
        fail "the program still runs 40 s after Alt+F4 during the prompt"
    wait_app_exit
    expect_app_silent
    expect_same_file logs/Sam.log before "a test closed during its prompt"
    expect_same_file logs/Alice.log before "a test closed during its prompt"
}

run_case "Alt+F4 during a long prompt ends the program when it is cut off, nothing recorded" \
    alt_f4_during_a_long_prompt_ends_the_program_when_it_is_cut_off
finish
