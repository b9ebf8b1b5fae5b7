#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line against the running program, in the private test desktop.

A bad command with no program running starts nothing; `add` starts the
program; a table of lengths and clock times adds the right entries (read back
with `list`), and so does one of reminders as typed in several languages; a
table of bad input changes nothing, says why on standard error and exits with
status 2; the D-Bus methods refuse the same; `show` opens the
panel; a program too busy to answer makes `list` fail cleanly.

Usage: command_line.py path/to/tollvik-reminder
"""
import datetime
import os
import re
import signal
import subprocess
import sys

from polling import wait_until

PROGRAM = sys.argv[1]
NAME = "org.tollvik.Reminder"
failures = []


def check(condition, message):
    print(("ok: " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def cli(*args):
    # Bounded: a command that waited for ever would hang the suite.
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=60)


def bus(method, *args):
    return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=" + NAME, "/org/tollvik/Reminder",
                           NAME + "." + method, *args], capture_output=True, text=True, timeout=30)


def program_pid():
    out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                          "string:" + NAME], capture_output=True, text=True).stdout
    found = re.search(r"uint32 (\d+)", out)
    return int(found.group(1)) if found else None


def listed():
    """The entries as (countdown, due, title), in the program's order."""
    result = cli("list")
    assert result.returncode == 0, "list failed: " + result.stderr
    rows = []
    for line in result.stdout.splitlines():
        countdown, due, title = line.split("\t", 2)
        rows.append((countdown, datetime.datetime.strptime(due, "%Y-%m-%d %H:%M:%S"), title))
    return rows


def stored_titles():
    """The titles as the program keeps them, from the D-Bus List (which, unlike
    the command line's list, prints a line break in a title as it is)."""
    out = bus("List").stdout
    return re.findall(r'string "title"\s*variant\s+string "(.*?)"\n\s*\)', out, re.DOTALL)


def windows_shown(pid, name):
    out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", name],
                         capture_output=True, text=True).stdout
    return out.split()


def next_clock_time(hour, minute):
    now = datetime.datetime.now()
    due = now.replace(hour=hour, minute=minute, second=0, microsecond=0)
    return due if due > now else due + datetime.timedelta(days=1)


def main():
    check(program_pid() is None, "no program runs at first")
    bad = cli("add", "25x", "Tea")
    check(bad.returncode == 2 and program_pid() is None, "a bad length with no program running starts none")

    # `add` with no running program starts it.
    before = datetime.datetime.now().replace(microsecond=0)
    first = cli("add", "25m", "Tea")
    check(first.returncode == 0, "add 25m Tea starts the program and adds (%d: %s)" % (first.returncode, first.stderr))
    pid = wait_until("the program on the bus", program_pid)
    with open(os.path.join(os.environ["TEST_DESKTOP_HOME"], "extra-pids"), "a") as f:
        f.write("%d\n" % pid)
    rows = listed()
    check(len(rows) == 1 and rows[0][2] == "Tea", "list shows the new timer: %s" % rows)

    # Lengths: the deadline lies the length after the command (whole seconds
    # printed, so one second either way); the title as given, "Timer" for none.
    lengths = [
        (["90s", "Kettle"], 90, "Kettle"),
        (["1h30m", "Tea and cake"], 5400, "Tea and cake"),
        (["2h5s"], 7205, "Timer"),
        (["45m", ""], 2700, "Timer"),
        (["10m", "Two", "words"], 600, "Two words"),
        (["5m", "Ünïcödé 🍵"], 300, "Ünïcödé 🍵"),
        (["1m", "x" * 1000], 60, "x" * 1000),
    ]
    for args, seconds, title in lengths:
        count = len(listed())
        before = datetime.datetime.now().replace(microsecond=0)
        result = cli("add", *args)
        after = datetime.datetime.now()
        rows = listed()
        ok = result.returncode == 0 and len(rows) == count + 1
        if ok:
            countdown, due, shown = rows[-1]
            low = before + datetime.timedelta(seconds=seconds - 1)
            high = after + datetime.timedelta(seconds=seconds + 1)
            ok = shown == title and low <= due <= high and re.fullmatch(r"(\d+h )?\d+[ms]", countdown)
        check(bool(ok), "add %s: %s" % (" ".join(a[:20] for a in args), rows[-1] if rows else result.stderr))

    # Clock times: the deadline is the next time the clock shows it.
    soon = datetime.datetime.now() + datetime.timedelta(minutes=3)
    for hour, minute, split in [(17, 30, True), (soon.hour, soon.minute, False), (0, 0, True)]:
        clock = "%d:%02d" % (hour, minute)
        args = ["at", clock, "Meeting"] if split else ["at " + clock, "Meeting"]
        count = len(listed())
        expected = next_clock_time(hour, minute)
        result = cli("add", *args)
        rows = listed()
        ok = result.returncode == 0 and len(rows) == count + 1 and rows[-1][1:] == (expected, "Meeting")
        check(ok, "add %s: %s (expected %s)" % (" ".join(args), rows[-1] if rows else result.stderr, expected))

    # Reminders as typed, in the desktop's language with its own digits or
    # ASCII ones, the time before or after the title: the deadline within a
    # minute of the one meant.
    tomorrow_nine = (datetime.datetime.now() + datetime.timedelta(days=1)).replace(
        hour=9, minute=0, second=0, microsecond=0)
    phrases = [
        ("en_US", ["Tea", "in", "20", "min"], 1200, "Tea"),
        ("en_US", ["tomorrow 9 Call Mum"], tomorrow_nine, "Call Mum"),
        ("es_ES", ["Té en 20 min"], 1200, "Té"),
        ("es_ES", ["mañana", "a", "las", "9", "Llamar a mamá"], tomorrow_nine, "Llamar a mamá"),
        ("fr_FR", ["Thé dans 20 min"], 1200, "Thé"),
        ("fr_FR", ["demain à 9h Appeler maman"], tomorrow_nine, "Appeler maman"),
        ("zh_CN", ["20分钟后喝茶"], 1200, "喝茶"),
        ("zh_CN", ["明天9点给妈妈打电话"], tomorrow_nine, "给妈妈打电话"),
        ("ar_EG", ["شاي بعد ٢٠ دقيقة"], 1200, "شاي"),
        ("ar_EG", ["غدا الساعة ٩ اتصل بأمي"], tomorrow_nine, "اتصل بأمي"),
        ("hi_IN", ["चाय २० मिनट में"], 1200, "चाय"),
    ]
    for language, args, when, title in phrases:
        count = len(listed())
        expected = datetime.datetime.now() + datetime.timedelta(seconds=when) if isinstance(when, int) else when
        env = dict(os.environ, LANG=language + ".UTF-8", LC_ALL=language + ".UTF-8")
        result = subprocess.run([PROGRAM, "add", *args], capture_output=True, text=True, timeout=60, env=env)
        rows = listed()
        ok = result.returncode == 0 and len(rows) == count + 1 and rows[-1][2] == title and \
            abs((rows[-1][1] - expected).total_seconds()) < 60
        check(ok, "%s: add %s: %s (expected %s)" % (language, " ".join(args), rows[-1] if rows else result.stderr,
                                                   expected))
    result = bus("AddText", "string:Kettle in 3 min")
    check(result.returncode == 0 and re.search(r'string "[0-9A-F-]{36}"', result.stdout) is not None and
          listed()[-1][2] == "Kettle", "AddText adds what it reads and answers with the id")

    # Bad input changes nothing, says why and exits with status 2.
    mistakes = [
        (["add", "0s", "Tea"], "0s"),
        (["add", "-5m", "Tea"], "-5m"),
        (["add", "25x", "Tea"], "25x"),
        (["add", "at", "25:00", "Tea"], "25:00"),
        (["add", "at", "17:60"], "17:60"),
        (["add", "1.5m"], "1.5m"),
        (["add", "9000h"], "9000h"),
        (["add"], "add"),
        (["add", "5m", "x" * 1001], "1000"),
        (["add", "5m", "🍵" * 1001], "1000"),
        (["add", "Tea", "at", "25:00"], "25:00"),
        (["add", "in", "-5", "min", "Tea"], "-5 min"),
        (["add", "tomorrow", "tomorrow"], "tomorrow"),
        (["add", "mañana Llamar"], "mañana Llamar"),  # Spanish, on an English desktop
        (["list", "everything"], "list"),
        (["remove", "Tea"], "remove"),
        (["--frobnicate"], "frobnicate"),
    ]
    saved = listed()
    for args, named in mistakes:
        result = cli(*args)
        shown = " ".join(a[:12] for a in args)
        check(result.returncode == 2, "%s exits with 2 (%d)" % (shown, result.returncode))
        check(named in result.stderr and result.stdout == "", "%s says why: %s" % (shown, result.stderr.strip()[:120]))
    check([r[1:] for r in listed()] == [r[1:] for r in saved], "bad input added nothing")

    # The D-Bus method checks what a peer sends just as well.
    for args in [["double:0", "string:x"], ["double:-300", "string:x"], ["double:nan", "string:x"],
                 ["double:inf", "string:x"], ["double:1e300", "string:x"], ["double:0.5", "string:x"],
                 ["double:60", "string:" + "y" * 1001]]:
        result = bus("AddTimer", *args)
        check(result.returncode != 0 and "InvalidArgs" in result.stderr,
              "AddTimer %s is refused: %s" % (args[0], result.stderr.strip()[:100]))
    for text in ["at 25:00 Tea", "tomorrow tomorrow", "", "Tea", "x" * 2001]:
        result = bus("AddText", "string:" + text)
        check(result.returncode != 0 and "InvalidArgs" in result.stderr,
              "AddText %r is refused: %s" % (text[:20], result.stderr.strip()[:100]))
    check([r[1:] for r in listed()] == [r[1:] for r in saved], "refused calls added nothing")
    result = bus("AddTimer", "double:120", "string:From a script")
    check(result.returncode == 0 and re.search(r'string "[0-9A-F-]{36}"', result.stdout) is not None,
          "AddTimer answers with the new entry's id")
    check(listed()[-1][2] == "From a script", "the entry added over D-Bus is listed")
    bus("AddTimer", "double:120", "string:Two\tlines\nof title")
    check(listed()[-1][2] == "Two lines of title", "list keeps an entry on one line: %s" % (listed()[-1],))

    # A title is stored on one line, from a script and from the command line
    # alike: breaks and tabs become spaces, escapes and other control
    # characters go.
    for via, title, stored in [
            ("AddTimer", "Tea\nand\r\ncake", "Tea and cake"),
            ("AddTimer", "\x1b[31mRed\x1b[0m\x07", "[31mRed[0m"),
            ("add", "Call\nMum\tnow\x1b", "Call Mum now"),
    ]:
        if via == "AddTimer":
            result = bus("AddTimer", "double:120", "string:" + title)
        else:
            result = cli("add", "2m", title)
        titles = stored_titles()
        check(result.returncode == 0 and titles and titles[-1] == stored,
              "%s %r is stored as %r: %r" % (via, title, stored, titles[-1:]))

    # `show` opens the panel.
    check(not windows_shown(pid, "^Tollvik Reminder panel"), "the panel is closed")
    result = cli("show")
    check(result.returncode == 0, "show exits with 0")
    wait_until("the panel", lambda: windows_shown(pid, "^Tollvik Reminder panel"))
    check(True, "show opens the panel")

    help_text = cli("--help")
    check(help_text.returncode == 0 and "add LENGTH" in help_text.stdout, "--help names the commands")
    version = cli("--version")
    check(version.returncode == 0 and re.fullmatch(r"tollvik-reminder \d+\.\d+\.\d+\n", version.stdout) is not None,
          "--version: " + version.stdout.strip())

    # A program too busy to answer (stopped here) lets the calls time out:
    # each client says so and exits with status 1, without Qt's warnings
    # about types it could no longer construct as it left. A race in the
    # client's exit, so several clients at once.
    os.kill(pid, signal.SIGSTOP)
    try:
        clients = [subprocess.Popen([PROGRAM, "list"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                   for _ in range(6)]
        results = [(c.wait(timeout=60), *c.communicate()) for c in clients]
    finally:
        os.kill(pid, signal.SIGCONT)
    for status, out, err in results:
        check(status == 1 and "did not answer" in err and out == "",
              "list with a busy program fails with 1 and says why (%d: %s)" % (status, err.strip()[:80]))
        check("invalid type" not in err and "QDBus" not in err, "and prints no Qt warning: %r" % err[-200:])

    os.kill(pid, signal.SIGTERM)
    wait_until("the program to end", lambda: program_pid() is None)


if __name__ == "__main__":
    try:
        main()
    except AssertionError as error:
        failures.append(str(error))
        print("FAIL: " + str(error))
    if failures:
        print("%d failed" % len(failures))
        sys.exit(1)
