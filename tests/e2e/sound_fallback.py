#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Without a sound server the alert is left to the notification server.

libcanberra is installed but the test desktop has no sound server: the
program's own alarm cannot start. The deadline's notification, first sent
asking the server for silence (suppress-sound), is sent again in its place
(the replaces id the server gave it) with the sound named for the server,
and the server shows one notification, not two. Watched on the private
session bus with dbus-monitor, as the notification server receives it.

Runs inside scripts/test-desktop without --sound (trayer, dunst).
Usage: sound_fallback.py path/to/tollvik-reminder
"""
import os
import re
import subprocess
import sys

from desktop import HOME, check, icon_window, run, run_checks, save_timer, start_program, wait_until

PROGRAM = sys.argv[1]
LOG = os.path.join(HOME, "notify.log")


def notify_calls():
    """(replaces id, hints text) of each Notify call seen so far."""
    with open(LOG) as f:
        text = f.read()
    calls = []
    for block in text.split("member=Notify")[1:]:
        replaces = re.search(r"^\s*uint32 (\d+)", block, re.M)
        calls.append((int(replaces.group(1)) if replaces else -1, block))
    return calls


def main(process):
    wait_until("the icon to dock", lambda: icon_window(process.pid), 30)
    calls = wait_until("the notification to be sent again", lambda: len(notify_calls()) >= 2 and notify_calls(), 30)
    first, again = calls[0], calls[1]
    check(first[0] == 0 and '"suppress-sound"' in first[1],
          "the deadline's notification first asks the server for silence")
    check(again[0] != 0, "it is sent again in place of the first (replaces id %d)" % again[0])
    check('"suppress-sound"' not in again[1] and '"alarm-clock-elapsed"' in again[1],
          "the second one names the sound for the server and does not ask for silence")
    check(run("dunstctl", "count", "displayed").strip() == "1", "the server shows one notification")


if __name__ == "__main__":
    save_timer(4)
    monitor = subprocess.Popen(["dbus-monitor", "--session", "type='method_call',member='Notify'"],
                               stdout=open(LOG, "w"), stderr=subprocess.DEVNULL)
    try:
        wait_until("dbus-monitor to listen", lambda: os.path.getsize(LOG) > 0, 10)
        program = start_program(PROGRAM)
        status = run_checks(program, lambda: main(program))
    finally:
        monitor.terminate()
        monitor.wait(timeout=10)
    sys.exit(status)
