#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Entries that follow a person to a phone, with the real program: the
desktop's task service holds the task list of a CalDAV account (a private
Radicale server, tests/with-caldav-server), mirroring is on with that list
chosen, and a second CalDAV client (../caldav-client.py, which talks to the
server alone) plays the phone.

From the command line a weekday reminder is added and a timer paused: the
phone sees the reminder with its due time, its rule and its alarm, and the
paused timer without a due time or an alarm. On the phone the reminder is
renamed and moved to weekends, and the paused timer given a due time; a
click on the bell opens the panel, which fetches the account's changes, and
`list` shows them.

Usage: caldav_sync.py path/to/tollvik-reminder
"""
import datetime
import json
import os
import subprocess
import sys

from desktop import HOME, SETTINGS, check, geometry, icon_window, keep, run, run_checks, start_program, wait_until

PROGRAM = sys.argv[1]
PHONE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "caldav-client.py")
WEEKDAYS = "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"


def cli(*args):
    out = subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        print("%s: %s" % (" ".join(args), out.stderr.strip()))
    return out


def listed():
    """`list` as rows of its tab-separated columns, by title."""
    rows = [line.split("\t") for line in cli("list").stdout.splitlines()]
    return {row[2]: row for row in rows if len(row) >= 3}


def phone(*args):
    return subprocess.run(["/usr/bin/python3", PHONE, *args], capture_output=True, text=True, timeout=60)


def on_phone():
    return {t["summary"]: t for t in json.loads(phone("list").stdout or "[]")}


# Mirroring on, into the account's list, as the settings page leaves it.
os.makedirs(os.path.dirname(SETTINGS), exist_ok=True)
with open(SETTINGS, "w") as f:
    json.dump({"sync": True, "reminderList": os.environ["TOLLVIK_CALDAV_LIST"]}, f)
program = start_program(PROGRAM)


def body():
    icon = wait_until("the icon docked in the tray", lambda: icon_window(program.pid), 30)
    at = (datetime.datetime.now() + datetime.timedelta(hours=2)).replace(second=0, microsecond=0)
    check(cli("add", "at", at.strftime("%H:%M"), "Stretch", "--every", "weekday").returncode == 0,
          "a weekday reminder added from the command line")
    check(cli("add", "25m", "Tea").returncode == 0 and cli("pause", "Tea").returncode == 0,
          "a timer added and paused from the command line")

    stretch = wait_until("the reminder on the phone, with its rule",
                         lambda: on_phone().get("Stretch") if (on_phone().get("Stretch") or {}).get("rule") == WEEKDAYS
                         else None, 30)
    due = [d for d in (at, at + datetime.timedelta(days=1), at + datetime.timedelta(days=2),
                       at + datetime.timedelta(days=3)) if d.weekday() < 5][0].strftime("%Y%m%dT%H%M%S")
    check(stretch["due"] == due and stretch["start"] == due, "due and starting at its first weekday occurrence")
    check(stretch["alarms"] == [{"action": "DISPLAY", "trigger": "TRIGGER;RELATED=END:PT0S"}],
          "with an alarm when it is due, which the phone rings")
    tea = wait_until("the paused timer on the phone", lambda: (on_phone().get("Tea") or {}).get("paused"), 30)
    tea = on_phone()["Tea"]
    check(tea["due"] is None and tea["alarms"] == [] and 1400 < float(tea["paused"]) <= 1500,
          "paused: no due time, no alarm, its time left kept")
    check(listed()["Tea"][0].startswith("Paused"), "list shows the timer paused")

    # On the phone.
    resume_at = (datetime.datetime.now() + datetime.timedelta(hours=1)).replace(microsecond=0)
    check(phone("rename", stretch["uid"], "Stretch at weekends").returncode == 0, "renamed on the phone")
    check(phone("rule", stretch["uid"], "FREQ=WEEKLY;BYDAY=SA,SU").returncode == 0, "moved to weekends on the phone")
    check(phone("redate", tea["uid"], resume_at.strftime("%Y%m%dT%H%M%S")).returncode == 0,
          "the paused timer given a due time on the phone")
    repeats_before = listed()["Stretch"][3] if len(listed().get("Stretch", [])) > 3 else ""

    # A person opens the panel: the account's changes are fetched.
    x, y, w, h, _ = geometry(icon)
    run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
    rows = wait_until("the phone's changes in the list",
                      lambda: listed() if "Stretch at weekends" in listed() and
                      not listed().get("Tea", ["Paused"])[0].startswith("Paused") else None, 30)
    keep("panel")
    stretch_row = rows["Stretch at weekends"]
    check(len(stretch_row) > 3 and stretch_row[3] and stretch_row[3] != repeats_before,
          "it repeats at weekends now: %r (was %r)" % (stretch_row[3:], repeats_before))
    check(rows["Tea"][1].endswith(resume_at.strftime("%H:%M")) or resume_at.strftime("%H:%M") in rows["Tea"][1],
          "the timer runs again, due when the phone said: %r" % rows["Tea"][:2])


sys.exit(run_checks(program, body))
