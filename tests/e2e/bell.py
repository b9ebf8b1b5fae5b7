# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's bell in a desktop's bar, worked with the real pointer
(xdotool): the drag that sets a timer, the length the drag curve gives for
it, and the work area the panel must stay inside. Shared by the tray hosts'
and the desktops' end-to-end tests."""
from desktop import check, entries, run, shown, wait_until, windows

PANEL = "Tollvik Reminder panel"


def drag_length(distance):
    """The timer's length for a drag of `distance` points: the drag curve's knots."""
    knots = [(0, 0), (72, 300), (118, 840), (156, 1500), (171, 1800), (1400, 86400)]
    for (d0, l0), (d1, l1) in zip(knots, knots[1:]):
        if distance <= d1:
            break
    length = l0 + (l1 - l0) * (distance - d0) / (d1 - d0)
    step = 5 if length < 60 else 60
    return max(step * int(length / step + 0.5), 5)


def device_pixel_ratio():
    """Pixels per logical point of the program: Qt scales by the font DPI the
    desktop publishes (Xft.dpi; MATE's settings daemon sets 100)."""
    for line in run("xrdb", "-query", check=False).splitlines():
        if line.startswith("Xft.dpi:"):
            return float(line.split(":", 1)[1]) / 96
    return 1.0


def within(what, predicate, seconds):
    """The predicate's value once it holds, or None after `seconds` (a check
    that fails and lets the others go on)."""
    try:
        return wait_until(what, predicate, seconds)
    except AssertionError:
        return None


def work_area(size):
    """The work area the window manager publishes, or the whole screen."""
    out = run("xprop", "-root", "_NET_WORKAREA", check=False)
    if "=" in out:
        x, y, w, h = (int(v) for v in out.split("=")[1].split(",")[:4])
        return x, y, w, h
    return 0, 0, size[0], size[1]


def inside_work_area(px, py, pw, ph, size):
    wx, wy, ww, wh = work_area(size)
    return wx <= px and wy <= py and px + pw <= wx + ww and py + ph <= wy + wh


def drag_on_bell(process, box, size, distance=100):
    """Press, drag `distance` points in steps and release; the title prompt
    then names the timer."""
    cx, cy = (box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2
    # Down from a bar at the top; from one at the bottom as far down as the
    # screen goes, and the rest sideways.
    dy = min(distance, size[1] - 1 - cy)
    dx = int((distance * distance - dy * dy) ** 0.5 + 0.5) if dy < distance else 0
    if cx > size[0] // 2:
        dx = -dx
    run("xdotool", "mousemove", str(cx), str(cy), "mousedown", "1")
    for step in range(1, 11):
        run("xdotool", "mousemove", str(cx + dx * step // 10), str(cy + dy * step // 10))
    wait_until("the tether", lambda: shown(process.pid, "Tollvik Reminder tether"))
    run("xdotool", "mouseup", "1")
    saved = wait_until("the timer to be saved", entries)
    # The program measures in Qt's logical points.
    expected = drag_length((dx * dx + dy * dy) ** 0.5 / device_pixel_ratio())
    check(len(saved) == 1 and saved[0]["duration"] == expected,
          "a drag of %d,%d from the bell sets a timer of %d s (%r)" % (dx, dy, expected, saved[0]["duration"]))
    wait_until("the title prompt", lambda: shown(process.pid, PANEL))
    wait_until("the prompt to take the keyboard",
               lambda: run("xdotool", "getwindowfocus", check=False).strip() in windows(process.pid, "^" + PANEL))
    run("xdotool", "type", "--delay", "20", "Tea")
    run("xdotool", "key", "Return")
    wait_until("the title", lambda: entries() and entries()[0]["title"] == "Tea")
    wait_until("the prompt to close", lambda: not shown(process.pid, PANEL))
