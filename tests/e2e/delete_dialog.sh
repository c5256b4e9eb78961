#!/usr/bin/env bash
# Delete Spelling List by keyboard: the dialog, its Yes/No question, and the files left.
source "$(dirname "$0")/lib.sh"

DELETE='Delete Spelling List'

# A home of the case's own, so that what the program moves to the desktop's trash lands in
# $CASE_DIR/home/data/Trash and never in the trash of whoever runs the tests.
use_own_trash() {
    mkdir -p "$CASE_DIR/home"
    export HOME="$CASE_DIR/home" XDG_DATA_HOME="$CASE_DIR/home/data"
}
trashed_files() { ls "$XDG_DATA_HOME/Trash/files" 2>/dev/null | sort | tr '\n' ' '; }

open_delete_dialog() {
    use_own_trash
    make_fixture "$@"
    snapshot before
    start_app
    open_delete
    wait_active "$DELETE"
    expect_focus "push button" OK "when the dialog opens"
}

tab_order_and_arrows() {
    open_delete_dialog
    key Tab
    expect_focus "push button" Cancel "Tab from OK"
    key Tab
    expect_focus "check box" "Delete Sound Files" "Tab from Cancel"
    key Tab
    expect_focus list "List to Delete" "Tab from the check box"
    key Down
    expect_selected "the first arrow in the lists" food --role list
    key Down
    expect_selected "Down from food" week1 --role list
    key Up
    expect_selected "Up from week1" food --role list
    key Tab
    expect_focus "push button" OK "Tab from the lists"
}

enter_on_focused_cancel() {
    open_delete_dialog
    key Tab Tab Tab
    key Down
    expect_selected "the first arrow in the lists" food --role list
    key shift+Tab shift+Tab
    expect_focus "push button" Cancel "Shift+Tab, Shift+Tab from the lists"
    key Return
    wait_window_gone "$DELETE" "Enter on Cancel"
    expect_back_to_main "Enter on a focused Cancel asks nothing"
    quit_app
    expect_same_tree before "Enter on a focused Cancel"
}

escape_cancels() {
    open_delete_dialog
    key Tab Tab Tab
    key Down
    key Escape
    wait_window_gone "$DELETE" "Esc"
    expect_back_to_main "Esc asks nothing"
    quit_app
    expect_same_tree before "Esc"
}

# Chooses week2 and presses OK with Enter in the list; the question opens.
ask_to_delete_week2() {
    key Tab Tab Tab
    expect_focus list "List to Delete" "three Tabs from OK"
    key Down Down Down
    expect_selected "three arrows down" week2 --role list
    key Return
    wait_new_window "$DELETE" "" "the question after OK"
    expect_label_containing "week2" "the question names the list"
}

answer_no_keeps_files() {
    open_delete_dialog
    ask_to_delete_week2
    key n
    wait_window_gone "$DELETE" "N in the question"
    expect_back_to_main "No deletes nothing"
    quit_app
    expect_same_tree before "the answer No"
}

yes_deletes_list_and_sounds() {
    open_delete_dialog --sounds
    key Tab Tab
    expect_focus "check box" "Delete Sound Files" "Tab, Tab from OK"
    key space
    key shift+Tab shift+Tab
    expect_focus "push button" OK "Shift+Tab, Shift+Tab from the check box"
    ask_to_delete_week2
    expect_label_containing "and all associated sound files" "the question with the box ticked"
    key y
    wait_window_gone "$DELETE" "Y in the question"
    expect_back_to_main "Yes deletes"
    quit_app
    [ ! -e "$WORK/lists/week2.lst" ] || fail "expected lists/week2.lst to be deleted; it is still there"
    local f
    for f in play house friend; do
        [ ! -e "$WORK/sounds/$f.wav" ] || fail "expected sounds/$f.wav (a word of week2) to be deleted; it is still there"
    done
    for f in lists/week1.lst lists/food.lst sounds/go.wav sounds/apple.wav logs/Sam.log; do
        [ -e "$WORK/$f" ] || fail "expected $f to stay; it was deleted"
    done
    expect_ini LastList food "(the first list left)"
    [ "$(trashed_files)" = "friend.wav house.wav play.wav week2.lst " ] ||
        fail "expected week2.lst and its three sounds in the desktop's trash; it holds: $(trashed_files)"
}

# Another list, homes, has "House": house.wav is its sound too and stays.
yes_keeps_sounds_another_list_uses() {
    use_own_trash
    make_fixture --sounds
    crlf_file "$WORK/lists/homes.lst" House tent
    start_app
    open_delete
    wait_active "$DELETE"
    key Tab Tab
    key space
    key Tab
    expect_focus list "List to Delete" "three Tabs from OK"
    key Down Down Down Down
    expect_selected "four arrows down" week2 --role list
    key Return
    wait_new_window "$DELETE" "" "the question after OK"
    expect_label_containing "and all associated sound files" "the question with the box ticked"
    key y
    # The message has the question's caption: its text tells them apart.
    expect_label_containing "These sound files were kept:" "the message after the delete"
    wait_active "$DELETE" "the message after the delete"
    expect_label_containing "sounds/house.wav (a word of the list 'homes' uses it)" "the message names the kept sound and its list"
    import -window root "$CASE_DIR/kept-message.png" 2>/dev/null || true
    key Return
    wait_window_gone "$DELETE" "Enter in the message"
    expect_back_to_main "after the message"
    quit_app
    [ ! -e "$WORK/lists/week2.lst" ] || fail "expected lists/week2.lst to be deleted; it is still there"
    [ -e "$WORK/sounds/house.wav" ] || fail "expected sounds/house.wav to stay, as homes has House; it was deleted"
    local f
    for f in play friend; do
        [ ! -e "$WORK/sounds/$f.wav" ] || fail "expected sounds/$f.wav (a word of week2 alone) to be deleted; it is still there"
    done
    [ "$(trashed_files)" = "friend.wav play.wav week2.lst " ] ||
        fail "expected week2.lst, friend.wav and play.wav in the desktop's trash; it holds: $(trashed_files)"
}

run_case "Tab goes OK, Cancel, check box, lists; arrows move the selection" tab_order_and_arrows
run_case "Enter on a focused Cancel deletes nothing" enter_on_focused_cancel
run_case "Esc deletes nothing" escape_cancels
run_case "No in the question deletes nothing" answer_no_keeps_files
run_case "Space ticks the box; Yes deletes the list and its sounds" yes_deletes_list_and_sounds
run_case "Yes keeps a sound another list uses and says so" yes_keeps_sounds_another_list_uses
finish
