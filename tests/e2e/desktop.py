# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests share: running commands, waiting for the
program, reading its windows, its saved entries and the screen.

Runs inside scripts/test-desktop, whose environment names the throw-away home.
"""
import base64
import json
import os
import signal
import subprocess
import time
import uuid

from polling import wait_until  # noqa: F401  (used by the scripts through this module)

NAME = os.environ.get("TOLLVIK_E2E_NAME", "e2e")
HOME = os.environ["TEST_DESKTOP_HOME"]
SETTINGS = os.path.join(os.environ["XDG_CONFIG_HOME"], "tollvik-reminder", "settings.json")
failures = []
# With a compositor (the test's name says so) the panel's window leaves room
# around its glass for the shadow: left, top, right, bottom.
COMPOSITED = "composited" in NAME
SHADOW = (28, 16, 28, 44)


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message)
    else:
        print("ok: " + message)


def windows(pid, name=None):
    args = ["xdotool", "search", "--all", "--pid", str(pid)]
    if name:
        args += ["--name", name]
    return run(*args, check=False).split()


def geometry(window):
    out = run("xwininfo", "-id", window)
    values = {}
    for line in out.splitlines():
        line = line.strip()
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height", "Map State"):
            if line.startswith(key + ":"):
                values[key] = line.split(":", 1)[1].strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]), values["Map State"] == "IsViewable")


def shown(pid, name):
    # Qt appends the program's name to a window's title.
    for w in windows(pid, "^" + name + "( |$)"):
        g = geometry(w)
        if g[4]:
            return g
    return None


def panel_shown(pid):
    """The panel's window when it is on the screen."""
    for w in run("xdotool", "search", "--all", "--pid", str(pid), "--name", "^Tollvik Reminder panel",
                 check=False).split():
        if "IsViewable" in run("xwininfo", "-id", w, check=False):
            return w
    return None


def entries():
    try:
        with open(SETTINGS) as f:
            values = json.load(f)
    except (OSError, ValueError):
        return []
    data = values.get("entries")
    if not isinstance(data, dict):
        return []
    return json.loads(base64.b64decode(data["data"]))


def save_timer(seconds=1500):
    """Saves one running, untitled timer of `seconds` as the program's only entry."""
    due = time.time() - 978307200 + seconds
    saved = [{"completed": False, "due": due, "duration": seconds, "id": str(uuid.uuid4()).upper(), "title": ""}]
    os.makedirs(os.path.dirname(SETTINGS), exist_ok=True)
    with open(SETTINGS, "w") as f:
        json.dump({"entries": {"data": base64.b64encode(json.dumps(saved).encode()).decode()}}, f)


def screenshot():
    """The root window as rows of RGB tuples."""
    path = os.path.join(HOME, "shot.ppm")
    run("import", "-window", "root", "-depth", "8", path)
    with open(path, "rb") as f:
        raw = f.read()
    parts = raw.split(maxsplit=4)
    width, height = int(parts[1]), int(parts[2])
    pixels = parts[4]
    return width, height, lambda x, y: tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3])


def keep(name):
    """A screenshot kept for people to look at, beside the other tests' ones."""
    folder = os.environ.get("TOLLVIK_ARTIFACTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        # Off a plain X server (XWayland shows no Wayland surfaces) the
        # desktop's own tests keep their screenshots themselves.
        run("import", "-window", "root", os.path.join(folder, "e2e-%s-%s.png" % (NAME, name)), check=False)


def near(a, b, tolerance=12):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def count(pixel, box, colour, tolerance=12):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if near(pixel(x, y), colour, tolerance))


def start_program(program):
    process = subprocess.Popen([program], stdout=open(os.path.join(HOME, "program.log"), "w"),
                               stderr=subprocess.STDOUT)
    with open(os.path.join(HOME, "extra-pids"), "a") as f:
        f.write("%d\n" % process.pid)
    return process


def run_checks(process, body):
    """Runs `body`, records its failure with a screenshot and the program's log,
    stops the program, and gives the exit status for the failures seen."""
    try:
        body()
    except AssertionError as error:
        failures.append(str(error))
        print("FAIL: " + str(error))
        keep("failure")
        print(open(os.path.join(HOME, "program.log")).read())
    finally:
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            process.wait(timeout=10)
        else:
            failures.append("the program ended with status %d" % process.returncode)
            print("FAIL: the program ended with status %d" % process.returncode)
    return 1 if failures else 0


def sni_item(process):
    """The program's StatusNotifierItem on the session bus."""
    return "org.kde.StatusNotifierItem-%d-1" % process.pid


def icon_window(pid):
    """The program's window that hangs in the tray (not on the root window)."""
    root = run("xwininfo", "-root").split("Window id:")[1].split()[0]
    for w in windows(pid):
        tree = run("xwininfo", "-id", w, "-tree", check=False)
        try:
            if "Parent window id: " + root not in tree and geometry(w)[4]:
                return w
        except subprocess.CalledProcessError:
            # Gone between the listing and the look (a window the program
            # replaced as the icon docked again).
            continue
    return None


def bell_box(rows):
    """The box (x0, y0, x1, y1) around the bell's light strokes (white, or the
    symbolic icon's grey) inside the host's dark bar."""
    width, height, pixel = screenshot()
    points = [(x, y) for y in rows for x in range(width) if min(pixel(x, y)) > 150]
    if not points:
        return None
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def find_bell(rows):
    """The middle of the bell's strokes inside the host's dark bar."""
    box = bell_box(rows)
    return box and ((box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2)


def bar_geometry():
    """lxqt-panel's bar, wherever scripts/desktop-lib.sh put it."""
    found = run("xdotool", "search", "--name", "^LXQt Panel$", check=False).split()
    for w in found:
        g = geometry(w)
        if g[4] and g[2] > 100:
            return g
    return None


def glass(frame):
    """The visible glass of a panel window's (x, y, width, height, ...)."""
    x, y, w, h = frame[:4]
    if not COMPOSITED:
        return x, y, w, h
    left, top, right, bottom = SHADOW
    return x + left, y + top, w - left - right, h - top - bottom


def accessible_nodes(pid=None):
    """The showing objects of the accessibility tree of the program `pid`
    (of every program with None), as a screen reader meets them. Needs the
    system python's AT-SPI bindings and QT_ACCESSIBILITY=1 in the program."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or (pid is not None and app.get_process_id() != pid):
            continue
        stack = [app]
        while stack:
            node = stack.pop()
            try:
                if node.getState().contains(pyatspi.STATE_SHOWING):
                    yield node
                stack.extend(c for c in node if c is not None)
            except Exception:
                pass


def accessible_texts(pid):
    """The names of the program's showing accessible objects."""
    return [node.name for node in accessible_nodes(pid) if node.name]
