#!/usr/bin/env bash
# Alt+F4 while a long prompt plays: Sam starts week1 and "wordis.wav" plays a minute. The
# window stays while the prompt plays (the request is held, not lost), the prompt is cut off
# after 15 s, then the program ends as File, Exit ends it: no try is asked and no log gains
# a line.
source "$(dirname "$0")/lib.sh"

SETUP='Wordlark Setup'
TEST='Wordlark - Taking Test'

alt_f4_during_a_long_prompt_ends_the_program_when_it_is_cut_off() {
    make_fixture
    sox -n -r 22050 -b 16 -c 1 "$WORK/sounds/wordis.wav" synth 60 sine 440 vol 0.3
    snapshot before
    start_app
    open_take_test
    wait_active "$SETUP"
    wait_popup list "the user list when the setup dialog opens"
    key Tab
    wait_no_popup list "Tab in the user list"
    key Return
    wait_window_gone "$SETUP" "Enter on the setup dialog's OK"
    wait_active 'Wordlark'
    # The window manager's close, as a person asks for it.
    key alt+F4
    expect_window_stays 'Wordlark' "Alt+F4 while the prompt plays"
    window_visible "$TEST" && fail "a try was asked while the prompt played"
    local deadline=$((SECONDS + 40))
    while app_running; do
        window_visible "$TEST" && fail "a try was asked after Alt+F4"
        [ "$SECONDS" -lt "$deadline" ] || fail "the program still runs 40 s after Alt+F4 during the prompt"
        sleep 0.1
    done
    wait_app_exit
    expect_app_silent
    expect_same_file logs/Sam.log before "a test closed during its prompt"
    expect_same_file logs/Alice.log before "a test closed during its prompt"
}

run_case "Alt+F4 during a long prompt ends the program when it is cut off, nothing recorded" \
    alt_f4_during_a_long_prompt_ends_the_program_when_it_is_cut_off
finish
