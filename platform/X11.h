// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// Qt's own X11 connection and a few helpers around it. Everything here is
// safe to call on other platforms: without X11, connection() is null and the
// helpers return empty values.
namespace X11 {
// Owns what xcb allocated for a reply; xcb hands out malloc'ed memory.
struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* connection();
bool available();
// The screen number of $DISPLAY (":0.1" is screen 1) and its root window.
int screenNumber();
xcb_window_t root();
xcb_screen_t* screen();
xcb_atom_t atom(const QByteArray& name);
xcb_window_t selectionOwner(xcb_atom_t selection);
// Adds event mask bits to a window we may not own, keeping the ones Qt
// selected already (one event mask per client and window).
void addEventMask(xcb_window_t window, uint32_t mask);
// The window's position in root coordinates, or false if it is gone.
bool rootPosition(xcb_window_t window, int* x, int* y);
// The window's area in root coordinates (device pixels), or an empty rect if it is gone.
QRect rootGeometry(xcb_window_t window);
// The parent of a window, or XCB_WINDOW_NONE if it is gone.
xcb_window_t parentOf(xcb_window_t window);
// A point on the X screen (device pixels, as other X clients count) in Qt's
// logical coordinates: Qt scales by the font DPI the desktop publishes
// (Xft.dpi; KWin sets it for XWayland clients that scale themselves).
QPoint toLogical(QPoint device);
// Where the pointer is now (root coordinates, device pixels) and whether the
// left button is down, as the server sees them (also while another client
// holds the pointer).
struct Pointer {
    QPoint position;
    bool leftDown = false;
};
Pointer pointer();
} // namespace X11
