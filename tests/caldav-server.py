#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a private CalDAV server (Radicale) on a free local port with its
storage in FOLDER, makes a task collection on it, and adds that collection
to the desktop's task service (Evolution Data Server, already running on
the session bus) as a CalDAV task list, as a person adds an account.

Prints one line of JSON: the server's process id (to stop it by), the
collection's URL and the new list's source UID.

Usage: caldav-server.py FOLDER
"""
import json
import os
import socket
import subprocess
import sys
import time
import urllib.error
import urllib.request

import gi

gi.require_version("EDataServer", "1.2")
from gi.repository import EDataServer, GLib  # noqa: E402

LIST_UID = "phone-tasks"
MKCOL = b"""<?xml version="1.0" encoding="utf-8"?>
<D:mkcol xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><D:set><D:prop>
<D:resourcetype><D:collection/><C:calendar/></D:resourcetype><D:displayname>Phone</D:displayname>
<C:supported-calendar-component-set><C:comp name="VTODO"/></C:supported-calendar-component-set>
</D:prop></D:set></D:mkcol>"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def request(url, method, body=None):
    headers = {"Content-Type": "application/xml; charset=utf-8"} if body else {}
    return urllib.request.urlopen(urllib.request.Request(url, data=body, method=method, headers=headers), timeout=10)


def start_server(folder):
    port = free_port()
    config = os.path.join(folder, "radicale.conf")
    with open(config, "w") as f:
        # No passwords: anyone on this machine's loopback may read and write.
        f.write(f"[server]\nhosts = 127.0.0.1:{port}\n[auth]\ntype = none\n[rights]\ntype = authenticated\n"
                f"[storage]\nfilesystem_folder = {folder}/collections\n[logging]\nlevel = warning\n")
    log = open(os.path.join(folder, "radicale.log"), "w")
    server = subprocess.Popen(["/usr/bin/radicale", "--config", config], stdout=log, stderr=subprocess.STDOUT,
                              start_new_session=True)
    base = f"http://127.0.0.1:{port}"
    deadline = time.monotonic() + 20
    while True:
        try:
            request(base + "/", "OPTIONS")
            break
        except (urllib.error.URLError, ConnectionError):
            if server.poll() is not None or time.monotonic() > deadline:
                server.kill()
                sys.exit("radicale did not start; see " + log.name)
            time.sleep(0.05)
    return server, base


def add_list(url):
    registry = EDataServer.SourceRegistry.new_sync(None)
    source = EDataServer.Source.new_with_uid(LIST_UID, None)
    source.set_display_name("Phone")
    source.get_extension(EDataServer.SOURCE_EXTENSION_TASK_LIST).set_backend_name("caldav")
    auth = source.get_extension(EDataServer.SOURCE_EXTENSION_AUTHENTICATION)
    uri = GLib.Uri.parse(url, GLib.UriFlags.NONE)
    auth.set_host(uri.get_host())
    auth.set_port(uri.get_port())
    auth.set_method("none")
    source.get_extension(EDataServer.SOURCE_EXTENSION_WEBDAV_BACKEND).set_uri(uri)
    source.get_extension(EDataServer.SOURCE_EXTENSION_OFFLINE).set_stay_synchronized(True)
    registry.commit_source_sync(source, None)


def main(folder):
    server, base = start_server(folder)
    try:
        url = base + "/phone/tasks/"
        request(base + "/phone/", "MKCOL")
        request(url, "MKCOL", MKCOL)
        add_list(url)
    except Exception:
        server.kill()
        raise
    print(json.dumps({"pid": server.pid, "url": url, "list": LIST_UID}), flush=True)


main(sys.argv[1])
