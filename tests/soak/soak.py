#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the program with SIGKILL at random moments while it saves, again and
again, and checks after every cycle that nothing saved before was lost.

Runs inside scripts/test-desktop. The settings start with a few hundred
entries. Every cycle starts the program, opens its panel over D-Bus
(ShowPanel), clicks the "5 min" quick-start button with the real pointer
again and again (each click adds a timer and saves the whole list), and kills the
program at a random moment, also while it starts or writes. Then the file
must read, hold every entry it held before the cycle unchanged (a timer may
only have run out), and temporary files must not pile up: a kill during a
save may leave one, which the next start removes, so there is never more
than one.

Prints "N cycles, M entries lost" and fails on any loss.

Usage: soak.py path/to/tollvik-reminder [cycles, default 1000] [seed]
"""
import base64
import json
import os
import random
import signal
import subprocess
import sys
import time
import uuid

PROGRAM = sys.argv[1]
CYCLES = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else int(time.time())
HOME = os.environ["TEST_DESKTOP_HOME"]
FOLDER = os.path.join(os.environ["XDG_CONFIG_HOME"], "tollvik-reminder")
SETTINGS = os.path.join(FOLDER, "settings.json")
REFERENCE = 978307200.0  # 2001-01-01 in Unix seconds
SEEDED = 300
MOST = 600  # the list is cut back to the seeded entries beyond this
# What may lie beside the settings: the file, its lock, the lock's guard.
# Where the "5 min" quick-start button lies in the panel.
QUICK_BUTTON = (73, 389)
ALLOWED = {"settings.json", "settings.json.lock", "settings.json.lock.rmlock"}


def run(*args, check=False):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


def wait_until(predicate, seconds=10):
    """Polls; never a fixed sleep. Returns the value, or None at the deadline."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.02)
    return None


def read_entries():
    """The saved entries by id; raises when the file does not read."""
    with open(SETTINGS, "rb") as f:
        values = json.loads(f.read())
    data = values["entries"]["data"]
    return {e["id"]: e for e in json.loads(base64.b64decode(data, validate=True))}


def write_entries(entries):
    values = {}
    if os.path.exists(SETTINGS):
        with open(SETTINGS) as f:
            values = json.load(f)
    blob = json.dumps(list(entries.values()), separators=(",", ":"), ensure_ascii=False).encode()
    values["entries"] = {"data": base64.b64encode(blob).decode()}
    tmp = SETTINGS + ".soak"
    with open(tmp, "w") as f:
        json.dump(values, f, indent=4)
    os.replace(tmp, SETTINGS)


def seed_entries(rng):
    now = time.time() - REFERENCE
    words = ["Tea", "Bread", "Call Åse", "Møde kl. 9", "会议", "موعد", "\"quoted\"", "back\\slash", "", "  "]
    entries = {}
    for i in range(SEEDED):
        duration = float(rng.choice([60, 300, 900, 3600, 86400]))
        e = {"completed": i % 7 == 0, "due": now + 30 * 86400 + rng.random() * 86400,
             "duration": duration, "id": str(uuid.UUID(int=rng.getrandbits(128))).upper(),
             "title": "%s %d" % (rng.choice(words), i)}
        entries[e["id"]] = e
    return entries


def name_owner_pid():
    out = run("dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
              "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.tollvik.Reminder")
    parts = out.split()
    return int(parts[-1]) if parts and parts[-1].isdigit() else None


def panel_origin(pid):
    """The top left corner of the program's panel once it is on screen."""
    for window in run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name",
                      "^Tollvik Reminder panel").split():
        out = run("xwininfo", "-id", window)
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if line.strip().startswith("Absolute"))
        return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    return None


def file_version():
    """Changes with every save (each one renames a new file over the old)."""
    info = os.stat(SETTINGS)
    return info.st_ino, info.st_mtime_ns


def same_or_ran_out(before, after, now):
    """Unchanged, or only marked completed once its deadline had come."""
    if before == after:
        return True
    changed = {k for k in before if before.get(k) != after.get(k)}
    return (changed == {"completed"} and not before["completed"] and after["completed"]
            and before["due"] <= now - REFERENCE)


def cycle(rng, presses):
    before = read_entries()
    process = subprocess.Popen([PROGRAM], stdout=subprocess.DEVNULL, stderr=open(os.path.join(HOME, "soak.log"), "a"))
    with open(os.path.join(HOME, "extra-pids"), "a") as f:
        f.write("%d\n" % process.pid)
    # One cycle in ten dies while starting; the others once the panel has
    # the keyboard and the presses are under way.
    if rng.random() < 0.1:
        time.sleep(rng.random() * 0.5)
    elif wait_until(lambda: name_owner_pid() == process.pid):
        run("dbus-send", "--session", "--print-reply", "--dest=org.tollvik.Reminder", "/org/tollvik/Reminder",
            "org.tollvik.Reminder.ShowPanel")
        origin = wait_until(lambda: panel_origin(process.pid), 5)
        if origin:
            # The "5 min" button, first of the quick-start row.
            x, y = origin[0] + QUICK_BUTTON[0], origin[1] + QUICK_BUTTON[1]
            saved = file_version()
            clicks = subprocess.Popen(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(presses),
                                       "--delay", "10", "1"])
            # Once the first click has been saved, the others keep the program
            # saving: the kill comes at a random moment among those saves.
            wait_until(lambda: file_version() != saved, 5)
            time.sleep(rng.random() * 0.4)
            clicks.kill()
            clicks.wait()
    process.send_signal(signal.SIGKILL)
    process.wait()

    try:
        after = read_entries()
    except (OSError, ValueError, KeyError, TypeError) as error:
        return len(before), "the settings file does not read: %r" % error, before
    now = time.time()
    lost = [k for k in before if k not in after or not same_or_ran_out(before[k], after[k], now)]
    stray = sorted(set(os.listdir(FOLDER)) - ALLOWED)
    problem = None
    if lost:
        problem = "%d entries lost or changed, e.g. %r" % (len(lost), before[lost[0]])
    elif len(stray) > 1 or any(not name.startswith("settings.json.") for name in stray):
        problem = "files pile up beside the settings: %s" % ", ".join(stray)
    return len(lost), problem, after


def main():
    rng = random.Random(SEED)
    os.makedirs(FOLDER, exist_ok=True)
    seeded = seed_entries(rng)
    write_entries(seeded)
    print("soak: %d cycles, seed %d, %d entries to start with" % (CYCLES, SEED, len(seeded)), flush=True)
    lost_total = 0
    failures = 0
    grew = 0
    for i in range(CYCLES):
        count_before = len(read_entries())
        lost, problem, after = cycle(rng, 60)
        grew += max(0, len(after) - count_before)
        lost_total += lost
        if problem:
            failures += 1
            print("cycle %d: %s" % (i + 1, problem), flush=True)
        if len(after) > MOST or problem:
            write_entries(seeded)  # the program is not running: back to the seeded list
        if (i + 1) % 100 == 0:
            print("soak: %d cycles, %d entries added by the program so far" % (i + 1, grew), flush=True)
    print("soak: the program added %d entries in all" % grew)
    print("%d cycles, %d entries lost" % (CYCLES, lost_total))
    if grew == 0:
        print("soak: the program never saved; the cycles proved nothing")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
