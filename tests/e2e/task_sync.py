#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The settings page's "Sync with desktop tasks" toggle and its list picker,
driven with the real pointer and read through the accessibility tree.

with:    the private desktop runs the task service (scripts/test-desktop
         --tasks). Switching the toggle on shows it on once the service has
         answered, shows the picker, and the saved timer appears as a task,
         read back with a second client of the service (../task-app.py).
         The list chosen in the picker is saved.
without: the session bus cannot start the task service (as on a desktop
         without it). The toggle is off and disabled, and says why.
no-module: the task service runs, but the program has no task module beside
         it (a copy of the program alone in a folder of its own, as a build
         without Evolution Data Server's headers): likewise, with that reason.

Usage: task_sync.py with|without|no-module path/to/tollvik-reminder
"""
import json
import os
import shutil
import subprocess
import sys

from desktop import SETTINGS, check, keep, save_timer, wait_until
from atspi import application, centre, click, find_all, finish, pyatspi, showing, start_and_open_panel

MODE, PROGRAM = sys.argv[1], sys.argv[2]
if MODE == "no-module":
    alone = os.path.join(os.environ["TEST_DESKTOP_HOME"], "program-alone")
    os.makedirs(alone, exist_ok=True)
    shutil.copy(PROGRAM, alone)
    PROGRAM = os.path.join(alone, os.path.basename(PROGRAM))
TASK_APP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "task-app.py")


def saved():
    try:
        with open(SETTINGS) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def named(name, role=None):
    app = application(program.pid)
    hits = find_all(app, lambda n: n.name == name and showing(n) and (role is None or n.getRole() == role)) \
        if app else []
    return min(hits, key=lambda n: centre(n)[1]) if hits else None


def list_picker():
    """A picker reads as its current choice: the list picker's is a list."""
    app = application(program.pid)
    hits = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and showing(n)
                    and n.name in ("Default list", "Personal")) if app else []
    return hits[0] if hits else None


def has(node, state):
    return node is not None and node.getState().contains(state)



def tasks_in_app():
    out = subprocess.run(["/usr/bin/python3", TASK_APP, "list"], capture_output=True, text=True, timeout=60)
    return json.loads(out.stdout or "[]")


save_timer()
program = start_and_open_panel(PROGRAM)
click(wait_until("the panel's settings button", lambda: named("Settings"), 10))
toggle = wait_until("the sync toggle", lambda: named("Sync with desktop tasks", pyatspi.ROLE_CHECK_BOX), 10)
check(not has(toggle, pyatspi.STATE_CHECKED), "the toggle starts off")

if MODE in ("without", "no-module"):
    check(not has(toggle, pyatspi.STATE_ENABLED), "without the task service the toggle is disabled")
    reason = "Needs Evolution Data Server, the desktop's task service, which is not installed." \
        if MODE == "without" else "Desktop tasks need this program's task module, which is not installed."
    check(named(reason) is not None, "and says why in one line")
    click(toggle)
    check(not has(named("Sync with desktop tasks", pyatspi.ROLE_CHECK_BOX), pyatspi.STATE_CHECKED),
          "a click does not switch it on")
    check(list_picker() is None, "no list picker")
    keep(MODE)
    finish(program)
    sys.exit(0)

check(has(toggle, pyatspi.STATE_ENABLED), "with the task service the toggle is enabled")
check(list_picker() is None, "no list picker while off")
click(toggle)
wait_until("the toggle on once the service answered",
           lambda: has(named("Sync with desktop tasks", pyatspi.ROLE_CHECK_BOX), pyatspi.STATE_CHECKED), 20)
check(saved().get("sync") is True, "the setting is saved")
tasks = wait_until("the timer as a task", lambda: [t for t in tasks_in_app() if t["summary"] == "Timer"], 20)
check(len(tasks) == 1 and tasks[0]["due"], "the untitled timer is mirrored as \"Timer\" with a due time")

picker = wait_until("the list picker", list_picker, 10)
click(picker)
left, right = centre(picker)[0] - 250, centre(picker)[0] + 250


def in_open_list():
    item = named("Personal")
    return item if item is not None and left < centre(item)[0] < right and item.getRole() != pyatspi.ROLE_COMBO_BOX \
        else None


item = wait_until("the desktop's list in the open picker", in_open_list, 10)
keep("lists")
click(item)
wait_until("the chosen list saved by its identifier",
           lambda: saved().get("reminderList") == "system-task-list", 10)

# Off again: the picker goes, the task stays.
click(named("Sync with desktop tasks", pyatspi.ROLE_CHECK_BOX))
wait_until("the toggle off", lambda: not has(named("Sync with desktop tasks", pyatspi.ROLE_CHECK_BOX),
                                             pyatspi.STATE_CHECKED), 10)
wait_until("the picker hidden", lambda: list_picker() is None, 10)
check(saved().get("sync") is False and saved().get("reminderList") == "system-task-list",
      "off is saved and the chosen list kept")
check(len([t for t in tasks_in_app() if t["summary"] == "Timer"]) == 1, "the task stays in the task list")
finish(program)
