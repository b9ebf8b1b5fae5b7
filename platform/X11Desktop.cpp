#include "platform/X11Desktop.h"

#include "platform/X11.h"

#include <QWindow>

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

} // namespace X11Desktop
