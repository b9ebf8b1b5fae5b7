#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second, independent client of Evolution Data Server that plays the
desktop's task app in the tests: it lists, renames, re-dates, completes and
deletes tasks in the default task list (or the one given with --list UID),
and adds, renames, disables, enables and deletes task lists.

Usage: task-app.py [--list UID] list     prints every task as JSON
       task-app.py rename UID TITLE
       task-app.py redate UID YYYYMMDDTHHMMSS   (a wall-clock time, no zone)
       task-app.py complete UID | uncomplete UID | delete UID
       task-app.py replace UID ICAL-LINES  puts raw properties in place of
                                           SUMMARY and DUE (malformed input)
       task-app.py lists                 prints every task list as JSON
       task-app.py add-list NAME         prints the new list's UID
       task-app.py rename-list UID NAME
       task-app.py disable UID | enable UID | remove-list UID
"""
import json
import sys

import gi

gi.require_version("ECal", "2.0")
gi.require_version("EDataServer", "1.2")
gi.require_version("ICalGLib", "3.0")
from gi.repository import ECal, EDataServer, ICalGLib  # noqa: E402

NO_WAIT = 0xFFFFFFFF  # do not wait for remote lists to come online


def client(registry, uid=None):
    source = registry.ref_source(uid) if uid else registry.ref_default_task_list()
    return ECal.Client.connect_sync(source, ECal.ClientSourceType.TASKS, NO_WAIT, None)


def change_lists(registry, command, args):
    """The lists' own commands, as the task app's list settings do them."""
    if command == "lists":
        print(json.dumps([{"uid": s.get_uid(), "name": s.get_display_name(), "enabled": s.get_enabled()}
                          for s in registry.list_sources(EDataServer.SOURCE_EXTENSION_TASK_LIST)]))
        return
    if command == "add-list":
        source = EDataServer.Source.new(None, None)
        source.set_parent("local-stub")
        source.set_display_name(args[0])
        source.get_extension(EDataServer.SOURCE_EXTENSION_TASK_LIST).set_backend_name("local")
        registry.commit_source_sync(source, None)
        print(source.get_uid())
        return
    source = registry.ref_source(args[0])
    if command == "remove-list":
        source.remove_sync(None)
        return
    if command == "rename-list":
        source.set_display_name(args[1])
    else:
        source.set_enabled(command == "enable")
    source.write_sync(None)


LIST_COMMANDS = ("lists", "add-list", "rename-list", "disable", "enable", "remove-list")


def task(c, uid):
    ok, comp = c.get_object_sync(uid, None, None)
    return comp


def save(c, comp):
    c.modify_object_sync(comp, ECal.ObjModType.ALL, ECal.OperationFlags.NONE, None)


def main(args):
    registry = EDataServer.SourceRegistry.new_sync(None)
    chosen = None
    if args[0] == "--list":
        chosen, args = args[1], args[2:]
    command = args[0]
    if command in LIST_COMMANDS:
        change_lists(registry, command, args[1:])
        return
    c = client(registry, chosen)
    if command == "list":
        ok, comps = c.get_object_list_sync("#t", None)
        out = []
        for comp in comps:
            prop = comp.get_first_property(ICalGLib.PropertyKind.DUE_PROPERTY)
            due = prop.get_value_as_string() if prop else None
            status = comp.get_first_property(ICalGLib.PropertyKind.STATUS_PROPERTY)
            out.append({"uid": comp.get_uid(), "summary": comp.get_summary(), "due": due,
                        "completed": bool(status) and status.get_value_as_string() == "COMPLETED"})
        print(json.dumps(out))
        return
    uid = args[1]
    if command == "delete":
        c.remove_object_sync(uid, None, ECal.ObjModType.ALL, ECal.OperationFlags.NONE, None)
        return
    comp = task(c, uid)
    if command == "rename":
        comp.set_summary(args[2])
    elif command == "redate":
        prop = comp.get_first_property(ICalGLib.PropertyKind.DUE_PROPERTY)
        comp.remove_property(prop)
        comp.add_property(ICalGLib.Property.new_due(ICalGLib.Time.new_from_string(args[2])))
    elif command in ("complete", "uncomplete"):
        old = comp.get_first_property(ICalGLib.PropertyKind.STATUS_PROPERTY)
        if old:
            comp.remove_property(old)
        comp.add_property(ICalGLib.Property.new_status(ICalGLib.PropertyStatus.COMPLETED if command == "complete"
                                                       else ICalGLib.PropertyStatus.NEEDSACTION))
    elif command == "replace":
        text = comp.as_ical_string()
        kept = [line for line in text.splitlines() if not line.startswith(("SUMMARY", "DUE"))]
        kept.insert(1, args[2])
        comp = ICalGLib.Component.new_from_string("\r\n".join(kept) + "\r\n")
    else:
        sys.exit(f"unknown command {command}")
    save(c, comp)


main(sys.argv[1:])
