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
    key Tab Tab Tab Tab Tab Tab Tab
    expect_focus "push button" Cancel "seven Tabs from the sound directory"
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
    key Tab Tab Tab Tab Tab Tab Tab Tab
    expect_focus text "Entries to Leave" "eight Tabs from the sound directory"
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
    key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
    expect_focus "check box" "Play Exit Sound" "ten Tabs from the sound directory"
    key space
    key shift+Tab shift+Tab shift+Tab shift+Tab
    expect_focus "push button" OK "four Shift+Tabs back"
    key Return
    wait_window_gone "$OPTIONS" "Enter on OK"
    quit_app
    expect_ini ExitWave 1 "after Space on the box and OK"
}

browse_by_keys() {
    open_options_dialog
    expect_label "$WORK/sounds" "the sound folder in full, under its field"
    key Tab
    expect_focus "push button" "Browse for Sound Files" "Tab from the sound directory"
    key space
    wait_active "Sound Files Folder" "Space on Browse"
    import -window root "$CASE_DIR/folder-dialog.png"
    key Escape
    wait_window_gone "Sound Files Folder" "Esc in the folder dialog"
    wait_active "$OPTIONS" "back in Options after Esc"
    expect_focus "push button" "Browse for Sound Files" "after Esc in the folder dialog"
    key Return
    wait_active "Sound Files Folder" "Enter on Browse"
    key Escape
    wait_window_gone "Sound Files Folder" "Esc in the folder dialog again"
    wait_active "$OPTIONS" "back in Options"
    key shift+Tab
    expect_focused_text sounds/ "the field, unchanged"
    key Return
    wait_window_gone "$OPTIONS" "Enter on the sound directory"
    quit_app
    expect_ini WavePath sounds/ "after Esc in the folder dialog and OK"
}

folders_shown() {
    open_options_dialog
    expect_label "$WORK/lists" "the list folder in full"
    expect_label "$WORK/logs" "the log folder in full"
    key Tab Tab
    expect_focus text "Spelling Lists" "Tab, Tab from the sound directory"
    key ctrl+a
    type_text school
    expect_label "$WORK/school (no such folder)" "the list folder as it is typed"
    local width height
    eval "$(xdotool getactivewindow getwindowgeometry --shell | grep -E '^(WIDTH|HEIGHT)=')"
    width="$WIDTH" height="$HEIGHT"
    [ "$width" -le 1000 ] && [ "$height" -le 700 ] ||
        fail "expected Options to fit a 1024x768 screen with its frame; it is ${width}x${height}"
    import -window root "$CASE_DIR/options.png"
    key Escape
    wait_window_gone "$OPTIONS" "Esc"
    quit_app
    expect_ini ListPath lists/ "after Esc"
}

tab_order() {
    open_options_dialog
    local stops=(
        "push button|Browse for Sound Files" "text|Spelling Lists"
        "push button|Browse for Spelling Lists" "text|Event Logs"
        "push button|Browse for Event Logs" "push button|OK" "push button|Cancel"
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
run_case "Tab goes through the directories and their Browse buttons, OK, Cancel, entries and check boxes" tab_order
run_case "Space or Enter on Browse opens the folder dialog; Esc there keeps the field" browse_by_keys
run_case "The dialog shows each directory's full folder and fits a 1024x768 screen" folders_shown
finish
