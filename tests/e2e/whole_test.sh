#!/usr/bin/env bash
# A whole spelling test by keyboard alone, with sounds, for the last of several users:
# Sam takes week1 (go, said, jump): go right, said wrong three times, jump right, so the
# score is 66 (2 of 3, the fraction dropped). Sam's log gains that one line; Alice's log
# stays as it was.
source "$(dirname "$0")/lib.sh"

SETUP='Wordlark Setup'
TEST='Wordlark - Taking Test'
SCORE='Your Score'
SPELLING='Correct Spelling'

# answer TEXT WHAT: types TEXT into the open try and confirms it with Enter; the try's
# window closes (a sound may play before the next one opens).
answer() {
    expect_focus text Answer "$2"
    type_text "$1"
    key Return
}

whole_test_by_keyboard() {
    make_fixture --sounds
    snapshot before
    local today_before today_after
    today_before="$(date +%-m/%-d/%Y)"
    start_app
    open_test_setup
    # Enter accepts the highlighted user, Sam, and the highlighted list, week1.
    key Return
    wait_window_gone "$SETUP" "Enter in the setup dialog"

    # The prompt plays to its end before each try opens: wait for the window, not a time.
    wait_new_window "$TEST" "" "the first word"
    expect_label "Word #1 of 3" "the first word's caption"
    answer go "the first word"

    wait_new_window "$TEST" "$INSTANCE" "the second word"
    expect_label "Word #2 of 3" "the second word's caption"
    answer sed "the second word, first try"
    wait_new_window "$TEST" "$INSTANCE" "the second try of the second word"
    expect_label "Word #2 of 3" "the second try's caption"
    expect_focused_text sed "the second try shows the wrong answer"
    answer sayd "the second word, second try"
    wait_new_window "$TEST" "$INSTANCE" "the third try of the second word"
    expect_focused_text sayd "the third try shows the wrong answer"
    answer sad "the second word, third try"

    wait_active "$SPELLING" "the correct spelling after three wrong answers"
    expect_label "The Correct Spelling Is:" "the correct spelling box"
    expect_label said "the correct spelling box shows the word"
    key Return
    wait_window_gone "$SPELLING" "Enter in the correct spelling box"

    wait_new_window "$TEST" "$INSTANCE" "the third word"
    expect_label "Word #3 of 3" "the third word's caption"
    answer jump "the third word"

    wait_active "$SCORE" "the score at the end of the test"
    expect_label "66%" "the score of 2 right of 3"
    key Return
    wait_window_gone "$SCORE" "Enter in the score dialog"
    expect_back_to_main "the end of the test" "$TEST"
    quit_app
    today_after="$(date +%-m/%-d/%Y)"

    expect_same_file logs/Alice.log before "another user's log"
    local old new added line
    old="$(file_lines "$CASE_DIR/snap-before/logs/Sam.log" | wc -l)"
    new="$(file_lines "$WORK/logs/Sam.log" | wc -l)"
    [ "$new" -eq $((old + 1)) ] || fail "expected Sam.log to gain exactly one line ($old before); it has $new: $(file_lines "$WORK/logs/Sam.log" | tr '\n' '|')"
    head -n "$old" "$WORK/logs/Sam.log" | cmp -s - "$CASE_DIR/snap-before/logs/Sam.log" ||
        fail "expected Sam.log's earlier lines to stay as they were"
    line="$(tail -n 1 "$WORK/logs/Sam.log")"
    [[ "$line" == *$'\r' ]] || fail "expected the new log line to end with CR LF: '$line'"
    added="${line%$'\r'}"
    local pattern='^Sam week1 66 ([0-9]{1,2}/[0-9]{1,2}/[0-9]{4}) [ 0-9][0-9]:[0-5][0-9][ap]\.m\.$'
    [[ "$added" =~ $pattern ]] || fail "expected the line 'Sam week1 66 <month/day/year> <hh:mm>a.m./p.m.'; Sam.log gained '$added'"
    [ "${BASH_REMATCH[1]}" = "$today_before" ] || [ "${BASH_REMATCH[1]}" = "$today_after" ] ||
        fail "expected today's date $today_before in the log line; it has ${BASH_REMATCH[1]}"
    expect_ini LastUser Sam
    expect_ini LastList week1
}

# The same test beside a sound server that takes the connection and never answers: every
# sound is silent, nothing waits for the server, and nothing is printed.
whole_test_with_a_silent_sound_server() {
    # A socket's path has room for little over 100 bytes, less than a build folder may take.
    local socket_dir socket
    socket_dir="$(mktemp -d /tmp/wordlark-silent.XXXXXX)"
    socket="$socket_dir/native"
    /usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
time.sleep(600)' "$socket" &
    local server=$!
    echo "$server" >>"$E2E_PIDFILE"
    wait_until --seconds 5 test -S "$socket" || fail "the silent server's socket did not appear"
    PULSE_SERVER="unix:$socket" whole_test_by_keyboard
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf --one-file-system "$socket_dir"
    expect_app_silent
}

# Alt+P on the score practises the one word missed; its score is shown, offers no second
# practice, and is not logged.
practice_by_keyboard() {
    make_fixture
    snapshot before
    start_app
    open_test_setup
    key Return
    wait_new_window "$TEST" "" "the first word"
    answer go "the first word"
    wait_new_window "$TEST" "$INSTANCE" "the second word"
    answer sed "the second word, first try"
    wait_new_window "$TEST" "$INSTANCE" "the second try"
    answer said "the second word, second try"
    wait_new_window "$TEST" "$INSTANCE" "the third word"
    answer jump "the third word"
    wait_active "$SCORE" "the score at the end of the test"
    expect_label "66%" "the score of 2 right of 3"
    expect_focus "push button" OK "when the score opens"
    local score
    score="$(window_instance "$SCORE")"
    key alt+p
    wait_new_window "$TEST" "$INSTANCE" "the practice's only word"
    expect_label "Word #1 of 1" "the practice asks the missed word only"
    answer said "the practised word"
    wait_new_window "$SCORE" "$score" "the practice's score"
    expect_label "100%" "the practice's score"
    if a11y controls 2>&1 | grep -q Practise; then
        fail "the practice's score: expected no practice button; it has one"
    fi
    key Return
    wait_window_gone "$SCORE" "Enter in the practice's score"
    expect_back_to_main "the end of the practice" "$TEST"
    quit_app
    local old new
    old="$(file_lines "$CASE_DIR/snap-before/logs/Sam.log" | wc -l)"
    new="$(file_lines "$WORK/logs/Sam.log" | wc -l)"
    [ "$new" -eq $((old + 1)) ] || fail "expected Sam.log to gain exactly one line ($old before); it has $new: $(file_lines "$WORK/logs/Sam.log" | tr '\n' '|')"
    [[ "$(file_lines "$WORK/logs/Sam.log" | tail -n 1)" == "Sam week1 66 "* ]] ||
        fail "expected the test's score, 66, to be logged; Sam.log ends '$(file_lines "$WORK/logs/Sam.log" | tail -n 1)'"
}

run_case "a whole test by keyboard for the last user, scored and logged" whole_test_by_keyboard
run_case "a whole test with a sound server that never answers" whole_test_with_a_silent_sound_server
run_case "Alt+P on the score practises the missed word; only the test is logged" practice_by_keyboard
finish
