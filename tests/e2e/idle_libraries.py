#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the idle program has loaded: no network and no signature library.

The update check runs in a helper process of its own, so the program maps
neither Qt Network, its TLS plugins, nor libsodium: not after it has docked,
and not after its panel was opened on the settings page, whose updates
section is built then. Reads /proc/PID/maps of the real program in the test
desktop, driven with xdotool.

Runs inside scripts/test-desktop (trayer).
Usage: idle_libraries.py path/to/tollvik-reminder
"""
import os
import re
import sys

from desktop import check, geometry, glass, icon_window, keep, run, run_checks, shown, start_program, wait_until

PROGRAM = sys.argv[1]
PANEL = "Tollvik Reminder panel"
# The settings button, from the glass's bottom left corner (as in shell.py).
SETTINGS_BUTTON = (45, -24)
# What only the update helper may load: Qt Network, its TLS plugins with
# OpenSSL, and libsodium. (libssl3.so is NSS's, which the desktop's task
# library brings along; OpenSSL's is libssl.so.3.)
# Nor the sound library and the sound server's client library, which the
# first alert sound loads.
FORBIDDEN = re.compile(r"^(libQt6Network\.so|libsodium\.so|libssl\.so|libq\w*backend\.so|libcanberra|libpulse)")


def mapped_libraries(pid):
    with open("/proc/%d/maps" % pid) as f:
        return sorted({line.split()[-1] for line in f if len(line.split()) >= 6 and ".so" in line.split()[-1]})


def forbidden_in(pid):
    return [path for path in mapped_libraries(pid) if FORBIDDEN.match(os.path.basename(path))]


def helpers_of(pid):
    """Child processes of the program (the update helper would be one)."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(entry)
    return found


def main(process):
    pid = process.pid
    icon = wait_until("the icon to dock", lambda: icon_window(pid), 30)
    # The libraries a start-up loads are there once the icon is drawn in the tray.
    check(len(mapped_libraries(pid)) > 10, "the program's libraries can be read from /proc/%d/maps" % pid)
    found = forbidden_in(pid)
    check(not found, "the docked program maps no network or signature library (%s)" % ", ".join(found))

    # The panel on its settings page, with the updates section.
    ix, iy, iw, ih, _ = geometry(icon)
    run("xdotool", "mousemove", str(ix + iw // 2), str(iy + ih // 2), "click", "3")
    frame = wait_until("the panel after a right click", lambda: shown(pid, PANEL))
    gx, gy, gw, gh = glass(frame)
    run("xdotool", "mousemove", str(gx + SETTINGS_BUTTON[0]), str(gy + gh + SETTINGS_BUTTON[1]), "click", "1")
    wait_until("the settings page", lambda: shown(pid, PANEL) not in (None, frame))
    keep("settings")
    found = forbidden_in(pid)
    check(not found, "with the settings page open it still maps none (%s)" % ", ".join(found))
    check(not helpers_of(pid), "no update helper runs (an ordinary build never checks)")


if __name__ == "__main__":
    program = start_program(PROGRAM)
    sys.exit(run_checks(program, lambda: main(program)))
