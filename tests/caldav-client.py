#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second CalDAV client of the task collection at $TOLLVIK_CALDAV_URL, as
a phone or a second machine is: it talks to the server alone (python3-caldav
over HTTP), never to the desktop's task service.

Usage: caldav-client.py list                 every task as JSON: uid, summary,
                                             due, rule, alarms (action, trigger),
                                             paused (the program's remaining seconds)
       caldav-client.py rename UID TITLE
       caldav-client.py redate UID YYYYMMDDTHHMMSS   (a wall-clock time, no zone)
       caldav-client.py rule UID RRULE       ("" removes it)
       caldav-client.py delete UID
"""
import json
import os
import sys

import caldav
import icalendar


def collection():
    url = os.environ["TOLLVIK_CALDAV_URL"]
    return caldav.DAVClient(url=url).calendar(url=url)


def todo_of(cal, uid):
    for todo in cal.todos(include_completed=True):
        if str(todo.icalendar_component.get("uid")) == uid:
            return todo
    sys.exit(f"no task {uid}")


def text(value):
    return value.to_ical().decode() if hasattr(value, "to_ical") else (str(value) if value is not None else None)


def alarms_on_the_wire(data):
    """Each alarm as its ACTION and TRIGGER exactly as the server holds them
    ("TRIGGER;RELATED=END:PT0S"), not as a library would write them again."""
    lines = data.replace("\r\n ", "").replace("\n ", "").splitlines()
    alarms, alarm = [], None
    for line in lines:
        if line == "BEGIN:VALARM":
            alarm = {"action": None, "trigger": None}
        elif line == "END:VALARM" and alarm is not None:
            alarms.append(alarm)
            alarm = None
        elif alarm is not None and line.startswith("ACTION"):
            alarm["action"] = line.split(":", 1)[1]
        elif alarm is not None and line.startswith("TRIGGER"):
            alarm["trigger"] = line
    return alarms


def describe(todo):
    # Read before the library parses it: then it would give its own text.
    alarms = alarms_on_the_wire(todo.data)
    task = todo.icalendar_component
    return {"uid": text(task.get("uid")), "summary": text(task.get("summary")), "due": text(task.get("due")),
            "start": text(task.get("dtstart")), "rule": text(task.get("rrule")),
            "alarms": alarms,
            "paused": text(task.get("X-TOLLVIK-PAUSED")), "status": text(task.get("status"))}


def main(args):
    cal = collection()
    command = args[0]
    if command == "list":
        print(json.dumps([describe(t) for t in cal.todos(include_completed=True)]))
        return
    todo = todo_of(cal, args[1])
    task = todo.icalendar_component
    if command == "delete":
        todo.delete()
        return
    if command == "rename":
        task["summary"] = args[2]
    elif command == "redate":
        # As a phone moves a task: its start too, which a rule counts from.
        for name in ("due", "dtstart"):
            if name in task or name == "due":
                task.pop(name, None)
                task.add(name, icalendar.vDDDTypes.from_ical(args[2]))
    elif command == "rule":
        task.pop("rrule", None)
        if args[2]:
            task.add("rrule", icalendar.vRecur.from_ical(args[2]))
    else:
        sys.exit(f"unknown command {command}")
    todo.save()


main(sys.argv[1:])
