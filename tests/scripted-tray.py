#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A small XEmbed tray manager that follows the freedesktop System Tray and
XEmbed protocols to the letter, for the tray icon's tests.

It owns _NET_SYSTEM_TRAY_S<screen>, announces itself with MANAGER, swallows
each icon into a socket window that redirects its children's map requests,
and maps an icon only when the icon's _XEMBED_INFO carries XEMBED_MAPPED (as
polybar and wmsystemtray do). It reports on stdout, one line each:
  ready <manager window>
  docked <icon> flags=<n>     an icon asked to dock and was swallowed
  refused <icon>              an icon asked to dock and was ignored (--refuse)
  host-mapped <icon>          the tray mapped the icon (flag set)
  self-map <icon>             the icon tried to map itself (a map request)
  mapped <icon> / unmapped <icon> / gone <icon>
  vanished <icon>             the icon's window was gone before it was swallowed
Commands on stdin: "move" (bring the bar from off-screen into view),
"colors RRGGBB" (publish another foreground), "quit".
"""
import argparse
import select
import sys

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

parser = argparse.ArgumentParser()
parser.add_argument("--background", default="1e3a8a", help="the bar's colour, RRGGBB")
parser.add_argument("--visual", type=int, choices=(24, 32), default=24, help="depth of the visual offered to icons")
parser.add_argument("--colors", help="foreground published in _NET_SYSTEM_TRAY_COLORS, RRGGBB")
parser.add_argument("--offscreen", action="store_true", help="start the bar out of sight until 'move'")
parser.add_argument("--icon-size", type=int, default=24)
parser.add_argument("--refuse", action="store_true", help="own the selection but never swallow an icon (a broken tray)")
parser.add_argument("--relay", action="store_true",
                    help="hold icons in a fully transparent window, as xembedsniproxy does")
args = parser.parse_args()

d = display.Display()
screen = d.screen()
root = screen.root
atom = lambda name: d.intern_atom(name)
screen_number = d.get_default_screen()
selection = atom("_NET_SYSTEM_TRAY_S%d" % screen_number)
opcode = atom("_NET_SYSTEM_TRAY_OPCODE")
xembed = atom("_XEMBED")
xembed_info = atom("_XEMBED_INFO")


def say(*words):
    print(*words, flush=True)


def rgb(hex_colour):
    return int(hex_colour, 16)


def visual_of_depth(depth):
    for d_ in screen.allowed_depths:
        if d_.depth == depth:
            for v in d_.visuals:
                if v.visual_class == X.TrueColor:
                    return v.visual_id
    return None


bar_width, bar_height = 240, args.icon_size + 8
bar_x = screen.width_in_pixels - bar_width
bar_y = -4 * bar_height if args.offscreen else 0
bar = root.create_window(bar_x, bar_y, bar_width, bar_height, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
                         background_pixel=rgb(args.background), override_redirect=1,
                         event_mask=X.StructureNotifyMask)
if args.relay:
    bar.change_property(atom("_NET_WM_WINDOW_OPACITY"), Xatom.CARDINAL, 32, [0])
bar.map()

manager = root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent)
visual = visual_of_depth(args.visual) or screen.root_visual
manager.change_property(atom("_NET_SYSTEM_TRAY_VISUAL"), Xatom.VISUALID, 32, [visual])
manager.change_property(atom("_NET_SYSTEM_TRAY_ORIENTATION"), Xatom.CARDINAL, 32, [0])


def publish_colors(hex_colour):
    c = rgb(hex_colour)
    r, g, b = ((c >> 16) & 255) * 257, ((c >> 8) & 255) * 257, (c & 255) * 257
    manager.change_property(atom("_NET_SYSTEM_TRAY_COLORS"), Xatom.CARDINAL, 32, [r, g, b] * 4)


if args.colors:
    publish_colors(args.colors)
manager.set_selection_owner(selection, X.CurrentTime)
if d.get_selection_owner(selection) != manager:
    sys.exit("another tray manager runs")
root.send_event(event.ClientMessage(window=root, client_type=atom("MANAGER"),
                                    data=(32, [X.CurrentTime, selection, manager.id, 0, 0])),
                event_mask=X.StructureNotifyMask)
d.flush()
say("ready", hex(manager.id))

icons = {}  # icon window id -> (icon, socket)


def dock(icon_id):
    icon = d.create_resource_object("window", icon_id)
    info = icon.get_full_property(xembed_info, X.AnyPropertyType)
    flags = info.value[1] if info and len(info.value) >= 2 else 0
    x = 4 + len(icons) * (args.icon_size + 4)
    # Children of the socket may not map themselves: their map requests come here.
    socket = bar.create_window(x, 4, args.icon_size, args.icon_size, 0, X.CopyFromParent, X.InputOutput,
                               X.CopyFromParent, background_pixel=rgb(args.background),
                               event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    socket.map()
    icon.change_attributes(event_mask=X.StructureNotifyMask | X.PropertyChangeMask)
    icon.change_save_set(X.SetModeInsert)
    icon.reparent(socket, 0, 0)
    icon.configure(width=args.icon_size, height=args.icon_size)
    icon.send_event(event.ClientMessage(window=icon, client_type=xembed,
                                        data=(32, [X.CurrentTime, 0, 0, socket.id, 0])))
    icons[icon_id] = (icon, socket)
    say("docked", hex(icon_id), "flags=%d" % flags)
    if flags & 1:
        icon.map()
        say("host-mapped", hex(icon_id))
    d.flush()


def forward_click(how):
    """Sends each icon a made-up click, as trays that keep the pointer do:
    "whole" a press and a release together (GNOME Shell), "press" the press
    alone and "release" the release alone (Cinnamon sends each as it
    happens), at the icon's centre."""
    for icon, _socket in icons.values():
        geometry = icon.get_geometry()
        origin = icon.translate_coords(d.screen().root, 0, 0)
        x, y = geometry.width // 2, geometry.height // 2
        kinds = {"whole": [event.ButtonPress, event.ButtonRelease], "press": [event.ButtonPress],
                 "release": [event.ButtonRelease]}[how]
        for kind in kinds:
            icon.send_event(kind(time=X.CurrentTime, root=d.screen().root, window=icon, same_screen=1,
                                 child=X.NONE, root_x=-origin.x + x, root_y=-origin.y + y, event_x=x, event_y=y,
                                 state=0, detail=1), event_mask=0)
        say("clicked", hex(icon.id), how)


def command(line):
    words = line.split()
    if not words:
        return True
    if words[0] == "move":
        bar.configure(y=0)
    elif words[0] == "colors" and len(words) == 2:
        publish_colors(words[1])
    elif words[0] == "click" and len(words) == 2:
        forward_click(words[1])
    elif words[0] == "quit":
        return False
    d.flush()
    return True


running = True
while running:
    while d.pending_events():
        e = d.next_event()
        if e.type == X.ClientMessage and e.client_type == opcode and e.data[1][1] == 0:
            if args.refuse:
                say("refused", hex(e.data[1][2]))
            else:
                try:
                    dock(e.data[1][2])
                except error.XError:
                    # Gone before it could be swallowed (the icon docked anew).
                    say("vanished", hex(e.data[1][2]))
        elif e.type == X.MapRequest:
            say("self-map", hex(e.window.id))
        elif e.type == X.MapNotify and e.window.id in icons:
            say("mapped", hex(e.window.id))
        elif e.type == X.UnmapNotify and e.window.id in icons:
            say("unmapped", hex(e.window.id))
        elif e.type == X.DestroyNotify and e.window.id in icons:
            icons.pop(e.window.id)[1].destroy()
            say("gone", hex(e.window.id))
        elif e.type == X.SelectionClear:
            running = False
    if not running:
        break
    readable, _, _ = select.select([d.fileno(), sys.stdin], [], [])
    if sys.stdin in readable:
        line = sys.stdin.readline()
        running = bool(line) and command(line)
