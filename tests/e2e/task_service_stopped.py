#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program against the real task service (scripts/test-desktop --tasks),
from the outside: what an idle program has loaded, and what happens when the
calendar factory stops answering.

1. Mirroring off: the program answers on the bus, and none of the task
   service's libraries (libecal, libedataserver, camel) is mapped into it.
2. Mirroring on (saved in the settings): they are, and a timer added with the
   command line appears as a task.
3. The calendar factory stopped (SIGSTOP): `add` still answers with success
   and `list` right after shows the new timer. Once the factory runs again
   (SIGCONT), the timer is in the task list exactly once, and its saved entry
   names that task.

Usage: task_service_stopped.py path/to/tollvik-reminder
"""
import json
import os
import signal
import subprocess
import sys

from desktop import SETTINGS, check, entries, run_checks, start_program, wait_until

PROGRAM = sys.argv[1]
TASK_APP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "task-app.py")
TASK_LIBRARIES = ("libecal", "libedataserver", "libcamel")
# Generous: the point is that the program answers at all while the factory
# is stopped, not how fast.
ANSWER_TIMEOUT = 15


def cli(*args):
    try:
        return subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=ANSWER_TIMEOUT)
    except subprocess.TimeoutExpired:
        return None


def task_libraries(pid):
    with open("/proc/%d/maps" % pid) as f:
        maps = f.read()
    return sorted({name for name in TASK_LIBRARIES if "/" + name in maps})


def tasks_titled(title):
    out = subprocess.run(["/usr/bin/python3", TASK_APP, "list"], capture_output=True, text=True, timeout=60)
    return [t for t in json.loads(out.stdout or "[]") if t["summary"] == title]


def owner_pid(name):
    out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                          "string:" + name], capture_output=True, text=True).stdout
    words = out.split()
    return int(words[-1]) if "uint32" in words else None


def on_the_bus(process):
    """The started program owns its name (a command before that would start
    a program of its own)."""
    wait_until("the program on the bus", lambda: owner_pid("org.tollvik.Reminder") == process.pid, 30)


def save_sync(on):
    with open(SETTINGS) as f:
        values = json.load(f)
    values["sync"] = on
    with open(SETTINGS, "w") as f:
        json.dump(values, f)


# 1. Mirroring off.
program = start_program(PROGRAM)


def idle():
    on_the_bus(program)
    check(task_libraries(program.pid) == [], "mirroring off: no task-service library is mapped (%s)"
          % ", ".join(task_libraries(program.pid)))
    first = cli("add", "2m", "first")
    check(first is not None and first.returncode == 0, "a timer is added with mirroring off")


status = run_checks(program, idle)
if status:
    sys.exit(status)

# 2. Mirroring on, from the start.
save_sync(True)
program = start_program(PROGRAM)
factory = None


def stopped_factory():
    global factory
    on_the_bus(program)
    wait_until("the task module loaded", lambda: "libecal" in task_libraries(program.pid), 30)
    added = cli("add", "3m", "before")
    check(added is not None and added.returncode == 0, "a timer is added with mirroring on")
    wait_until("its task", lambda: tasks_titled("before"), 30)

    # 3. The factory stops answering.
    factory = owner_pid("org.gnome.evolution.dataserver.Calendar8")
    check(factory is not None, "the calendar factory runs")
    os.kill(factory, signal.SIGSTOP)
    added = cli("add", "3m", "second")
    check(added is not None and added.returncode == 0,
          "with the factory stopped, add answers with success (%s)" % (added and added.stderr.strip()))
    listed = cli("list")
    check(listed is not None and listed.returncode == 0 and "\tsecond" in listed.stdout,
          "and list right after answers, with the new timer")
    os.kill(factory, signal.SIGCONT)
    factory = None
    tasks = wait_until("the new timer's task", lambda: tasks_titled("second"), 60)
    saved = wait_until("its task recorded with the entry",
                       lambda: [e for e in entries() if e["title"] == "second" and e.get("reminderID")], 30)
    check(len(tasks) == 1, "the factory running again, the timer is in the task list once")
    check(len(saved) == 1 and saved[0]["reminderID"] == tasks[0]["uid"], "and its saved entry names that task")
    check(len(tasks_titled("before")) == 1, "the earlier timer's task is there once too")


try:
    status = run_checks(program, stopped_factory)
finally:
    if factory:
        os.kill(factory, signal.SIGCONT)
sys.exit(status)
