#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The bell in one tray host, end to end, driven with xdotool.

Runs inside scripts/test-desktop --tray HOST. For every host: the icon is
mapped and shows on a screenshot (its pixels differ from the bar's); a click
opens the panel in line with the icon and wholly inside the work area, hanging
from the bar; a timer makes the icon show the badge; after the host is
killed and started again the icon comes back. On XEmbed hosts a drag on the
bell sets a timer of the curve's length for the distance dragged; on
lxqt-panel (StatusNotifierItem) a press dragged off the icon still opens the
panel at the bar. On xfce4-panel and polybar the bell's strokes contrast
with the bar behind them at least 3:1.

With "late" the program starts before the host (the host of the test
desktop is stopped first): once the host comes up, the icon docks in it and
everything above holds, the drag included.

Usage: hosts.py HOST path/to/tollvik-reminder [late]
"""
import os
import signal
import subprocess
import sys

from desktop import (HOME, bar_geometry, bell_box, check, count, entries, geometry, glass, icon_window,
                     keep, run, run_checks, screenshot, shown, sni_item, start_program, wait_until, windows)
from bell import PANEL, drag_on_bell, inside_work_area, within, work_area
from pixels import commonest, contrast, ring

HOST, PROGRAM = sys.argv[1], sys.argv[2]
LATE = sys.argv[3:] == ["late"]
SNI = HOST.startswith("lxqt-panel")
LEGIBLE = HOST in ("xfce4-panel", "polybar")
SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
# The countdown badge's fill.
TAN = (223, 186, 146)


def screen_size():
    w, h = run("xdotool", "getdisplaygeometry").split()
    return int(w), int(h)


def root_child(window):
    """The top-level window that holds `window`: the host's bar (or its frame)."""
    root = run("xwininfo", "-root").split("Window id:")[1].split()[0]
    current = window
    while True:
        tree = run("xwininfo", "-id", current, "-tree", check=False)
        parent = tree.split("Parent window id:")[1].split()[0] if "Parent window id:" in tree else root
        if parent == root:
            return current
        current = parent


def find_icon(process):
    """The icon's box (x0, y0, x1, y1) on the screen and the bar that holds it (x, y, w, h)."""
    if SNI:
        bar = wait_until("lxqt-panel's bar", bar_geometry, 30)[:4]
        box = wait_until("the bell in lxqt-panel", lambda: bell_box(range(bar[1], bar[1] + bar[3])), 30)
        return box, bar
    icon = wait_until("the icon to dock", lambda: icon_window(process.pid), 30)
    x, y, w, h, _ = geometry(icon)
    bar = geometry(root_child(icon))[:4]
    return (x, y, x + w, y + h), bar


def icon_shows(box, bar_colour=None):
    """Pixels of the icon's box that differ from the bar around it, or None."""
    width, height, pixel = screenshot()
    bar_colour = bar_colour or commonest(ring(pixel, box, 2, (width, height)))
    differing = sum(1 for y in range(box[1], box[3]) for x in range(box[0], box[2])
                    if max(abs(p - q) for p, q in zip(pixel(x, y), bar_colour)) > 40)
    return differing if differing >= 20 else None


def legibility(box):
    """The bell's strokes against what lies right behind them: the contrast of
    the 20th most contrasting pixel of the icon with the commonest colour on
    the icon's edge (the backdrop the bell is drawn on)."""
    width, height, pixel = screenshot()
    backdrop = commonest(ring(pixel, box, 0, (width, height)))
    ratios = sorted((contrast(pixel(x, y), backdrop) for y in range(box[1], box[3]) for x in range(box[0], box[2])),
                    reverse=True)
    return ratios[min(19, len(ratios) - 1)], backdrop


def click_opens_panel(process, box, bar, size, name):
    cx, cy = (box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2
    run("xdotool", "mousemove", str(cx), str(cy), "click", "1")
    px, py, pw, ph = glass(wait_until("the panel", lambda: shown(process.pid, PANEL)))
    print("%s: icon at %r, bar at %r, panel's glass at %d,%d %dx%d" % (name, box, bar, px, py, pw, ph))
    check(px <= cx <= px + pw, "%s: the panel is in line with the icon" % name)
    check(inside_work_area(px, py, pw, ph, size), "%s: the panel lies wholly inside the work area %r"
          % (name, work_area(size)))
    if bar[1] + bar[3] // 2 > size[1] // 2:
        check(py + ph == bar[1] - 3, "%s: the panel stands 3 points above the bar (%d)" % (name, py + ph))
    else:
        check(py == bar[1] + bar[3] + 3, "%s: the panel hangs 3 points below the bar (%d)" % (name, py))
    keep("panel")
    # A second click on the icon closes it again.
    run("xdotool", "mousemove", str(cx), str(cy), "click", "1")
    wait_until("the panel to close", lambda: not shown(process.pid, PANEL))


def drag_off_sni_icon(process, box, bar, size):
    """lxqt-panel activates the item where the button went up: a press dragged
    300 points away from the bell (and 400 aside, so the release point alone
    would put the panel elsewhere) opens the panel at the bar, in line with
    the bell, all the same."""
    cx, cy = (box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2
    dy = 300 if bar[1] < size[1] // 2 else -300
    run("xdotool", "mousemove", str(cx), str(cy), "mousedown", "1")
    # Slowly at first, as a hand starts a drag.
    for step in range(1, 4):
        run("xdotool", "mousemove", str(cx - step), str(cy + (step if dy > 0 else -step)))
    for step in range(1, 11):
        run("xdotool", "mousemove", str(cx - 40 * step), str(cy + dy * step // 10))
    run("xdotool", "mouseup", "1")
    px, py, pw, ph = glass(wait_until("the panel", lambda: shown(process.pid, PANEL)))
    print("after a press dragged off the icon: panel's glass at %d,%d %dx%d" % (px, py, pw, ph))
    check(px <= cx <= px + pw, "dragged off the icon: the panel is in line with the icon")
    check(inside_work_area(px, py, pw, ph, size), "dragged off the icon: the panel lies wholly inside the work area")
    if bar[1] > size[1] // 2:
        check(py + ph == bar[1] - 3, "dragged off the icon: the panel stands on the bar (%d)" % (py + ph))
    else:
        check(py == bar[1] + bar[3] + 3, "dragged off the icon: the panel hangs from the bar (%d)" % py)
    check(not entries(), "dragged off the icon: no timer is set")
    keep("dragged-off-icon")
    run("xdotool", "key", "Escape")
    run("xdotool", "mousemove", str(size[0] // 2), str(size[1] // 2), "click", "1")
    wait_until("the panel to close", lambda: not shown(process.pid, PANEL))

    # Activated with a point in the middle of the screen and no press on the
    # bar before it: the panel hangs from the bar nearest to that point.
    run("gdbus", "call", "--session", "--dest", sni_item(process), "--object-path", "/StatusNotifierItem",
        "--method", "org.kde.StatusNotifierItem.Activate", "640", "400")
    px, py, pw, ph = glass(wait_until("the panel", lambda: shown(process.pid, PANEL)))
    print("after Activate(640, 400): panel's glass at %d,%d %dx%d" % (px, py, pw, ph))
    check(px <= 640 <= px + pw and inside_work_area(px, py, pw, ph, size),
          "activated mid-screen: the panel is in line with the point, inside the work area")
    if bar[1] > size[1] // 2:
        check(py + ph == bar[1] - 3, "activated mid-screen: the panel stands on the bar (%d)" % (py + ph))
    else:
        check(py == bar[1] + bar[3] + 3, "activated mid-screen: the panel hangs from the bar (%d)" % py)
    run("xdotool", "mousemove", str(size[0] // 2), str(size[1] // 2), "click", "1")
    wait_until("the panel to close", lambda: not shown(process.pid, PANEL))


def host_pid():
    with open(os.path.join(HOME, "tray-host.pid")) as f:
        return int(f.read().split()[-1])


def start_host():
    """The host started again (stopped by its id with the test desktop)."""
    out = subprocess.run([os.path.join(SCRIPTS, "tray-host"), HOST], capture_output=True, text=True, timeout=60)
    check(out.returncode == 0, "the host starts" + ("" if out.returncode == 0 else " (%s)" % out.stderr.strip()))
    for name in ("extra-pids", "tray-host.pid"):
        with open(os.path.join(HOME, name), "a") as f:
            f.write(out.stdout)


def bus_name_owned(name):
    return "true" in run("dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name)


def tray_served():
    """Some host serves the tray: owns the XEmbed tray or runs a watcher."""
    lib = os.path.join(SCRIPTS, "desktop-lib.sh")
    test = "bus_name_owned org.kde.StatusNotifierWatcher" if SNI else "selection_owned _NET_SYSTEM_TRAY_S0"
    return subprocess.run(["bash", "-c", '. "$0"; ' + test, lib]).returncode == 0


def restart_host(process, box):
    """The host is killed and started again: the icon comes back."""
    os.kill(host_pid(), signal.SIGKILL)
    if not SNI:
        wait_until("the icon to leave the killed host", lambda: not icon_window(process.pid), 20)
    start_host()
    new_box, _ = find_icon(process)
    check(within("the icon on the screen after the restart", lambda: icon_shows(new_box), 10),
          "after the host was killed and started again the icon is back on the screen")
    keep("restarted")
    return new_box


def main():
    if LATE:
        os.kill(host_pid(), signal.SIGTERM)
        wait_until("the host to stop", lambda: not tray_served(), 20)
    process = start_program(PROGRAM)
    size = screen_size()
    def checks():
        if LATE:
            # The program is up (it answers on the session bus) with no tray.
            wait_until("the program on the bus", lambda: bus_name_owned("org.tollvik.Reminder"), 20)
            check(process.poll() is None, "the program runs without a tray host")
            start_host()
        box, bar = find_icon(process)
        differing = within("the icon on the screen", lambda: icon_shows(box), 10)
        check(differing, "the icon is mapped and %s of its pixels differ from the bar's" % (differing or "none"))
        keep("tray")
        if LEGIBLE:
            ratio, backdrop = legibility(box)
            check(ratio >= 3, "the bell's strokes contrast %.1f:1 with the bar behind them (%r)" % (ratio, backdrop))
        click_opens_panel(process, box, bar, size, "a click")
        if SNI:
            drag_off_sni_icon(process, box, bar, size)
            subprocess.run([PROGRAM, "add", "25m", "Tea"], capture_output=True, timeout=20)
        else:
            drag_on_bell(process, box, size)
        wait_until("the badge", lambda: count(screenshot()[2], box, TAN, 40) >= 10 or
                   # a host that gives the badge more room than the square
                   count(screenshot()[2], (box[0] - 40, box[1], box[2] + 40, box[3]), TAN, 40) >= 10, 20)
        check(True, "the icon shows the badge while a timer runs")
        keep("badge")
        box = restart_host(process, box)
        _, bar = find_icon(process)
        click_opens_panel(process, box, bar, size, "after the restart, a click")

    return run_checks(process, checks)


if __name__ == "__main__":
    sys.exit(main())
