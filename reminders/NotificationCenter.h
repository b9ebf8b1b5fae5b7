// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// How insistently a notification asks for attention.
enum class InterruptionLevel { passive, active, timeSensitive, critical };

// One notification to be shown `interval` seconds after it was added.
struct NotificationRequest {
    QString identifier;
    QString title;
    QString body;
    QVariantMap userInfo;
    InterruptionLevel interruptionLevel = InterruptionLevel::active;
    bool sound = false;         // the desktop's default notification sound
    QString categoryIdentifier; // "" offers no actions besides a click on the body
    double interval = 0.0;      // seconds from adding to showing; 0 shows it at once
};

struct NotificationAction {
    QString identifier;
    QString title;
};

// A named set of actions; a request names it to offer them.
struct NotificationCategory {
    QString identifier;
    QList<NotificationAction> actions;
};

// The action identifier of a click on the notification's body.
inline const QString defaultNotificationAction = QStringLiteral("default");

// Delayed one-shot notifications kept under identifiers. Adding under the
// identifier of a pending request replaces it.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Called later with "" on success or a text for the user on failure.
    using AddCompletion = std::function<void(const QString& error)>;

    virtual void add(const NotificationRequest& request, AddCompletion completion) = 0;
    virtual void removePending(const QStringList& identifiers) = 0;
    // Whether any request is pending: with none, removing can be skipped
    // (a centre that cannot tell says there may be).
    virtual bool hasPending() const { return true; }
    virtual void removeDelivered(const QStringList& identifiers) = 0;
    // Replaces every category installed before.
    virtual void setCategories(const QList<NotificationCategory>& categories) = 0;
    // Answers once, later, whether notifications can be shown.
    virtual void requestAuthorization(std::function<void(bool granted)> reply) = 0;
    // Shows what has fallen due by the wall clock. The program calls it at
    // every clock tick, so a changed clock or a resumed machine is noticed.
    virtual void recheckDue() {}

    // The entry a request is about: its "entryID" when that is a text,
    // otherwise the request's identifier.
    static QString entryIDOf(const NotificationRequest& request);

    // Of the requests that fell due together, the ones to show now; the
    // program may hold some back to show them together later. Without a
    // gate every one is shown.
    using DueGate = std::function<QList<NotificationRequest>(const QList<NotificationRequest>& due)>;
    void setDueGate(DueGate gate) { m_dueGate = std::move(gate); }

Q_SIGNALS:
    // The user chose an action of the notification of `entryID`, or clicked
    // its body (defaultNotificationAction).
    void responded(const QString& entryID, const QString& action);
    // A request fell due but could not be shown; `error` is for the user.
    void deliveryFailed(const QString& error);

protected:
    QList<NotificationRequest> passDueGate(const QList<NotificationRequest>& due) const
    {
        return m_dueGate && !due.isEmpty() ? m_dueGate(due) : due;
    }

private:
    DueGate m_dueGate;
};
