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
// item registered again. Hosts see no colour behind the icon: a template
// picture goes out white with a dark rim, which reads on light and dark
// panels alike, and with the symbolic icon's name for hosts that recolour.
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
    // Hosts call Activate for a click, usually once the button is up.
    bool reportsDrag() const override { return false; }
    QString serviceName() const { return m_serviceName; }

    const SniPixmapList& iconPixmaps() const { return m_pixmaps; }
    const QString& iconName() const { return m_iconName; }
    const QString& iconThemePath() const { return m_iconThemePath; }
    const SniToolTip& toolTip() const { return m_toolTip; }
    const QString& label() const { return m_label; }

    // Calls from the host (through the adaptor): a click, at a point on the
    // X screen (device pixels), and a middle or right click.
    void hostActivated(QPoint screenPos);
    void hostRequestedPanel(QPoint globalPos);

private:
    void registerWithWatcher();
    void setRegistered(bool registered);

    QDBusConnection m_bus;
    QString m_serviceName;
    StatusNotifierItemAdaptor* m_adaptor = nullptr;
    QDBusServiceWatcher m_watcher;
    SniPixmapList m_pixmaps;
    QString m_iconName;
    QString m_iconThemePath;
    SniToolTip m_toolTip;
    QString m_label;
    QRect m_lastActivation;
    bool m_registered = false;
    bool m_exported = false;
};
