// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SniTypes.h"
#include "platform/TrayItem.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <optional>

class DBusMenuExporter;
class StatusNotifierItemAdaptor;

// The tray item for hosts that speak the StatusNotifierItem protocol (KDE
// Plasma, GNOME with AppIndicator, LXQt, waybar...): an object on the session
// bus registered with the StatusNotifierWatcher. Hosts only report a click,
// as Activate(x, y), which becomes activated(), and show the exported menu
// where they offer one. A restarted watcher gets the item registered again.
// Hosts see no colour behind the icon: a template picture goes out white
// with a dark rim, which reads on light and dark panels alike, and with the
// symbolic icon's name for hosts that recolour.
class StatusNotifierItem : public TrayItem {
    Q_OBJECT
public:
    explicit StatusNotifierItem(QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // A StatusNotifierWatcher runs on the session bus.
    static bool watcherPresent();

    void setContent(const TrayContent& content) override;
    void setMenu(TrayMenu* menu) override;
    QString backendName() const override { return QStringLiteral("sni"); }
    bool isDocked() const override { return m_registered; }
    // Hosts do not tell where they show the item; the last activation point stands in.
    QRect iconGeometry() const override { return m_lastActivation; }
    // Hosts call Activate for a click, usually once the button is up.
    bool reportsDrag() const override { return false; }
    QString serviceName() const { return m_serviceName; }

    const SniPixmapList& iconPixmaps() const { return m_pixmaps; }
    // The icon name hosts are given: none while the picture says more,
    // unless the host draws only named icons.
    QString iconName() const { return m_pictureOverName && !m_namesOnlyHost ? QString() : m_iconName; }
    const QString& iconThemePath() const { return m_iconThemePath; }
    const SniToolTip& toolTip() const { return m_toolTip; }
    const QString& label() const { return m_label; }
    // Where the menu is on the bus (the item's Menu property).
    static QString menuPath();
    DBusMenuExporter* menuExporter() const { return m_menu.get(); }

    // Calls from the host (through the adaptor): a click, at a point on the
    // X screen (device pixels), and a middle or right click.
    void hostActivated(QPoint screenPos);
    // Without a position (Ayatana's middle click) the last activation stands in.
    void hostRequestedPanel(std::optional<QPoint> globalPos);
    // A Wayland activation token from the host, for the window shown next.
    void setActivationToken(const QString& token);

private:
    void registerWithWatcher();
    void setRegistered(bool registered);
    void askWhetherHostDrawsOnlyNames();

    QDBusConnection m_bus;
    QString m_serviceName;
    StatusNotifierItemAdaptor* m_adaptor = nullptr;
    std::unique_ptr<DBusMenuExporter> m_menu;
    QDBusServiceWatcher m_watcher;
    SniPixmapList m_pixmaps;
    QString m_iconName;
    QString m_iconThemePath;
    bool m_pictureOverName = false;
    // The watcher is Ayatana's indicator service, whose applets draw an item
    // only by its icon name (and its label).
    bool m_namesOnlyHost = false;
    SniToolTip m_toolTip;
    QString m_label;
    QRect m_lastActivation;
    bool m_registered = false;
    bool m_exported = false;
};
