// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayIconWindow.h"
#include "platform/TrayItem.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <xcb/xcb.h>

class QWindow;

// The tray item of the freedesktop System Tray protocol: a native window that
// the owner of _NET_SYSTEM_TRAY_S<screen> swallows (XEmbed). It gets real
// press, motion and release events. It docks again whenever a tray manager
// (re)appears and hides while there is none.
//
// The docked window is a plain X window of the tray's visual, marked
// XEMBED_MAPPED and mapped by the host alone, as XEmbed wants; the Qt window
// that draws the icon and takes the pointer fills it as its child.
//
// Some tray managers only relay the icon (xembedsniproxy on KDE Plasma): they
// hold it in a window nobody sees and show a picture of it elsewhere, moving
// it under the pointer just to pass on a click. The icon's place then tells
// nothing, and no press or drag ever reaches it.
class XEmbedTrayIcon : public TrayItem, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit XEmbedTrayIcon(QObject* parent = nullptr);
    ~XEmbedTrayIcon() override;

    // Some client owns the tray selection of this screen.
    static bool managerPresent();

    void setContent(const TrayContent& content) override;
    QString backendName() const override { return QStringLiteral("xembed"); }
    bool isDocked() const override { return m_docked; }
    QRect iconGeometry() const override;
    // A relaying tray passes on only a click, made up at the pointer.
    bool reportsDrag() const override { return m_hostReportsDrag && !m_proxied; }
    // Docked in a tray that only relays the icon (see above).
    bool isProxied() const { return m_docked && m_proxied; }
    // Withdrawn, the icon leaves its tray and stays out of every tray that
    // comes until it is wanted again (the item is shown another way).
    void setWithdrawn(bool withdrawn);
    bool isWithdrawn() const { return m_withdrawn; }
    // The window that draws the icon (for introspection in tests), or null.
    TrayIconWindow* iconWindow() const { return m_window; }
    // The window handed to the host, or XCB_WINDOW_NONE.
    xcb_window_t dockedWindow() const { return m_windowId; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void dock();
    void createWindow();
    void embedded();
    void followAncestors();
    void sampleBackdrop();
    void readTrayColors();
    void fitIconWindow(int width, int height);
    void setDocked(bool docked);
    void dropWindow();
    bool forwardedButton(const xcb_button_press_event_t& event);

    xcb_atom_t m_selection = XCB_ATOM_NONE;
    xcb_atom_t m_manager = XCB_ATOM_NONE;
    xcb_atom_t m_colorsAtom = XCB_ATOM_NONE;
    xcb_window_t m_owner = XCB_WINDOW_NONE;
    xcb_window_t m_windowId = XCB_WINDOW_NONE;
    uint32_t m_colormap = 0;
    // The host's windows the docked window sits in, innermost first.
    QList<xcb_window_t> m_ancestors;
    std::unique_ptr<QWindow> m_container;
    QPointer<TrayIconWindow> m_window;
    TrayContent m_content;
    QColor m_trayForeground;
    QTimer m_backdropTimer;
    bool m_docked = false;
    bool m_proxied = false;
    bool m_withdrawn = false;
    // Hosts that swallow the pointer and forward only a click to the docked
    // window give no drag.
    bool m_hostReportsDrag = true;
    // A forwarded press arrived while the button was still down.
    bool m_pressForwardedLive = false;
};
