#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in sway with waybar (scripts/sessions/sway.sh), end to end,
driven as a person would: the pointer through sway's own seat (`swaymsg seat
seat0 cursor ...`), what shows read from grim's screenshots and from sway.
The program is an X11 client of XWayland; the bar, its tray and the desktop
are sway's and waybar's, which no X client sees.

The bell shows in waybar's tray and stands out at least 3:1 from the bar and
from the tray's own colour behind it; `tollvik-reminder show` before any
click opens the panel hanging from the bar at the bell (waybar tells where it
was clicked only inside the icon), wholly inside the room sway leaves beside
the bar; a click on the empty desktop closes it; a single click on the bell
opens it there again, with the keyboard, says how to set a timer without a
drag, takes a click on its own buttons, and a second click on the bell
closes it; a right click shows the program's menu, whose quick-start line sets
a timer; a running timer turns the bell into its countdown badge.

Usage: session_sway.py path/to/tollvik-reminder
"""
import json
import os
import shutil
import subprocess
import sys

# The panel's controls are found in the accessibility tree.
os.environ["QT_ACCESSIBILITY"] = "1"
os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

from bell import PANEL, within  # noqa: E402
from desktop import (HOME, NAME, accessible_nodes, accessible_texts, check, count, entries, run,  # noqa: E402
                     run_checks, shown, start_program, wait_until)
from pixels import changed_box, commonest, contrasting_pixels, read_image, ring  # noqa: E402

PROGRAM = sys.argv[1]
# The glass's shadow around the panel's window (sway composites): left, top, right, bottom.
SHADOW = (28, 16, 28, 44)
TAN = (223, 186, 146)
# The card's middle may lie this far aside from the bell's, unless the card
# is kept that far off by the screen's edge.
IN_LINE = 120
MARGIN = 4
NO_DRAG_HINT = "This desktop passes no drag from the tray bell"
# The middle of the menu's second line below the bar (GTK's Adwaita menu:
# the first line overlaps the bar, each line 24 points tall).
MENU_SECOND_LINE = 22


def swaymsg(*args):
    return run("swaymsg", *args)


def press(x, y, button="button1"):
    swaymsg("seat", "seat0", "cursor", "set", str(x), str(y))
    # `cursor set` only warps: clients hear of the pointer at its next motion.
    swaymsg("--", "seat", "seat0", "cursor", "move", "1", "0")
    swaymsg("--", "seat", "seat0", "cursor", "move", "-1", "0")
    swaymsg("seat", "seat0", "cursor", "press", button)
    swaymsg("seat", "seat0", "cursor", "release", button)


def screenshot(keep_as=None):
    """The whole output as grim sees it (x, y) -> (r, g, b)."""
    path = os.path.join(HOME, "sway-shot.png")
    run("grim", path)
    if keep_as and os.environ.get("TOLLVIK_ARTIFACTS"):
        os.makedirs(os.environ["TOLLVIK_ARTIFACTS"], exist_ok=True)
        shutil.copy(path, os.path.join(os.environ["TOLLVIK_ARTIFACTS"], "e2e-%s-%s.png" % (NAME, keep_as)))
    return read_image(path)


def layout():
    """The output (x, y, w, h) and the room its bars leave on it, as sway says."""
    output = [o for o in json.loads(swaymsg("-t", "get_outputs")) if o.get("active")][0]["rect"]
    work = [w for w in json.loads(swaymsg("-t", "get_workspaces")) if w.get("visible")][0]["rect"]
    as_tuple = lambda r: (r["x"], r["y"], r["width"], r["height"])  # noqa: E731
    return as_tuple(output), as_tuple(work)


def cli(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=30)


def registered(process):
    out = run("gdbus", "call", "--session", "--dest", "org.kde.StatusNotifierWatcher", "--object-path",
              "/StatusNotifierWatcher", "--method", "org.freedesktop.DBus.Properties.Get",
              "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems", check=False)
    return "StatusNotifierItem-%d-" % process.pid in out


def bell_box(bar):
    """The box (x0, y0, x1, y1) of the bell's light strokes in the bar."""
    width, height, pixel = screenshot()
    points = [(x, y) for y in range(bar[1], bar[1] + bar[3]) for x in range(width) if min(pixel(x, y)) > 200]
    if len(points) < 10:
        return None
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def panel_glass(process):
    """The panel's glass (x, y, w, h), or None while it is hidden. The window
    is an override-redirect X window, where it says it is."""
    frame = shown(process.pid, PANEL)
    if not frame:
        return None
    left, top, right, bottom = SHADOW
    x, y, w, h = frame[:4]
    return x + left, y + top, w - left - right, h - top - bottom


def hangs_from_bell(glass, box, bar, output, work, what):
    px, py, pw, ph = glass
    cx = (box[0] + box[2]) // 2
    aside = px + pw // 2 - cx
    print("%s: bell at %r, bar at %r, panel's glass at %d,%d %dx%d" % (what, box, bar, px, py, pw, ph))
    pinned = px + pw == work[0] + work[2] - MARGIN
    check(px <= cx <= px + pw and (abs(aside) <= IN_LINE or pinned),
          "%s: the panel is in line with the bell (its middle %d points aside%s)"
          % (what, aside, ", held off by the screen's edge" if pinned else ""))
    check(work[0] <= px and work[1] <= py and px + pw <= work[0] + work[2] and py + ph <= work[1] + work[3],
          "%s: the panel lies wholly inside the room beside the bar %r" % (what, work))
    check(py == bar[1] + bar[3] + 3, "%s: the panel hangs 3 points below the bar (%d)" % (what, py))
    # Where the window says it is, sway shows it: the glass is drawn there.
    def drawn():
        pixel = screenshot()[2]
        inside, outside = pixel(px + pw // 2, py + 20), pixel(px - SHADOW[0] - 2, py + ph // 2)
        return max(abs(a - b) for a, b in zip(inside, outside)) > 40
    check(within("the glass on the screen", drawn, 5), "%s: the glass shows on the screen where the window is" % what)


def click_desktop(output):
    press(output[0] + output[2] // 4, output[1] + output[3] // 2)


def main():
    output, work = layout()
    bar = (output[0], output[1], output[2], work[1] - output[1])
    check(bar[3] > 0, "waybar reserves room along the top of the output (%r, %r)" % (output, work))
    process = start_program(PROGRAM)

    def checks():
        wait_until("the item registered with waybar", lambda: registered(process), 30)
        box = wait_until("the bell in waybar", lambda: bell_box(bar), 20)
        cx, cy = (box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2
        width, height, pixel = screenshot("bell")
        bar_colour = commonest([pixel(x, bar[1] + bar[3] // 2) for x in range(bar[0], bar[0] + bar[2])])
        behind = commonest(ring(pixel, box, 1, (width, height)))
        for name, colour in (("the bar", bar_colour), ("the tray behind it", behind)):
            n = contrasting_pixels(pixel, box, colour)
            check(n >= 20, "the bell stands out 3:1 from %s %r (%d pixels)" % (name, colour, n))

        # Asked for before any click: the panel hangs at the bell all the same.
        check(cli("show").returncode == 0, "tollvik-reminder show")
        glass = shown_at = wait_until("the panel after `show`", lambda: panel_glass(process), 15)
        hangs_from_bell(glass, box, bar, output, work, "show before any click")
        screenshot("show")
        click_desktop(output)
        check(within("the panel to close", lambda: not panel_glass(process), 10),
              "a click on the empty desktop closes the panel")

        # A single click on the bell opens it, with the keyboard for its
        # fields; a second click on the bell closes it.
        press(cx, cy)
        glass = within("the panel after a click on the bell", lambda: panel_glass(process), 10)
        check(glass, "a single click on the bell opens the panel")
        if glass:
            hangs_from_bell(glass, box, bar, output, work, "a click on the bell")
            screenshot("panel")
            focus = run("xdotool", "getwindowfocus", check=False).strip()
            panels = run("xdotool", "search", "--pid", str(process.pid), "--name", "^" + PANEL, check=False).split()
            check(focus in panels, "the panel has the keyboard (focus on %s, panel %s)" % (focus, panels))
            check(within("the hint", lambda: any(NO_DRAG_HINT in t for t in accessible_texts(process.pid)), 10),
                  "the panel says how to set a timer without a drag from the bell")
            # A click on the panel's own button reaches it (nothing of sway's
            # or of the program's lies over the glass).
            button = within("the 15 min button", lambda: [n for n in accessible_nodes(process.pid)
                                                         if n.name == "15 min"], 10)
            if button:
                import pyatspi
                e = button[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                press(e.x + e.width // 2, e.y + e.height // 2)
            check(within("the 15-minute timer", lambda: [t for t in entries() if t["duration"] == 900], 10),
                  "a click on the panel's \"15 min\" starts a 15-minute timer")
            check(panel_glass(process), "the panel stays open after a click inside it")
            press(cx, cy)
            check(within("the panel to close", lambda: not panel_glass(process), 10),
                  "a second click on the bell closes the panel")
            # As a hand would, the next click comes once sway let the window
            # go (a window shown again while sway still unmaps it stays
            # unseen: XWayland and wlroots race there).
            wait_until("sway to let the panel go", lambda: not any(str(w[0]) in panels for w in floating_windows()))
        press(cx, cy)
        if within("the panel after a click on the bell", lambda: panel_glass(process), 10):
            click_desktop(output)
            closed = within("the panel to close", lambda: not panel_glass(process), 10)
            check(closed, "after a click on the bell, a click on the empty desktop closes the panel")
            if not closed:
                screenshot("not-closed")
                print("the panel at %r; sway's windows: %s" % (panel_glass(process), floating_windows()))

        # waybar shows the program's menu on a right click (a GTK menu from
        # the bell down): its second line starts a 5-minute timer.
        # What the screen shows once the closed panel is gone from it.
        wait_until("the closed panel gone from the screen", lambda: same_colour(screenshot()[2], shown_at, output))
        _, _, before = screenshot()
        press(cx, cy, "button3")
        menu = within("the menu", lambda: changed_below(before, bar, width, height, cx), 10)
        check(menu, "a right click on the bell shows the menu (%r)" % (menu,))
        if menu:
            screenshot("menu")
            # GTK takes no click on a menu in its first half second: a click
            # it let pass is given again while the menu still shows.
            timers = None
            for _ in range(3):
                press((menu[0] + menu[2]) // 2, bar[1] + bar[3] + MENU_SECOND_LINE)
                timers = within("the timer from the menu", lambda: [e for e in entries() if e["duration"] == 300], 3)
                if timers or not changed_below(before, bar, width, height, cx):
                    break
            check(timers, "the menu's \"Start a timer: 5 min\" sets a 5-minute timer")

        check(cli("add", "25m", "Tea").returncode == 0, "tollvik-reminder add 25m Tea")
        # waybar gives the badge a square: it may be narrower than the bell's box was wide.
        wide = (box[0] - 40, bar[1], box[2] + 40, bar[1] + bar[3])
        badge = within("the badge", lambda: count(screenshot()[2], wide, TAN, 40) >= 10, 20)
        check(badge, "the bell shows the countdown badge while a timer runs")
        screenshot("badge")

    def checks_seen():
        try:
            checks()
        finally:
            # What sway shows: the X screenshot of a failure has none of it.
            screenshot("last")
            print(swaymsg("-t", "get_seats"))

    return run_checks(process, checks_seen)


def floating_windows():
    """sway's floating windows: (X window, rect, focused)."""
    found = []
    stack = [json.loads(swaymsg("-t", "get_tree"))]
    while stack:
        node = stack.pop()
        if node.get("window"):
            found.append((node["window"], node["rect"], node.get("focused")))
        stack += node.get("nodes", []) + node.get("floating_nodes", [])
    return found


def same_colour(pixel, glass, output):
    """The glass's middle shows what the empty desktop shows."""
    # Above and left of where the desktop was clicked: the pointer is not drawn there.
    desktop = pixel(output[0] + output[2] // 4 - 20, output[1] + output[3] // 2 - 20)
    return max(abs(a - b) for a, b in zip(pixel(glass[0] + glass[2] // 2, glass[1] + glass[3] // 2), desktop)) < 10


def changed_below(before, bar, width, height, near_x):
    """The box of what changed on the screen below the bar within 300 points
    of `near_x` (a menu that opened there, not the pointer that left), or None."""
    _, _, after = screenshot()
    return changed_box(before, after, range(bar[1] + bar[3], height, 2), width,
                       range(max(0, near_x - 300), width, 2))


if __name__ == "__main__":
    sys.exit(main())
