# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it: a private accessibility bus and
the AT-SPI tree of the program's process.

Import this module before the program starts: it launches the bus (stopped
with the test desktop) and asks Qt to join it. Needs the system python, which
has the AT-SPI bindings (python3-pyatspi).
"""
import os
import subprocess
import sys

from desktop import HOME, failures, geometry, icon_window, run, start_program, wait_until

_bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
with open(os.path.join(HOME, "extra-pids"), "a") as f:
    f.write("%d\n" % _bus.pid)
os.environ["QT_ACCESSIBILITY"] = "1"
os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
import pyatspi  # noqa: E402  (after the bus exists)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find_all(node, predicate, found=None):
    found = [] if found is None else found
    try:
        if predicate(node):
            found.append(node)
        for child in node:
            if child is not None:
                find_all(child, predicate, found)
    except Exception:
        pass
    return found


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused(pid):
    app = application(pid)
    hits = find_all(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)) if app else []
    return hits[-1] if hits else None


def centre(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def _extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def _scroll_bar(view):
    """The view's vertical scroll bar, among its children or, in Qt, in a
    container among its children."""
    for child in view:
        for c in [child] + (list(child) if child is not None else []):
            if c is not None and c.getRole() == pyatspi.ROLE_SCROLL_BAR:
                _, _, w, h = _extents(c)
                if h > w:
                    return c
    return None


def _clipping_view(node):
    """The nearest scrolled view around the node whose area does not hold the
    node's middle, with its scroll bar; None if the node shows."""
    x, y = centre(node)
    parent = node.parent
    while parent is not None and parent.getRole() != pyatspi.ROLE_APPLICATION:
        bar = _scroll_bar(parent)
        if bar is not None:
            px, py, pw, ph = _extents(parent)
            if not (px <= x < px + pw and py <= y < py + ph):
                return parent, bar
        parent = parent.parent
    return None


def scroll_into_view(node, timeout=10):
    """Turns the mouse wheel over the scroll bar of the view that hides the
    node until the node's middle shows in it, as a person scrolls to
    something below (or above) what a page shows. Over the bar, the wheel
    cannot change a picker the page holds."""
    def shown():
        hidden = _clipping_view(node)
        if hidden is None:
            return True
        view, bar = hidden
        _, vy, _, vh = _extents(view)
        x, y = centre(bar)
        button = "5" if centre(node)[1] >= vy + vh else "4"
        run("xdotool", "mousemove", str(x), str(y), "click", button)
        return False
    wait_until("%s scrolled into view" % (node.name or "the control"), shown, timeout)
    return node


def click(node):
    """A real click at the middle of the node."""
    x, y = centre(node)
    run("xdotool", "mousemove", str(x), str(y), "click", "1")


def start_and_open_panel(path):
    """Starts the program, waits for it in the accessibility tree and opens its
    panel with a click on the bell."""
    program = start_program(path)
    wait_until("the program in the accessibility tree", lambda: application(program.pid), 30)
    icon = wait_until("the icon docked in the tray", lambda: icon_window(program.pid), 30)
    x, y, w, h, _ = geometry(icon)
    run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
    return program


def finish(program):
    """Stops the program and the bus; fails the test if a check failed."""
    program.terminate()
    program.wait(10)
    _bus.terminate()
    _bus.wait(10)
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
