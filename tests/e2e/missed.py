#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Deadlines missed while the program was not running come in one
notification, and the panel marks them until it has been seen.

The program starts with three entries that fell due while it was off (and
one still ahead). The real notification server of the test desktop (dunst)
shows one notification, which names all three and how long ago they were
due; a click on it opens the panel, which marks the three rows; opened again
with a click on the bell, it no longer does.

Usage: missed.py path/to/tollvik-reminder
"""
import base64
import json
import os
import sys
import time
import uuid

from desktop import SETTINGS, check, icon_window, geometry, run, wait_until
from atspi import application, find_all, finish, pyatspi, showing
import desktop

PROGRAM = sys.argv[1]
MISSED = [("Tea", 3 * 3600), ("Call the garage", 1800), ("Stretch", 600)]


def save_entries():
    now = time.time() - 978307200
    entries = [{"completed": False, "due": now - ago, "duration": 300, "id": str(uuid.uuid4()).upper(),
                "title": title} for title, ago in MISSED]
    entries.append({"completed": False, "due": now + 7200, "duration": 7200, "id": str(uuid.uuid4()).upper(),
                    "title": "Later"})
    os.makedirs(os.path.dirname(SETTINGS), exist_ok=True)
    with open(SETTINGS, "w") as f:
        json.dump({"entries": {"data": base64.b64encode(json.dumps(entries).encode()).decode()}}, f)


def displayed():
    return int(run("dunstctl", "count", "displayed", check=False).strip() or 0)


def history():
    """(summary, body) of every notification dunst has shown and closed."""
    data = json.loads(run("dunstctl", "history"))["data"]
    items = data[0] if data and isinstance(data[0], list) else data
    return [(n["summary"]["data"], n["body"]["data"]) for n in items]


def click_bell():
    x, y, w, h, _ = geometry(icon_window(program.pid))
    run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def row_names():
    app = application(program.pid)
    return [n.name for n in find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n)
                                     and any(n.name.endswith(", " + t) for t, _ in MISSED))] if app else []


save_entries()
run("dunstctl", "close-all", check=False)
run("dunstctl", "history-clear", check=False)
program = desktop.start_program(PROGRAM)
try:
    wait_until("a notification", lambda: displayed() >= 1, 30)
    wait_until("the icon docked in the tray", lambda: icon_window(program.pid), 30)
    # A few ticks of the program's clock: nothing else arrives.
    time.sleep(2.5)
    check(displayed() == 1, "one notification for the three missed deadlines (%d shown)" % displayed())

    # A click on it (dunst's default action) opens the panel, which marks them.
    wait_until("the program in the accessibility tree", lambda: application(program.pid), 30)
    run("dunstctl", "action", "0")
    rows = wait_until("the three rows", lambda: len(row_names()) == 3 and row_names(), 10)
    check(all(name.startswith("Missed while you were away, ") for name in rows),
          "a click on it opens the panel, which marks the missed entries: %s" % rows)
    wait_until("the notification closed", lambda: displayed() == 0, 10)
    shown = wait_until("dunst's history", history, 10)
    print(shown)
    summary, body = shown[0]
    check(summary == "3 reminders were due while you were away", "its title counts them: " + summary)
    check(all(title in body for title, _ in MISSED) and "Later" not in body, "its body names all three: " + body)
    check("3h 0m ago" in body and "30m ago" in body and "10m ago" in body, "and how long ago each was due")
    check(body.index("Tea") < body.index("Call the garage") < body.index("Stretch"), "earliest first")
    run("xdotool", "key", "Escape")
    wait_until("the panel closed", lambda: not row_names(), 10)
    click_bell()
    rows = wait_until("the three rows again", lambda: len(row_names()) == 3 and row_names(), 10)
    check(all(name.startswith("Expired, ") for name in rows), "once seen, they are marked no longer: %s" % rows)
except AssertionError as error:
    check(False, str(error))
    desktop.keep("failure")
finish(program)
print("all checks passed")
