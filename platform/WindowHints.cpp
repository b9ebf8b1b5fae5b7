// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowHints.h"

#include "platform/X11.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <vector>
#include <xcb/shape.h>

namespace {
void setSkipStates(QWindow* window)
{
    xcb_connection_t* c = X11::connection();
    // Qt adds its own states to what it finds on the unmapped window, so
    // these survive the show that follows.
    const xcb_atom_t states[2] = {X11::atom("_NET_WM_STATE_SKIP_TASKBAR"), X11::atom("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), X11::atom("_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 2, states);
    // The request waits in xcb's buffer until flushed. Qt maps the window over the same
    // connection, and the server handles requests in order, so the states are in place before the
    // map.
    xcb_flush(c);
}

// Window managers drop _NET_WM_STATE when a window is withdrawn (KWin does,
// as the window manager spec asks), and Qt writes back only the states it
// knows of: the window asks again before each showing. Qt sends the show
// event before it maps the window.
class SkipStatesOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast relies on the filter being installed on a QWindow only, as skipTaskbar does.
        if (event->type() == QEvent::Show)
            setSkipStates(static_cast<QWindow*>(watched));
        // The event is only observed: returning true would keep the show event from the window
        // itself.
        return false;
    }
};
} // namespace

void skipTaskbar(QWindow* window)
{
    if (!X11::connection() || !window)
        return;
    // Written at once as well, so the states do not depend on a later show event.
    setSkipStates(window);
    if (!window->findChild<SkipStatesOnShow*>(QString(), Qt::FindDirectChildrenOnly))
        window->installEventFilter(new SkipStatesOnShow(window));
}

namespace {
// The name the window manager gives itself (_NET_SUPPORTING_WM_CHECK), or "".
QByteArray windowManagerName()
{
    xcb_connection_t* c = X11::connection();
    // Reads at most 64 units of 32 bits, so 256 bytes. A failed request, a missing property or one
    // of another type all come back as an empty array.
    const auto read = [c](xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        const X11::Reply<xcb_get_property_reply_t> reply{
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 64), nullptr)};
        return reply ? QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                  xcb_get_property_value_length(reply.get()))
                     : QByteArray();
    };
    const QByteArray check = read(X11::root(), X11::atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // A window id is one 32-bit item, so anything but 4 bytes means that no window manager has
    // announced itself.
    if (check.size() != 4)
        return {};
    xcb_window_t wm = 0;
    // Copied rather than cast, as the byte array promises no alignment for a 32-bit read.
    std::memcpy(&wm, check.constData(), 4);
    // The name sits on the window that the root's property points to, not on the root. If that
    // window is gone, the read fails and the name is empty.
    return read(wm, X11::atom("_NET_WM_NAME"), X11::atom("UTF8_STRING"));
}
} // namespace

bool inputShapeHonoured()
{
    if (!X11::available())
        return true;
    // XWayland names its outputs XWAYLAND0, XWAYLAND1... (its XWAYLAND
    // extension only came with version 23.1). Mutter picks XWayland windows
    // by their input shape; KWin (5.27) does not.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool xwayland = std::any_of(screens.begin(), screens.end(),
                                      [](const QScreen* s) { return s->name().startsWith(QLatin1String("XWAYLAND")); });
    // The name is asked for only under XWayland, which spares the round trips elsewhere. An output
    // "XWAYLAND0" with the name "KWin" gives false; KWin on a plain X server, or a window manager
    // without a name, gives true.
    return !xwayland || windowManagerName() != "KWin";
}

void requestBlurBehind(QWidget* window, const QRegion& region)
{
    // winId() would create the native window if there were none yet, so the created state is
    // tested first.
    if (!window || !window->testAttribute(Qt::WA_WState_Created) || !X11::available())
        return;
    const xcb_atom_t property = X11::atom(QByteArrayLiteral("_KDE_NET_WM_BLUR_BEHIND_REGION"));
    if (property == XCB_ATOM_NONE)
        return;
    // X11 counts device pixels.
    const qreal dpr = window->devicePixelRatioF();
    // The property is a flat list of x, y, width and height for each rectangle. At a ratio of 1.5,
    // a rectangle at (10, 0) of 100 by 40 becomes 15, 0, 150, 60.
    std::vector<uint32_t> data;
    for (const QRect& r : region) {
        data.push_back(uint32_t(qRound(r.x() * dpr)));
        data.push_back(uint32_t(qRound(r.y() * dpr)));
        data.push_back(uint32_t(qRound(r.width() * dpr)));
        data.push_back(uint32_t(qRound(r.height() * dpr)));
    }
    xcb_connection_t* c = X11::connection();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), property, XCB_ATOM_CARDINAL, 32,
                        uint32_t(data.size()), data.data());
    xcb_flush(c);
}

void setInputRegion(QWidget* window, const QRegion& region)
{
    if (!window || !window->testAttribute(Qt::WA_WState_Created) || !X11::available())
        return;
    const qreal dpr = window->devicePixelRatioF();
    // The protocol's rectangles hold signed 16-bit positions and unsigned 16-bit sizes, so the
    // scaled values must fit those ranges.
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : region)
        rects.push_back({int16_t(qRound(r.x() * dpr)), int16_t(qRound(r.y() * dpr)), uint16_t(qRound(r.width() * dpr)),
                         uint16_t(qRound(r.height() * dpr))});
    xcb_connection_t* c = X11::connection();
    // SET replaces the earlier input shape instead of adding to it, and the INPUT kind leaves the
    // bounding shape alone. An empty region sends no rectangles, which leaves the window without
    // any pointer input. UNSORTED promises the server nothing about the rectangles' order.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(window->winId()), 0, 0, uint32_t(rects.size()), rects.data());
    xcb_flush(c);
}

void setShadowExtents(QWidget* window, const QMargins& margins)
{
    if (!window || !window->testAttribute(Qt::WA_WState_Created) || !X11::available())
        return;
    xcb_connection_t* c = X11::connection();
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t property = X11::atom("_GTK_FRAME_EXTENTS");
    // Without a shadow the property is removed, so extents from an earlier call do not linger.
    if (margins.isNull()) {
        xcb_delete_property(c, id, property);
    } else {
        const qreal dpr = window->devicePixelRatioF();
        // The property's order is left, right, top, bottom, while QMargins is built as left, top,
        // right, bottom. QMargins(10, 20, 30, 40) at a ratio of 2 is therefore sent as 20, 60, 40,
        // 80.
        const uint32_t extents[4] = {uint32_t(qRound(margins.left() * dpr)), uint32_t(qRound(margins.right() * dpr)),
                                     uint32_t(qRound(margins.top() * dpr)), uint32_t(qRound(margins.bottom() * dpr))};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_CARDINAL, 32, 4, extents);
    }
    xcb_flush(c);
}

void requestActivation(QWidget* window)
{
    if (!window || !window->testAttribute(Qt::WA_WState_Created) || !X11::available())
        return;
    // In the window manager spec, source 2 marks a request from a pager, made by direct user
    // action; 1 would mark an ordinary application.
    constexpr uint32_t pagerSource = 2;
    // Zeroed first, so the data words not set below go out as 0, among them the requestor's own
    // active window, where 0 means none.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = X11::atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = pagerSource;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_connection_t* c = X11::connection();
    // The message goes to the root window, where the window manager listens with these masks; the
    // window to activate is named only inside the event.
    xcb_send_event(c, 0, X11::root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}
