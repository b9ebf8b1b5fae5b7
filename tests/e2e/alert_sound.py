#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The alarm through the desktop's sound server, until it is answered.

A timer falls due: the program's own stream (application.name "Tollvik
Reminder") plays on the test desktop's sound server, and plays again a beat
later, louder; the notification's "In 5 minutes" is chosen in dunst's context
menu, as a person would; the sound stops and does not come back, and the
snooze added its timer. Then the desktop's event sounds are switched off
(xsettingsd publishes Net/EnableEventSounds 0, as GNOME's, Xfce's or MATE's
settings daemon does): the next deadline is shown without a sound of the
program's. Read with `pactl list sink-inputs` from PipeWire's
PulseAudio server, whose speakers are a null sink.

Runs inside scripts/test-desktop --sound (trayer, dunst, PipeWire).
Usage: alert_sound.py path/to/tollvik-reminder
"""
import os
import re
import subprocess
import sys
import time

from desktop import HOME, check, entries, icon_window, run, run_checks, save_timer, start_program, wait_until

PROGRAM = sys.argv[1]
# The ring's beat is 8 s: a stream that does not come back within this long is not coming.
QUIET_FOR = 12


def our_streams():
    """(index, sound's name, volume in dB) of each stream of the program's that plays now."""
    streams = []
    for block in run("pactl", "list", "sink-inputs").split("Sink Input #")[1:]:
        if 'application.name = "Tollvik Reminder"' not in block:
            continue
        event = re.search(r'event\.id = "([^"]*)"', block)
        volume = re.search(r"Volume: [\w-]+: \d+ /\s*\d+% / (-?[\d.]+|-inf) dB", block)
        level = float(volume.group(1)) if volume and volume.group(1) != "-inf" else float("-inf")
        streams.append((int(block.split()[0]), event.group(1) if event else "", level))
    return streams


def stays_quiet():
    """No stream of the program's comes within a beat and more."""
    end = time.monotonic() + QUIET_FOR
    while time.monotonic() < end:
        if our_streams():
            return False
        time.sleep(0.2)
    return True


def event_sounds_off():
    """Starts a settings daemon that says the desktop wants no event sounds."""
    config = os.path.join(HOME, "xsettingsd.conf")
    with open(config, "w") as f:
        f.write("Net/EnableEventSounds 0\n")
    daemon = subprocess.Popen(["xsettingsd", "-c", config], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(os.path.join(HOME, "extra-pids"), "a") as f:
        f.write("%d\n" % daemon.pid)
    wait_until("the settings daemon", lambda: selection_owned("_XSETTINGS_S0"), 10)


def selection_owned(name):
    lib = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "desktop-lib.sh")
    return subprocess.run(["bash", "-c", '. "$0" && selection_owned "$1"', lib, name]).returncode == 0


def choose_in_notification(action):
    with open(os.path.join(HOME, "dunst-choice"), "w") as f:
        f.write(action)
    run("dunstctl", "context")


def main(process):
    wait_until("the icon to dock", lambda: icon_window(process.pid), 30)
    first = wait_until("the alarm to play at the deadline", our_streams, 30)[0]
    check(first[1] == "alarm-clock-elapsed", "the alarm plays on the sound server at the deadline (%s)" % first[1])
    # The volume is set once the stream plays: wait for it to settle.
    first = wait_until("the first alarm's volume", lambda: [s for s in our_streams() if s[2] < -10], 5)[0]
    check(True, "it starts quietly (%.1f dB)" % first[2])
    again = wait_until("the alarm to play again", lambda: [s for s in our_streams() if s[0] > first[0]], 20)[0]
    again = wait_until("the second alarm's volume", lambda: [s for s in our_streams()
                                                             if s[0] == again[0] and s[2] > first[2]], 5)[0]
    check(True, "it plays again a beat later, louder (%.1f dB)" % again[2])

    choose_in_notification("five")
    wait_until("the snooze to add a timer", lambda: len(entries()) == 2, 10)
    check(True, "the notification's \"In 5 minutes\" added a timer")
    wait_until("the alarm to stop", lambda: not our_streams(), 5)
    check(stays_quiet(), "after the snooze the alarm stops and does not come back")

    event_sounds_off()
    run(PROGRAM, "add", "2s", "Quiet")
    wait_until("the next deadline's notification", lambda: run("dunstctl", "count", "displayed").strip() not in ("", "0"), 15)
    check(stays_quiet(), "with the desktop's event sounds off the program plays nothing")


if __name__ == "__main__":
    save_timer(4)
    program = start_program(PROGRAM)
    sys.exit(run_checks(program, lambda: main(program)))
