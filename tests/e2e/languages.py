#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Switching the interface language in the running program, as a person would.

Runs inside scripts/test-desktop. The program starts in English with one
timer; the panel is opened from the bell with the real pointer; the settings
page's "App language" picker is opened with a click and Arabic chosen from
its list with another. Read back through the accessibility tree (AT-SPI): every text of the
panel is Arabic at once, without a restart, and the panel is laid out right to
left (the settings page's back button changes sides with its title). Switching back to English restores the English texts.

Usage: languages.py path/to/tollvik-reminder
"""
import json
import os
import re
import sys

from desktop import SETTINGS, check, keep, save_timer, wait_until
from atspi import application, centre, click, find_all, finish, pyatspi, showing, start_and_open_panel

PROGRAM = sys.argv[1]
ARABIC = re.compile("[\u0600-\u06ff]")
LATIN_WORD = re.compile("[A-Za-z]{2,}")


def texts(pid):
    """The names of everything the panel shows: labels, buttons, pickers."""
    app = application(pid)
    roles = (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX,
             pyatspi.ROLE_TOGGLE_BUTTON)
    nodes = find_all(app, lambda n: n.getRole() in roles and showing(n)) if app else []
    return [n.name for n in nodes if n.name]


def named(pid, name):
    """The shown element of that name nearest the top of the screen."""
    app = application(pid)
    hits = find_all(app, lambda n: n.name == name and showing(n)) if app else []
    return min(hits, key=lambda n: centre(n)[1]) if hits else None


def back_is_right_of_title(back_name, title_name):
    back, title = named(program.pid, back_name), named(program.pid, title_name)
    return back is not None and title is not None and centre(back)[0] > centre(title)[0]


def choose(language):
    """Opens the picker with a click and clicks the language in its list."""
    app = application(program.pid)
    # A picker reads as its current choice; the language's is the page's first.
    boxes = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and showing(n))
    picker = min(boxes, key=lambda b: centre(b)[1])
    click(picker)
    left, right = centre(picker)[0] - 200, centre(picker)[0] + 200

    def in_open_list():
        # The list's items are in the tree while it is closed too, off where
        # the list would be; once open, they stand below the picker.
        item = named(program.pid, language)
        return item if item is not None and left < centre(item)[0] < right else None

    item = wait_until("%s in the open list" % language, in_open_list, 10)
    keep("list")
    click(item)



save_timer()
# Open the panel with a click on the bell, then the settings page.
program = start_and_open_panel(PROGRAM)
settings = wait_until("the panel's settings button", lambda: named(program.pid, "Settings"), 10)
click(settings)
wait_until("the settings page", lambda: named(program.pid, "App language"), 10)
english = texts(program.pid)
check("Show countdown in the tray" in english, "the settings page is in English to begin with")
check(back_is_right_of_title("Back to reminders", "Settings"), "left to right: the back button is right of the title")
keep("english")

# Pick Arabic from the opened list, named in its own script.
choose("العربية")
wait_until("the panel in Arabic", lambda: named(program.pid, "لغة التطبيق"), 10)
arabic = texts(program.pid)
keep("arabic")
print("texts:", arabic)
latin = [t for t in arabic if LATIN_WORD.search(t.replace("Tollvik Reminder", "")) and not ARABIC.search(t)]
# The picker lists every language in its own script; its own name is Arabic.
latin = [t for t in latin if t not in ("English", "Dansk", "Español", "Français", "Português", "Bahasa Indonesia")]
check(not latin, "no English text is left in the panel (%r)" % latin)
check(sum(1 for t in arabic if ARABIC.search(t)) >= 8, "the texts are Arabic")

check(named(program.pid, "العودة إلى التذكيرات") is not None, "the back button has its Arabic name")
check(not back_is_right_of_title("العودة إلى التذكيرات", "الإعدادات"),
      "right to left: the back button moved to the other side of the title")
with open(SETTINGS) as f:
    check(json.load(f).get("uiLanguage") == "ar", "the choice is saved")

# And back to English, without a restart.
choose("English")
wait_until("the panel in English again", lambda: named(program.pid, "App language"), 10)
check("Show countdown in the tray" in texts(program.pid), "English is back at once")
keep("english-again")

finish(program)
