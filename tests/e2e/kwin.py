# SPDX-License-Identifier: GPL-3.0-or-later
"""KWin on Wayland as a person uses it: the pointer and keys through KWin's
fake input protocol (org_kde_kwin_fake_input, the one KDE Connect's remote
mouse uses), and the screen through org.kde.KWin.ScreenShot2.

The protocol is spoken directly on the compositor's socket: a Wayland message
is the object id, the size and opcode, and the arguments, each 32 bits wide
(strings with their length and padded to 4 bytes, fixed-point numbers times
256). Only requests are sent; the replies read are the registry's globals.
"""
import os
import socket
import struct
import subprocess
import time

# Requests of org_kde_kwin_fake_input, by their order in the protocol.
AUTHENTICATE, POINTER_MOTION_ABSOLUTE, BUTTON, KEYBOARD_KEY = 0, 9, 2, 10
BTN_LEFT = 0x110
# Linux key codes.
KEY_ESC = 1


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def _fixed(value):
    return struct.pack("<i", int(round(value * 256)))


class FakeInput:
    """A connection to the compositor holding the fake input device."""

    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2
        registry = self._new_id()
        self._send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
        done = self._new_id()
        self._send(1, 0, struct.pack("<I", done))  # wl_display.sync
        globals_ = {}
        for obj, opcode, body in self._events(until=done):
            if obj == registry and opcode == 0:
                name, = struct.unpack_from("<I", body)
                length, = struct.unpack_from("<I", body, 4)
                interface = body[8:8 + length - 1].decode()
                version, = struct.unpack_from("<I", body, 8 + length + (-length % 4))
                globals_[interface] = (name, version)
        if "org_kde_kwin_fake_input" not in globals_:
            raise RuntimeError("the compositor offers no fake input")
        name, version = globals_["org_kde_kwin_fake_input"]
        self.version = min(version, 4)
        self.device = self._new_id()
        # wl_registry.bind(name, interface, version, id)
        self._send(registry, 0, struct.pack("<I", name) + _string("org_kde_kwin_fake_input") +
                   struct.pack("<II", self.version, self.device))
        self._send(self.device, AUTHENTICATE, _string("Tollvik Reminder tests") + _string("end-to-end tests"))
        self.roundtrip()

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def _send(self, obj, opcode, body=b""):
        self.sock.sendall(struct.pack("<II", obj, ((8 + len(body)) << 16) | opcode) + body)

    def _events(self, until):
        """Reads events until the callback `until` is done."""
        buffer = b""
        while True:
            while len(buffer) < 8 or len(buffer) < (struct.unpack_from("<I", buffer, 4)[0] >> 16):
                chunk = self.sock.recv(65536)
                if not chunk:
                    raise RuntimeError("the compositor closed the connection")
                buffer += chunk
            obj, word = struct.unpack_from("<II", buffer)
            size = word >> 16
            body, buffer = buffer[8:size], buffer[size:]
            if obj == 1 and (word & 0xffff) == 0:
                raise RuntimeError("Wayland protocol error: %r" % body)
            yield obj, word & 0xffff, body
            if obj == until:
                return

    def roundtrip(self):
        """Waits until the compositor has handled everything sent so far."""
        done = self._new_id()
        self._send(1, 0, struct.pack("<I", done))
        for _ in self._events(until=done):
            pass

    def move(self, x, y):
        self._send(self.device, POINTER_MOTION_ABSOLUTE, _fixed(x) + _fixed(y))
        self.roundtrip()

    def button(self, pressed, button=BTN_LEFT):
        self._send(self.device, BUTTON, struct.pack("<II", button, 1 if pressed else 0))
        self.roundtrip()

    def click(self, x, y, button=BTN_LEFT):
        """Comes to the point as a hand does, then clicks: Plasma's items take a
        press only after the pointer has entered them (a press that arrives with
        the pointer's jump onto an item is lost now and then)."""
        self.move(x - 4, y)
        time.sleep(0.1)
        self.move(x, y)
        time.sleep(0.1)
        self.button(True, button)
        self.button(False, button)

    def key(self, code):
        self._send(self.device, KEYBOARD_KEY, struct.pack("<II", code, 1))
        self._send(self.device, KEYBOARD_KEY, struct.pack("<II", code, 0))
        self.roundtrip()

    def close(self):
        self.sock.close()


def capture(width, height):
    """The screen's top left width x height pixels, taken by KWin, as
    (width, height, stride, raw bytes in QImage's 32-bit layout: blue,
    green, red, alpha). KWin's screenshot service goes away for a moment
    while KWin loads its effects anew (after a change of theme): asked again."""
    import dbus
    bus = dbus.SessionBus()
    deadline = time.monotonic() + 15
    while True:
        read, write = os.pipe()
        try:
            shooter = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2", introspect=False),
                                     "org.kde.KWin.ScreenShot2")
            options = dbus.Dictionary({"native-resolution": True}, signature="sv")
            results = shooter.CaptureArea(0, 0, dbus.UInt32(width), dbus.UInt32(height), options,
                                          dbus.types.UnixFd(write), timeout=20)
        except dbus.exceptions.DBusException:
            os.close(read)
            if time.monotonic() > deadline:
                raise
            time.sleep(0.2)
            continue
        finally:
            os.close(write)
        with os.fdopen(read, "rb") as f:
            raw = f.read()
        return int(results["width"]), int(results["height"]), int(results["stride"]), raw


def screenshot(size):
    """The screen as (width, height, pixel(x, y) -> (r, g, b))."""
    width, height, stride, raw = capture(*size)

    def pixel(x, y):
        at = y * stride + x * 4
        return raw[at + 2], raw[at + 1], raw[at]
    return width, height, pixel


def save(size, path):
    """The screen written to an image file."""
    width, height, stride, raw = capture(*size)
    rows = b"".join(raw[y * stride:y * stride + width * 4] for y in range(height))
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "-depth", "8", "bgra:-", "-alpha", "off", path],
                   input=rows, check=True)
