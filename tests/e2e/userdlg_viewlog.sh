#!/usr/bin/env bash
# View Event Log and Reset Event Log by keyboard: the "Input User Name" dialog and the
# "View Event Log" dialog.
source "$(dirname "$0")/lib.sh"

USER_DLG='Input User Name'
VIEW_LOG='View Event Log'

open_user_dialog() {
    make_fixture
    snapshot before
    start_app
    "$1"
    wait_active "$USER_DLG"
    expect_focus "combo box" User "when the user dialog opens"
    expect_combo "the user dialog opens on the last user" --text Sam
}

user_dialog_tab_order() {
    open_user_dialog open_view_log
    key Tab
    expect_focus "push button" OK "Tab from the user box"
    key Tab
    expect_focus "push button" Cancel "Tab from OK"
    key Tab
    expect_focus "combo box" User "Tab from Cancel"
}

enter_in_user_box_presses_ok() {
    open_user_dialog open_view_log
    key ctrl+a
    type_text Alice
    key Return
    wait_window_gone "$USER_DLG" "Enter in the user box"
    wait_active "$VIEW_LOG" "the log of Alice"
    expect_selected "no row is selected when the log opens" "" --role list
    key Return
    wait_window_gone "$VIEW_LOG" "Enter in the log dialog"
    quit_app
    expect_ini LastUser Alice "after viewing Alice's log"
}

user_dialog_enter_on_cancel() {
    open_user_dialog open_view_log
    key ctrl+a
    type_text Alice
    key Tab Tab
    expect_focus "push button" Cancel "Tab, Tab from the user box"
    key Return
    wait_window_gone "$USER_DLG" "Enter on Cancel"
    expect_back_to_main "Enter on a focused Cancel" "$VIEW_LOG"
    quit_app
    expect_settings_as_snapshot before "Enter on a focused Cancel"
}

user_dialog_escape() {
    open_user_dialog open_view_log
    key Escape
    wait_window_gone "$USER_DLG" "Esc"
    expect_back_to_main "Esc cancels" "$VIEW_LOG"
    quit_app
    expect_settings_as_snapshot before "Esc"
}

view_log_keys() {
    open_user_dialog open_view_log
    key Return
    wait_window_gone "$USER_DLG" "Enter in the user box"
    wait_active "$VIEW_LOG" "the log of Sam"
    expect_selected "no row is selected when the log opens" "" --role list
    expect_focus "push button" OK "when the log dialog opens"
    key Tab
    expect_focus list "Event Log" "Tab from OK"
    key Down
    expect_selected "the first arrow in the log" $'Sam\tweek1\t80\t3/7/2026\t9:05 a.m.' --role list
    key Down
    expect_selected "Down from the first row" $'Sam\tfood\t90\t3/8/2026\t10:15 p.m.' --role list
    key Up
    expect_selected "Up from the second row" $'Sam\tweek1\t80\t3/7/2026\t9:05 a.m.' --role list
    key Tab
    expect_focus "push button" "Words…" "Tab from the log"
    key Tab
    expect_focus "push button" OK "Tab from Words…"
    key Tab
    expect_focus list "Event Log" "Tab from OK"
    key Escape
    wait_window_gone "$VIEW_LOG" "Esc in the log dialog"
    expect_back_to_main "Esc closes the log"
    quit_app
    expect_same_tree before "viewing a log"
    expect_same_file logs/Sam.log before "viewing a log"
}

reset_enter_on_cancel() {
    open_user_dialog open_reset_log
    key Tab Tab
    expect_focus "push button" Cancel "Tab, Tab from the user box"
    key Return
    wait_window_gone "$USER_DLG" "Enter on Cancel"
    expect_back_to_main "Enter on a focused Cancel"
    quit_app
    expect_same_file logs/Sam.log before "Reset Event Log cancelled"
    expect_same_tree before "Reset Event Log cancelled"
}

# A name with no log: the error, and the last user stays as it was.
view_mistyped_name() {
    open_user_dialog open_view_log
    key ctrl+a
    type_text Sma
    key Return
    wait_active 'File Error' "a name with no log"
    expect_label_containing "Error in opening log file:" "a name with no log"
    key Return
    expect_back_to_main "the error closes" "$VIEW_LOG"
    quit_app
    expect_settings_as_snapshot before "viewing a name with no log"
}

RESET='Reset Event Log'

# Reset asks first: "Keep the newest 1 of Sam's 3 scores", with LogReset 1.
open_reset_question() {
    make_fixture
    sed -i 's/^LogReset=5/LogReset=1/' "$WORK/wordlark.ini"
    snapshot before
    start_app
    open_reset_log
    wait_active "$USER_DLG"
    key Return
    wait_active "$RESET" "the question of Reset"
    expect_label "Keep the newest 1 of Sam's 3 scores and remove the rest?" "the question of Reset"
    expect_focus "push button" No "the question of Reset"
}

reset_enter_answers_no() {
    open_reset_question
    import -window root "$CASE_DIR/reset-question.png"
    key Return
    expect_back_to_main "Enter answers No" "$RESET"
    quit_app
    expect_same_tree before "No to Reset"
    expect_same_file logs/Sam.log before "No to Reset"
}

reset_tab_to_yes() {
    open_reset_question
    key Tab
    expect_focus "push button" Yes "Tab from No"
    key Return
    expect_back_to_main "Yes to Reset" "$RESET"
    quit_app
    [ "$(file_lines "$WORK/logs/Sam.log")" = "Sam week2 70 3/9/2026 12:40p.m." ] ||
        fail "expected Yes to keep Sam's newest score only; the log has '$(file_lines "$WORK/logs/Sam.log")'"
}

# A log with no more scores than Reset keeps: a message, and nothing changes.
reset_with_nothing_to_remove() {
    open_user_dialog open_reset_log
    key Return
    wait_active "$RESET" "a log with no more than 5 scores"
    expect_label "Sam's log has only 3 scores: there is nothing to remove." "a log with no more than 5 scores"
    import -window root "$CASE_DIR/nothing-to-remove.png"
    key Return
    expect_back_to_main "Enter closes the message" "$RESET"
    quit_app
    expect_same_tree before "Reset with nothing to remove"
}

run_case "user dialog: Tab goes user box, OK, Cancel" user_dialog_tab_order
run_case "user dialog: Enter in the user box presses OK; the log opens with no row selected" enter_in_user_box_presses_ok
run_case "user dialog: Enter on a focused Cancel opens no log" user_dialog_enter_on_cancel
run_case "user dialog: Esc opens no log" user_dialog_escape
run_case "log dialog: Tab goes OK, log; arrows move the selection; Esc closes" view_log_keys
run_case "Reset Event Log: Enter on a focused Cancel leaves the log" reset_enter_on_cancel
run_case "View Event Log of a name with no log keeps the last user" view_mistyped_name
run_case "Reset Event Log asks first: Enter answers No" reset_enter_answers_no
run_case "Reset Event Log asks first: Tab to Yes, Enter trims" reset_tab_to_yes
run_case "Reset Event Log with nothing to remove says so and changes nothing" reset_with_nothing_to_remove
finish
