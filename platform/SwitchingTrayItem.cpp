// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SwitchingTrayItem.h"

#include "platform/StatusNotifierItem.h"
#include "platform/XEmbedTrayIcon.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
} // namespace

// The XEmbed icon exists for the whole life of this object, while the StatusNotifierItem is made
// and dropped as needed. With a tray manager present the second offer waits for the 3 second
// timer, which a docking stops; without one it is made at once.
SwitchingTrayItem::SwitchingTrayItem(QObject* parent)
    : TrayItem(parent)
    , m_xembed(std::make_unique<XEmbedTrayIcon>())
{
    relay(m_xembed.get());
    connect(m_xembed.get(), &TrayItem::dockedChanged, this, &SwitchingTrayItem::xembedDockedChanged);
    m_grace.setSingleShot(true);
    m_grace.setInterval(3000);
    connect(&m_grace, &QTimer::timeout, this, &SwitchingTrayItem::offerStatusNotifierItem);
    if (XEmbedTrayIcon::managerPresent())
        m_grace.start();
    else
        offerStatusNotifierItem();
}

SwitchingTrayItem::~SwitchingTrayItem() = default;

void SwitchingTrayItem::relay(TrayItem* item)
{
    // Signal to signal, so listeners connect to this object once and never notice which backend
    // the input came from.
    connect(item, &TrayItem::pressed, this, &TrayItem::pressed);
    connect(item, &TrayItem::moved, this, &TrayItem::moved);
    connect(item, &TrayItem::released, this, &TrayItem::released);
    connect(item, &TrayItem::activated, this, &TrayItem::activated);
    connect(item, &TrayItem::openRequested, this, &TrayItem::openRequested);
}

// An undocking that we caused by withdrawing the icon must leave m_relayed set: settle() needs it
// to bring the icon back when the host goes.
void SwitchingTrayItem::xembedDockedChanged(bool docked)
{
    if (docked) {
        m_grace.stop();
        m_relayed = m_xembed->isProxied();
        // Not from inside the item's own signal: safe to drop it here.
        if (!m_relayed)
            m_sni.reset();
        else
            offerStatusNotifierItem();
    } else if (!m_xembed->isWithdrawn()) {
        m_relayed = false;
        offerStatusNotifierItem();
    }
    settle();
    update();
}

void SwitchingTrayItem::offerStatusNotifierItem()
{
    // Reached from the timer, a docking and an undocking, so it must tolerate an item that already
    // exists, and an XEmbed icon docked in a real tray needs no second one.
    if (m_sni || (m_xembed->isDocked() && !m_xembed->isProxied()))
        return;
    m_sni = std::make_unique<StatusNotifierItem>();
    relay(m_sni.get());
    connect(m_sni.get(), &TrayItem::dockedChanged, this, [this](bool registered) {
        // Being registered with the watcher does not mean that a host displays the item, so that
        // is asked separately.
        if (registered)
            askForHost();
        settle();
        update();
    });
    // The content and menu may have been set before this item existed, so the stored copies are
    // replayed.
    m_sni->setContent(m_content);
    m_sni->setMenu(m_menu);
    followHosts();
}

void SwitchingTrayItem::followHosts()
{
    // The bus connections belong to this object and outlast a dropped m_sni; connecting again at
    // the next offer would run the slot twice for each signal.
    if (m_followingHosts)
        return;
    m_followingHosts = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Both signals lead to the same query instead of setting a flag: when one of two hosts leaves,
    // the other may still show the item.
    bus.connect(watcherService, watcherPath, watcherService, QStringLiteral("StatusNotifierHostRegistered"), this,
                SLOT(askForHost()));
    bus.connect(watcherService, watcherPath, watcherService, QStringLiteral("StatusNotifierHostUnregistered"), this,
                SLOT(askForHost()));
}

void SwitchingTrayItem::askForHost()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        watcherService, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // Asynchronous, so a slow watcher does not block the event loop; an error or no answer within
    // 5 seconds counts as no host.
    auto* pending = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 5000), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        setHostPresent(!reply.isError() && reply.value().variant().toBool());
    });
}

void SwitchingTrayItem::setHostPresent(bool present)
{
    if (m_hostPresent == present)
        return;
    m_hostPresent = present;
    // settle() runs before update() here and in the other handlers, so the docked state is worked
    // out after the relayed icon was withdrawn or restored.
    settle();
    update();
}

void SwitchingTrayItem::settle()
{
    // Behind a relay, the StatusNotifierItem shown by a host is the one bell;
    // without it the relayed icon comes back.
    const bool shownByHost = m_sni && m_sni->isDocked() && m_hostPresent;
    if (m_relayed)
        m_xembed->setWithdrawn(shownByHost);
}

TrayItem* SwitchingTrayItem::active() const
{
    // XEmbed comes first when both are docked, as happens behind a relay until a host shows the
    // other item.
    if (m_xembed->isDocked())
        return m_xembed.get();
    if (m_sni && m_sni->isDocked())
        return m_sni.get();
    return nullptr;
}

void SwitchingTrayItem::update()
{
    const bool docked = active() != nullptr;
    // Only a change between some backend and none is signalled; a handover that leaves one docked
    // throughout emits nothing.
    if (docked == m_docked)
        return;
    m_docked = docked;
    Q_EMIT dockedChanged(docked);
}

void SwitchingTrayItem::setContent(const TrayContent& content)
{
    m_content = content;
    m_xembed->setContent(content);
    if (m_sni)
        m_sni->setContent(content);
}

void SwitchingTrayItem::setMenu(TrayMenu* menu)
{
    m_menu = menu;
    if (m_sni)
        m_sni->setMenu(menu);
}

QString SwitchingTrayItem::backendName() const
{
    const TrayItem* item = active();
    return item ? item->backendName() : QString();
}

bool SwitchingTrayItem::isDocked() const
{
    return m_docked;
}

QRect SwitchingTrayItem::iconGeometry() const
{
    const TrayItem* item = active();
    return item ? item->iconGeometry() : QRect();
}

bool SwitchingTrayItem::reportsDrag() const
{
    const TrayItem* item = active();
    return item && item->reportsDrag();
}
