#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard shortcut that opens and closes the panel, through the real
keyboard of the test desktop (xdotool, X11 without a shortcut portal).

toggle: the default shortcut, Super+Alt+T, opens the panel; pressed again,
        closes it. Super+Alt+R, chosen in the settings file for the other
        shortcut, starts the saved timer's length again.
held:   another X client holds Super+Alt+T before the program starts; the
        settings page says so; Super+Alt+Y pressed in the shortcut's field
        takes its place (saved, no message), and the shortcut can be turned
        off.

Usage: shortcut.py toggle|held path/to/tollvik-reminder
"""
import json
import os
import subprocess
import sys

from desktop import HOME, check, icon_window, keep, panel_shown, run, wait_until
from atspi import application, centre, click, find_all, finish, pyatspi, showing
import desktop

MODE, PROGRAM = sys.argv[1], sys.argv[2]
HELD = "Another program already uses Super+Alt+T. Choose another shortcut."

# Grabs Super+Alt+T on the root window, as another program's shortcut would,
# and keeps it until stopped.
GRABBER = r"""
import sys, time
from Xlib import X, XK, display
d = display.Display()
code = d.keysym_to_keycode(XK.string_to_keysym("t"))
for lock in (0, X.LockMask, X.Mod2Mask, X.LockMask | X.Mod2Mask):
    d.screen().root.grab_key(code, X.Mod4Mask | X.Mod1Mask | lock, True, X.GrabModeAsync, X.GrabModeAsync)
d.sync()
print("grabbed", flush=True)
while True:
    time.sleep(3600)
"""


def saved():
    try:
        with open(desktop.SETTINGS) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def named(name, role=None):
    app = application(program.pid)
    hits = find_all(app, lambda n: n.name == name and showing(n) and (role is None or n.getRole() == role)) \
        if app else []
    return min(hits, key=lambda n: centre(n)[1]) if hits else None


if MODE == "held":
    grabber = subprocess.Popen(["/usr/bin/python3", "-c", GRABBER], stdout=subprocess.PIPE, text=True)
    with open(os.path.join(HOME, "extra-pids"), "a") as f:
        f.write("%d\n" % grabber.pid)
    check(grabber.stdout.readline().strip() == "grabbed", "another program holds Super+Alt+T")

if MODE == "toggle":
    desktop.save_timer(1500)
    with open(desktop.SETTINGS) as f:
        saved = json.load(f)
    saved["shortcut.repeatTimer"] = "Meta+Alt+R"
    with open(desktop.SETTINGS, "w") as f:
        json.dump(saved, f)

program = desktop.start_program(PROGRAM)
try:
    wait_until("the program in the accessibility tree", lambda: application(program.pid), 30)
    icon = wait_until("the icon docked in the tray", lambda: icon_window(program.pid), 30)
    if MODE == "toggle":
        run("xdotool", "key", "super+alt+t")
        wait_until("the panel opened by Super+Alt+T", lambda: panel_shown(program.pid), 10)
        check(True, "Super+Alt+T opens the panel")
        keep("open")
        run("xdotool", "key", "super+alt+t")
        wait_until("the panel closed by Super+Alt+T", lambda: not panel_shown(program.pid), 10)
        check(True, "pressed again, it closes the panel")
        run("xdotool", "key", "super+alt+r")
        again = wait_until("a second timer", lambda: len(desktop.entries()) == 2 and desktop.entries(), 10)
        check(again[1]["duration"] == 1500 and not again[1]["completed"],
              "Super+Alt+R starts the last timer's length again")
    else:
        x, y, w, h, _ = desktop.geometry(icon)
        run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        click(wait_until("the panel's settings button", lambda: named("Settings"), 10))
        message = wait_until("the message that another program holds the keys", lambda: named(HELD), 10)
        check(True, "the settings page says another program holds Super+Alt+T")
        # Scrolled into view, for the screenshot kept.
        mx, my = centre(named("Settings"))
        run("xdotool", "mousemove", str(mx), str(my + 200), "click", "--repeat", "10", "5")
        wait_until("the message in view", lambda: centre(message)[1] < my + 400, 5)
        keep("held")
        click(wait_until("the shortcut's field", lambda: named("Open or close the panel", pyatspi.ROLE_TEXT), 10))
        run("xdotool", "key", "super+alt+y")
        wait_until("the message gone", lambda: not named(HELD), 10)
        wait_until("the new shortcut saved", lambda: saved().get("shortcut.panel") == "Meta+Alt+Y", 10)
        check(True, "Super+Alt+Y pressed in the field replaces the shortcut, and nothing holds it")
        click(wait_until("the shortcut's off button", lambda: named("Turn off: Open or close the panel"), 10))
        wait_until("the shortcut off", lambda: saved().get("shortcut.panel") == "", 10)
        check(True, "turned off, the shortcut is saved as none")
except AssertionError as error:
    check(False, str(error))
    keep("failure")
finish(program)
print("all checks passed")
