/*
 * Publishes a blur region as an X11 window property: it looks up the atom, flattens the rectangles
 * to four numbers each and replaces the old value.
 */
#include "platform/BlurBehind.h"

#include <QGuiApplication>
#include <QWidget>
#include <vector>
#include <xcb/xcb.h>

void requestBlurBehind(QWidget* window, const QRegion& region)
{
    // Without a native window, winId() below would force one into being.
    if (!window || !window->testAttribute(Qt::WA_WState_Created))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    static const char name[] = "_KDE_NET_WM_BLUR_BEHIND_REGION";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
    if (!atom)
        return;
    // X11 counts device pixels.
    const qreal dpr = window->devicePixelRatioF();
    std::vector<uint32_t> data;
    for (const QRect& r : region) {
        // At a ratio of 1.5, an x of 10 becomes 15.
        data.push_back(uint32_t(qRound(r.x() * dpr)));
        data.push_back(uint32_t(qRound(r.y() * dpr)));
        data.push_back(uint32_t(qRound(r.width() * dpr)));
        data.push_back(uint32_t(qRound(r.height() * dpr)));
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom, XCB_ATOM_CARDINAL, 32,
                        uint32_t(data.size()), data.data());
    // xcb buffers requests; the flush sends this one now.
    xcb_flush(c);
    // The caller owns an xcb reply.
    free(atom);
}
