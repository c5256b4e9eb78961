#!/usr/bin/env bash
# Print Spelling List by keyboard: the list-only setup dialog, the preview, and Save as
# PDF through the file dialog; the files are read back with pdftotext.
source "$(dirname "$0")/lib.sh"

SETUP='Wordlark Setup'
PREVIEW='Print Spelling List: week2'
SAVE='Save as PDF'

command -v pdftotext >/dev/null || { echo "$E2E_NAME: pdftotext is missing" >&2; exit 2; }

# The program's documents folder is in a home of the case's own.
open_week2_preview() {
    make_fixture
    export HOME="$CASE_DIR/home"
    unset XDG_CONFIG_HOME
    mkdir -p "$HOME/Documents"
    snapshot before
    start_app
    wait_active 'Wordlark'
    menu_command alt+f s
    wait_active "$SETUP"
    key Tab Tab
    expect_focus list "Spelling Lists" "Tab, Tab from OK"
    key Down
    expect_selected "Down from week1" week2 --role list
    key Return
    wait_window_gone "$SETUP" "Enter in the list of spelling lists"
    wait_active "$PREVIEW" "the preview of week2"
}

# quit_by_closing: closes the main window by the window manager's Alt+F4, which ends the
# program as Exit does. The File menu has been used to print: Qt shows it again as a
# window of type normal, which menu_command would not recognise as a menu.
quit_by_closing() {
    wait_active 'Wordlark'
    key alt+F4
    wait_app_exit
}

# pdf_lines PATH: the text of a PDF as laid out, blanks squeezed, page breaks and empty lines
# dropped.
pdf_lines() { pdftotext -layout "$1" - | tr -d '\f' | tr -s ' ' | sed 's/^ //; s/ $//' | grep -v '^$'; }

expect_pdf() {
    local path="$1" want="$2" what="$3" seen
    [ -f "$path" ] || fail "$what: expected the file $path; the folder holds: $(ls -A "$(dirname "$path")" | tr '\n' ' ')"
    seen="$(pdf_lines "$path")"
    [ "$seen" = "$want" ] || fail "$what: expected the PDF to read '$(tr '\n' '|' <<<"$want")'; it reads '$(tr '\n' '|' <<<"$seen")'"
}

save_word_list_by_keys() {
    open_week2_preview
    expect_focus "radio button" "Word list" "when the preview opens"
    key Tab Tab
    expect_focus "push button" "Print…" "Tab, Tab from the form"
    key Tab
    expect_focus "push button" "Save as PDF…" "Tab from Print"
    key alt+d
    wait_active "$SAVE" "Alt+D in the preview"
    expect_focused_text "week2 - word list.pdf" "the file name offered"
    key Return
    wait_window_gone "$SAVE" "Enter in the file dialog"
    wait_active "$PREVIEW" "back in the preview after saving"
    expect_label_containing "Saved as '$HOME/Documents/week2 - word list.pdf'" "the line under the pages"
    key Escape
    wait_window_gone "$PREVIEW" "Esc in the preview"
    expect_back_to_main "Esc closes the preview"
    quit_by_closing
    expect_pdf "$HOME/Documents/week2 - word list.pdf" $'Spelling list: week2\n1. play\n2. house\n3. friend\nPage 1 of 1' \
        "the word list saved by keys"
    expect_ini LastList week2
}

test_sheet_named_by_keys() {
    open_week2_preview
    key alt+t
    expect_focus "radio button" "Test sheet" "Alt+T"
    key alt+d
    wait_active "$SAVE" "Alt+D in the preview"
    key Escape
    wait_window_gone "$SAVE" "Esc in the file dialog"
    wait_active "$PREVIEW" "back in the preview after Esc"
    [ -z "$(ls -A "$HOME/Documents")" ] || fail "Esc in the file dialog: expected nothing written; Documents holds $(ls -A "$HOME/Documents" | tr '\n' ' ')"
    key alt+d
    wait_active "$SAVE" "Alt+D again"
    key ctrl+a
    type_text sheet
    key Return
    wait_window_gone "$SAVE" "Enter in the file dialog"
    wait_active "$PREVIEW" "back in the preview after saving"
    key Escape
    expect_back_to_main "Esc closes the preview"
    quit_by_closing
    expect_pdf "$HOME/Documents/sheet.pdf" $'Spelling test: week2\nName Date\n1.\n2.\n3.\nPage 1 of 1' \
        "the test sheet saved by keys"
    expect_same_tree before "printing leaves the working folder as it was"
}

print_without_a_printer() {
    open_week2_preview
    key alt+p
    wait_active 'Print' "Alt+P with no printer installed"
    expect_label_containing "No printer is installed." "the message"
    key Return
    wait_active "$SAVE" "after the message"
    key Return
    wait_window_gone "$SAVE" "Enter in the file dialog"
    wait_active "$PREVIEW" "back in the preview"
    key Return
    wait_window_gone "$PREVIEW" "Enter presses Close"
    expect_back_to_main "the preview closed"
    quit_by_closing
    expect_pdf "$HOME/Documents/week2 - word list.pdf" $'Spelling list: week2\n1. play\n2. house\n3. friend\nPage 1 of 1' \
        "the word list saved instead of printed"
}

run_case "File, Print Spelling List, Alt+D and Enter save the word list as a PDF" save_word_list_by_keys
run_case "Alt+T takes the test sheet; Esc in the file dialog writes nothing; a typed name is saved" test_sheet_named_by_keys
run_case "Alt+P with no printer says so and saves a PDF instead" print_without_a_printer
finish
