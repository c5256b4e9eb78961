#!/usr/bin/env bash
# Take Test's setup dialog "Wordlark Setup" by keyboard: users Alice and Sam, the last
# user Sam, lists food, week1 (the last list) and week2.
source "$(dirname "$0")/lib.sh"

SETUP='Wordlark Setup'
TEST='Wordlark - Taking Test'

open_setup() {
    make_fixture
    snapshot before
    start_app
    open_take_test
    wait_active "$SETUP"
}

# Ends a test that the setup dialog started: Esc at the first word, and Yes (Alt+Y) to
# the question whether to stop.
escape_first_word() {
    wait_active "$TEST"
    key Escape
    wait_active 'Stop the Test' "Esc at the first word asks whether to stop"
    key alt+y
    wait_window_gone "$TEST" "Esc at the first word"
}

# Closes the dropped-down user list with Tab (Esc has a case of its own) and comes back
# to the user box with Shift+Tab.
close_user_list() {
    wait_popup list "the user list when the dialog opens"
    key Tab
    wait_no_popup list "Tab in the dropped-down user list"
    expect_focus "push button" OK "Tab in the dropped-down user list"
    key shift+Tab
    expect_focus "combo box" User "Shift+Tab from OK"
}

logs_unchanged() {
    expect_same_file logs/Sam.log before "$1"
    expect_same_file logs/Alice.log before "$1"
}

opens_dropped_down_on_last_user() {
    open_setup
    wait_popup list "the user list when the dialog opens"
    expect_combo "the dialog opens on the last user" --text Sam
    expect_selected "the last list is highlighted" week1 --role list
    # Tab keeps the highlighted name: Sam is the one highlighted.
    key Tab
    wait_no_popup list "Tab in the dropped-down list"
    expect_combo "the name highlighted when the dialog opens" --text Sam
}

first_escape_closes_list_second_cancels() {
    local attempt
    make_fixture
    snapshot before
    # Three fresh starts: a quick first Esc has been seen to close the whole dialog now
    # and then, so once is not enough.
    for attempt in 1 2 3; do
        start_app
        open_take_test
        wait_active "$SETUP"
        wait_popup list "the user list when the dialog opens"
        key Escape
        wait_no_popup list "the first Esc"
        expect_window_stays "$SETUP" "start $attempt of 3: the first Esc closes only the drop-down list"
        expect_combo "after the first Esc" --text Sam
        key Escape
        wait_window_gone "$SETUP" "the second Esc"
        expect_back_to_main "the second Esc cancels" "$TEST"
        quit_app
        expect_settings_as_snapshot before "Esc cancels the setup"
        logs_unchanged "Esc cancels the setup"
    done
}

tab_closes_list_keeps_highlighted_name() {
    open_setup
    wait_popup list "the user list when the dialog opens"
    key Up
    key Tab
    wait_no_popup list "Tab in the dropped-down list"
    expect_window_stays "$SETUP" "Tab in the dropped-down list"
    expect_combo "Up, then Tab keeps the highlighted name in the box" --text Alice
    expect_focus "push button" OK "Tab moves on from the user box"
    key Return
    wait_window_gone "$SETUP" "Enter on OK"
    escape_first_word
    expect_back_to_main "Esc at the first word ends the test" "Your Score"
    quit_app
    expect_ini LastUser Alice "after OK"
    expect_ini LastList week1 "after OK"
    logs_unchanged "a test ended at its first word"
}

enter_in_dropped_down_list_accepts() {
    open_setup
    wait_popup list "the user list when the dialog opens"
    key Return
    wait_window_gone "$SETUP" "Enter with the user list dropped down"
    escape_first_word
    quit_app
    expect_ini LastUser Sam "after Enter"
    expect_ini LastList week1 "after Enter"
    logs_unchanged "a test ended at its first word"
}

# A name with no log asks first: Tab goes from the default No to Yes, which adds the child.
enter_in_user_box_presses_ok() {
    open_setup
    close_user_list
    key ctrl+a
    type_text Zed
    expect_combo "typing a new name" --text Zed
    key Return
    expect_label "Wordlark has no log for 'Zed' yet. Add Zed as a new child?" "Enter with a name that has no log"
    expect_focus "push button" No "the question of a new child"
    key Tab
    expect_focus "push button" Yes "Tab from No"
    key Return
    wait_window_gone "$SETUP" "Yes to a new child"
    escape_first_word
    quit_app
    expect_ini LastUser Zed "after Enter in the user box"
    [ -f "$WORK/logs/Zed.log" ] && [ ! -s "$WORK/logs/Zed.log" ] || fail "expected Yes to make Zed's empty log"
    logs_unchanged "a test ended at its first word"
}

# A typo asks whether it is a new child; Enter answers No and the name can be put right.
typo_asks_and_enter_answers_no() {
    open_setup
    close_user_list
    key ctrl+a
    type_text Sma
    key Return
    expect_label "Wordlark has no log for 'Sma' yet. Add Sma as a new child?" "Enter with a mistyped name"
    import -window root "$CASE_DIR/new-child.png"
    key Return
    expect_window_stays "$SETUP" "Enter on the default No"
    expect_combo "No keeps the typed name to put right" --text Sma
    key ctrl+a
    type_text Sam
    key Return
    wait_window_gone "$SETUP" "Enter with the name put right"
    escape_first_word
    quit_app
    expect_ini LastUser Sam
    [ ! -e "$WORK/logs/Sma.log" ] || fail "expected no log for the mistyped name"
    logs_unchanged "a test ended at its first word"
}

# A name typed, the list dropped down again: it opens on that name, and Enter takes it.
typed_name_then_enter_in_the_list() {
    open_setup
    close_user_list
    key ctrl+a
    type_text Alice
    key alt+Down
    wait_popup list "Alt+Down in the user box"
    expect_combo "the list drops down on the typed name" --text Alice
    key Return
    wait_window_gone "$SETUP" "Enter in the dropped-down list"
    escape_first_word
    quit_app
    expect_ini LastUser Alice "(the name the box showed)"
    logs_unchanged "a test ended at its first word"
}

tab_order() {
    open_setup
    close_user_list
    expect_focus "combo box" User "the first tab stop"
    key Tab
    expect_focus "push button" OK "Tab from the user box"
    key Tab
    expect_focus "push button" Cancel "Tab from OK"
    key Tab
    expect_focus list "Spelling Lists" "Tab from Cancel"
    key Tab
    expect_focus "combo box" User "Tab from the list of spelling lists"
    key shift+Tab
    expect_focus list "Spelling Lists" "Shift+Tab from the user box"
    key shift+Tab
    expect_focus "push button" Cancel "Shift+Tab from the list of spelling lists"
}

list_keys_and_enter() {
    open_setup
    close_user_list
    key Tab Tab Tab
    expect_focus list "Spelling Lists" "three Tabs from the user box"
    expect_selected "the last list" week1 --role list
    # One letter only: letters typed in quick succession search for a longer prefix.
    key f
    expect_selected "the letter f from week1" food --role list
    key Down
    expect_selected "Down from food" week1 --role list
    key Down
    expect_selected "Down from week1" week2 --role list
    key Up
    expect_selected "Up from week2" week1 --role list
    key Up
    expect_selected "Up from week1" food --role list
    key Return
    wait_window_gone "$SETUP" "Enter in the list of spelling lists"
    escape_first_word
    quit_app
    expect_ini LastList food "after Enter on food"
    expect_ini LastUser Sam
    logs_unchanged "a test ended at its first word"
}

enter_on_focused_cancel() {
    open_setup
    close_user_list
    # A new name and another list: had OK been pressed, the settings would show them.
    key ctrl+a
    type_text Zed
    key Tab Tab Tab
    expect_focus list "Spelling Lists" "three Tabs from the user box"
    key Down
    expect_selected "Down from week1" week2 --role list
    key Tab Tab Tab
    expect_focus "push button" Cancel "Tab, Tab, Tab from the list"
    key Return
    wait_window_gone "$SETUP" "Enter on Cancel"
    expect_back_to_main "Enter on a focused Cancel closes without a test" "$TEST"
    quit_app
    expect_settings_as_snapshot before "Enter on a focused Cancel"
    logs_unchanged "Enter on a focused Cancel"
}

run_case "the dialog opens with the user list dropped down on the last user" opens_dropped_down_on_last_user
run_case "the first Esc closes the user list only, the second cancels" first_escape_closes_list_second_cancels
run_case "Tab in the dropped-down list keeps the highlighted name and moves on" tab_closes_list_keeps_highlighted_name
run_case "Enter with the user list dropped down accepts the highlighted name and list" enter_in_dropped_down_list_accepts
run_case "Enter in the user box presses OK; a new name asks first" enter_in_user_box_presses_ok
run_case "a mistyped name asks; Enter answers No and the dialog stays" typo_asks_and_enter_answers_no
run_case "a typed name, the list dropped down again, Enter takes the name shown" typed_name_then_enter_in_the_list
run_case "Tab goes user box, OK, Cancel, spelling lists" tab_order
run_case "arrows and letters move the list selection, Enter presses OK" list_keys_and_enter
run_case "Enter on a focused Cancel closes without a test" enter_on_focused_cancel
finish
