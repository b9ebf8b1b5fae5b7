#pragma once

#include "platform/NotificationCenter.h"

#include <QPointer>

class Delegate;

// The delegate of the notification centre: shows every notification with
// its sound, and hands the user's responses to the owner on the main loop.
class NotificationBridge : public NotificationCenterDelegate {
    Q_OBJECT
public:
    using NotificationCenterDelegate::NotificationCenterDelegate;

    void setOwner(Delegate* owner) { m_owner = owner; }
    Delegate* owner() const { return m_owner; }

    int willPresent(const NotificationRequest& request) override;
    void didReceive(const NotificationResponse& response, std::function<void()> completion) override;

    // The entry a response is about: the "entryID" of the request when it
    // is a text, otherwise the request's identifier.
    static QString entryIDOf(const NotificationResponse& response);

private:
    QPointer<Delegate> m_owner;
};
