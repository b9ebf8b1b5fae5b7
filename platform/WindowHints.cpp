#include "platform/WindowHints.h"

#include "platform/X11.h"

#include <QWidget>
#include <QWindow>
#include <vector>
#include <xcb/shape.h>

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

void requestBlurBehind(QWidget* window, const QRegion& region)
{
    if (!window || !window->testAttribute(Qt::WA_WState_Created) || !X11::available())
        return;
    const xcb_atom_t property = X11::atom(QByteArrayLiteral("_KDE_NET_WM_BLUR_BEHIND_REGION"));
    if (property == XCB_ATOM_NONE)
        return;
    // X11 counts device pixels.
    const qreal dpr = window->devicePixelRatioF();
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
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : region)
        rects.push_back({int16_t(qRound(r.x() * dpr)), int16_t(qRound(r.y() * dpr)), uint16_t(qRound(r.width() * dpr)),
                         uint16_t(qRound(r.height() * dpr))});
    xcb_connection_t* c = X11::connection();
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
    if (margins.isNull()) {
        xcb_delete_property(c, id, property);
    } else {
        const qreal dpr = window->devicePixelRatioF();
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
    constexpr uint32_t pagerSource = 2;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = X11::atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = pagerSource;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_connection_t* c = X11::connection();
    xcb_send_event(c, 0, X11::root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}
