#!/usr/bin/python3
"""Reads what a screen reader hears of a running game over AT-SPI.

    accessibility_walk.py PID [--stop NAME] [--internal FILE] [--dump]

Walks every shown window of the program with that process id and prints one
line per problem a screen reader user would meet:

- a window that is not announced as a window, or has no title;
- a control that takes the focus or a press with no name, or with one of the
  program's internal control names (listed one per line in FILE);
- two controls of one window with one name;
- a control that is pressed like a button but not announced as one;
- a gauge or a scroll bar that does not tell its value;
- a list item that says nothing.

--dump prints the whole tree as well. Exits 1 when it found a problem, 2 when
it could not reach the program.
"""
import sys

import pyatspi

from atspi_support import find_application

WINDOW_ROLES = {pyatspi.ROLE_WINDOW, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
                pyatspi.ROLE_ALERT}
# Roles that are controls whatever their states say.
CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
                 pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
                 pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
                 pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX,
                 pyatspi.ROLE_TEXT, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE}
VALUE_ROLES = {pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PROGRESS_BAR,
               pyatspi.ROLE_SPIN_BUTTON}
# Roles a press may have besides a push button's.
PRESSED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
                 pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM,
                 pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK, pyatspi.ROLE_TABLE_CELL,
                 pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_ENTRY,
                 pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX}


def states(acc):
    try:
        return acc.getState()
    except Exception:
        return None


def showing(acc):
    s = states(acc)
    return s is not None and s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def actions(acc):
    try:
        a = acc.queryAction()
    except NotImplementedError:
        return []
    except Exception:
        return []
    return [a.getName(i).lower() for i in range(a.nActions)]


def value_of(acc):
    try:
        v = acc.queryValue()
        return v.currentValue, v.minimumValue, v.maximumValue
    except Exception:
        return None


def children(acc):
    out = []
    try:
        n = acc.childCount
    except Exception:
        return out
    for i in range(min(n, 2000)):
        try:
            c = acc.getChildAtIndex(i)
        except Exception:
            continue
        if c is not None:
            out.append(c)
    return out


def is_control(acc, role, st):
    if role in CONTROL_ROLES:
        return True
    if st.contains(pyatspi.STATE_FOCUSABLE):
        return True
    acts = actions(acc)
    return any(a in ("press", "click", "activate", "toggle") for a in acts)


def walk_window(window, internal, dump, problems, stop):
    title = window.name or ""
    role = window.getRole()
    where = "%s: %s" % (stop, title or "(a window without a title)") if stop else title
    if role not in WINDOW_ROLES:
        problems.append("%s: the window is announced as %s" % (where, window.getRoleName()))
    if not title.strip():
        problems.append("%s: the window has no title" % where)
    names = {}

    def visit(acc, depth):
        if not showing(acc):
            return
        st = states(acc)
        role = acc.getRole()
        name = (acc.name or "").strip()
        if dump:
            extra = ""
            val = value_of(acc) if role in VALUE_ROLES else None
            if val:
                extra = " value=%g [%g..%g]" % val
            desc = acc.description or ""
            print("%s%s \"%s\"%s%s%s" % ("  " * depth, acc.getRoleName(), name,
                                         (" — " + desc) if desc else "", extra,
                                         " actions=" + ",".join(actions(acc)) if actions(acc) else ""))
        if role == pyatspi.ROLE_LIST_ITEM:
            if not name:
                problems.append("%s: a list item says nothing" % where)
            return
        if is_control(acc, role, st) and role not in WINDOW_ROLES:
            label = "%s \"%s\"" % (acc.getRoleName(), name)
            if not name:
                problems.append("%s: a %s has no name" % (where, acc.getRoleName()))
            elif name in internal:
                problems.append("%s: %s is read by its internal name" % (where, label))
            else:
                names.setdefault(name, []).append(acc.getRoleName())
            acts = actions(acc)
            if any(a in ("press", "click") for a in acts) and role not in PRESSED_ROLES:
                problems.append("%s: %s is pressed but not announced as a button" % (where, label))
            if role in VALUE_ROLES and value_of(acc) is None:
                problems.append("%s: %s tells no value" % (where, label))
        for c in children(acc):
            visit(c, depth + 1)

    if dump:
        print("%s \"%s\"" % (window.getRoleName(), title))
    for c in children(window):
        visit(c, 1)
    for name, roles in names.items():
        if len(roles) > 1:
            problems.append("%s: %d controls are called \"%s\" (%s)"
                            % (where, len(roles), name, ", ".join(roles)))


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    pid = int(argv[1])
    stop = ""
    internal = set()
    dump = False
    args = argv[2:]
    while args:
        a = args.pop(0)
        if a == "--stop":
            stop = args.pop(0)
        elif a == "--internal":
            with open(args.pop(0), encoding="utf-8") as f:
                internal = {line.strip() for line in f if line.strip()}
        elif a == "--dump":
            dump = True
    app = find_application(pid, 20)
    if app is None:
        print("%s: the program %d is not on the accessibility bus" % (stop, pid))
        return 2
    problems = []
    # A tip under the mouse is a window of its own, but no window of the game's.
    windows = [w for w in children(app) if showing(w) and w.getRole() != pyatspi.ROLE_TOOL_TIP]
    if not windows:
        problems.append("%s: no window is shown to a screen reader" % stop)
    for w in windows:
        walk_window(w, internal, dump, problems, stop)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
