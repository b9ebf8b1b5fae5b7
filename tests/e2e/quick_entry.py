#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A reminder typed into the panel's quick-entry line, as a person would.

Runs inside scripts/test-desktop with an accessibility bus of its own. The
panel is opened with a click on the bell with the keyboard on the line,
which has a name, and Tab comes round to it; "Tea in 20 min" is typed with the real
keyboard (xdotool); the line's answer ("Tea — today …, in 20m") is read
through the accessibility tree (AT-SPI); Enter adds "Tea", due in 20 minutes
(read back with `tollvik-reminder list`). Something it cannot read adds
nothing and says why; Escape empties the line.

Usage: quick_entry.py path/to/tollvik-reminder
"""
import datetime
import subprocess
import sys

from desktop import check, keep, run, wait_until
from atspi import application, find_all, finish, focused, pyatspi, showing, start_and_open_panel

PROGRAM = sys.argv[1]
NAME = "New entry in words"


def listed():
    """The entries as (countdown, due, title)."""
    out = subprocess.run([PROGRAM, "list"], capture_output=True, text=True, timeout=60).stdout
    rows = []
    for line in out.splitlines():
        countdown, due, title = line.split("\t", 2)
        rows.append((countdown, datetime.datetime.strptime(due, "%Y-%m-%d %H:%M:%S"), title))
    return rows


def said(pid, start):
    """The shown label that starts with `start`, as a screen reader reads it."""
    app = application(pid)
    hits = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and showing(n) and
                    (n.name or "").startswith(start)) if app else []
    return hits[0].name if hits else None


def line_text(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


program = start_and_open_panel(PROGRAM)
window = wait_until("the panel", lambda: run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                                               str(program.pid), "--name", "^Tollvik Reminder panel",
                                               check=False).split(), 20)[0]
run("xdotool", "windowactivate", "--sync", window, check=False)
run("xdotool", "windowfocus", "--sync", window, check=False)

# The line has the keyboard when the panel opens, and Tab comes round to it.
opening = wait_until("a focused control", lambda: focused(program.pid), 5)
check(opening.name == NAME, "the panel opens with the keyboard on the line named %r (%s %r)" %
      (NAME, opening.getRoleName(), opening.name))
line = None
stops = []
for _ in range(20):
    run("xdotool", "key", "Tab")
    current = wait_until("a focused control", lambda: focused(program.pid), 5)
    stops.append(current.name)
    if current.name == NAME:
        line = current
        break
print("tab stops:", stops)
check(line is not None and len(stops) > 1, "Tab goes round the panel and back to the line")
if line is None:
    finish(program)
check(line.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT), "the line is a text entry (%s)" %
      line.getRoleName())

# It says what it read as it is typed; Enter adds it.
run("xdotool", "type", "--delay", "20", "Tea in 20 min")
answer = wait_until("the line's answer", lambda: said(program.pid, "Tea — "), 10)
check(answer.endswith(", in 20m"), "the line says what it read: %r" % answer)
keep("typed")
before = datetime.datetime.now()
run("xdotool", "key", "Return")
rows = wait_until("the new entry", lambda: [r for r in listed() if r[2] == "Tea"], 10)
due = rows[0][1]
expected = before + datetime.timedelta(minutes=20)
check(len(rows) == 1 and abs((due - expected).total_seconds()) < 60,
      "Enter added Tea, due in 20 minutes: %s (expected about %s)" % (rows, expected))
check(wait_until("the line to empty", lambda: line_text(line) == "" or None, 5), "the line is empty again")

# What it cannot read adds nothing and says why; Escape empties the line.
run("xdotool", "type", "--delay", "20", "Tea at 25:00")
problem = wait_until("the line's complaint", lambda: said(program.pid, "\"at 25:00\""), 10)
run("xdotool", "key", "Return")
check(len(listed()) == 1, "Enter on %r adds nothing: %s" % ("Tea at 25:00", problem))
run("xdotool", "key", "Escape")
check(wait_until("the line to empty", lambda: line_text(line) == "" or None, 5), "Escape empties the line")
check(focused(program.pid) is not None and focused(program.pid).name == NAME, "and the panel stays open on it")

finish(program)
