// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/XEmbedTrayIcon.h"

#include "platform/TrayIconWindow.h"
#include "platform/X11.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstring>

namespace {
constexpr uint32_t systemTrayRequestDock = 0;
constexpr uint32_t xembedVersion = 0;
constexpr uint32_t xembedMapped = 1;
// The usual tray icon size, in logical pixels, until the host sizes the icon.
constexpr int iconSide = 22;

QByteArray selectionName()
{
    return "_NET_SYSTEM_TRAY_S" + QByteArray::number(X11::screenNumber());
}

// The colour of one pixel of the screen, or an invalid colour.
QColor pixelOf(int x, int y)
{
    xcb_connection_t* c = X11::connection();
    const X11::Reply<xcb_get_image_reply_t> reply{xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, X11::root(), int16_t(x), int16_t(y), 1, 1, ~0u), nullptr)};
    QColor color;
    if (reply && reply->depth == 24 && xcb_get_image_data_length(reply.get()) >= 4) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(reply.get()), 4);
        color = QColor::fromRgb(QRgb(pixel & 0xffffff));
    }
    return color;
}

// A 32-bit property of a window, as many values as it holds (up to `count`).
QList<uint32_t> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, uint32_t count)
{
    xcb_connection_t* c = X11::connection();
    const X11::Reply<xcb_get_property_reply_t> reply{
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, count), nullptr)};
    QList<uint32_t> values;
    if (!reply || reply->format != 32)
        return values;
    const int n = xcb_get_property_value_length(reply.get()) / 4;
    values.resize(n);
    std::memcpy(values.data(), xcb_get_property_value(reply.get()), size_t(n) * 4);
    return values;
}

void setWindowProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, uint8_t format, uint32_t length,
                       const void* data)
{
    xcb_change_property(X11::connection(), XCB_PROP_MODE_REPLACE, window, property, type, format, length, data);
}

struct TrayVisual {
    xcb_visualid_t id = 0;
    uint8_t depth = 0;
};

// The visual the tray asks its icons to use (_NET_SYSTEM_TRAY_VISUAL), if it
// names one of this screen's visuals.
TrayVisual trayVisual(xcb_window_t owner)
{
    const QList<uint32_t> value = cardinals(owner, X11::atom("_NET_SYSTEM_TRAY_VISUAL"), XCB_ATOM_VISUALID, 1);
    if (value.isEmpty() || !value.first() || !X11::screen())
        return {};
    for (auto depths = xcb_screen_allowed_depths_iterator(X11::screen()); depths.rem; xcb_depth_next(&depths)) {
        for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == value.first())
                return {v.data->visual_id, depths.data->depth};
        }
    }
    return {};
}
} // namespace

XEmbedTrayIcon::XEmbedTrayIcon(QObject* parent)
    : TrayItem(parent)
{
    if (!X11::available())
        return;
    m_selection = X11::atom(selectionName());
    m_manager = X11::atom("MANAGER");
    m_colorsAtom = X11::atom("_NET_SYSTEM_TRAY_COLORS");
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
    dropWindow();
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
    // A relaying tray keeps the icon where nobody sees it.
    if (!m_docked || !m_window || m_proxied)
        return {};
    // Asked of the server: the host moves and sizes the icon without telling Qt in time.
    const QRect device = X11::rootGeometry(m_windowId);
    // X reports device pixels; the program works in Qt's logical pixels.
    const qreal dpr = m_window->devicePixelRatioF();
    return QRect(QPoint(qRound(device.x() / dpr), qRound(device.y() / dpr)),
                 QSize(qRound(device.width() / dpr), qRound(device.height() / dpr)));
}

void XEmbedTrayIcon::setWithdrawn(bool withdrawn)
{
    if (m_withdrawn == withdrawn)
        return;
    m_withdrawn = withdrawn;
    if (withdrawn) {
        // The tray drops an icon whose window is destroyed.
        dropWindow();
        xcb_flush(X11::connection());
        setDocked(false);
    } else {
        dock();
    }
}

namespace {
// The tray manager's window is GNOME Shell's (its legacy tray).
bool ownedByGnomeShell(xcb_window_t owner)
{
    xcb_connection_t* c = X11::connection();
    const X11::Reply<xcb_get_property_reply_t> name{xcb_get_property_reply(
        c, xcb_get_property(c, 0, owner, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr)};
    if (!name || name->format != 8)
        return false;
    const QByteArray text(static_cast<const char*>(xcb_get_property_value(name.get())),
                          xcb_get_property_value_length(name.get()));
    return text == "gnome-shell";
}
} // namespace

void XEmbedTrayIcon::dock()
{
    if (m_withdrawn || !X11::available())
        return;
    xcb_connection_t* c = X11::connection();
    m_owner = X11::selectionOwner(m_selection);
    if (m_owner == XCB_WINDOW_NONE)
        return;
    // To notice the manager going away and its colours changing.
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_owner, XCB_CW_EVENT_MASK, &events);
    readTrayColors();
    // GNOME Shell's legacy tray forwards only a whole click, after the fact:
    // known before the first click, so the panel never offers the drag there.
    m_hostReportsDrag = !ownedByGnomeShell(m_owner);

    // A window of an earlier manager may be gone with it or still hang in it: start afresh.
    dropWindow();
    createWindow();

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

void XEmbedTrayIcon::createWindow()
{
    xcb_connection_t* c = X11::connection();
    const TrayVisual visual = trayVisual(m_owner);
    const qreal dpr = qGuiApp->primaryScreen() ? qGuiApp->primaryScreen()->devicePixelRatio() : 1.0;
    const auto side = uint16_t(std::ceil(iconSide * dpr));
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    m_windowId = xcb_generate_id(c);
    if (visual.id) {
        // The tray's visual (an ARGB one lets the panel show through).
        m_colormap = xcb_generate_id(c);
        xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, m_colormap, X11::root(), visual.id);
        const uint32_t values[] = {0, 0, events, m_colormap};
        xcb_create_window(c, visual.depth, m_windowId, X11::root(), 0, 0, side, side, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          visual.id, XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP,
                          values);
    } else {
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_windowId, X11::root(), 0, 0, side, side, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    }

    // The host maps the window once it has swallowed it; we never do.
    const uint32_t info[2] = {xembedVersion, xembedMapped};
    const xcb_atom_t infoAtom = X11::atom("_XEMBED_INFO");
    setWindowProperty(m_windowId, infoAtom, infoAtom, 32, 2, info);
    // GTK's socket (trayer) sizes the icon from its size hints, else 1 px wide.
    uint32_t hints[18] = {};
    hints[0] = (1u << 3) | (1u << 4); // program-specified size, minimum size
    hints[3] = hints[5] = side;
    hints[4] = hints[6] = side;
    setWindowProperty(m_windowId, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    // Tools find the program's windows by process id.
    const auto pid = uint32_t(QCoreApplication::applicationPid());
    setWindowProperty(m_windowId, X11::atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    // Hosts that list their icons name them after these.
    const QByteArray instance = QCoreApplication::applicationName().toUtf8();
    const QByteArray name = QGuiApplication::applicationDisplayName().toUtf8();
    const QByteArray wmClass = instance + '\0' + name + '\0';
    setWindowProperty(m_windowId, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(wmClass.size()), wmClass.constData());
    setWindowProperty(m_windowId, X11::atom("_NET_WM_NAME"), X11::atom("UTF8_STRING"), 8, uint32_t(name.size()),
                      name.constData());

    m_container.reset(QWindow::fromWinId(WId(m_windowId)));
    m_window = new TrayIconWindow;
    if (visual.depth == 32)
        m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setContent(m_content);
    m_window->setTrayForeground(m_trayForeground);
    connect(m_window, &TrayIconWindow::pressed, this, &TrayItem::pressed);
    connect(m_window, &TrayIconWindow::moved, this, &TrayItem::moved);
    connect(m_window, &TrayIconWindow::released, this, &TrayItem::released);
    connect(m_window, &TrayIconWindow::openRequested, this, &TrayItem::openRequested);
    // Shown inside the still unmapped outer window: it appears when the host maps that one.
    m_window->winId();
    m_window->windowHandle()->setParent(m_container.get());
    m_window->setGeometry(0, 0, iconSide, iconSide);
    m_window->show();
    xcb_flush(c);
}

void XEmbedTrayIcon::readTrayColors()
{
    // Foreground, error, warning and success, each as 16-bit red, green, blue.
    const QList<uint32_t> colors = cardinals(m_owner, m_colorsAtom, XCB_ATOM_CARDINAL, 12);
    m_trayForeground =
        colors.size() >= 3 ? QColor::fromRgba64(quint16(colors[0]), quint16(colors[1]), quint16(colors[2])) : QColor();
    if (m_window)
        m_window->setTrayForeground(m_trayForeground);
}

void XEmbedTrayIcon::embedded()
{
    followAncestors();
    // xembedsniproxy holds the icon in a window it made fully transparent
    // (_NET_WM_WINDOW_OPACITY 0) and shows a copy of its picture in the
    // desktop's own tray; a tray that shows the icon itself never hides the
    // window that holds it.
    m_proxied = false;
    if (!m_ancestors.isEmpty()) {
        const QList<uint32_t> opacity =
            cardinals(m_ancestors.last(), X11::atom("_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL, 1);
        m_proxied = !opacity.isEmpty() && opacity.first() == 0;
    }
    if (m_proxied && m_window)
        m_window->setBackdrop(QColor()); // not the colour of the tray people see
    else
        m_backdropTimer.start();
    setDocked(true);
}

void XEmbedTrayIcon::followAncestors()
{
    // A host may move the window that holds the icon rather than the icon
    // itself (polybar places its tray after docking): those moves count too.
    m_ancestors.clear();
    for (xcb_window_t up = X11::parentOf(m_windowId); up != XCB_WINDOW_NONE && up != X11::root();
         up = X11::parentOf(up)) {
        m_ancestors.append(up);
        X11::addEventMask(up, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    }
}

void XEmbedTrayIcon::fitIconWindow(int width, int height)
{
    if (!m_window)
        return;
    const qreal dpr = m_window->devicePixelRatioF();
    m_window->setGeometry(0, 0, std::max(1, qRound(width / dpr)), std::max(1, qRound(height / dpr)));
}

void XEmbedTrayIcon::sampleBackdrop()
{
    if (!m_window || m_windowId == XCB_WINDOW_NONE || m_proxied)
        return;
    xcb_connection_t* c = X11::connection();
    const X11::Reply<xcb_get_window_attributes_reply_t> attrs{
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, m_windowId), nullptr)};
    // Only what is on the screen tells the tray's colour: not before the host
    // maps the icon, nor while it keeps the icon out of sight.
    const QRect screen = X11::rootGeometry(X11::root());
    const QRect icon = X11::rootGeometry(m_windowId);
    if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE || icon.isEmpty() || !screen.contains(icon))
        return;
    // Take the panel's colour just beside the icon, inside the host's
    // outermost window (the socket a GTK host puts around the icon has a
    // colour of its own, not the panel's).
    const QRect panel = m_ancestors.isEmpty() ? QRect() : X11::rootGeometry(m_ancestors.last());
    const QPoint centre = icon.center();
    const QPoint around[] = {{centre.x(), icon.top() - 1},
                             {centre.x(), icon.bottom() + 1},
                             {icon.left() - 1, centre.y()},
                             {icon.right() + 1, centre.y()}};
    for (const QPoint& at : around) {
        if (panel.contains(at) && screen.contains(at)) {
            const QColor color = pixelOf(at.x(), at.y());
            if (color.isValid()) {
                m_window->setBackdrop(color);
                return;
            }
        }
    }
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
    m_backdropTimer.stop();
    m_proxied = false;
    m_ancestors.clear();
    delete m_window.data();
    m_container.reset();
    xcb_connection_t* c = X11::connection();
    if (!c)
        return;
    if (m_windowId != XCB_WINDOW_NONE) {
        // The window may be gone with its host already: that error is expected.
        free(xcb_request_check(c, xcb_destroy_window_checked(c, m_windowId)));
        m_windowId = XCB_WINDOW_NONE;
    }
    if (m_colormap) {
        xcb_free_colormap(c, m_colormap);
        m_colormap = 0;
    }
}

bool XEmbedTrayIcon::forwardedButton(const xcb_button_press_event_t& event)
{
    // Some trays keep the pointer to themselves and send the docked window a
    // made-up click instead: GNOME Shell's legacy tray a press and a release
    // together once the button is up, Cinnamon's the press as it happens. Nothing
    // else sends button events to that window (its Qt child, which fills it,
    // gets the real ones).
    if (event.event != m_windowId || m_windowId == XCB_WINDOW_NONE || !m_window)
        return false;
    const bool press = (event.response_type & 0x7f) == XCB_BUTTON_PRESS;
    // The host's idea of the pointer, when it gave one on the icon; else the icon's centre.
    const QRect device = X11::rootGeometry(m_windowId);
    QPoint at(event.root_x, event.root_y);
    if (!device.adjusted(-device.width(), -device.height(), device.width(), device.height()).contains(at))
        at = device.center();
    // Cinnamon forwards the press as it happens (and the release, when the
    // button goes up over the icon): the button is still down, and the
    // pointer sampler follows the drag from there. The press point is then
    // read where the sampler reads the pointer (Cinnamon's lies a few pixels
    // off).
    const X11::Pointer now = press && event.detail == XCB_BUTTON_INDEX_1 ? X11::pointer() : X11::Pointer{};
    if (now.leftDown) {
        at = now.position;
        m_pressForwardedLive = true;
        m_hostReportsDrag = true;
    }
    const qreal dpr = m_window->devicePixelRatioF();
    const QPoint p(qRound(at.x() / dpr), qRound(at.y() / dpr));
    if (event.detail != XCB_BUTTON_INDEX_1) {
        if (press)
            Q_EMIT openRequested(p);
        return true;
    }
    if (press) {
        Q_EMIT pressed(p);
    } else {
        // Hosts that forward the whole click after the fact (the press came
        // once the button was up) give no drag on the bell.
        if (!m_pressForwardedLive)
            m_hostReportsDrag = false;
        Q_EMIT released(p);
    }
    return true;
}

bool XEmbedTrayIcon::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* generic = static_cast<xcb_generic_event_t*>(message);
    switch (generic->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        auto* event = reinterpret_cast<xcb_client_message_event_t*>(generic);
        // A new tray manager; the one the icon is docked in (or asked to
        // dock in) announcing itself again changes nothing.
        const bool known = event->data.data32[2] == m_owner && m_windowId != XCB_WINDOW_NONE;
        if (event->type == m_manager && event->format == 32 && event->data.data32[1] == m_selection && !known) {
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
        } else if (event->window == m_windowId) {
            dropWindow();
            setDocked(false);
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        // The host placed or sized the icon, or moved the window it sits in:
        // the colour around it may differ.
        auto* event = reinterpret_cast<xcb_configure_notify_event_t*>(generic);
        if (event->window == m_windowId)
            fitIconWindow(event->width, event->height);
        if (m_docked && (event->window == m_windowId || m_ancestors.contains(event->window)))
            m_backdropTimer.start();
        break;
    }
    case XCB_MAP_NOTIFY: {
        auto* event = reinterpret_cast<xcb_map_notify_event_t*>(generic);
        if (m_docked && (event->window == m_windowId || m_ancestors.contains(event->window)))
            m_backdropTimer.start();
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        auto* event = reinterpret_cast<xcb_property_notify_event_t*>(generic);
        if (event->window == m_owner && event->atom == m_colorsAtom)
            readTrayColors();
        break;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
        return forwardedButton(*reinterpret_cast<xcb_button_press_event_t*>(generic));
    case XCB_REPARENT_NOTIFY: {
        auto* event = reinterpret_cast<xcb_reparent_notify_event_t*>(generic);
        if (event->window != m_windowId)
            break;
        if (event->parent != X11::root()) {
            embedded();
        } else {
            // Given back to the root window (the host quit, keeping us in its
            // save set, which maps it there): take it away.
            dropWindow();
            setDocked(false);
        }
        break;
    }
    default:
        break;
    }
    return false;
}
