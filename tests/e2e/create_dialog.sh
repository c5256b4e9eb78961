#!/usr/bin/env bash
# Create Spelling List by keyboard: the name box, the words box, OK and Cancel, and the
# list file they leave in lists/.
source "$(dirname "$0")/lib.sh"

CREATE='Create Spelling List'

open_create_dialog() {
    make_fixture
    snapshot before
    start_app
    open_create
    wait_active "$CREATE"
    expect_focus text "List Name" "when the dialog opens"
}

# create_windows: how many windows titled "Create Spelling List" are shown (the dialog,
# and its message box, which has the same caption).
create_windows() { xdotool search --onlyvisible --name "$(title_regex "$CREATE")" 2>/dev/null | wc -l; }
# create_windows_are OPERATOR COUNT: true when create_windows compares so, e.g. -ge 2.
create_windows_are() { [ "$(create_windows)" "$1" "$2" ]; }

ok_writes_the_list() {
    open_create_dialog
    type_text pets
    key Tab
    expect_focus text Words "Tab from the name box"
    type_text cat
    key Return
    type_text Dog
    key Return
    expect_window_stays "$CREATE" "Enter in the words box"
    type_text Blume
    key Return
    type_text LONDON
    expect_focused_text $'cat\nDog\nBlume\nLONDON' "Enter in the words box starts a new line; capitals stay as typed"
    import -window root "$CASE_DIR/capitals.png" 2>/dev/null || true
    key Tab
    expect_focus "push button" OK "Tab from the words box"
    key Return
    wait_window_gone "$CREATE" "Enter on OK"
    [ -f "$WORK/lists/pets.lst" ] || fail "expected OK to write lists/pets.lst; lists/ holds: $(ls "$WORK/lists" | tr '\n' ' ')"
    [ "$(cat "$WORK/lists/pets.lst")" = $'cat\r\nDog\r\nBlume\r\nLONDON\r' ] ||
        fail "expected lists/pets.lst to be cat, Dog, Blume, LONDON with CR LF line ends; it is '$(od -c "$WORK/lists/pets.lst" | head -5 | tr '\n' ' ')'"
    quit_app
    expect_ini LastList pets "after OK"
}

enter_in_name_box_does_nothing() {
    open_create_dialog
    type_text pets
    key Return
    expect_window_stays "$CREATE" "Enter in the name box"
    expect_focus text "List Name" "Enter in the name box keeps the focus there"
    expect_focused_text pets "Enter in the name box leaves the name as typed"
    [ ! -e "$WORK/lists/pets.lst" ] || fail "Enter in the name box: expected no list file yet; lists/pets.lst exists"
    key Escape
    wait_window_gone "$CREATE" "Esc"
    expect_back_to_main "Esc cancels"
    quit_app
    expect_same_tree before "Esc after Enter in the name box"
}

enter_on_focused_cancel() {
    open_create_dialog
    type_text pets
    key Tab
    type_text cat
    key Tab Tab
    expect_focus "push button" Cancel "Tab, Tab from the words box"
    key Return
    wait_window_gone "$CREATE" "Enter on Cancel"
    expect_back_to_main "Enter on a focused Cancel"
    quit_app
    expect_same_tree before "Enter on a focused Cancel"
    expect_settings_as_snapshot before "Enter on a focused Cancel"
}

escape_cancels() {
    open_create_dialog
    type_text pets
    key Tab
    type_text cat
    key Escape
    wait_window_gone "$CREATE" "Esc in the words box"
    expect_back_to_main "Esc cancels"
    quit_app
    expect_same_tree before "Esc"
    expect_settings_as_snapshot before "Esc"
}

long_line_is_refused() {
    open_create_dialog
    type_text long
    key Tab
    type_text cat
    key Return
    # Twenty letters, narrow ones, so that the box shows them on one line.
    type_text fillfillfillfillfill
    key Tab
    expect_focus "push button" OK "Tab from the words box"
    key Return
    wait_until create_windows_are -ge 2 ||
        fail "OK with a line of 20 letters: expected a message box '$CREATE' over the dialog; windows shown: $(create_windows), active '$(active_title)'"
    wait_active "$CREATE" "the message about the long line"
    expect_label_containing fillfillfillfillfill "the message names the long line"
    [ ! -e "$WORK/lists/long.lst" ] || fail "a line of 20 letters: expected no list file; lists/long.lst holds '$(tr -d '\r' <"$WORK/lists/long.lst" | tr '\n' '|')'"
    key Return
    wait_until create_windows_are -eq 1 ||
        fail "Enter in the message box: expected the dialog alone to stay; windows shown: $(create_windows)"
    expect_window_stays "$CREATE" "after the message"
    [ ! -e "$WORK/lists/long.lst" ] || fail "after the message: expected no list file; lists/long.lst exists"
    key Escape
    wait_window_gone "$CREATE" "Esc"
    quit_app
    expect_same_tree before "a refused long line"
}

tab_order() {
    open_create_dialog
    key Tab
    expect_focus text Words "Tab from the name box"
    key Tab
    expect_focus "push button" OK "Tab from the words box"
    key Tab
    expect_focus "push button" Cancel "Tab from OK"
    key Tab
    expect_focus "push button" "Import…" "Tab from Cancel"
    key Tab
    expect_focus text "List Name" "Tab from Import"
    key shift+Tab
    expect_focus "push button" "Import…" "Shift+Tab from the name box"
}

import_by_keys() {
    # A home of the case's own: the file dialog opens there and keeps its state there.
    export HOME="$CASE_DIR/home"
    unset XDG_CONFIG_HOME
    mkdir -p "$HOME"
    printf 'apple, pear\r\nsupercalifragilistic\r\nplum\r\n' >"$HOME/school.txt"
    open_create_dialog
    type_text fruit
    key alt+i
    wait_active 'Import Words' "Alt+I"
    import -window root "$CASE_DIR/file-dialog.png" 2>/dev/null || true
    # The name alone: the dialog shows the home folder.
    type_text school.txt
    expect_focused_text school.txt "the file name typed in the file dialog"
    key Return
    wait_until create_windows_are -ge 2 ||
        fail "a file with a line of 20 letters: expected a message box '$CREATE' naming it; windows shown: $(create_windows), active '$(active_title)'"
    wait_active "$CREATE" "the message about the refused line"
    expect_label_containing supercalifragilistic "the message names the refused line"
    import -window root "$CASE_DIR/refused.png" 2>/dev/null || true
    key Return
    wait_until create_windows_are -eq 1 ||
        fail "Enter in the message box: expected the dialog alone to stay; windows shown: $(create_windows)"
    expect_focus text Words "after the import"
    expect_focused_text $'apple\npear\nplum' "the words box after the import"
    key Tab
    expect_focus "push button" OK "Tab from the words box"
    key Return
    wait_window_gone "$CREATE" "Enter on OK"
    quit_app
    [ "$(file_lines "$WORK/lists/fruit.lst")" = $'apple\npear\nplum' ] ||
        fail "expected lists/fruit.lst to be apple, pear, plum; it is '$(file_lines "$WORK/lists/fruit.lst" | tr '\n' '|')'"
}

run_case "OK writes the list as typed, capitals too; Enter in the words box starts a new line" ok_writes_the_list
run_case "Enter in the name box does nothing" enter_in_name_box_does_nothing
run_case "Enter on a focused Cancel closes without writing" enter_on_focused_cancel
run_case "Esc closes without writing" escape_cancels
run_case "a line longer than 19 letters at OK is refused with a message" long_line_is_refused
run_case "Tab goes name, words, OK, Cancel, Import" tab_order
run_case "Import by keys: the file dialog, the refused line named, the words in the box" import_by_keys
finish
