# SPDX-License-Identifier: GPL-3.0-or-later
"""GNOME Shell as a person meets it, for the end-to-end tests: the pointer and
the keyboard through Mutter's remote desktop (the shell's own input path, so
Wayland surfaces such as the top bar get them too), screenshots and the top
bar's actors through the shell's Eval, which the test session's extension
opens (scripts/sessions/gnome.sh).
"""
import json
import os
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

BTN_LEFT = 0x110
# Linux input key codes (Mutter's keysym route finds no key for them in a
# headless session's keymap).
KEY_ESCAPE = 1
KEY_LEFTSHIFT = 42


class Shell:
    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.session = None
        self.stream = None

    def call(self, name, path, interface, method, args=None, reply=None, timeout=10000):
        result = self.bus.call_sync(name, path, interface, method, args,
                                    GLib.VariantType(reply) if reply else None,
                                    Gio.DBusCallFlags.NONE, timeout, None)
        return result.unpack() if result is not None else None

    def eval(self, code):
        """Runs JavaScript in the shell; its result, read as JSON."""
        ok, out = self.call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                            GLib.Variant("(s)", (code,)), "(bs)")
        if not ok:
            raise RuntimeError("Eval failed: %s" % out)
        return json.loads(out) if out else None

    def screenshot(self, path):
        ok, used = self.call("org.gnome.Shell", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                             "Screenshot", GLib.Variant("(bbs)", (False, False, path)), "(bs)")
        if not ok:
            raise RuntimeError("the shell took no screenshot")
        return used

    # The pointer and the keyboard.
    def start_input(self):
        """A remote desktop session with a screen cast of the monitor: its
        stream is what absolute pointer positions refer to."""
        (self.session,) = self.call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                                    "org.gnome.Mutter.RemoteDesktop", "CreateSession", None, "(o)")
        session_id = self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", self.session,
                                        "org.freedesktop.DBus.Properties", "Get",
                                        GLib.Variant("(ss)", ("org.gnome.Mutter.RemoteDesktop.Session",
                                                              "SessionId")),
                                        GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 5000,
                                        None).unpack()[0]
        (cast,) = self.call("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast",
                            "org.gnome.Mutter.ScreenCast", "CreateSession",
                            GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                            "(o)")
        (self.stream,) = self.call("org.gnome.Mutter.ScreenCast", cast, "org.gnome.Mutter.ScreenCast.Session",
                                   "RecordMonitor",
                                   GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 1)})), "(o)")
        self.rd("Start")
        # The new virtual keyboard loses its first key: spend it on a Shift.
        self.key(KEY_LEFTSHIFT)
        # Sharing the screen puts an indicator left of the tray, which would
        # move the icons the test has found: hide it.
        self.eval("const s = Main.panel.statusArea.screenSharing; if (s) { s.container.hide(); "
                  "s.container.connect('show', () => s.container.hide()); } true")

    def rd(self, method, signature=None, args=None):
        self.call("org.gnome.Mutter.RemoteDesktop", self.session, "org.gnome.Mutter.RemoteDesktop.Session", method,
                  GLib.Variant(signature, args) if signature else None)

    def move(self, x, y):
        self.rd("NotifyPointerMotionAbsolute", "(sdd)", (self.stream, float(x), float(y)))

    def button(self, pressed):
        self.rd("NotifyPointerButton", "(ib)", (BTN_LEFT, pressed))

    def click(self, x, y, pause=0.05):
        self.move(x, y)
        time.sleep(pause)
        self.button(True)
        time.sleep(pause)
        self.button(False)

    def key(self, code, pause=0.05):
        self.rd("NotifyKeyboardKeycode", "(ub)", (code, True))
        time.sleep(pause)
        self.rd("NotifyKeyboardKeycode", "(ub)", (code, False))

    def stop_input(self):
        if self.session:
            try:
                self.rd("Stop")
            except GLib.Error:
                pass
            self.session = None

    # What the top bar shows.
    def tray_icons(self):
        """The AppIndicator extension's icons in the top bar: {key: (x, y, w, h)}."""
        return self.eval("""
            const found = {};
            for (const [key, item] of Object.entries(Main.panel.statusArea)) {
                if (!item || !key.startsWith('appindicator-') || !item.visible || !item.mapped)
                    continue;
                const [x, y] = item.get_transformed_position();
                const [w, h] = item.get_transformed_size();
                if (![x, y, w, h].every(Number.isFinite) || w < 1 || h < 1)
                    continue; // not laid out yet
                found[key] = [Math.round(x), Math.round(y), Math.round(w), Math.round(h)];
            }
            found""")

    def top_bar(self):
        return tuple(self.eval("const [x, y] = Main.panel.get_transformed_position(); "
                               "const [w, h] = Main.panel.get_transformed_size(); [x, y, w, h]"))

    def work_area(self):
        """The work area of the primary monitor as the shell keeps it."""
        return tuple(self.eval("const a = Main.layoutManager.getWorkAreaForMonitor("
                               "Main.layoutManager.primaryIndex); [a.x, a.y, a.width, a.height]"))

    def notifications(self):
        """Titles and bodies of the notifications the shell keeps in its tray."""
        return self.eval("""
            Main.messageTray.getSources().flatMap(s => s.notifications.map(n =>
                ({title: n.title || '', body: n.bannerBodyText || '',
                  actions: (n.actions || []).map(a => a.label)})))""")

    def windows(self):
        """The windows Mutter manages: title, frame, whether the taskbar and switcher list them."""
        return self.eval("""
            global.get_window_actors().map(a => a.meta_window).map(w => {
                const r = w.get_frame_rect();
                return {title: w.get_title() || '', rect: [r.x, r.y, r.width, r.height],
                        skipTaskbar: w.skip_taskbar, type: w.get_window_type(),
                        minimized: w.minimized, focus: w.has_focus()};
            })""")

    def focus_title(self):
        """The title of the window with the keyboard, or ''."""
        return self.eval("global.display.focus_window ? global.display.focus_window.get_title() : ''")

    def switcher_titles(self):
        """The windows Alt+Tab offers on the current workspace."""
        return self.eval("global.display.get_tab_list(Meta.TabList.NORMAL, "
                         "global.workspace_manager.get_active_workspace()).map(w => w.get_title() || '')")


def artifact(shell, name):
    """A screenshot of the whole screen kept in the artifacts folder."""
    folder = os.environ.get("TOLLVIK_ARTIFACTS")
    if not folder:
        return None
    os.makedirs(folder, exist_ok=True)
    return shell.screenshot(os.path.join(folder, "e2e-%s-%s.png" % (os.environ.get("TOLLVIK_E2E_NAME", "gnome"),
                                                                      name)))
