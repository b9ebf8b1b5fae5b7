#pragma once

#include "platform/TrayIconWindow.h"
#include "platform/TrayItem.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QTimer>
#include <xcb/xcb.h>

// The tray item of the freedesktop System Tray protocol: a native window that
// the owner of _NET_SYSTEM_TRAY_S<screen> swallows (XEmbed). It gets real
// press, motion and release events. It docks again whenever a tray manager
// (re)appears and hides while there is none.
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
    // The docked window (for introspection in tests), or null.
    TrayIconWindow* iconWindow() const { return m_window; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void dock();
    void embedded();
    void sampleBackdrop();
    void setDocked(bool docked);
    void dropWindow();
    bool hostHasArgbVisual() const;

    xcb_atom_t m_selection = XCB_ATOM_NONE;
    xcb_atom_t m_manager = XCB_ATOM_NONE;
    xcb_window_t m_owner = XCB_WINDOW_NONE;
    xcb_window_t m_windowId = XCB_WINDOW_NONE;
    QPointer<TrayIconWindow> m_window;
    TrayContent m_content;
    QTimer m_backdropTimer;
    bool m_docked = false;
};
