#!/usr/bin/env bash
# Print Setup and Print Event Log by keyboard: the page setup holds for the PDF that
# follows; the log's PDF has the table, the average and the chart's legend.
source "$(dirname "$0")/lib.sh"

SETUP='Print Setup'
USER_DLG='Input User Name'
PREVIEW='Print Event Log: Sam'
SAVE='Save as PDF'

command -v pdftotext >/dev/null || { echo "$E2E_NAME: pdftotext is missing" >&2; exit 2; }

start_in_own_home() {
    make_fixture
    export HOME="$CASE_DIR/home"
    unset XDG_CONFIG_HOME
    mkdir -p "$HOME"
    snapshot before
    start_app
}

quit_by_closing() {
    wait_active 'Wordlark'
    key alt+F4
    wait_app_exit
}

save_log_pdf() {
    file_menu e
    wait_active "$USER_DLG"
    key Return
    wait_active "$PREVIEW" "the preview of Sam's log"
    # The pages have the focus (no choice of forms for a log): Tab goes on to Print.
    key Tab
    expect_focus "push button" "Print…" "Tab from the pages"
    key alt+d
    wait_active "$SAVE" "Alt+D in the preview"
    expect_focused_text "Sam - log.pdf" "the file name offered"
    key Return
    wait_window_gone "$SAVE" "Enter in the file dialog"
    wait_active "$PREVIEW" "back in the preview"
    key Escape
    wait_window_gone "$PREVIEW" "Esc in the preview"
}

setup_then_log() {
    start_in_own_home
    file_menu p
    wait_active "$SETUP"
    expect_focus "combo box" "Paper size" "when Print Setup opens"
    key Down
    key Tab
    expect_focus "radio button" Portrait "Tab from the paper size"
    key Right
    expect_focus "radio button" Landscape "Right from Portrait"
    key Return
    wait_window_gone "$SETUP" "Enter in Print Setup"
    save_log_pdf
    quit_by_closing
    local size text
    size="$(pdfinfo "$HOME/Sam - log.pdf" | sed -n 's/^Page size: *//p')"
    [[ "$size" == "792 x 612 pts (letter)"* ]] || fail "expected Letter on its side after Print Setup; the PDF's pages are $size"
    text="$(pdftotext -layout "$HOME/Sam - log.pdf" - | tr -s ' ' | sed 's/^ //; s/ $//')"
    local want
    for want in "Event log: Sam" "week1 80 3/7/2026 9:05 a.m." "food 90 3/8/2026 10:15 p.m." \
        "week2 70 3/9/2026 12:40 p.m." "Average score for Sam: 80" "Scores over time"; do
        grep -qxF -- "$want" <<<"$text" || fail "expected the log's PDF to hold '$want'; it reads: $(tr '\n' '|' <<<"$text")"
    done
    # The legend, after the chart's title, names each list.
    sed -n '/Scores over time/,$p' <<<"$text" | grep -q 'week1.*food.*week2' ||
        fail "expected a legend naming week1, food and week2; the chart reads: $(sed -n '/Scores over time/,$p' <<<"$text" | tr '\n' '|')"
    expect_same_tree before "printing the log leaves the working folder as it was"
}

setup_escape_keeps_a4() {
    start_in_own_home
    file_menu p
    wait_active "$SETUP"
    key Down Tab Right Escape
    wait_window_gone "$SETUP" "Esc in Print Setup"
    save_log_pdf
    quit_by_closing
    local size
    size="$(pdfinfo "$HOME/Sam - log.pdf" | sed -n 's/^Page size: *//p')"
    [[ "$size" == "595 x 842 pts (A4)"* ]] || fail "expected A4 upright after Esc in Print Setup; the PDF's pages are $size"
    expect_settings_as_snapshot before "Print Setup is no setting"
}

run_case "Print Setup by keys holds for the event log saved as PDF" setup_then_log
run_case "Esc in Print Setup keeps A4 upright, and nothing goes into the settings" setup_escape_keeps_a4
finish
