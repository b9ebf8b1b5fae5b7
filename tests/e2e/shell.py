#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The panel's window against real tray hosts, driven with xdotool and D-Bus.

Runs inside scripts/test-desktop.
  xembed (trayer): a right click on the icon opens the panel; a second start
    while the appearance menu is up leaves the program running; choosing
    "Dark" in the menu keeps the panel open; a second start while it is open
    only raises it, and 300 requests in bursts neither rebuild it nor grow
    the program.
  composited (trayer with xcompmgr): the glass hangs 3 points below the bar
    with its shadow around it, and a click on the shadow reaches the window
    below.
  sni (lxqt-panel): a click on the icon followed at once by a movement down
    opens the panel and sets no timer; a middle click opens it, a right click
    shows the program's menu, whose first line opens it; an
    activation in the middle of the screen keeps the panel inside the screen;
    the item names its symbolic icon, which hosts can find.

Usage: shell.py xembed|composited|sni path/to/tollvik-reminder
"""
import json
import os
import subprocess
import sys

from desktop import (HOME, bar_geometry, check, entries, find_bell, geometry, glass, icon_window, keep,
                     run, run_checks, screenshot, shown, sni_item, start_program, wait_until, windows)

MODE, PROGRAM = sys.argv[1], sys.argv[2]
PANEL = "Tollvik Reminder panel"
# The bottom bar's buttons, from the glass's bottom right corner: the bar has
# 20 points of margin, the quit button is 18 wide, 16 apart from the
# appearance button (29 wide); both centred 24 above the bottom.
APPEARANCE = (-20 - 18 - 16 - 15, -24)
SETTINGS_BUTTON = (45, -24)


def panel(process):
    return shown(process.pid, PANEL)


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def call_program(method):
    """A call to the running program's own D-Bus object, answered once it has run."""
    return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.tollvik.Reminder",
                           "/org/tollvik/Reminder", "org.tollvik.Reminder." + method], capture_output=True, timeout=30)


def appearance_setting():
    try:
        with open(os.path.join(os.environ["XDG_CONFIG_HOME"], "tollvik-reminder", "settings.json")) as f:
            return json.load(f).get("reminder.appearance")
    except (OSError, ValueError):
        return None


def menus(process, except_windows):
    """Mapped windows of the program that were not there before: the popup."""
    found = []
    for w in windows(process.pid):
        if w in except_windows:
            continue
        g = geometry(w)
        if g[4] and g[2] > 40 and g[3] > 40:
            found.append(g)
    return found


def steady(read, unlike):
    """A predicate: the value once it differs from `unlike` and held still
    over three polls (the panel animates its height)."""
    seen = []

    def predicate():
        value = read()
        seen.append(value)
        if value and value != unlike and seen[-3:] == [value] * 3:
            return value
        return None
    return predicate


def xembed(process):
    frame = xembed_right_click(process)
    frame = xembed_appearance_menu(process, frame)
    xembed_requests(process, frame)


def xembed_right_click(process):
    """A right click on the icon opens the panel, a second one leaves it open."""
    icon = wait_until("the icon to dock", lambda: icon_window(process.pid), 30)
    ix, iy, iw, ih, _ = geometry(icon)
    run("xdotool", "mousemove", str(ix + iw // 2), str(iy + ih // 2), "click", "3")
    frame = wait_until("the panel after a right click", lambda: panel(process))
    check(True, "a right click on the icon opens the panel")
    run("xdotool", "click", "3")
    call_program("ShowPanel")
    check(panel(process) is not None, "a second right click leaves it open")
    return frame


def xembed_appearance_menu(process, frame):
    # A second start while the appearance menu is up: the program lives on.
    gx, gy, gw, gh = glass(frame)
    before = set(windows(process.pid))
    appearance = (str(gx + gw + APPEARANCE[0]), str(gy + gh + APPEARANCE[1]))
    run("xdotool", "mousemove", *appearance, "click", "1")
    wait_until("the appearance menu", lambda: menus(process, before) or None)
    call_program("ShowPanel")
    check(call_program("ShowPanel").returncode == 0 and process.poll() is None,
          "a second start while the appearance menu is up leaves the program running")
    run("xdotool", "key", "Escape")
    wait_until("the menu to close", lambda: not menus(process, before))

    # The appearance menu: choosing Dark keeps the panel open.
    run("xdotool", "mousemove", *appearance, "click", "1")
    menu = wait_until("the appearance menu", lambda: menus(process, before) or None)[0]
    mx, my, mw, mh, _ = menu
    keep("appearance-menu")
    # "Dark" is the menu's last item.
    run("xdotool", "mousemove", str(mx + mw // 2), str(my + mh - 14), "click", "1")
    wait_until("the appearance to be stored", lambda: appearance_setting() == "dark")
    # A call the program answers on its main loop, after the click's events.
    call_program("ShowPanel")
    check(panel(process) is not None, "choosing Dark in the appearance menu keeps the panel open")
    check(process.poll() is None, "the program still runs")
    keep("dark-panel")
    return frame


def xembed_requests(process, frame):
    gx, gy, gw, gh = glass(frame)
    # The settings page, then a second start: the panel is only raised, the
    # page stays.
    run("xdotool", "mousemove", str(gx + SETTINGS_BUTTON[0]), str(gy + gh + SETTINGS_BUTTON[1]), "click", "1")
    settled = wait_until("the settings page to settle", steady(lambda: panel(process), frame))
    keep("settings-page")
    second = subprocess.run([PROGRAM], capture_output=True, timeout=20)
    check(second.returncode == 0, "a second start exits with status 0")
    call_program("ShowPanel")
    check(panel(process) == settled, "a second start while the panel is open only raises it (%r, %r)"
          % (panel(process), settled))

    # Bursts of 300 requests in all: nothing is built again, nothing grows.
    before_kib = rss_kib(process.pid)
    for _ in range(3):
        burst = [subprocess.Popen(["dbus-send", "--session", "--type=method_call", "--dest=org.tollvik.Reminder",
                                   "/org/tollvik/Reminder", "org.tollvik.Reminder.ShowPanel"]) for _ in range(100)]
        for p in burst:
            p.wait(timeout=30)
    answer = call_program("ShowPanel")
    check(answer.returncode == 0, "the program answers after 300 requests")
    grown = (rss_kib(process.pid) - before_kib) / 1024
    print("memory after 300 requests: %+.1f MB" % grown)
    check(grown < 4, "300 requests do not grow the program (%+.1f MB)" % grown)
    check(panel(process) == settled, "and do not rebuild the panel")


def composited(process):
    icon = wait_until("the icon to dock", lambda: icon_window(process.pid), 30)
    ix, iy, iw, ih, _ = geometry(icon)
    cx, cy = ix + iw // 2, iy + ih // 2
    # A white window behind the panel, down to the screen's foot, so its
    # shadow shows however tall the panel's content makes it.
    height = int(run("xdotool", "getdisplaygeometry").split()[1])
    backdrop = subprocess.Popen(["xmessage", "-bg", "white", "-fg", "white", "-geometry",
                                 "1000x%d+140+40" % (height - 42), " "])
    with open(os.path.join(HOME, "extra-pids"), "a") as f:
        f.write("%d\n" % backdrop.pid)
    wait_until("the white window", lambda: run("xdotool", "search", "--onlyvisible", "--class", "Xmessage",
                                               check=False).strip())
    run("xdotool", "mousemove", str(cx), str(cy), "click", "1")
    frame = wait_until("the panel", lambda: panel(process))
    gx, gy, gw, gh = glass(frame)
    print("window at %r, glass at %d,%d %dx%d" % (frame[:4], gx, gy, gw, gh))
    check(gy == 24 + 3, "the glass's top is 3 points below the bar (%d)" % gy)
    width = int(run("xdotool", "getdisplaygeometry").split()[0])
    check(gx >= 4 and gx + gw <= width - 4, "the glass stays 4 points inside the screen")

    def shadow_drawn():
        _, _, pixel = screenshot()
        below = pixel(gx + gw // 2, gy + gh + 12)
        # As far below, on the white window well aside from the shadow.
        far = pixel(gx - 200, gy + gh + 12)
        return (below, far) if max(below) < 240 and min(far) > 245 else None
    below, far = wait_until("the shadow under the glass", shadow_drawn)
    check(True, "a shadow darkens the white window under the glass (%r against %r)" % (below, far))
    keep("shadow")

    # A click on the shadow reaches the window below: the panel closes.
    run("xdotool", "mousemove", str(gx + gw + 12), str(gy + gh // 2), "click", "1")
    wait_until("the panel to close", lambda: not panel(process))
    check(True, "a click on the shadow is a click in the window below")
    backdrop.terminate()
    backdrop.wait()


def sni_property(process, name):
    out = run("gdbus", "call", "--session", "--dest", sni_item(process), "--object-path", "/StatusNotifierItem",
              "--method", "org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem", name)
    # (<'value'>,)
    return out.strip()[3:-4]


def sni(process):
    sni_clicks(process)
    sni_mid_screen(process)
    sni_icon(process)


def sni_clicks(process):
    bx0, by0, bw, bh, _ = wait_until("lxqt-panel's bar", bar_geometry, 30)
    bx, by = wait_until("the icon in lxqt-panel", lambda: find_bell(range(by0, by0 + bh)), 30)
    keep("tray")

    # A click, and the pointer moves on 12 points down at once: a click.
    run("xdotool", "mousemove", str(bx), str(by), "click", "1", "mousemove_relative", "0", "12")
    frame = wait_until("the panel", lambda: panel(process))
    check(frame[2] == 390, "the panel's main content opens (%d wide), not the title prompt" % frame[2])
    # Answered on the program's main loop, after the click's release delay.
    sni_property(process, "IconName")
    check(not entries(), "a click followed by a movement sets no timer")
    run("xdotool", "mousemove", str(bx), str(by), "click", "1")
    wait_until("the panel to close", lambda: not panel(process))

    # A middle click opens the panel.
    run("xdotool", "mousemove", str(bx), str(by), "click", "2")
    wait_until("the panel after a middle click", lambda: panel(process))
    check(True, "a middle click on the icon opens the panel")
    run("xdotool", "mousemove", "300", "300", "click", "1")
    wait_until("the panel to close", lambda: not panel(process))

    # A right click shows the program's menu (lxqt-panel draws it), whose
    # first line opens the panel.
    before = set(run("xdotool", "search", "--onlyvisible", "--name", ".*").split())
    run("xdotool", "mousemove", str(bx), str(by), "click", "3")
    menu = wait_until("the menu after a right click", lambda: host_menu(before))
    keep("menu")
    mx, my, mw, mh, _ = menu
    run("xdotool", "mousemove", str(mx + mw // 2), str(my + 14), "click", "1")
    wait_until("the panel from the menu", lambda: panel(process))
    check(True, "a right click on the icon shows the menu, whose first line opens the panel")
    run("xdotool", "mousemove", "300", "300", "click", "1")
    wait_until("the panel to close", lambda: not panel(process))


def host_menu(before):
    """A pop-up menu window that was not shown before, or None."""
    for w in set(run("xdotool", "search", "--onlyvisible", "--name", ".*").split()) - before:
        if "_NET_WM_WINDOW_TYPE_POPUP_MENU" in run("xprop", "-id", w, "_NET_WM_WINDOW_TYPE", check=False):
            return geometry(w)
    return None


def sni_mid_screen(process):
    """Activated in the middle of the screen: the panel stays inside it."""
    run("gdbus", "call", "--session", "--dest", sni_item(process), "--object-path", "/StatusNotifierItem",
        "--method", "org.kde.StatusNotifierItem.Activate", "640", "400")
    px, py, pw, ph, _ = wait_until("the panel", lambda: panel(process))
    height = int(run("xdotool", "getdisplaygeometry").split()[1])
    print("panel after Activate(640, 400): %d,%d %dx%d" % (px, py, pw, ph))
    check(py >= 0 and py + ph <= height - 4, "the panel lies inside the screen (%d to %d)" % (py, py + ph))
    keep("activated-mid-screen")


def sni_icon(process):
    """The symbolic icon, named after the application, where hosts find it."""
    name = sni_property(process, "IconName")
    check(name == "org.tollvik.Reminder-symbolic", "the item names its symbolic icon (%s)" % name)
    path = sni_property(process, "IconThemePath")
    svg = os.path.join(path, "hicolor", "scalable", "apps", name + ".svg")
    check(os.path.isfile(svg), "the icon is in the theme folder it names (%s)" % svg)


def main():
    process = start_program(PROGRAM)
    return run_checks(process, lambda: {"xembed": xembed, "composited": composited, "sni": sni}[MODE](process))


if __name__ == "__main__":
    sys.exit(main())
