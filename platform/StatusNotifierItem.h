#pragma once

#include "platform/SniTypes.h"
#include "platform/TrayItem.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

class StatusNotifierItemAdaptor;

// The tray item for hosts that speak the StatusNotifierItem protocol (KDE
// Plasma, GNOME with AppIndicator, LXQt, waybar...): an object on the session
// bus registered with the StatusNotifierWatcher. Hosts only report a click,
// as Activate(x, y), which becomes activated(). A restarted watcher gets the
// item registered again.
class StatusNotifierItem : public TrayItem {
    Q_OBJECT
public:
    explicit StatusNotifierItem(QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // A StatusNotifierWatcher runs on the session bus.
    static bool watcherPresent();

    void setContent(const TrayContent& content) override;
    QString backendName() const override { return QStringLiteral("sni"); }
    bool isDocked() const override { return m_registered; }
    // Hosts do not tell where they show the item; the last activation point stands in.
    QRect iconGeometry() const override { return m_lastActivation; }
    QString serviceName() const { return m_serviceName; }

    const SniPixmapList& iconPixmaps() const { return m_pixmaps; }
    const SniToolTip& toolTip() const { return m_toolTip; }
    const QString& label() const { return m_label; }

    // Calls from the host (through the adaptor).
    void hostActivated(QPoint globalPos);

private:
    void registerWithWatcher();
    void setRegistered(bool registered);

    QDBusConnection m_bus;
    QString m_serviceName;
    StatusNotifierItemAdaptor* m_adaptor = nullptr;
    QDBusServiceWatcher m_watcher;
    SniPixmapList m_pixmaps;
    SniToolTip m_toolTip;
    QString m_label;
    QRect m_lastActivation;
    bool m_registered = false;
    bool m_exported = false;
};
