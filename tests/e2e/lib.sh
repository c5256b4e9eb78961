# Shared helpers of the keyboard tests. Every test script sources this file:
#
#     bash tests/e2e/session.sh bash tests/e2e/<name>.sh /path/to/wordlark
#
# (or with WORDLARK_BIN set instead of the argument). The scripts drive the real program
# with X key events, as a person at the keyboard does, and check the files it leaves.
#
# A script is a list of cases, each run by `run_case TITLE FUNCTION` in a subshell of its
# own, with a fresh working directory and a fresh program. A check that does not hold
# calls `fail`, which prints a FAIL line saying what was expected and what was seen,
# saves a screenshot and the window list into the case's output folder and ends the case.
# The script ends with a summary and a non-zero status if any case failed.
#
# Output goes to $E2E_OUT_DIR/<script name>/ (default ${TMPDIR:-/tmp}/wordlark-e2e).

set -uo pipefail

E2E_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_NAME="$(basename "$0" .sh)"
E2E_PY=/usr/bin/python3
E2E_A11Y="$E2E_HERE/a11y.py"
E2E_SOUNDS="$E2E_HERE/../../sample/sounds"
# Deadline, in seconds, for anything the program is waited for.
E2E_WAIT="${E2E_WAIT:-10}"

WORDLARK_BIN="${1:-${WORDLARK_BIN:-}}"
if [ -z "$WORDLARK_BIN" ] || [ ! -x "$WORDLARK_BIN" ]; then
    echo "usage: bash tests/e2e/session.sh bash $0 /path/to/wordlark" >&2
    echo "(or set WORDLARK_BIN); got '${WORDLARK_BIN}'" >&2
    exit 2
fi
WORDLARK_BIN="$(cd "$(dirname "$WORDLARK_BIN")" && pwd)/$(basename "$WORDLARK_BIN")"
if [ -z "${DISPLAY:-}" ]; then
    echo "$E2E_NAME: no DISPLAY; run me through tests/e2e/session.sh" >&2
    exit 2
fi
for tool in xdotool xwininfo xprop import; do
    command -v "$tool" >/dev/null || { echo "$E2E_NAME: $tool is missing" >&2; exit 2; }
done

E2E_OUT="${E2E_OUT_DIR:-${TMPDIR:-/tmp}/wordlark-e2e}/$E2E_NAME"
rm -rf --one-file-system "$E2E_OUT"
mkdir -p "$E2E_OUT"

E2E_PASSED=()
E2E_FAILED=()

# Every program started by any case, so the script's own exit stops leftovers too.
E2E_PIDFILE="$E2E_OUT/pids"
: >"$E2E_PIDFILE"
e2e_script_cleanup() {
    local pid
    while read -r pid; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done <"$E2E_PIDFILE"
}
trap e2e_script_cleanup EXIT INT TERM

# ---------------------------------------------------------------------------------------
# Cases

CASE_TITLE=""
CASE_DIR=""
WORK=""
APP_PID=""

# run_case TITLE FUNCTION: runs FUNCTION in a subshell with CASE_DIR, WORK and a trap that
# stops the program it starts.
run_case() {
    local title="$1" fn="$2" slug status
    slug="$(printf '%s' "$title" | tr -c 'A-Za-z0-9' '_' | sed 's/__*/_/g; s/_$//' | cut -c1-60)"
    (
        CASE_TITLE="$title"
        CASE_DIR="$E2E_OUT/$slug"
        WORK="$CASE_DIR/work"
        mkdir -p "$CASE_DIR"
        trap 'e2e_case_exit' EXIT
        trap 'e2e_unexpected $LINENO "$BASH_COMMAND"' ERR
        set -eE
        "$fn"
    )
    status=$?
    if [ "$status" -eq 0 ]; then
        echo "PASS: $E2E_NAME: $title"
        E2E_PASSED+=("$title")
    else
        E2E_FAILED+=("$title")
    fi
}

e2e_case_exit() {
    local status=$?
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
        local i
        for i in $(seq 50); do
            kill -0 "$APP_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$APP_PID" 2>/dev/null || true
    fi
    exit "$status"
}

e2e_unexpected() {
    trap - ERR
    fail "a step of the test itself failed (line $1: $2)"
}

# fail MESSAGE: the case fails with MESSAGE; a screenshot and the visible windows are kept.
fail() {
    trap - ERR
    echo "FAIL: $E2E_NAME: $CASE_TITLE: $*"
    if [ -n "$CASE_DIR" ]; then
        import -window root "$CASE_DIR/failure.png" 2>/dev/null || true
        {
            echo "active window: $(active_title)"
            echo "visible windows:"
            local w
            for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
                echo "  $w '$(xdotool getwindowname "$w" 2>/dev/null)'"
            done
            echo "window manager: $(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1)"
            echo "active: $(xprop -root _NET_ACTIVE_WINDOW 2>&1)"
            xwininfo -root -tree 2>&1 | grep -v 'has no name'
        } >"$CASE_DIR/windows.txt" 2>&1
        if app_running; then
            "$E2E_PY" "$E2E_A11Y" dump --pid "$APP_PID" --timeout 3 >"$CASE_DIR/a11y.txt" 2>&1 || true
        fi
        echo "      see $CASE_DIR: failure.png (screenshot), windows.txt, a11y.txt, app.log"
    fi
    exit 1
}

# note MESSAGE: a line of progress in the output.
note() { echo "      $*"; }

# wait_until [--seconds N] [--while-running] COMMAND...: runs COMMAND every 50 ms until it
# succeeds; false once E2E_WAIT (or N) seconds have passed without, and with
# --while-running as soon as the program has ended. The caller fails with what it expected
# and what is seen by then, which the message works out only once the wait has failed:
#
#     wait_until window_visible "$TITLE" || fail "expected ...; the active window is '$(active_title)'"
wait_until() {
    local seconds="$E2E_WAIT" while_running=""
    while :; do
        case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --while-running) while_running=1; shift ;;
        *) break ;;
        esac
    done
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ -z "$while_running" ] || app_running || return 1
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# not COMMAND...: true when COMMAND fails, for waits: wait_until not app_running.
not() { ! "$@"; }

# finish: prints the summary; the script's status is 1 if any case failed.
finish() {
    echo "$E2E_NAME: ${#E2E_PASSED[@]} passed, ${#E2E_FAILED[@]} failed"
    local t
    for t in "${E2E_FAILED[@]}"; do
        echo "  failed: $t"
    done
    [ "${#E2E_FAILED[@]}" -eq 0 ]
}

# ---------------------------------------------------------------------------------------
# Fixtures

# crlf_file PATH LINE...: writes the lines with CR LF line ends, as the program does.
crlf_file() {
    local path="$1"
    shift
    mkdir -p "$(dirname "$path")"
    : >"$path"
    local line
    for line in "$@"; do
        printf '%s\r\n' "$line" >>"$path"
    done
}

# make_fixture [--sounds]: a fresh working directory in $WORK: users Alice and Sam with
# their logs, LastUser Sam, lists week1, week2 and food (week1 current), no start-up or
# exit sound, no background picture. With --sounds the sample sounds are copied too,
# otherwise every sound is missing and silent.
make_fixture() {
    rm -rf --one-file-system "$WORK"
    mkdir -p "$WORK/lists" "$WORK/logs" "$WORK/sounds"
    crlf_file "$WORK/wordlark.ini" \
        "LastUser=Sam" "LastList=week1" "WavePath=sounds/" "ListPath=lists/" \
        "LogPath=logs/" "LogReset=5" "StartupWave=0" "ExitWave=0" "BitmapOption=0"
    crlf_file "$WORK/lists/week1.lst" go said jump
    crlf_file "$WORK/lists/week2.lst" play house friend
    crlf_file "$WORK/lists/food.lst" apple milk cake
    crlf_file "$WORK/logs/Alice.log" \
        "Alice week2 100 3/1/2026  9:00a.m." \
        "Alice food 50 3/2/2026 10:30a.m."
    crlf_file "$WORK/logs/Sam.log" \
        "Sam week1 80 3/7/2026  9:05a.m." \
        "Sam food 90 3/8/2026 10:15p.m." \
        "Sam week2 70 3/9/2026 12:40p.m."
    if [ "${1:-}" = "--sounds" ]; then
        cp "$E2E_SOUNDS"/*.wav "$WORK/sounds/"
    fi
}

# snapshot NAME: keeps a copy of every file of $WORK as it is now, to compare with later.
snapshot() {
    rm -rf --one-file-system "$CASE_DIR/snap-$1"
    cp -a "$WORK" "$CASE_DIR/snap-$1"
}

# ---------------------------------------------------------------------------------------
# Checks on files

# file_lines PATH: the lines of a file without their CR.
file_lines() { tr -d '\r' <"$1"; }

# expect_same_file PATH SNAPSHOT WHAT: PATH (relative to $WORK) is byte for byte as it
# was in the snapshot.
expect_same_file() {
    local rel="$1" snap="$CASE_DIR/snap-$2" what="$3"
    if [ ! -e "$snap/$rel" ]; then
        [ ! -e "$WORK/$rel" ] || fail "$what: expected no file $rel, but it exists: $(head -c 300 "$WORK/$rel")"
        return 0
    fi
    [ -e "$WORK/$rel" ] || fail "$what: expected $rel to be kept, but it is gone"
    if ! cmp -s "$snap/$rel" "$WORK/$rel"; then
        fail "$what: expected $rel unchanged; it changed: $(diff <(file_lines "$snap/$rel") <(file_lines "$WORK/$rel") | head -20 | tr '\n' '|')"
    fi
}

# expect_no_new_files SNAPSHOT WHAT: no file was added to or removed from $WORK.
expect_same_tree() {
    local snap="$CASE_DIR/snap-$1" what="$2" before after
    before="$(cd "$snap" && find . -type f | sort)"
    after="$(cd "$WORK" && find . -type f | sort)"
    if [ "$before" != "$after" ]; then
        fail "$what: expected the same files as before; added/removed: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | tr '\n' ' ')"
    fi
}

# ini_values PATH: the settings as sorted key=value lines, line ends ignored.
ini_values() { tr -d '\r' <"$1" | grep -v '^[[:space:]]*$' | sort; }

# expect_settings_as_snapshot SNAPSHOT WHAT: wordlark.ini holds the same values as before.
expect_settings_as_snapshot() {
    local snap="$CASE_DIR/snap-$1" what="$2"
    if [ "$(ini_values "$snap/wordlark.ini")" != "$(ini_values "$WORK/wordlark.ini")" ]; then
        fail "$what: expected wordlark.ini to keep its values; it changed: $(diff <(ini_values "$snap/wordlark.ini") <(ini_values "$WORK/wordlark.ini") | grep '^[<>]' | tr '\n' ' ')"
    fi
}

# ini_value KEY: the value of KEY in $WORK/wordlark.ini.
ini_value() { tr -d '\r' <"$WORK/wordlark.ini" | sed -n "s/^$1=//p" | head -1; }

# expect_ini KEY VALUE [WHEN]: wordlark.ini sets KEY to VALUE; WHEN tells the failure
# message after what, or why ("after OK", "(the first list left)").
expect_ini() {
    local key="$1" value="$2" when="${3:+ $3}" seen
    seen="$(ini_value "$key")"
    [ "$seen" = "$value" ] || fail "expected $key=$value$when; wordlark.ini has $key='$seen'"
}

# ---------------------------------------------------------------------------------------
# The program and its windows

# launch_app DIR COMMAND...: starts COMMAND in DIR, its output in the case's app.log, as
# the program the case's checks and exit look at.
launch_app() {
    local dir="$1"
    shift
    (cd "$dir" && exec "$@" >"$CASE_DIR/app.log" 2>&1) &
    APP_PID=$!
    echo "$APP_PID" >>"$E2E_PIDFILE"
}

# start_app: starts the program in $WORK and waits until its main window is active.
start_app() {
    launch_app "$WORK" "$WORDLARK_BIN"
    MAIN_WID="$(wait_window 'Wordlark')"
    wait_active 'Wordlark'
}

# expect_app_silent: the program printed nothing on its standard output or error.
expect_app_silent() {
    [ ! -s "$CASE_DIR/app.log" ] || fail "expected the program to print nothing; it printed: $(head -c 500 "$CASE_DIR/app.log")"
}

# app_running: true while the program started by start_app runs.
app_running() { [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; }

# quit_app: File, Exit by keyboard; waits until the program has ended (the settings are
# written at exit).
quit_app() {
    wait_active 'Wordlark'
    menu_command alt+f x
    wait_app_exit
}

# wait_app_exit: waits until the program has ended by itself.
wait_app_exit() {
    wait_until not app_running ||
        fail "expected the program to end, but it still runs after ${E2E_WAIT}s (active window: '$(active_title)')"
    local status=0
    wait "$APP_PID" 2>/dev/null || status=$?
    APP_PID=""
    [ "$status" -eq 0 ] || fail "expected the program to end normally; its exit status was $status (see $CASE_DIR/app.log)"
}

# title_regex TITLE: an anchored regular expression matching exactly TITLE.
title_regex() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|/]/\\&/g')"; }

# wait_window TITLE: prints the id of a visible window of exactly that title, waiting for
# it to appear.
wait_window() {
    local title="$1" wid
    app_running || fail "expected a window '$title', but the program is not running"
    wid="$(timeout "$E2E_WAIT" xdotool search --sync --onlyvisible --name "$(title_regex "$title")" 2>/dev/null | head -1)" || true
    [ -n "$wid" ] || fail "expected a window '$title' within ${E2E_WAIT}s; active window is '$(active_title)'"
    echo "$wid"
}

# active_title: the title of the window that has the keyboard focus, or "(none)".
active_title() {
    local wid
    wid="$(xdotool getactivewindow 2>/dev/null)" || { echo "(none)"; return 0; }
    xdotool getwindowname "$wid" 2>/dev/null || echo "(unnamed $wid)"
}

# window_active TITLE: true when the active window, which receives the keys, is the one
# titled TITLE, and the X input focus is on it.
window_active() {
    local wid focus
    wid="$(xdotool getactivewindow 2>/dev/null)" || return 1
    [ -n "$wid" ] && [ "$(xdotool getwindowname "$wid" 2>/dev/null)" = "$1" ] || return 1
    focus="$(xdotool getwindowfocus -f 2>/dev/null)" || return 1
    [ "$focus" = "$wid" ]
}

# wait_active TITLE [WHAT]: waits until the window titled TITLE is active and has the focus.
wait_active() {
    local title="$1" what="${2:+$2: }"
    wait_until --while-running window_active "$title" && return 0
    app_running || fail "${what}expected the window '$title' to be active, but the program has ended"
    fail "${what}expected the window '$title' to be active within ${E2E_WAIT}s; the active window is '$(active_title)'"
}

# window_instance TITLE: "window:frame" of the visible window of that title, or nothing.
# A dialog shown again (the next try of a word) is a new instance: the window manager
# gives it a new frame even when the program reuses its window.
window_instance() {
    local wid parent
    wid="$(xdotool search --onlyvisible --name "$(title_regex "$1")" 2>/dev/null | head -1)" || return 0
    [ -n "$wid" ] || return 0
    parent="$(xwininfo -children -id "$wid" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
    echo "$wid:$parent"
}

# new_instance_shown TITLE OLD ROOT: true when a window of that title is shown, framed by
# the window manager (its parent is not ROOT), that is not the instance OLD; sets NEW_INSTANCE
# to it.
new_instance_shown() {
    local now
    now="$(window_instance "$1")"
    [ -n "$now" ] && [ "$now" != "$2" ] && [ "${now#*:}" != "$3" ] && [ -n "${now#*:}" ] || return 1
    NEW_INSTANCE="$now"
}

# wait_new_window TITLE OLD WHAT: waits until a window of that title is shown that is not
# the instance OLD, and is active; sets INSTANCE to it.
wait_new_window() {
    local title="$1" old="$2" what="$3" root
    root="$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')"
    if ! wait_until --while-running new_instance_shown "$title" "$old" "$root"; then
        app_running || fail "$what: expected the window '$title' to open again, but the program has ended"
        fail "$what: expected the window '$title' to open again within ${E2E_WAIT}s; the active window is '$(active_title)'"
    fi
    wait_active "$title" "$what"
    INSTANCE="$NEW_INSTANCE"
}

# window_visible TITLE: true when a window of exactly that title is visible.
window_visible() {
    xdotool search --onlyvisible --name "$(title_regex "$1")" >/dev/null 2>&1
}

# wait_window_gone TITLE [WHAT]: waits until no window of that title is visible.
wait_window_gone() {
    local title="$1" what="${2:-}"
    wait_until not window_visible "$title" ||
        fail "${what:+$what: }expected the window '$title' to close within ${E2E_WAIT}s, but it is still shown"
}

# expect_window_stays TITLE WHAT: the window is still shown after the program has handled
# every event sent so far (checked by a round trip through its event loop).
expect_window_stays() {
    local title="$1" what="$2"
    app_settle
    window_visible "$title" || fail "$what: expected the window '$title' to stay open, but it closed (active window: '$(active_title)')"
}

# app_settle: waits until the program has handled the events sent so far. An X round trip
# to the server, then an AT-SPI call answered by the program's own event loop.
app_settle() {
    xdotool getactivewindow >/dev/null 2>&1 || true
    "$E2E_PY" "$E2E_A11Y" ping --pid "$APP_PID" >/dev/null 2>&1 || true
}

# popup_shown KIND: true when a pop-up window of the program is shown: KIND "menu" for a
# menu, "list" for the dropped-down list of a combo box (an override-redirect window that
# is neither a menu nor a tooltip).
popup_shown() {
    local kind="$1" w type
    for w in $(xdotool search --onlyvisible --classname '^wordlark$' 2>/dev/null); do
        type="$(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null)" || continue
        case "$kind" in
        menu)
            [[ "$type" == *_MENU* ]] && return 0
            ;;
        list)
            [[ "$type" == *_MENU* || "$type" == *TOOLTIP* ]] && continue
            xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
            ;;
        esac
    done
    return 1
}

# wait_popup KIND WHAT / wait_no_popup KIND WHAT: wait for a menu or drop-down list to be
# shown, or to be gone.
wait_popup() {
    wait_until popup_shown "$1" ||
        fail "$2: expected a drop-down $1 to be shown within ${E2E_WAIT}s; none is shown"
}
wait_no_popup() {
    wait_until not popup_shown "$1" ||
        fail "$2: expected the drop-down $1 to close within ${E2E_WAIT}s; it is still shown"
}

# ---------------------------------------------------------------------------------------
# Keys

# key KEY...: presses keys in the window that has the focus, e.g. key Tab Tab Return.
key() { xdotool key --clearmodifiers --delay 40 "$@"; }

# type_text TEXT: types TEXT in the window that has the focus.
type_text() { xdotool type --clearmodifiers --delay 30 -- "$1"; }

# menu_command ALT-KEY LETTER: opens a menu by its mnemonic, waits until it is shown, then
# picks the item by its mnemonic letter.
menu_command() {
    key "$1"
    wait_popup menu "menu $1"
    key "$2"
}

# file_menu LETTER: the File menu by Alt+F, then its item. Once a File command has run,
# Qt shows the menu again as an override-redirect window of type normal, which
# menu_command does not take for a menu: any pop-up of the program is waited for.
file_menu() {
    wait_active 'Wordlark'
    key alt+f
    wait_until popup_shown_of_any_kind || fail "expected the File menu within ${E2E_WAIT}s"
    key "$1"
}
popup_shown_of_any_kind() { popup_shown menu || popup_shown list; }

# Menu commands of the main window.
open_take_test() { wait_active 'Wordlark'; key alt+t; }
open_create() { wait_active 'Wordlark'; menu_command alt+u c; }
open_view_edit() { wait_active 'Wordlark'; menu_command alt+u v; }
open_delete() { wait_active 'Wordlark'; menu_command alt+u d; }
open_view_log() { wait_active 'Wordlark'; menu_command alt+u l; }
open_reset_log() { wait_active 'Wordlark'; menu_command alt+u r; }
open_options() { wait_active 'Wordlark'; key alt+o; }
open_about() { wait_active 'Wordlark'; key alt+a; }

# open_test_setup: Take Test from the main window; waits until its setup dialog is active
# with the user list dropped down, as it opens.
open_test_setup() {
    open_take_test
    wait_active 'Wordlark Setup'
    wait_popup list "the user list when the setup dialog opens"
}

# ---------------------------------------------------------------------------------------
# Accessibility: which control has the focus, what is selected

# a11y ARGS...: runs the accessibility helper for the program.
a11y() { "$E2E_PY" "$E2E_A11Y" "$@" --pid "$APP_PID" --window "$(active_title)"; }

# expect_focus ROLE NAME WHAT: waits until the control with the keyboard focus has the
# given accessible role and name (e.g. "push button" "Cancel"). When the focus is on the
# only control of that role in the window but its accessible name differs, the focus is
# where it should be: a note says so (accessible_names.sh checks the names).
expect_focus() {
    local role="$1" name="$2" what="$3" seen status=0
    seen="$(a11y wait-focus --role "$role" --name "$name" --timeout "$E2E_WAIT" 2>&1)" || status=$?
    case "$status" in
    0) ;;
    3) note "note: the focused $role is named '$seen', not '$name'" ;;
    *) fail "$what: expected the focus on the $role '$name'; it is on $seen" ;;
    esac
}

# expect_combo WHAT [--text T] [--highlighted H] [--expanded yes|no]: waits until the
# window's combo box shows text T, highlights H in its list, is dropped down or not.
expect_combo() {
    local what="$1" seen
    shift
    if ! seen="$(a11y wait-combo "$@" --timeout "$E2E_WAIT" 2>&1)"; then
        fail "$what: expected the user box with $*; it has $seen"
    fi
}

# focused: prints the focused control as "role 'name'".
focused() { a11y focus 2>&1 || true; }

# focused_text_is TEXT: true when the focused control holds TEXT.
focused_text_is() { [ "$(a11y focused-text 2>&1)" = "$1" ]; }

# expect_focused_text TEXT WHAT: waits until the focused control holds TEXT.
expect_focused_text() {
    wait_until focused_text_is "$1" ||
        fail "$2: expected the focused control to hold '$1'; it holds '$(a11y focused-text 2>&1)'"
}

# expect_label TEXT WHAT / expect_label_containing TEXT WHAT: the active window shows a
# label that is exactly TEXT / that contains TEXT.
expect_label() { expect_label_matching -qxF "$1" "$2" "the text '$1'"; }
expect_label_containing() { expect_label_matching -qF "$1" "$2" "a text containing '$1'"; }

# label_matches GREP-FLAGS TEXT: true when a label of the active window matches.
label_matches() { grep "$1" -- "$2" <<<"$(a11y labels 2>&1)"; }

# expect_label_matching GREP-FLAGS TEXT WHAT WANTED: waits until a label matches.
expect_label_matching() {
    local flags="$1" text="$2" what="$3" wanted="$4"
    wait_until label_matches "$flags" "$text" ||
        fail "$what: expected $wanted in the window '$(active_title)'; it shows: $(a11y labels 2>&1 | tr '\n' '|')"
}

# expect_selected WHAT TEXT [--role R] [--name N]: waits until the selection of the list
# (by default the window's first list) is exactly TEXT; an empty TEXT: nothing selected.
expect_selected() {
    local what="$1" text="$2" seen
    shift 2
    [ "$#" -gt 0 ] || set -- --role list
    if ! seen="$(a11y wait-selected "$@" --text "$text" --timeout "$E2E_WAIT" 2>&1)"; then
        fail "$what: expected the list's selection to be '${text}'; it is '$seen'"
    fi
}

# expect_back_to_main WHAT [TITLE...]: the dialog has closed and the main window has the
# focus again, with none of the windows TITLE... shown.
expect_back_to_main() {
    local what="$1" t
    shift
    wait_active 'Wordlark'
    app_settle
    for t in "$@"; do
        if window_visible "$t"; then
            fail "$what: expected no window '$t' to open, but it is shown"
        fi
    done
}
