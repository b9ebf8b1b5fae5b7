# SPDX-License-Identifier: GPL-3.0-or-later
"""Waiting for the program in end-to-end tests: poll with a deadline."""
import time


def wait_until(what, predicate, seconds=10):
    """Polls (the program answers asynchronously); never a fixed sleep."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)
