#include "platform/X11DesktopGeometry.h"

#include "platform/X11.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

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

namespace {
// The window, or (under a window manager that frames its clients) its client
// one level down, says it is a dock.
bool isDock(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, xcb_atom_t dock, int depth = 1)
{
    const X11::Reply<xcb_get_property_reply_t> p{
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, type, XCB_ATOM_ATOM, 0, 16), nullptr)};
    if (p && p->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(p.get()));
        const int n = xcb_get_property_value_length(p.get()) / 4;
        if (std::find(atoms, atoms + n, dock) != atoms + n)
            return true;
    }
    if (depth == 0)
        return false;
    const X11::Reply<xcb_query_tree_reply_t> tree{xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr)};
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int n = xcb_query_tree_children_length(tree.get());
    return std::any_of(children, children + n, [&](xcb_window_t w) { return isDock(c, w, type, dock, depth - 1); });
}
} // namespace

QList<QRect> X11DesktopGeometry::bars() const
{
    xcb_connection_t* c = X11::connection();
    const xcb_window_t root = X11::root();
    if (!c || !root)
        return {};
    const xcb_atom_t type = X11::atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dock = X11::atom("_NET_WM_WINDOW_TYPE_DOCK");
    const X11::Reply<xcb_query_tree_reply_t> tree{xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)};
    if (!tree)
        return {};
    const qreal dpr = qGuiApp->devicePixelRatio();
    QList<QRect> found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0, n = xcb_query_tree_children_length(tree.get()); i < n; ++i) {
        const X11::Reply<xcb_get_window_attributes_reply_t> attrs{
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr)};
        if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE || !isDock(c, children[i], type, dock))
            continue;
        const X11::Reply<xcb_get_geometry_reply_t> g{
            xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr)};
        if (g)
            found.append(QRect((QPointF(g->x, g->y) / dpr).toPoint(), (QSizeF(g->width, g->height) / dpr).toSize()));
    }
    return found;
}
