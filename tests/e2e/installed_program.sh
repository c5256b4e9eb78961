#!/usr/bin/env bash
# The installed program, started as the desktop menu starts it: installed into a prefix
# of its own, run by its desktop entry's command in a fresh home. The first start seeds
# ~/.local/share/wordlark from the installed sample with no error box, and a new child
# takes a whole sample test by keyboard.
source "$(dirname "$0")/lib.sh"

# The build tree the program was built in: the nearest folder above it with a CMake cache.
BUILD="$(dirname "$WORDLARK_BIN")"
while [ ! -f "$BUILD/CMakeCache.txt" ] && [ "$BUILD" != / ]; do
    BUILD="$(dirname "$BUILD")"
done
PREFIX="$E2E_OUT/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$E2E_OUT/install.log" 2>&1 ||
    { echo "$E2E_NAME: cmake --install failed: $(tail -5 "$E2E_OUT/install.log")" >&2; exit 1; }
DESKTOP="$PREFIX/share/applications/org.wordlark.Wordlark.desktop"

# start_from_menu: runs the desktop entry's command as a launcher does, from the home
# folder with the prefix's bin on the PATH; $WORK becomes the folder it should run in.
start_from_menu() {
    local command
    command="$(sed -n 's/^Exec=//p' "$DESKTOP")"
    [ "$command" = "wordlark --user-data" ] || fail "expected the desktop entry to run 'wordlark --user-data'; it runs '$command'"
    PATH="$PREFIX/bin:$PATH" launch_app "$HOME" sh -c "exec $command"
    MAIN_WID="$(wait_window 'Wordlark')"
    wait_active 'Wordlark'
}

# visible_windows: the titles of the program's own visible windows, one a line.
visible_windows() {
    local w
    for w in $(xdotool search --onlyvisible --classname '^wordlark$' 2>/dev/null); do
        xdotool getwindowname "$w" 2>/dev/null || true
    done
}

first_start_from_the_menu() {
    export HOME="$CASE_DIR/home"
    mkdir -p "$HOME"
    unset XDG_DATA_HOME XDG_CONFIG_HOME
    WORK="$HOME/.local/share/wordlark"
    start_from_menu
    app_settle
    sleep 1 # an error box would come once the window has painted
    app_settle
    local windows
    windows="$(visible_windows)"
    [ "$windows" = "Wordlark" ] || fail "expected only the main window; the program shows: $(echo "$windows" | tr '\n' '|')"
    [ "$(active_title)" = Wordlark ] || fail "expected the main window to be active; '$(active_title)' is"
    [ "$(xprop -id "$MAIN_WID" WM_CLASS | sed 's/.*= //')" = '"wordlark", "Wordlark"' ] ||
        fail "expected the window class to match the desktop entry's StartupWMClass: $(xprop -id "$MAIN_WID" WM_CLASS)"

    # The seeded folder: the sample's lists, sounds and picture, and no child.
    [ -f "$WORK/wordlark.ini" ] || fail "expected $WORK/wordlark.ini to be made"
    expect_ini LastUser "" "(no last user)"
    expect_ini ListPath lists/
    local sample="$PREFIX/share/wordlark/sample" f
    for f in lists/animals.lst lists/food.lst lists/week1.lst wordlark.bmp sounds/cat.wav sounds/right0.wav; do
        cmp -s "$sample/$f" "$WORK/$f" || fail "expected $f to be copied from the installed sample"
    done
    [ "$(find "$WORK/sounds" -name '*.wav' | wc -l)" -eq "$(find "$sample/sounds" -name '*.wav' | wc -l)" ] ||
        fail "expected every sample sound to be copied"
    [ -d "$WORK/logs" ] || fail "expected an empty logs folder"
    [ -z "$(ls -A "$WORK/logs")" ] || fail "expected no log in a new folder; it has: $(ls "$WORK/logs")"

    # A new child takes the sample's first list by keyboard, every word right.
    open_take_test
    wait_active 'Wordlark Setup'
    type_text Mia
    key Return
    expect_label "Wordlark has no log for 'Mia' yet. Add Mia as a new child?" "a name with no log"
    key y
    wait_window_gone 'Wordlark Setup' "Yes to a new child"
    local word count=0 total instance=""
    total="$(tr -d '\r' <"$WORK/lists/animals.lst" | grep -c .)"
    while read -r word; do
        [ -n "$word" ] || continue
        count=$((count + 1))
        wait_new_window 'Wordlark - Taking Test' "$instance" "word $count"
        instance="$INSTANCE"
        expect_label "Word #$count of $total" "word $count's caption"
        type_text "$word"
        key Return
    done < <(tr -d '\r' <"$WORK/lists/animals.lst")
    wait_active 'Your Score' "the score at the end of the test"
    expect_label "100%" "the score of every word right"
    key Return
    wait_window_gone 'Your Score' "Enter in the score dialog"
    quit_app

    local line
    line="$(file_lines "$WORK/logs/Mia.log")"
    [[ "$line" =~ ^Mia\ animals\ 100\  ]] || fail "expected Mia's log to hold one line for animals at 100; it has '$line'"
    expect_ini LastUser Mia
    expect_app_silent
}

# Started again, the folder is not seeded again: the child and the log stay.
second_start_keeps_the_folder() {
    export HOME="$CASE_DIR/home"
    unset XDG_DATA_HOME XDG_CONFIG_HOME
    WORK="$HOME/.local/share/wordlark"
    mkdir -p "$WORK/logs"
    crlf_file "$WORK/wordlark.ini" \
        "LastUser=Sam" "LastList=mine" "WavePath=sounds/" "ListPath=lists/" \
        "LogPath=logs/" "LogReset=5" "StartupWave=0" "ExitWave=0" "BitmapOption=0"
    crlf_file "$WORK/lists/mine.lst" go said jump
    crlf_file "$WORK/logs/Sam.log" "Sam mine 80 3/7/2026  9:05a.m."
    snapshot before
    start_from_menu
    quit_app
    [ ! -e "$WORK/lists/animals.lst" ] || fail "expected a folder with settings not to be seeded again"
    expect_same_file logs/Sam.log before "the child's log"
    expect_same_file lists/mine.lst before "the parent's list"
}

# In German, the installed program finds its installed translation: the menu and the
# setup dialog speak German, and the keys follow the German menu.
the_installed_program_speaks_german() {
    export HOME="$CASE_DIR/home"
    mkdir -p "$HOME"
    unset XDG_DATA_HOME XDG_CONFIG_HOME LC_ALL LC_MESSAGES
    export LANG=de_DE.UTF-8 LANGUAGE=de
    start_from_menu
    key alt+t
    wait_active 'Wordlark – Test vorbereiten' "Alt+T, the German menu's Test machen"
    expect_label "Benutzer:" "the setup dialog's user label"
    expect_label "Wörterliste:" "the setup dialog's list label"
    key Escape Escape
    wait_window_gone 'Wordlark – Test vorbereiten' "Esc in the setup dialog"
    wait_active 'Wordlark'
    menu_command alt+d b
    wait_app_exit
    expect_app_silent
}

# A data folder that cannot be used: the program says why in a box of its own, and ends
# when it is closed, having shown no main window and changed nothing.
a_folder_that_cannot_be_used_is_refused() {
    export HOME="$CASE_DIR/home"
    mkdir -p "$HOME"
    printf 'not a folder' >"$HOME/notes"
    launch_app "$HOME" "$PREFIX/bin/wordlark" --data-dir notes
    wait_active 'Wordlark' "the message about the folder"
    expect_label "The data folder '$HOME/notes' is a file, not a folder." "the message"
    [ "$(visible_windows)" = Wordlark ] || fail "expected the message alone; the program shows: $(visible_windows | tr '\n' '|')"
    key Return
    local status=0
    wait_until not app_running || fail "expected the program to end once the message is closed"
    wait "$APP_PID" 2>/dev/null || status=$?
    APP_PID=""
    [ "$status" -eq 1 ] || fail "expected exit status 1; it was $status"
    [ "$(cat "$HOME/notes")" = "not a folder" ] || fail "expected the file to be left as it was"
    [ ! -e "$HOME/wordlark.ini" ] || fail "expected no settings file in the working directory"
}

# An option the program does not know: a line on standard error, status 2, no window.
an_unknown_option_is_refused() {
    local status=0 err
    err="$("$PREFIX/bin/wordlark" --user-dat 2>&1 >/dev/null)" || status=$?
    [ "$status" -eq 2 ] || fail "expected exit status 2; it was $status"
    [[ "$err" == *"Unknown option 'user-dat'"*"wordlark --help"* ]] || fail "expected the unknown option named and --help offered; it printed: $err"
    ! window_visible Wordlark || fail "expected no window"
}

run_case "first start from the menu seeds the folder, shows no error and takes a test" first_start_from_the_menu
run_case "a second start keeps the folder as it is" second_start_keeps_the_folder
run_case "the installed program speaks German" the_installed_program_speaks_german
run_case "a data folder that cannot be used is refused with a message" a_folder_that_cannot_be_used_is_refused
run_case "an unknown option is refused" an_unknown_option_is_refused
finish
