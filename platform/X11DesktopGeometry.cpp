// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {
// The CARDINAL values of a property of the root window.
QList<quint32> rootCardinals(const QByteArray& name)
{
    xcb_connection_t* c = X11::connection();
    const X11::Reply<xcb_get_property_reply_t> p{xcb_get_property_reply(
        c, xcb_get_property(c, 0, X11::root(), X11::atom(name), XCB_ATOM_CARDINAL, 0, 1024), nullptr)};
    QList<quint32> values;
    if (!p || p->format != 32)
        return values;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(p.get()));
    const int n = xcb_get_property_value_length(p.get()) / 4;
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values.append(data[i]);
    return values;
}

// The work area rectangles the window manager publishes for the current
// desktop, in device pixels: one per monitor in _GTK_WORKAREAS_D<n> (Mutter,
// Marco, Xfwm), else the one _NET_WORKAREA spans over all monitors.
QList<QRect> publishedWorkAreas()
{
    const QList<quint32> current = rootCardinals("_NET_CURRENT_DESKTOP");
    const quint32 desktop = current.isEmpty() ? 0 : current.first();
    QList<quint32> values = rootCardinals("_GTK_WORKAREAS_D" + QByteArray::number(desktop));
    if (values.size() < 4) {
        const QList<quint32> all = rootCardinals("_NET_WORKAREA");
        if (all.size() >= 4 * qsizetype(desktop + 1))
            values = all.mid(4 * desktop, 4);
    }
    QList<QRect> areas;
    for (qsizetype i = 0; i + 3 < values.size(); i += 4)
        areas.append(QRect(int(values[i]), int(values[i + 1]), int(values[i + 2]), int(values[i + 3])));
    return areas;
}
} // namespace

QRect X11DesktopGeometry::workArea(const QScreen& screen) const
{
    const QRect full = screen.geometry();
    if (!X11::available())
        return screen.availableGeometry();
    // Read now rather than Qt's copy, which may predate the bars: GNOME
    // Shell reserves its top bar only after XWayland and the program have
    // started. The window manager keeps the published area clear of the
    // bars; the area on this screen is the one that overlaps it most.
    const qreal dpr = qGuiApp->devicePixelRatio();
    QRect best;
    for (const QRect& device : publishedWorkAreas()) {
        const QRect area((QPointF(device.topLeft()) / dpr).toPoint(), (QSizeF(device.size()) / dpr).toSize());
        const QRect overlap = area.intersected(full);
        if (overlap.width() * overlap.height() > best.width() * best.height())
            best = overlap;
    }
    return best.isValid() ? best : screen.availableGeometry();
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
