#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reminder list as a keyboard and screen-reader user meets it.

Runs inside scripts/test-desktop with an accessibility bus of its own. The
program starts with saved entries (one titled with five megabytes of text);
the panel is opened over D-Bus as a second start would; the accessibility
tree (AT-SPI) names every Tab stop, tells which row is expanded, and leaves
the logo out; expanding a row with the keyboard keeps the focus on it; rows
stay ahead of "Quit" in Tab order; the long title shows two lines ending in
"..."; Escape closes the panel.

Runs with the system python, which has the AT-SPI bindings (python3-pyatspi).

Usage: accessibility.py path/to/tollvik-reminder
"""
import base64
import json
import os
import sys
import time
import uuid

from desktop import check, keep, panel_shown, run, start_program, wait_until
from atspi import find_all, pyatspi, showing, finish
import atspi

PROGRAM = sys.argv[1]
CONFIG = os.path.join(os.environ["XDG_CONFIG_HOME"], "tollvik-reminder")


def save_entries():
    now = time.time() - 978307200
    huge = ("Pick up the parcel at the post office before six " * 110000)[:5 * 1024 * 1024]
    titles = [("Tea", 300), (huge, 600), ("Stand-up meeting", 1500)]
    entries = [{"completed": False, "due": now + s, "duration": s, "id": str(uuid.uuid4()).upper(), "title": t}
               for t, s in titles]
    data = base64.b64encode(json.dumps(entries).encode()).decode()
    os.makedirs(CONFIG, exist_ok=True)
    with open(os.path.join(CONFIG, "settings.json"), "w") as f:
        json.dump({"entries": {"data": data}}, f)


save_entries()
program = start_program(PROGRAM)
wait_until("the program on the session bus", lambda: "org.tollvik.Reminder" in run(
    "dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
    "org.freedesktop.DBus.ListNames", check=False), 30)


def show_panel():
    run("dbus-send", "--session", "--print-reply", "--dest=org.tollvik.Reminder", "/org/tollvik/Reminder",
        "org.tollvik.Reminder.ShowPanel", check=False)
    # A five-megabyte title must not hold the panel up (it took half a minute).
    return wait_until("the panel", lambda: panel_shown(program.pid), 10)


def application():
    return atspi.application(program.pid)


def focused():
    return atspi.focused(program.pid)


def row_headers():
    return find_all(application(), lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                    n.name.startswith("In ") and showing(n))


window = show_panel()
app = wait_until("the program in the accessibility tree", application, 20)
headers = wait_until("the rows", lambda: len(row_headers()) == 3 and row_headers())
keep("panel")
names = [h.name for h in headers]
print("rows:", [n[:40] for n in names])
check(names[0] == "In 5m, Tea", "the first row reads its status and title (%r)" % names[0][:60])
check(all(len(n) < 400 for n in names), "a five-megabyte title is read out shortened")
check(all(h.getState().contains(pyatspi.STATE_EXPANDABLE) and not h.getState().contains(pyatspi.STATE_EXPANDED)
          for h in headers), "every row says it can be expanded and is not")
images = find_all(app, lambda n: n.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON) and showing(n))
check(not images, "the logo is left out of the tree (%r)" % [i.name for i in images])

# Tab through the panel: every stop has a name, the rows come before Quit.
run("xdotool", "windowactivate", "--sync", window, check=False)
run("xdotool", "windowfocus", "--sync", window, check=False)
stops = []
for _ in range(40):
    run("xdotool", "key", "Tab")
    current = wait_until("a focused control", focused, 5)
    stops.append((current.getRoleName(), current.name))
    if current.name.startswith("Quit"):
        break
print("tab stops:", [(r, n[:30]) for r, n in stops])
check(all(n for _, n in stops), "every Tab stop has a name (%r)" %
      [r for r, n in stops if not n])
stop_names = [n for _, n in stops]
quit_at = next((i for i, n in enumerate(stop_names) if n.startswith("Quit")), -1)
check(quit_at > 0 and all(n in stop_names[:quit_at] for n in names), "the rows are reached before Quit")

# Expand the first row from the keyboard: the focus stays on its header,
# which now says it is expanded; Tab goes on through more time, Pause and
# how it repeats to its Rename button.
for _ in range(40):
    if (focused().name or "") == names[0]:
        break
    run("xdotool", "key", "Tab")
run("xdotool", "key", "space")
wait_until("the row to expand", lambda: focused() is not None and
           focused().getState().contains(pyatspi.STATE_EXPANDED))
check(focused().name == names[0], "the expanded row keeps the keyboard focus")
keep("expanded")
# The picker of how it repeats reads as its choice (its label is "Repeats").
details = ["+1 min", "+5 min", "+15 min", "Pause", "Does not repeat", "Rename"]
reached = []
for expected in details:
    run("xdotool", "key", "Tab")
    reached.append(wait_until("the next stop", focused).name)
check(reached == details, "Tab goes from the row through its buttons to Rename: %r" % reached)
run("xdotool", "key", *(["shift+Tab"] * len(details)), "space")
wait_until("the row to collapse", lambda: focused() is not None and
           focused().getState().contains(pyatspi.STATE_COLLAPSED))
check(focused().name == names[0], "collapsing keeps the focus too")

# The long title: two lines, the second ending in an ellipsis (read back as
# the header's height: a title of two lines, not of thousands).
long_row = headers[1]
extent = long_row.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
check(extent.height < 120, "the long title's row stays two lines high (%d)" % extent.height)

run("xdotool", "key", "Escape")
wait_until("Escape to close the panel", lambda: not panel_shown(program.pid))
check(True, "Escape closes the panel")

finish(program)
