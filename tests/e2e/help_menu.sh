#!/usr/bin/env bash
# Help by keyboard: F1 opens the help page, which the keys scroll and Esc or Enter close;
# About shows the version and the licence.
source "$(dirname "$0")/lib.sh"

HELP='Wordlark Help'
# The version the build gives the program.
VERSION="$(sed -n 's/^project(Wordlark VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"

f1_opens_help() {
    make_fixture
    start_app
    wait_active 'Wordlark'
    key F1
    wait_active "$HELP" "F1 in the main window"
    expect_focus label "Help" "when the help opens"
    key Next Down
    key Tab
    expect_focus "push button" "Close" "Tab from the page"
    import -window root "$CASE_DIR/help.png"
    key Return
    wait_window_gone "$HELP" "Enter on Close"
    expect_back_to_main "Enter closes the help"
    key F1
    wait_active "$HELP" "F1 again"
    key Escape
    wait_window_gone "$HELP" "Esc"
    expect_back_to_main "Esc closes the help"
    quit_app
}

help_menu_by_letters() {
    make_fixture
    start_app
    menu_command alt+h c
    wait_active "$HELP" "Alt+H, C"
    key Escape
    wait_window_gone "$HELP" "Esc"
    expect_back_to_main "Esc closes the help"
    quit_app
}

about_shows_version() {
    make_fixture
    start_app
    open_about
    wait_active 'About Wordlark'
    expect_label "Version $VERSION · Licence: GPL 3 or later" "the About box"
    expect_label "Windows Spelling Tutor" "the About box"
    key Return
    wait_window_gone 'About Wordlark' "Enter"
    quit_app
}

run_case "F1 opens the help; Tab reaches Close; Enter or Esc close it" f1_opens_help
run_case "Alt+H, C opens the help from the menu" help_menu_by_letters
run_case "About shows the version and the licence" about_shows_version
finish
