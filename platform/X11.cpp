// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/X11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

namespace X11 {

xcb_connection_t* connection()
{
    // There is no application object before it is constructed or after it is destroyed, and
    // helpers here may be called then.
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The interface is null when Qt runs on another platform, such as Wayland. The connection
    // belongs to Qt, so callers must not close it.
    return x11 ? x11->connection() : nullptr;
}

bool available()
{
    return connection() != nullptr;
}

int screenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // The search starts at the last colon, so dots in a host name do not count: "my.host:0" gives
    // 0 and "my.host:0.1" gives 1.
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (dot < 0)
        return 0;
    bool ok = false;
    const int n = display.mid(dot + 1).toInt(&ok);
    return ok && n >= 0 ? n : 0;
}

xcb_screen_t* screen()
{
    xcb_connection_t* c = connection();
    if (!c)
        return nullptr;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Screen records vary in length, so they can only be stepped through. A number past the last
    // screen runs the iterator out, and the answer is null.
    for (int i = screenNumber(); i > 0 && it.rem; --i)
        xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

xcb_window_t root()
{
    xcb_screen_t* s = screen();
    return s ? s->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t atom(const QByteArray& name)
{
    xcb_connection_t* c = connection();
    if (!c)
        return XCB_ATOM_NONE;
    // The 0 lets the server create an atom it does not know yet, so none means a missing
    // connection or a failed request. Nothing is cached: each call waits for a round trip.
    const Reply<xcb_intern_atom_reply_t> reply{
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr)};
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    return result;
}

xcb_window_t selectionOwner(xcb_atom_t selection)
{
    xcb_connection_t* c = connection();
    if (!c || selection == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const Reply<xcb_get_selection_owner_reply_t> reply{
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr)};
    // None stands both for a selection without an owner and for a request that failed.
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
    return owner;
}

void addEventMask(xcb_window_t window, uint32_t mask)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const Reply<xcb_get_window_attributes_reply_t> attrs{
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr)};
    if (!attrs)
        return;
    // Setting the mask replaces what this client had selected on the window, and Qt shares the
    // connection. The old bits are kept, or Qt would stop getting its events; if they cannot be
    // read, nothing is changed.
    const uint32_t value = attrs->your_event_mask | mask;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &value);
    xcb_flush(c);
}

bool rootPosition(xcb_window_t window, int* x, int* y)
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // Translates the window's own corner (0, 0) into root coordinates, which works at any nesting
    // depth. The outputs are written only on success.
    const Reply<xcb_translate_coordinates_reply_t> reply{
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root(), 0, 0), nullptr)};
    if (!reply)
        return false;
    *x = reply->dst_x;
    *y = reply->dst_y;
    return true;
}

QRect rootGeometry(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    int x = 0;
    int y = 0;
    if (!c || !rootPosition(window, &x, &y))
        return {};
    const Reply<xcb_get_geometry_reply_t> reply{xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr)};
    if (!reply)
        return {};
    // Only the size comes from the geometry reply, since its position is relative to the parent.
    const QRect area(x, y, reply->width, reply->height);
    return area;
}

xcb_window_t parentOf(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return XCB_WINDOW_NONE;
    const Reply<xcb_query_tree_reply_t> reply{xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr)};
    // The root window has no parent, so it gives none just as a failure does.
    const xcb_window_t parent = reply ? reply->parent : xcb_window_t(XCB_WINDOW_NONE);
    return parent;
}

QPoint toLogical(QPoint device)
{
    if (!qGuiApp || !available())
        return device;
    // Qt keeps each screen's origin and scales what lies beyond it.
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        const qreal dpr = screen->devicePixelRatio();
        // The screen's area in device pixels: an unscaled origin with a scaled size. With origin
        // (1920, 0), 1280 by 720 and a ratio of 2, it spans 2560 by 1440, and device point (2120,
        // 100) becomes (2020, 50). A point on no screen is returned unchanged.
        const QRect native(logical.topLeft(), (QSizeF(logical.size()) * dpr).toSize());
        if (native.contains(device))
            return logical.topLeft() + QPointF(QPointF(device - logical.topLeft()) / dpr).toPoint();
    }
    return device;
}

Pointer pointer()
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    const Reply<xcb_query_pointer_reply_t> reply{xcb_query_pointer_reply(c, xcb_query_pointer(c, root()), nullptr)};
    if (!reply)
        return {};
    // The position is in device pixels from the root's corner; toLogical() converts such a point.
    return {QPoint(reply->root_x, reply->root_y), (reply->mask & XCB_KEY_BUT_MASK_BUTTON_1) != 0};
}
} // namespace X11
