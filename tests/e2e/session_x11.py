#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in a whole X11 desktop (Cinnamon, MATE), end to end, driven as
a person would: the real pointer and keys through xdotool, what shows read
from screenshots and the window manager, the panel's texts from the
accessibility tree.

The bell shows in the desktop's bar and stands out at least 3:1 from it;
`tollvik-reminder show` before any click opens the panel hanging from the
bar (at the bell where the bell is a docked icon; a StatusNotifierItem host
tells nothing of where it shows the item before a click), wholly inside the
work area; a click on the empty desktop
closes it; a single click on the bell opens it there again, and a second
click on the bell closes it (where the host opens the item's menu on a
click, its entry "Open Tollvik Reminder" opens the panel); a running timer
shows its countdown at the bell (the badge, or the item's label). With "drag" the desktop passes a press on the bell and its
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

import pyatspi  # noqa: E402

from bell import PANEL, drag_on_bell, inside_work_area, within, work_area  # noqa: E402
from desktop import (accessible_nodes, accessible_texts, check, count, geometry, icon_window, keep,  # noqa: E402
                     run, run_checks, screenshot, shown, start_program, wait_until)
from pixels import changed_box, commonest, contrasting_pixels, ring  # noqa: E402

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
# The item's menu entry that opens the panel.
OPEN_ITEM = "Open Tollvik Reminder"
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


def settled_screen(size):
    """The screen once the bars have stopped changing (a host may paint its
    bar's edge a moment after it shows): two screenshots alike in a row."""
    wx, wy, ww, wh = work_area(size)
    rows = list(range(0, wy)) + list(range(wy + wh, size[1]))
    last = [None]

    def same_twice():
        pixel = screenshot()[2]
        bars = [pixel(x, y) for y in rows for x in range(0, size[0], 4)]
        settled = bars == last[0]
        last[0] = bars
        return pixel if settled else None

    return wait_until("the bars to settle", same_twice, 20)


def stands_out(box, size):
    """How many of the bell's pixels stand out 3:1 from the bar around it, and the bar's colour."""
    width, height, pixel = screenshot()
    backdrop = commonest(ring(pixel, box, 2, size))
    return contrasting_pixels(pixel, box, backdrop), backdrop


def countdown_shows(box, bell, bar, size, before):
    """The countdown shows at the bell: the badge's fill (it may be wider
    than the bell's square where the host gives it room), or, from a host
    that draws the item's icon by name and its label beside it, a text that
    widens what the program shows in the bar."""
    pixel = screenshot()[2]
    wide = (box[0] - 40, box[1], box[2] + 40, box[3])
    if count(pixel, wide, TAN, 40) >= 10:
        return True
    if XEMBED:
        return False
    shown_now = changed_box(before, pixel, range(bar[1], bar[1] + bar[3]), size[0])
    return (shown_now and shown_now[2] - shown_now[0] >= box[2] - box[0] + 12
            and bell_within(pixel, bell, shown_now))


def crop(pixel, box):
    return [[pixel(x, y) for x in range(box[0], box[2])] for y in range(box[1], box[3])]


def bell_within(pixel, bell, region):
    """The bell's picture (rows of pixels) is drawn somewhere in `region`, at
    the rows it had (the host may move it sideways to make room for a label)."""
    height, width = len(bell), len(bell[0])
    y0 = region[1]
    for x0 in range(region[0], region[2] - width + 1):
        differing = sum(1 for dy in range(height) for dx in range(width)
                        if max(abs(p - q) for p, q in zip(pixel(x0 + dx, y0 + dy), bell[dy][dx])) > 40)
        if differing <= width * height // 20:
            return True
    return False


def hangs_from_bell(glass, box, bar, size, what, in_line=True):
    px, py, pw, ph = glass
    cx = (box[0] + box[2]) // 2
    print("%s: bell at %r, bar at %r, panel's glass at %d,%d %dx%d" % (what, box, bar, px, py, pw, ph))
    if in_line:
        # A bell near the screen's edge: the panel goes as far toward it as
        # the work area lets it (its shadow may stay inside).
        wx, wy, ww, wh = work_area(size)
        margin = (SHADOW[2] if COMPOSITED else 0) + 4
        aside = px + pw // 2 - cx
        pinned = (aside < 0 and px + pw >= wx + ww - margin) or (aside > 0 and px <= wx + margin)
        check(abs(aside) <= IN_LINE or pinned,
              "%s: the panel is in line with the bell (its middle %d points aside%s)"
              % (what, aside, ", at the work area's edge" if pinned else ""))
    check(inside_work_area(px, py, pw, ph, size),
          "%s: the panel lies wholly inside the work area %r" % (what, work_area(size)))
    # With a compositor the window's shadow may lie between the glass and the bar.
    if bar[1] > 0:
        gap, shadow = bar[1] - (py + ph), SHADOW[3]
    else:
        gap, shadow = py - (bar[1] + bar[3]), SHADOW[1]
    check(0 <= gap <= (shadow if COMPOSITED else 0) + 4,
          "%s: the panel stands right at the bar (%d points from it)" % (what, gap))


def keep_when_painted(name, glass, before):
    """A screenshot for people to look at, once the panel shows on the screen
    (a compositor paints a mapped window a moment later)."""
    x, y = glass[0] + glass[2] // 2, glass[1] + glass[3] // 2
    within("the panel on the screen", lambda: max(abs(p - q) for p, q in zip(screenshot()[2](x, y), before(x, y))) > 40,
           5)
    keep(name)


def click(x, y):
    """A click as a hand makes it: the button stays down a tenth of a second."""
    run("xdotool", "mousemove", str(x), str(y), "mousedown", "1", "sleep", "0.1", "mouseup", "1")


def click_desktop(size):
    """A click on the empty desktop, away from the bars and the panel."""
    click(size[0] // 4, size[1] // 2)


def menu_item(name):
    """A showing menu item called `name` of any program on the desktop (the
    menu a StatusNotifierItem host draws for the item), or None."""
    return next((node for node in accessible_nodes()
                 if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == name), None)


def open_by_click(process, cx, cy):
    """A single click on the bell, and the panel's glass once it shows. A
    host that opens the item's menu on a click instead of activating it gets
    a click on the menu's item that opens the panel."""
    click(cx, cy)
    glass = within("the panel after a click on the bell", lambda: panel_glass(process), 3 if not XEMBED else 10)
    if glass or XEMBED:
        return glass
    item = within("the item's menu", lambda: menu_item(OPEN_ITEM), 5)
    if not item:
        return None
    print("the host shows the item's menu; choosing %r" % OPEN_ITEM)
    e = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    click(e.x + e.width // 2, e.y + e.height // 2)
    return within("the panel after the menu's item", lambda: panel_glass(process), 10)


def main():
    size = screen_size()
    before = settled_screen(size)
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
        bell = crop(screenshot()[2], box)

        # Asked for before any click: the panel hangs at the bell all the same
        # where the program can know the bell's place (a docked icon). A
        # StatusNotifierItem host tells nothing of it before a click: the
        # panel hangs from the bar.
        check(cli("show").returncode == 0, "tollvik-reminder show")
        glass = wait_until("the panel after `show`", lambda: panel_glass(process), 15)
        hangs_from_bell(glass, box, bar, size, "show before any click", in_line=XEMBED)
        keep_when_painted("show", glass, before)
        click_desktop(size)
        check(within("the panel to close", lambda: not panel_glass(process), 10),
              "a click on the empty desktop closes the panel")

        # A single click on the bell opens it (through the item's menu where
        # the host opens that on a click); a second one closes it. The tray
        # may have moved its icons meanwhile: the bell is looked for again.
        box = find_bell(process, size, before)
        cx, cy = (box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2
        glass = open_by_click(process, cx, cy)
        check(glass, "a single click on the bell opens the panel")
        if glass:
            hangs_from_bell(glass, box, bar, size, "a click on the bell")
            keep_when_painted("panel", glass, before)
            if not DRAG:
                texts = accessible_texts(process.pid)
                check(any(NO_DRAG_HINT in t for t in texts),
                      "the panel says how to set a timer without a drag from the bell")
            click(cx, cy)
            check(within("the panel to close", lambda: not panel_glass(process), 10),
                  "a second click on the bell closes the panel")
            if not XEMBED and within("the item's menu", lambda: menu_item(OPEN_ITEM), 3):
                run("xdotool", "key", "Escape")

        if DRAG:
            drag_on_bell(process, box, size, distance=200)
        else:
            check(cli("add", "25m", "Tea").returncode == 0, "tollvik-reminder add 25m Tea")
        badge = within("the countdown", lambda: countdown_shows(box, bell, bar, size, before), 20)
        check(badge, "the bell shows the countdown while a timer runs")
        keep("badge")

    return run_checks(process, checks)


if __name__ == "__main__":
    sys.exit(main())
