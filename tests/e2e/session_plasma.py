#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in KDE Plasma, on X11 or on Wayland, end to end, driven as a
person would: the pointer through xdotool (X11) or KWin's fake input
(Wayland; the program runs in XWayland), what shows read from screenshots
(KWin's own on Wayland) and the window manager, the panel's texts from the
accessibility tree.

Plasma's system tray shows the bell as a StatusNotifierItem; xembedsniproxy
runs too, and the program must not show a second bell through it. The bell
stands out at least 3:1 (20 pixels or more) from Breeze's light bar and
from Breeze Dark's; `tollvik-reminder show` before any click opens the panel
at the bell, wholly inside the work area; a click on the empty desktop closes
it; the first click on the bell opens it there, and the panel says how to set
a timer without a drag (Plasma passes none); a second click on the bell
closes it; a running timer turns the bell into its countdown badge.

Runs inside scripts/test-session (plasma_x11, plasma_wayland).
Usage: session_plasma.py path/to/tollvik-reminder x11|wayland
"""
import os
import subprocess
import sys
import time

import atspi  # the accessibility bus, before the program starts
import desktop
from bell import PANEL, within, work_area  # noqa: E402
from desktop import NAME, check, count, run, run_checks, start_program, wait_until  # noqa: E402
from pixels import changed_box, commonest, contrast, contrasting_pixels, ring  # noqa: E402
from session_x11 import NO_DRAG_HINT, TAN, accessible_texts, bar_of, hangs_from_bell  # noqa: E402

PROGRAM = sys.argv[1]
WAYLAND = sys.argv[2:] == ["wayland"]
WATCHER = ["--dest=org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher"]
# Breeze's light panel, as people get it out of the box.
BREEZE_LIGHT = (0xef, 0xf0, 0xf1)


class X11Desktop:
    def __init__(self):
        w, h = run("xdotool", "getdisplaygeometry").split()
        self.size = int(w), int(h)

    def click(self, x, y):
        run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def screenshot(self):
        return desktop.screenshot()

    def keep(self, name):
        desktop.keep(name)


class WaylandDesktop:
    """KWin's fake input for the pointer, its screenshot interface for the screen."""

    def __init__(self):
        import kwin
        self.kwin = kwin
        self.input = kwin.FakeInput()
        w, h = run("xdotool", "getdisplaygeometry").split()
        self.size = int(w), int(h)

    def click(self, x, y):
        self.input.click(x, y)

    def screenshot(self):
        return self.kwin.screenshot(self.size)

    def keep(self, name):
        folder = os.environ.get("TOLLVIK_ARTIFACTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.kwin.save(self.size, os.path.join(folder, "e2e-%s-%s.png" % (NAME, name)))


def panel_glass(process):
    """The panel's glass on the screen (x, y, w, h), or None while it is hidden:
    its window less the shadow the program tells the window manager about."""
    for window in desktop.windows(process.pid, "^" + PANEL + "( |$)"):
        x, y, w, h, viewable = desktop.geometry(window)
        if not viewable:
            continue
        out = run("xprop", "-id", window, "_GTK_FRAME_EXTENTS", check=False)
        left, right, top, bottom = (int(v) for v in out.split("=")[1].split(",")) if "=" in out else (0, 0, 0, 0)
        return x + left, y + top, w - left - right, h - top - bottom
    return None


def panel_states(process):
    """The _NET_WM_STATE of the panel's shown window."""
    for window in desktop.windows(process.pid, "^" + PANEL + "( |$)"):
        if desktop.geometry(window)[4]:
            return run("xprop", "-id", window, "_NET_WM_STATE", check=False).strip()
    return ""


def quick_start_button(pid):
    """The panel's "5 min" quick-start button, as a screen reader finds it."""
    app = atspi.application(pid)
    found = atspi.find_all(app, lambda n: n.name == "5 min" and atspi.showing(n)) if app else []
    return found[0] if found else None


def cli(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=30)


def registered_items():
    out = run("dbus-send", "--session", "--print-reply", *WATCHER, "org.freedesktop.DBus.Properties.Get",
              "string:org.kde.StatusNotifierWatcher", "string:RegisteredStatusNotifierItems", check=False)
    return [line.split('"')[1] for line in out.splitlines() if line.strip().startswith("string ")]


def only_our_item(process):
    """The watcher lists the program's StatusNotifierItem and nothing else:
    xembedsniproxy shows no second bell."""
    items = registered_items()
    return items == ["org.kde.StatusNotifierItem-%d-1/StatusNotifierItem" % process.pid] and items


def stands_out(desk, box):
    """How many of the bell's pixels stand out 3:1 from the bar around it, and the bar's colour."""
    _, _, pixel = desk.screenshot()
    backdrop = commonest(ring(pixel, box, 3, desk.size))
    return contrasting_pixels(pixel, box, backdrop), backdrop


def bell_reads(desk, box, what, bar_colour=None):
    """Waits for the bar (of `bar_colour`, if given) and the bell on it to show."""
    def ready():
        found = stands_out(desk, box)
        colour_ok = bar_colour is None or max(abs(p - q) for p, q in zip(found[1], bar_colour)) <= 8
        return colour_ok and found[0] >= 20 and found
    found = within("the bell to stand out from %s" % what, ready, 15)
    shown = found or stands_out(desk, box)
    check(found, "the bell stands out 3:1 from %s: %d pixels on %r" % (what, shown[0], shown[1]))


def settled_bar(desk, rows):
    """The screen once the bar has stopped changing (the tray's icons come in
    one by one after the shell started): the same in two shots a second apart."""
    shots = [desk.screenshot()[2]]

    def settled():
        time.sleep(1)
        shots.append(desk.screenshot()[2])
        return changed_box(shots[-2], shots[-1], rows, desk.size[0]) is None
    wait_until("the bar to settle", settled, 30)
    return shots[-1]


def new_icon(before, after, rows, width):
    """The box (x0, y0, x1, y1) of the run of columns in `rows` where most pixels changed."""
    points = [(x, y) for x in range(width) for y in rows
              if max(abs(p - q) for p, q in zip(before(x, y), after(x, y))) > 40]
    runs = []
    for x, y in points:
        if not runs or x - runs[-1][-1][0] > 3:
            runs.append([])
        runs[-1].append((x, y))
    if not runs:
        return None
    most = max(runs, key=len)
    return (min(p[0] for p in most), min(p[1] for p in most), max(p[0] for p in most) + 1,
            max(p[1] for p in most) + 1)


def switch_to_breeze_dark():
    """As people switch: the global theme Breeze Dark (its Plasma style and
    its colour scheme), which the running desktop follows."""
    out = subprocess.run(["plasma-apply-lookandfeel", "--apply", "org.kde.breezedark.desktop"], capture_output=True,
                         text=True, timeout=60)
    check(out.returncode == 0, "Breeze Dark applied" + ("" if out.returncode == 0 else ": " + out.stderr))


def main():
    desk = WaylandDesktop() if WAYLAND else X11Desktop()
    size = desk.size
    # The bar once Plasma has drawn it and reserved its room: Breeze's light
    # colour at its right end.
    wait_until("Plasma's bar", lambda: work_area(size)[3] < size[1] and
               desk.screenshot()[2](size[0] - 150, size[1] - 4) == BREEZE_LIGHT, 30)
    wx, wy, ww, wh = work_area(size)
    bar_rows = list(range(0, wy)) + list(range(wy + wh, size[1]))
    before = settled_bar(desk, bar_rows)
    process = start_program(PROGRAM)

    def checks():
        items = within("the program's StatusNotifierItem, alone", lambda: only_our_item(process), 20)
        check(items, "Plasma's tray shows the bell as the program's own StatusNotifierItem, not through "
              "xembedsniproxy too (%r)" % registered_items())
        box = wait_until("the bell in the bar", lambda: changed_box(before, desk.screenshot()[2], bar_rows, size[0]),
                         30)
        # The tray lays its items out anew as one comes, shifting the others
        # a little: the new icon is where most of the bar changed.
        box = new_icon(before, settled_bar(desk, bar_rows), bar_rows, size[0])
        print("bell at %r" % (box,))
        check(box[2] - box[0] <= 40, "the change in the bar is one icon (%d pixels wide)" % (box[2] - box[0]))
        bar = bar_of(box, size)
        cx, cy = (box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2
        bell_reads(desk, box, "Breeze's light bar", BREEZE_LIGHT)
        desk.keep("bell")

        switch_to_breeze_dark()
        wait_until("Breeze Dark's bar", lambda: contrast(stands_out(desk, box)[1], BREEZE_LIGHT) >= 3, 20)
        bell_reads(desk, box, "Breeze Dark's bar")
        desk.keep("bell-dark")

        # Asked for before any click: the panel hangs at the bell all the same.
        check(cli("show").returncode == 0, "tollvik-reminder show")
        glass = wait_until("the panel after `show`", lambda: panel_glass(process), 15)
        hangs_from_bell(glass, box, bar, size, "show before any click")
        desk.keep("show")
        desk.click(size[0] // 4, size[1] // 2)
        closed = within("the panel to close", lambda: not panel_glass(process), 10)
        check(closed, "a click on the empty desktop closes the panel")
        if not closed:
            # Closed another way, so the click on the bell below opens it.
            desk.click((box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2)
            wait_until("the panel to close after a click on the bell", lambda: not panel_glass(process), 10)

        # The first click on the bell opens it; a second one closes it.
        desk.click(cx, cy)
        glass = within("the panel after the first click on the bell", lambda: panel_glass(process), 10)
        check(glass, "the first click on the bell opens the panel")
        if glass:
            hangs_from_bell(glass, box, bar, size, "a click on the bell")
            desk.keep("panel")
            states = panel_states(process)
            check("_NET_WM_STATE_SKIP_TASKBAR" in states and "_NET_WM_STATE_SKIP_PAGER" in states,
                  "shown again, the panel stays out of the taskbar and the pager (%s)" % states)
            texts = accessible_texts(process.pid)
            check(any(NO_DRAG_HINT in t for t in texts),
                  "the panel says how to set a timer without a drag from the bell")
            # A click on the panel's own button is the panel's, not a click
            # beside it (on Wayland the windows that catch those leave the glass alone).
            button = quick_start_button(process.pid)
            if button:
                desk.click(*atspi.centre(button))
                saved = within("the quick-start timer", lambda: [e for e in desktop.entries() if e["duration"] == 300],
                               10)
                check(saved and panel_glass(process), "a click on the panel's 5 min button sets the timer, the "
                      "panel stays open")
            else:
                check(False, "the panel's 5 min button in the accessibility tree")
            desk.click(cx, cy)
            check(within("the panel to close", lambda: not panel_glass(process), 10),
                  "a second click on the bell closes the panel")

        check(cli("add", "25m", "Tea").returncode == 0 and
              within("the timer", lambda: any(e["title"] == "Tea" for e in desktop.entries()), 10),
              "tollvik-reminder add 25m Tea")
        # The badge may be wider than the bell's square where the host gives it room.
        wide = (box[0] - 40, box[1], box[2] + 40, box[3])
        badge = within("the badge", lambda: count(desk.screenshot()[2], wide, TAN, 40) >= 10, 20)
        check(badge, "the bell shows the countdown badge while a timer runs")
        desk.keep("badge")

    return run_checks(process, checks)


if __name__ == "__main__":
    sys.exit(main())
