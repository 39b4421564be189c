"""Reads the running editor as a screen reader does (AT-SPI) and uses it
through what a screen reader offers: menu items' actions, editable text,
buttons' actions.
    atspi_check.py WORKING_FILE FREQUENCY
Opens the find bar (Entry > Find…) and the entry dialog (Entry > Insert),
lists every control of both without a name, types FREQUENCY into the
dialog's Freq field, presses its OK, and checks that the working file holds
the new entry at the inserted row. Exit 1 with the list of findings."""
import re
import sys
import time

import pyatspi

APPLICATION = "Channel list editor"
# What a user reaches and a screen reader must be able to say.
CONTROLS = {
    "push button", "toggle button", "check box", "radio button", "text", "password text",
    "entry", "combo box", "spin button", "slider", "menu item", "check menu item",
    "radio menu item", "page tab", "table", "tree table", "list", "tree",
}
MENU_ROLES = {"menu bar", "menu", "popup menu", "menu item", "separator"}
ITEM_HOLDERS = {"table", "tree table", "list", "tree"}
TIMEOUT = 30.0


def wait_for(what, find):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # a node going away while it is read
            found = None
        if found:
            return found
        time.sleep(0.05)
    sys.exit(f"FAIL: timed out waiting for {what}")


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in children(desktop) if a.name == APPLICATION), None)


def press(node, action="Press"):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        sys.exit(f"FAIL: {node.getRoleName()} {node.name!r} has no action {action} ({names})")
    actions.doAction(names.index(action))


def menu_item(frame, menu, item):
    for bar in children(frame):
        if bar.getRoleName() != "menu bar":
            continue
        for title in children(bar):
            if title.name != menu:
                continue
            for popup in children(title):
                for entry in children(popup):
                    if entry.name == item:
                        return entry
    sys.exit(f"FAIL: no menu item {menu} > {item}")


def unnamed_controls(window, where, read):
    """Where each control without a name is in window: the path of roles
    and names from the window, and the label just before it (the one that
    should name it). Closed menus count; hidden parts do not. Each control
    read is added to the list read."""
    found = []

    def visit(node, path, after_label):
        role = node.getRoleName()
        if role not in MENU_ROLES and not showing(node):
            return
        if role in CONTROLS:
            read.append(node.name)
        if role in CONTROLS and not (node.name or "").strip():
            found.append(f"{path} > {role}" + (f" (after label {after_label!r})" if after_label else ""))
        if role not in ITEM_HOLDERS:  # cells and items are named by their data
            visit_children(node, f"{path} > {role}" + (f" {node.name!r}" if node.name else ""))

    def visit_children(node, path):
        label = None
        for child in children(node):
            visit(child, path, label)
            if child.getRoleName() == "label" and child.name:
                label = child.name

    visit_children(window, where)
    return found


def descendants(node):
    found = [node]
    for child in children(node):
        found += descendants(child)
    return found


def cell_problems(frame):
    """A cell says its column as well as its value, and says so when it is
    empty (the working file holds entries in memories 0 and 1 only)."""
    table = next((n for n in descendants(frame) if n.getRoleName() == "table"), None)
    if table is None:
        return ["the main window has no table"]
    cells = table.queryTable()
    problems = []
    for row, column, expected in ((0, 1, "Freq: 11778"), (1, 0, "Name: Second"), (2, 0, "Name: empty")):
        name = cells.getAccessibleAt(row, column).name
        if name != expected:
            problems.append(f"the cell in row {row}, column {column} reads {name!r}, not {expected!r}")
    return problems


def text_field(window, label):
    """The text named label, or else (while it has no name) the text that
    follows the label reading label in the window's reading order."""
    nodes = descendants(window)
    for node in nodes:
        if node.getRoleName() == "text" and re.match(label, node.name or ""):
            return node
    for node, following in zip(nodes, nodes[1:]):
        if node.getRoleName() == "label" and re.match(label, node.name or "") \
                and following.getRoleName() == "text":
            return following
    sys.exit(f"FAIL: no text field for {label!r}")


def main(working_file, frequency):
    app = wait_for(f"the application {APPLICATION!r} on the accessibility bus", application)
    frame = wait_for("the main window", lambda: next(
        (c for c in children(app) if c.getRoleName() == "frame" and showing(c)), None))
    unnamed, problems, read = [], [], []

    press(menu_item(frame, "Entry", "Find…"))
    wait_for("the find bar", lambda: any(
        c.getRoleName() == "tool bar" and showing(c) for c in children(frame)))
    unnamed += unnamed_controls(frame, "main window", read)
    problems += cell_problems(frame)

    with open(working_file, encoding="latin-1") as f:
        before = f.read().splitlines()
    press(menu_item(frame, "Entry", "Insert"))
    dialog = wait_for("the entry dialog", lambda: next(
        (c for c in children(app) if re.fullmatch(r"Memory \d+", c.name or "") and showing(c)),
        None))
    row = int(dialog.name.split()[1])
    unnamed += unnamed_controls(dialog, f"entry dialog {dialog.name!r}", read)
    # Said before the typing, which may fail on a field that has no name.
    print(f"{len(read) - len(unnamed)} of {len(read)} control(s) named")
    if unnamed:
        print(f"{len(unnamed)} control(s) without a name (a screen reader says only their role):")
        for where in unnamed:
            print(f"  {where}")

    freq = text_field(dialog, r"Freq")
    freq.queryEditableText().setTextContents(frequency)
    typed = freq.queryText().getText(0, -1)
    if typed != frequency:
        problems.append(f"the Freq field holds {typed!r} after typing {frequency!r}")
    ok = next((c for c in descendants(dialog)
               if c.getRoleName() == "push button" and c.name in ("Ok", "OK")), None)
    if ok is None:
        sys.exit("FAIL: the entry dialog has no OK button")
    press(ok)

    # The header line comes first, then one line per memory.
    def written():
        with open(working_file, encoding="latin-1") as f:
            after = f.read().splitlines()
        return after if after != before else None
    after = wait_for("the working file to be written", written)
    line = row + 1
    fields = after[line].split(";") if line < len(after) else []
    if len(fields) < 3 or fields[2] != frequency:
        problems.append(f"line {line + 1} of the working file is not the new entry at memory "
                        f"{row} with frequency {frequency}: {after[line] if fields else 'none'!r}")
    elif after[line + 1:line + 1 + len(before) - line] != before[line:]:
        problems.append(f"the entries from memory {row} on did not move down by one")

    for problem in problems:
        print(f"FAIL: {problem}")
    if not problems:
        print(f"ok: memory {row} inserted with frequency {frequency} through the accessibility bus")
    return 1 if unnamed or problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: atspi_check.py WORKING_FILE FREQUENCY")
    sys.exit(main(sys.argv[1], sys.argv[2]))
