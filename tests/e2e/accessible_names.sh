#!/usr/bin/env bash
# Every dialog of the program in turn, read through the accessibility tree: every control
# that takes the focus (text box, combo box, list, check box, button) has an accessible
# name, and the ones a screen reader announces by name have the names given below.
source "$(dirname "$0")/lib.sh"

# check_names DIALOG "role|name"...: the active window has no focusable control without a
# name, and has each control listed.
check_names() {
    local dialog="$1" problems="" controls want
    shift
    wait_active "$dialog"
    problems="$(a11y unnamed 2>&1)" || true
    controls="$(a11y controls 2>&1)" || true
    for want in "$@"; do
        if ! grep -qxF -- "${want%%|*}"$'\t'"${want#*|}" <<<"$controls"; then
            problems+=$'\n'"$dialog: no ${want%%|*} named '${want#*|}'"
        fi
    done
    problems="$(sed '/^$/d' <<<"$problems")"
    if [ -n "$problems" ]; then
        echo "$controls" >"$CASE_DIR/controls.txt"
        fail "expected every focusable control to be named; $(tr '\n' ';' <<<"$problems") (controls: $(tail -n +2 <<<"$controls" | tr '\t\n' ': '))"
    fi
}

start() {
    make_fixture "$@"
    start_app
}

setup_and_test_dialogs() {
    start
    open_take_test
    wait_popup list "the user list"
    check_names 'Wordlark Setup' "combo box|User" "list|Spelling Lists" "push button|OK" "push button|Cancel"
    key Tab
    wait_no_popup list "Tab in the user list"
    key Return
    wait_new_window 'Wordlark - Taking Test' "" "the test dialog"
    check_names 'Wordlark - Taking Test' "text|Answer" "push button|Repeat" "push button|OK" "push button|Cancel"
    type_text x
    key Return
    wait_new_window 'Wordlark - Taking Test' "$INSTANCE" "the second try"
    key Return
    wait_new_window 'Wordlark - Taking Test' "$INSTANCE" "the third try"
    key Return
    wait_active 'Correct Spelling' "the correct spelling box"
    check_names 'Correct Spelling' "push button|OK"
    key Return
    local word
    for word in said jump; do
        wait_new_window 'Wordlark - Taking Test' "$INSTANCE" "the word $word"
        type_text "$word"
        key Return
    done
    wait_active 'Your Score' "the score"
    check_names 'Your Score' "push button|OK" "push button|Practise missed words"
    key Return
    wait_window_gone 'Your Score'
}

create_dialog() {
    start
    open_create
    check_names 'Create Spelling List' "text|List Name" "text|Words" "push button|OK" "push button|Cancel" "push button|Import…"
}

view_edit_dialogs() {
    start
    open_view_edit
    check_names 'Wordlark Setup' "list|Spelling Lists" "push button|OK" "push button|Cancel"
    key Return
    check_names 'View/Edit List: week1' "list|Words" "push button|OK" "push button|Cancel" "push button|Add" "push button|Remove"
}

delete_dialog() {
    start
    open_delete
    check_names 'Delete Spelling List' "list|List to Delete" "check box|Delete Sound Files" "push button|OK" "push button|Cancel"
    key Tab Tab Tab Down Return
    wait_new_window 'Delete Spelling List' "" "the question"
    check_names 'Delete Spelling List' "push button|Yes" "push button|No"
}

options_dialog() {
    start
    open_options
    check_names 'Wordlark Options' "text|Sound Files" "text|Spelling Lists" "text|Event Logs" \
        "text|Entries to Leave" "check box|Play Startup Sound" "check box|Play Exit Sound" \
        "check box|Background Bitmap" "push button|OK" "push button|Cancel"
}

log_dialogs() {
    start
    open_view_log
    check_names 'Input User Name' "combo box|User" "push button|OK" "push button|Cancel"
    key Return
    check_names 'View Event Log' "list|Event Log" "push button|OK"
}

reset_dialog() {
    start
    open_reset_log
    check_names 'Input User Name' "combo box|User" "push button|OK" "push button|Cancel"
}

about_box() {
    start
    open_about
    check_names 'About Wordlark' "push button|OK"
}

print_setup_dialog() {
    start
    wait_active 'Wordlark'
    menu_command alt+f p
    check_names 'Print Setup' "combo box|Paper size" "radio button|Portrait" \
        "spin button|Top margin" "spin button|Bottom margin" "spin button|Left margin" \
        "spin button|Right margin" "push button|OK" "push button|Cancel"
}

print_list_preview() {
    start
    wait_active 'Wordlark'
    menu_command alt+f s
    check_names 'Wordlark Setup' "list|Spelling Lists" "push button|OK" "push button|Cancel"
    key Return
    check_names 'Print Spelling List: week1' "radio button|Word list" "radio button|Test sheet" \
        "push button|Print…" "push button|Save as PDF…" "push button|Close"
}

print_log_preview() {
    start
    wait_active 'Wordlark'
    menu_command alt+f e
    check_names 'Input User Name' "combo box|User" "push button|OK" "push button|Cancel"
    key Return
    check_names 'Print Event Log: Sam' "push button|Print…" "push button|Save as PDF…" \
        "push button|Close"
}

run_case "Take Test: setup, test, correct spelling and score" setup_and_test_dialogs
run_case "Create Spelling List" create_dialog
run_case "View/Edit: list-only setup and the list" view_edit_dialogs
run_case "Delete Spelling List and its question" delete_dialog
run_case "Options" options_dialog
run_case "View Event Log: user name and log" log_dialogs
run_case "Reset Event Log: user name" reset_dialog
run_case "About" about_box
run_case "Print Setup" print_setup_dialog
run_case "Print Spelling List: list-only setup and the preview" print_list_preview
run_case "Print Event Log: user name and the preview" print_log_preview
finish
