#!/usr/bin/env bash
# Deleting a list that another Wordlark holds: the wait box with Cancel, Esc in it, and
# the lock let go while it is up.
source "$(dirname "$0")/lib.sh"

DELETE='Delete Spelling List'
WAIT='File in Use'

# hold_lock FILE: a lock on FILE (relative to $WORK) as another Wordlark on this computer
# holds it: its process runs until the case lets go.
hold_lock() {
    sleep 600 &
    HOLDER=$!
    echo "$HOLDER" >>"$E2E_PIDFILE"
    printf '%s\nsleep\n%s\n' "$HOLDER" "$(uname -n)" >"$WORK/$1.lock"
}

# let_go FILE: the other Wordlark ends and its lock goes.
let_go() {
    kill "$HOLDER" 2>/dev/null || true
    wait "$HOLDER" 2>/dev/null || true
    rm -f "$WORK/$1.lock"
}

# Deletes week2 by keys, up to the wait box.
delete_week2_into_the_wait() {
    start_app
    open_delete
    wait_active "$DELETE"
    key Tab Tab Tab
    key Down Down Down
    expect_selected "three arrows down" week2 --role list
    key Return
    wait_new_window "$DELETE" "" "the question after OK"
    key y
    wait_active "$WAIT" "the wait box after Yes"
    expect_label "Waiting for lists/week2.lst…" "the wait box"
    expect_focus "push button" Cancel "in the wait box"
}

escape_gives_up() {
    make_fixture
    hold_lock lists/week2.lst
    snapshot before
    delete_week2_into_the_wait
    import -window root "$CASE_DIR/wait-box.png" 2>/dev/null || true
    key Escape
    wait_window_gone "$WAIT" "Esc in the wait box"
    expect_back_to_main "Esc in the wait box asks nothing more"
    quit_app
    let_go lists/week2.lst
    rm -f "$CASE_DIR/snap-before/lists/week2.lst.lock"
    expect_same_tree before "Esc in the wait box"
}

lock_let_go_while_waiting() {
    make_fixture
    hold_lock lists/week2.lst
    delete_week2_into_the_wait
    let_go lists/week2.lst
    wait_window_gone "$WAIT" "the lock let go"
    expect_back_to_main "the list deleted once the lock was let go"
    quit_app
    [ ! -e "$WORK/lists/week2.lst" ] || fail "expected lists/week2.lst to be deleted; it is still there"
    [ -e "$WORK/lists/week1.lst" ] || fail "expected lists/week1.lst to stay"
}

run_case "Esc in the wait box gives up and deletes nothing" escape_gives_up
run_case "The wait ends by itself when the other Wordlark lets go" lock_let_go_while_waiting
finish
