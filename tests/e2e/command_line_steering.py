#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pause, resume, more time and recurrence from the command line, against the
running program in the private test desktop, with its wall clock moved by
hand (libfaketime reads the offset from a file; nothing waits for a deadline).

A 10-minute timer paused for a while (an hour of wall clock, as over a
suspend) still has its 10 minutes when resumed; `extend` adds exactly the time
asked; a daily reminder, once its time has come, runs towards tomorrow at the
same time; all of it survives a restart. A name that fits several entries is
refused with the candidates, as are unknown names and bad rules (status 2).

Usage: command_line_steering.py path/to/tollvik-reminder
"""
import datetime
import os
import re
import signal
import subprocess
import sys

import dbus

from polling import wait_until

PROGRAM = sys.argv[1]
NAME = "org.tollvik.Reminder"
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
CLOCK = os.path.join(os.environ["TEST_DESKTOP_HOME"], "clock-offset")
failures = []


def check(condition, message):
    print(("ok: " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def cli(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=60)


def program_pid():
    out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                          "string:" + NAME], capture_output=True, text=True).stdout
    found = re.search(r"uint32 (\d+)", out)
    return int(found.group(1)) if found else None


def set_offset(seconds):
    """Moves the program's wall clock to `seconds` after the real one."""
    with open(CLOCK + ".new", "w") as f:
        f.write("%+ds\n" % seconds)
    os.replace(CLOCK + ".new", CLOCK)


def start():
    """Starts the program with the offset clock; its process id."""
    env = dict(os.environ, LD_PRELOAD=FAKETIME, FAKETIME_TIMESTAMP_FILE=CLOCK, FAKETIME_CACHE_DURATION="1",
               DONT_FAKE_MONOTONIC="1")
    subprocess.Popen([PROGRAM], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)
    pid = wait_until("the program on the bus", program_pid, 30)
    with open(os.path.join(os.environ["TEST_DESKTOP_HOME"], "extra-pids"), "a") as f:
        f.write("%d\n" % pid)
    return pid


def stop(pid):
    os.kill(pid, signal.SIGTERM)
    wait_until("the program to end", lambda: program_pid() is None)


def entries():
    """The D-Bus List as {title: {member: value}}, numbers exact (the titles here are unique)."""
    proxy = dbus.SessionBus().get_object(NAME, "/org/tollvik/Reminder")
    listed_entries = proxy.List(dbus_interface=NAME, timeout=30)
    return {str(e["title"]): {str(k): v for k, v in e.items()} for e in listed_entries}


def steady(found):
    """What a refused command must leave as it was (the countdowns run on)."""
    return {t: (e["id"], e["due"], e["paused"], e["completed"]) for t, e in found.items()}


def listed():
    """The command line's list as {title: [countdown, due, repeats...]}."""
    result = cli("list")
    assert result.returncode == 0, "list failed: " + result.stderr
    rows = {}
    for line in result.stdout.splitlines():
        countdown, due, title, *rest = line.split("\t")
        rows[title] = [countdown, due] + rest
    return rows


def main():
    set_offset(0)
    pid = start()
    check(cli("add", "10m", "Tea").returncode == 0, "add 10m Tea")
    check(cli("add", "3h", "Clock").returncode == 0, "add 3h Clock (follows the clock)")
    result = cli("pause", "Tea")
    check(result.returncode == 0, "pause Tea (%d: %s)" % (result.returncode, result.stderr.strip()))
    kept = float(entries()["Tea"]["remaining"])
    check(598 < kept <= 600, "paused with its 10 minutes: %s" % kept)
    check(listed()["Tea"][0] == "Paused · 10m", "list says it is paused: %s" % listed()["Tea"])

    # An hour passes (a suspend, a long lunch): the paused one keeps its time.
    clock_before = float(entries()["Clock"]["remaining"])
    set_offset(3600)
    wait_until("the program's clock to move on", lambda: float(entries()["Clock"]["remaining"]) < clock_before - 3000)
    check(float(entries()["Tea"]["remaining"]) == kept and not entries()["Tea"]["completed"],
          "an hour later it still has %s s" % entries()["Tea"]["remaining"])
    stop(pid)
    pid = start()
    check(float(entries()["Tea"]["remaining"]) == kept and entries()["Tea"]["paused"],
          "and after a restart: %s" % entries()["Tea"])
    result = cli("resume", "Tea")
    check(result.returncode == 0, "resume Tea (%d: %s)" % (result.returncode, result.stderr.strip()))
    left = float(entries()["Tea"]["remaining"])
    check(kept - 5 < left <= kept and listed()["Tea"][0] == "10m",
          "resumed with its 10 minutes: %s s, %s" % (left, listed()["Tea"][0]))

    # More time: exactly what was asked.
    for length, seconds in [("5m", 300), ("90s", 90), ("1h", 3600)]:
        due = float(entries()["Tea"]["due"])
        result = cli("extend", "Tea", length)
        check(result.returncode == 0 and float(entries()["Tea"]["due"]) == due + seconds,
              "extend Tea %s adds %d s (%s)" % (length, seconds, result.stderr.strip()))

    # Names that fit several entries, or none; and what does not apply.
    cli("add", "5m", "tea")
    before = steady(entries())
    for args, says in [(["pause", "Tea"], "2 entries"), (["extend", "TEA", "1m"], "2 entries"),
                       (["resume", "Tea"], "2 entries"), (["pause", "Coffee"], "no entry"),
                       (["extend", "Clock", "5x"], "5x"), (["extend", "Clock"], "extend"), (["pause"], "pause"),
                       (["add", "5m", "Pills", "--every", "fortnight"], "fortnight"),
                       (["add", "5m", "Pills", "--every"], "--every")]:
        result = cli(*args)
        check(result.returncode == 2 and says in result.stderr, "%s is refused with 2: %s" % (
            " ".join(args), result.stderr.strip().replace("\n", " | ")[:160]))
    ids = re.findall(r"[0-9A-F-]{36}", cli("pause", "Tea").stderr)
    check(len(ids) == 2, "the candidates are listed with their ids: %s" % ids)
    check(steady(entries()) == before, "refused commands changed nothing")
    result = cli("pause", ids[1].lower())
    check(result.returncode == 0 and entries()["tea"]["paused"] and not entries()["Tea"]["paused"],
          "an id picks one of them (%s)" % result.stderr.strip())
    check(cli("resume", "Tea").returncode == 0 and not entries()["tea"]["paused"],
          "resume by name picks the paused one of the two")

    # The D-Bus methods check what a peer sends just as well.
    proxy = dbus.SessionBus().get_object(NAME, "/org/tollvik/Reminder")
    before = steady(entries())
    for method, args in [("Extend", ("Clock", float("nan"))), ("Extend", ("Clock", 0.5)),
                         ("Extend", ("Clock", 1e300)), ("AddRepeating", (60.0, "x", "fortnight")),
                         ("AddRepeating", (float("inf"), "x", "day")), ("Pause", ("",)), ("Resume", ("Clock",))]:
        try:
            getattr(proxy, method)(*args, dbus_interface=NAME, timeout=30)
            refused = ""
        except dbus.DBusException as error:
            refused = error.get_dbus_name()
        check(refused == "org.freedesktop.DBus.Error.InvalidArgs", "%s%r is refused: %s" % (method, args, refused))
    check(steady(entries()) == before, "refused calls changed nothing")
    clock_id = proxy.Pause("Clock", dbus_interface=NAME)
    check(clock_id == entries()["Clock"]["id"] and entries()["Clock"]["paused"], "Pause answers with the id")
    proxy.Resume(clock_id, dbus_interface=NAME)

    # A daily reminder due in a minute: once it has come, tomorrow at the same time.
    result = cli("add", "1m", "Pills", "--every", "day")
    check(result.returncode == 0, "add 1m Pills --every day (%s)" % result.stderr.strip())
    first = datetime.datetime.strptime(listed()["Pills"][1], "%Y-%m-%d %H:%M:%S")
    check(len(listed()["Pills"]) == 3 and listed()["Pills"][2].startswith("Daily "),
          "list shows how it repeats: %s" % listed()["Pills"])
    count = len(entries())
    set_offset(3600 + 120)
    wait_until("the occurrence to come", lambda: listed()["Pills"][1] != first.strftime("%Y-%m-%d %H:%M:%S"))
    tomorrow = (first.replace(second=0) + datetime.timedelta(days=1)).strftime("%Y-%m-%d %H:%M:%S")
    check(listed()["Pills"][1] == tomorrow and not entries()["Pills"]["completed"],
          "it runs towards tomorrow at the same time: %s (expected %s)" % (listed()["Pills"], tomorrow))
    check(len(entries()) == count, "as the same entry")
    stop(pid)
    pid = start()
    check(listed()["Pills"][1] == tomorrow and listed()["Pills"][2].startswith("Daily "),
          "and so after a restart: %s" % listed()["Pills"])
    stop(pid)


if __name__ == "__main__":
    try:
        main()
    except AssertionError as error:
        failures.append(str(error))
        print("FAIL: " + str(error))
    if failures:
        print("%d failed" % len(failures))
        sys.exit(1)
