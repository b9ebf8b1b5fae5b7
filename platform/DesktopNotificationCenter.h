// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ApplicationId.h"
#include "platform/PendingNotifications.h"
#include "reminders/NotificationCenter.h"

#include <QDBusConnection>
#include <QHash>
#include <QTimer>
#include <optional>

class Clock;
class QDBusMessage;
class QDBusPendingCall;
class QDBusServiceWatcher;

// Notifications through the freedesktop notification service
// (org.freedesktop.Notifications). The service cannot schedule, so pending
// requests are kept here, each due at a wall-clock instant, and are shown
// when the instant has come: checked by a timer to the next one, at every
// clock tick (recheckDue) and when logind reports that the machine woke up.
class DesktopNotificationCenter final : public NotificationCenter {
    Q_OBJECT
public:
    // `bus` carries the notification service; `sleepBus` logind's
    // PrepareForSleep signal (the system bus; tests pass their own).
    DesktopNotificationCenter(const Clock& clock, const QDBusConnection& bus, const QDBusConnection& sleepBus,
                              QObject* parent = nullptr);
    explicit DesktopNotificationCenter(const Clock& clock, QObject* parent = nullptr);

    void add(const NotificationRequest& request, AddCompletion completion) override;
    void removePending(const QStringList& identifiers) override;
    void removeDelivered(const QStringList& identifiers) override;
    void setCategories(const QList<NotificationCategory>& categories) override;
    void requestAuthorization(std::function<void(bool granted)> reply) override;
    void recheckDue() override;
    bool inhibited() const override { return m_inhibited; }
    void soundByServer(const QStringList& entryIDs) override;
    bool hasPending() const override { return m_pending.size() > 0 || !m_waitingForCapabilities.isEmpty(); }

    // Shows every pending request due at `now`.
    void fireDue(Instant now);

    // Identifiers of the notifications now shown by the service.
    QStringList deliveredIdentifiers() const;
    const PendingNotifications& pending() const { return m_pending; }

    // The names the notifications carry: the program's name, its icon
    // (a theme name) and its desktop entry, by which desktops group them.
    struct Identity {
        QString appName = QStringLiteral("Tollvik Reminder");
        QString appIcon = QString::fromLatin1(applicationId);
        QString desktopEntry = QString::fromLatin1(applicationId);
    };
    // The arguments of one Notify call.
    static QVariantList notifyArguments(const NotificationRequest& request, const QList<NotificationAction>& actions,
                                        const QStringList& capabilities, uint replacesId, bool withSound,
                                        const Identity& identity);

private Q_SLOTS:
    void onActionInvoked(const QDBusMessage& message);
    void onNotificationClosed(const QDBusMessage& message);
    void onPrepareForSleep(const QDBusMessage& message);
    void onPropertiesChanged(const QDBusMessage& message);

private:
    struct Delivered {
        NotificationRequest request;
        uint serverId = 0;    // 0 while the Notify call is under way
        quint64 delivery = 0; // tells a reply from an older call apart
        bool closeOnReply = false;
        bool soundOnReply = false; // shown again with the server's sound once it has its number
    };

    void deliver(const NotificationRequest& request);
    void send(const NotificationRequest& request);
    void fetchCapabilities();
    void onCapabilities(const QDBusPendingCall& answer);
    void closeOnServer(uint serverId);
    // Asks the server whether it holds notifications back (servers without
    // the Inhibited property never do).
    void fetchInhibited();
    void setInhibited(bool inhibited);
    void forgetServer();
    void armTimer();
    QString deliveredIdentifierFor(uint serverId) const;

    const Clock& m_clock;
    QDBusConnection m_bus;
    QDBusServiceWatcher* m_serverWatcher = nullptr;
    PendingNotifications m_pending;
    QHash<QString, Delivered> m_delivered;
    QList<NotificationCategory> m_categories;
    std::optional<QStringList> m_capabilities;
    bool m_fetchingCapabilities = false;
    QList<NotificationRequest> m_waitingForCapabilities;
    quint64 m_deliveries = 0;
    bool m_inhibited = false;
    QTimer m_timer;
    Identity m_identity;
};
