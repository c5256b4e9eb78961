#!/usr/bin/env bash
# View/Edit Spelling List by keyboard: the setup dialog in its list-only form, then the
# View/Edit dialog on the chosen list.
source "$(dirname "$0")/lib.sh"

SETUP='Wordlark Setup'
VIEW='View/Edit List: week2'

open_list_setup() {
    make_fixture
    snapshot before
    start_app
    open_view_edit
    wait_active "$SETUP"
}

# Chooses week2 in the list-only setup dialog and opens it.
open_week2() {
    open_list_setup
    key Tab Tab
    expect_focus list "Spelling Lists" "Tab, Tab from OK"
    expect_selected "the last list" week1 --role list
    key Down
    expect_selected "Down from week1" week2 --role list
    key Return
    wait_window_gone "$SETUP" "Enter in the list of spelling lists"
    wait_active "$VIEW" "the View/Edit dialog of week2"
}

setup_list_mode_tab_order() {
    open_list_setup
    if popup_shown list; then
        fail "the list-only setup dialog: expected no dropped-down user list; one is shown"
    fi
    expect_focus "push button" OK "when the list-only setup dialog opens"
    key Tab
    expect_focus "push button" Cancel "Tab from OK"
    key Tab
    expect_focus list "Spelling Lists" "Tab from Cancel"
    key Tab
    expect_focus "push button" OK "Tab from the list of spelling lists"
}

setup_list_mode_enter_on_cancel() {
    open_list_setup
    key Tab Tab
    key Down
    expect_selected "Down from week1" week2 --role list
    key Tab Tab
    expect_focus "push button" Cancel "Tab, Tab from the list"
    key Return
    wait_window_gone "$SETUP" "Enter on Cancel"
    expect_back_to_main "Enter on a focused Cancel" "View/Edit List: week1" "$VIEW"
    quit_app
    expect_settings_as_snapshot before "Enter on a focused Cancel"
}

view_edit_tab_order_and_arrows() {
    open_week2
    expect_focus list Words "when the View/Edit dialog opens"
    expect_selected "the first word, when the dialog opens" play --role list
    key Down
    expect_selected "Down from play" house --role list
    key Down
    expect_selected "Down from house" friend --role list
    key Up
    expect_selected "Up from friend" house --role list
    key Tab
    expect_focus "push button" OK "Tab from the words"
    key Tab
    expect_focus "push button" Cancel "Tab from OK"
    key Tab
    expect_focus "push button" Add "Tab from Cancel"
    key Tab
    expect_focus "push button" Remove "Tab from Add"
    key Tab
    expect_focus list Words "Tab from Remove"
}

view_edit_enter_on_cancel() {
    open_week2
    key Tab Tab
    expect_focus "push button" Cancel "Tab, Tab from the words"
    key Return
    wait_window_gone "$VIEW" "Enter on Cancel"
    expect_back_to_main "Enter on a focused Cancel"
    quit_app
    expect_same_tree before "View/Edit closed with Cancel"
    expect_same_file lists/week2.lst before "View/Edit closed with Cancel"
}

view_edit_enter_edits_the_word() {
    open_week2
    key Down
    expect_selected "Down from play" house --role list
    key Return
    wait_active 'Edit Spelling List' "Enter on house"
    expect_focused_text house "the edit box holds the word"
    type_text houses
    key Return
    wait_active "$VIEW" "Enter in the edit box"
    expect_selected "after the edit" houses --role list
    key Tab
    expect_focus "push button" OK "Tab from the words"
    key Return
    wait_window_gone "$VIEW" "Enter on OK"
    expect_back_to_main "Enter on OK"
    quit_app
    [ "$(file_lines "$WORK/lists/week2.lst")" = $'play\nhouses\nfriend' ] ||
        fail "expected lists/week2.lst to be play, houses, friend; it is '$(file_lines "$WORK/lists/week2.lst" | tr '\n' '|')'"
    expect_ini LastList week2 "after choosing week2"
}

view_edit_add_move_remove() {
    open_week2
    key Insert
    wait_active 'Edit Spelling List' "Insert in the words"
    type_text tree
    key Return
    wait_active "$VIEW" "Enter in the edit box"
    expect_selected "the word added after play" tree --role list
    key alt+Up
    expect_selected "Alt+Up keeps the word moved selected" tree --role list
    key Down Down
    expect_selected "Down, Down from tree" house --role list
    key Delete
    expect_selected "the word after the one removed" friend --role list
    key space
    expect_window_stays "$VIEW" "Space plays the word"
    import -window root "$CASE_DIR/edited.png" 2>/dev/null || true
    key Tab Return
    wait_window_gone "$VIEW" "Enter on OK"
    quit_app
    [ "$(file_lines "$WORK/lists/week2.lst")" = $'tree\nplay\nfriend' ] ||
        fail "expected lists/week2.lst to be tree, play, friend; it is '$(file_lines "$WORK/lists/week2.lst" | tr '\n' '|')'"
}

view_edit_escape() {
    open_week2
    key Escape
    wait_window_gone "$VIEW" "Esc"
    expect_back_to_main "Esc closes the View/Edit dialog"
    quit_app
    expect_same_tree before "View/Edit closed with Esc"
}

run_case "list-only setup: no user list, Tab goes OK, Cancel, spelling lists" setup_list_mode_tab_order
run_case "list-only setup: Enter on a focused Cancel opens nothing" setup_list_mode_enter_on_cancel
run_case "View/Edit: the words take the focus; Tab goes OK, Cancel, Add, Remove; arrows move the selection" view_edit_tab_order_and_arrows
run_case "View/Edit: Enter on a focused Cancel closes without writing" view_edit_enter_on_cancel
run_case "View/Edit: Enter in the words edits the selected word" view_edit_enter_edits_the_word
run_case "View/Edit: Insert adds, Alt+Up moves, Delete removes, Space plays" view_edit_add_move_remove
run_case "View/Edit: Esc closes without writing" view_edit_escape
finish
