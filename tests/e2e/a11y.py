#!/usr/bin/python3
"""Reads the program's accessibility tree (AT-SPI) for the keyboard tests.

    a11y.py focus --pid PID                    the focused control: role 'name'
    a11y.py wait-focus --pid PID --role R --name N [--timeout S]
    a11y.py controls --pid PID                 the active window's focusable controls
    a11y.py selected --pid PID --role R --name LIST    selected items of a list, one a line
    a11y.py wait-selected --pid PID [--role R] [--name LIST] --text T [--timeout S]
    a11y.py combo --pid PID [--name N]        a combo box's text, highlighted entry, state
    a11y.py wait-combo --pid PID [--text T] [--highlighted H] [--expanded yes|no]
    a11y.py unnamed --pid PID                  focusable controls without a name
    a11y.py labels --pid PID                   the texts shown by the window's labels
    a11y.py focused-text --pid PID             the text in the focused control
    a11y.py dump --pid PID                     the whole tree, for a failure report
    a11y.py ping --pid PID                     a round trip through the program

Every command but ping takes --window TITLE, the window to look in (by default the
one AT-SPI calls active).

Run it with /usr/bin/python3 (the system's, which has pyatspi). Exit status 0 on
success; 1 when a wait ran out (the last thing seen is printed); 2 when the program
is not on the accessibility bus.
"""

import argparse
import sys
import time

import pyatspi

# Roles of the controls a person can put the focus on.
CONTROL_ROLES = {
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER,
}
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW,
                pyatspi.ROLE_ALERT}
# Parts of a control (viewports, scroll areas) that report the control's focus as theirs.
PART_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_PANE,
              pyatspi.ROLE_VIEWPORT, pyatspi.ROLE_SCROLL_BAR}
# Items inside a list; the list itself is the control.
ITEM_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM}


class NotFound(Exception):
    pass


def find_app(pid, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None:
                continue
            try:
                if app.get_process_id() == pid:
                    return app
            except Exception:
                continue
        if time.monotonic() >= deadline:
            raise NotFound("program %d is not on the accessibility bus" % pid)
        time.sleep(0.1)


def children(obj):
    try:
        n = obj.childCount
    except Exception:
        return []
    out = []
    for i in range(n):
        try:
            c = obj.getChildAtIndex(i)
        except Exception:
            c = None
        if c is not None:
            out.append(c)
    return out


def states(obj):
    try:
        return obj.getState()
    except Exception:
        return None


def has(obj, state):
    s = states(obj)
    return s is not None and s.contains(state)


def walk(obj, depth=0, max_depth=30):
    """Every showing descendant, depth first, in the tree's order."""
    yield obj
    if depth >= max_depth:
        return
    for c in children(obj):
        if c.getRole() in ITEM_ROLES:
            continue
        if not has(c, pyatspi.STATE_SHOWING) and not has(c, pyatspi.STATE_FOCUSED):
            continue
        yield from walk(c, depth + 1, max_depth)


# The title of the window that has the keyboard focus, as the X server sees it; set from
# --window. AT-SPI's own "active" state is kept by the main window while a dialog is up.
WINDOW = None


def windows(app):
    wins = [w for w in children(app) if has(w, pyatspi.STATE_SHOWING)]
    if WINDOW is not None:
        wins = [w for w in wins if (w.name or "") == WINDOW]
    return wins


def active_window(app):
    wins = windows(app)
    if WINDOW is not None:
        if not wins:
            raise NotFound("no window '%s'" % WINDOW)
        return wins[-1]
    for w in wins:
        if has(w, pyatspi.STATE_ACTIVE):
            return w
    raise NotFound("no active window")


def control_of(obj):
    """The control a focused object belongs to: the text field inside an editable
    combo box counts as the combo box."""
    parent = obj.parent
    if parent is not None and parent.getRole() == pyatspi.ROLE_COMBO_BOX:
        return parent
    return obj


def describe(obj):
    return "%s '%s'" % (obj.getRoleName(), obj.name or "")


def focused(app):
    app.clear_cache()
    found = None
    for w in [active_window(app)]:
        for o in walk(w):
            if o is w:
                continue
            # A text box's viewport says it is focused too: it is part of the box.
            if has(o, pyatspi.STATE_FOCUSED) and o.getRole() not in WINDOW_ROLES \
                    and o.getRole() not in PART_ROLES:
                found = o
    if found is None:
        raise NotFound("no focused control")
    return control_of(found)


def window_title(obj):
    o = obj
    while o is not None and o.getRole() not in WINDOW_ROLES:
        o = o.parent
    return o.name if o is not None else "?"


def focus_text(app):
    try:
        f = focused(app)
    except NotFound as e:
        return str(e)
    return "%s in '%s'" % (describe(f), window_title(f))


def controls(app):
    app.clear_cache()
    w = active_window(app)
    out = []
    for o in walk(w):
        if o is w or o.getRole() not in CONTROL_ROLES:
            continue
        if not has(o, pyatspi.STATE_FOCUSABLE):
            continue
        # The text field of an editable combo box is part of the combo box.
        p = o.parent
        if p is not None and p.getRole() == pyatspi.ROLE_COMBO_BOX:
            continue
        out.append(o)
    return w, out


def find_control(app, role=None, name=None):
    """The first control of the active window with that role name and/or accessible name."""
    app.clear_cache()
    w = active_window(app)
    for o in walk(w):
        if o is w or o.getRole() not in CONTROL_ROLES:
            continue
        p = o.parent
        if p is not None and p.getRole() == pyatspi.ROLE_COMBO_BOX:
            continue
        if role is not None and o.getRoleName() != role:
            continue
        if name is not None and (o.name or "") != name:
            continue
        return o
    raise NotFound("no %s%s in '%s'" % (role or "control",
                                        " named '%s'" % name if name is not None else "",
                                        w.name))


def text_of(obj):
    try:
        t = obj.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return obj.name or ""


def combo_state(combo):
    """(text in the box, highlighted entry of its list, dropped down?)"""
    text = None
    highlighted = None  # unknown when the box does not expose its list
    for c in children(combo):
        if c.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            text = text_of(c)
        elif c.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX):
            highlighted = "|".join(selected_texts(c))
    if text is None:
        text = combo.name or ""
    return text, highlighted, has(combo, pyatspi.STATE_EXPANDED)


def selected_texts(obj):
    """The texts of the selected items of a list, in the list's order."""
    out = []
    for c in children(obj):
        if c.getRole() in ITEM_ROLES and has(c, pyatspi.STATE_SELECTED):
            out.append(c.name or "")
    return out


def dump(obj, depth=0, out=None):
    """The whole tree under obj: role, name, states, one object a line."""
    out = [] if out is None else out
    s = states(obj)
    names = [pyatspi.stateToString(x) for x in s.getStates()] if s is not None else []
    out.append("%s%s '%s' [%s]" % ("  " * depth, obj.getRoleName(), obj.name or "",
                                  ", ".join(names)))
    if depth < 12:
        for c in children(obj):
            dump(c, depth + 1, out)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("command")
    ap.add_argument("--pid", type=int, required=True)
    ap.add_argument("--role")
    ap.add_argument("--name")
    ap.add_argument("--text")
    ap.add_argument("--timeout", type=float, default=10.0)
    ap.add_argument("--window")
    ap.add_argument("--highlighted")
    ap.add_argument("--expanded", choices=["yes", "no"])
    a = ap.parse_args()
    global WINDOW
    WINDOW = a.window

    try:
        app = find_app(a.pid, a.timeout)
    except NotFound as e:
        print(e)
        return 2

    try:
        if a.command == "ping":
            app.clear_cache()
            print(app.childCount)
            return 0
        if a.command == "dump":
            app.clear_cache()
            print("\n".join(dump(app)))
            return 0
        if a.command == "labels":
            app.clear_cache()
            w = active_window(app)
            for o in walk(w):
                if o.getRole() == pyatspi.ROLE_LABEL and has(o, pyatspi.STATE_SHOWING):
                    print(o.name or "")
            return 0
        if a.command == "focused-text":
            print(text_of(focused(app)))
            return 0
        if a.command == "focus":
            print(focus_text(app))
            return 0
        if a.command == "wait-focus":
            # Exit 0: the focus is on the control of that role and name. Exit 3: it is on
            # the only focusable control of that role in the window, whose accessible
            # name differs (printed): the right control, wrongly named.
            deadline = time.monotonic() + a.timeout
            while True:
                try:
                    f = focused(app)
                    if f.getRoleName() == a.role:
                        if (f.name or "") == a.name:
                            return 0
                        _, cs = controls(app)
                        if [c.getRoleName() for c in cs].count(a.role) == 1:
                            print(f.name or "")
                            return 3
                except NotFound:
                    pass
                if time.monotonic() >= deadline:
                    print(focus_text(app))
                    return 1
                time.sleep(0.05)
        if a.command == "controls":
            w, cs = controls(app)
            print("window '%s'" % w.name)
            for c in cs:
                print("%s\t%s" % (c.getRoleName(), c.name or ""))
            return 0
        if a.command == "unnamed":
            w, cs = controls(app)
            bad = [c for c in cs if not (c.name or "").strip()]
            for c in bad:
                print("%s: a %s has no accessible name" % (w.name, c.getRoleName()))
            return 1 if bad else 0
        if a.command == "selected":
            for t in selected_texts(find_control(app, a.role, a.name)):
                print(t)
            return 0
        if a.command == "wait-selected":
            deadline = time.monotonic() + a.timeout
            seen = "?"
            while True:
                try:
                    got = selected_texts(find_control(app, a.role, a.name))
                    seen = "|".join(got)
                    if (a.text == "" and not got) or got == [a.text]:
                        return 0
                except NotFound as e:
                    seen = str(e)
                if time.monotonic() >= deadline:
                    print(seen)
                    return 1
                time.sleep(0.05)
        if a.command == "wait-combo":
            want_expanded = {"yes": True, "no": False, None: None}[a.expanded]
            deadline = time.monotonic() + a.timeout
            while True:
                try:
                    text, high, expanded = combo_state(find_control(app, "combo box"))
                    seen = "text '%s', highlighted %s, %s" % (
                        text, "'%s'" % high if high is not None else "(list not exposed)",
                        "dropped down" if expanded else "closed")
                    if (a.text is None or text == a.text) and \
                            (a.highlighted is None or high == a.highlighted) and \
                            (want_expanded is None or expanded == want_expanded):
                        return 0
                except NotFound as e:
                    seen = str(e)
                if time.monotonic() >= deadline:
                    print(seen)
                    return 1
                time.sleep(0.05)
        if a.command == "combo":
            text, high, expanded = combo_state(find_control(app, "combo box", a.name))
            print("text '%s', highlighted %s, %s" % (
                text, "'%s'" % high if high is not None else "(list not exposed)",
                "dropped down" if expanded else "closed"))
            return 0
    except NotFound as e:
        print(e)
        return 1
    print("unknown command %s" % a.command, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
