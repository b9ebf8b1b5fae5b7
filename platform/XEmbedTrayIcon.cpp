#include "platform/XEmbedTrayIcon.h"

#include "platform/TrayIconWindow.h"
#include "platform/X11.h"

#include <QCoreApplication>
#include <cstring>

namespace {
constexpr uint32_t systemTrayRequestDock = 0;
constexpr uint32_t xembedVersion = 0;

QByteArray selectionName()
{
    return "_NET_SYSTEM_TRAY_S" + QByteArray::number(X11::screenNumber());
}

// The colour of one pixel of a 24-bit TrueColor window, or an invalid colour.
QColor pixelOf(xcb_window_t window, int x, int y)
{
    xcb_connection_t* c = X11::connection();
    const X11::Reply<xcb_get_image_reply_t> reply{xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(x), int16_t(y), 1, 1, ~0u), nullptr)};
    QColor color;
    if (reply && reply->depth == 24 && xcb_get_image_data_length(reply.get()) >= 4) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(reply.get()), 4);
        color = QColor::fromRgb(QRgb(pixel & 0xffffff));
    }
    return color;
}
} // namespace

XEmbedTrayIcon::XEmbedTrayIcon(QObject* parent)
    : TrayItem(parent)
{
    if (!X11::available())
        return;
    m_selection = X11::atom(selectionName());
    m_manager = X11::atom("MANAGER");
    // A new tray manager announces itself with a MANAGER message to the root window.
    X11::addEventMask(X11::root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Hosts repaint the panel around a moved icon a moment after moving it;
    // the colour is read once that has settled (once per move, not polled).
    m_backdropTimer.setSingleShot(true);
    m_backdropTimer.setInterval(150);
    connect(&m_backdropTimer, &QTimer::timeout, this, &XEmbedTrayIcon::sampleBackdrop);
    dock();
}

XEmbedTrayIcon::~XEmbedTrayIcon()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    delete m_window;
}

bool XEmbedTrayIcon::managerPresent()
{
    return X11::available() && X11::selectionOwner(X11::atom(selectionName())) != XCB_WINDOW_NONE;
}

void XEmbedTrayIcon::setContent(const TrayContent& content)
{
    m_content = content;
    if (m_window)
        m_window->setContent(content);
}

QRect XEmbedTrayIcon::iconGeometry() const
{
    if (!m_docked || !m_window)
        return {};
    // Asked of the server: the host moves and sizes the icon without telling Qt in time.
    const QRect device = X11::rootGeometry(m_windowId);
    // X reports device pixels; the program works in Qt's logical pixels.
    const qreal dpr = m_window->devicePixelRatioF();
    return QRect(QPoint(qRound(device.x() / dpr), qRound(device.y() / dpr)),
                 QSize(qRound(device.width() / dpr), qRound(device.height() / dpr)));
}

void XEmbedTrayIcon::dock()
{
    xcb_connection_t* c = X11::connection();
    m_owner = X11::selectionOwner(m_selection);
    if (m_owner == XCB_WINDOW_NONE)
        return;
    // To notice the manager going away.
    const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, m_owner, XCB_CW_EVENT_MASK, &structure);

    // A window of an earlier manager may be gone with it or still hang in it: start afresh.
    dropWindow();
    m_window = new TrayIconWindow;
    if (hostHasArgbVisual())
        m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setContent(m_content);
    connect(m_window, &TrayIconWindow::pressed, this, &TrayItem::pressed);
    connect(m_window, &TrayIconWindow::moved, this, &TrayItem::moved);
    connect(m_window, &TrayIconWindow::released, this, &TrayItem::released);
    connect(m_window, &TrayIconWindow::openRequested, this, &TrayItem::openRequested);
    m_windowId = xcb_window_t(m_window->winId());

    // Not mapped by the host: we show the window ourselves once it is
    // reparented (xfce4-panel loses a race with a window shown earlier).
    const uint32_t info[2] = {xembedVersion, 0};
    const xcb_atom_t infoAtom = X11::atom("_XEMBED_INFO");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_windowId, infoAtom, infoAtom, 32, 2, info);

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = m_owner;
    event.type = X11::atom("_NET_SYSTEM_TRAY_OPCODE");
    event.data.data32[0] = XCB_CURRENT_TIME;
    event.data.data32[1] = systemTrayRequestDock;
    event.data.data32[2] = m_windowId;
    xcb_send_event(c, 0, m_owner, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

bool XEmbedTrayIcon::hostHasArgbVisual() const
{
    xcb_connection_t* c = X11::connection();
    const X11::Reply<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_owner, X11::atom("_NET_SYSTEM_TRAY_VISUAL"), XCB_ATOM_VISUALID, 0, 1), nullptr)};
    xcb_visualid_t visual = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4)
        std::memcpy(&visual, xcb_get_property_value(reply.get()), 4);
    if (!visual || !X11::screen())
        return false;
    for (auto depths = xcb_screen_allowed_depths_iterator(X11::screen()); depths.rem; xcb_depth_next(&depths)) {
        for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == visual)
                return depths.data->depth == 32;
        }
    }
    return false;
}

void XEmbedTrayIcon::embedded()
{
    if (!m_window)
        return;
    m_backdropTimer.start();
    m_window->show();
    setDocked(true);
}

void XEmbedTrayIcon::sampleBackdrop()
{
    if (!m_window || m_window->testAttribute(Qt::WA_TranslucentBackground))
        return;
    // Without an ARGB visual the window cannot be see-through. Take the
    // panel's colour just above or below the icon (the socket a GTK host puts
    // around the icon has a colour of its own, not the panel's).
    const QRect icon = X11::rootGeometry(m_windowId);
    xcb_window_t top = m_windowId;
    for (xcb_window_t up = X11::parentOf(top); up != XCB_WINDOW_NONE && up != X11::root(); up = X11::parentOf(up))
        top = up;
    const QRect panel = X11::rootGeometry(top);
    if (icon.isEmpty() || panel.isEmpty())
        return;
    const int x = icon.center().x();
    if (icon.top() - 1 >= panel.top())
        m_window->setBackdrop(pixelOf(X11::root(), x, icon.top() - 1));
    else if (icon.bottom() + 1 <= panel.bottom())
        m_window->setBackdrop(pixelOf(X11::root(), x, icon.bottom() + 1));
}

void XEmbedTrayIcon::setDocked(bool docked)
{
    if (m_docked == docked)
        return;
    m_docked = docked;
    Q_EMIT dockedChanged(docked);
}

void XEmbedTrayIcon::dropWindow()
{
    if (!m_window)
        return;
    m_window->hide();
    m_window->deleteLater();
    m_window = nullptr;
    m_windowId = XCB_WINDOW_NONE;
}

bool XEmbedTrayIcon::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* generic = static_cast<xcb_generic_event_t*>(message);
    switch (generic->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        auto* event = reinterpret_cast<xcb_client_message_event_t*>(generic);
        if (event->type == m_manager && event->format == 32 && event->data.data32[1] == m_selection) {
            setDocked(false);
            dock();
        }
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        auto* event = reinterpret_cast<xcb_destroy_notify_event_t*>(generic);
        if (event->window == m_owner && m_owner != XCB_WINDOW_NONE) {
            // The tray went away; our window may have gone with it.
            m_owner = XCB_WINDOW_NONE;
            dropWindow();
            setDocked(false);
        } else if (event->window == m_windowId && m_windowId != XCB_WINDOW_NONE) {
            m_windowId = XCB_WINDOW_NONE;
            setDocked(false);
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        // The host placed or sized the icon: the colour around it may differ.
        auto* event = reinterpret_cast<xcb_configure_notify_event_t*>(generic);
        if (m_docked && event->window == m_windowId && m_windowId != XCB_WINDOW_NONE)
            m_backdropTimer.start();
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        auto* event = reinterpret_cast<xcb_reparent_notify_event_t*>(generic);
        if (event->window != m_windowId || m_windowId == XCB_WINDOW_NONE)
            break;
        if (event->parent != X11::root()) {
            embedded();
        } else {
            // Given back to the root window (the host quit, keeping us in its save set).
            if (m_window)
                m_window->hide();
            setDocked(false);
        }
        break;
    }
    default:
        break;
    }
    return false;
}
