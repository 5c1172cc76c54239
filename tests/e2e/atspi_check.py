#!/usr/bin/env python3
"""Reads Velmora's accessibility tree over AT-SPI, as a screen reader does.

    atspi_check.py names               every control in CONTROLS is there
    atspi_check.py text NAME EXPECTED  the control NAME reads EXPECTED
    atspi_check.py status EXPECTED     the status line's text contains EXPECTED

Exits 0 when the check holds and 1, after saying what it found, when not.
"""
import sys
import time

import pyatspi

# What a screen reader must find in the main window: a control's accessible
# name, its role, and a word its description must contain (None when its
# name is enough). Add a row for a new control.
TEXT = {"text", "entry", "paragraph", "document text"}
# Controls whose name is their value, found by the label that names them:
# a combo box reads its current choice, and its label says what it is.
LABELLED = [
    ("Font:", {"combo box"}, "font"),
]
CONTROLS = [
    ("Target", TEXT, None),
    ("Result", TEXT, None),
    ("Target code points", TEXT, None),
    ("Result code points", TEXT, None),
    ("Code points to enter", TEXT, "0065 0301"),
    ("NFC", {"push button"}, "NFC"),
    ("NFD", {"push button"}, "NFD"),
    ("NFKC", {"push button"}, "NFKC"),
    ("NFKD", {"push button"}, "NFKD"),
    ("Get Character", {"push button"}, "code points"),
    ("Target:", {"label"}, None),
    ("Result:", {"label"}, None),
    ("Font:", {"label"}, None),
    ("becomes", {"label"}, None),
]

TIMEOUT = 30.0


def poll(find, what):
    """Answers find()'s first truthy answer, failing after TIMEOUT seconds."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            found = find()
        except Exception:  # the tree changes under a live application
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"{what} did not appear over AT-SPI within {TIMEOUT:.0f} s")
        time.sleep(0.2)


def fail(message):
    print(f"[atspi] FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def application():
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "velmora":
                return app
        return None
    return poll(find, "the application 'velmora'")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def controls_by_name():
    def find():
        found = {}
        for node in descendants(application()):
            found.setdefault(node.name, node)
        return found if "Target" in found else None
    return poll(find, "the main window's controls")


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0).name
    return None


def check_control(node, name, roles, described_by):
    """Answers what is wrong with the control, or None."""
    if node is None:
        return f"no control named {name!r}"
    role = node.getRoleName()
    if role not in roles:
        return f"{name!r} has the role {role!r}, not one of {sorted(roles)}"
    if described_by and described_by.lower() not in node.description.lower():
        return f"{name!r} is described as {node.description!r}, without {described_by!r}"
    print(f"[atspi] ok: {name!r} ({role})")
    return None


def check_names():
    found = controls_by_name()
    faults = [check_control(found.get(name), name, roles, described_by)
              for name, roles, described_by in CONTROLS]
    by_label = {label_of(node): node for node in found.values()}
    faults += [check_control(by_label.get(label), f"labelled {label}", roles, described_by)
               for label, roles, described_by in LABELLED]
    faults = [fault for fault in faults if fault]
    if faults:
        named = sorted(f"{n!r} ({node.getRoleName()})" for n, node in found.items() if n)
        fail("; ".join(faults) + "\n  named controls found: " + ", ".join(named))


def check_text(name, expected):
    def read():
        node = controls_by_name().get(name)
        if node is None:
            return None
        text = node.queryText()
        return text.getText(0, text.characterCount)
    deadline = time.monotonic() + TIMEOUT
    actual = None
    while time.monotonic() < deadline:
        try:
            actual = read()
        except NotImplementedError:
            fail(f"{name!r} offers no text interface")
        if actual == expected:
            print(f"[atspi] ok: {name!r} reads {actual!r}")
            return
        time.sleep(0.2)
    fail(f"{name!r} reads {actual!r}, expected {expected!r}")


def status_line_text():
    """Answers the status line's text: the label whose text tells the forms."""
    for node in descendants(application()):
        if node.getRoleName() == "label" and "NFC" in node.name and "NFKD" in node.name:
            return node.name
    return None


def check_status(expected):
    deadline = time.monotonic() + TIMEOUT
    actual = None
    while time.monotonic() < deadline:
        try:
            actual = status_line_text()
        except Exception:  # the tree changes under a live application
            actual = None
        if actual is not None and expected in actual:
            print(f"[atspi] ok: the status line reads {actual!r}")
            return
        time.sleep(0.2)
    fail(f"the status line reads {actual!r}, without {expected!r}")


def main(argv):
    if argv[1:] == ["names"]:
        check_names()
    elif len(argv) == 4 and argv[1] == "text":
        check_text(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "status":
        check_status(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
