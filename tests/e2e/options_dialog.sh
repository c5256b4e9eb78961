#!/usr/bin/env bash
# The Options dialog "Wordlark Options" by keyboard, and what reaches wordlark.ini when
# the program ends.
source "$(dirname "$0")/lib.sh"

OPTIONS='Wordlark Options'

open_options_dialog() {
    make_fixture
    snapshot before
    start_app
    open_options
    wait_active "$OPTIONS"
    expect_focus text "Sound Files" "when the dialog opens"
}

enter_on_focused_cancel() {
    open_options_dialog
    # A change that OK would keep.
    key ctrl+a
    type_text elsewhere/
    key Tab Tab Tab Tab
    expect_focus "push button" Cancel "four Tabs from the sound directory"
    key Return
    wait_window_gone "$OPTIONS" "Enter on Cancel"
    expect_back_to_main "Enter on a focused Cancel"
    quit_app
    expect_settings_as_snapshot before "Enter on a focused Cancel"
}

escape_cancels() {
    open_options_dialog
    key ctrl+a
    type_text elsewhere/
    key Escape
    wait_window_gone "$OPTIONS" "Esc"
    expect_back_to_main "Esc cancels"
    quit_app
    expect_settings_as_snapshot before "Esc"
}

enter_in_a_box_presses_ok() {
    open_options_dialog
    key Tab Tab Tab Tab Tab
    expect_focus text "Entries to Leave" "five Tabs from the sound directory"
    key ctrl+a
    type_text 7
    key Return
    wait_window_gone "$OPTIONS" "Enter in the entries box"
    expect_back_to_main "Enter presses OK"
    quit_app
    expect_ini LogReset 7 "after OK"
    # OK makes the first user and the first list current.
    expect_ini LastUser Alice "(the first user) after OK"
    expect_ini LastList food "(the first list) after OK"
    expect_ini WavePath sounds/ "kept"
}

space_toggles_check_box() {
    open_options_dialog
    key Tab Tab Tab Tab Tab Tab Tab
    expect_focus "check box" "Play Exit Sound" "seven Tabs from the sound directory"
    key space
    key shift+Tab shift+Tab shift+Tab shift+Tab
    expect_focus "push button" OK "four Shift+Tabs back"
    key Return
    wait_window_gone "$OPTIONS" "Enter on OK"
    quit_app
    expect_ini ExitWave 1 "after Space on the box and OK"
}

tab_order() {
    open_options_dialog
    local stops=(
        "text|Spelling Lists" "text|Event Logs" "push button|OK" "push button|Cancel"
        "text|Entries to Leave" "check box|Play Startup Sound" "check box|Play Exit Sound"
        "check box|Background Bitmap" "text|Sound Files"
    )
    local stop previous="the sound directory"
    for stop in "${stops[@]}"; do
        key Tab
        expect_focus "${stop%%|*}" "${stop#*|}" "Tab from $previous"
        previous="${stop#*|}"
    done
    key shift+Tab
    expect_focus "check box" "Background Bitmap" "Shift+Tab from the sound directory"
}

run_case "Enter on a focused Cancel leaves wordlark.ini as it was" enter_on_focused_cancel
run_case "Esc leaves wordlark.ini as it was" escape_cancels
run_case "Enter in a box presses OK and the value is kept" enter_in_a_box_presses_ok
run_case "Space toggles a check box" space_toggles_check_box
run_case "Tab goes through the directories, OK, Cancel, entries and check boxes" tab_order
finish
