#include "platform/X11DesktopGeometry.h"

#include "platform/X11.h"

#include <QGuiApplication>
#include <QScreen>

bool X11DesktopGeometry::compositorActive() const
{
    if (!X11::available())
        return true; // other platforms composite (Wayland) or draw offscreen
    return X11::selectionOwner(X11::atom("_NET_WM_CM_S" + QByteArray::number(X11::screenNumber()))) != XCB_NONE;
}

QRect X11DesktopGeometry::workArea(const QScreen& screen) const
{
    // Qt reads _NET_WORKAREA, which the window manager keeps clear of the bars.
    return screen.availableGeometry();
}

QRect X11DesktopGeometry::topLevelRectAt(QPoint globalPos) const
{
    xcb_connection_t* c = X11::connection();
    const xcb_window_t root = X11::root();
    if (!c || !root)
        return {};
    // X counts device pixels; Qt's global positions are logical ones.
    const qreal dpr = qGuiApp->devicePixelRatio();
    const X11::Reply<xcb_translate_coordinates_reply_t> hit{xcb_translate_coordinates_reply(
        c,
        xcb_translate_coordinates(c, root, root, std::int16_t(globalPos.x() * dpr), std::int16_t(globalPos.y() * dpr)),
        nullptr)};
    const xcb_window_t child = hit ? hit->child : xcb_window_t(XCB_WINDOW_NONE);
    if (child == XCB_WINDOW_NONE)
        return {};
    const X11::Reply<xcb_get_geometry_reply_t> g{xcb_get_geometry_reply(c, xcb_get_geometry(c, child), nullptr)};
    if (!g)
        return {};
    const QRect device(g->x, g->y, g->width, g->height);
    return QRect((QPointF(device.topLeft()) / dpr).toPoint(), (QSizeF(device.size()) / dpr).toSize());
}
