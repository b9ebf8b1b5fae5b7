#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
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

// What the user did with a shown notification.
struct NotificationResponse {
    NotificationRequest request;
    QString actionIdentifier;
};

// The action identifier of a click on the notification's body.
inline const QString defaultNotificationAction = QStringLiteral("default");

namespace PresentationOption {
inline constexpr int sound = 0x2;
inline constexpr int banner = 0x10;
} // namespace PresentationOption

// Receives the centre's presentation questions and the user's responses.
class NotificationCenterDelegate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Just before a notification is shown: how to show it (PresentationOption
    // flags). Without the banner flag it is not shown.
    virtual int willPresent(const NotificationRequest& request) = 0;
    // The user chose an action or clicked the body. `completion` must be
    // called once, when the response has been handled.
    virtual void didReceive(const NotificationResponse& response, std::function<void()> completion) = 0;
};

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
    virtual void removeDelivered(const QStringList& identifiers) = 0;
    // Replaces every category installed before.
    virtual void setCategories(const QList<NotificationCategory>& categories) = 0;
    // Answers once, later, whether notifications can be shown.
    virtual void requestAuthorization(std::function<void(bool granted)> reply) = 0;
    // Shows what has fallen due by the wall clock. The program calls it at
    // every clock tick, so a changed clock or a resumed machine is noticed.
    virtual void recheckDue() {}

    void setDelegate(NotificationCenterDelegate* delegate) { m_delegate = delegate; }
    NotificationCenterDelegate* delegate() const { return m_delegate; }

Q_SIGNALS:
    // A request fell due but could not be shown; `error` is for the user.
    void deliveryFailed(const QString& error);

private:
    QPointer<NotificationCenterDelegate> m_delegate;
};
