#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in a whole X11 desktop (Cinnamon, MATE), end to end, driven as
a person would: the real pointer and keys through xdotool, what shows read
from screenshots and the window manager, the panel's texts from the
accessibility tree.

The bell shows in the desktop's bar and stands out at least 3:1 from it;
`tollvik-reminder show` before any click opens the panel hanging from the
bar at the bell, wholly inside the work area; a click on the empty desktop
closes it; a single click on the bell opens it there again, and a second
click on the bell closes it; a running timer turns the bell into its
countdown badge. With "drag" the desktop passes a press on the bell and its
motion on, and a drag of 200 points from the bell sets a timer of the drag
curve's length; with "no-drag" it does not, and the panel says how to set a
timer instead.

Runs inside scripts/test-session (cinnamon, mate, mate_indicator).
Usage: session_x11.py path/to/tollvik-reminder drag|no-drag
"""
import os
import subprocess
import sys

# The panel's texts are read from the accessibility tree; the session's bus
# starts the accessibility bus when the program asks for it.
os.environ["QT_ACCESSIBILITY"] = "1"
os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

from bell import PANEL, drag_on_bell, inside_work_area, within, work_area  # noqa: E402
from desktop import (HOME, check, count, geometry, icon_window, keep, run, run_checks, screenshot,  # noqa: E402
                     shown, start_program, wait_until)
from pixels import commonest, contrasting_pixels, ring  # noqa: E402

PROGRAM = sys.argv[1]
DRAG = sys.argv[2:] == ["drag"]
SESSION = os.environ.get("TEST_SESSION", "")
SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
# The glass's shadow around the panel's window, drawn where a compositor
# runs: left, top, right, bottom.
SHADOW = (28, 16, 28, 44)
# The countdown badge's fill.
TAN = (223, 186, 146)
NO_DRAG_HINT = "This desktop passes no drag from the tray bell"
# The card's middle may lie this far aside from the bell's.
IN_LINE = 120


def session_test(test):
    """A readiness test of scripts/desktop-lib.sh, run now."""
    lib = os.path.join(SCRIPTS, "desktop-lib.sh")
    return subprocess.run(["bash", "-c", '. "$0"; ' + test, lib]).returncode == 0


XEMBED = session_test("selection_owned _NET_SYSTEM_TRAY_S0")
COMPOSITED = session_test("selection_owned _NET_WM_CM_S0")


def screen_size():
    w, h = run("xdotool", "getdisplaygeometry").split()
    return int(w), int(h)


def cli(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=30)


def panel_glass(process):
    """The panel's glass on the screen (x, y, w, h), or None while it is hidden."""
    frame = shown(process.pid, PANEL)
    if not frame:
        return None
    x, y, w, h = frame[:4]
    if not COMPOSITED:
        return x, y, w, h
    left, top, right, bottom = SHADOW
    return x + left, y + top, w - left - right, h - top - bottom


def changed_box(before, after, rows, width):
    """The box (x0, y0, x1, y1) of the pixels in `rows` that differ between two screenshots."""
    points = [(x, y) for y in rows for x in range(width)
              if max(abs(p - q) for p, q in zip(before(x, y), after(x, y))) > 40]
    if len(points) < 20:
        return None
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def bar_of(box, size):
    """The bar the bell sits in (x, y, w, h): the strip between the work area
    and the screen's edge on the bell's side."""
    wx, wy, ww, wh = work_area(size)
    cy = (box[1] + box[3]) // 2
    if cy < wy:
        return 0, 0, size[0], wy
    return 0, wy + wh, size[0], size[1] - wy - wh


def find_bell(process, size, before):
    """The bell's box on the screen: the docked XEmbed icon's window, or
    (drawn by the host itself, as a StatusNotifierItem) the part of the bars
    that changed when the program started."""
    if XEMBED:
        icon = wait_until("the icon to dock", lambda: icon_window(process.pid), 30)
        x, y, w, h, _ = geometry(icon)
        return x, y, x + w, y + h
    wx, wy, ww, wh = work_area(size)
    rows = list(range(0, wy)) + list(range(wy + wh, size[1]))
    return wait_until("the bell in the bar",
                      lambda: changed_box(before, screenshot()[2], rows, size[0]), 30)


def stands_out(box, size):
    """How many of the bell's pixels stand out 3:1 from the bar around it, and the bar's colour."""
    width, height, pixel = screenshot()
    backdrop = commonest(ring(pixel, box, 2, size))
    return contrasting_pixels(pixel, box, backdrop), backdrop


def hangs_from_bell(glass, box, bar, size, what):
    px, py, pw, ph = glass
    cx = (box[0] + box[2]) // 2
    print("%s: bell at %r, bar at %r, panel's glass at %d,%d %dx%d" % (what, box, bar, px, py, pw, ph))
    check(abs(px + pw // 2 - cx) <= IN_LINE and px <= cx <= px + pw,
          "%s: the panel is in line with the bell (its middle %d points aside)" % (what, px + pw // 2 - cx))
    check(inside_work_area(px, py, pw, ph, size),
          "%s: the panel lies wholly inside the work area %r" % (what, work_area(size)))
    if bar[1] > 0:
        gap = bar[1] - (py + ph)
    else:
        gap = py - (bar[1] + bar[3])
    check(0 <= gap <= 16, "%s: the panel stands right at the bar (%d points from it)" % (what, gap))


def click(x, y):
    run("xdotool", "mousemove", str(x), str(y), "click", "1")


def click_desktop(size):
    """A click on the empty desktop, away from the bars and the panel."""
    click(size[0] // 4, size[1] // 2)


def accessible_texts(pid):
    """The names of the program's accessible objects that are showing."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            names = []
            stack = [app]
            while stack:
                node = stack.pop()
                try:
                    if node.getState().contains(pyatspi.STATE_SHOWING) and node.name:
                        names.append(node.name)
                    stack.extend(c for c in node if c is not None)
                except Exception:
                    pass
            return names
    return []


def main():
    size = screen_size()
    before = screenshot()[2]
    process = start_program(PROGRAM)

    def checks():
        print("%s: %s tray, %s" % (SESSION, "XEmbed" if XEMBED else "StatusNotifierItem",
                                   "with a compositor" if COMPOSITED else "no compositor"))
        box = find_bell(process, size, before)
        bar = bar_of(box, size)
        cx, cy = (box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2
        standing_out = within("the bell to stand out from the bar",
                              lambda: stands_out(box, size)[0] >= 20 and stands_out(box, size), 10)
        check(standing_out, "the bell stands out 3:1 from the bar (%r pixels on %r)"
              % standing_out if standing_out else "the bell stands out 3:1 from the bar")
        keep("bell")

        # Asked for before any click: the panel hangs at the bell all the same.
        check(cli("show").returncode == 0, "tollvik-reminder show")
        glass = wait_until("the panel after `show`", lambda: panel_glass(process), 15)
        hangs_from_bell(glass, box, bar, size, "show before any click")
        keep("show")
        click_desktop(size)
        check(within("the panel to close", lambda: not panel_glass(process), 10),
              "a click on the empty desktop closes the panel")

        # A single click on the bell opens it; a second one closes it.
        click(cx, cy)
        glass = within("the panel after a click on the bell", lambda: panel_glass(process), 10)
        check(glass, "a single click on the bell opens the panel")
        if glass:
            hangs_from_bell(glass, box, bar, size, "a click on the bell")
            keep("panel")
            if not DRAG:
                texts = accessible_texts(process.pid)
                check(any(NO_DRAG_HINT in t for t in texts),
                      "the panel says how to set a timer without a drag from the bell")
            click(cx, cy)
            check(within("the panel to close", lambda: not panel_glass(process), 10),
                  "a second click on the bell closes the panel")

        if DRAG:
            drag_on_bell(process, box, size, distance=200)
        else:
            check(cli("add", "25m", "Tea").returncode == 0, "tollvik-reminder add 25m Tea")
        # The badge may be wider than the bell's square where the host gives it room.
        wide = (box[0] - 40, box[1], box[2] + 40, box[3])
        badge = within("the badge", lambda: count(screenshot()[2], wide, TAN, 40) >= 10, 20)
        check(badge, "the bell shows the countdown badge while a timer runs")
        keep("badge")

    return run_checks(process, checks)


if __name__ == "__main__":
    sys.exit(main())
