// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayItem.h"

#include <QTimer>
#include <memory>

class StatusNotifierItem;
class XEmbedTrayIcon;

// The tray item of an X11 desktop, which follows its trays as they come and
// go: docked in an XEmbed tray whenever a tray manager runs (that backend
// gives the full press-and-drag), and offered as a StatusNotifierItem while
// none has docked it. The StatusNotifierItem is withdrawn once the XEmbed
// icon docks, so a host serving both shows one bell, and offered again when
// the tray manager goes away.
//
// A tray manager that only relays the icon to a StatusNotifierItem host
// (xembedsniproxy on KDE Plasma) gives neither a drag nor the icon's place:
// there the item is offered as a StatusNotifierItem too, and once a host
// shows it, the XEmbed icon leaves the relay, so one bell shows, and the
// host's Activate(x, y) tells where it was clicked.
class SwitchingTrayItem : public TrayItem {
    Q_OBJECT
public:
    explicit SwitchingTrayItem(QObject* parent = nullptr);
    ~SwitchingTrayItem() override;

    void setContent(const TrayContent& content) override;
    void setMenu(TrayMenu* menu) override;
    // "xembed" or "sni" while a host shows the item, "" while none does.
    QString backendName() const override;
    bool isDocked() const override;
    QRect iconGeometry() const override;
    bool reportsDrag() const override;

    XEmbedTrayIcon* xembed() const { return m_xembed.get(); }
    // The StatusNotifierItem while it is offered, else null.
    StatusNotifierItem* statusNotifierItem() const { return m_sni.get(); }

private Q_SLOTS:
    // Asks the watcher whether a host shows items (it says so when one comes or goes).
    void askForHost();

private:
    void relay(TrayItem* item);
    void offerStatusNotifierItem();
    void xembedDockedChanged(bool docked);
    void followHosts();
    void setHostPresent(bool present);
    void settle();
    void update();
    TrayItem* active() const;

    std::unique_ptr<XEmbedTrayIcon> m_xembed;
    std::unique_ptr<StatusNotifierItem> m_sni;
    TrayContent m_content;
    TrayMenu* m_menu = nullptr;
    // A tray manager that runs at start-up is given a moment to dock the icon
    // before the other way is offered too.
    QTimer m_grace;
    bool m_docked = false;
    // The XEmbed tray is a relay (see above); remembered while the icon is
    // withdrawn from it.
    bool m_relayed = false;
    // The StatusNotifierWatcher has a host that shows items.
    bool m_hostPresent = false;
    bool m_followingHosts = false;
};
