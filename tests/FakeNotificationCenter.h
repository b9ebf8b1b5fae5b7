// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/NotificationCenter.h"

#include <QMap>

// Records what the store asks of the notification centre and keeps the
// pending requests as the centre would (adding under an identifier
// replaces). Completions and answers come at once.
class FakeNotificationCenter : public NotificationCenter {
    Q_OBJECT
public:
    void add(const NotificationRequest& request, AddCompletion completion) override
    {
        added.append(request);
        log << QStringLiteral("add ") + request.identifier;
        if (addError.isEmpty())
            pending.insert(request.identifier, request);
        if (completion)
            completion(addError);
    }
    void removePending(const QStringList& identifiers) override
    {
        removedPending.append(identifiers);
        log << QStringLiteral("removePending ") + identifiers.join(QLatin1Char(','));
        for (const QString& identifier : identifiers)
            pending.remove(identifier);
    }
    void removeDelivered(const QStringList& identifiers) override
    {
        removedDelivered.append(identifiers);
        log << QStringLiteral("removeDelivered ") + identifiers.join(QLatin1Char(','));
    }
    void setCategories(const QList<NotificationCategory>& installed) override { categories = installed; }
    void requestAuthorization(std::function<void(bool granted)> reply) override
    {
        ++authorizationRequests;
        if (answerAtOnce)
            reply(granted);
        else
            heldAnswer = std::move(reply);
    }
    void recheckDue() override { ++rechecks; }
    bool inhibited() const override { return inhibitedNow; }
    void soundByServer(const QStringList& entryIDs) override { soundedByServer << entryIDs; }

    // The request falls due and is shown: whether the program sounds it.
    bool show(NotificationRequest request)
    {
        takeSound(request);
        return request.programSound;
    }
    void setInhibited(bool inhibited)
    {
        inhibitedNow = inhibited;
        Q_EMIT inhibitedChanged(inhibited);
    }

    void clearRecords()
    {
        added.clear();
        removedPending.clear();
        removedDelivered.clear();
        log.clear();
    }

    QList<NotificationRequest> added;
    QList<QStringList> removedPending;
    QList<QStringList> removedDelivered;
    QStringList log;
    QMap<QString, NotificationRequest> pending;
    QList<NotificationCategory> categories;
    QString addError; // every add fails with this text when set
    bool granted = true;
    // Off: the answer waits in heldAnswer (a service that is slow to start).
    bool answerAtOnce = true;
    std::function<void(bool granted)> heldAnswer;
    int authorizationRequests = 0;
    int rechecks = 0;
    QStringList soundedByServer;
    bool inhibitedNow = false;
};
