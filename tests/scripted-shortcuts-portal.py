#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop portal that offers global shortcuts and follows the interface
(org.freedesktop.portal.GlobalShortcuts, version 1) to the letter, for tests
on a private session bus where no desktop provides one.

Every request answers through the Response signal of its request object,
whose path the caller's handle_token decides. What was bound last is read
with org.tollvik.Test.Bound (JSON); org.tollvik.Test.Press(id) presses a
shortcut of the newest session (the Activated signal).

Usage: scripted-shortcuts-portal.py [refuse]   (refuse: BindShortcuts is
       cancelled, as when the user says no)
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PATH = "/org/freedesktop/portal/desktop"
IFACE = "org.freedesktop.portal.GlobalShortcuts"
REFUSE = len(sys.argv) > 1 and sys.argv[1] == "refuse"


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Session(dbus.service.Object):
    def __init__(self, bus, path, portal):
        super().__init__(bus, path)
        self.portal = portal

    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        self.portal.sessions.discard(self._object_path)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.bus = bus
        self.sessions = set()
        self.newest = None
        self.bound = []

    def request_path(self, sender, token):
        return "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)

    def answer(self, path, response, results):
        request = Request(self.bus, path)
        # After the method's reply, as a real portal answers.
        GLib.idle_add(lambda: (request.Response(dbus.UInt32(response), dbus.Dictionary(results, signature="sv")),
                               request.remove_from_connection(), False)[-1])

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == IFACE and name == "version":
            return dbus.UInt32(1)
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.InvalidArgs")

    @dbus.service.method(IFACE, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        path = self.request_path(sender, options["handle_token"])
        session = "%s/session/%s/%s" % (PATH, sender[1:].replace(".", "_"), options["session_handle_token"])
        Session(self.bus, session, self)
        self.sessions.add(session)
        self.answer(path, 0, {"session_handle": dbus.String(session)})
        return dbus.ObjectPath(path)

    @dbus.service.method(IFACE, in_signature="oa(sa{sv})sa{sv}", out_signature="o", sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent_window, options, sender=None):
        path = self.request_path(sender, options["handle_token"])
        if REFUSE or session not in self.sessions:
            self.answer(path, 1, {})
            return dbus.ObjectPath(path)
        self.newest = session
        self.bound = [[str(i), str(p.get("preferred_trigger", "")), str(p.get("description", ""))]
                      for i, p in shortcuts]
        result = dbus.Array([dbus.Struct((i, {"description": d, "trigger_description": t}), signature="sa{sv}")
                             for i, t, d in self.bound], signature="(sa{sv})")
        self.answer(path, 0, {"shortcuts": result})
        return dbus.ObjectPath(path)

    @dbus.service.signal(IFACE, signature="osta{sv}")
    def Activated(self, session, shortcut, timestamp, options):
        pass

    @dbus.service.method("org.tollvik.Test", in_signature="", out_signature="s")
    def Bound(self):
        return json.dumps({"bound": self.bound, "sessions": len(self.sessions)})

    @dbus.service.method("org.tollvik.Test", in_signature="s", out_signature="")
    def Press(self, shortcut):
        self.Activated(dbus.ObjectPath(self.newest), shortcut, dbus.UInt64(0), dbus.Dictionary({}, signature="sv"))


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
portal = Portal(bus)
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
GLib.MainLoop().run()
