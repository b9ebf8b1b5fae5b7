#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The settings page's "Sync with desktop tasks" toggle and its list picker,
driven with the real pointer and read through the accessibility tree.

with:    the private desktop runs the task service (scripts/test-desktop
         --tasks). Switching the toggle on shows it on once the service has
         answered, shows the picker, and the saved timer appears as a task,
         read back with a second client of the service (../task-app.py).
         The list chosen in the picker is saved. Lists added, renamed,
         disabled and enabled again in the task app (../task-app.py again)
         show in the open settings page's picker at once. A timer mirrored
         into a list that is disabled is kept, and takes the title the task
         got there meanwhile once the list is enabled again; when the list
         is deleted, the timer goes with its task.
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

from desktop import SETTINGS, check, entries, keep, run, save_timer, wait_until
from atspi import application, centre, click, find_all, finish, pyatspi, scroll_into_view, showing, \
    start_and_open_panel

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


LISTS = {"Default list", "Personal", "Errands", "Chores"}


def list_picker():
    """A picker reads as its current choice: the list picker's is a list."""
    app = application(program.pid)
    hits = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and showing(n)
                    and n.name in LISTS) if app else []
    return hits[0] if hits else None


def press(node):
    """Scrolls the settings page to the control, as a person would, and
    clicks it."""
    click(scroll_into_view(node))


def has(node, state):
    return node is not None and node.getState().contains(state)



def task_app(*args):
    out = subprocess.run(["/usr/bin/python3", TASK_APP] + list(args), capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise AssertionError("the task app could not do %s: %s" % (" ".join(args), out.stderr))
    return out.stdout


def tasks_in_app(*task_list):
    return json.loads(task_app(*(["--list"] + list(task_list) if task_list else []), "list") or "[]")


def offered():
    """The lists the picker offers, read from its list of choices (a screen
    reader reads them so without opening the picker)."""
    picker = list_picker()
    return [item.name for item in picker[0]] if picker is not None and picker.childCount else []


def picker_open():
    picker = list_picker()
    return picker is not None and picker.childCount and showing(picker[0])


def choose(name):
    """Opens the picker and clicks the choice of that name."""
    press(wait_until("the list picker", list_picker, 10))
    wait_until("the picker's list open", picker_open, 10)
    item = wait_until("%s in the open picker" % name, lambda: [n for n in list_picker()[0] if n.name == name], 10)[0]
    click(item)
    wait_until("the picker's list closed", lambda: not picker_open(), 10)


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
    press(toggle)
    check(not has(named("Sync with desktop tasks", pyatspi.ROLE_CHECK_BOX), pyatspi.STATE_CHECKED),
          "a click does not switch it on")
    check(list_picker() is None, "no list picker")
    keep(MODE)
    finish(program)
    sys.exit(0)

check(has(toggle, pyatspi.STATE_ENABLED), "with the task service the toggle is enabled")
check(list_picker() is None, "no list picker while off")
press(toggle)
wait_until("the toggle on once the service answered",
           lambda: has(named("Sync with desktop tasks", pyatspi.ROLE_CHECK_BOX), pyatspi.STATE_CHECKED), 20)
check(saved().get("sync") is True, "the setting is saved")
tasks = wait_until("the timer as a task", lambda: [t for t in tasks_in_app() if t["summary"] == "Timer"], 20)
check(len(tasks) == 1 and tasks[0]["due"], "the untitled timer is mirrored as \"Timer\" with a due time")

picker = wait_until("the list picker", list_picker, 10)
press(picker)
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

# The task app adds a list while the settings page is open: the picker
# offers it at once (the page is not built again), and it can be chosen.
errands = task_app("add-list", "Errands").strip()
wait_until("the new list offered", lambda: "Errands" in offered(), 20)
check(offered() == ["Default list", "Personal", "Errands"], "the new list offered once: %s" % offered())
choose("Errands")
wait_until("the new list chosen", lambda: saved().get("reminderList") == errands, 10)
run(PROGRAM, "add", "25m", "Errand")
errand = wait_until("the timer mirrored into the new list",
                    lambda: [t for t in tasks_in_app(errands) if t["summary"] == "Errand"], 20)[0]["uid"]

# Renamed there: the picker shows the new name as its choice.
task_app("rename-list", errands, "Chores")
wait_until("the renamed list as the picker's choice",
           lambda: list_picker() is not None and list_picker().name == "Chores", 20)
check(offered() == ["Default list", "Personal", "Chores"], "the list offered by its new name: %s" % offered())

# Disabled there (as when its account is switched off for a while): the
# picker no longer offers it and shows the default list, which new tasks now
# go to; the timer mirrored into it is kept.
task_app("disable", errands)
wait_until("the default list as the picker's choice",
           lambda: list_picker() is not None and list_picker().name == "Default list", 20)
check(offered() == ["Default list", "Personal"], "the disabled list no longer offered: %s" % offered())
run(PROGRAM, "add", "30m", "Meanwhile")
wait_until("a new timer mirrored into the default list meanwhile",
           lambda: [t for t in tasks_in_app() if t["summary"] == "Meanwhile"], 20)
check([e["title"] for e in entries() if e["title"] == "Errand"] == ["Errand"],
      "the timer in the disabled list kept: %s" % entries())
keep("list-disabled")
check(saved().get("reminderList") == errands, "the choice is kept while its list is disabled")
# Its task changed meanwhile (another device of the account, say).
task_app("--list", errands, "rename", errand, "Errand, changed there")

# Enabled again: offered again, chosen as before, and the timer follows its task.
task_app("enable", errands)
wait_until("the list enabled again as the picker's choice",
           lambda: list_picker() is not None and list_picker().name == "Chores", 20)
check(offered() == ["Default list", "Personal", "Chores"], "the list offered again: %s" % offered())
wait_until("the title changed meanwhile taken over",
           lambda: [e for e in entries() if e["title"] == "Errand, changed there"], 20)

# Deleted there: the timer goes with its task.
task_app("remove-list", errands)
wait_until("the deleted list no longer offered", lambda: offered() == ["Default list", "Personal"], 20)
wait_until("the timer in the deleted list gone",
           lambda: not [e for e in entries() if e["title"].startswith("Errand")], 20)
check([e for e in entries() if e["title"] == "Meanwhile"], "the others kept: %s" % entries())

# Off again: the picker goes, the task stays.
press(named("Sync with desktop tasks", pyatspi.ROLE_CHECK_BOX))
wait_until("the toggle off", lambda: not has(named("Sync with desktop tasks", pyatspi.ROLE_CHECK_BOX),
                                             pyatspi.STATE_CHECKED), 10)
wait_until("the picker hidden", lambda: list_picker() is None, 10)
check(saved().get("sync") is False and saved().get("reminderList") == errands,
      "off is saved and the chosen list kept")
check(len([t for t in tasks_in_app() if t["summary"] == "Timer"]) == 1, "the task stays in the task list")
finish(program)
