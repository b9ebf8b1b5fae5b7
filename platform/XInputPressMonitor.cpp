// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/XInputPressMonitor.h"

#include "platform/X11.h"

#include <QCoreApplication>
#include <QCursor>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

XInputPressMonitor::XInputPressMonitor(QObject* parent)
    : OutsidePressMonitor(parent)
{
    xcb_connection_t* c = X11::connection();
    const xcb_window_t root = X11::root();
    if (!c || !root)
        return;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_input_id);
    if (!ext || !ext->present)
        return;
    // Raw events reach the root window during other clients' grabs only from
    // XInput 2.1 on; Qt has already agreed on 2.2 for this connection.
    const X11::Reply<xcb_input_xi_query_version_reply_t> version{
        xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr)};
    const bool recent = version && (version->major_version > 2 || version->minor_version >= 1);
    if (!recent)
        return;
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
    // Qt selects its own root events for all devices; masks are kept per
    // device id, so selecting for the master devices leaves Qt's alone.
    xcb_input_xi_select_events(c, root, 1, &selection.head);
    xcb_flush(c);
    m_opcode = ext->major_opcode;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XInputPressMonitor::~XInputPressMonitor()
{
    if (m_opcode && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool XInputPressMonitor::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_GE_GENERIC)
        return false;
    auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(event);
    if (ge->extension != m_opcode || ge->event_type != XCB_INPUT_RAW_BUTTON_PRESS)
        return false;
    const auto* raw = reinterpret_cast<xcb_input_raw_button_press_event_t*>(event);
    // Button 1 is the left, 3 the right; wheel steps (4 to 7) are no clicks.
    if (raw->detail == 1 || raw->detail == 3)
        Q_EMIT pressed(QCursor::pos());
    return false;
}
