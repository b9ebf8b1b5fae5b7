#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in GNOME Shell 43 on Wayland (the program in XWayland), end to
end, driven as a person would: the pointer and keys through Mutter's remote
desktop, what shows read from the shell and from screenshots, the panel's
texts from the accessibility tree.

With the AppIndicator extension (no argument): the bell shows in the top bar
and stands out at least 3:1 from it; `tollvik-reminder show` before any
click opens the panel hanging from the top bar at the bell, inside the work
area; Escape closes it; a single click on the bell opens it under the bell,
a click on the empty desktop closes it, a second click on the bell closes it
too; a running timer turns the bell into its countdown badge; the legacy
tray passes no drag, and the panel says how to set a timer instead.

Without the extension ("no-extension"): no tray at all. The program says so
once in a notification; a second start opens the panel as an ordinary
window (in the window switcher, inside the work area) whose title carries
the running countdown, and the panel offers the ways to set a timer that
work there. Once the extension is turned on, the window gives way to one
bell in the top bar, from which the panel hangs again.

Runs inside scripts/test-session gnome (or gnome_no_extension).
Usage: session_gnome.py path/to/tollvik-reminder [no-extension]
"""
import os
import subprocess
import sys
import time

os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
os.environ["QT_ACCESSIBILITY"] = "1"

from desktop import (HOME, accessible_texts, check, failures, run_checks, shown, start_program,  # noqa: E402
                     wait_until)
from gnome_shell import KEY_ESCAPE, Shell, artifact  # noqa: E402
from pixels import commonest, contrasting_pixels, read_image, ring  # noqa: E402

PROGRAM = sys.argv[1]
WITH_EXTENSION = sys.argv[2:] != ["no-extension"]
PANEL = "Tollvik Reminder panel"
# The glass's shadow around the panel's window: left, top, right, bottom.
SHADOW = (28, 16, 28, 44)
# The countdown badge's fill.
TAN = (223, 186, 146)
NO_DRAG_HINT = "This desktop passes no drag from the tray bell"

shell = Shell()
PID = None


def cli(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=30)


def program_windows(title_start):
    return [w for w in shell.windows() if w["title"].startswith(title_start)]


def panel_glass():
    """The panel's glass on the screen (x, y, w, h), or None while it is hidden."""
    frame = shown(PID, PANEL)
    if not frame:
        return None
    x, y, width, height = frame[:4]
    left, top, right, bottom = SHADOW
    return x + left, y + top, width - left - right, height - top - bottom


def within(what, predicate, seconds):
    """The predicate's value once it holds, or None after `seconds`."""
    try:
        return wait_until(what, predicate, seconds)
    except AssertionError:
        return None


def hidden():
    return panel_glass() is None


def the_bell():
    """The program's icon in the top bar (x, y, w, h) and the extension's key for it."""
    for key, box in shell.tray_icons().items():
        # Laid out in the top bar (an icon just added is still growing).
        if "tollvik" in key.lower() and box[3] >= shell.top_bar()[3]:
            return box, key
    return None


def bells():
    """How many icons of the program the top bar shows (legacy tray and StatusNotifierItem)."""
    return sum(1 for key in shell.tray_icons() if "tollvik" in key.lower() or "StatusNotifierItem-%d-" % PID in key)


def screen(name):
    path = os.path.join(HOME, "%s.png" % name)
    shell.screenshot(path)
    return read_image(path)


def inside(glass, area):
    x, y, w, h = glass
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def hangs_from_bell(glass, bell, what):
    """The card centred within 120 px of the bell, hanging from the top bar,
    wholly inside the work area."""
    gx, gy, gw, gh = glass
    bar = shell.top_bar()
    area = shell.work_area()
    centre = bell[0] + bell[2] / 2
    print("%s: bell %r, glass %r, bar %r, work area %r" % (what, bell, glass, bar, area))
    check(abs(gx + gw / 2 - centre) <= 120, "%s: the panel is centred within 120 px of the bell" % what)
    check(bar[1] + bar[3] <= gy <= bar[1] + bar[3] + 8, "%s: the panel hangs from the top bar" % what)
    check(inside(glass, area), "%s: the panel lies wholly inside the work area" % what)


def shows_text(pid, text):
    return any(text in name for name in accessible_texts(pid))


def with_extension(process):
    bell, key = wait_until("the bell in the top bar", the_bell, 30)
    print("the bell: %s at %r" % (key, bell))
    # The legacy tray sends a single click; the extension opens an item's
    # menu at a single click and activates it only at a double click.
    check(key.startswith("appindicator-legacy:"), "the bell docks in the legacy tray (a single click opens the panel)")

    def standing_out():
        """The bell's pixels at 3:1 or more on the top bar, once there are 20."""
        found = the_bell()
        if not found:
            return None
        b = found[0]
        width, height, pixel = screen("bell")
        box = (b[0], b[1], b[0] + b[2], b[1] + b[3])
        backdrop = commonest(ring(pixel, box, 1, (width, height)))
        n = contrasting_pixels(pixel, box, backdrop)
        print("the bell at %r: %d pixels stand out 3:1 on %r" % (b, n, backdrop))
        return n if n >= 20 else None
    check(within("the bell to stand out", standing_out, 10), "the bell stands out 3:1 from the top bar")
    artifact(shell, "bell")

    # Opened before any click: at the bell, under the top bar.
    cli("show")
    glass = wait_until("the panel after `show`", panel_glass, 20)
    hangs_from_bell(glass, bell, "show before any click")
    artifact(shell, "show")
    check(shows_text(process.pid, NO_DRAG_HINT), "the panel says how to set a timer without a drag from the bell")
    # A click on the empty desktop closes it.
    shell.click(640, 640)
    check(wait_until("a click on the desktop to close the panel", hidden, 10),
          "a click on the empty desktop closes the panel opened by `show`")

    # A single click on the bell opens the panel under it.
    cx, cy = bell[0] + bell[2] // 2, bell[1] + bell[3] // 2
    time.sleep(0.7)  # apart from the last click, so the shell sees no double click
    shell.click(cx, cy)
    glass = wait_until("the panel after a click on the bell", panel_glass, 10)
    hangs_from_bell(glass, bell, "a click on the bell")
    artifact(shell, "panel")
    check(within("the panel to take the keyboard", lambda: shell.focus_title().startswith(PANEL), 10),
          "the panel opened by a click has the keyboard")
    shell.key(KEY_ESCAPE)
    check(within("Escape to close the panel", hidden, 10), "Escape closes the panel")
    time.sleep(0.7)
    shell.click(cx, cy)
    wait_until("the panel after another click on the bell", panel_glass, 10)
    # A click on the empty desktop closes it.
    shell.click(640, 640)
    check(wait_until("a click on the desktop to close the panel", hidden, 10),
          "a click on the empty desktop closes the panel")
    # Open again, and a second click on the bell closes it.
    time.sleep(0.7)  # apart from the last click, so the shell sees no double click
    shell.click(cx, cy)
    wait_until("the panel after another click on the bell", panel_glass, 10)
    time.sleep(0.7)
    shell.click(cx, cy)
    check(wait_until("a second click on the bell to close the panel", hidden, 10),
          "a second click on the bell closes the panel")

    # A running timer: the bell turns into the countdown badge.
    check(cli("add", "25m", "Tea").returncode == 0, "tollvik-reminder add 25m Tea")

    def badge():
        found = the_bell()
        if not found:
            return None
        b = found[0]
        _, _, pixel = screen("badge")
        tan = sum(1 for y in range(b[1], b[1] + b[3]) for x in range(b[0], b[0] + b[2])
                  if all(abs(p - q) <= 12 for p, q in zip(pixel(x, y), TAN)))
        return tan >= 30 and b
    check(wait_until("the countdown badge in the top bar", badge, 15), "the bell shows the countdown badge")
    artifact(shell, "badge")


def without_extension(process):
    notice = wait_until("the notice that there is no tray", lambda: [
        n for n in shell.notifications() if "no tray icon" in n["title"]], 30)
    print("notice: %r" % notice)
    check(len(notice) == 1, "the program says once that this desktop shows no tray icons")
    check("AppIndicator" in notice[0]["body"], "the notice says how to get tray icons")
    check("Open the panel" in notice[0]["actions"], "the notice offers to open the panel")
    check(not shell.tray_icons(), "no tray shows anything")
    artifact(shell, "notice")

    # A second start opens the panel as an ordinary window.
    second = subprocess.run([PROGRAM], capture_output=True, text=True, timeout=30)
    check(second.returncode == 0, "a second start hands over to the running program")
    window = wait_until("the panel as a window", lambda: program_windows("Tollvik Reminder"), 20)[0]
    print("the window: %r" % window)
    check(not window["skipTaskbar"], "the window has a taskbar entry")
    check(wait_until("the window in the switcher", lambda: any(
        t.startswith("Tollvik Reminder") for t in shell.switcher_titles()), 10), "the window switcher offers it")
    x, y, w, h = window["rect"]
    check(inside((x, y, w, h), shell.work_area()), "the window lies inside the work area %r" % (shell.work_area(),))
    check(shows_text(process.pid, NO_DRAG_HINT), "the panel says how to set a timer without the bell")
    artifact(shell, "window")

    check(cli("add", "25m", "Tea").returncode == 0, "tollvik-reminder add 25m Tea")
    titled = wait_until("the countdown in the window's title", lambda: [
        t for t in (w["title"] for w in shell.windows()) if "Tollvik Reminder" in t and "·" in t], 15)
    print("titles: %r" % titled)
    check(any(c.isdigit() for c in titled[0]), "the window's title shows the countdown")

    # The extension turned on later: the bell comes, and the panel hangs from it again.
    subprocess.run(["gsettings", "set", "org.gnome.shell", "enabled-extensions",
                    "['tollvik-test@tollvik.example.org', 'ubuntu-appindicators@ubuntu.com']"], check=True)
    bell, key = wait_until("the bell in the legacy tray once the extension runs", lambda: [
        found for found in [the_bell()] if found and found[1].startswith("appindicator-legacy:")], 30)[0]
    check(within("one bell in the top bar", lambda: bells() == 1, 10), "one bell shows in the top bar")
    # The shell lays the top bar out again as the item's other kind leaves it.
    last = [None]

    def settled():
        found = the_bell()
        steady = found and found == last[0] and bells() == 1
        last[0] = found
        time.sleep(0.3)
        return steady and found
    bell, key = wait_until("the bell to keep its place", settled, 15)
    check(within("the window to go", lambda: not [w for w in shell.windows() if "·" in w["title"]], 10),
          "the ordinary window gives way to the bell")
    time.sleep(0.7)  # apart from the last click, so the shell sees no double click
    shell.click(bell[0] + bell[2] // 2, bell[1] + bell[3] // 2)
    glass = wait_until("the panel after a click on the bell", panel_glass, 10)
    hangs_from_bell(glass, bell, "a tray that came later")
    artifact(shell, "tray-later")


def main():
    shell.start_input()
    # Away from the top bar and from where the panel opens.
    shell.move(640, 700)
    process = start_program(PROGRAM)
    global PID
    PID = process.pid

    def body():
        if WITH_EXTENSION:
            with_extension(process)
        else:
            without_extension(process)
    status = run_checks(process, body)
    if status:
        print(open(os.path.join(HOME, "gnome-shell.log")).read()[-4000:])
        artifact(shell, "end")
    shell.stop_input()
    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return status


if __name__ == "__main__":
    sys.exit(main())
