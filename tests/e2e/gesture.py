#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The drag and the panel against a real tray host, driven with xdotool.

Runs inside scripts/test-desktop. With an XEmbed host (trayer): press on the
icon, drag down in steps, look at the tether on a screenshot, release, read the
saved timer; then the title prompt, a click that opens the panel under the
icon, a click in another program that closes it, and a second start of the
program. With a StatusNotifierItem host (lxqt-panel): a click on the icon opens
the panel where the icon is.

Usage: gesture.py xembed|sni path/to/tollvik-reminder
"""
import os
import signal
import subprocess
import sys

from desktop import (HOME, bar_geometry, check, count, entries, failures, find_bell, geometry, glass, icon_window,
                     keep, run, screenshot, shown, start_program, wait_until, windows)

MODE, PROGRAM = sys.argv[1], sys.argv[2]
INK = (54, 43, 39)


def xembed(process):
    icon = wait_until("the icon to dock", lambda: icon_window(process.pid), 30)
    ix, iy, iw, ih, _ = geometry(icon)
    cx, cy = ix + iw // 2, iy + ih // 2
    print("icon at %d,%d %dx%d" % (ix, iy, iw, ih))

    # Press and drag down in steps of 10 points, 100 in all.
    run("xdotool", "mousemove", str(cx), str(cy), "mousedown", "1")
    for dy in range(10, 101, 10):
        run("xdotool", "mousemove", str(cx), str(cy + dy))
    wait_until("the tether", lambda: shown(process.pid, "Tollvik Reminder tether"))
    end = (cx, cy + 100)

    def label_drawn():
        width, height, pixel = screenshot()
        # The label sits left of the pointer, centred on its height.
        box = (max(end[0] - 200, 0), end[1] - 30, end[0] - 14, end[1] + 30)
        return count(pixel, box, INK) > 1500 and (width, height, pixel)
    width, height, pixel = wait_until("the tether's label on screen", label_drawn)
    check(True, "the screenshot shows the tether's label left of the pointer")
    keep("tether")
    # Straight below the bell the ribbon is light (cream toward sand) all the way.
    ribbon = [pixel(end[0], y) for y in range(cy + 10, end[1] - 10)]
    check(all(min(p) > 120 and p[0] > p[2] for p in ribbon), "the ribbon hangs from the bell to the pointer")
    check(count(pixel, (0, 300, 400, 700), INK) == 0, "nothing is drawn far from the tether")
    check(not entries(), "nothing is saved before the release")

    run("xdotool", "mouseup", "1")
    saved = wait_until("the timer to be saved", entries)
    check(len(saved) == 1, "one timer is saved")
    # 100 points straight down: mapDragDistance(100, 1.0) is 600 s.
    check(saved[0]["duration"] == 600, "its length is the curve's for 100 points (600 s), got %r" % saved[0]["duration"])
    check(saved[0]["title"] == "", "it has no title yet")

    # After the spring-back the title prompt opens in the panel.
    prompt = wait_until("the title prompt", lambda: shown(process.pid, "Tollvik Reminder panel"))
    check(not shown(process.pid, "Tollvik Reminder tether"), "the tether is gone after its spring-back")
    wait_until("the prompt to take the keyboard",
               lambda: run("xdotool", "getwindowfocus", check=False).strip() in windows(process.pid, "^Tollvik Reminder panel"))
    run("xdotool", "type", "--delay", "20", "Tea")
    run("xdotool", "key", "Return")
    wait_until("the title", lambda: entries() and entries()[0]["title"] == "Tea")
    check(True, "Return in the prompt names the timer")
    wait_until("the prompt to close", lambda: not shown(process.pid, "Tollvik Reminder panel"))

    # A click on the icon opens the panel under it, inside the screen.
    run("xdotool", "mousemove", str(cx), str(cy), "click", "1")
    px, py, pw, ph = glass(wait_until("the panel", lambda: shown(process.pid, "Tollvik Reminder panel")))
    print("panel's glass at %d,%d %dx%d" % (px, py, pw, ph))
    # trayer's bar is 24 high (scripts/desktop-lib.sh).
    check(py == 24 + 3, "the panel's top is 3 points below the bar (%d)" % py)
    check(px >= 4 and px + pw <= width - 4, "the panel stays 4 points inside the screen")
    check(px <= cx <= px + pw, "the panel hangs under the icon")
    keep("panel")

    # A click in another program closes it.
    other = subprocess.Popen(["xmessage", "-geometry", "+40+500", "another program"])
    with open(os.path.join(HOME, "extra-pids"), "a") as f:
        f.write("%d\n" % other.pid)
    wait_until("the other program", lambda: shown(other.pid, "xmessage") or run(
        "xdotool", "search", "--name", "^xmessage$", check=False).strip())
    run("xdotool", "mousemove", "60", "510", "click", "1")
    wait_until("the panel to close", lambda: not shown(process.pid, "Tollvik Reminder panel"))
    check(True, "a click in another program closes the panel")
    other.terminate()
    other.wait()

    # A second start asks the first to open its panel and leaves.
    second = subprocess.run([PROGRAM], capture_output=True, timeout=20)
    check(second.returncode == 0, "a second start exits with status 0")
    wait_until("the panel from the second start", lambda: shown(process.pid, "Tollvik Reminder panel"))
    check(len(entries()) == 1, "the second start changed nothing in the store")


def sni(process):
    bx0, by0, bw, bh, _ = wait_until("lxqt-panel's bar", bar_geometry, 30)
    bell = wait_until("the icon in lxqt-panel", lambda: find_bell(range(by0, by0 + bh)), 30)
    bx, by = bell
    print("bar at y %d, %d high; bell drawn around %d,%d" % (by0, bh, bx, by))
    run("xdotool", "mousemove", str(bx), str(by), "click", "1")
    px, py, pw, ph, _ = wait_until("the panel", lambda: shown(process.pid, "Tollvik Reminder panel"))
    width = int(run("xdotool", "getdisplaygeometry").split()[0])
    print("panel at %d,%d %dx%d" % (px, py, pw, ph))
    check(px <= bx <= px + pw, "the panel is in line with the icon")
    check(px >= 4 and px + pw <= width - 4, "the panel stays 4 points inside the screen")
    if by0 == 0:
        check(py == bh + 3, "the panel's top is 3 points below the bar (%d)" % py)
    else:
        check(py + ph == by0 - 3, "at the bottom of the screen the panel stands 3 points above the bar (%d)" % (py + ph))
    keep("panel")
    # A second click on the icon closes it again.
    run("xdotool", "click", "1")
    wait_until("the panel to close", lambda: not shown(process.pid, "Tollvik Reminder panel"))
    check(True, "a second click closes the panel")


def main():
    process = start_program(PROGRAM)
    try:
        (xembed if MODE == "xembed" else sni)(process)
    except AssertionError as error:
        failures.append(str(error))
        print("FAIL: " + str(error))
        print(open(os.path.join(HOME, "program.log")).read())
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait(timeout=10)
    return 1 if failures else 0


sys.exit(main())
