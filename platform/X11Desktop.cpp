#include "platform/X11Desktop.h"

#include "platform/X11.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>

namespace X11Desktop {

bool compositorActive()
{
    if (!X11::available())
        return true; // other platforms composite (Wayland) or draw offscreen
    return X11::selectionOwner(X11::atom("_NET_WM_CM_S" + QByteArray::number(X11::screenNumber()))) != XCB_NONE;
}

void skipTaskbar(QWindow* window)
{
    xcb_connection_t* c = X11::connection();
    if (!c || !window)
        return;
    // Qt adds its own states to what it finds on the unmapped window, so
    // these survive the first show.
    const xcb_atom_t states[2] = {X11::atom("_NET_WM_STATE_SKIP_TASKBAR"), X11::atom("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), X11::atom("_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(c);
}

QRect topLevelRectAt(QPoint globalPos)
{
    xcb_connection_t* c = X11::connection();
    const xcb_window_t root = X11::root();
    if (!c || !root)
        return {};
    // X counts device pixels; Qt's global positions are logical ones.
    const qreal dpr = qGuiApp->devicePixelRatio();
    xcb_translate_coordinates_reply_t* hit = xcb_translate_coordinates_reply(
        c,
        xcb_translate_coordinates(c, root, root, std::int16_t(globalPos.x() * dpr), std::int16_t(globalPos.y() * dpr)),
        nullptr);
    const xcb_window_t child = hit ? hit->child : xcb_window_t(XCB_WINDOW_NONE);
    std::free(hit);
    if (child == XCB_WINDOW_NONE)
        return {};
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, child), nullptr);
    if (!g)
        return {};
    const QRect device(g->x, g->y, g->width, g->height);
    std::free(g);
    return QRect((QPointF(device.topLeft()) / dpr).toPoint(), (QSizeF(device.size()) / dpr).toSize());
}

} // namespace X11Desktop
